/*
 * Read and Apply for the symbol number of sheet net ties, used by the shared net-tie template.
 */
#include "properties/commands/TCmdNetTieSchSymbol.h"

#include "graphics/schematic/TGraphicsNetTieSchItem.h"

TCmdNetTieSchSymbol::TCmdNetTieSchSymbol(QList<TGraphicsNetTieSchItem*> const& ties, int symbol, TProject* project)
    : TCmdNetTieValue(ties, symbol, project)
{
}

int TCmdNetTieSchSymbol::Read(TGraphicsNetTieSchItem* tie)
{
    return tie->symbol;
}

void TCmdNetTieSchSymbol::Apply(TGraphicsNetTieSchItem* tie, int symbol)
{
    tie->symbol = symbol;
    // The field is written directly, so the item must be told to repaint.
    tie->update();
}
