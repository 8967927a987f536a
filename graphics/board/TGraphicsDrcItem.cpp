/*
 * Marks a rule violation with a hatched path around the item's position, hit anywhere within the
 * pick margin around its bounding rectangle.
 */
#include "graphics/board/TGraphicsDrcItem.h"

#include "graphics/board/TBoardGeometry.h"

#include <QPainter>

TGraphicsDrcItem::TGraphicsDrcItem(QPainterPath const& p)
    : TGraphicsItem(nullptr)
    , path(p)
{
    layer = Selvane::Drc;
    rect = path.boundingRect();
    const QPointF c = rect.center();
    // Path and rectangle are moved around the origin and the item is placed at their former
    // centre, so the shape keeps its scene place.
    rect.translate(-c);
    path.translate(-c);
    setPos(c);
    flags |= FlagInner | FlagAuxiliary | FlagLocked;
}

QRectF TGraphicsDrcItem::boundingRect() const
{
    // One unit beyond the shape's margin, so the selection outline that paint draws along the
    // shape stays inside the bounds.
    const double g = TBoardGeometry::PickMargin(workspace) + 1;
    return rect.adjusted(-g, -g, g, g);
}

QPainterPath TGraphicsDrcItem::shape() const
{
    const double g = TBoardGeometry::PickMargin(workspace);
    QPainterPath outline;
    outline.addRect(rect.adjusted(-g, -g, g, g));
    return outline;
}

void TGraphicsDrcItem::Draw(QPainter* painter, TypeColorMode mode)
{
    const QColor c = ColorByMode(mode, QColor());
    QBrush hatch(c, Qt::DiagCrossPattern);
    // The inverse world transform keeps the hatch the same size on screen at any zoom.
    hatch.setTransform(painter->worldTransform().inverted());
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(QPen(QBrush(c), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(hatch);
    painter->drawPath(path);
}

void TGraphicsDrcItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, TypeColorMode(colorMode));
    if (!IsFlag(FlagSelected))
        return;
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape());
}

void TGraphicsDrcItem::UpdateColor()
{
    TGraphicsItem::UpdateColor();
    color.setAlpha(255);
}
