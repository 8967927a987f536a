// Shared by the tests of the property sets: what the rows of a set show, and the choices and
// typing in a row as the user makes them.
#pragma once

#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TPropertyText.h"
#include "properties/panel/TPropertyWidget.h"
#include "properties/panel/TTreeWidget.h"

#include <QApplication>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

namespace PanelRows {

// What Captions marks: a hidden row with a leading "-", a disabled one with a trailing " (off)".
enum Marks { HiddenRows = 1, DisabledRows = 2 };

// The captions of the rows in their order, with the marks asked for.
inline QStringList Captions(TPropertySet const& set, int marks = HiddenRows)
{
    QStringList captions;
    for (TAbstractProperty* row : set.rows) {
        QString caption = row->item.text(1);
        if ((marks & HiddenRows) && row->hidden)
            caption.prepend(QLatin1Char('-'));
        if ((marks & DisabledRows) && row->editor && !row->editor->isEnabled())
            caption += QStringLiteral(" (off)");
        captions << caption;
    }
    return captions;
}

// The list of a choice row; null for another row.
inline QComboBox* Combo(TAbstractProperty* row)
{
    return row ? qobject_cast<QComboBox*>(row->editor.data()) : nullptr;
}

// The texts a list offers, in their order; none for a null list.
inline QStringList Texts(QComboBox const* combo)
{
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The texts a choice row offers, in their order.
inline QStringList Texts(TAbstractProperty* row)
{
    return Texts(Combo(row));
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

// The committed text of a text row.
inline QString Shown(TPropertyText* row)
{
    return row->lineEdit->label->text();
}

// Keys into whatever holds the focus, one at a time, the event loop running after each, as the
// user types them: "\n" is Return, "\t" Tab, "^" the Up arrow, any other character its own key.
inline void Keys(QString const& keys)
{
    for (QChar key : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has the focus");
        if (key == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (key == QLatin1Char('\t'))
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(focus, Qt::Key_Up);
        else
            QTest::keyClick(focus, key.toLatin1());
        QTest::qWait(1);
    }
}

// Clicks into a number field and selects what it shows, as the user does before typing anew.
inline void ClickInto(QWidget* field)
{
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() / 4, field->height() / 2));
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
}

// Clicks a row's caption in the panel, which hands the focus to the row's field.
inline void ClickCaption(TPropertyWidget* panel, TAbstractProperty* row)
{
    TTreeWidget* tree = panel->tree;
    const QRect line = tree->visualItemRect(&row->item);
    const QPoint caption(tree->columnViewportPosition(1) + tree->columnWidth(1) / 2, line.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, caption);
    QTRY_VERIFY(row->editor->hasFocus() || row->editor->isAncestorOf(QApplication::focusWidget()));
}

} // namespace PanelRows
