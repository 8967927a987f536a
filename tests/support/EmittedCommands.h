// Shared by the property-set tests: the commands a set emits, caught with a QSignalSpy and freed
// with the catcher, since no editor takes them; the captions of a set's rows; item states to compare.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TPropertySet.h"

#include <QSignalSpy>
#include <QWidget>
#include <QStringList>

Q_DECLARE_METATYPE(TUndoCommand*)

struct EmittedCommands {
    explicit EmittedCommands(TPropertySet* set)
        : spy((qRegisterMetaType<TUndoCommand*>(), set), &TPropertySet::sigCmd)
    {
    }
    ~EmittedCommands()
    {
        for (int i = 0; i < spy.count(); ++i)
            delete At(i);
    }
    int Count() const { return spy.count(); }
    TUndoCommand* At(int i) const { return spy.at(i).at(0).value<TUndoCommand*>(); }
    TUndoCommand* Last() const { return spy.isEmpty() ? nullptr : At(spy.count() - 1); }

    QSignalSpy spy;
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
