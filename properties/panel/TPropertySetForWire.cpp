/*
 * Builds the property rows for a selection of board traces and turns their edits into commands or
 * direct changes. The constructor keeps only the wire items and records the first trace's net and
 * whether all traces share it. It then builds rows from the last trace: net, net class and colour
 * (when the project's sync is 1 and a schematic exists), width in the view's unit, layer, and via
 * rows while that trace has FlagTemp. Width and layer go through Apply with a direct change and a
 * command factory, net class and colour emit sigCmd, and via values are loaded from and saved to
 * TSettings.
 */
#include "properties/panel/TPropertySetForWire.h"

#include "application/TSettings.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdNetClass.h"
#include "properties/commands/TCmdNetColorPcb.h"
#include "properties/commands/TCmdWireLayer.h"
#include "properties/commands/TCmdWireWidth.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyText.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"

#include <QCheckBox>
#include <QSet>

TPropertySetForWire::TPropertySetForWire(QList<TGraphicsItem*> const& items, TProject* project)
    : TPropertySet(QString())
    , project(project)
    , unit(items)
{
    name = tr("Wire");
    // sameNet turns false at the first trace whose net differs from the first trace's; netName
    // keeps the first trace's net either way.
    bool sameNet = true;
    for (TGraphicsItem* item : items) {
        // Null items and anything other than a wire are skipped, so a mixed selection still edits
        // its traces.
        if (!item || item->type() != Selvane::ItemWire)
            continue;
        traces << static_cast<TGraphicsWireItem*>(item);
        if (traces.size() == 1)
            netName = item->Net();
        else if (item->Net() != netName)
            sameNet = false;
    }
    // With no wire in the selection no row is made and the set stays empty; LayerChoice and the
    // rows below rely on traces.last() existing.
    if (traces.isEmpty())
        return;
    TGraphicsWireItem* last = traces.last();

    // The net row appears when the first trace has a net; with mixed nets it shows empty text
    // rather than one net's name, and it cannot be edited.
    if (!netName.isEmpty()) {
        netRow = new TPropertyText(tr("Net:"), sameNet ? netName : QString(), false);
        netRow->lineEdit->editable = false;
    }

    // Class and colour belong to one net, so they need every trace on the same named net and the
    // project's sync equal to 1.
    if (sameNet && project && project->sync == 1 && !netName.isEmpty()) {
        // Without an open schematic editor the rows show the saved schematic, but nothing could
        // change there.
        TSchematic* schematic = project->editorSchematic ? project->editorSchematic : project->schematic;
        const bool enabled = project->editorSchematic != nullptr;
        if (schematic) {
            // The class list comes from the chosen schematic; when it has no class record for the
            // net, the row stays disabled and shows no current class.
            netClassRow = new TPropertyEnum(tr("Net class:"), schematic->NetClassNames());
            if (TNetClass* record = schematic->NetClass(netName)) {
                // An unnamed record is shown under TNetClass::DefaultName() so that the combo
                // finds a matching entry.
                netClassName = record->name.isEmpty() ? TNetClass::DefaultName() : record->name;
                netClassRow->SetCurrentText(netClassName);
                netClassRow->SetEnabled(enabled);
            } else {
                netClassRow->SetEnabled(false);
            }
            connect(netClassRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForWire::SetClass);

            TNetModel* table = schematic->netModel;
            // Without a net model the colour row starts with an invalid QColor.
            const QColor color = table ? table->ColorPcb(table->NetRow(netName)) : QColor();
            colorRow = new TPropertyColor(tr("Color:"), color);
            colorRow->SetEnabled(enabled);
            connect(colorRow, &TPropertyColor::sigColorChanged, this, &TPropertySetForWire::SetColor);
        }
    }

    // The limits are given in millimetres here and then reset in the view's unit by SetRange; a
    // view in millimetres keeps 0.01 to 999.99 with step 0.05.
    widthRow = new TPropertyFloatSpin(tr("Width:"), 0.01, 999.99, 0.05, 2);
    unit.SetRange(widthRow->spinBox, 0.01, 999.99, 0.05, 2);
    // The last trace's width, in scene units, sets the shown value; typed values go back through
    // ToMm before SetWidth, so the setter always gets millimetres.
    widthRow->spinBox->setValue(unit.FromScene(last->width));
    widthRow->spinBox->setSuffix(QLatin1Char(' ') + unit.Name());
    connect(widthRow, &TPropertyFloatSpin::sigValueChanged, this, [this](double v) { SetWidth(unit.ToMm(v)); });

    layerRow = new TPropertyLayer(tr("Layer:"), LayerChoice(), last->workspace);
    // A layer is shown only when the traces' layers agree; otherwise the row shows no choice, and
    // picking a layer moves all the traces.
    if (AllAgree(traces, [](TGraphicsWireItem* trace) { return trace->layer; }))
        layerRow->SetCurrentLayer(Selvane::Layer(last->layer));
    else
        layerRow->ShowNoChoice();
    connect(layerRow, &TPropertyLayer::sigLayerChanged, this, &TPropertySetForWire::SetLayer);

    if (last->IsFlag(TGraphicsItem::FlagTemp)) {
        // Via rows exist only while the last trace is being placed; they hold the tool's stored
        // via settings, not a board item.
        const TSettings::WireVia via = TSettings::LoadWireVia();
        viaDiameterRow = new TPropertyFloatSpin(tr("Via Diameter:"), 0.1, 999, 0.05, 2);
        viaDiameterRow->spinBox->setValue(via.diameter);
        // With "Auto" on, the diameter cannot be typed and is derived from the drill.
        viaDiameterRow->spinBox->setEnabled(!via.automatic);
        viaDiameterRow->checkBox->setText(tr("Auto"));
        viaDiameterRow->checkBox->setChecked(via.automatic);
        viaDiameterRow->checkBox->show();
        connect(viaDiameterRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForWire::SetViaDiam);
        connect(viaDiameterRow, &TPropertyFloatSpin::sigCheckChanged, this, &TPropertySetForWire::SetViaAuto);
        connect(viaDiameterRow, &TPropertyFloatSpin::sigEditFinish, this, &TPropertySetForWire::ViaSaveToReg);

        viaDrillRow = new TPropertyFloatSpin(tr("Via Drill:"), 0.1, 999, 0.05, 2);
        viaDrillRow->spinBox->setValue(via.drill);
        connect(viaDrillRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForWire::SetViaDrill);
        connect(viaDrillRow, &TPropertyFloatSpin::sigEditFinish, this, &TPropertySetForWire::ViaSaveToReg);

        // Runs after the drill row exists and overrides the stored diameter: a drill of 0.6 and an
        // SPR rule of 0.2 give 0.6 + 2 × 0.2 = 1.0.
        if (via.automatic)
            viaDiameterRow->spinBox->setValue(via.drill + 2 * Spr());
    }

    // Row order is width, net with its class and colour, layer, then via diameter and drill; class
    // and colour rows only exist when the net row does.
    AddProperty(widthRow);
    if (netRow) {
        AddProperty(netRow);
        if (netClassRow)
            AddProperty(netClassRow);
        if (colorRow)
            AddProperty(colorRow);
    }
    AddProperty(layerRow);
    if (viaDiameterRow) {
        AddProperty(viaDiameterRow);
        AddProperty(viaDrillRow);
    }
}

QList<Selvane::Layer> TPropertySetForWire::LayerChoice() const
{
    // Needs a non-empty traces list; the constructor calls this only after its empty check.
    TGraphicsWireItem* last = traces.last();
    QList<Selvane::Layer> layers;
    // For a trace that is not being placed, layers stays empty here, so it falls through to all
    // copper layers.
    if (last->IsFlag(TGraphicsItem::FlagTemp)) {
        // The trace being placed starts where the tool started it; highlighted traces before it
        // belong to the same placing and are passed over. A loop of them ends the search.
        TGraphicsItem* start = last->link1;
        QSet<TGraphicsItem*> seen;
        while (start && start->type() == Selvane::ItemWire && start->IsFlag(TGraphicsItem::FlagHighlighted)
               && !seen.contains(start)) {
            seen.insert(start);
            start = static_cast<TGraphicsWireItem*>(start)->link1;
        }
        // A trace started at a via keeps to the via's etch layers. One started at another wire end
        // keeps its own layer. With no start item, or an empty etch list, the view's copper layers
        // are offered.
        if (start && (start->type() == Selvane::ItemVia || start->type() == Selvane::ItemPad))
            layers = static_cast<TGraphicsViaItem*>(start)->EtchLayers();
        else if (start)
            layers << Selvane::Layer(last->layer);
    }
    if (layers.isEmpty() && last->workspace && last->workspace->layerManager)
        layers = last->workspace->layerManager->CopperLayers();
    return layers;
}

double TPropertySetForWire::Spr() const
{
    // With no project or no board the result is 0, so the auto via diameter equals the drill.
    return project && project->board ? project->board->rulesDRC.value(QStringLiteral("SPR"), 0) : 0;
}

void TPropertySetForWire::SetSceneWidth(QList<TGraphicsWireItem*> const& sections, double mm)
{
    // The direct change and the command both get the width converted once to scene units.
    const double width = MmToScene(mm);
    Apply(sections, [width](TGraphicsWireItem* section) { section->SetPenWidth(float(width)); },
          [&sections, width]() { return new TCmdWireWidth(sections, width); });
}

void TPropertySetForWire::SetWidth(qreal width)
{
    SetSceneWidth(traces, width);
}

void TPropertySetForWire::SetWidthSegm(double width)
{
    QList<TGraphicsWireItem*> sections = traces;
    // Starts from the traces and adds each wire section of each trace's segment once; non-wire
    // sections fail the dynamic_cast and are left out.
    for (TGraphicsWireItem* trace : traces) {
        for (TGraphicsSectionItem* section : trace->Segment()) {
            auto* wire = dynamic_cast<TGraphicsWireItem*>(section);
            if (wire && !sections.contains(wire))
                sections << wire;
        }
    }
    // A trace being placed is changed directly with its segment, as a plain width change is.
    SetSceneWidth(sections, width);
}

void TPropertySetForWire::KeyPress(QString const& key)
{
    static const QString shift = QStringLiteral("Shift+");
    const bool whole = key.startsWith(shift);
    const QString digit = whole ? key.mid(shift.size()) : key;
    // Only a single ASCII digit after an optional "Shift+" passes; other characters isDigit
    // accepts lie above '9', and keys such as "Ctrl+1" or "12" are ignored.
    if (digit.size() != 1 || !digit.at(0).isDigit() || digit.at(0).unicode() > '9')
        return;
    const int n = digit.at(0).unicode() - '0';
    // "5" sets 0.5 mm on the traces, "0" does nothing, "Shift+3" sets 0.3 mm on whole segments and
    // "Shift+0" sets 1.0 mm.
    if (!whole && n > 0)
        SetWidth(n / 10.0);
    else if (whole)
        SetWidthSegm(n == 0 ? 1.0 : n / 10.0);
}

void TPropertySetForWire::SetLayer(Selvane::Layer layer)
{
    if (traces.isEmpty())
        return;
    Apply(traces, [layer](TGraphicsWireItem* trace) { trace->SetLayer(layer); },
          [this, layer]() { return new TCmdWireLayer(project, traces, layer); });
    emit sigUpdDark();
}

void TPropertySetForWire::SetClass(QString netClass)
{
    // The class applies to the one recorded net; this row only exists when all the traces shared
    // that net.
    emit sigCmd(new TCmdNetClass({netName}, netClass, project));
}

void TPropertySetForWire::SetColor(QColor color)
{
    // The colour likewise applies to netName, through a command rather than a direct change.
    emit sigCmd(new TCmdNetColorPcb(netName, color, project));
}

void TPropertySetForWire::SetViaDiam(qreal)
{
    // Stored when the box finishes editing.
}

void TPropertySetForWire::SetViaDrill(qreal)
{
    // The drill argument is ignored and the value is read back from the drill box; the diameter
    // moves only while "Auto" is checked.
    if (viaDiameterRow && viaDrillRow && viaDiameterRow->checkBox && viaDiameterRow->checkBox->isChecked())
        viaDiameterRow->spinBox->setValue(viaDrillRow->spinBox->value() + 2 * Spr());
}

void TPropertySetForWire::SetViaAuto(bool on)
{
    if (!viaDiameterRow || !viaDrillRow)
        return;
    viaDiameterRow->spinBox->setEnabled(!on);
    // Turning Auto on recomputes at once (a drill of 0.8 with no SPR rule gives 0.8); turning it
    // off keeps the last diameter and lets it be typed.
    if (on)
        viaDiameterRow->spinBox->setValue(viaDrillRow->spinBox->value() + 2 * Spr());
    // Saved at once, without waiting for an edit to finish in either box.
    ViaSaveToReg();
}

void TPropertySetForWire::ViaSaveToReg()
{
    if (!viaDiameterRow || !viaDrillRow || !viaDiameterRow->spinBox || !viaDrillRow->spinBox)
        return;
    // All three via settings are written together, so each save replaces the stored diameter,
    // drill and Auto flag.
    TSettings::WireVia via;
    via.diameter = viaDiameterRow->spinBox->value();
    via.drill = viaDrillRow->spinBox->value();
    via.automatic = viaDiameterRow->checkBox && viaDiameterRow->checkBox->isChecked();
    TSettings::SaveWireVia(via);
}

void TPropertySetForWire::SetCompMode(int mode)
{
    // Only the drawing of each trace changes before it is repainted; nothing is recorded as a
    // command.
    for (TGraphicsWireItem* trace : traces) {
        trace->compositionMode = mode;
        trace->update();
    }
}
