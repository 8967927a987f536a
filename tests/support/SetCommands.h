// Shared by the tests of the property sets: catches every command a set emits, as an editor does,
// owns it until the test frees it, and runs it on an undo stack or in order and back.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/panel/TPropertySet.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QUndoStack>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(TUndoCommand*)

// Lets QSignalSpy record sigCmd in every test that includes this header.
inline const int undoCommandTypeId = qRegisterMetaType<TUndoCommand*>("TUndoCommand*");

class SetCommands
{
public:
    explicit SetCommands(TPropertySet* set)
    {
        QObject::connect(set, &TPropertySet::sigCmd, &guard, [this](TUndoCommand* command) {
            emitted << command;
            waiting.emplace_back(command);
        });
    }

    // The commands emitted and not taken yet, in their order.
    int Count() const { return emitted.size() - takenCount; }
    TUndoCommand* At(int index) const
    {
        return index >= 0 && index < Count() ? emitted.at(takenCount + index) : nullptr;
    }
    // The one at that place when it is of class Cmd, else null.
    template <class Cmd>
    Cmd* At(int index) const
    {
        return dynamic_cast<Cmd*>(At(index));
    }

    // The commands emitted since the last call, in their order; they stay owned here.
    QList<TUndoCommand*> Take()
    {
        const QList<TUndoCommand*> taken = emitted.mid(takenCount);
        takenCount = emitted.size();
        return taken;
    }

    // The one command emitted since the last call when it is of class Cmd, else null.
    template <class Cmd>
    Cmd* Only()
    {
        const QList<TUndoCommand*> taken = Take();
        return taken.size() == 1 ? dynamic_cast<Cmd*>(taken.first()) : nullptr;
    }

    // The single command emitted so far, cast to its class; null when there is not exactly one
    // or it is of another class.
    template <class Cmd>
    Cmd* Single() const
    {
        return emitted.size() == 1 ? dynamic_cast<Cmd*>(emitted.first()) : nullptr;
    }

    // Pushes the commands not run yet on the stack, which runs them and owns them from then on.
    void Run()
    {
        for (auto& command : waiting)
            stack.push(command.release());
        waiting.clear();
    }
    void Undo() { stack.undo(); }
    void Redo() { stack.redo(); }

    // Runs every command in order, then undoes them in reverse, as an undo stack would.
    void RedoAll()
    {
        for (TUndoCommand* command : emitted)
            command->redo();
    }
    void UndoAll()
    {
        for (int i = emitted.size() - 1; i >= 0; --i)
            emitted.at(i)->undo();
    }

    // Every command emitted, in order, taken or not.
    QList<TUndoCommand*> emitted;
    QUndoStack stack;

private:
    QObject guard; // ends the connection with the catcher
    std::vector<std::unique_ptr<TUndoCommand>> waiting; // not on the stack yet
    int takenCount = 0;
};
