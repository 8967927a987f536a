/*
 * Stores a tag's name and value and shows one of them as the text item's displayed text, which
 * ShowText sets and reshapes. SetName and SetValue refresh the text only when asked to and when
 * their field is the one on show, while SetShowName always reshows. ToXml and FromXml keep place,
 * name, font, alignment, line width and rotation in one element. The data stream adds name and
 * value after the text item's own block, and reading them back leaves the shown text alone.
 */
#include "graphics/schematic/TGraphicsTagItem.h"

#include "graphics/base/TGraphicsItemRecord.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cmath>

// Registered once at load time under the tag type; the flag itself is never read.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsTagItem>(Selvane::ItemTag);

namespace {

// Scene units (pixels of the font) per point: 0.3528 mm per point.
const double pixelsPerPoint = 0.3528 * TXmlFunc::sceneUnitsPerMm;

} // namespace

TGraphicsTagItem::TGraphicsTagItem(QGraphicsItem* parent)
    : TGraphicsTextItem(parent)
{
    // Set directly: the layer's colour and entry are taken when the tag is shown.
    layer = Selvane::SchTag;
}

TGraphicsTagItem::TGraphicsTagItem(TGraphicsTagItem const& other)
    : TGraphicsTextItem(nullptr)
{
    TGraphicsTextItem::CopyBaseParam(const_cast<TGraphicsTagItem*>(&other));
    name = other.name;
    value = other.value;
    showName = other.showName;
}

TGraphicsItem* TGraphicsTagItem::CreateCopy()
{
    return new TGraphicsTagItem(*this);
}

void TGraphicsTagItem::ShowText(QString const& shown)
{
    text = shown;
    UpdatePath(false);
}

void TGraphicsTagItem::SetName(QString const& name, bool update)
{
    this->name = name;
    if (update && showName)
        ShowText(name);
}

void TGraphicsTagItem::SetValue(QString const& value, bool update)
{
    this->value = value;
    if (update && !showName)
        ShowText(value);
}

void TGraphicsTagItem::SetShowName(bool show)
{
    showName = show;
    // Always reshows, even when the choice is unchanged, so a name or value stored without update
    // appears here.
    ShowText(show ? name : value);
}

void TGraphicsTagItem::SetShowValue(bool show)
{
    SetShowName(!show);
}

QString TGraphicsTagItem::CreateTooltip() const
{
    return QCoreApplication::translate("QObject", "Tag name: ") + name + QLatin1Char('\n')
         + QCoreApplication::translate("QObject", "Tag value: ") + value;
}

QString TGraphicsTagItem::ToXml()
{
    QString xml = QStringLiteral("<tag") + StrToXml(QStringLiteral("name"), name) + PointToXml(pos(), QString());
    // Only a family other than the one compared here is written, so reading an element without it
    // keeps whatever family the font had.
    if (font.font.family() != QLatin1String("GOST Type B"))
        xml += StrToXml(QStringLiteral("font"), font.font.family());
    // Stored in whole points: floor(v + 0.5) rounds halves up, so 11.5 points writes 12 and 11.49
    // writes 11.
    xml += IntToXml(QStringLiteral("size"), int(std::floor(font.font.pixelSize() / pixelsPerPoint + 0.5)));
    if (align == int(Qt::AlignCenter))
        xml += StrToXml(QStringLiteral("align"), QStringLiteral("c"));
    else if (align == int(Qt::AlignRight))
        xml += StrToXml(QStringLiteral("align"), QStringLiteral("r"));
    // Left alignment, zero width and zero rotation write nothing.
    if (lineWidth > 0)
        xml += RealToXml(QStringLiteral("line"), lineWidth, true);
    if (font.font.weight() > 57)
        xml += StrToXml(QStringLiteral("bold"), QStringLiteral("y"));
    if (font.font.style() != QFont::StyleNormal)
        xml += StrToXml(QStringLiteral("italic"), QStringLiteral("y"));
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml + QStringLiteral("/>");
}

bool TGraphicsTagItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    name = XmlStr(list, "name");
    setPos(XmlPoint(list, nullptr));
    const QString family = XmlStr(list, "font");
    if (!family.isEmpty())
        font.font.setFamily(family);
    // Truncated to whole pixels, so a read followed by a write need not give back the same pixel
    // size; a result of zero or less keeps the current size.
    const int pixels = int(XmlInt(list, "size") * pixelsPerPoint);
    if (pixels > 0)
        font.font.setPixelSize(pixels);
    const QStringRef alignment = XmlStrRef(list, "align");
    // Any other or missing value leaves the alignment as it was; it is not reset to left.
    if (alignment == QLatin1String("c"))
        align = Qt::AlignCenter;
    else if (alignment == QLatin1String("r"))
        align = Qt::AlignRight;
    const float width = XmlFloat(list, "line", true);
    // A width of zero or less reads as no line.
    lineWidth = width > 0 ? width : 0.0f;
    if (!XmlStrRef(list, "bold").isEmpty())
        font.font.setWeight(QFont::Bold);
    if (!XmlStrRef(list, "italic").isEmpty())
        font.font.setStyle(QFont::StyleItalic);
    if (const int rot = XmlInt(list, "rot"))
        setRotation(rot);
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsTagItem* item)
{
    s << static_cast<TGraphicsTextItem*>(item);
    s << item->name << item->value;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsTagItem* item)
{
    s >> static_cast<TGraphicsTextItem*>(item);
    QString name;
    QString value;
    s >> name >> value;
    // On a failed read the tag's name and value stay as they were.
    if (s.status() != QDataStream::Ok)
        return s;
    // Without update the displayed text is not changed.
    item->SetName(name, false);
    item->SetValue(value, false);
    return s;
}
