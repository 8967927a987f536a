/*
 * Implements the rectangle. `rect` is in item coordinates and may have a negative width or height;
 * SetTopLeft moves the position to the given corner and resets the rect origin to 0. Eight
 * anchors, numbered 1 to 8 clockwise from the top-left, resize it through MoveAnchor. Geometry,
 * SetGeometry, SnapToGrid and the XML line use the two scene corners. DrawFigure and PaintFigure
 * take an ellipse flag, and the fill style travels in the XML line and after the pen block in the
 * stream.
 */
#include "graphics/primitives/TGraphicsRectItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TSizePainter.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPathStroker>

// Registers the default constructor and the stream operators for ItemRect during static
// initialisation.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsRectItem>(Selvane::ItemRect);

namespace {

// Anchor ids run from 1 to this count.
const int anchorCount = 8;

// Grows a rectangle outward by gx and gy on every side, whatever the signs of its extent.
QRectF GrownOutward(QRectF const& r, double gx, double gy)
{
    // Example: with width -10 and gx 2, sx is -1, so the left edge moves +2 and the right edge -2,
    // and the width becomes -14, still growing outward.
    const double sx = r.width() < 0 ? -1 : 1;
    const double sy = r.height() < 0 ? -1 : 1;
    return r.adjusted(-sx * gx, -sy * gy, sx * gx, sy * gy);
}

} // namespace

bool TGraphicsRectItem::IsFillStyle(int style)
{
    // NoBrush through DiagCrossPattern; gradient and texture styles are rejected.
    return style >= Qt::NoBrush && style <= Qt::DiagCrossPattern;
}

TGraphicsRectItem::TGraphicsRectItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent), brush(Qt::NoBrush)
{
    SetSingleFlag(FlagClassB, true);
}

TGraphicsRectItem::TGraphicsRectItem(TGraphicsRectItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // Calls this class's own CopyBaseParam, which also takes `rect` and the fill style.
    CopyBaseParam(const_cast<TGraphicsRectItem*>(&other));
}

void TGraphicsRectItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsPenItem::CopyBaseParam(other);
    if (auto* source = dynamic_cast<TGraphicsRectItem*>(other)) {
        prepareGeometryChange();
        rect = source->rect;
        brush.setStyle(source->brush.style());
    }
    SetSingleFlag(FlagClassB, true);
}

TGraphicsItem* TGraphicsRectItem::CreateCopy()
{
    return new TGraphicsRectItem(*this);
}

double TGraphicsRectItem::ShapeMargin() const
{
    // Uses the pixel-rounded pen width, while shapeExact uses the design width.
    return PickMargin() + pen.widthF() / 2;
}

QRectF TGraphicsRectItem::boundingRect() const
{
    const QPointF g = BoundingGrowth();
    // Normalizing after growth gives a valid box for negative extents.
    return GrownOutward(rect, g.x(), g.y()).normalized();
}

QPainterPath TGraphicsRectItem::shape() const
{
    const double m = ShapeMargin();
    QPainterPath path;
    // A filled rectangle is picked over its whole area. An empty one is picked only near its
    // outline.
    if (brush.style() != Qt::NoBrush) {
        path.addRect(rect.normalized().adjusted(-m, -m, m, m));
        return path;
    }
    // The outline is closed by repeating the top-left corner.
    path.addPolygon(QPolygonF() << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft()
                                << rect.topLeft());
    QPainterPathStroker stroker;
    stroker.setWidth(2 * m);
    return stroker.createStroke(path);
}

QPainterPath TGraphicsRectItem::shapeExact(double d) const
{
    // Design half-width plus d, with no pick margin. The result is in scene coordinates.
    const double m = width / 2.0 + d;
    QPainterPath path;
    if (brush.style() != Qt::NoBrush) {
        path.addRect(rect.normalized().adjusted(-m, -m, m, m));
        return sceneTransform().map(path);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(2 * m);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    // Each edge is stroked with round caps and united, so the corners are rounded.
    for (int i = 0; i < 4; ++i) {
        QPainterPath edge;
        edge.moveTo(corners[i]);
        edge.lineTo(corners[(i + 1) % 4]);
        path = path.united(stroker.createStroke(edge));
    }
    return sceneTransform().map(path);
}

void TGraphicsRectItem::DrawFigure(QPainter* painter, TypeColorMode mode, bool ellipse)
{
    PreparePainter(painter, mode);
    brush.setColor(pen.color());
    if (brush.style() > Qt::SolidPattern)
        brush.setTransform(painter->worldTransform().inverted()); // the pattern stays put on screen
    painter->setBrush(brush);
    // A rectangle of zero width and height is drawn as a point at the item origin.
    if (rect.width() == 0 && rect.height() == 0)
        painter->drawPoint(QPointF(0, 0));
    else if (ellipse)
        painter->drawEllipse(rect);
    else
        painter->drawRect(rect);
}

void TGraphicsRectItem::Draw(QPainter* painter, TypeColorMode mode)
{
    DrawFigure(painter, mode, false);
}

void TGraphicsRectItem::PaintFigure(QPainter* painter, bool ellipse)
{
    Draw(painter, PaintMode());
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    const QColor highlight = workspace->colors[TWorkspace::ColorHighlighted];
    const Qt::PenStyle penStyle = pen.style();
    const Qt::BrushStyle brushStyle = brush.style();
    pen.setStyle(Qt::DashLine);
    // Only the rectangle switches to flat caps for its dashes, and it restores round caps at the
    // end.
    if (!ellipse)
        pen.setCapStyle(Qt::FlatCap);
    pen.setColor(highlight);
    brush.setColor(highlight);
    if (brushStyle != Qt::NoBrush)
        brush.setStyle(Qt::Dense4Pattern);
    painter->setPen(pen);
    painter->setBrush(brush);
    if (ellipse)
        painter->drawEllipse(rect);
    else
        painter->drawRect(rect);
    // Colours are left at the highlight until the next Draw resets them.
    pen.setStyle(penStyle);
    brush.setStyle(brushStyle);
    if (!ellipse)
        pen.setCapStyle(Qt::RoundCap);
}

void TGraphicsRectItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    PaintFigure(painter, false);
}

// Ids 1–7 go clockwise from the top-left, and any other id, 8 included, gives the left middle.
// Example: for rect (0,0,10,4), id 4 gives (10,2).
QPointF TGraphicsRectItem::AnchorPoint(int id) const
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    switch (id) {
    case 1: return QPointF(x, y);
    case 2: return QPointF(x + w / 2, y);
    case 3: return QPointF(x + w, y);
    case 4: return QPointF(x + w, y + h / 2);
    case 5: return QPointF(x + w, y + h);
    case 6: return QPointF(x + w / 2, y + h);
    case 7: return QPointF(x, y + h);
    default: return QPointF(x, y + h / 2);
    }
}

void TGraphicsRectItem::CreateAnchors()
{
    for (int id = 1; id <= anchorCount; ++id) {
        auto* anchor = new TGraphicsAnchorItem(id, false, false, this);
        anchor->ToScene(workspace);
        anchor->setPos(AnchorPoint(id));
    }
}

void TGraphicsRectItem::UpdateAnchors()
{
    for (int id = 1; id <= anchorCount; ++id)
        if (QGraphicsItem* anchor = Anchor(id))
            anchor->setPos(AnchorPoint(id));
}

void TGraphicsRectItem::MoveAnchor(int id, QPointF const& d)
{
    prepareGeometryChange();
    double x = rect.x();
    double y = rect.y();
    double w = rect.width();
    double h = rect.height();
    // A corner anchor moves two edges and a middle anchor moves one.
    const bool left = id == 1 || id == 7 || id == 8;
    const bool right = id == 3 || id == 4 || id == 5;
    const bool top = id == 1 || id == 2 || id == 3;
    const bool bottom = id == 5 || id == 6 || id == 7;
    // Example: rect (0,0,10,4) with anchor 1 moved by (2,1) becomes (2,1,8,3).
    if (left) {
        x += d.x();
        w -= d.x();
    }
    if (right)
        w += d.x();
    if (top) {
        y += d.y();
        h -= d.y();
    }
    if (bottom)
        h += d.y();
    rect = QRectF(x, y, w, h);

    // Both corners are mapped before SetTopLeft changes the position and `rect`.
    const QPointF first = mapToParent(QPointF(x, y));
    const QPointF second = mapToParent(QPointF(x + w, y + h));
    // The size display is detached during SetTopLeft and reattached for SetBottomRight, so it gets
    // only the final corner.
    TSizePainter* painter = sizePainter;
    sizePainter = nullptr;
    SetTopLeft(first);
    sizePainter = painter;
    SetBottomRight(second);
    UpdateAnchors();
    if (sizePainter)
        sizePainter->SetP1(rect.bottomRight());
}

QPolygonF TGraphicsRectItem::Geometry()
{
    return QPolygonF() << mapToScene(rect.topLeft()) << mapToScene(rect.bottomRight());
}

void TGraphicsRectItem::SetGeometry(QPolygonF const& g)
{
    if (g.size() != 2)
        return;
    SetTopLeft(g.at(0));
    SetBottomRight(g.at(1));
    UpdateAnchors();
}

void TGraphicsRectItem::SnapToGrid()
{
    if (!workspace)
        return;
    // Each corner snaps on its own, so the size may change.
    const QPointF first = workspace->SnapToGrid(mapToScene(rect.topLeft()), 0);
    const QPointF second = workspace->SnapToGrid(mapToScene(rect.bottomRight()), 0);
    SetTopLeft(first);
    SetBottomRight(second);
    UpdateAnchors();
}

QString TGraphicsRectItem::Aperture(Selvane::Layer) const
{
    // A stroked rectangle uses a circular aperture of its width in mm with three decimals;
    // otherwise the aperture is a region.
    if (width > 0)
        return QStringLiteral("C,") + QString::number(width / sceneUnitsPerMm, 'f', 3);
    return QStringLiteral("Region");
}

QString TGraphicsRectItem::GerberPath(QPolygonF const& points) const
{
    QString text;
    for (int i = 0; i < points.size(); ++i)
        text += PointToGerber(points.at(i)) + (i == 0 ? QStringLiteral("D02*\r\n") : QStringLiteral("D01*\r\n"));
    return text;
}

QString TGraphicsRectItem::Gerber(Selvane::Layer) const
{
    // Only the stroked outline is written, and a rectangle of zero width gives no output.
    if (width <= 0)
        return QString();
    return GerberPath(QPolygonF() << mapToScene(rect.topLeft()) << mapToScene(rect.topRight())
                                  << mapToScene(rect.bottomRight()) << mapToScene(rect.bottomLeft())
                                  << mapToScene(rect.topLeft()));
}

QString TGraphicsRectItem::XmlLine(QString const& element)
{
    // Corners 1 and 2 are written in scene coordinates, then any fill, then the pen fragment, in
    // one self-closed line.
    QString xml = QLatin1Char('<') + element + PointToXml(mapToScene(rect.topLeft()), QStringLiteral("1"))
                + PointToXml(mapToScene(rect.bottomRight()), QStringLiteral("2"));
    if (brush.style() != Qt::NoBrush)
        xml += IntToXml(QStringLiteral("fill"), int(brush.style()));
    return xml + TGraphicsPenItem::ToXml() + QStringLiteral("/>");
}

bool TGraphicsRectItem::ReadXmlLine(QString& line)
{
    const QList<QStringRef> list = XmlParams(&line);
    // Corners are set first because SetTopLeft moves the position. The return value is that of
    // FromXmlParams.
    SetTopLeft(XmlPoint(list, "1"));
    SetBottomRight(XmlPoint(list, "2"));
    const int fill = XmlInt(list, "fill");
    if (fill != 0 && IsFillStyle(fill))
        brush.setStyle(Qt::BrushStyle(fill));
    return FromXmlParams(list);
}

QString TGraphicsRectItem::ToXml()
{
    return XmlLine(QStringLiteral("rect"));
}

bool TGraphicsRectItem::FromXml(QString& line, QStringList const&, int&)
{
    return ReadXmlLine(line);
}

void TGraphicsRectItem::SetSize(float w, float h)
{
    prepareGeometryChange();
    // Centred on the item origin. Example: w=10 and h=4 give (-5,-2,10,4).
    const float halfW = w / 2;
    const float halfH = h / 2;
    rect = QRectF(-halfW, -halfH, w, h);
}

void TGraphicsRectItem::SetTopLeft(QPointF const& p)
{
    prepareGeometryChange();
    const QPointF q = pos();
    // Example: pos (10,10) and rect (0,0,20,10) give a scene bottom-right of (30,20).
    // SetTopLeft((15,12)) makes rect (0,0,15,8) and pos (15,12), so the bottom-right stays at
    // (30,20).
    rect = QRectF(0, 0, rect.width() - (p.x() - q.x() - rect.x()), rect.height() - (p.y() - q.y() - rect.y()));
    setPos(p);
    if (sizePainter)
        sizePainter->SetP1(rect.bottomRight());
}

void TGraphicsRectItem::SetBottomRight(QPointF const& p)
{
    prepareGeometryChange();
    const QPointF q = pos();
    // The extent is measured from the position plus the rect origin.
    rect.setWidth(p.x() - q.x() - rect.x());
    rect.setHeight(p.y() - q.y() - rect.y());
    if (sizePainter)
        sizePainter->SetP1(rect.bottomRight());
}

QPolygonF TGraphicsRectItem::ScenePoints() const
{
    QRectF r = rect;
    // A filled rectangle grows by half the width, so its points cover the drawn edge.
    if (brush.style() != Qt::NoBrush)
        r = GrownOutward(r, width / 2.0, width / 2.0);
    return QPolygonF() << mapToScene(r.topLeft()) << mapToScene(r.topRight()) << mapToScene(r.bottomRight())
                       << mapToScene(r.bottomLeft());
}

QDataStream& operator<<(QDataStream& s, TGraphicsRectItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    // The rectangle in item coordinates and the fill byte follow the pen block.
    s << item->rect;
    s << qint8(item->brush.style());
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsRectItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    QRectF rect;
    qint8 style = 0;
    s >> rect >> style;
    // Any non-finite value stops the read, and the item is left unchanged.
    if (!TGraphicsItemRecord::CheckFinite(s, {rect.x(), rect.y(), rect.width(), rect.height()}))
        return s;
    // The unsigned cast makes negative bytes fail the fill range check.
    if (!TGraphicsRectItem::IsFillStyle(quint8(style))) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    item->prepareGeometryChange();
    item->rect = rect;
    item->brush.setStyle(Qt::BrushStyle(quint8(style)));
    item->update();
    return s;
}
