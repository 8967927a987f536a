/*
 * Shows lines, rectangles, ellipses, polygons and arcs in one set. The items are filtered into the
 * member items list. Reference values come from the first accepted item and the agreement flags
 * from the rest. Fill, layer and colour rows are added only when they apply, and the length and
 * size rows are built only when a line, or a sized item without FlagTemp, is present. Most slots
 * give Apply a direct setter that converts millimetres to scene units and a command factory that
 * takes millimetres. A size change always goes out as one TCmdRectSize through sigCmd.
 */
#include "properties/panel/TPropertySetForPrimitives.h"

#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "properties/commands/TCmdBrushStyle.h"
#include "properties/commands/TCmdLayerPrim.h"
#include "properties/commands/TCmdLineLength.h"
#include "properties/commands/TCmdPenStyle.h"
#include "properties/commands/TCmdPenWidth.h"
#include "properties/commands/TCmdRectSize.h"
#include "properties/commands/TCmdUserColor.h"
#include "properties/panel/DropUnshownRow.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyPenStyle.h"
#include "properties/panel/TPropertySize.h"
#include "application/dialogs/TDoubleSpinBox.h"

#include <QtMath>

namespace {

// Five item types pass; all others are skipped.
bool IsPrimitive(int type)
{
    return type == Selvane::ItemLine || type == Selvane::ItemRect || type == Selvane::ItemEllipse
           || type == Selvane::ItemPolygon || type == Selvane::ItemArc;
}

// Rectangles and ellipses are both read as TGraphicsRectItem further down.
bool IsSized(int type)
{
    return type == Selvane::ItemRect || type == Selvane::ItemEllipse;
}

bool IsFilled(int type)
{
    return IsSized(type) || type == Selvane::ItemPolygon;
}

// The cast is unchecked; it is only given items that pass IsPrimitive.
TGraphicsPenItem* Pen(TGraphicsItem* item)
{
    return static_cast<TGraphicsPenItem*>(item);
}

} // namespace

TPropertySetForPrimitives::TPropertySetForPrimitives(QList<TGraphicsItem*> given, QList<Selvane::Layer> layers)
    : TPropertySet(QString())
{
    name = given.size() == 1 ? tr("Primitive") : tr("Primitives");
    // The first item that has a workspace supplies it to the layer row. With none the row gets
    // null.
    TWorkspace* workspace = nullptr;
    for (TGraphicsItem* item : given) {
        if (item && item->workspace) {
            workspace = item->workspace;
            break;
        }
    }

    bool sameStyle = true, sameLayer = true, sameFill = true;
    bool hasLine = false, hasFill = false, hasSize = false;
    double width = 0, length = 0;
    QSizeF size;
    Qt::PenStyle style = Qt::SolidLine;
    Qt::BrushStyle fill = Qt::NoBrush;
    Selvane::Layer layer = Selvane::LayerNone;
    QColor color;
    for (TGraphicsItem* item : given) {
        if (!item || !IsPrimitive(item->type()))
            continue;
        const int type = item->type();
        // items is still empty for the first accepted item, so that item sets the reference values
        // and later items are compared with them. Width and colour are never compared, so they
        // always show the first item's values.
        if (items.isEmpty()) {
            width = TCmdPenWidth::Read(Pen(item));
            style = TCmdPenStyle::Read(Pen(item));
            layer = TCmdLayerPrim::Read(item);
            color = TCmdUserColor::Read(item);
            // A fill is read only from filled items. If the first item is a line, fill stays
            // Qt::NoBrush, so a later solid rectangle sets sameFill false and the row shows no
            // choice.
            if (IsFilled(type))
                fill = TCmdBrushStyle::Read(item);
        } else {
            sameStyle = sameStyle && TCmdPenStyle::Read(Pen(item)) == style;
            sameLayer = sameLayer && TCmdLayerPrim::Read(item) == layer;
            if (IsFilled(type))
                sameFill = sameFill && TCmdBrushStyle::Read(item) == fill;
        }
        items.append(item);
        if (type == Selvane::ItemLine) {
            hasLine = true;
            // The last line in the selection sets the length, converted to millimetres and
            // narrowed to float.
            length = float(TCmdLineLength::Read(static_cast<TGraphicsLineItem*>(item)) / TWorkspace::SceneUnitsPerMm);
        }
        if (IsSized(type)) {
            hasFill = true;
            size = static_cast<TGraphicsRectItem*>(item)->rect.size();
            // The size comes from the last rectangle or ellipse. The size row appears only if at
            // least one of them lacks FlagTemp.
            hasSize = hasSize || !item->IsFlag(TGraphicsItem::FlagTemp);
        }
        if (type == Selvane::ItemPolygon)
            hasFill = true;
    }
    // With no primitive left no row is built, and every row pointer stays null.
    if (items.isEmpty())
        return;
    const bool floating = IsFloating(items);

    // Line width from 0 to 999 mm in 0.05 steps, preset from the first item's width in scene
    // units.
    lineWidthRow = new TPropertyFloatSpin(tr("Line width:"), 0, 999, 0.05, 2);
    lineWidthRow->spinBox->setSuffix(tr(" mm"));
    lineWidthRow->spinBox->setValue(width / TWorkspace::SceneUnitsPerMm);
    connect(lineWidthRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPrimitives::slotSetLineWidth);

    lineStyleRow = new TPropertyPenStyle(tr("Line style:"));
    if (sameStyle)
        lineStyleRow->SetCurrentPenStyle(style);
    else
        lineStyleRow->ShowNoChoice();
    connect(lineStyleRow, &TPropertyPenStyle::sigPenStyleChanged, this, &TPropertySetForPrimitives::slotSetLineStyle);

    fillStyleRow = new TPropertyEnum(tr("Fill style:"));
    fillStyleRow->AddItem(tr("No fill"), Qt::NoBrush);
    fillStyleRow->AddItem(tr("Solid"), Qt::SolidPattern);
    fillStyleRow->AddItem(tr("Points"), Qt::Dense7Pattern);
    fillStyleRow->AddItem(tr("Horiz."), Qt::HorPattern);
    fillStyleRow->AddItem(tr("Vert."), Qt::VerPattern);
    fillStyleRow->AddItem(tr("Cross"), Qt::CrossPattern);
    fillStyleRow->AddItem(tr("Diag. Fwd"), Qt::FDiagPattern);
    fillStyleRow->AddItem(tr("Diag. Bck"), Qt::BDiagPattern);
    fillStyleRow->AddItem(tr("Diag. Cross"), Qt::DiagCrossPattern);
    if (sameFill)
        fillStyleRow->SetCurrentEnum(fill);
    else
        fillStyleRow->ShowNoChoice();
    connect(fillStyleRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForPrimitives::slotSetFillStyle);

    layerRow = new TPropertyLayer(tr("Layer:"), layers, workspace);
    if (sameLayer)
        layerRow->SetCurrentLayer(layer);
    else
        layerRow->ShowNoChoice();
    connect(layerRow, &TPropertyLayer::sigLayerChanged, this, &TPropertySetForPrimitives::slotSetLayer);

    colorRow = new TPropertyColor(tr("Color:"), color);
    connect(colorRow, &TPropertyColor::sigColorChanged, this, &TPropertySetForPrimitives::slotSetColor);

    // Without a line, lineLengthRow stays null, as sizeRow does without hasSize. Both are still
    // passed to AddProperty at the end.
    if (hasLine) {
        lineLengthRow = new TPropertyFloatSpin(tr("Line Length:"), 0, 999, 1, 2);
        lineLengthRow->spinBox->setSuffix(tr(" mm"));
        lineLengthRow->spinBox->setValue(length);
        connect(lineLengthRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForPrimitives::slotLength);
    }
    if (hasSize) {
        sizeRow = new TPropertySize(tr("Size:"), 0, 999, 0.5, 2);
        sizeRow->SetSuffix(tr(" mm"));
        // qAbs makes a negative size show as positive, so a width of -4 mm shows 4.00.
        sizeRow->widthBox->setValue(qAbs(size.width()) / TWorkspace::SceneUnitsPerMm);
        sizeRow->heightBox->setValue(qAbs(size.height()) / TWorkspace::SceneUnitsPerMm);
        connect(sizeRow, &TPropertySize::sigWidthChanged, this, &TPropertySetForPrimitives::SetW);
        connect(sizeRow, &TPropertySize::sigHeightChanged, this, &TPropertySetForPrimitives::SetH);
    }

    AddProperty(lineWidthRow);
    AddProperty(lineStyleRow);
    if (hasFill)
        AddProperty(fillStyleRow);
    else
        DropUnshownRow(fillStyleRow);
    // A layer row is offered only when there is more than one layer to choose from.
    if (layers.size() > 1)
        AddProperty(layerRow);
    else
        DropUnshownRow(layerRow);
    // The colour row is shown only when IsFloating is false for the items.
    if (!floating)
        AddProperty(colorRow);
    else
        DropUnshownRow(colorRow);
    AddProperty(lineLengthRow);
    AddProperty(sizeRow);
}

void TPropertySetForPrimitives::slotSetLineWidth(qreal mm)
{
    // The direct path takes scene units through MmToScene, while the command receives millimetres.
    Apply(items, [mm](TGraphicsItem* item) { TCmdPenWidth::Apply(Pen(item), MmToScene(mm)); },
          [this, mm] { return new TCmdPenWidth(items, mm); });
}

void TPropertySetForPrimitives::slotSetLineStyle(Qt::PenStyle style)
{
    Apply(items, [style](TGraphicsItem* item) { TCmdPenStyle::Apply(Pen(item), style); },
          [this, style] { return new TCmdPenStyle(items, style); });
}

void TPropertySetForPrimitives::slotSetFillStyle(int style)
{
    // Only filled items take the brush on the direct path, but the command receives the whole
    // list.
    Apply(items,
          [style](TGraphicsItem* item) {
              if (IsFilled(item->type()))
                  TCmdBrushStyle::Apply(item, Qt::BrushStyle(style));
          },
          [this, style] { return new TCmdBrushStyle(items, style); });
}

void TPropertySetForPrimitives::slotSetLayer(Selvane::Layer layer)
{
    Apply(items, [layer](TGraphicsItem* item) { TCmdLayerPrim::Apply(item, layer); },
          [this, layer] { return new TCmdLayerPrim(items, layer); });
}

void TPropertySetForPrimitives::slotSetColor(QColor color)
{
    Apply(items, [color](TGraphicsItem* item) { TCmdUserColor::Apply(item, color); },
          [this, color] { return new TCmdUserColor(items, color); });
}

void TPropertySetForPrimitives::slotLength(qreal mm)
{
    Apply(items,
          [mm](TGraphicsItem* item) {
              // Only lines change length; other primitives in the selection are left as they are.
              if (item->type() == Selvane::ItemLine)
                  TCmdLineLength::Apply(static_cast<TGraphicsLineItem*>(item), float(MmToScene(mm)));
          },
          [this, mm] { return new TCmdLineLength(items, mm); });
}

void TPropertySetForPrimitives::SetW(qreal width)
{
    // The other side comes from the size row, or 0 when there is no row, so each change sends both
    // sides.
    SetSize(width, sizeRow ? sizeRow->heightBox->value() : 0);
}

void TPropertySetForPrimitives::SetH(qreal height)
{
    SetSize(sizeRow ? sizeRow->widthBox->value() : 0, height);
}

// Only rectangles and ellipses are resized, always by a command sent through sigCmd, never
// directly. Without any of them nothing is sent. Both sides are converted to scene units before
// the command is built.
void TPropertySetForPrimitives::SetSize(double width, double height)
{
    QList<TGraphicsRectItem*> shapes;
    for (TGraphicsItem* item : items) {
        if (IsSized(item->type()))
            shapes.append(static_cast<TGraphicsRectItem*>(item));
    }
    if (!shapes.isEmpty())
        emit sigCmd(new TCmdRectSize(shapes, MmToScene(width), MmToScene(height)));
}
