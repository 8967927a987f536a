/*
 * Shows the label by default. A double-click swaps in the line edit, seeded with the label's text,
 * and records that text as the start. Return, Enter or editingFinished go through slotEndEdit,
 * which commits once and emits textChanged only when the text differs. Escape and a mouse press go
 * back to the label without emitting. textEdited forwards each change of the inner edit as it is
 * typed.
 */
#include "properties/panel/TLineEdit.h"

#include "application/DiagnosticLog.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TLineEdit::TLineEdit(QString const& text, bool highlightEmpty, QWidget* parent)
    : QWidget(parent)
    , highlightEmpty(highlightEmpty)
{
    label = new QLabel(this);
    label->setFrameShadow(QFrame::Plain);
    label->setFrameShape(QFrame::StyledPanel);
    lineEdit = new QLineEdit(this);
    // The check box is never shown here; setText uses its style sheet as the plain style.
    lineEdit->hide();
    checkBox = new QCheckBox(tr("Show"), this);
    checkBox->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(lineEdit, 1);
    layout->addWidget(checkBox, 0);

    connect(lineEdit, SIGNAL(editingFinished()), this, SLOT(slotEndEdit()));
    connect(lineEdit, SIGNAL(textChanged(QString)), this, SIGNAL(textEdited(QString)));
    setText(text);
}

void TLineEdit::setText(QString const& text)
{
    label->setText(text);
    // Empty text is tinted only when highlightEmpty is set. Otherwise the label takes the check
    // box's style sheet, which clears an earlier tint or a colour from SetBackgroundColor.
    if (highlightEmpty && text.isEmpty())
        label->setStyleSheet(QStringLiteral("background-color: #FF7F7F"));
    else
        label->setStyleSheet(checkBox->styleSheet());
}

void TLineEdit::SetValidator(QValidator* validator)
{
    lineEdit->setValidator(validator);
}

void TLineEdit::SetBackgroundColor(QColor const& color)
{
    label->setStyleSheet(QStringLiteral("background-color: ") + color.name());
}

void TLineEdit::ShowLabel()
{
    label->show();
    lineEdit->hide();
}

void TLineEdit::slotEndEdit()
{
    if (!editing)
        return;
    editing = false;
    // The label gets the typed text even when it equals the start text and nothing is emitted.
    setText(lineEdit->text());
    ShowLabel();
    // A row showing one item's text, or none for differing texts, would otherwise hand that to
    // every selected item just because the user passed through it.
    if (lineEdit->text() != startText)
        emit textChanged(lineEdit->text());
}

void TLineEdit::mousePressEvent(QMouseEvent* event)
{
    // A press while editing leaves the edit: the typed text shows on the label but is not emitted.
    // Clearing editing makes any later editingFinished commit nothing.
    if (lineEdit->isVisible()) {
        qCDebug(lcDiagnostic) << "mouse press";
        ShowLabel();
        setText(lineEdit->text());
        editing = false;
    }
    QWidget::mousePressEvent(event);
}

void TLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A read-only row passes the double-click on and never shows the edit.
    if (!editable) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    label->hide();
    lineEdit->show();
    lineEdit->setText(label->text());
    startText = label->text();
    editing = true;
    lineEdit->setFocus(Qt::OtherFocusReason);
    lineEdit->selectAll();
}

void TLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!lineEdit->isVisible()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        slotEndEdit();
        break;
    case Qt::Key_Escape: {
        // The blocker silences the edit's signals while it is hidden, and editing is cleared too,
        // so the label keeps its old text and nothing is emitted.
        const QSignalBlocker blocker(lineEdit);
        editing = false;
        ShowLabel();
        break;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void TLineEdit::focusOutEvent(QFocusEvent* event)
{
    qCDebug(lcDiagnostic) << "focus out";
    // This only swaps back to the label; it neither updates the label's text nor emits, and
    // committing stays with slotEndEdit.
    ShowLabel();
    QWidget::focusOutEvent(event);
}
