// A text of the property panel shown as a label that turns into a line edit on a double-click;
// Return or leaving the field commits the text, Escape drops the edit.
#pragma once

#include "properties/PropertiesExport.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QValidator;

class PROPERTIES_EXPORT TLineEdit : public QWidget
{
    Q_OBJECT
public:
    TLineEdit(QString const& text, bool highlightEmpty, QWidget* parent);

    // Shows a committed text; the line edit is left as it is.
    void setText(QString const& text);
    void SetValidator(QValidator* validator);
    void SetBackgroundColor(QColor const& color);

    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QCheckBox* checkBox = nullptr;
    // Cleared by a set to make the text read-only.
    bool editable = true;
    bool highlightEmpty = false;

signals:
    void textChanged(QString const& text);
    void textEdited(QString const& text);

public slots:
    void slotEndEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowLabel();

    // Set from the double-click to the commit or cancel, so that one edit commits once however
    // often the field reports that its editing finished.
    bool editing = false;
    // The text the edit started from: left as it was, the row committed nothing.
    QString startText;
};
