/*
 * Read and Apply for the board net-tie pad size; the shared template does the id lookup, undo and
 * merging.
 */
#include "properties/commands/TCmdNetTiePadSz.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "workspace/TWorkspace.h"

// Millimetres turn into scene units here, so value is in the same unit as the values Read records.
TCmdNetTiePadSz::TCmdNetTiePadSz(QList<TGraphicsNetTiePcbItem*> const& ties, double size, TProject* project)
    : TCmdNetTieValue(ties, size * TWorkspace::SceneUnitsPerMm, project)
{
}

double TCmdNetTiePadSz::Read(TGraphicsNetTiePcbItem* tie)
{
    return tie->PadSize();
}

void TCmdNetTiePadSz::Apply(TGraphicsNetTiePcbItem* tie, double size)
{
    tie->SetPadSize(size);
}
