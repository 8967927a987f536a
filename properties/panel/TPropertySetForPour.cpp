/*
 * Shows selected copper pours with every row preset from the last pour in the selection, not from
 * a value the pours share. Each edit slot builds a command over all pours and passes it to Emit,
 * which sends it out through sigCmd. FillTypeChanged and ThermalTypeChanged only enable or disable
 * rows. SetCompMode and SetAlpha write drawing fields straight into each pour, with no command.
 */
#include "properties/panel/TPropertySetForPour.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "properties/commands/TCmdPourClBorder.h"
#include "properties/commands/TCmdPourClEtch.h"
#include "properties/commands/TCmdPourClPour.h"
#include "properties/commands/TCmdPourFillType.h"
#include "properties/commands/TCmdPourLayer.h"
#include "properties/commands/TCmdPourLineWidth.h"
#include "properties/commands/TCmdPourMinArea.h"
#include "properties/commands/TCmdPourNet.h"
#include "properties/commands/TCmdPourOnlyConn.h"
#include "properties/commands/TCmdPourPrio.h"
#include "properties/commands/TCmdPourThermEn.h"
#include "properties/commands/TCmdPourThermIsol.h"
#include "properties/commands/TCmdPourThermLine.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyText.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"

namespace {

// A length row in millimetres, preset from scene units.
TPropertyFloatSpin* MmRow(QString const& caption, double minimum, double scene)
{
    // Range is minimum to 100 mm in 0.05 steps with two decimals. A scene length of 2 ×
    // SceneUnitsPerMm shows as 2.00.
    auto* row = new TPropertyFloatSpin(caption, minimum, 100, 0.05, 2);
    row->spinBox->setValue(scene / TWorkspace::SceneUnitsPerMm);
    return row;
}

} // namespace

TPropertySetForPour::TPropertySetForPour(QList<TGraphicsItem*> items)
    : TPropertySet(QString())
{
    name = items.size() == 1 ? tr("Pour") : tr("Pours");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemPour)
            pours << static_cast<TGraphicsPourItem*>(item);
    if (pours.isEmpty())
        return;
    // No row compares the pours; a mixed selection simply shows the last pour's values.
    TGraphicsPourItem* shown = pours.last();

    clearanceRow = MmRow(tr("Clearance to etch:"), 0, shown->toEtch);
    connect(clearanceRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPour::SetClearanceToEtch);

    fillTypeRow = new TPropertyEnum(tr("Fill type:"));
    fillTypeRow->AddItem(tr("No fill"), Qt::NoBrush);
    fillTypeRow->AddItem(tr("Solid"), Qt::SolidPattern);
    fillTypeRow->AddItem(tr("H-Lines"), Qt::HorPattern);
    fillTypeRow->AddItem(tr("V-Lines"), Qt::VerPattern);
    fillTypeRow->AddItem(tr("Cross"), Qt::CrossPattern);
    // The current fill is read through the command's own Read, so the row uses the same mapping
    // the command writes.
    fillTypeRow->SetCurrentEnum(TCmdPourFillType::Read(shown));
    connect(fillTypeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPour::SetFillType);
    // Both slots run on one change, in the order connected: the command is sent first, then the
    // line width row is enabled or disabled.
    connect(fillTypeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPour::FillTypeChanged);

    lineWidthRow = MmRow(tr("Line width:"), 0.2, shown->lineWidth);
    connect(lineWidthRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPour::SetLineWidth);

    // The minimum area is shown as stored, with no scene conversion: 0 to 9999 in whole steps.
    minAreaRow = new TPropertyFloatSpin(tr("Minimum area:"), 0, 9999, 1, 0);
    minAreaRow->spinBox->setSuffix(tr(" mm") + QChar(0x00B2));
    minAreaRow->spinBox->setValue(shown->minArea);
    connect(minAreaRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPour::SetMinimumArea);

    // Priority 0 to 15, which fits the unsigned char that SetPriority passes on.
    priorityRow = new TPropertyIntSpin(tr("Priority:"), 0, 15, 1);
    priorityRow->SetCurrentValue(shown->priority);
    connect(priorityRow, &TPropertyIntSpin::sigValueChanged, this, &TPropertySetForPour::SetPriority);

    thermalRow = new TPropertyCheck(tr("Thermal enable:"));
    thermalRow->SetCurrentState(shown->thermal);
    connect(thermalRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForPour::SetThermalEn);

    thermalLineRow = MmRow(tr("Thermal line:"), 0.1, shown->thermalLine);
    connect(thermalLineRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPour::SetThermalLine);
    thermalIsolationRow = MmRow(tr("Thermal isolation:"), 0.1, shown->thermalIsolation);
    connect(thermalIsolationRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPour::SetThermalIsol);

    // view is the workspace of the first given item, while the copper layers come from the first
    // pour's workspace. Without a workspace or layer manager the layer list is empty.
    TWorkspace* view = items.first()->workspace;
    TWorkspace* pourView = pours.first()->workspace;
    const QList<Selvane::Layer> copper = pourView && pourView->layerManager ? pourView->layerManager->CopperLayers()
                                                                              : QList<Selvane::Layer>();
    layerRow = new TPropertyLayer(tr("Layer:"), copper, view);
    layerRow->SetCurrentLayer(Selvane::Layer(shown->layer));
    connect(layerRow, &TPropertyLayer::sigLayerChanged, this, &TPropertySetForPour::SetLayer);

    netRow = new TPropertyText(tr("Net:"), shown->net, false);
    connect(netRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPour::SetNet);

    // Rows are added in this order, not the order they were built; fill type comes first.
    AddProperty(fillTypeRow);
    AddProperty(lineWidthRow);
    AddProperty(clearanceRow);
    AddProperty(minAreaRow);
    AddProperty(priorityRow);
    AddProperty(thermalRow);
    AddProperty(thermalLineRow);
    AddProperty(thermalIsolationRow);
    AddProperty(layerRow);
    AddProperty(netRow);
}

// The command is deleted here when there are no pours, so a command over an empty list never
// reaches sigCmd.
void TPropertySetForPour::Emit(TUndoCommand* command)
{
    if (pours.isEmpty())
        delete command;
    else
        emit sigCmd(command);
}

void TPropertySetForPour::SetClearanceToEtch(qreal mm)
{
    Emit(new TCmdPourClEtch(pours, mm));
}

void TPropertySetForPour::SetClearanceToBorder(qreal mm)
{
    Emit(new TCmdPourClBorder(pours, mm));
}

void TPropertySetForPour::SetClearanceToPour(qreal mm)
{
    Emit(new TCmdPourClPour(pours, mm));
}

void TPropertySetForPour::SetFillType(int style)
{
    Emit(new TCmdPourFillType(pours, style));
}

void TPropertySetForPour::SetLineWidth(qreal mm)
{
    Emit(new TCmdPourLineWidth(pours, mm));
}

void TPropertySetForPour::SetMinimumArea(qreal area)
{
    Emit(new TCmdPourMinArea(pours, area));
}

void TPropertySetForPour::SetOnlyConnected(bool only)
{
    Emit(new TCmdPourOnlyConn(pours, only));
}

void TPropertySetForPour::SetPriority(int priority)
{
    // The spin row limits priority to 0 to 15, so the narrowing cast keeps the value.
    Emit(new TCmdPourPrio(pours, static_cast<unsigned char>(priority)));
}

void TPropertySetForPour::SetThermalEn(bool on)
{
    Emit(new TCmdPourThermEn(pours, on));
}

void TPropertySetForPour::SetThermalLine(qreal mm)
{
    Emit(new TCmdPourThermLine(pours, mm));
}

void TPropertySetForPour::SetThermalIsol(qreal mm)
{
    Emit(new TCmdPourThermIsol(pours, mm));
}

void TPropertySetForPour::SetLayer(Selvane::Layer layer)
{
    Emit(new TCmdPourLayer(pours, layer));
}

void TPropertySetForPour::SetNet(QString net)
{
    Emit(new TCmdPourNet(pours, net));
}

// The null check covers a set built with no pours, where no row exists.
void TPropertySetForPour::FillTypeChanged(int style)
{
    if (lineWidthRow)
        lineWidthRow->SetEnabled(style != Qt::SolidPattern);
}

// A type of 1 disables the thermal line row; any other value enables it.
void TPropertySetForPour::ThermalTypeChanged(int type)
{
    if (thermalLineRow)
        thermalLineRow->SetEnabled(type != 1);
}

void TPropertySetForPour::SetCompMode(int mode)
{
    // update() asks the scene to repaint the pour. Nothing goes onto the undo stack, so this
    // change cannot be undone.
    for (TGraphicsPourItem* pour : pours) {
        pour->compositionMode = mode;
        pour->update();
    }
}

void TPropertySetForPour::SetAlpha(int alpha)
{
    for (TGraphicsPourItem* pour : pours) {
        pour->alpha = alpha;
        pour->update();
    }
}
