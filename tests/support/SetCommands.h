// Shared by the tests of the property sets: takes every command a set emits, as an editor does,
// and runs and undoes them on an undo stack that owns them from then on.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/panel/TPropertySet.h"

#include <QList>
#include <QMetaType>
#include <QUndoStack>

#include <memory>
#include <vector>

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

    // The single command emitted so far, cast to its class; null when there is not exactly one
    // or it is of another class.
    template <class Cmd>
    Cmd* Single() const
    {
        return emitted.size() == 1 ? dynamic_cast<Cmd*>(emitted.first()) : nullptr;
    }

    // Runs the commands not run yet, in order.
    void Run()
    {
        for (auto& command : waiting)
            stack.push(command.release());
        waiting.clear();
    }

    void Undo() { stack.undo(); }
    void Redo() { stack.redo(); }

    QList<TUndoCommand*> emitted;
    QUndoStack stack;

private:
    QObject guard; // ends the connection with the catcher
    std::vector<std::unique_ptr<TUndoCommand>> waiting;
};
