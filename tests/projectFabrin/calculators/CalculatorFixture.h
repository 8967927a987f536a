// Helpers shared by the calculator tests: a dialog on screen, typing into a field as the user does
// and reading the colour a field is shown in.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>

namespace {

const QColor white(255, 255, 255);
const QColor invalid(255, 128, 128);
const QColor computed(230, 230, 230);

// Replaces the field's text by typing, so that the validator and the edit signal take part.
inline void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The background colour of the field, the same in every colour group.
inline QColor Base(const QLineEdit* field)
{
    const QPalette& palette = field->palette();
    const QColor color = palette.color(QPalette::Active, QPalette::Base);
    if (palette.color(QPalette::Inactive, QPalette::Base) != color
        || palette.color(QPalette::Disabled, QPalette::Base) != color)
        return QColor();
    return color;
}

// A new calculator dialog on screen, or null when it is not shown.
template <class Dialog>
Dialog* ShowNew()
{
    auto* dialog = new Dialog(nullptr);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog)) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

} // namespace
