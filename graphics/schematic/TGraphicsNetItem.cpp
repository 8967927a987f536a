/*
 * Implements a net wire section: it draws open squares at unlinked ends, keeps a list of net
 * labels that share its name and highlight, and keeps joints with neighbouring wires square on a
 * move. Renaming runs over Fragment, the items connected on the same layer, so one call renames
 * and recolours the net, its labels and the ports of linked pins. Labels point back through their
 * wire field, which the destructor clears.
 */
#include "graphics/schematic/TGraphicsNetItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/schematic/TSectionXml.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsNetItem>(Selvane::ItemNet);

namespace {

// Half the room around the line that the open-end squares need: 0.5 mm plus one scene unit.
const double minimumHalfHeight = 6.905511811023622;
// Half the side of the square at an open second end: 0.5 mm.
const double endMark = 5.905511811023622;

} // namespace

TGraphicsNetItem::TGraphicsNetItem(QGraphicsItem* parent)
    : TGraphicsSectionItem(parent)
{
    SetPenWidth(NetWidth);
    SetLayer(Selvane::SchNet);
}

TGraphicsNetItem::TGraphicsNetItem(TGraphicsNetItem const& other)
    : TGraphicsSectionItem(nullptr)
{
    // The override copies the base, then the net name through SetNet.
    CopyBaseParam(const_cast<TGraphicsNetItem*>(&other));
}

TGraphicsNetItem::~TGraphicsNetItem()
{
    // Labels are not owned: each is only told that it has no wire.
    for (TGraphicsNetLabelItem* label : netLabels)
        label->wire = nullptr;
    netLabels.clear();
}

void TGraphicsNetItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsSectionItem::CopyBaseParam(other);
    if (other)
        SetNet(other->Net());
}

TGraphicsItem* TGraphicsNetItem::CreateCopy()
{
    return new TGraphicsNetItem(*this);
}

QRectF TGraphicsNetItem::boundingRect() const
{
    // Half the height is half the pen width plus 5 / scale, but never less than minimumHalfHeight.
    // A pen of 2.5 at scale 1 gives 1.25 + 5 = 6.25, which is raised to 6.91.
    double h = pen.widthF() / 2;
    if (workspace && workspace->scale > 0)
        h += 5.0 / workspace->scale;
    h = qMax(h, minimumHalfHeight);
    // The rectangle assumes the line runs along x from the origin to point2.x.
    return QRectF(-h, -h, point2.x() + 2 * h, 2 * h);
}

void TGraphicsNetItem::paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget)
{
    // Nothing is painted without a workspace.
    if (!workspace)
        return;
    TGraphicsSectionItem::paint(painter, option, widget);
}

void TGraphicsNetItem::Draw(QPainter* painter, TypeColorMode mode)
{
    TGraphicsSectionItem::Draw(painter, mode);
    // Temporary wires and wires linked at both ends draw no end squares.
    if (IsFlag(FlagTemp) || (link1 && link2))
        return;
    const qreal penWidth = pen.widthF();
    // The squares use a zero-width cosmetic pen, and the saved width is set back afterwards.
    pen.setWidthF(0);
    painter->setPen(pen);
    painter->setBrush(workspace ? workspace->colors[TWorkspace::ColorBackground] : QColor(Qt::white));
    if (!link1) {
        const QRect square(QPoint(-5, -5), QPoint(5, 5));
        painter->drawRects(&square, 1);
    }
    if (!link2)
        painter->drawRect(QRectF(point2.x() - endMark, -endMark, 2 * endMark, 2 * endMark));
    pen.setWidthF(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

void TGraphicsNetItem::SetHighlighted(bool on)
{
    TGraphicsSectionItem::SetHighlighted(on);
    // Labels follow the wire's highlight.
    for (TGraphicsNetLabelItem* label : netLabels)
        label->SetHighlighted(on);
}

void TGraphicsNetItem::Move(QPointF const& delta)
{
    // The old scene ends are read before the move so that linked ends can be put back or
    // realigned.
    const QPointF old1 = Point1();
    const QPointF old2 = Point2();
    TGraphicsItem::Move(delta);

    // A joint with another net wire takes only the part of the move that keeps both square.
    auto joint = [this, &delta](QPointF const& old, TGraphicsSectionItem* neighbour) {
        // A horizontal wire moved by (10,4) at a joint with a vertical neighbour moves the joint
        // by (0,4) only, so the neighbour stays vertical.
        if (IsHorizontal() && neighbour->IsVertical())
            return old + QPointF(0, delta.y());
        if (IsVertical() && neighbour->IsHorizontal())
            return old + QPointF(delta.x(), 0);
        return old + delta;
    };

    // A selected neighbour is moved by the editor too, so the joint moves with both.
    if (link1 && !link1->IsFlag(FlagSelected)) {
        // Only another net wire shares the moving joint; any other partner holds the end at its
        // old point.
        if (link1->type() == Selvane::ItemNet) {
            auto* neighbour = static_cast<TGraphicsSectionItem*>(link1);
            const QPointF p = joint(old1, neighbour);
            SetPoint1(p);
            // For link1, the neighbour's Point2 is moved; for link2, its Point1.
            neighbour->SetPoint2(p);
        } else {
            SetPoint1(old1);
        }
    }
    if (link2 && !link2->IsFlag(FlagSelected)) {
        if (link2->type() == Selvane::ItemNet) {
            auto* neighbour = static_cast<TGraphicsSectionItem*>(link2);
            const QPointF p = joint(old2, neighbour);
            neighbour->SetPoint1(p);
            SetPoint2(p);
        } else {
            SetPoint2(old2);
        }
    }
}

void TGraphicsNetItem::SetNet(QString const& name)
{
    net = name;
    // Each label takes the new name too.
    for (TGraphicsNetLabelItem* label : netLabels)
        label->SetNet(name);
}

void TGraphicsNetItem::ChangeNet(QString const& name, QColor const& colour)
{
    const QList<TGraphicsItem*> fragment = Fragment();
    // Each item in the connected fragment takes the name and the colour.
    for (TGraphicsItem* item : fragment) {
        item->SetNet(name);
        item->SetAltColor(colour);
        if (item->type() == Selvane::ItemNet) {
            for (TGraphicsNetLabelItem* label : static_cast<TGraphicsNetItem*>(item)->netLabels)
                label->SetAltColor(colour);
        } else if (item->type() == Selvane::ItemPin) {
            // A pin whose parent is a port renames that port as well.
            QGraphicsItem* parent = item->parentItem();
            if (parent && parent->type() == Selvane::ItemPort)
                static_cast<TGraphicsPortItem*>(parent)->SetName(name);
        }
    }
}

QString TGraphicsNetItem::ToXml()
{
    return TSectionXml::Open(this, QStringLiteral("wire"));
}

bool TGraphicsNetItem::FromXml(QString& line, QStringList const&, int&)
{
    TSectionXml::Read(this, line);
    return true;
}

QString TGraphicsNetItem::CreateTooltip() const
{
    return QStringLiteral("Net: ") + net;
}

QList<TGraphicsItem*> TGraphicsNetItem::Fragment() const
{
    // The fragment is gathered on this item's layer.
    return FragmentOnLayer();
}

void TGraphicsNetItem::AddNetLabel(TGraphicsNetLabelItem* label)
{
    // Null and duplicate labels are ignored.
    if (label && !netLabels.contains(label))
        netLabels.append(label);
}

bool TGraphicsNetItem::DelNetLabel(TGraphicsNetLabelItem* label)
{
    return netLabels.removeOne(label);
}

QDataStream& operator<<(QDataStream& s, TGraphicsNetItem* item)
{
    return s << static_cast<TGraphicsSectionItem*>(item);
}

QDataStream& operator>>(QDataStream& s, TGraphicsNetItem* item)
{
    s >> static_cast<TGraphicsSectionItem*>(item);
    // The net width is set back only after a read that leaves the stream Ok.
    if (s.status() == QDataStream::Ok)
        item->SetPenWidth(TGraphicsNetItem::NetWidth);
    return s;
}
