// A row with two captioned check boxes side by side.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class TCheckBox2Widget;

class PROPERTIES_EXPORT TPropertyCheck2 : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertyCheck2(QString const& caption, QString const& caption1, QString const& caption2);

    // False when the row has no pair of boxes.
    bool IsChecked1() const;
    bool IsChecked2() const;
    void SetChecked1(bool checked);
    void SetChecked2(bool checked);

signals:
    void sigChecked1(bool checked);
    void sigChecked2(bool checked);

private:
    TCheckBox2Widget* Boxes() const;
};
