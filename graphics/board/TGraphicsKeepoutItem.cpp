/*
 * Keepout polygon item: a filled area, drawn with a dense hatch, that is switched on or off per
 * etch layer through layerEnable, one flag per layer from Top to Bottom. UpdateColor runs after
 * SetLayerEnable and after a stream read. It takes the colour of the first enabled layer that the
 * workspace offers and shows. shapeExact grows the area for clearance, and Hull flattens that
 * shape. The flags are saved as letters from layerLetters in the XML layers attribute, and as a
 * counted list of booleans in the binary stream; both readers replace the flags as a whole.
 */
#include "graphics/board/TGraphicsKeepoutItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TStreamFunc.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QDataStream>

// Registers the type with TGraphicsItemRecord under Selvane::ItemKeepout while static objects are
// initialised; the bool itself is never read.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsKeepoutItem>(Selvane::ItemKeepout);

namespace {

// Letters of the etch layers in the "layers" attribute, Top first.
const char layerLetters[TGraphicsKeepoutItem::LayerCount + 1] = "t123456b";

// The layer's entry in the workspace when it is there and offered (check box enabled).
TLayer* OfferedLayer(TWorkspace* ws, Selvane::Layer l)
{
    if (!ws || !ws->layerManager)
        return nullptr;
    TLayer* layer = ws->layerManager->layers.value(l, nullptr);
    // A layer whose check box is missing or disabled counts as not offered, the same as a layer
    // absent from the map.
    if (!layer || !layer->checkBox || !layer->checkBox->isEnabled())
        return nullptr;
    return layer;
}

} // namespace

TGraphicsKeepoutItem::TGraphicsKeepoutItem(QGraphicsItem* parent)
    : TGraphicsPolygonItem(parent), layerEnable(LayerCount, true)
{
    SetLayer(Selvane::Keepout);
    brush.setStyle(Qt::Dense7Pattern);
    SetPenWidth(0);
}

TGraphicsKeepoutItem::TGraphicsKeepoutItem(TGraphicsKeepoutItem const& other)
    : TGraphicsPolygonItem(nullptr)
{
    TGraphicsPolylineItem::CopyBaseParam(const_cast<TGraphicsKeepoutItem*>(&other));
    brush.setStyle(other.brush.style());
    layerEnable = other.layerEnable;
}

TGraphicsItem* TGraphicsKeepoutItem::CreateCopy()
{
    return new TGraphicsKeepoutItem(*this);
}

bool TGraphicsKeepoutItem::IsLayerEnable(Selvane::Layer l) const
{
    // Maps the layer to a flag index: Top gives 0 and Bottom gives 7. Any other layer, such as
    // Keepout, falls outside 0..7 and reads as off. Every layer reads as off when the vector holds
    // fewer than LayerCount flags.
    const int k = int(l) - Selvane::Top;
    if (k < 0 || k >= LayerCount || layerEnable.size() < LayerCount)
        return false;
    return layerEnable.at(k);
}

bool TGraphicsKeepoutItem::HasLayer(Selvane::Layer l) const
{
    return IsLayerEnable(l);
}

void TGraphicsKeepoutItem::SetLayerEnable(Selvane::Layer l, bool on)
{
    const int k = int(l) - Selvane::Top;
    // Out-of-range layers and a short vector are ignored, and no recolouring happens.
    if (k < 0 || k >= LayerCount || layerEnable.size() < LayerCount)
        return;
    layerEnable[k] = on;
    UpdateColor();
}

void TGraphicsKeepoutItem::UpdateColor()
{
    if (!workspace)
        return;
    // Converts percent to 0..255 with integer arithmetic: a transparency of 40 gives 40*255/100 =
    // 102.
    const int alpha = workspace->transparency * 255 / 100;
    color = QColor();
    // Scans from Top to Bottom and stops at the first layer that is enabled here, offered by the
    // board and checked in its box; later layers never affect the colour.
    for (int k = 0; k < LayerCount; ++k) {
        const Selvane::Layer l = Selvane::Layer(Selvane::Top + k);
        TLayer* layer = OfferedLayer(workspace, l);
        if (!layer || !IsLayerEnable(l) || !layer->checkBox->isChecked())
            continue;
        color = layer->checkBox->color;
        color.setAlpha(alpha);
        break;
    }
    // altColor overrides the layer colour only when some layer matched, and it is used as is,
    // without the alpha set above.
    if (color.isValid() && altColor.isValid()) {
        color = altColor;
    } else if (!color.isValid()) {
        TLayer* own = workspace->layerManager ? workspace->layerManager->layers.value(Selvane::Keepout, nullptr)
                                              : nullptr;
        // Without a Keepout layer in the view the layer's default colour stands in.
        color = own && own->checkBox ? own->checkBox->color : Selvane::LayerDefColor(Selvane::Keepout);
        color.setAlpha(alpha);
    }
    // An empty rectangle repaints the whole item.
    update(QRectF());
}

QPainterPath TGraphicsKeepoutItem::shapeExact(double d) const
{
    // Two points or fewer enclose no area, so the shape is empty.
    if (points.size() <= 2)
        return QPainterPath();
    QPainterPath area;
    area.addPolygon(ScenePoints());
    if (d <= 0)
        return area;
    // The area grown by d: the strokes of its edges, the closing one included, joined with it.
    return EdgeStrokes(width + 2 * d, true).united(area);
}

QPolygonF TGraphicsKeepoutItem::Hull(float d) const
{
    // The shape is already in scene coordinates, so an identity transform just flattens it to a
    // polygon.
    return shapeExact(d).toFillPolygon(QTransform());
}

QString TGraphicsKeepoutItem::ToXml()
{
    QString letters;
    // Example: with all flags on but only Top and Bottom offered by the workspace, the attribute
    // becomes layers="tb".
    if (layerEnable.size() == LayerCount) {
        for (int k = 0; k < LayerCount; ++k) {
            if (!layerEnable.at(k))
                continue;
            // On a workspace a layer the board does not offer is left out; off it every
            // enabled layer is written, so a keepout saved from a document keeps its layers.
            if (workspace && !OfferedLayer(workspace, Selvane::Layer(Selvane::Top + k)))
                continue;
            letters += QLatin1Char(layerLetters[k]);
        }
    }
    QString xml = QStringLiteral("<keepout");
    // With no letters the attribute is left out, and FromXml then reads every layer as off.
    if (!letters.isEmpty())
        xml += StrToXml(QStringLiteral("layers"), letters);
    return xml + QStringLiteral(">\n") + PointLines() + QStringLiteral("</keepout>");
}

bool TGraphicsKeepoutItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const QList<QStringRef> list = XmlParams(&line);
    const QStringRef letters = XmlStrRef(list, "layers");
    // A letter that is present turns its layer on and a missing one turns it off, so "t1b" enables
    // Top, Inner_1 and Bottom and clears the rest.
    if (layerEnable.size() == LayerCount)
        for (int k = 0; k < LayerCount; ++k)
            layerEnable[k] = letters.contains(QLatin1Char(layerLetters[k]));
    // Consumes the point lines up to the closing tag and advances index; the result is always
    // true.
    ReadPointLines(lines, index, QStringLiteral("</keepout>"));
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsKeepoutItem* item)
{
    s << static_cast<TGraphicsPolygonItem*>(item);
    // The count goes before the flags so the reader knows how many follow.
    s << qint32(item->layerEnable.size());
    for (bool on : item->layerEnable)
        s << on;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsKeepoutItem* item)
{
    s >> static_cast<TGraphicsPolygonItem*>(item);
    qint32 count = 0;
    // If the count or any flag fails to read, the item keeps its previous flags and colour.
    if (!TStreamFunc::ReadCount(s, 1, count))
        return s;
    QVector<bool> flags;
    for (qint32 k = 0; k < count; ++k) {
        bool on = false;
        s >> on;
        if (s.status() != QDataStream::Ok)
            return s;
        flags << on;
    }
    // The flags read replace the old ones whatever their number; fewer than LayerCount makes every
    // layer read as off.
    item->layerEnable = flags;
    item->UpdateColor();
    return s;
}
