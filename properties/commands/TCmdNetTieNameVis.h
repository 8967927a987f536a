// Shows or hides the name of net ties, on the side the command was built from only.
#pragma once

#include "properties/commands/TCmdNetTieBase.h"

class PROPERTIES_EXPORT TCmdNetTieNameVis : public TCmdNetTieBase
{
public:
    TCmdNetTieNameVis(QList<TGraphicsNetTieSchItem*> const& ties, bool visible, TProject* project);
    TCmdNetTieNameVis(QList<TGraphicsNetTiePcbItem*> const& ties, bool visible, TProject* project);

    void redo() override;
    void undo() override;

    QList<bool> oldValues; // parallel to the ids
    bool value;
    bool fromSch;

private:
    void Walk(bool back);
    template <class Tie>
    void Show(QList<Tie*> const& ties, bool back);
};
