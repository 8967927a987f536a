/*
 * Implements a dimension whose line runs from pointA to pointB in item coordinates, centred on the
 * item's position and turned with its rotation, with vertical extension lines from each end to a
 * stored y. While the user draws, SetPoint0 and SetPoint1 place the ends from scene points, and
 * PlaceOn keeps them at minus and plus half the length. CopyBaseParam, the XML line in ToXml and
 * FromXml, and the binary stream operators each carry the same values in their own order. Drawing
 * strokes the line, the extensions and the arrowheads with the pen that PreparePainter sets up.
 */
#include "graphics/measure/TGraphicsDimensionItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QLineF>
#include <QPainter>
#include <QVector>

#include <cmath>

// Registers the class under Selvane::ItemDimension with TGraphicsItemRecord during static
// initialisation.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsDimensionItem>(Selvane::ItemDimension);

TGraphicsDimensionItem::TGraphicsDimensionItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // Pen width 0 and the Dimension layer are only defaults; FromXml and the stream operator can
    // overwrite them.
    SetSingleFlag(FlagClassA, false);
    SetPenWidth(0);
    layer = Selvane::Dimension;
}

TGraphicsDimensionItem::TGraphicsDimensionItem(TGraphicsDimensionItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // CopyBaseParam takes a non-const pointer, hence the const_cast; it copies the base values
    // first and then the dimension's own.
    CopyBaseParam(const_cast<TGraphicsDimensionItem*>(&other));
    SetSingleFlag(FlagClassA, false);
}

void TGraphicsDimensionItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsPenItem::CopyBaseParam(other);
    auto* source = dynamic_cast<TGraphicsDimensionItem*>(other);
    if (!source)
        return;
    // Must come before the ends and extensions change, because they alter boundingRect.
    prepareGeometryChange();
    pointA = source->pointA;
    pointB = source->pointB;
    extension1 = source->extension1;
    extension2 = source->extension2;
    // A copy measures alike: the rest of the dimension's values go with it.
    mode = source->mode;
    arrow = source->arrow;
    secondSize = source->secondSize;
    text = source->text;
}

TGraphicsItem* TGraphicsDimensionItem::CreateCopy()
{
    return new TGraphicsDimensionItem(*this);
}

QRectF TGraphicsDimensionItem::Band() const
{
    // The band is centred on the item origin: with A at (-50,0), B at (50,0) and arrow 20, it is
    // (-50,-10,100,20).
    const double w = pointB.x() - pointA.x();
    return QRectF(-w / 2, -arrow / 2, w, arrow);
}

QPainterPath TGraphicsDimensionItem::shape() const
{
    QPainterPath path;
    path.addRect(Band());
    return path;
}

QRectF TGraphicsDimensionItem::boundingRect() const
{
    QRectF r = Band().normalized();
    // Each extension line runs from its end of the line to its y, on either side of the band.
    if (extension1 != 0)
        r = r.united(QRectF(QPointF(pointA.x(), pointA.y()), QPointF(pointA.x(), extension1)).normalized());
    if (extension2 != 0)
        r = r.united(QRectF(QPointF(pointB.x(), pointB.y()), QPointF(pointB.x(), extension2)).normalized());
    return r;
}

QPainterPath TGraphicsDimensionItem::shapeExact(double) const
{
    // Returns an empty path whatever the distance.
    return QPainterPath();
}

void TGraphicsDimensionItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    QVector<QLineF> lines;
    lines << QLineF(pointA, pointB);
    // Extensions are vertical in item coordinates, so on a turned item they turn with the line.
    if (extension1 != 0)
        lines << QLineF(pointA, QPointF(pointA.x(), extension1));
    if (extension2 != 0)
        lines << QLineF(pointB, QPointF(pointB.x(), extension2));
    if (arrow > 0) {
        const double h = arrow / 2;
        // Each arrowhead is two strokes from its end, reaching arrow along x (right at A, left at
        // B) and half arrow up and down.
        lines << QLineF(pointA, QPointF(pointA.x() + arrow, pointA.y() - h))
              << QLineF(pointA, QPointF(pointA.x() + arrow, pointA.y() + h))
              << QLineF(pointB, QPointF(pointB.x() - arrow, pointB.y() - h))
              << QLineF(pointB, QPointF(pointB.x() - arrow, pointB.y() + h));
    }
    painter->drawLines(lines);
}

void TGraphicsDimensionItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // pen is a member reused by the next Draw, so after the dashed highlight its style is put back
    // and its cap set to round.
    if (IsFlag(FlagSelected) && IsFlag(FlagHighlighted) && workspace) {
        const Qt::PenStyle style = pen.style();
        pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        painter->setPen(pen);
        painter->drawLine(pointA, pointB);
        pen.setStyle(style);
        pen.setCapStyle(Qt::RoundCap);
    }
    // The cosmetic width-0 frame pen stays one pixel wide at any zoom.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::green));
    painter->drawPath(shape());
    QPen frame(QBrush(Qt::yellow), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    frame.setCosmetic(true);
    painter->setPen(frame);
    painter->drawRect(boundingRect());
}

void TGraphicsDimensionItem::CreateAnchors()
{
}

void TGraphicsDimensionItem::MoveAnchor(int, QPointF const&)
{
}

QString TGraphicsDimensionItem::ToXml()
{
    // Rotation, mode and extensions are written only when they differ from 0, horizontal and 0;
    // FromXml reads a missing mode as horizontal.
    QString xml = QStringLiteral("<dimension") + PointToXml(pos(), QString());
    if (rotation() != 0)
        xml += RealToXml(QStringLiteral("rot"), rotation(), false);
    if (mode != ModeHorizontal)
        xml += IntToXml(QStringLiteral("mode"), mode);
    xml += PointToXml(pointA, QStringLiteral("a")) + PointToXml(pointB, QStringLiteral("b"));
    if (extension1 != 0)
        xml += RealToXml(QStringLiteral("ext1"), -extension1, true);
    if (extension2 != 0)
        xml += RealToXml(QStringLiteral("ext2"), -extension2, true);
    xml += RealToXml(QStringLiteral("arrow"), arrow, true) + RealToXml(QStringLiteral("second"), secondSize, true);
    return xml + TGraphicsPenItem::ToXml() + QStringLiteral("/>");
}

bool TGraphicsDimensionItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    prepareGeometryChange();
    setPos(XmlPoint(list, nullptr));
    setRotation(double(XmlFloat(list, "rot", false)));
    const QStringRef modeText = XmlStrRef(list, "mode");
    // Mode is read only when the attribute is present, so a line without it gives a horizontal
    // dimension.
    mode = modeText.isNull() ? ModeHorizontal : qint8(XmlInt(list, "mode"));
    pointA = XmlPoint(list, "a");
    pointB = XmlPoint(list, "b");
    // Extensions are y values, written upwards positive like every y.
    extension1 = -double(XmlFloat(list, "ext1", true));
    extension2 = -double(XmlFloat(list, "ext2", true));
    // When absent, arrow and second size keep their current values: one and two millimetres for a
    // newly built item.
    if (!XmlStrRef(list, "arrow").isNull())
        arrow = double(XmlFloat(list, "arrow", true));
    if (!XmlStrRef(list, "second").isNull())
        secondSize = double(XmlFloat(list, "second", true));
    const bool read = FromXmlParams(list);
    // The layer is checked after FromXmlParams; when XmlLayer yields LayerNone, the item goes on
    // the Dimension layer.
    if (XmlLayer(list) == Selvane::LayerNone)
        SetLayer(Selvane::Dimension);
    update();
    return read;
}

void TGraphicsDimensionItem::PlaceOn(QPointF const& p, QPointF const& q)
{
    const QLineF line(p, q);
    setPos((p + q) / 2);
    // QLineF::angle counts counter-clockwise while item rotation turns clockwise, hence the minus.
    // From p (0,0) to q (100,0) the item sits at (50,0), unturned, with A at x -50 and B at x 50.
    // Both ends keep their y.
    setRotation(-line.angle());
    const double half = line.length() / 2;
    pointB.setX(half);
    pointA.setX(-half);
}

void TGraphicsDimensionItem::SetPoint0(QPointF const& scene)
{
    prepareGeometryChange();
    // B's scene point is taken before the item moves, so the far end stays put while the first end
    // follows the pointer.
    PlaceOn(scene, mapToScene(pointB));
}

void TGraphicsDimensionItem::SetPoint1(QPointF const& scene)
{
    prepareGeometryChange();
    const QPointF p = mapToScene(pointA);
    // Any mode other than horizontal lines the dimension up with its two ends.
    if (mode != ModeHorizontal) {
        PlaceOn(p, scene);
        return;
    }
    // Horizontal mode drops the extension at B.
    extension2 = 0;
    // The line moves to the pointer's height; the extension at A reaches back to where A was.
    extension1 -= scene.y() - p.y();
    setPos((p.x() + scene.x()) / 2, scene.y());
    setRotation(0);
    // The half-width is absolute. From A at (0,0) to the pointer at (-40,10), the item moves to
    // (-20,10), its ends go to x -20 and 20, and extension1 drops by 10.
    const double half = std::fabs(scene.x() - p.x()) / 2;
    pointB.setX(half);
    pointA.setX(-half);
}

QDataStream& operator<<(QDataStream& s, TGraphicsDimensionItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    // This order must match operator>>: mode, arrow, second size, both ends, then both extensions.
    s << qint8(item->mode) << item->arrow << item->secondSize << item->pointA << item->pointB << item->extension1
      << item->extension2;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsDimensionItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    qint8 mode = 0;
    double arrow = 0;
    double secondSize = 0;
    QPointF a;
    QPointF b;
    double extension1 = 0;
    double extension2 = 0;
    s >> mode >> arrow >> secondSize >> a >> b >> extension1 >> extension2;
    // Values are read into locals first, so when CheckFinite rejects them the item keeps what it
    // had.
    if (!TGraphicsItemRecord::CheckFinite(s, {arrow, secondSize, a.x(), a.y(), b.x(), b.y(), extension1, extension2}))
        return s;
    item->prepareGeometryChange();
    item->mode = mode;
    item->arrow = arrow;
    // Second size is cut to a whole number of scene units on reading; 12.7 becomes 12.
    item->secondSize = std::trunc(secondSize);
    item->pointA = a;
    item->pointB = b;
    item->extension1 = extension1;
    item->extension2 = extension2;
    item->update();
    return s;
}
