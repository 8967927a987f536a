/*
 * Ellipse variant of the rectangle item: the same rectangle, drawn, hit-tested and exported as the
 * inscribed ellipse. Hit shapes depend on the brush: filled ellipses pick over their whole area,
 * unfilled ones only near the outline. ToPolygon flattens the outline for Gerber output, and the
 * XML element is the rectangle's line under the name ellipse.
 */
#include "graphics/primitives/TGraphicsEllipseItem.h"

#include "graphics/base/TGraphicsItemRecord.h"

#include <QPainter>
#include <QPainterPathStroker>

// The ellipse's record block is the rectangle's.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsEllipseItem>(Selvane::ItemEllipse);

TGraphicsEllipseItem::TGraphicsEllipseItem(QGraphicsItem* parent)
    : TGraphicsRectItem(parent)
{
}

TGraphicsEllipseItem::TGraphicsEllipseItem(TGraphicsEllipseItem const& other)
    : TGraphicsRectItem(nullptr)
{
    TGraphicsRectItem::CopyBaseParam(const_cast<TGraphicsEllipseItem*>(&other));
}

TGraphicsItem* TGraphicsEllipseItem::CreateCopy()
{
    return new TGraphicsEllipseItem(*this);
}

QPainterPath TGraphicsEllipseItem::shape() const
{
    const double m = ShapeMargin();
    QPainterPath path;
    // A filled ellipse is picked anywhere inside it, grown by the margin.
    if (brush.style() != Qt::NoBrush) {
        path.addEllipse(rect.normalized().adjusted(-m, -m, m, m));
        return path;
    }
    path.addEllipse(rect);
    QPainterPathStroker stroker;
    // An unfilled ellipse is picked only on a ring of width margin plus 2 along its outline, so a
    // click in its empty middle misses.
    stroker.setWidth(m + 2);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    return stroker.createStroke(path);
}

QPainterPath TGraphicsEllipseItem::shapeExact(double d) const
{
    // Half the pen width plus d, added on each side of the filled ellipse.
    const double m = width / 2.0 + d;
    QPainterPath path;
    if (brush.style() != Qt::NoBrush) {
        path.addEllipse(rect.normalized().adjusted(-m, -m, m, m));
        return sceneTransform().map(path);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(m);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    path.addEllipse(rect);
    const QPolygonF polygon = path.toFillPolygon();
    // Each edge of the flattened outline is stroked and united with the rest, and the union is
    // stroked once more before mapping to scene.
    if (polygon.size() > 2) {
        path = QPainterPath();
        for (int i = 0; i + 1 < polygon.size(); ++i) {
            QPainterPath edge;
            edge.moveTo(polygon.at(i));
            edge.lineTo(polygon.at(i + 1));
            path = path.united(stroker.createStroke(edge));
        }
    }
    return sceneTransform().map(stroker.createStroke(path));
}

void TGraphicsEllipseItem::Draw(QPainter* painter, TypeColorMode mode)
{
    DrawFigure(painter, mode, true);
}

void TGraphicsEllipseItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    PaintFigure(painter, true);
}

QPolygonF TGraphicsEllipseItem::ToPolygon() const
{
    QPainterPath path;
    path.addEllipse(rect);
    QPolygonF polygon = path.toFillPolygon();
    // More than 7 points are halved: e.g. 13 points keep indices 0, 2, ..., 12, which is 7 points.
    if (polygon.size() > 7) {
        QPolygonF even;
        even.reserve((polygon.size() - 1) / 2 + 1);
        for (int i = 0; i < polygon.size(); i += 2)
            even << polygon.at(i);
        polygon = even;
    }
    return mapToScene(polygon);
}

QString TGraphicsEllipseItem::Gerber(Selvane::Layer) const
{
    if (width <= 0)
        return QString();
    QPolygonF outline = ToPolygon();
    // After halving, the closing point can be lost, so the first point is added again to close the
    // outline.
    if (outline.size() > 1 && outline.first() != outline.last())
        outline << outline.first();
    return GerberPath(outline);
}

QString TGraphicsEllipseItem::ToXml()
{
    return XmlLine(QStringLiteral("ellipse"));
}

bool TGraphicsEllipseItem::FromXml(QString& line, QStringList const&, int&)
{
    return ReadXmlLine(line);
}
