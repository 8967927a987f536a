// Shared by the tests of the property sets that keep the emitted commands themselves and run them
// in order and back, with the helpers that work the rows as the user does.
#pragma once

#include "application/TUndoCommand.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TPropertyText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <vector>

class SetCommandList
{
public:
    explicit SetCommandList(TPropertySet* set)
    {
        QObject::connect(set, &TPropertySet::sigCmd, [this](TUndoCommand* command) {
            commands.emplace_back(command);
        });
    }

    int Count() const { return int(commands.size()); }

    // The only command taken, as the class expected; null when there is not exactly one or it is
    // of another class.
    template <class Cmd>
    Cmd* Only() const
    {
        return commands.size() == 1 ? dynamic_cast<Cmd*>(commands.front().get()) : nullptr;
    }

    template <class Cmd>
    Cmd* At(int index) const
    {
        return index >= 0 && index < Count() ? dynamic_cast<Cmd*>(commands.at(index).get()) : nullptr;
    }

    // Runs every command in order, then undoes them in reverse, as an undo stack would.
    void RedoAll()
    {
        for (auto& command : commands)
            command->redo();
    }
    void UndoAll()
    {
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            (*it)->undo();
    }

    std::vector<std::unique_ptr<TUndoCommand>> commands;
};

namespace SetRows {

// The captions of the rows in their order, hidden ones marked with a leading "-".
inline QStringList Captions(TPropertySet const& set)
{
    QStringList captions;
    for (TAbstractProperty* row : set.rows)
        captions << (row->hidden ? QStringLiteral("-") : QString()) + row->item.text(1);
    return captions;
}

inline QComboBox* Combo(TAbstractProperty* row)
{
    return row ? qobject_cast<QComboBox*>(row->editor.data()) : nullptr;
}

// The texts a choice row offers, in their order.
inline QStringList Texts(TAbstractProperty* row)
{
    QStringList texts;
    QComboBox* combo = Combo(row);
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Chooses the entry of that text as the user would; false when there is none.
inline bool Choose(TAbstractProperty* row, QString const& text)
{
    QComboBox* combo = Combo(row);
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

// Double-clicks a text row, types the text and commits it, as the user does; a read-only row
// takes no edit.
inline void Type(TPropertyText* row, QString const& text)
{
    QTest::mouseDClick(row->lineEdit->label, Qt::LeftButton);
    row->lineEdit->lineEdit->setText(text);
    row->lineEdit->slotEndEdit();
}

} // namespace SetRows
