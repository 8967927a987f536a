/*
 * Works on lists of owned graphics item pointers and on their definition lines, the text form in
 * which parts and footprints store their items. FromItems turns items into lines, with linked
 * texts written by AttrLine as "<attr" lines, and FromAttrLine builds a linked text back from such
 * a line. While a container is read, TakeElement and CollectElement gather an element's lines from
 * a text stream. AdjustForFormat rescales the arc angles read from format 5 files.
 */
#include "objects/library/TItemDefines.h"

#include "application/fonts/TFont.h"
#include "graphics/base/TXmlFunc.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"

#include <QSet>
#include <QTextStream>

namespace {

// These placeholder texts map to the attr names refdes and value, both when writing and when
// reading.
const QString refDesText = QStringLiteral("<RefDes>");
const QString valueText = QStringLiteral("<Value>");

} // namespace

QList<TGraphicsItem*> TItemDefines::CopyItems(QList<TGraphicsItem*> const& items)
{
    QList<TGraphicsItem*> copies;
    for (TGraphicsItem* item : items)
        copies.append(item->CreateCopy());
    return copies;
}

void TItemDefines::ReplaceItems(QList<TGraphicsItem*>& items, QList<TGraphicsItem*> const& newItems, bool lastFirst)
{
    // An item handed in again is kept, not freed under the caller.
    const QSet<TGraphicsItem*> kept(newItems.cbegin(), newItems.cend());
    for (int i = 0; i < items.size(); ++i) {
        // With lastFirst, items [a, b, c] and newItems [b] delete c and then a; b stays, and the
        // list becomes [b].
        TGraphicsItem* item = items.at(lastFirst ? items.size() - 1 - i : i);
        if (!kept.contains(item))
            delete item;
    }
    items = newItems;
}

QStringList TItemDefines::FromItems(QList<TGraphicsItem*> const& items)
{
    QStringList lines;
    for (TGraphicsItem* item : items) {
        if (!item)
            continue;
        // Linked texts never go out as their own XML; they become "<attr" lines.
        if (item->type() == Selvane::ItemLinkedText) {
            lines << AttrLine(static_cast<TGraphicsLinkedTextItem*>(item));
            continue;
        }
        const QString xml = item->ToXml();
        if (xml.contains(QLatin1Char('\n')))
            lines << xml.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
        else
            lines << xml;
    }
    return lines;
}

QString TItemDefines::AttrLine(TGraphicsLinkedTextItem* text)
{
    QString name;
    if (text->text == refDesText)
        name = QStringLiteral("refdes");
    else if (text->text == valueText)
        name = QStringLiteral("value");
    else
        name = QStringLiteral("text");

    QString line = QStringLiteral("<attr") + TXmlFunc::StrToXml(QStringLiteral("name"), name)
                 + TXmlFunc::PointToXml(text->pos(), QString());
    // rot is written only when it is non-zero, and FromAttrLine leaves the rotation unset when it
    // reads 0 or finds none.
    if (const int rot = text->RotationInt())
        line += TXmlFunc::IntToXml(QStringLiteral("rot"), rot);
    // Placeholders take their layer from the caller when read back, so only a kept text stores a
    // layer.
    if (name == QLatin1String("text"))
        line += TXmlFunc::LayerToXml(Selvane::Layer(text->layer));
    // The placeholders keep their alignment too: the labels made from them take it.
    if (text->align == int(Qt::AlignCenter))
        line += TXmlFunc::StrToXml(QStringLiteral("align"), QStringLiteral("c"));
    else if (text->align == int(Qt::AlignRight))
        line += TXmlFunc::StrToXml(QStringLiteral("align"), QStringLiteral("r"));
    // Last, so that nothing in the text can be taken for one of the attributes before it.
    if (name == QLatin1String("text"))
        line += TXmlFunc::StrToXml(QStringLiteral("text"), text->text);
    return line + QStringLiteral("/>");
}

TGraphicsLinkedTextItem* TItemDefines::FromAttrLine(QString& line, Selvane::Layer refDesLayer,
                                                    Selvane::Layer valueLayer, Selvane::Layer otherLayer)
{
    // The attributes before the text of a kept linked text; the whole line for a placeholder.
    const int textAt = line.indexOf(QLatin1String(" text=\""));
    QString head = textAt < 0 ? line : line.left(textAt);
    const QString name = TXmlFunc::StrFromXml(head, QStringLiteral("name"));

    QString content;
    Selvane::Layer l = Selvane::LayerNone;
    // A line without align, which is how AttrLine writes left alignment, stays left-aligned.
    int align = Qt::AlignLeft;
    const QString alignment = TXmlFunc::StrFromXml(head, QStringLiteral("align"));
    if (alignment == QLatin1String("c"))
        align = Qt::AlignCenter;
    else if (alignment == QLatin1String("r"))
        align = Qt::AlignRight;
    if (name == QLatin1String("refdes")) {
        content = refDesText;
        l = refDesLayer;
    } else if (name == QLatin1String("value")) {
        content = valueText;
        l = valueLayer;
    } else if (name == QLatin1String("text") && textAt >= 0) {
        QString tail = line.mid(textAt);
        content = TXmlFunc::StrFromXml(tail, QStringLiteral("text"));
        l = TXmlFunc::LayerFromXml(head);
        // A kept text whose layer attribute is missing or reads as none falls back to otherLayer.
        if (l == Selvane::LayerNone)
            l = otherLayer;
    } else {
        return nullptr;
    }

    auto* text = new TGraphicsLinkedTextItem(TFont(QString()), nullptr);
    text->text = content;
    text->align = align;
    text->UpdatePath(false);
    text->SetLayer(l);
    text->setPos(TXmlFunc::PointFromXml(head, QString()));
    if (const int rot = TXmlFunc::IntFromXml(head, QStringLiteral("rot")))
        text->setRotation(rot);
    return text;
}

TItemDefines::Take TItemDefines::TakeElement(QString const& line, QTextStream* stream,
                                             std::initializer_list<Element> elements, QStringList& defines)
{
    for (Element const& element : elements) {
        // The first matching element in the list wins, so an element whose start is a prefix of
        // another element's start must come after it.
        if (!line.startsWith(QLatin1String(element.start)))
            continue;
        if (!element.end) {
            defines << line;
            return Taken;
        }
        // StreamEnded means the end tag never came; the lines read so far stay in defines.
        return CollectElement(line, stream, QLatin1String(element.end), defines) ? Taken : StreamEnded;
    }
    return NoElement;
}

bool TItemDefines::CollectElement(QString const& line, QTextStream* stream, QLatin1String endTag,
                                  QStringList& defines)
{
    defines << line;
    if (line.endsWith(endTag))
        return true;
    // With a null stream the result is false unless the first line closes the element itself.
    while (stream && !stream->atEnd()) {
        const QString next = stream->readLine();
        defines << next;
        if (next.endsWith(endTag))
            return true;
    }
    return false;
}

void TItemDefines::AdjustForFormat(TGraphicsItem* item, int format)
{
    if (format != 5 || !item || item->type() != Selvane::ItemArc)
        return;
    auto* arc = static_cast<TGraphicsArcItem*>(item);
    // Sixteenths of a degree become degrees; for example, a stored span of 1440 becomes 90.
    arc->SetStartAngle(arc->startAngle * 0.0625);
    arc->SetSpanAngle(arc->spanAngle * 0.0625);
}
