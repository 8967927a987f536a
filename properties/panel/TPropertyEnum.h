// A choice row of texts, each with an integer value or none; it can also take a number typed
// into an editable box.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QStringList>

class PROPERTIES_EXPORT TPropertyEnum : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertyEnum(QString const& caption);
    // One entry per text, valued by its position.
    TPropertyEnum(QString const& caption, QStringList texts);

    void AddItem(QString const& text, int value);
    // The current entry's value, 0 for an entry without one; -1 when the row has no box.
    int CurrentEnum() const;
    // The current entry's value, or `none` while no entry is current (a row of items that differ).
    int CurrentEnumOr(int none) const;
    QString CurrentText() const;
    // An unknown value changes nothing.
    void SetCurrentEnum(int value);
    // An unknown text becomes a new first entry without a value.
    void SetCurrentText(QString const& text);
    // Turns the box into a field for a number from 1 to 99.
    void SetCurrentInt(int value);
    // Shows the number again after the user entered one the items refuse, without a signal.
    void TakeBackInt(int value);
    void SetStringList(QStringList const& texts, QString const& current);

signals:
    void sigEnumChanged(int value);
    void sigTextChanged(QString const& text);

public slots:
    void slotRowChanged(int index);

private slots:
    // The newly current entry's text; a box left without a current entry reports nothing.
    void slotTextRowChanged(int index);

private:
    void Build();
};
