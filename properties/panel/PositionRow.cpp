/*
 * Builds a Position row from a scene point, converting scene units to millimetres.
 */
#include "properties/panel/PositionRow.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/panel/TPropertySize.h"
#include "workspace/TWorkspace.h"

#include <QCoreApplication>

TPropertySize* NewPositionRow(QPointF const& scene)
{
    auto* row = new TPropertySize(QCoreApplication::translate("PositionRow", "Position:"), -9999, 9999, 0.5, 2);
    row->widthBox->setValue(scene.x() / TWorkspace::SceneUnitsPerMm);
    // The Y value is negated so that up on the board reads as positive.
    row->heightBox->setValue(-scene.y() / TWorkspace::SceneUnitsPerMm);
    row->SetSuffix(QCoreApplication::translate("PositionRow", " mm"));
    return row;
}
