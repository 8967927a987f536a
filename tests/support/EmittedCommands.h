// Shared by the tests of the property sets: watches a set's sigCmd with a signal spy and owns
// every command the set emits, as the editor that receives them would.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/panel/TPropertySet.h"

#include <QSignalSpy>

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

    // The commands emitted since the last call, in their order; they stay owned here.
    std::vector<TUndoCommand*> Take()
    {
        std::vector<TUndoCommand*> taken;
        for (QList<QVariant> const& args : qAsConst(spy)) {
            auto* command = args.at(0).value<TUndoCommand*>();
            owned.emplace_back(command);
            taken.push_back(command);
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
