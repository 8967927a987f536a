/*
 * Builds the via rows from a selection: only via items are kept, and the diameter, drill, thermal,
 * drill-pair and mask rows are filled from the first via. A net row is added only when some via
 * has no linked wires. The unit member holds the unit the sizes are shown in. It fills the spin
 * boxes from scene values and, in each size slot's lambda, turns the shown value into millimetres
 * before SetDiam or SetDrill.
 */
#include "properties/panel/TPropertySetForVia.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "properties/commands/TCmdMaskEn.h"
#include "properties/commands/TCmdViaDiam.h"
#include "properties/commands/TCmdViaDrill.h"
#include "properties/commands/TCmdViaGroup.h"
#include "properties/commands/TCmdViaNet.h"
#include "properties/commands/TCmdViaTherm.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyText.h"

namespace {

// Only valid for items already checked to be ItemVia, which is what everything placed in vias is.
TGraphicsViaItem* Via(TGraphicsItem* item)
{
    return static_cast<TGraphicsViaItem*>(item);
}

} // namespace

TPropertySetForVia::TPropertySetForVia(QList<TGraphicsItem*> items, QStringList drillPairs)
    : TPropertySet(QString())
    , unit(items)
{
    // The count is taken over all given items, so one via plus one other item still reads "Vias".
    name = items.size() == 1 ? tr("Via") : tr("Vias");
    bool samePair = true;
    bool sameThermal = true;
    bool netFound = false;
    QString net;
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemVia)
            continue;
        vias << item;
        // The first kept via is compared with itself on the first pass, so a single via always
        // agrees.
        if (Via(item)->ViaGroup() != Via(vias.first())->ViaGroup())
            samePair = false;
        if (Via(item)->thermal != Via(vias.first())->thermal)
            sameThermal = false;
        // The first via with no linked wires gives the net. If no via qualifies, netFound stays
        // false and no net row is built.
        if (!netFound && Via(item)->linkedWires.isEmpty()) {
            netFound = true;
            net = item->Net();
        }
    }
    // With no vias no row is built, so every row pointer stays null.
    if (vias.isEmpty())
        return;
    TGraphicsViaItem* first = Via(vias.first());
    const QString suffix = QLatin1Char(' ') + unit.Name();

    diameterRow = new TPropertyFloatSpin(tr("Diameter:"), 0.1, 10, 0.1, 2);
    unit.SetRange(diameterRow->spinBox, 0.1, 10, 0.1, 2);
    // The diameter shown is the smaller side of the first via's rect, converted from scene units
    // by unit.
    diameterRow->spinBox->setValue(unit.FromScene(qMin(first->rect.width(), first->rect.height())));
    diameterRow->spinBox->setSuffix(suffix);
    // The spin box value is in the shown unit, so it is converted to millimetres before SetDiam.
    connect(diameterRow, &TPropertyFloatSpin::sigValueChanged, this, [this](double v) { SetDiam(unit.ToMm(v)); });

    drillRow = new TPropertyFloatSpin(tr("Drill:"), 0.1, 10, 0.05, 2);
    unit.SetRange(drillRow->spinBox, 0.1, 10, 0.05, 2);
    drillRow->spinBox->setValue(unit.FromScene(first->drill));
    drillRow->spinBox->setSuffix(suffix);
    connect(drillRow, &TPropertyFloatSpin::sigValueChanged, this, [this](double v) { SetDrill(unit.ToMm(v)); });

    // The entries have indices 0 for Auto, 1 for Yes and 2 for No, and the first via's thermal
    // value selects one of them.
    thermalRow = new TPropertyEnum(tr("Thermal:"), {tr("Auto"), tr("Yes"), tr("No")});
    if (sameThermal)
        thermalRow->SetCurrentEnum(first->thermal);
    else
        thermalRow->ShowNoChoice();
    connect(thermalRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForVia::SetThermal);

    // Drill pairs are matched by text, so the first via's group selects the entry with the same
    // name.
    pairRow = new TPropertyEnum(tr("Drill pair:"), drillPairs);
    if (samePair)
        pairRow->SetCurrentText(first->ViaGroup());
    else
        pairRow->ShowNoChoice();
    connect(pairRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForVia::SetGroup);

    maskRow = new TPropertyCheck(tr("Mask:"));
    // The mask check shows the first via's state even when the vias differ.
    maskRow->SetCurrentState(first->maskEnabled);
    connect(maskRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForVia::SetMaskEnable);

    if (netFound) {
        netRow = new TPropertyText(tr("Net:"), net, false);
        connect(netRow, &TPropertyText::sigTextChanged, this, &TPropertySetForVia::SetNet);
    }

    AddProperty(diameterRow);
    AddProperty(drillRow);
    AddProperty(thermalRow);
    AddProperty(pairRow);
    AddProperty(maskRow);
    if (netRow)
        AddProperty(netRow);
}

void TPropertySetForVia::SetDiam(qreal diameter)
{
    // The diameter is rounded through float, the same way the drill is below. The command gets the
    // millimetre value, not the scene size.
    const double size = float(MmToScene(diameter));
    Apply(vias, [size](TGraphicsItem* item) { TCmdViaDiam::Apply(Via(item), QSizeF(size, size)); },
          [this, diameter]() { return new TCmdViaDiam(vias, diameter); });
}

void TPropertySetForVia::SetDrill(qreal drill)
{
    const float scene = float(MmToScene(drill));
    Apply(vias, [scene](TGraphicsItem* item) { TCmdViaDrill::Apply(Via(item), scene); },
          [this, drill]() { return new TCmdViaDrill(vias, drill); });
}

void TPropertySetForVia::SetThermal(int mode)
{
    // The entry index goes to ApplyCommand with the command type and TGraphicsViaItem as the item
    // type, in the same way as the group, mask and net slots below.
    ApplyCommand<TCmdViaTherm, TGraphicsViaItem>(vias, mode);
}

void TPropertySetForVia::SetGroup(QString group)
{
    ApplyCommand<TCmdViaGroup, TGraphicsViaItem>(vias, group);
}

void TPropertySetForVia::SetMaskEnable(bool on)
{
    ApplyCommand<TCmdMaskEn, TGraphicsViaItem>(vias, on);
}

void TPropertySetForVia::SetNet(QString net)
{
    ApplyCommand<TCmdViaNet, TGraphicsViaItem>(vias, net);
}
