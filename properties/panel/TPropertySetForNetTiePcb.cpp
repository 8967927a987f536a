/*
 * Shows the board net ties of a selection with the values of the last tie found: the name and
 * whether it is visible, pad size and wire width in millimetres, the layer, and a read-only id.
 * Each slot hands Apply a direct change for each tie and a factory for a command over the whole
 * list, and every command receives the project. The layer row names a layer only when all ties
 * share one; otherwise it shows no choice.
 */
#include "properties/panel/TPropertySetForNetTiePcb.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "objects/project/TProject.h"
#include "properties/commands/TCmdNetTieName.h"
#include "properties/commands/TCmdNetTieNameVis.h"
#include "properties/commands/TCmdNetTiePadSz.h"
#include "properties/commands/TCmdNetTiePcbLayer.h"
#include "properties/commands/TCmdNetTieWireWidth.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyText.h"

#include <QCheckBox>

TPropertySetForNetTiePcb::TPropertySetForNetTiePcb(QList<TGraphicsItem*> const& items, TProject* project)
    : TPropertySet(QString())
    , project(project)
{
    name = tr("Net Tie");
    TGraphicsNetTiePcbItem* last = nullptr;
    for (TGraphicsItem* item : items) {
        if (item && item->type() == Selvane::ItemNetTiePcb) {
            last = static_cast<TGraphicsNetTiePcbItem*>(item);
            ties << last;
        }
    }
    // A null last means no net tie was given, so no row is created and the set stays empty.
    if (!last)
        return;

    nameRow = new TPropertyText(tr("Name:"), QString(), false);
    // The row's check box is made visible. Its state carries nameVisible, and its changes reach
    // SetNameVis.
    nameRow->checkBox->setVisible(true);
    nameRow->lineEdit->setText(last->Name());
    nameRow->checkBox->setChecked(last->nameVisible);
    // The name commands rename and show or hide the schematic ties as well, so they need the
    // schematic an editor works on.
    nameRow->SetEnabled(project && project->editorSchematic);
    connect(nameRow, SIGNAL(sigTextChanged(QString)), this, SLOT(SetName(QString)));
    connect(nameRow, SIGNAL(sigVisibleChanged(bool)), this, SLOT(SetNameVis(bool)));

    padRow = new TPropertyFloatSpin(tr("Pad size:"), 0.3, 10, 0.1, 2);
    // Pad size and wire width are stored in scene units and shown in millimetres.
    padRow->spinBox->setValue(last->PadSize() / TWorkspace::SceneUnitsPerMm);
    connect(padRow, SIGNAL(sigValueChanged(double)), this, SLOT(SetPadSz(double)));

    wireRow = new TPropertyFloatSpin(tr("Wire width:"), 0.3, 10, 0.1, 2);
    wireRow->spinBox->setValue(last->width / TWorkspace::SceneUnitsPerMm);
    connect(wireRow, SIGNAL(sigValueChanged(double)), this, SLOT(SetWireWidth(double)));

    // Only Top and Bottom are offered. The workspace comes from the first tie, which exists here
    // because last is non-null.
    layerRow = new TPropertyLayer(tr("Layer:"), {Selvane::Top, Selvane::Bottom}, ties.first()->workspace);
    // When the ties disagree on the layer, the row shows no choice instead of the last tie's
    // layer.
    if (AllAgree(ties, [](TGraphicsNetTiePcbItem* tie) { return tie->layer; }))
        layerRow->SetCurrentLayer(Selvane::Layer(last->layer));
    else
        layerRow->ShowNoChoice();
    connect(layerRow, SIGNAL(sigLayerChanged(Selvane::Layer)), this, SLOT(SetLayer(Selvane::Layer)));

    idRow = new TPropertyText(tr("Id:"), QString(), false);
    // The component number of the last tie is shown; the row is disabled, so it cannot be edited.
    idRow->lineEdit->setText(QString::number(last->cid));
    idRow->SetEnabled(false);

    AddProperty(nameRow);
    AddProperty(padRow);
    AddProperty(wireRow);
    AddProperty(layerRow);
    AddProperty(idRow);
}

void TPropertySetForNetTiePcb::SetName(QString const& text)
{
    Apply(ties, [&](TGraphicsNetTiePcbItem* tie) { tie->SetName(text); },
          [&] { return new TCmdNetTieName(ties, text, project); });
}

void TPropertySetForNetTiePcb::SetNameVis(bool visible)
{
    Apply(ties, [&](TGraphicsNetTiePcbItem* tie) { tie->SetNameVisible(visible); },
          [&] { return new TCmdNetTieNameVis(ties, visible, project); });
}

void TPropertySetForNetTiePcb::SetLayer(Selvane::Layer layer)
{
    Apply(ties, [&](TGraphicsNetTiePcbItem* tie) { tie->SetLayer(layer); },
          [&] { return new TCmdNetTiePcbLayer(ties, layer, project); });
}

void TPropertySetForNetTiePcb::SetPadSz(double size)
{
    // The direct change gets scene units, while the command gets the size in millimetres. Wire
    // width below follows the same split.
    Apply(ties, [&](TGraphicsNetTiePcbItem* tie) { tie->SetPadSize(MmToScene(size)); },
          [&] { return new TCmdNetTiePadSz(ties, size, project); });
}

void TPropertySetForNetTiePcb::SetWireWidth(double width)
{
    // The pen width is narrowed to float for the direct change.
    Apply(ties, [&](TGraphicsNetTiePcbItem* tie) { tie->SetPenWidth(float(MmToScene(width))); },
          [&] { return new TCmdNetTieWireWidth(ties, width, project); });
}
