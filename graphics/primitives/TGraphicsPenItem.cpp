/*
 * Implements the pen base. `width` holds the design width, while `pen` holds that width snapped to
 * whole view pixels at the workspace zoom; SetPenWidth and ScaleChanged recompute it. The XML
 * attributes and the stream block carry width and line style. The optional size display is owned
 * by the item, is drawn first in PreparePainter and widens BoundingGrowth by its text room. This
 * class's own boundingRect, shape and paint are empty, so the geometry comes from subclasses.
 */
#include "graphics/primitives/TGraphicsPenItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TSizePainter.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>

#include <cmath>

namespace {

// Widths below this (scene units) draw one view pixel wide.
const float minimumWidth = 0.01f;

// Accepts every Qt::PenStyle from NoPen through CustomDashLine, so stream or XML values outside
// that range are turned away.
bool IsPenStyle(int style)
{
    return style >= Qt::NoPen && style <= Qt::CustomDashLine;
}

} // namespace

TGraphicsPenItem::TGraphicsPenItem(QGraphicsItem* parent)
    : TGraphicsItem(parent)
{
    // The prototype is built once. Assigning it shares its data, and SetPenWidth then applies the
    // zoom rounding.
    static const QPen prototype = RoundPen(DefaultWidth);
    pen = prototype;
    SetPenWidth(DefaultWidth);
}

QPen TGraphicsPenItem::RoundPen(float width)
{
    QPen made;
    made.setWidthF(width);
    made.setCapStyle(Qt::RoundCap);
    made.setJoinStyle(Qt::RoundJoin);
    return made;
}

void TGraphicsPenItem::SharePen(QPen const& prototype)
{
    if (pen == prototype)
        pen = prototype;
}

TGraphicsPenItem::TGraphicsPenItem(TGraphicsPenItem const& other)
    : TGraphicsItem(nullptr)
{
    CopyBaseParam(const_cast<TGraphicsPenItem*>(&other));
}

TGraphicsPenItem::~TGraphicsPenItem()
{
    delete sizePainter;
}

QRectF TGraphicsPenItem::boundingRect() const
{
    return QRectF();
}

QPainterPath TGraphicsPenItem::shape() const
{
    return QPainterPath();
}

void TGraphicsPenItem::paint(QPainter*, QStyleOptionGraphicsItem const*, QWidget*)
{
}

TGraphicsItem* TGraphicsPenItem::CreateCopy()
{
    return new TGraphicsPenItem(*this);
}

double TGraphicsPenItem::Zoom() const
{
    // A detached item or a scale of zero or less counts as zoom 1, so the divisions in PickMargin,
    // AnchorHint and the width rounding never divide by zero.
    return workspace && workspace->scale > 0 ? workspace->scale : 1.0;
}

double TGraphicsPenItem::PickMargin() const
{
    // At zoom 2, the margin is 2.5 scene units.
    return workspace ? 5.0 / Zoom() : 0.0;
}

QPointF TGraphicsPenItem::BoundingGrowth() const
{
    const double w = pen.widthF();
    const double m = PickMargin();
    if (!sizePainter)
        return QPointF(m + w, m + w);
    // Each axis takes the larger of the pick margin and the matching text room of the display,
    // plus the full pen width. Example: margin 2.5, heightTextRoom 4 and pen width 1 give an x
    // growth of 5.
    return QPointF(qMax(m, sizePainter->heightTextRoom) + w, qMax(m, sizePainter->widthTextRoom) + w);
}

double TGraphicsPenItem::AnchorHint()
{
    const double z = Zoom();
    // Example: at zoom 2 with width 3, the hint is max(4, 3 + 2) = 5.
    return qMax(8.0 / z, double(width) + 4.0 / z);
}

void TGraphicsPenItem::ScaleChanged()
{
    if (!workspace)
        return;
    const double z = Zoom();
    // Rounds to the nearest whole pixel. Width 2.95 at zoom 2 gives 5.9, which rounds to 6, so the
    // pen width is 3. Widths under half a pixel become 0, which QPen draws as a one-pixel cosmetic
    // line.
    pen.setWidthF(std::floor(double(width) * z + 0.5) / z);
    if (sizePainter)
        sizePainter->zoom = z;
}

QString TGraphicsPenItem::ToXml()
{
    QString xml;
    // A zero width is left out, NoPen is written as style -1 and a solid line is omitted, which
    // are the cases FromXmlParams reads back. SchPart is not written, because a missing layer
    // reads back as SchPart.
    if (width > 0)
        xml += RealToXml(QStringLiteral("width"), width, true);
    if (pen.style() == Qt::NoPen)
        xml += IntToXml(QStringLiteral("style"), -1);
    else if (pen.style() != Qt::SolidLine)
        xml += IntToXml(QStringLiteral("style"), int(pen.style()));
    if (layer != Selvane::SchPart)
        xml += LayerToXml(Selvane::Layer(layer));
    return xml;
}

void TGraphicsPenItem::CopyBaseParam(TGraphicsItem* other)
{
    // Caps and joins are reset to round whatever the source had. The copy starts without a size
    // display, because that display belongs to one item.
    TGraphicsItem::CopyBaseParam(other);
    auto* source = dynamic_cast<TGraphicsPenItem*>(other);
    if (!source)
        return;
    pen.setStyle(source->pen.style());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    delete sizePainter;
    sizePainter = nullptr;
    SetPenWidth(source->width);
}

void TGraphicsPenItem::SetPenWidth(float w)
{
    prepareGeometryChange();
    // Values under 0.01, including negative ones and NaN (every comparison with NaN is false),
    // become 0.
    width = w >= minimumWidth ? w : 0.0f; // also turns NaN into 0
    if (!workspace) {
        pen.setWidthF(width);
        return;
    }
    const double z = Zoom();
    // This path truncates: width 2.95 at zoom 2 gives 5.9, truncated to 5, so the pen width is
    // 2.5.
    pen.setWidthF(std::trunc(double(width) * z) / z);
    // Anchor children are rescaled because AnchorHint depends on the width.
    for (QGraphicsItem* child : childItems())
        if (child->type() == Selvane::ItemAnchor)
            static_cast<TGraphicsItem*>(child)->ScaleChanged();
}

void TGraphicsPenItem::PreparePainter(QPainter* painter, TypeColorMode mode)
{
    // The size display is drawn before the item's composition mode and pen are set on the painter.
    if (sizePainter)
        sizePainter->Draw(painter);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pen.setColor(ColorByMode(mode, QColor()));
    painter->setPen(pen);
}

void TGraphicsPenItem::SetDrawSize(bool show, bool frame)
{
    prepareGeometryChange();
    // An existing display is always removed here, even when `show` is true.
    if (sizePainter) {
        delete sizePainter;
        sizePainter = nullptr;
    } else if (show && workspace) {
        // The display uses altColor when it is valid, otherwise the item colour.
        sizePainter = new TSizePainter(altColor.isValid() ? altColor : color);
        sizePainter->frame = frame;
        sizePainter->zoom = Zoom();
        sizePainter->gap = AnchorHint();
    }
    // Reapplies the width, so the drawn pen and the anchors follow the current zoom after the
    // display is added or removed.
    SetPenWidth(width);
}

QGraphicsItem* TGraphicsPenItem::AnchorById(int id)
{
    return Anchor(id);
}

bool TGraphicsPenItem::FromXmlParams(QList<QStringRef> const& list)
{
    const Selvane::Layer l = XmlLayer(list);
    SetLayer(l == Selvane::LayerNone ? Selvane::SchPart : l);
    const float w = XmlFloat(list, "width", true);
    if (w < 0)
        return false;
    SetPenWidth(w);
    const int style = XmlInt(list, "style");
    // -1 means NoPen. A value of 0 or one out of range falls back to SolidLine.
    if (style == -1)
        pen.setStyle(Qt::NoPen);
    else if (style != 0 && IsPenStyle(style))
        pen.setStyle(Qt::PenStyle(style));
    else
        pen.setStyle(Qt::SolidLine);
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPenItem* item)
{
    s << item->width;
    // The style is stored as one byte, and the reader reinterprets it as unsigned.
    s << qint8(item->pen.style());
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPenItem* item)
{
    float width = 0;
    qint8 style = 0;
    s >> width >> style;
    // When the finite check fails, the item is left as it was.
    if (!TGraphicsItemRecord::CheckFinite(s, {width}))
        return s;
    // The unsigned cast maps negative bytes to 128–255, which fail the range check.
    if (!IsPenStyle(quint8(style))) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    item->SetPenWidth(width);
    item->pen.setStyle(Qt::PenStyle(quint8(style)));
    item->update();
    return s;
}

void TGraphicsPenItem::PaintHighlightDash(QPainter* painter, std::function<void()> const& drawOutline)
{
    // The dash pass runs only when the item is both selected and highlighted and has a workspace.
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    const Qt::PenStyle style = pen.style();
    // Flat caps keep the dash gaps sharp. Style and round caps are restored afterwards, and the
    // next PreparePainter resets the colour.
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
    painter->setPen(pen);
    drawOutline();
    pen.setStyle(style);
    pen.setCapStyle(Qt::RoundCap);
}
