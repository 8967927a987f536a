/*
 * Shows or hides net-tie names. The constructor records each tie's visibility once per id; Walk
 * picks the built side and Show sets either the new value or the recorded one.
 */
#include "properties/commands/TCmdNetTieNameVis.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"

TCmdNetTieNameVis::TCmdNetTieNameVis(QList<TGraphicsNetTieSchItem*> const& ties, bool visible, TProject* project)
    : TCmdNetTieBase(project)
    , value(visible)
    , fromSch(true)
{
    // Runs only for ids new to the command, so oldValues lines up with ids.
    TakeIds(ties, [this](TGraphicsNetTieSchItem* tie) { oldValues << tie->nameVisible; });
}

TCmdNetTieNameVis::TCmdNetTieNameVis(QList<TGraphicsNetTiePcbItem*> const& ties, bool visible, TProject* project)
    : TCmdNetTieBase(project)
    , value(visible)
    , fromSch(false)
{
    TakeIds(ties, [this](TGraphicsNetTiePcbItem* tie) { oldValues << tie->nameVisible; });
}

void TCmdNetTieNameVis::redo()
{
    Walk(false);
}

void TCmdNetTieNameVis::undo()
{
    Walk(true);
}

void TCmdNetTieNameVis::Walk(bool back)
{
    if (fromSch)
        Show(GetNetTiesOnSch(), back);
    else
        Show(GetNetTiesOnPcb(), back);
}

template <class Tie>
void TCmdNetTieNameVis::Show(QList<Tie*> const& ties, bool back)
{
    for (Tie* tie : ties) {
        const int at = IndexOf(tie->cid);
        if (at >= 0)
            tie->SetNameVisible(back ? oldValues.at(at) : value);
    }
}
