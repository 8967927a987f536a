/*
 * Gathers the pads of a selection and shows their number, a read-only name for pads inside a
 * package, size, type, drill or side, shape, thermal mode, mask and paste. A pad with a parent
 * item marks the whole set as package pads, which makes number, side and type non-editable.
 * Lengths are shown in the unit of unit and converted with unit.ToMm before the setters. The
 * setters pass scene units to the direct edit and millimetres to the command. TypeChanged and
 * ShapeChanged only adjust rows: drill shows for THT, side shows for SMT, and height is enabled
 * only for rectangles.
 */
#include "properties/panel/TPropertySetForPad.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "properties/commands/TCmdMaskEn.h"
#include "properties/commands/TCmdPadHeight.h"
#include "properties/commands/TCmdPadNumber.h"
#include "properties/commands/TCmdPadShape.h"
#include "properties/commands/TCmdPadSide.h"
#include "properties/commands/TCmdPadType.h"
#include "properties/commands/TCmdPadWidth.h"
#include "properties/commands/TCmdPasteEn.h"
#include "properties/commands/TCmdViaDrill.h"
#include "properties/commands/TCmdViaTherm.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

// The cast is unchecked, so it is only used on items already filtered by ItemPad.
TGraphicsPadItem* Pad(TGraphicsItem* item)
{
    return static_cast<TGraphicsPadItem*>(item);
}

} // namespace

TPropertySetForPad::TPropertySetForPad(QList<TGraphicsItem*> const& items)
    : TPropertySet(QString())
    , unit(items)
{
    name = items.size() == 1 ? tr("Pad") : tr("Pads");
    bool package = false;
    bool sameNumber = true, sameName = true, sameType = true, sameSide = true, sameShape = true, sameThermal = true;
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemPad)
            continue;
        pads << item;
        TGraphicsPadItem* pad = Pad(item);
        // The first pad found is compared with itself on its first pass, so the flags start true.
        TGraphicsPadItem* first = Pad(pads.first());
        package = package || pad->parentItem();
        sameNumber = sameNumber && pad->number == first->number;
        sameName = sameName && pad->name == first->name;
        sameType = sameType && pad->IsSMD() == first->IsSMD();
        sameSide = sameSide && pad->fromLayer == first->fromLayer;
        sameShape = sameShape && pad->padShape == first->padShape;
        sameThermal = sameThermal && pad->thermal == first->thermal;
    }
    if (pads.isEmpty())
        return;
    TGraphicsPadItem* first = Pad(pads.first());

    numberRow = new TPropertyText(tr("Number:"), sameNumber ? first->number : QString(), false);
    // Package pad numbers are shown but cannot be typed.
    numberRow->lineEdit->editable = !package;
    connect(numberRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPad::SetNumber);

    // The name row exists only for package pads, and even then it is not editable.
    if (package) {
        nameRow = new TPropertyText(tr("Name:"), sameName ? first->name : QString(), false);
        nameRow->lineEdit->editable = false;
        connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPad::SetName);
    }

    drillRow = new TPropertyFloatSpin(tr("Drill:"), 0.1, 10, 0.1, 2);
    unit.SetRange(drillRow->spinBox, 0.1, 10, 0.1, 2);
    // The drill is shown in the unit of unit and has its range set through unit as well.
    drillRow->spinBox->setValue(unit.FromScene(first->drill));
    drillRow->spinBox->setSuffix(unit.Name());
    // The spin value is converted from the shown unit to millimetres before SetDrill.
    connect(drillRow, &TPropertyFloatSpin::sigValueChanged, this, [this](double v) { SetDrill(unit.ToMm(v)); });

    sideRow = new TPropertyLayer(tr("Side:"), {Selvane::Top, Selvane::Bottom}, unit.Workspace());
    sideRow->SetEnabled(!package);
    if (sameSide)
        sideRow->SetCurrentLayer(Selvane::Layer(first->fromLayer));
    else
        sideRow->ShowNoChoice();
    connect(sideRow, &TPropertyLayer::sigLayerChanged, this, &TPropertySetForPad::SetSide);

    typeRow = new TPropertyEnum(tr("Type:"));
    // SMT is enum value 1 and THT is 0, matching smd != 0 in SetType and the visibility tests in
    // TypeChanged.
    typeRow->AddItem(tr("SMT"), 1);
    typeRow->AddItem(tr("THT"), 0);
    typeRow->SetEnabled(!package);
    if (sameType) {
        typeRow->SetCurrentEnum(first->IsSMD() ? 1 : 0);
        // Called directly so that drill and side visibility follow the type before any signal
        // arrives.
        TypeChanged(first->IsSMD() ? 1 : 0);
    } else {
        typeRow->ShowNoChoice();
        // With mixed types, drill and side are both hidden until a type is chosen.
        drillRow->SetVisible(false);
        sideRow->SetVisible(false);
    }
    connect(typeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPad::SetType);
    // Qt calls the slots in connection order, so SetType runs before TypeChanged updates the rows.
    connect(typeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPad::TypeChanged);

    sizeRow = new TPropertySize(tr("Size (W x H):"), 0.1, 100, 0.1, 2);
    unit.SetRange(sizeRow->widthBox, 0.1, 100, 0.1, 2);
    unit.SetRange(sizeRow->heightBox, 0.1, 100, 0.1, 2);
    sizeRow->widthBox->setValue(unit.FromScene(first->rect.width()));
    sizeRow->heightBox->setValue(unit.FromScene(first->rect.height()));
    sizeRow->SetSuffix(unit.Name());
    // Width and height go through the same unit conversion as the drill.
    connect(sizeRow, &TPropertySize::sigWidthChanged, this, [this](double v) { SetWidth(unit.ToMm(v)); });
    connect(sizeRow, &TPropertySize::sigHeightChanged, this, [this](double v) { SetHeight(unit.ToMm(v)); });

    shapeRow = new TPropertyEnum(tr("Shape:"));
    shapeRow->AddItem(tr("Round"), TGraphicsPadItem::PadRound);
    shapeRow->AddItem(tr("Rectangle"), TGraphicsPadItem::PadRect);
    shapeRow->AddItem(tr("Obround"), TGraphicsPadItem::PadObround);
    shapeRow->AddItem(tr("Octagon"), TGraphicsPadItem::PadOctagon);
    if (sameShape) {
        shapeRow->SetCurrentEnum(first->padShape);
        // The height box takes the shape's rule; the pads have it already, so nothing is sent.
        const QSignalBlocker blocker(sizeRow);
        ShapeChanged(first->padShape);
    } else {
        shapeRow->ShowNoChoice();
    }
    connect(shapeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPad::SetShape);
    connect(shapeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPad::ShapeChanged);

    thermalRow = new TPropertyEnum(tr("Thermal:"));
    // The thermal modes use the via item's values, which pads share.
    thermalRow->AddItem(tr("By pour"), TGraphicsViaItem::ThermalByPour);
    thermalRow->AddItem(tr("Yes"), TGraphicsViaItem::ThermalAlways);
    thermalRow->AddItem(tr("No"), TGraphicsViaItem::ThermalNever);
    if (sameThermal)
        thermalRow->SetCurrentEnum(first->thermal);
    else
        thermalRow->ShowNoChoice();
    connect(thermalRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPad::SetThermal);

    maskRow = new TPropertyCheck(tr("Mask:"));
    // Mask and paste show the first pad's state even when pads differ.
    maskRow->SetCurrentState(first->maskEnabled);
    connect(maskRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForPad::SetMaskEnable);
    pasteRow = new TPropertyCheck(tr("Paste:"));
    pasteRow->SetCurrentState(first->pasteEnabled);
    connect(pasteRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForPad::SetPasteEnable);

    AddProperty(numberRow);
    if (nameRow)
        AddProperty(nameRow);
    AddProperty(sizeRow);
    AddProperty(typeRow);
    AddProperty(drillRow);
    AddProperty(sideRow);
    AddProperty(shapeRow);
    AddProperty(thermalRow);
    AddProperty(maskRow);
    AddProperty(pasteRow);
}

void TPropertySetForPad::SetNumber(QString number)
{
    // One TCmdPadNumber is applied over all pads with the typed number.
    ApplyCommand<TCmdPadNumber, TGraphicsPadItem>(pads, number);
}

void TPropertySetForPad::SetName(QString)
{
    // The name comes from the component's pin; it is shown, never typed here.
}

void TPropertySetForPad::SetType(int smd)
{
    // Any non-zero enum value means SMD.
    ApplyCommand<TCmdPadType, TGraphicsPadItem>(pads, smd != 0);
}

void TPropertySetForPad::SetDrill(qreal drill)
{
    // The direct edit gets float scene units, while the command keeps the millimetre value.
    const float scene = float(MmToScene(drill));
    Apply(pads, [scene](TGraphicsItem* item) { TCmdViaDrill::Apply(Pad(item), scene); },
          [this, drill]() { return new TCmdViaDrill(pads, drill); });
}

void TPropertySetForPad::SetSide(Selvane::Layer side)
{
    ApplyCommand<TCmdPadSide, TGraphicsPadItem>(pads, side);
}

void TPropertySetForPad::SetShape(int shape)
{
    // The shape id is the enum value from shapeRow, one of the TGraphicsPadItem shapes.
    Apply(pads, [shape](TGraphicsItem* item) { Pad(item)->SetPadShape(shape); },
          [this, shape]() { return new TCmdPadShape(pads, shape); });
}

void TPropertySetForPad::SetWidth(double width)
{
    const double scene = MmToScene(width);
    // The direct width edit uses the command's static Apply, given scene units.
    Apply(pads, [scene](TGraphicsItem* item) { TCmdPadWidth::Apply(Pad(item), scene); },
          [this, width]() { return new TCmdPadWidth(pads, width); });
}

void TPropertySetForPad::SetHeight(double height)
{
    const double scene = MmToScene(height);
    // A height following the width of round and obround pads arrives after the width's own
    // change, which the shape's rule already applied: a second command would be an undo step
    // that changes nothing.
    if (std::all_of(pads.begin(), pads.end(),
                    [scene](TGraphicsItem* item) { return qAbs(Pad(item)->rect.height() - scene) < 1e-6; }))
        return;
    // This point is reached only when at least one pad's height differs from the new value by 1e-6
    // or more.
    Apply(pads, [scene](TGraphicsItem* item) { TCmdPadHeight::Apply(Pad(item), scene); },
          [this, height]() { return new TCmdPadHeight(pads, height); });
}

void TPropertySetForPad::SetThermal(int mode)
{
    // Thermal mode and mask use the via command types, instantiated for TGraphicsViaItem.
    ApplyCommand<TCmdViaTherm, TGraphicsViaItem>(pads, mode);
}

void TPropertySetForPad::SetMaskEnable(bool on)
{
    ApplyCommand<TCmdMaskEn, TGraphicsViaItem>(pads, on);
}

void TPropertySetForPad::SetPasteEnable(bool on)
{
    ApplyCommand<TCmdPasteEn, TGraphicsPadItem>(pads, on);
}

void TPropertySetForPad::TypeChanged(int smd)
{
    // The null checks matter because the constructor calls this as soon as drillRow and sideRow
    // exist.
    if (drillRow)
        drillRow->SetVisible(smd == 0);
    if (sideRow)
        sideRow->SetVisible(smd == 1);
}

void TPropertySetForPad::ShapeChanged(int shape)
{
    // A null sizeRow or heightBox leaves the rows as they are.
    if (!sizeRow || !sizeRow->heightBox)
        return;
    sizeRow->heightBox->setEnabled(shape == TGraphicsPadItem::PadRect);
    // Obround turns on the size row's double height, and every other shape turns it off.
    sizeRow->SetDoubleHeight(shape == TGraphicsPadItem::PadObround);
}
