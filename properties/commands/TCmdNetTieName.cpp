/*
 * Renames net ties on the side the command was built from and, while the project is synchronised,
 * on the other side too. Walk picks the sides and Rename sets each tie's name, or its old name on
 * undo.
 */
#include "properties/commands/TCmdNetTieName.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "objects/project/TProject.h"

TCmdNetTieName::TCmdNetTieName(QList<TGraphicsNetTieSchItem*> const& ties, QString const& name, TProject* project)
    : TCmdNetTieBase(project)
    , value(name)
    , fromSch(true)
{
    TakeIds(ties, [this](TGraphicsNetTieSchItem* tie) { oldValues << tie->Name(); });
}

TCmdNetTieName::TCmdNetTieName(QList<TGraphicsNetTiePcbItem*> const& ties, QString const& name, TProject* project)
    : TCmdNetTieBase(project)
    , value(name)
    , fromSch(false)
{
    TakeIds(ties, [this](TGraphicsNetTiePcbItem* tie) { oldValues << tie->Name(); });
}

void TCmdNetTieName::redo()
{
    Walk(false);
}

void TCmdNetTieName::undo()
{
    Walk(true);
}

// The sheets always come first; the other side is reached only while the project is synchronised.
void TCmdNetTieName::Walk(bool back)
{
    // Only sync value 1 counts as synchronised.
    const bool sync = project && project->sync == 1;
    // From sheets: the sheets are the built side. From the board: sheets are reached only when
    // synchronised, as the other side.
    if (fromSch || sync)
        Rename(GetNetTiesOnSch(), !fromSch, back);
    // Built from sheets and not synchronised: the board is not touched.
    if (fromSch && !sync)
        return;
    Rename(GetNetTiesOnPcb(), fromSch, back);
}

template <class Tie>
void TCmdNetTieName::Rename(QList<Tie*> const& ties, bool otherSide, bool back)
{
    for (Tie* tie : ties) {
        const int at = IndexOf(tie->cid);
        if (at < 0)
            continue;
        const auto id16 = ids.at(at);
        if (!back) {
            // Kept only the first time a tie is reached, so a later redo does not replace the name
            // from before the first rename.
            if (otherSide && !otherOld.contains(id16))
                otherOld.insert(id16, tie->Name());
            tie->SetName(value);
        } else if (otherSide) {
            // A twin the rename never reached (its side was closed then) gets the built side's name.
            tie->SetName(otherOld.value(id16, oldValues.at(at)));
        } else {
            // Built side: back to the name recorded at construction.
            tie->SetName(oldValues.at(at));
        }
    }
}
