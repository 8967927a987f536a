// Shared by the property-set tests: the commands a set emits, caught with a QSignalSpy and freed
// with the catcher, since no editor takes them; the captions of a set's rows; item states to compare.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TPropertySet.h"

#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(TUndoCommand*)

class EmittedCommands
{
public:
    explicit EmittedCommands(TPropertySet* set)
        : spy((qRegisterMetaType<TUndoCommand*>(), set), &TPropertySet::sigCmd)
    {
    }
    ~EmittedCommands()
    {
        for (int i = 0; i < spy.count(); ++i)
            delete At(i);
    }

    // The commands caught and not taken yet.
    int Count() const { return spy.count(); }
    TUndoCommand* At(int i) const { return spy.at(i).at(0).value<TUndoCommand*>(); }
    TUndoCommand* Last() const { return spy.isEmpty() ? nullptr : At(spy.count() - 1); }

    // The commands emitted since the last call, in their order; they stay owned here.
    std::vector<TUndoCommand*> Take()
    {
        std::vector<TUndoCommand*> taken;
        for (int i = 0; i < spy.count(); ++i) {
            owned.emplace_back(At(i));
            taken.push_back(At(i));
        }
        spy.clear();
        return taken;
    }

    // The one command emitted since the last call when it is of class Cmd, else null.
    template <class Cmd>
    Cmd* Only()
    {
        const std::vector<TUndoCommand*> taken = Take();
        return taken.size() == 1 ? dynamic_cast<Cmd*>(taken.front()) : nullptr;
    }

    QSignalSpy spy;

private:
    std::vector<std::unique_ptr<TUndoCommand>> owned;
};

// The captions of the rows a set shows, in order; a disabled row's caption is marked "(off)".
inline QStringList RowCaptions(TPropertySet const& set)
{
    QStringList captions;
    for (TAbstractProperty* row : set.rows) {
        QString caption = row->item.text(1);
        if (row->editor && !row->editor->isEnabled())
            caption += QStringLiteral(" (off)");
        captions << caption;
    }
    return captions;
}

// The state of each item as the test's own `state` function tells it, to compare before and after.
template <class State>
QStringList StatesOf(QList<TGraphicsItem*> const& items, State state)
{
    QStringList states;
    for (TGraphicsItem* item : items)
        states << state(item);
    return states;
}
