/*
 * Gathers the hole items and shows a diameter row and, for one placed hole, an X/Y position row.
 * Diameters change at once on floating holes and through one TCmdRectSize for the rest. Positions
 * go through TCmdItemPos, with Y negated between the row and the scene.
 */
#include "properties/panel/TPropertySetForHole.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "properties/commands/TCmdItemPos.h"
#include "properties/commands/TCmdRectSize.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/PositionRow.h"
#include "properties/panel/TPropertySize.h"

TPropertySetForHole::TPropertySetForHole(QList<TGraphicsItem*> const& items)
    : TPropertySet(QString())
{
    name = tr("Hole");
    double diameter = 0;
    QPointF position;
    bool floating = true;
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemHole)
            continue;
        holes << item;
        auto* hole = static_cast<TGraphicsHoleItem*>(item);
        // Width in scene units divided by SceneUnitsPerMm gives millimetres, the inverse of
        // MmToScene. Each pass overwrites the values, so the last hole sets the rows' start
        // values.
        diameter = float(hole->rect.width()) / TWorkspace::SceneUnitsPerMm;
        position = hole->scenePos();
        floating = hole->IsFlag(TGraphicsItem::FlagTemp);
    }

    // Shown even without holes: its edits then change nothing.
    diameterRow = new TPropertyFloatSpin(tr("Diameter:"), 0.1, 99, 0.1, 2);
    diameterRow->spinBox->setSuffix(tr(" mm"));
    diameterRow->spinBox->setValue(diameter);
    connect(diameterRow, SIGNAL(sigValueChanged(double)), this, SLOT(slotDiam(double)));
    AddProperty(diameterRow);

    // With no holes, floating keeps its start value true, so only exactly one non-floating hole
    // gets a position row.
    if (floating || holes.size() != 1)
        return;
    positionRow = NewPositionRow(position);
    connect(positionRow, SIGNAL(sigWidthChanged(double)), this, SLOT(SetX(double)));
    connect(positionRow, SIGNAL(sigHeightChanged(double)), this, SLOT(SetY(double)));
    AddProperty(positionRow);
}

void TPropertySetForHole::slotDiam(double diameter)
{
    const float size = float(MmToScene(diameter));
    QList<TGraphicsRectItem*> placed;
    // Each hole by its own flag: the floating ones change at once, the others in one command.
    for (TGraphicsItem* item : holes) {
        auto* hole = static_cast<TGraphicsHoleItem*>(item);
        if (hole->IsFlag(TGraphicsItem::FlagTemp))
            hole->SetSize(size, size);
        else
            placed << hole;
    }
    if (!placed.isEmpty())
        emit sigCmd(new TCmdRectSize(placed, MmToScene(diameter), MmToScene(diameter)));
}

void TPropertySetForHole::SetPos(double x, double y)
{
    if (holes.size() != 1)
        return;
    // Negated because the row's Y grows upward while the scene's grows downward: 5 in the row
    // becomes -5 × SceneUnitsPerMm in the scene.
    emit sigCmd(new TCmdItemPos(holes, MmToScene(x), -MmToScene(y)));
}

void TPropertySetForHole::SetX(double x)
{
    // A row change carries only one axis, so the other is read from its box and both go into the
    // command.
    if (positionRow && positionRow->heightBox)
        SetPos(x, positionRow->heightBox->value());
}

void TPropertySetForHole::SetY(double y)
{
    if (positionRow && positionRow->widthBox)
        SetPos(positionRow->widthBox->value(), y);
}
