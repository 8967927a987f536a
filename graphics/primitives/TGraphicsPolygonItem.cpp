/*
 * Implements the closed polygon on top of the polyline. It reuses the points, anchors, XML point
 * lines and polyline stream block, and adds a brush of which only the style is stored. Draw takes
 * the brush colour from the pen each time. The picking shapes stroke the closed outline and, when
 * the polygon is filled, add its area. A selected and highlighted polygon gets a second dashed
 * pass in the highlight colour, with any fill drawn as a dense pattern, and the styles are
 * restored afterwards.
 */
#include "graphics/primitives/TGraphicsPolygonItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPathStroker>

// Registers the default constructor and the stream operators for ItemPolygon during static
// initialisation.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsPolygonItem>(Selvane::ItemPolygon);

TGraphicsPolygonItem::TGraphicsPolygonItem(QGraphicsItem* parent)
    : TGraphicsPolylineItem(parent), brush(Qt::NoBrush)
{
}

TGraphicsPolygonItem::TGraphicsPolygonItem(TGraphicsPolygonItem const& other)
    : TGraphicsPolylineItem(nullptr), brush(Qt::NoBrush)
{
    TGraphicsPolylineItem::CopyBaseParam(const_cast<TGraphicsPolygonItem*>(&other));
    // Only the style is copied, because the colour comes from the pen at draw time.
    brush.setStyle(other.brush.style());
}

TGraphicsItem* TGraphicsPolygonItem::CreateCopy()
{
    return new TGraphicsPolygonItem(*this);
}

QPainterPath TGraphicsPolygonItem::shape() const
{
    // The pick stroke reaches the margin beyond each half-width. Example: margin 2.5 and width 1
    // give a stroke of 6, which is 3 on each side.
    if (points.size() < 2)
        return QPainterPath();
    QPainterPath outline;
    outline.addPolygon(points);
    outline.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * PickMargin() + width);
    QPainterPath path = stroker.createStroke(outline);
    // Any fill, patterns included, adds the interior in item coordinates.
    if (brush.style() != Qt::NoBrush) {
        QPainterPath area;
        area.addPolygon(points);
        path = path.united(area);
    }
    return path;
}

QPainterPath TGraphicsPolygonItem::shapeExact(double d) const
{
    // This needs three points, while shape accepts two. Only a solid fill adds the area here. The
    // result is in scene coordinates.
    if (points.size() <= 2)
        return QPainterPath();
    QPainterPath path = EdgeStrokes(2 * d + width, true);
    if (brush.style() == Qt::SolidPattern) {
        QPainterPath area;
        area.addPolygon(ScenePoints());
        path = path.united(area);
    }
    return path;
}

void TGraphicsPolygonItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    brush.setColor(pen.color());
    // The inverse world transform keeps the pattern fixed to the screen.
    if (brush.style() > Qt::SolidPattern)
        brush.setTransform(painter->worldTransform().inverted()); // the pattern stays put on screen
    painter->setBrush(brush);
    // Winding fill fills every loop of a self-crossing outline.
    painter->drawPolygon(points, Qt::WindingFill);
}

void TGraphicsPolygonItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    const QColor highlight = workspace->colors[TWorkspace::ColorHighlighted];
    const Qt::PenStyle penStyle = pen.style();
    const Qt::BrushStyle brushStyle = brush.style();
    pen.setStyle(Qt::DashLine);
    pen.setColor(highlight);
    brush.setColor(highlight);
    // A filled polygon shows its highlight as Dense4Pattern over the fill.
    if (brushStyle != Qt::NoBrush)
        brush.setStyle(Qt::Dense4Pattern);
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPolygon(points, Qt::WindingFill);
    // Colours are not restored, because the next Draw sets them from the pen again.
    pen.setStyle(penStyle);
    brush.setStyle(brushStyle);
}

QString TGraphicsPolygonItem::ToXml()
{
    QString fill;
    if (brush.style() != Qt::NoBrush)
        fill = IntToXml(QStringLiteral("fill"), int(brush.style()));
    return XmlElement(QStringLiteral("polygon"), fill);
}

bool TGraphicsPolygonItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const int fill = XmlInt(XmlParams(&line), "fill");
    // 0 (NoBrush) or an out-of-range value leaves the brush as it was.
    if (fill != 0 && TGraphicsRectItem::IsFillStyle(fill))
        brush.setStyle(Qt::BrushStyle(fill));
    // Pen attributes and point lines are read up to the polygon's own closing line.
    return ReadXmlElement(line, lines, index, QStringLiteral("</polygon>"));
}

QDataStream& operator<<(QDataStream& s, TGraphicsPolygonItem* item)
{
    s << static_cast<TGraphicsPolylineItem*>(item);
    // The fill style byte follows the whole polyline block.
    s << qint8(item->brush.style());
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPolygonItem* item)
{
    s >> static_cast<TGraphicsPolylineItem*>(item);
    qint8 style = 0;
    s >> style;
    // This also catches a failure in the polyline part, because the stream status carries over.
    if (s.status() != QDataStream::Ok)
        return s;
    // The unsigned cast makes negative bytes fail the range check.
    if (!TGraphicsRectItem::IsFillStyle(quint8(style))) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    item->brush.setStyle(Qt::BrushStyle(quint8(style)));
    item->update();
    return s;
}
