/*
 * Holds one footprint as a list of owned graphics items and moves it between three forms: the
 * library text file, the older binary record and a board footprint item. Reading text takes two
 * steps: FromXml only collects element lines into itemDefines, and CreateItemsFromDefines turns
 * them into items once the owning library and its format are known. ToXml rebuilds itemDefines
 * from the items before writing them. UpdateStatus derives the status bits from the items, and the
 * static helpers turn any status byte into a level, texts, an icon or a color; SetOpen and
 * SetActive keep active tied to open and redraw the node icon.
 */
#include "objects/library/TPackage.h"

#include "application/TApplication.h"
#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TItemDefines.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TTreeIcons.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QSet>
#include <QTextStream>

#include <cmath>

namespace {

// Both constructors and the assignment store this under Qt::UserRole in column 0, so the node
// carries its kind.
const QString kindWord = QStringLiteral("Package");

// One status bit with its short text for the status line and its long text for the error list.
struct StatusText {
    quint8 bit;
    char const* shortText;
    char const* longText;
};

// In the order the texts are listed.
const StatusText statusTexts[] = {
    {TPackage::NoNumberedPads, QT_TRANSLATE_NOOP("QObject", "No numbered pads"),
     QT_TRANSLATE_NOOP("QObject", "[Error] No numbered pads")},
    {TPackage::SamePadNumbers, QT_TRANSLATE_NOOP("QObject", "Same pad numbers"),
     QT_TRANSLATE_NOOP("QObject", "[Error] Same pad numbers")},
    {TPackage::NoSilkscreen, QT_TRANSLATE_NOOP("QObject", "No silkscreen"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] No silkscreen graphics")},
    {TPackage::NoAssembly, QT_TRANSLATE_NOOP("QObject", "No assembly"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] No assembly graphics")},
    {TPackage::NoCourtyard, QT_TRANSLATE_NOOP("QObject", "No courtyard"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] No courtyard")},
};

// Looks the text up in the same "QObject" context in which QT_TRANSLATE_NOOP marked it, so the
// marked texts and the lookups agree.
QString Tr(char const* text)
{
    return QCoreApplication::translate("QObject", text);
}

// True only for a linked text item whose text equals the given placeholder, such as "<RefDes>";
// the type test comes before the cast, so other item kinds are rejected without it.
bool IsPlaceholder(TGraphicsItem const* item, QString const& text)
{
    return item->type() == Selvane::ItemLinkedText
        && static_cast<TGraphicsLinkedTextItem const*>(item)->text == text;
}

// Maps the opening tag of a stored element line to an empty item of that kind; the item reads its
// own attributes afterwards. "<polygon" and "<polyline" part after "<poly", so their order here
// does not matter; "<attr" and unknown tags give null.
TGraphicsItem* CreateFootprintItem(QString const& line)
{
    if (line.startsWith(QLatin1String("<pad")))
        return new TGraphicsPadItem(nullptr);
    if (line.startsWith(QLatin1String("<line")))
        return new TGraphicsLineItem(nullptr);
    if (line.startsWith(QLatin1String("<rect")))
        return new TGraphicsRectItem(nullptr);
    if (line.startsWith(QLatin1String("<text")))
        return new TGraphicsTextItem(nullptr);
    if (line.startsWith(QLatin1String("<ellipse")))
        return new TGraphicsEllipseItem(nullptr);
    if (line.startsWith(QLatin1String("<arc")))
        return new TGraphicsArcItem(nullptr);
    if (line.startsWith(QLatin1String("<polygon")))
        return new TGraphicsPolygonItem(nullptr);
    if (line.startsWith(QLatin1String("<polyline")))
        return new TGraphicsPolylineItem(nullptr);
    if (line.startsWith(QLatin1String("<hole")))
        return new TGraphicsHoleItem(nullptr);
    if (line.startsWith(QLatin1String("<keepout")))
        return new TGraphicsKeepoutItem(nullptr);
    return nullptr;
}

// Three floats in x, y, z order, the layout ReadVector expects.
void WriteVector(QDataStream& s, QVector3D const& v)
{
    s << v.x() << v.y() << v.z();
}

void ReadVector(QDataStream& s, QVector3D& v)
{
    // Starts from zeros, so the vector is defined whatever the stream holds.
    float x = 0, y = 0, z = 0;
    s >> x >> y >> z;
    v = QVector3D(x, y, z);
}

} // namespace

// A new package starts closed and inactive, with the closed icon set by SetActive(false) and the
// NoNumberedPads status until UpdateStatus runs.
TPackage::TPackage(QString const& name)
    : TObject(name)
{
    treeItem.setData(0, Qt::UserRole, kindWord);
    SetActive(false);
}

// The copy gets the name, description, other fields and deep copies of the items, but not
// itemDefines, and starts neither open nor active; it shares the library pointer without owning
// it.
TPackage::TPackage(TPackage const& other)
    : TObject(other.treeItem.text(0))
{
    description = other.description;
    treeItem.setData(0, Qt::UserRole, kindWord);
    CopyFrom(other);
    SetActive(false);
    items = TItemDefines::CopyItems(other.items);
}

TPackage& TPackage::operator=(TPackage const& other)
{
    if (&other == this)
        return *this;
    // The copies are taken before anything changes; SetGraphicsItems then deletes the old items
    // and takes these.
    const QList<TGraphicsItem*> copies = TItemDefines::CopyItems(other.items);
    // The assigned package starts neither open nor active.
    open = false;
    active = false;
    treeItem.setText(0, other.treeItem.text(0));
    description = other.description;
    SetGraphicsItems(copies);
    CopyFrom(other);
    treeItem.setData(0, Qt::UserRole, kindWord);
    return *this;
}

// Copies the fields outside the items and the node, the unowned library pointer included.
void TPackage::CopyFrom(TPackage const& other)
{
    library = other.library;
    libraryName = other.libraryName;
    status = other.status;
    auxLength = other.auxLength;
    modelName = other.modelName;
    modelOffset = other.modelOffset;
    modelAngle = other.modelAngle;
    modelScale = other.modelScale;
    modelScaleLinked = other.modelScaleLinked;
}

// The package owns its items.
TPackage::~TPackage()
{
    qDeleteAll(items);
}

// Starts with every "missing" bit set and clears each one as soon as an item proves the opposite;
// SamePadNumbers starts clear and can only be set. Pads never count for a layer, and pads without
// a number are ignored entirely. Example: pads "1", "2", "1" and one silkscreen line give
// NoCourtyard | NoAssembly | SamePadNumbers = 0x26.
quint8 TPackage::UpdateStatus()
{
    status = NoNumberedPads | NoCourtyard | NoAssembly | NoSilkscreen;
    QSet<QString> seen;
    for (TGraphicsItem* item : items) {
        if (item->type() == Selvane::ItemPad) {
            const QString& number = static_cast<TGraphicsPadItem*>(item)->number;
            if (number.isEmpty())
                continue;
            status &= ~NoNumberedPads;
            // The first pad with a number is only recorded; each later pad with the same number
            // sets the bit.
            if (seen.contains(number))
                status |= SamePadNumbers;
            else
                seen.insert(number);
            continue;
        }
        switch (item->layer) {
        case Selvane::TopCourtyard:
        case Selvane::BotCourtyard:
            status &= ~NoCourtyard;
            break;
        case Selvane::TopSilk:
        case Selvane::BotSilk:
            // The placeholders stand on the silkscreen but draw no footprint graphics.
            if (item->type() != Selvane::ItemLinkedText)
                status &= ~NoSilkscreen;
            break;
        case Selvane::TopAssembly:
        case Selvane::BotAssembly:
            status &= ~NoAssembly;
            break;
        default:
            break;
        }
    }
    return status;
}

// Chooses the icon by the level from StatusId: error, warning or OK.
QIcon TPackage::StatusIcon() const
{
    switch (StatusId(status)) {
    case 2:
        return QIcon(QStringLiteral(":/state/stateErr.png"));
    case 1:
        return QIcon(QStringLiteral(":/state/stateWarn.png"));
    default:
        return QIcon(QStringLiteral(":/state/stateOk.png"));
    }
}

// Bits above 0x0F are the pad errors, so any of them gives 2; layer bits alone give 1 and zero
// gives 0. Example: 0x06 gives 1, 0x16 gives 2.
int TPackage::StatusId(unsigned char status)
{
    if (status > 0x0F)
        return 2;
    return status != 0 ? 1 : 0;
}

// Short texts of the set bits in table order, each followed by "; ", so 0x11 gives "No numbered
// pads; No silkscreen; ". A set bit without a table entry adds nothing.
QString TPackage::sStatusStr(unsigned char status)
{
    if (status == 0)
        return Tr(QT_TRANSLATE_NOOP("QObject", "No errors"));
    QString text;
    for (StatusText const& entry : statusTexts)
        if (status & entry.bit)
            text += Tr(entry.shortText) + QStringLiteral("; ");
    return text;
}

// One long text per set bit in table order, joined with CRLF; empty for zero.
QString TPackage::sStatusErrors(unsigned char status)
{
    QStringList lines;
    for (StatusText const& entry : statusTexts)
        if (status & entry.bit)
            lines << Tr(entry.longText);
    return lines.join(QStringLiteral("\r\n"));
}

// Tells the user what the level from StatusId allows them to do with the package.
QString TPackage::sStatusDescription(unsigned char status)
{
    switch (StatusId(status)) {
    case 2:
        return Tr(QT_TRANSLATE_NOOP("QObject", "You can't connect this package to a component or add it to a PCB."));
    case 1:
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "You can use this package, but some functions of the PCB editor may not work correctly."));
    default:
        return Tr(QT_TRANSLATE_NOOP("QObject",
                                    "No errors found. You can connect this package to a component or add it to a PCB."));
    }
}

// Red, yellow or green by the same level.
QColor TPackage::sStatusColor(unsigned char status)
{
    switch (StatusId(status)) {
    case 2:
        return QColor(Qt::red);
    case 1:
        return QColor(Qt::yellow);
    default:
        return QColor(Qt::green);
    }
}

// Number texts in item order with duplicates kept, one for each numbered pad.
QStringList TPackage::PadNumbers() const
{
    QStringList numbers;
    for (TGraphicsPadItem* pad : GraphicsPadItems())
        numbers << pad->number;
    return numbers;
}

// Only pads with a non-empty number, so every pad lookup below skips unnumbered pads.
QList<TGraphicsPadItem*> TPackage::GraphicsPadItems() const
{
    QList<TGraphicsPadItem*> pads;
    for (TGraphicsItem* item : items)
        if (item->type() == Selvane::ItemPad && !static_cast<TGraphicsPadItem*>(item)->number.isEmpty())
            pads << static_cast<TGraphicsPadItem*>(item);
    return pads;
}

// First numbered pad in item order with that number; null when there is none, and so always null
// for an empty number.
TGraphicsPadItem* TPackage::PadAtNumber(QString const& number) const
{
    for (TGraphicsPadItem* pad : GraphicsPadItems())
        if (pad->number == number)
            return pad;
    return nullptr;
}

void TPackage::SetGraphicsItems(QList<TGraphicsItem*> const& newItems)
{
    TItemDefines::ReplaceItems(items, newItems, false);
}

// Example: "SOIC8@2" gives "SOIC8"; a name without "@" comes back whole.
QString TPackage::BaseName() const
{
    return treeItem.text(0).section(QLatin1Char('@'), 0, 0);
}

// Without an owning library there is no order to keep.
void TPackage::NameChanged()
{
    if (library)
        library->KeepInOrder(this);
}

// Closing also clears active, so active does not outlive open.
void TPackage::SetOpen(bool on)
{
    open = on;
    if (!on)
        active = false;
    UpdateIcons();
}

// Activating also opens, the other half of the same rule.
void TPackage::SetActive(bool on)
{
    active = on;
    if (on)
        open = true;
    UpdateIcons();
}

// Active wins over open; the open and closed icons each come in a light and a dark theme variant.
void TPackage::UpdateIcons()
{
    QString path;
    if (active)
        path = QStringLiteral(":/objects/activeTreeItem.png");
    else if (open)
        path = TApplication::DarkTheme() ? QStringLiteral(":/objects/packageOpenedItemDark.png")
                           : QStringLiteral(":/objects/packageOpenedItem.png");
    else
        path = TApplication::DarkTheme() ? QStringLiteral(":/objects/packageClosedItemDark.png")
                           : QStringLiteral(":/objects/packageClosedItem.png");
    treeItem.setIcon(0, TTreeIcons::Icon(path));
}

// The component is looked up by the part's component name only when both the part and the library
// exist; otherwise the other overload gets null and leaves the pad names alone.
TGraphicsPackageItem* TPackage::CreatePackageItem(TGraphicsPartItem* part) const
{
    return CreatePackageItem(part, part && library ? library->FindComponent(part->componentName) : nullptr);
}

TGraphicsPackageItem* TPackage::CreatePackageItem(TGraphicsPartItem* part, TComponent const* component) const
{
    auto* item = new TGraphicsPackageItem(nullptr);
    item->SetGraphicsItems(items, true);
    // The full node name, with any "@" suffix; the assignation below is looked up by the same full
    // name.
    item->packageName = treeItem.text(0);
    if (!part) {
        // Without a part the footprint belongs to no component: id 0 and both labels hidden.
        item->componentId = 0;
        item->SetRefDesVisible(false);
        item->SetValueVisible(false);
        return item;
    }
    item->componentId = part->componentId;
    item->SetRefDes(part->refDes);
    item->SetValue(part->value);

    // The pads show the pin names of the component's assignation for this package.
    TPackageAssignation const* assignation =
        component ? component->PackageAssignation(treeItem.text(0)) : nullptr;
    if (assignation) {
        // Maps each pad number to its pin number and pin name.
        const QHash<QString, QPair<QString, QString>> padPins = assignation->PadPins();
        for (TGraphicsPadItem* pad : item->PadItems(true)) {
            // A pad the assignation does not list gets an empty name, since value() returns an
            // empty pair.
            pad->name = padPins.value(pad->number).second;
            // The text paths are rebuilt so that the new name shows.
            pad->UpdateTextPaths();
        }
    }
    return item;
}

// Writes the opening tag with the name and the optional lib attribute, the description, the model,
// then the item element lines rebuilt from the current items.
void TPackage::ToXml(QTextStream& stream)
{
    stream << "<package" << StrToXml(QStringLiteral("name"), treeItem.text(0));
    if (!libraryName.isEmpty())
        stream << StrToXml(QStringLiteral("lib"), libraryName);
    stream << ">\n";
    if (!description.isEmpty())
        stream << "<description>\n" << TextToXml(description, true) << "\n</description>\n";

    // The model element is written only when there is a model name; each vector is left out when
    // it is all zero, and each zero component is left out of its element.
    if (!modelName.isEmpty()) {
        stream << "<model" << StrToXml(QStringLiteral("name"), modelName) << ">\n";
        if (!modelOffset.isNull()) {
            stream << "<offset";
            if (modelOffset.x() != 0)
                stream << RealToXml(QStringLiteral("x"), modelOffset.x(), false);
            if (modelOffset.y() != 0)
                stream << RealToXml(QStringLiteral("y"), modelOffset.y(), false);
            if (modelOffset.z() != 0)
                stream << RealToXml(QStringLiteral("z"), modelOffset.z(), false);
            stream << "/>\n";
        }
        if (!modelScale.isNull()) {
            stream << "<scale";
            // A linked scale writes only x, which reading copies to y and z; an unlinked one
            // writes link="n" and all three. Example: a linked (150, 150, 150) becomes a scale
            // element with x alone and reads back as (150, 150, 150).
            if (!modelScaleLinked)
                stream << StrToXml(QStringLiteral("link"), QStringLiteral("n"));
            if (modelScale.x() != 0)
                stream << RealToXml(QStringLiteral("x"), modelScale.x(), false);
            if (!modelScaleLinked && modelScale.y() != 0)
                stream << RealToXml(QStringLiteral("y"), modelScale.y(), false);
            if (!modelScaleLinked && modelScale.z() != 0)
                stream << RealToXml(QStringLiteral("z"), modelScale.z(), false);
            stream << "/>\n";
        }
        if (!modelAngle.isNull()) {
            stream << "<angle";
            if (modelAngle.x() != 0)
                stream << RealToXml(QStringLiteral("x"), modelAngle.x(), false);
            if (modelAngle.y() != 0)
                stream << RealToXml(QStringLiteral("y"), modelAngle.y(), false);
            if (modelAngle.z() != 0)
                stream << RealToXml(QStringLiteral("z"), modelAngle.z(), false);
            stream << "/>\n";
        }
        stream << "</model>\n";
    }

    // Overwrites itemDefines from the items, so what gets written is the items as they are now,
    // with every edit since reading.
    CreateItemDefines();
    if (!itemDefines.isEmpty())
        stream << itemDefines.join(QLatin1Char('\n')) << '\n';
    stream << "</package>\n";
}

void TPackage::CreateItemDefines()
{
    itemDefines = TItemDefines::FromItems(items);
}

// Collects element lines into itemDefines without creating items, which CreateItemsFromDefines
// does later. Returns true only at "</package>", and false on a null stream, at the end of the
// stream, or when a description or element is not closed before the stream ends; unknown lines are
// skipped.
bool TPackage::FromXml(QString& line, QTextStream* stream)
{
    libraryName = StrFromXml(line, QStringLiteral("lib"));
    if (!stream)
        return false;
    QString next;
    bool pending = false; // a line read past the model element, still to be looked at
    for (;;) {
        if (!pending) {
            if (stream->atEnd())
                return false;
            next = stream->readLine();
        }
        pending = false;

        // Element lines go to itemDefines; the four kinds with a closing tag span several lines
        // and are taken up to that tag.
        const TItemDefines::Take take = TItemDefines::TakeElement(
            next, stream,
            {{"<pad", nullptr}, {"<line", nullptr}, {"<rect", nullptr}, {"<ellipse", nullptr}, {"<arc", nullptr},
             {"<attr", nullptr}, {"<hole", nullptr}, {"<polygon", "</polygon>"}, {"<polyline", "</polyline>"},
             {"<keepout", "</keepout>"}, {"<text", "</text>"}},
            itemDefines);
        if (take == TItemDefines::StreamEnded)
            return false;
        if (take == TItemDefines::Taken)
            continue;

        if (next.startsWith(QLatin1String("<model"))) {
            // ReadModel leaves the first line it did not take in next, so that line gets its turn
            // on the next pass instead of being read past.
            ReadModel(next, stream);
            // Only the closing line of the model is dropped: anything else is an element line.
            pending = !next.isNull() && !next.startsWith(QLatin1String("</model>"));
        } else if (next.startsWith(QLatin1String("<description>"))) {
            // A null result means the stream ended inside the description.
            const QString text = XmlTextFromStr(next, stream, true);
            if (text.isNull())
                return false;
            description = text;
        } else if (next.startsWith(QLatin1String("</package>"))) {
            return true;
        }
    }
}

// Leaves in `line` the line after the last model line it took (null at the end of the stream).
void TPackage::ReadModel(QString& line, QTextStream* stream)
{
    modelName = StrFromXml(line, QStringLiteral("name"));
    // At the end of the stream the line becomes null, which FromXml tests.
    auto readNext = [&]() { line = stream->atEnd() ? QString() : stream->readLine(); };
    auto readVector = [&](QVector3D& v) {
        const QList<QStringRef> list = XmlParams(&line);
        v = QVector3D(XmlFloat(list, "x", false), XmlFloat(list, "y", false), XmlFloat(list, "z", false));
    };
    // Offset, scale and angle are taken only in that order and each is optional; the first line
    // that fits none of them ends the model. Example: a model with only an angle reads "<angle",
    // passes the first two tests, takes the angle and stops at "</model>".
    readNext();
    if (line.startsWith(QLatin1String("<offset"))) {
        readVector(modelOffset);
        readNext();
    }
    if (line.startsWith(QLatin1String("<scale"))) {
        const QList<QStringRef> list = XmlParams(&line);
        // Any link value other than "n", a missing one included, means linked, so x sets all three
        // components.
        modelScaleLinked = XmlStrRef(list, "link") != QLatin1String("n");
        const float x = XmlFloat(list, "x", false);
        if (modelScaleLinked)
            modelScale = QVector3D(x, x, x);
        else
            modelScale = QVector3D(x, XmlFloat(list, "y", false), XmlFloat(list, "z", false));
        readNext();
    }
    if (line.startsWith(QLatin1String("<angle"))) {
        readVector(modelAngle);
        readNext();
    }
}

void TPackage::CreateItemsFromDefines()
{
    // Format 6 is used when there is no library.
    const int format = library ? library->format : 6;
    const int n = itemDefines.size();
    int index = 0;
    while (index < n) {
        QString line = itemDefines.at(index++);
        if (TGraphicsItem* item = CreateFootprintItem(line)) {
            // The item gets the shared index and can move it past the extra lines of a multi-line
            // element, so the loop goes on after them; items are appended to any already present.
            item->FromXml(line, itemDefines, index);
            TItemDefines::AdjustForFormat(item, format);
            items.append(item);
        } else if (line.startsWith(QLatin1String("<attr"))) {
            if (TGraphicsItem* text = TItemDefines::FromAttrLine(line, Selvane::TopSilk, Selvane::TopSilk, Selvane::TopSilk))
                items.append(text);
        }
    }
}

QDataStream& operator<<(QDataStream& s, TPackage* package)
{
    // Writes the count and the items, then the tail with the vectors in offset, angle, scale order
    // and an empty string last; the name, description and status are not written.
    s << qint32(package->items.size());
    for (TGraphicsItem* item : package->items)
        s << item;
    s << package->auxLength << package->modelName;
    WriteVector(s, package->modelOffset);
    WriteVector(s, package->modelAngle);
    WriteVector(s, package->modelScale);
    s << package->modelScaleLinked << QString();
    return s;
}

QDataStream& operator>>(QDataStream& s, TPackage* package)
{
    // The record is read into locals, and the package changes only when the whole record has been
    // read without a failure.
    QString name;
    QString description;
    qint8 status = 0;
    // Only a package whose library has format 2 or lower reads the leading name, description and
    // status; without a library the record is read in the newer layout.
    const bool oldFormat = package->library && package->library->format <= 2;
    if (oldFormat)
        s >> name >> description >> status;

    qint32 count = 0;
    s >> count;
    // A corrupt count fails the status test after the tail, so the record is discarded.
    if (count < 0)
        s.setStatus(QDataStream::ReadCorruptData);
    QList<TGraphicsItem*> kept;
    TGraphicsLinkedTextItem* refDes = nullptr;
    TGraphicsLinkedTextItem* value = nullptr;
    // No room is reserved for the count: reading stops as soon as the stream fails.
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        TGraphicsItem* item = nullptr;
        s >> &item;
        // A null item ends the items early without failing the stream.
        if (!item)
            break;
        // Only the first RefDes placeholder and the first value placeholder are kept; later ones
        // are deleted.
        if (IsPlaceholder(item, QStringLiteral("<RefDes>"))) {
            if (refDes) {
                delete item;
                continue;
            }
            refDes = static_cast<TGraphicsLinkedTextItem*>(item);
        } else if (IsPlaceholder(item, QStringLiteral("<Value>"))) {
            if (value) {
                delete item;
                continue;
            }
            value = static_cast<TGraphicsLinkedTextItem*>(item);
        }
        kept.append(item);
    }
    // A value label left far off the footprint (beyond 500 mm) is brought back under the RefDes.
    constexpr double farOff = 5905.511811023623;
    // One coordinate beyond the limit is enough; without a RefDes the value label goes to the
    // origin.
    if (value && (std::fabs(value->pos().x()) > farOff || std::fabs(value->pos().y()) > farOff))
        value->setPos(refDes ? refDes->pos() + QPointF(0, 59.05511811023622) : QPointF(0, 0));

    float auxLength = 0;
    QString modelName;
    QVector3D offset, angle, scale;
    bool linked = true;
    QString dropped;
    s >> auxLength >> modelName;
    ReadVector(s, offset);
    ReadVector(s, angle);
    ReadVector(s, scale);
    s >> linked >> dropped;
    TGraphicsItemRecord::CheckFinite(s, {auxLength, offset.x(), offset.y(), offset.z(), angle.x(), angle.y(),
                                         angle.z(), scale.x(), scale.y(), scale.z()});
    if (s.status() != QDataStream::Ok) {
        // A damaged record changes nothing.
        qDeleteAll(kept);
        return s;
    }

    // The old layout's name, description and status are applied only now that the record is known
    // to be whole; the status, read signed, is kept as its unsigned bits.
    if (oldFormat) {
        package->treeItem.setText(0, name);
        package->description = description;
        package->status = quint8(status);
    }
    package->SetGraphicsItems(kept);
    package->auxLength = auxLength;
    package->modelName = modelName;
    package->modelOffset = offset;
    package->modelAngle = angle;
    package->modelScale = scale;
    package->modelScaleLinked = linked;
    return s;
}
