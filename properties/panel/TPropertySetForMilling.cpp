/*
 * Collects the polylines on the Milling layer and edits their line width in millimetres. The spin
 * box starts at the width of the last such polyline.
 */
#include "properties/panel/TPropertySetForMilling.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/primitives/TGraphicsPenItem.h"
#include "properties/commands/TCmdPenWidth.h"
#include "properties/panel/TPropertyFloatSpin.h"

TPropertySetForMilling::TPropertySetForMilling(QList<TGraphicsItem*> items)
    : TPropertySet(QString())
{
    name = tr("Milling");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemPolyline && item->layer == Selvane::Milling)
            millings << item;
    // With no milling polyline no row is created, so widthRow stays null and the set shows
    // nothing.
    if (millings.isEmpty())
        return;

    widthRow = new TPropertyFloatSpin(tr("Line width:"), 0.1, 99, 0.1, 2);
    widthRow->spinBox->setSuffix(tr(" mm"));
    // The width is converted from scene units to millimetres. The cast relies on the ItemPolyline
    // filter above.
    widthRow->spinBox->setValue(static_cast<TGraphicsPenItem*>(millings.last())->width / TWorkspace::SceneUnitsPerMm);
    connect(widthRow, SIGNAL(sigValueChanged(double)), this, SLOT(slotSetLineWidth(double)));
    AddProperty(widthRow);
}

void TPropertySetForMilling::slotSetLineWidth(double width)
{
    // Apply receives the direct pen change, already converted to scene units, and a factory for a
    // command that carries the width still in millimetres.
    Apply(millings, [&](TGraphicsItem* item) { static_cast<TGraphicsPenItem*>(item)->SetPenWidth(float(MmToScene(width))); },
          [&] { return new TCmdPenWidth(millings, width); });
}
