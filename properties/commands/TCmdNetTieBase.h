// Base of the net-tie commands: keeps the project and the ids of the edited ties, never the items,
// and finds the ties of those ids again on the open sheets and on the open board at every run.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdMerge.h"

#include <QList>

#include <type_traits>

class TGraphicsNetTiePcbItem;
class TGraphicsNetTieSchItem;
class TProject;

class PROPERTIES_EXPORT TCmdNetTieBase : public TUndoCommand
{
public:
    explicit TCmdNetTieBase(TProject* project);

    // The ties of the recorded ids on every sheet of the working schematic, after the open sheet's
    // items are taken from its view; none while no schematic editor works on it.
    QList<TGraphicsNetTieSchItem*> GetNetTiesOnSch() const;
    // The ties of the recorded ids among the items the open board shows; none while it is closed.
    QList<TGraphicsNetTiePcbItem*> GetNetTiesOnPcb() const;

    void redo() override {}
    void undo() override {}
    int id() const override { return TCmdMerge::NoId; }

    TProject* project;
    QList<unsigned short> ids; // each once, in the order first met

protected:
    // Appends the id unless it is known already; true when it was new, so that the caller records
    // the tie's old value in the same step.
    bool AddId(int tieId);
    // The position of the id among the ids, or -1.
    int IndexOf(int tieId) const;
    // Takes the ids of the given ties in order, each once; `record` reads the old value of a tie
    // whose id is new.
    template <class Tie, class Record>
    void TakeIds(QList<Tie*> const& ties, Record record)
    {
        for (Tie* tie : ties)
            if (tie && AddId(tie->cid))
                record(tie);
    }
};

// Shape of the net-tie commands that change one value on one side: Cmd provides
//   static Value Read(Tie*);  static void Apply(Tie*, Value const&);
// The ties of that side are found by id at every run; undo gives each the old value of its id.
template <class Cmd, class Tie, class Value, int MergeId = TCmdMerge::NoId>
class TCmdNetTieValue : public TCmdNetTieBase
{
public:
    int id() const override { return MergeId; }

    // The same ties in the same order: the older command takes the newer value and keeps the
    // values from before the first change.
    bool mergeWith(QUndoCommand const* other) override
    {
        auto const* newer = dynamic_cast<Cmd const*>(other);
        if (MergeId == TCmdMerge::NoId || !newer || newer == this || newer->ids != ids || newer->project != project)
            return false;
        if (!TCmdMerge::Accepts(TCmdMerge::RuleOf(MergeId), true, newer->value == value, ids.isEmpty()))
            return false;
        value = newer->value;
        return true;
    }

    void redo() override
    {
        for (Tie* tie : Found())
            Cmd::Apply(tie, value);
    }

    void undo() override
    {
        for (Tie* tie : Found()) {
            const int at = IndexOf(tie->cid);
            if (at >= 0)
                Cmd::Apply(tie, oldValues.at(at));
        }
    }

    QList<Value> oldValues; // parallel to the ids
    Value value;

protected:
    TCmdNetTieValue(QList<Tie*> const& ties, Value const& newValue, TProject* project)
        : TCmdNetTieBase(project)
        , value(newValue)
    {
        TakeIds(ties, [this](Tie* tie) { oldValues.append(Cmd::Read(tie)); });
    }

private:
    QList<Tie*> Found() const;
};

template <class Cmd, class Tie, class Value, int MergeId>
QList<Tie*> TCmdNetTieValue<Cmd, Tie, Value, MergeId>::Found() const
{
    if constexpr (std::is_same<Tie, TGraphicsNetTieSchItem>::value)
        return GetNetTiesOnSch();
    else
        return GetNetTiesOnPcb();
}
