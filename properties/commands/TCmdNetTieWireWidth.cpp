/*
 * Read and Apply for the bridge width of board net ties, used by the shared template, which also
 * merges consecutive edits.
 */
#include "properties/commands/TCmdNetTieWireWidth.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "workspace/TWorkspace.h"

TCmdNetTieWireWidth::TCmdNetTieWireWidth(QList<TGraphicsNetTiePcbItem*> const& ties, double width,
                                         TProject* project)
    : TCmdNetTieValue(ties, width * TWorkspace::SceneUnitsPerMm, project)
{
}

double TCmdNetTieWireWidth::Read(TGraphicsNetTiePcbItem* tie)
{
    return tie->width;
}

void TCmdNetTieWireWidth::Apply(TGraphicsNetTiePcbItem* tie, double width)
{
    // The width is kept as a double but applied as a float.
    tie->SetPenWidth(float(width));
}
