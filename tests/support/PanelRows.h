// Shared by the tests of the property sets: what a row shows and a choice made in a row as the
// user would make it.
#pragma once

#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyText.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QtTest>

namespace PanelRows {

// The list of a choice row; null for another row.
inline QComboBox* ComboOf(TAbstractProperty* row)
{
    return row ? qobject_cast<QComboBox*>(row->editor.data()) : nullptr;
}

inline QStringList Texts(TAbstractProperty* row)
{
    QStringList texts;
    QComboBox* combo = ComboOf(row);
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Picks the entry of that text; the test fails when there is none.
inline void Choose(TAbstractProperty* row, QString const& text)
{
    QComboBox* combo = ComboOf(row);
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// The committed text of a text row.
inline QString Shown(TPropertyText* row)
{
    return row->lineEdit->label->text();
}

} // namespace PanelRows
