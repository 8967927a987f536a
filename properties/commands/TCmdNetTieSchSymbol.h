// Sets the symbol drawn for sheet net ties; pins and connections stay as they are.
#pragma once

#include "properties/commands/TCmdNetTieBase.h"

class PROPERTIES_EXPORT TCmdNetTieSchSymbol
    : public TCmdNetTieValue<TCmdNetTieSchSymbol, TGraphicsNetTieSchItem, int>
{
public:
    TCmdNetTieSchSymbol(QList<TGraphicsNetTieSchItem*> const& ties, int symbol, TProject* project);

    static int Read(TGraphicsNetTieSchItem* tie);
    // The number is written directly and the tie repainted.
    static void Apply(TGraphicsNetTieSchItem* tie, int symbol);
};
