// The rows shown for selected pins: name and number with their visibility, electrical type,
// style, length and swap group; the pins of a placed part offer only type and style.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsPinItem;
class TPropertyEnum;
class TPropertyIntSpin;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForPin : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForPin(QList<TGraphicsItem*> items);

    QList<TGraphicsPinItem*> pins;
    TPropertyText* nameRow = nullptr;
    TPropertyText* numberRow = nullptr;
    TPropertyEnum* typeRow = nullptr;
    TPropertyEnum* styleRow = nullptr;
    TPropertyEnum* lengthRow = nullptr;
    TPropertyIntSpin* swapRow = nullptr;

public slots:
    void SetName(QString const& name);
    void SetNameVisible(bool value);
    void SetNumber(QString const& number);
    void SetNumberVisible(bool value);
    void SetPinType(int type);
    void SetPinStyle(int style);
    void SetPinLength(int length);
    void SetSwap(int value);

private:
    // Floating pins take the value through the command's own setter, so both paths change a pin
    // the same way; placed pins get one new command.
    template <class Cmd, class Value>
    void Change(Value const& value);
};
