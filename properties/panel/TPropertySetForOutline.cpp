/*
 * Shows the size of the board outline contour in millimetres, in disabled boxes. When several
 * outlines are given, the last one is used.
 */
#include "properties/panel/TPropertySetForOutline.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "properties/panel/TPropertySize.h"

#include <QtMath>

TPropertySetForOutline::TPropertySetForOutline(QList<TGraphicsItem*> const& items)
    : TPropertySet(QString())
{
    name = tr("Outline");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemOutline)
            outline = static_cast<TGraphicsOutlineItem*>(item);
    if (!outline)
        return;

    // The size is the bounding rectangle of the outline path, in scene units.
    const QRectF bounds = outline->path.boundingRect();
    sizeRow = new TPropertySize(tr("Size:"), 0, 9999, 1, 2);
    // qAbs keeps both boxes non-negative before converting to millimetres.
    sizeRow->widthBox->setValue(qAbs(bounds.width()) / TWorkspace::SceneUnitsPerMm);
    sizeRow->heightBox->setValue(qAbs(bounds.height()) / TWorkspace::SceneUnitsPerMm);
    sizeRow->SetSuffix(tr(" mm"));
    sizeRow->SetEnabled(false);
    AddProperty(sizeRow);
}
