/*
 * Edit handle drawn as a square or circle centred on its own origin, so its position is the point
 * it edits. The layer is the schematic or board anchor layer, chosen from the parent's workspace
 * kind. paint fills it with the highlight colour, its own colour or nothing, and ScaleChanged
 * resizes it from the parent's AnchorHint.
 */
#include "graphics/primitives/TGraphicsAnchorItem.h"

#include "workspace/TWorkspace.h"

#include <QPainter>

TGraphicsAnchorItem::TGraphicsAnchorItem(int id, bool circle, bool filled, TGraphicsItem* parent)
    : TGraphicsItem(parent), id(id), circle(circle), filled(filled)
{
    SetTFlag(FlagSelected, true);
    SetSingleFlag(FlagAuxiliary, true);
    const bool schematic = parent && parent->workspace && parent->workspace->kind == Selvane::WorkspaceSchematic;
    SetLayer(schematic ? Selvane::SchAnchor : Selvane::PcbAnchor);
    SetSize(DefaultSize);
}

QRectF TGraphicsAnchorItem::boundingRect() const
{
    return rect;
}

QPainterPath TGraphicsAnchorItem::shape() const
{
    // The pick area reaches 5 divided by the workspace scale beyond the drawn shape, e.g. 2.5
    // units at scale 2; with no workspace, or a scale of zero or below, it is the drawn shape
    // alone.
    const double m = workspace && workspace->scale > 0 ? 5.0 / workspace->scale : 0.0;
    const QRectF r = rect.adjusted(-m, -m, m, m);
    QPainterPath path;
    if (circle)
        path.addEllipse(r);
    else
        path.addRect(r);
    return path;
}

void TGraphicsAnchorItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(QPen(QBrush(color), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (IsFlag(FlagHighlighted) && workspace)
        painter->setBrush(workspace->colors[TWorkspace::ColorHighlighted]);
    else if (filled)
        painter->setBrush(color);
    else
        painter->setBrush(Qt::NoBrush);
    if (circle)
        painter->drawEllipse(rect);
    else
        painter->drawRect(rect);
}

void TGraphicsAnchorItem::Draw(QPainter*, TypeColorMode)
{
}

void TGraphicsAnchorItem::ScaleChanged()
{
    if (auto* parent = dynamic_cast<TGraphicsItem*>(parentItem()))
        SetSize(parent->AnchorHint());
}

void TGraphicsAnchorItem::SetSize(double s)
{
    // Needed before rect changes, because boundingRect returns rect directly.
    prepareGeometryChange();
    rect = QRectF(-s / 2, -s / 2, s, s);
}
