/*
 * A hole is an ellipse item fixed to the non-plated hole layer, placed by one point and written as
 * one `<hole` line with position, diameter and an optional clearance in millimetres. Its record
 * type is registered under Selvane::ItemHole at static initialisation. The clearance lives only in
 * the item and its XML, and Keepout grows the circle by it on every side, in scene coordinates.
 */
#include "graphics/board/TGraphicsHoleItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "workspace/TWorkspace.h"

#include <QLine>
#include <QPainter>

// The hole's record block is the ellipse's: the clearance is not streamed.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsHoleItem>(Selvane::ItemHole);

namespace {

// Clearances below this (scene units) count as none.
const float minimumClearance = 0.01f;

} // namespace

TGraphicsHoleItem::TGraphicsHoleItem(QGraphicsItem* parent)
    : TGraphicsEllipseItem(parent)
{
    SetPenWidth(0);
    brush.setStyle(Qt::SolidPattern);
    SetLayer(Selvane::NonPlatedHole);
    SetSingleFlag(FlagAnchors, false);
}

TGraphicsHoleItem::TGraphicsHoleItem(TGraphicsHoleItem const& other)
    : TGraphicsEllipseItem(nullptr)
{
    TGraphicsRectItem::CopyBaseParam(const_cast<TGraphicsHoleItem*>(&other));
    clearance = other.clearance;
}

TGraphicsItem* TGraphicsHoleItem::CreateCopy()
{
    return new TGraphicsHoleItem(*this);
}

void TGraphicsHoleItem::Draw(QPainter* painter, TypeColorMode mode)
{
    TGraphicsEllipseItem::Draw(painter, mode);
    // Two lines through the item's origin span the rectangle; their coordinates are cut to whole
    // units.
    painter->drawLine(QLine(0, int(rect.y()), 0, int(rect.y() + rect.height())));
    painter->drawLine(QLine(int(rect.x()), 0, int(rect.x() + rect.width()), 0));
}

QPolygonF TGraphicsHoleItem::Geometry()
{
    return QPolygonF() << scenePos();
}

void TGraphicsHoleItem::SetGeometry(QPolygonF const& p)
{
    // Only a single point is taken; any other polygon leaves the hole where it is.
    if (p.size() == 1)
        setPos(p.first());
}

void TGraphicsHoleItem::SnapToGrid()
{
    if (workspace)
        setPos(workspace->SnapToGrid(scenePos(), 0));
}

QPainterPath TGraphicsHoleItem::Keepout() const
{
    QPainterPath path;
    if (clearance <= 0)
        return path;
    const double c = clearance;
    // E.g. a 1 mm hole, 11.811 wide, with a clearance of 2.362 gives a ring about 16.535 across.
    path.addEllipse(rect.adjusted(-c, -c, c, c));
    return sceneTransform().map(path);
}

QString TGraphicsHoleItem::ToXml()
{
    QString xml = QStringLiteral("<hole") + PointToXml(pos(), QString())
                + RealToXml(QStringLiteral("diam"), rect.width(), true);
    if (clearance > 0)
        xml += RealToXml(QStringLiteral("clearance"), clearance, true);
    return xml + QStringLiteral("/>");
}

bool TGraphicsHoleItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    setPos(XmlPoint(list, nullptr));
    const float d = XmlFloat(list, "diam", true);
    SetSize(d, d);
    const float c = XmlFloat(list, "clearance", true);
    // Missing attributes read as 0; a clearance under 0.01, negatives included, is stored as none,
    // matching the clearance > 0 test in ToXml.
    clearance = c < minimumClearance ? 0.0f : c;
    return true;
}
