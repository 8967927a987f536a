/*
 * Keeps one symbol of a component as a list of owned graphics items and, beside it, the text lines
 * of its library element, and converts between the two forms. FromXml only gathers the element's
 * lines into itemDefines. CreateItemsFromDefines later turns those lines into items, and ToXml
 * rebuilds the lines from the current items before writing them. The name and swap level are held
 * as text in columns 1 and 2 of the tree node, so their getters and setters read and write that
 * node. The binary operators handle the older record, and CreatePartItem copies the items into a
 * new sheet item.
 */
#include "objects/library/TPart.h"

#include "application/TApplication.h"
#include "graphics/base/TGraphicsItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TItemDefines.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TTreeIcons.h"

#include <QDataStream>
#include <QIcon>
#include <QTextStream>

namespace {

// Items of a record beyond this are not written: the count field must stay below 65,535.
constexpr int maxRecordItems = 65530;

// The item of a symbol element; all but a pin start on the Part layer.
TGraphicsItem* CreateSymbolItem(QString const& line)
{
    TGraphicsItem* item = nullptr;
    // A pin returns before the Part layer is set below, so it keeps whatever layer its own
    // constructor gives it.
    if (line.startsWith(QLatin1String("<pin")))
        return new TGraphicsPinItem(nullptr);
    if (line.startsWith(QLatin1String("<line")))
        item = new TGraphicsLineItem(nullptr);
    else if (line.startsWith(QLatin1String("<rect")))
        item = new TGraphicsRectItem(nullptr);
    else if (line.startsWith(QLatin1String("<ellipse")))
        item = new TGraphicsEllipseItem(nullptr);
    else if (line.startsWith(QLatin1String("<arc")))
        item = new TGraphicsArcItem(nullptr);
    else if (line.startsWith(QLatin1String("<polygon")))
        item = new TGraphicsPolygonItem(nullptr);
    else if (line.startsWith(QLatin1String("<polyline")))
        item = new TGraphicsPolylineItem(nullptr);
    else if (line.startsWith(QLatin1String("<text")))
        item = new TGraphicsTextItem(nullptr);
    // A tag not listed above, such as "<attr", leaves the item null; the caller handles those
    // lines itself.
    if (item)
        item->SetLayer(Selvane::SchPart);
    return item;
}

} // namespace

// The TObject name stays empty because the part's name lives in column 1 of the node.
// SetActive(false) also sets the inactive icon for the current theme.
TPart::TPart(TComponent* component, QString const& name)
    : TObject(QString())
    , component(component)
{
    treeItem.setFlags(Qt::ItemIsEnabled);
    treeItem.setText(1, name);
    treeItem.setText(2, QStringLiteral("0"));
    SetActive(false);
}

// The items are deep-copied, so the two parts never delete the same item. The component pointer is
// shared, and itemDefines are not copied.
TPart::TPart(TPart const& other)
    : TObject(QString())
    , component(other.component)
{
    description = other.description;
    treeItem.setFlags(Qt::ItemIsEnabled);
    treeItem.setText(1, other.Name());
    SetSwapLevel(other.SwapLevel());
    items = TItemDefines::CopyItems(other.items);
}

TPart& TPart::operator=(TPart const& other)
{
    // Without this check, SetGraphicsItems below would delete this part's items and then copy the
    // already-deleted list.
    if (&other == this)
        return *this;
    SetGraphicsItems(TItemDefines::CopyItems(other.items));
    active = false;
    component = other.component;
    SetName(other.Name());
    description = other.description;
    SetSwapLevel(other.SwapLevel());
    return *this;
}

TPart::~TPart()
{
    // The part owns its items; a sheet item made by CreatePartItem gets copies and does not hold
    // these.
    qDeleteAll(items);
}

QString TPart::Name() const
{
    return treeItem.text(1);
}

void TPart::SetName(QString const& name)
{
    treeItem.setText(1, name);
}

int TPart::SwapLevel() const
{
    // The mask keeps the result in 0..255. For example, the text "300" gives 300 & 0xFF = 44, and
    // text that is not a number gives 0 through toInt.
    return treeItem.text(2).toInt() & 0xFF;
}

void TPart::SetSwapLevel(int level)
{
    // The same mask is applied on write, so a level of -1 is stored as "255".
    treeItem.setText(2, QString::number(level & 0xFF));
}

TLibrary* TPart::Library() const
{
    return component ? component->library : nullptr;
}

QList<TGraphicsPinItem*> TPart::GraphicsPinItems() const
{
    QList<TGraphicsPinItem*> pins;
    // Pins are found by their type() value, and only then is the static_cast made.
    for (TGraphicsItem* item : items)
        if (item->type() == Selvane::ItemPin)
            pins << static_cast<TGraphicsPinItem*>(item);
    return pins;
}

TGraphicsPinItem* TPart::PinAtNumber(QString const& number) const
{
    for (TGraphicsPinItem* pin : GraphicsPinItems())
        if (pin->Number() == number)
            return pin;
    return nullptr;
}

bool TPart::DeletePin(TGraphicsPinItem* pin)
{
    // removeOne runs first, so a pin that belongs to another part, or no part, is never freed
    // here.
    if (!pin || !items.removeOne(pin))
        return false;
    delete pin;
    return true;
}

void TPart::SetGraphicsItems(QList<TGraphicsItem*> const& newItems)
{
    TItemDefines::ReplaceItems(items, newItems, true);
}

void TPart::SetActive(bool on)
{
    active = on;
    UpdateTheme();
}

void TPart::UpdateTheme()
{
    // With no application object the light-theme icon is used. Icons come from the shared cache,
    // keyed by path.
    TApplication* app = TApplication::Instance();
    QString path;
    if (active)
        path = QStringLiteral(":/objects/activeTreeItem.png");
    else if (app && app->darkTheme)
        path = QStringLiteral(":/objects/partItemDark.png");
    else
        path = QStringLiteral(":/objects/partItem.png");
    treeItem.setIcon(1, TTreeIcons::Icon(path));
}

void TPart::CreateItemDefines()
{
    // Replaces whatever lines FromXml gathered with lines made from the items as they are now.
    itemDefines = TItemDefines::FromItems(items);
}

void TPart::CreateItemsFromDefines()
{
    // With no lines, any items the part already has are left as they are.
    if (itemDefines.isEmpty())
        return;
    TLibrary* library = Library();
    // Without a library, format 6 is assumed for AdjustForFormat.
    const int format = library ? library->format : 6;
    int index = 0;
    while (index < itemDefines.size()) {
        // index moves past the opening line before the item reads, so the item's FromXml gets the
        // position of the element's following lines.
        QString line = itemDefines.at(index++);
        if (TGraphicsItem* item = CreateSymbolItem(line)) {
            // preset is the layer CreateSymbolItem gave (the Part layer, or the pin's own), kept
            // so it can be restored if the element names none.
            const int preset = item->layer;
            item->FromXml(line, itemDefines, index);
            // Only a layer of the element's own replaces the Part layer.
            if (item->layer == Selvane::LayerNone)
                item->SetLayer(Selvane::Layer(preset));
            TItemDefines::AdjustForFormat(item, format);
            items.append(item);
        } else if (line.startsWith(QLatin1String("<attr"))) {
            // An attr line becomes a text item; the RefDes, Value and Part layers are handed over
            // for it to pick from.
            if (TGraphicsItem* text = TItemDefines::FromAttrLine(line, Selvane::SchRefDes, Selvane::SchValue, Selvane::SchPart))
                items.append(text);
        }
    }
}

bool TPart::FromXml(QString& line, QTextStream* stream)
{
    const QString name = StrFromXml(line, QStringLiteral("name"));
    // An empty or missing name attribute keeps the name the part already has.
    if (!name.isEmpty())
        SetName(name);
    SetSwapLevel(IntFromXml(line, QStringLiteral("swap")));
    // Without a stream only the opening line's attributes are read, and the result is false.
    if (!stream)
        return false;
    while (!stream->atEnd()) {
        const QString next = stream->readLine();
        // The table pairs each tag with the closing line of an element that spans several lines
        // (polygon, polyline, text); a null closing line marks a one-line element.
        const TItemDefines::Take take = TItemDefines::TakeElement(
            next, stream,
            {{"<pin", nullptr}, {"<line", nullptr}, {"<rect", nullptr}, {"<attr", nullptr}, {"<ellipse", nullptr},
             {"<arc", nullptr}, {"<polygon", "</polygon>"}, {"<polyline", "</polyline>"}, {"<text", "</text>"}},
            itemDefines);
        if (take == TItemDefines::StreamEnded)
            return false;
        // The result is true only on a "</part>" line that is not taken as an element; reaching
        // the end of the stream first gives false.
        if (take == TItemDefines::NoElement && next.startsWith(QLatin1String("</part>")))
            return true;
    }
    return false;
}

void TPart::ToXml(QTextStream& stream)
{
    stream << "<part" << StrToXml(QStringLiteral("name"), Name());
    // A swap level of 0 is left out of the element.
    if (const int swap = SwapLevel())
        stream << IntToXml(QStringLiteral("swap"), swap);
    stream << ">\n";
    // The lines are rebuilt here, so the file shows the items as they are now, not the lines last
    // read.
    CreateItemDefines();
    if (!itemDefines.isEmpty())
        stream << itemDefines.join(QLatin1Char('\n')) << '\n';
    stream << "</part>\n";
}

TGraphicsPartItem* TPart::CreatePartItem() const
{
    auto* item = new TGraphicsPartItem(nullptr);
    item->SetGraphicsItems(items, true);
    item->swapLevel = quint8(SwapLevel());
    if (component) {
        item->SetRefDes(component->refDes);
        item->SetValue(component->value);
        // The part number is the 1-based place in the component's list: the second of three parts
        // gets 2. A single-part component leaves the field at its default.
        if (component->parts.size() >= 2)
            item->partNumber = quint8(component->parts.indexOf(const_cast<TPart*>(this)) + 1);
    }
    // Again, now that the label can show the part number.
    item->SetRefDes(item->refDes);
    return item;
}

QDataStream& operator<<(QDataStream& s, TPart* part)
{
    // The count is capped. For example, 70000 items write 65530 and drop the rest. 65530 passes
    // the qint16 cast as the same 16 bits, which the reader takes back as quint16.
    const int count = qMin(part->items.size(), maxRecordItems);
    s << part->Name() << part->description << qint8(part->SwapLevel()) << qint16(count);
    for (int i = 0; i < count; ++i)
        s << part->items.at(i);
    return s;
}

QDataStream& operator>>(QDataStream& s, TPart* part)
{
    // Everything is read into locals first, so the part changes only after the whole record has
    // read.
    QString name;
    QString description;
    qint8 swap = 0;
    quint16 count = 0;
    s >> name >> description >> swap >> count;
    QList<TGraphicsItem*> read;
    // No room is reserved for the count: reading stops as soon as the stream fails.
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        TGraphicsItem* item = nullptr;
        s >> &item;
        // A null item stops the loop. If the stream is still Ok, the items read before it are kept
        // as the whole list.
        if (!item)
            break;
        read.append(item);
    }
    if (s.status() != QDataStream::Ok) {
        // A damaged record changes nothing.
        qDeleteAll(read);
        return s;
    }
    part->SetName(name);
    part->description = description;
    // The cast to quint8 turns a stored -1 into 255 before the setter masks it.
    part->SetSwapLevel(quint8(swap));
    part->SetGraphicsItems(read);
    return s;
}
