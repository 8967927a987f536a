/*
 * Shows selected schematic pins as name and number rows, each with a show box, plus type, style,
 * length and swap rows. Values are read from the first pin, and a row shows "no choice" or stays
 * blank when the pins differ. A pin with a parent item switches the set into part mode. In part
 * mode name, number and swap are disabled and the length row is dropped. Every slot goes through
 * Change, which gives Apply both a direct setter and a factory for a command, both taken from the
 * same command class.
 */
#include "properties/panel/TPropertySetForPin.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "properties/commands/TCmdPinLength.h"
#include "properties/commands/TCmdPinName.h"
#include "properties/commands/TCmdPinNameVis.h"
#include "properties/commands/TCmdPinNumber.h"
#include "properties/commands/TCmdPinNumberVis.h"
#include "properties/commands/TCmdPinStyle.h"
#include "properties/commands/TCmdPinSwap.h"
#include "properties/commands/TCmdPinType.h"
#include "properties/panel/DropUnshownRow.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertyText.h"

#include <QCheckBox>

TPropertySetForPin::TPropertySetForPin(QList<TGraphicsItem*> items)
    : TPropertySet(QString())
{
    // The caption counts the given items, not the pins left after filtering.
    name = items.size() == 1 ? tr("Pin") : tr("Pins");
    for (TGraphicsItem* item : items) {
        if (item && item->type() == Selvane::ItemPin)
            pins.append(static_cast<TGraphicsPinItem*>(item));
    }
    // With no pins no row is built, and every row pointer stays null.
    if (pins.isEmpty())
        return;

    TGraphicsPinItem* first = pins.first();
    // Only the first pin is tested, so a mixed selection takes its mode from whichever pin comes
    // first.
    const bool partMode = first->parentItem() != nullptr;
    // The flags start true, and comparing the first pin with itself keeps them true. So a single
    // pin always shows its own values.
    bool sameName = true, sameNumber = true, sameType = true, sameStyle = true, sameLength = true;
    bool sameNameVisible = true, sameNumberVisible = true;
    for (TGraphicsPinItem* pin : pins) {
        sameName = sameName && pin->name == first->name;
        sameNumber = sameNumber && pin->Number() == first->Number();
        sameType = sameType && pin->pinType == first->pinType;
        sameStyle = sameStyle && pin->pinStyle == first->pinStyle;
        sameLength = sameLength && pin->pinLength == first->pinLength;
        sameNameVisible = sameNameVisible && pin->nameVisible == first->nameVisible;
        sameNumberVisible = sameNumberVisible && pin->numberVisible == first->numberVisible;
    }

    // A text row with its "Show" box, preset before it is connected.
    auto textRow = [partMode](QString const& caption, bool sameText, QString const& text, bool sameShown,
                              bool shown) {
        auto* row = new TPropertyText(caption, QString(), false);
        row->checkBox->setVisible(true);
        // Part mode disables the whole row, show box included.
        row->SetEnabled(!partMode);
        if (sameText)
            row->lineEdit->setText(text);
        if (sameShown)
            row->checkBox->setChecked(shown);
        return row;
    };
    nameRow = textRow(tr("Name:"), sameName, first->name, sameNameVisible, first->nameVisible);
    connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPin::SetName);
    connect(nameRow, &TPropertyText::sigVisibleChanged, this, &TPropertySetForPin::SetNameVisible);
    numberRow = textRow(tr("Number:"), sameNumber, first->Number(), sameNumberVisible, first->numberVisible);
    connect(numberRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPin::SetNumber);
    connect(numberRow, &TPropertyText::sigVisibleChanged, this, &TPropertySetForPin::SetNumberVisible);

    typeRow = new TPropertyEnum(tr("Type:"));
    const QStringList types{tr("Passive"), tr("Input"), tr("Output"), tr("Bidirectional"),
                            tr("Hi-Z"), tr("Open Collector"), tr("Power"), tr("No connect")};
    // Each type's value is its index, 0 to 7, so the list's order has to match the numbering of
    // pinType.
    for (int i = 0; i < types.size(); ++i)
        typeRow->AddItem(types.at(i), i);
    if (sameType)
        typeRow->SetCurrentEnum(first->pinType);
    else
        typeRow->ShowNoChoice();
    connect(typeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPin::SetPinType);

    styleRow = new TPropertyEnum(tr("Style:"));
    styleRow->AddItem(tr("Normal"), TGraphicsPinItem::PinNormal);
    styleRow->AddItem(tr("Inverse"), TGraphicsPinItem::PinInverse);
    if (sameStyle)
        styleRow->SetCurrentEnum(first->pinStyle);
    else
        styleRow->ShowNoChoice();
    connect(styleRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPin::SetPinStyle);

    lengthRow = new TPropertyEnum(tr("Length:"));
    const QStringList lengths{tr("Zero"), tr("Short"), tr("Middle"), tr("Long")};
    // Lengths are likewise indexes 0 to 3 in the order listed.
    for (int i = 0; i < lengths.size(); ++i)
        lengthRow->AddItem(lengths.at(i), i);
    lengthRow->SetEnabled(!partMode);
    if (sameLength)
        lengthRow->SetCurrentEnum(first->pinLength);
    else
        lengthRow->ShowNoChoice();
    connect(lengthRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPin::SetPinLength);

    // The swap row is preset from the first pin even when the pins differ. quint8 reduces the
    // value modulo 256 to fit the 0 to 255 range.
    swapRow = new TPropertyIntSpin(tr("Swap:"), 0, 255, 1);
    swapRow->SetCurrentValue(quint8(first->swap));
    swapRow->SetEnabled(!partMode);
    connect(swapRow, &TPropertyIntSpin::sigValueChanged, this, &TPropertySetForPin::SetSwap);

    AddProperty(nameRow);
    AddProperty(numberRow);
    AddProperty(typeRow);
    AddProperty(styleRow);
    // The length row is built and connected in part mode too, then handed to DropUnshownRow
    // instead of the panel.
    if (partMode)
        DropUnshownRow(lengthRow);
    else
        AddProperty(lengthRow);
    AddProperty(swapRow);
}

// Cmd must provide a static Apply(pin, value) and a constructor taking (pins, value). value is
// captured by reference, so neither lambda may be kept after Change returns.
template <class Cmd, class Value>
void TPropertySetForPin::Change(Value const& value)
{
    Apply(pins, [&value](TGraphicsPinItem* pin) { Cmd::Apply(pin, value); },
          [this, &value] { return new Cmd(pins, value); });
}

void TPropertySetForPin::SetName(QString const& text)
{
    Change<TCmdPinName>(text);
}

void TPropertySetForPin::SetNameVisible(bool value)
{
    Change<TCmdPinNameVis>(value);
}

void TPropertySetForPin::SetNumber(QString const& number)
{
    Change<TCmdPinNumber>(number);
}

void TPropertySetForPin::SetNumberVisible(bool value)
{
    Change<TCmdPinNumberVis>(value);
}

void TPropertySetForPin::SetPinType(int type)
{
    Change<TCmdPinType>(type);
}

void TPropertySetForPin::SetPinStyle(int style)
{
    Change<TCmdPinStyle>(style);
}

void TPropertySetForPin::SetPinLength(int length)
{
    Change<TCmdPinLength>(length);
}

void TPropertySetForPin::SetSwap(int value)
{
    Change<TCmdPinSwap>(value);
}
