/*
 * Reads an Eagle XML library into a TLibrary. The bytes are first checked or repaired as UTF-8,
 * then a QXmlStreamReader hands each start and end element to handlers chosen by the element's
 * name. Inside a package or symbol, wires, pads, pins, texts and other shapes become graphics
 * items gathered in items while a bounding box grows; the closing tag shifts them to a fixed
 * margin and turns them into a TPackage added to the library or a TPart kept in parts. Device
 * sets, gates, devices and connects are recorded as EagleDevice entries, and when the library
 * element closes CreateComponents builds components from them, taking or copying parts and
 * assigning packages. CreateLibrary must be called before parsing, since packages and components
 * are added only while a library exists, and TakeLibrary hands the result over only after a
 * successful parse.
 */
#include "objects/import/eagle/TParserEagleLibrary.h"

#include "application/fonts/TFont.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "workspace/TWorkspace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QFile>
#include <QLineF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtMath>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Compared against values already converted by XmlValReal: two points closer than this in both
// coordinates count as one, so zero-length wires, empty rectangles and circles with a smaller
// radius are dropped.
constexpr double minDistance = 0.01;
// Where the lowest corner of every imported package and symbol is put: 30 mm from the origin.
constexpr double originMargin = 30 * TWorkspace::SceneUnitsPerMm;
// Eagle nests its elements about ten deep; 256 levels leave room for any library and stay far
// from the stack the reader needs.
constexpr int maxDepth = 256;

// Eagle writes UTF-8, and a library that names no other encoding is read as UTF-8 with every
// byte that is not UTF-8 (a stray Latin-1 letter in a description) taken as a replacement
// character, rather than the whole library refused. Another encoding, named by a byte order mark
// or the XML declaration, is left to the XML reader.
bool DeclaresOtherEncoding(QByteArray const& bytes)
{
    // The UTF-16 byte order marks, or a zero byte first or second (for example "<\0?\0"), mean 16-
    // or 32-bit text, which the XML reader detects by itself.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith('\0')
        || (bytes.size() > 1 && bytes.at(1) == '\0'))
        return true;
    // A UTF-8 byte order mark is skipped before looking for the declaration; a file with no XML
    // declaration names no encoding, so it takes the UTF-8 path.
    int const start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(start, 5) != "<?xml")
        return false;
    // The declaration ends the first line; a longer one is broken anyway.
    int end = bytes.indexOf("?>", start);
    // With no "?>" or a very long declaration, only the first 1024 bytes after the start are
    // searched.
    if (end < 0 || end - start > 1024)
        end = start + 1024;
    // Matches encoding="..." or encoding='...' after whitespace and is compiled once. Latin-1 maps
    // each byte to one character, so an ASCII declaration reads correctly whatever bytes follow
    // it.
    static QRegularExpression const encoding(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    QRegularExpressionMatch const match =
        encoding.match(QString::fromLatin1(bytes.mid(start, end - start)));
    if (!match.hasMatch())
        return false;
    QString const name = match.captured(1);
    // "utf-8" or "UTF8" in any case gives false, so the UTF-8 check applies; "ISO-8859-1" gives
    // true and the bytes go to the reader unchanged.
    return name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0
           && name.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0;
}

// True when the bytes are UTF-8 that decodes without a replacement character: the common case,
// read as it is, without a decoded copy.
bool IsPlainUtf8(QByteArray const& bytes)
{
    // Unsigned bytes, so the comparisons with 0x80 and the masks work on values from 0 to 255.
    auto const* p = reinterpret_cast<uchar const*>(bytes.constData());
    auto const* const end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII, eight bytes at a time.
        quint64 eight;
        // memcpy avoids an unaligned 64-bit load; the mask keeps the top bit of each of the eight
        // bytes, and zero means all eight are ASCII.
        while (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ULL) == 0))
            p += 8;
        if (p == end)
            break;
        uchar const c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // A lead byte 110xxxxx needs one continuation byte, 1110xxxx two and 11110xxx three. A
        // stray continuation byte or 11111xxx gives 0, and a sequence cut off by the end of the
        // data fails because fewer than more + 1 bytes remain.
        int const more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        if (more == 0 || end - p <= more)
            return false;
        // The lead byte carries 5, 4 or 3 payload bits for one, two or three continuations.
        // Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, at least 0x80, so it is
        // accepted.
        uint code = c & (0x3F >> more);
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // The smallest code point each length may carry; C0 80, for example, decodes to 0, below
        // 0x80, so it is overlong.
        static uint const least[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, surrogates, code points beyond Unicode and noncharacters take the
        // decoder's way.
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)
            || (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE)
            return false;
        // Past the lead byte and all its continuation bytes.
        p += more + 1;
    }
    return true;
}

// Both coordinate differences must be below minDistance; a long line that is nearly horizontal
// does not count as close.
bool Close(double a1, double b1, double a2, double b2)
{
    return std::fabs(a1 - a2) < minDistance && std::fabs(b1 - b2) < minDistance;
}

// A zero-length line has no direction to stretch along, so it is left unchanged.
void SetLineLength(QLineF& line, double length)
{
    if (line.length() > 0)
        line.setLength(length);
}

} // namespace

TParserEagleLibrary::TParserEagleLibrary() = default;

TParserEagleLibrary::~TParserEagleLibrary()
{
    // Drops the library if it was not taken, together with the parts, items and device records
    // still held.
    ParserReset(false);
}

// Replaces any earlier library. success is cleared, so TakeLibrary returns nothing until a parse
// reaches the end of a library element.
void TParserEagleLibrary::CreateLibrary(QString const& path)
{
    delete library;
    library = new TLibrary(path);
    success = false;
}

TLibrary* TParserEagleLibrary::TakeLibrary()
{
    // The caller takes ownership. library is cleared so that neither the destructor nor
    // ParserReset deletes it; a second call returns nullptr.
    if (!success)
        return nullptr;
    TLibrary* result = library;
    library = nullptr;
    return result;
}

bool TParserEagleLibrary::ParseFile(QString const& fileName)
{
    QFile file(fileName);
    // The reader takes the whole file at once: one too large for a library is refused unread, and
    // one that grows past the limit while read is refused too.
    QByteArray bytes;
    // The helpers write their reason into errorText. Resetting drops the library so that a failed
    // read leaves nothing to take.
    if (!TImportFunc::OpenWholeFile(file, &errorText, QIODevice::ReadOnly)
        || !TImportFunc::ReadWholeFile(file, bytes, &errorText)) {
        ParserReset(false);
        success = false;
        return false;
    }
    file.close();
    // ParseBytes takes its argument by value; the move passes the file's contents on without a
    // copy.
    return ParseBytes(std::move(bytes));
}

bool TParserEagleLibrary::Parse(QIODevice* device)
{
    // Reads everything left in the device and parses it in the same way as a file.
    return ParseBytes(device->readAll());
}

bool TParserEagleLibrary::ParseBytes(QByteArray bytes)
{
    // Only UTF-8 that would not decode cleanly is converted: decoding replaces each bad byte with
    // U+FFFD, and encoding again gives the reader valid UTF-8. For example, a lone Latin-1 0xE9 in
    // "café" announces two continuation bytes that are not there.
    if (!DeclaresOtherEncoding(bytes) && !IsPlainUtf8(bytes))
        bytes = QString::fromUtf8(bytes.constData(), bytes.size()).toUtf8();
    // The buffer and the reader both refer to bytes, which lives until the end of this function,
    // as they do.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&buffer);
    // Elements are told apart by their names as written, prefix included, and a prefix nobody
    // declared is no error.
    xml.setNamespaceProcessing(false);
    // depth counts the open elements of this parse only; the timer paces KeepResponsive from the
    // start of this parse.
    depth = 0;
    responsive.start();
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // raiseError stops the loop, since atEnd is then true, and Fail adds the position to
            // the handler's message below.
            if (!StartElement(xml.qualifiedName(), xml.attributes()))
                xml.raiseError(errorText);
            break;
        case QXmlStreamReader::EndElement:
            EndElement(xml.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            // Only the last run of text before an element closes is its text. Most runs are the
            // line breaks between elements: the buffer of the one before is reused.
            if (depth > 0) {
                // resize(0) keeps the allocated capacity, unlike clear.
                characterText.resize(0);
                characterText.append(xml.text());
            }
            break;
        default:
            break;
        }
    }
    // success is set only by the closing library tag. A reader error found even after that tag
    // still goes through Fail, which deletes the library and clears success.
    if (xml.hasError())
        Fail(xml);
    else if (!success)
        // Well-formed, but another kind of file or another Eagle drawing.
        errorText = QCoreApplication::translate("TParserEagleLibrary", "The file holds no Eagle library.");
    return success;
}

bool TParserEagleLibrary::StartElement(QStringRef const& name, QXmlStreamAttributes const& attributes)
{
    // depth counts the open elements including this one and is lowered by EndElement; past the
    // limit, the false return makes ParseBytes raise a reader error.
    if (++depth > maxDepth) {
        // Fail adds the position.
        errorText = QCoreApplication::translate("TParserEagleLibrary", "The elements are nested too deeply.");
        return false;
    }
    TGraphicsItem* item = nullptr;
    // Handlers that return an item are shape elements inside a package or symbol. The others only
    // update parser state for a later closing tag. Unknown names are ignored but still count
    // toward the depth.
    if (name == QLatin1String("wire"))
        item = XmlLine(attributes);
    else if (name == QLatin1String("pin"))
        item = XmlPin(attributes);
    else if (name == QLatin1String("smd"))
        item = XmlPad(attributes, true);
    else if (name == QLatin1String("pad"))
        item = XmlPad(attributes, false);
    else if (name == QLatin1String("connect"))
        XmlConnect(attributes);
    else if (name == QLatin1String("text"))
        XmlTextIn(attributes);
    else if (name == QLatin1String("rectangle"))
        item = XmlRect(attributes);
    else if (name == QLatin1String("polygon"))
        XmlPolygon(attributes);
    else if (name == QLatin1String("vertex"))
        XmlVertex(attributes);
    else if (name == QLatin1String("circle"))
        item = XmlEllipse(attributes);
    else if (name == QLatin1String("hole"))
        item = XmlHole(attributes);
    else if (name == QLatin1String("gate"))
        XmlGate(attributes);
    else if (name == QLatin1String("device"))
        XmlDeviceIn(attributes);
    else if (name == QLatin1String("package"))
        XmlPackageSymbolIn(attributes, false);
    else if (name == QLatin1String("symbol"))
        XmlPackageSymbolIn(attributes, true);
    else if (name == QLatin1String("deviceset"))
        XmlDeviceSetIn(attributes);
    // items gathers the drawing of the package or symbol being read, until its closing tag hands
    // it on.
    if (item)
        items.append(item);
    return true;
}

void TParserEagleLibrary::EndElement(QStringRef const& name)
{
    // Decrements for every element, known or not, to stay in step with StartElement.
    --depth;
    if (name == QLatin1String("text")) {
        XmlTextOut();
    } else if (name == QLatin1String("package")) {
        XmlPackageOut();
    } else if (name == QLatin1String("device")) {
        XmlDeviceOut();
    } else if (name == QLatin1String("symbol")) {
        XmlSymbolOut();
    } else if (name == QLatin1String("description")) {
        // characterText holds the last run of text, which is the description's own text when the
        // element has no children.
        description = XmlDescription(characterText);
    } else if (name == QLatin1String("deviceset")) {
        // Ending a device set only gives the event loop a turn.
        KeepResponsive();
    } else if (name == QLatin1String("polygon")) {
        XmlPolygonOut();
    } else if (name == QLatin1String("library")) {
        // Components are built before the reset, which then deletes the parts no component took
        // and all device records but keeps the library.
        CreateComponents();
        success = true;
        ParserReset(true);
    }
}

void TParserEagleLibrary::Fail(QXmlStreamReader const& xml)
{
    // The column of the character the reader stopped on, counted from 1; at the end of the
    // file, the place after the last character.
    bool const atEnd = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    // Example: a file cut short right after "<library" in column 8 reports column 9, the place
    // where more input was expected.
    qint64 const column = xml.columnNumber() + (atEnd ? 1 : 0);
    errorText = QCoreApplication::translate("TParserEagleLibrary", "Position: Line %1, Column %2. \n\n%3")
                    .arg(xml.lineNumber())
                    .arg(column)
                    .arg(xml.errorString());
    // A parse that fails keeps nothing: the library and every collection are deleted.
    ParserReset(false);
    success = false;
}

void TParserEagleLibrary::KeepResponsive()
{
    // A few times a second is enough for the window to keep up; each turn costs time.
    if (responsive.elapsed() < 50)
        return;
    QCoreApplication::processEvents();
    responsive.start();
}

void TParserEagleLibrary::ParserReset(bool keepLibrary)
{
    // keepLibrary is true only after a complete library, so the result survives for TakeLibrary.
    if (library && !keepLibrary) {
        delete library;
        library = nullptr;
    }
    // parts holds the symbols that no component has taken yet; items holds a drawing that was
    // never handed to a package or part.
    qDeleteAll(parts);
    parts.clear();
    DeleteItems();
    qDeleteAll(devices);
    devices.clear();
    // Both point at linked texts in items, which have been deleted or handed over, so they are
    // cleared rather than left dangling.
    refDesText = nullptr;
    valueText = nullptr;
}

void TParserEagleLibrary::DeleteItems()
{
    qDeleteAll(items);
    items.clear();
}

QStringRef TParserEagleLibrary::XmlAttr(QXmlStreamAttributes const& attributes, QLatin1String name)
{
    // A linear scan; the size test rules most names out cheaply. Default attributes and xmlns
    // declarations are skipped, since with namespace processing off the declarations arrive as
    // ordinary attributes.
    for (QXmlStreamAttribute const& attribute : attributes) {
        QStringRef const key = attribute.name();
        if (key.size() == name.size() && key == name && !attribute.isDefault()
            && attribute.prefix() != QLatin1String("xmlns"))
            return attribute.value();
    }
    return QStringRef();
}

bool TParserEagleLibrary::XmlValReal(double& out, QXmlStreamAttributes const& attributes, QLatin1String name) const
{
    // Reads the Eagle value in millimetres, converts it to scene units, scales symbol coordinates
    // and negates every name that begins with 'y'. Example: y="2.54" in a package gives -Mm(2.54);
    // dx, dy and width keep their sign because they do not start with 'y'.
    bool ok = false;
    out = XmlAttr(attributes, name).toDouble(&ok);
    if (!ok) {
        // A missing or unreadable value leaves 0, which XmlVertex relies on.
        out = 0;
        return false;
    }
    double v = TImportFunc::Mm(out);
    if (symbolFlag)
        v *= TImportFunc::SymbolScale;
    if (name.startsWith(QLatin1Char('y')))
        v = -v;
    // A value too large for a double after scaling counts as no number at all.
    if (!std::isfinite(v)) {
        out = 0;
        return false;
    }
    out = v;
    return true;
}

bool TParserEagleLibrary::XmlValReals(QXmlStreamAttributes const& attributes,
                                      std::initializer_list<std::pair<QLatin1String, double*>> values) const
{
    // Stops at the first missing value; the outputs after it are left unset, so callers return as
    // soon as this fails.
    for (auto const& value : values)
        if (!XmlValReal(*value.second, attributes, value.first))
            return false;
    return true;
}

int TParserEagleLibrary::XmlRot(QXmlStreamAttributes const& attributes)
{
    // Only values starting with 'R' are read, so a mirrored "MR90" gives 0. A quarter turn swaps
    // direction because y is flipped: "R90" becomes 270 and "R270" becomes 90, while "R180" stays
    // 180 and text that is not a number after 'R' gives 0.
    QStringRef const rot = XmlAttr(attributes, QLatin1String("rot"));
    if (!rot.startsWith(QLatin1Char('R')))
        return 0;
    int const r = rot.mid(1).toInt();
    if (r == 90)
        return 270;
    if (r == 270)
        return 90;
    return r;
}

Selvane::Layer TParserEagleLibrary::XmlLayer(QXmlStreamAttributes const& attributes)
{
    // A missing attribute reads as 0 and, like any number not listed, gives LayerNone, which most
    // callers take as a reason to drop the element.
    switch (XmlAttr(attributes, QLatin1String("layer")).toInt()) {
    case 1: return Selvane::Top;
    case 16: return Selvane::Bottom;
    case 17: return Selvane::Pad;
    case 21:
    case 25:
    case 27: return Selvane::TopSilk;
    case 22:
    case 26:
    case 28: return Selvane::BotSilk;
    case 29: return Selvane::TopMask;
    case 30: return Selvane::BotMask;
    case 31: return Selvane::TopPaste;
    case 32: return Selvane::BotPaste;
    case 33: return Selvane::TopFinish;
    case 34: return Selvane::BotFinish;
    case 35: return Selvane::TopGlue;
    case 36: return Selvane::BotGlue;
    case 39: return Selvane::TopCourtyard;
    case 40: return Selvane::BotCourtyard;
    case 41: return Selvane::TopKeepout;
    case 42: return Selvane::BotKeepout;
    case 45: return Selvane::NonPlatedHole;
    case 46: return Selvane::Milling;
    case 51: return Selvane::TopAssembly;
    case 52: return Selvane::BotAssembly;
    case 93: return Selvane::SchPin;
    case 94: return Selvane::SchPart;
    case 95: return Selvane::SchRefDes;
    case 96: return Selvane::SchValue;
    default: return Selvane::LayerNone;
    }
}

double TParserEagleLibrary::XmlLineWidth(Selvane::Layer layer)
{
    // Default pen widths when an element gives none: 0.2 mm on both silk layers, 0.35 mm on layers
    // whose enum value is at most 42, and 0 on the others.
    if (layer == Selvane::TopSilk || layer == Selvane::BotSilk)
        return TImportFunc::Mm(0.2);
    if (layer <= 42)
        return TImportFunc::Mm(0.35);
    return 0;
}

QString TParserEagleLibrary::XmlDescription(QString text)
{
    // Keeps the first line and removes everything between angle brackets. Example:
    // "<b>Resistor</b>\nmore text" becomes "Resistor".
    int const lf = text.indexOf(QLatin1Char('\n'));
    if (lf >= 0)
        text.truncate(lf);
    static QRegularExpression const tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);
    return text;
}

void TParserEagleLibrary::ExtendBox(double x, double y)
{
    // The box restarts at 0, 0 in XmlPackageSymbolIn, so it always contains the origin as well as
    // the drawing.
    minX = qMin(minX, x);
    minY = qMin(minY, y);
    maxX = qMax(maxX, x);
    maxY = qMax(maxY, y);
}

void TParserEagleLibrary::MoveBox(QPointF const& offset)
{
    // Keeps the box in step with items after they are shifted, so placeholders are placed against
    // the moved drawing.
    minX += offset.x();
    maxX += offset.x();
    minY += offset.y();
    maxY += offset.y();
}

void TParserEagleLibrary::XmlPackageSymbolIn(QXmlStreamAttributes const& attributes, bool symbol)
{
    // Resets everything collected for one drawing. DeleteItems discards leftovers such as the
    // items of a package skipped as a duplicate, whose closing tag leaves them in place.
    // symbolFlag stays set for the coordinates read until the next package or symbol.
    currentName = XmlAttr(attributes, QLatin1String("name")).toString();
    description.clear();
    DeleteItems();
    symbolFlag = symbol;
    minX = minY = maxX = maxY = 0;
    refDesText = nullptr;
    valueText = nullptr;
}

void TParserEagleLibrary::AddPlaceholder(QString const& text, Selvane::Layer layer, QPointF const& pos)
{
    // The placeholder joins the drawing like any item and is handed over with it.
    items.append(TImportFunc::NewPlaceholder(text, layer, pos));
}

TGraphicsItem* TParserEagleLibrary::XmlLine(QXmlStreamAttributes const& attributes)
{
    // A wire on an unknown layer, with a missing coordinate or of zero length is dropped; a
    // missing width takes the layer's default.
    Selvane::Layer const layer = XmlLayer(attributes);
    if (layer == Selvane::LayerNone)
        return nullptr;
    double x1, x2, y1, y2;
    if (!XmlValReals(attributes, {{QLatin1String("x1"), &x1}, {QLatin1String("x2"), &x2},
                                  {QLatin1String("y1"), &y1}, {QLatin1String("y2"), &y2}}))
        return nullptr;
    double width;
    if (!XmlValReal(width, attributes, QLatin1String("width")))
        width = XmlLineWidth(layer);
    if (Close(x1, y1, x2, y2))
        return nullptr;
    ExtendBox(x1, y1);
    ExtendBox(x2, y2);

    bool isCurve = false;
    // curve is the swept angle in degrees; a missing value, or one between -1 and 1, draws a
    // straight line.
    double c = XmlAttr(attributes, QLatin1String("curve")).toDouble(&isCurve);
    if (!isCurve || (c > -1 && c < 1)) {
        auto* line = new TGraphicsLineItem();
        line->SetPoint1(QPointF(x1, y1));
        line->SetPoint2(QPointF(x2, y2));
        line->SetPenWidth(float(width));
        line->SetLayer(layer);
        return line;
    }

    auto* arc = new TGraphicsArcItem();
    arc->SetPenWidth(float(width));
    arc->SetLayer(layer);
    QPointF const p1(x1, y1);
    QPointF const p2(x2, y2);
    // l starts at the chord's midpoint and points perpendicular to it, with the chord's length.
    // Example: p1 = (0, 0) and p2 = (10, 0) give dx = 10, dy = 0 and a direction (0, -10); a
    // negative curve turns l to the other side.
    QPointF const m = (p1 + p2) / 2;
    double const dx = x2 - x1;
    double const dy = y2 - y1;
    QLineF l(m, m + QPointF(dy, -dx));
    if (c < 0)
        l.setAngle(l.angle() + 180);
    double h;
    // Angles within a degree of a half turn are snapped to exactly 180, so they take the
    // three-point path below instead of a tangent close to tan(90°).
    if (c > -181 && c < -179) {
        h = -90;
        c = -180;
    } else if (c > 179 && c < 181) {
        h = 90;
        c = 180;
    } else if (c > 180) {
        // Beyond a half turn the centre lies on the far side of the chord, so l is turned around
        // and h measures the excess over 180 degrees.
        h = (c - 180) / 2;
        l.setAngle(l.angle() + 180);
    } else if (c < -180) {
        h = (c + 180) / 2;
        l.setAngle(l.angle() + 180);
    } else {
        h = c / 2;
    }
    // Example: chord 10 and c = 90 give h = 45 and tan(h) = 1, so the centre lies 5 from the
    // midpoint and the radius is about 7.07. With c = 270, h = 45 as well, and the centre lies 5
    // on the other side.
    double d = l.length() / 2;
    if (h == 90 || h == -90) {
        // For a half turn, l is turned around and shortened to half the chord, so its end is the
        // middle of the arc; the arc is then set through three points, and the direction of c
        // decides which end comes first.
        l.setAngle(l.angle() + 180);
        SetLineLength(l, d);
        if (h == 90)
            arc->UpdateArc(p1, l.p2(), p2);
        else
            arc->UpdateArc(p2, l.p2(), p1);
        return arc;
    }
    // The centre's distance from the chord: the half chord over tan(|c| / 2) up to half a turn;
    // beyond it, on the other side, the half chord times tan((|c| - 180) / 2).
    bool const beyondHalfTurn = c > 180 || c < -180;
    h = std::fabs(h);
    // The constant converts degrees to radians (pi / 180).
    double const t = std::tan(h * 0.017453292519943295);
    if (beyondHalfTurn)
        d = d * t;
    else if (t > 0)
        d = d / t;
    SetLineLength(l, d);
    QPointF const o = l.p2();
    double const r = QLineF(o, p1).length();
    arc->setPos(o);
    // The item sits at the centre, so its rectangle is the circle's square around the item's own
    // origin.
    arc->rect = QRectF(-r, -r, 2 * r, 2 * r);
    // Both angles are multiplied by 16, following Qt's arc angles in sixteenths of a degree;
    // QLineF::angle counts counterclockwise from the x axis.
    arc->SetStartAngle(16 * QLineF(o, p1).angle());
    arc->SetSpanAngle(16 * c);
    return arc;
}

TGraphicsItem* TParserEagleLibrary::XmlRect(QXmlStreamAttributes const& attributes)
{
    Selvane::Layer const layer = XmlLayer(attributes);
    if (layer == Selvane::LayerNone)
        return nullptr;
    double x1, x2, y1, y2;
    if (!XmlValReals(attributes, {{QLatin1String("x1"), &x1}, {QLatin1String("x2"), &x2},
                                  {QLatin1String("y1"), &y1}, {QLatin1String("y2"), &y2}}))
        return nullptr;
    if (Close(x1, y1, x2, y2))
        return nullptr;
    auto* rect = new TGraphicsRectItem();
    rect->brush.setStyle(Qt::SolidPattern);
    // The item stands at the rectangle's centre with its size from the corner differences; the
    // rotation then applies as set on the item, while the box is extended with the unrotated
    // corners.
    rect->setPos(x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2);
    rect->SetSize(float(x2 - x1), float(y2 - y1));
    rect->SetLayer(layer);
    rect->SetPenWidth(float(XmlLineWidth(layer)));
    rect->setRotation(XmlRot(attributes));
    ExtendBox(x1, y1);
    ExtendBox(x2, y2);
    return rect;
}

TGraphicsItem* TParserEagleLibrary::XmlEllipse(QXmlStreamAttributes const& attributes)
{
    Selvane::Layer const layer = XmlLayer(attributes);
    if (layer == Selvane::LayerNone)
        return nullptr;
    // A circle needs all four attributes, width included, or it is dropped.
    double x, y, r, width;
    if (!XmlValReals(attributes, {{QLatin1String("x"), &x}, {QLatin1String("y"), &y},
                                  {QLatin1String("radius"), &r}, {QLatin1String("width"), &width}}))
        return nullptr;
    if (r < minDistance)
        return nullptr;
    auto* ellipse = new TGraphicsEllipseItem();
    ellipse->SetTopLeft(QPointF(x - r, y - r));
    ellipse->SetBottomRight(QPointF(x + r, y + r));
    ellipse->SetLayer(layer);
    // A circle with a radius below 0.5 mm becomes a filled dot with no pen.
    if (r < TImportFunc::Mm(0.5)) {
        width = 0;
        ellipse->brush.setStyle(Qt::SolidPattern);
    }
    ellipse->SetPenWidth(float(width));
    // The box takes the circle's bounding square.
    ExtendBox(x - r, y - r);
    ExtendBox(x + r, y + r);
    return ellipse;
}

void TParserEagleLibrary::XmlPolygon(QXmlStreamAttributes const& attributes)
{
    // Only opens the polygon: its points arrive in the vertex elements, and XmlPolygonOut builds
    // the item. LayerNone marks the whole polygon as dropped.
    polygonLayer = XmlLayer(attributes);
    if (polygonLayer == Selvane::LayerNone)
        return;
    if (!XmlValReal(polygonWidth, attributes, QLatin1String("width")))
        polygonWidth = XmlLineWidth(polygonLayer);
    vertices.clear();
}

void TParserEagleLibrary::XmlVertex(QXmlStreamAttributes const& attributes)
{
    double x, y;
    // A missing coordinate is 0. Only x and y are read, so the vertices are joined by straight
    // edges; they extend the box even when the polygon is dropped.
    XmlValReal(x, attributes, QLatin1String("x"));
    XmlValReal(y, attributes, QLatin1String("y"));
    vertices.append(QPointF(x, y));
    ExtendBox(x, y);
}

void TParserEagleLibrary::XmlPolygonOut()
{
    if (polygonLayer == Selvane::LayerNone)
        return;
    auto* polygon = new TGraphicsPolygonItem();
    polygon->SetLayer(polygonLayer);
    polygon->SetPenWidth(float(polygonWidth));
    polygon->brush.setStyle(Qt::SolidPattern);
    // The points come in the order the vertex elements appeared.
    for (QPointF const& p : qAsConst(vertices))
        polygon->AddPoint(p);
    items.append(polygon);
    vertices.clear();
}

TGraphicsItem* TParserEagleLibrary::XmlHole(QXmlStreamAttributes const& attributes)
{
    // A hole has no layer; the drill sets both its width and height.
    double x, y, drill;
    if (!XmlValReals(attributes,
                     {{QLatin1String("x"), &x}, {QLatin1String("y"), &y}, {QLatin1String("drill"), &drill}}))
        return nullptr;
    auto* hole = new TGraphicsHoleItem();
    hole->SetSize(float(drill), float(drill));
    hole->setPos(x, y);
    ExtendBox(x, y);
    return hole;
}

TGraphicsItem* TParserEagleLibrary::XmlPad(QXmlStreamAttributes const& attributes, bool smd)
{
    // A pad without a known layer is placed on Top.
    Selvane::Layer layer = XmlLayer(attributes);
    if (layer == Selvane::LayerNone)
        layer = Selvane::Top;
    double x, y;
    if (!XmlValReals(attributes, {{QLatin1String("x"), &x}, {QLatin1String("y"), &y}}))
        return nullptr;
    int rotation = XmlRot(attributes);
    QString const number = XmlAttr(attributes, QLatin1String("name")).toString();
    double width, height;
    double drill = 0;
    int shape;
    if (smd) {
        if (!XmlValReals(attributes, {{QLatin1String("dx"), &width}, {QLatin1String("dy"), &height}}))
            return nullptr;
        shape = TGraphicsPadItem::PadRect;
    } else {
        // Through-hole pads default to a 0.8 mm drill and a diameter of 2.1 drills: drill 1.0 mm
        // gives 2.1 mm, used as both width and height.
        if (!XmlValReal(drill, attributes, QLatin1String("drill")))
            drill = TImportFunc::Mm(0.8);
        double diameter;
        if (!XmlValReal(diameter, attributes, QLatin1String("diameter")))
            diameter = 2.1 * drill;
        width = height = diameter;
        QStringRef const word = XmlAttr(attributes, QLatin1String("shape"));
        if (word == QLatin1String("square")) {
            shape = TGraphicsPadItem::PadRect;
        } else if (word == QLatin1String("long")) {
            shape = TGraphicsPadItem::PadObround;
            // An obround pad is turned a quarter turn and folded to 0 or 90 degrees, since a half
            // turn leaves it the same: 0 gives 90, 90 gives 0, 180 gives 90, 270 gives 0.
            rotation = (rotation + 90) % 180;
        } else {
            shape = TGraphicsPadItem::PadRound;
        }
    }
    auto* pad = new TGraphicsPadItem();
    pad->SetTypeSMD(smd);
    // SetSize builds the pad's outlines for its shape: once, at the size read.
    pad->padShape = shape;
    pad->SetSize(width, height);
    pad->setPos(x, y);
    pad->setRotation(rotation);
    // The mask is on unless stop is "no", including when the attribute is missing.
    pad->maskEnabled = XmlAttr(attributes, QLatin1String("stop")) != QLatin1String("no");
    pad->UpdateColor();
    pad->number = number;
    pad->UpdateTextPaths();
    if (smd) {
        pad->SetPadSide(layer);
    } else {
        pad->drill = float(drill);
        pad->update();
    }
    // The box takes the pad's half sizes, swapped when it is turned by anything but a multiple of
    // 180 degrees, which for quarter turns is its true extent.
    double a = width / 2;
    double b = height / 2;
    if (rotation % 180 != 0)
        std::swap(a, b);
    ExtendBox(x - a, y - b);
    ExtendBox(x + a, y + b);
    return pad;
}

void TParserEagleLibrary::XmlTextIn(QXmlStreamAttributes const& attributes)
{
    // The layer is cleared first, so a text rejected here is skipped by XmlTextOut.
    textLayer = Selvane::LayerNone;
    Selvane::Layer const layer = XmlLayer(attributes);
    if (layer == Selvane::LayerNone)
        return;
    double x, y;
    if (!XmlValReals(attributes, {{QLatin1String("x"), &x}, {QLatin1String("y"), &y}}))
        return;
    textPos = QPointF(x, y);
    // The size is read without conversion, as the raw Eagle value; a missing one is 0, which
    // leaves the default font.
    textSize = XmlAttr(attributes, QLatin1String("size")).toDouble();
    // "center" or "top-center": the word after the one dash; with more dashes, the first word.
    QStringRef horizontal = XmlAttr(attributes, QLatin1String("align"));
    int const dash = horizontal.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        bool const oneDash = horizontal.lastIndexOf(QLatin1Char('-')) == dash;
        horizontal = oneDash ? horizontal.mid(dash + 1) : horizontal.left(dash);
    }
    // Example: "top-right" leaves "right" and gives AlignRight; a missing or unknown word gives
    // AlignLeft.
    if (horizontal == QLatin1String("center"))
        textAlign = Qt::AlignCenter;
    else if (horizontal == QLatin1String("right"))
        textAlign = Qt::AlignRight;
    else
        textAlign = Qt::AlignLeft;
    textRotation = XmlRot(attributes);
    textLayer = layer;
}

void TParserEagleLibrary::XmlTextOut()
{
    if (textLayer == Selvane::LayerNone)
        return;
    TGraphicsTextItem* text;
    // The name and value markers become linked texts, and their pointers are kept so the closing
    // package or symbol adds no second placeholder.
    if (characterText == QLatin1String(">NAME") || characterText == QLatin1String(">Name")) {
        characterText = QStringLiteral("<RefDes>");
        refDesText = new TGraphicsLinkedTextItem(TFont());
        text = refDesText;
    } else if (characterText == QLatin1String(">VALUE") || characterText == QLatin1String(">Value")) {
        characterText = QStringLiteral("<Value>");
        valueText = new TGraphicsLinkedTextItem(TFont());
        text = valueText;
    } else {
        text = new TGraphicsTextItem();
        double const size = textSize;
        if (size > 0 && std::isfinite(size)) {
            // Saturates instead of overflowing on absurd sizes.
            double const points = std::min(size * 3.7, 1e6);
            text->font = TFont(QStringLiteral("Vector, GOST Type B, ") + QString::number(int(points)));
            text->UpdatePath(false);
        }
    }
    // The path is rebuilt after each change to alignment, layer and text.
    text->align = textAlign;
    text->UpdatePath(false);
    text->SetLayer(textLayer);
    text->text = characterText;
    text->UpdatePath(false);
    text->setRotation(textRotation);
    text->setPos(textPos);
    items.append(text);
}

void TParserEagleLibrary::XmlPackageOut()
{
    // Unnamed packages and packages read without a library are dropped. A name the library already
    // holds keeps its first package, and this package's items are deleted by the next
    // XmlPackageSymbolIn or by ParserReset.
    if (currentName.isEmpty() || !library)
        return;
    if (library->FindPackage(currentName))
        return;
    // Moves the box's lowest corner to the margin. Because the box includes the origin, a drawing
    // with minX = -5 mm moves by 35 mm, and one lying wholly at positive x moves by 30 mm.
    QPointF const offset(originMargin - minX, originMargin - minY);
    for (TGraphicsItem* item : qAsConst(items)) {
        if (item->type() == Selvane::ItemLinkedText) {
            QString const& t = static_cast<TGraphicsLinkedTextItem*>(item)->text;
            // A package's name and value texts go on the top silk whatever layer Eagle gave them.
            if (t == QLatin1String("<Value>") || t == QLatin1String("<RefDes>"))
                item->SetLayer(Selvane::TopSilk);
        }
        item->Move(offset);
    }
    MoveBox(offset);
    if (!refDesText)
        AddPlaceholder(QStringLiteral("<RefDes>"), Selvane::TopSilk, QPointF(minX, minY - TImportFunc::Mm(1)));
    if (!valueText)
        AddPlaceholder(QStringLiteral("<Value>"), Selvane::TopSilk, QPointF(minX, maxY + TImportFunc::Mm(3)));
    auto* package = new TPackage(currentName);
    package->description = description;
    package->SetGraphicsItems(items);
    // The package now holds the items; clearing the list keeps them from being deleted with the
    // parser's leftovers.
    items.clear();
    package->UpdateStatus();
    library->AddPackage(package, false);
    currentName.clear();
    KeepResponsive();
}

TGraphicsItem* TParserEagleLibrary::XmlPin(QXmlStreamAttributes const& attributes)
{
    double x, y;
    if (!XmlValReals(attributes, {{QLatin1String("x"), &x}, {QLatin1String("y"), &y}}))
        return nullptr;
    // A missing or unknown length gives a short pin.
    QStringRef const length = XmlAttr(attributes, QLatin1String("length"));
    int code = TGraphicsPinItem::PinShort;
    if (length == QLatin1String("middle"))
        code = TGraphicsPinItem::PinMiddle;
    else if (length == QLatin1String("long"))
        code = TGraphicsPinItem::PinLong;
    else if (length == QLatin1String("point"))
        code = TGraphicsPinItem::PinZero;
    // Pin types in the order of their codes; none or an unknown word is 0.
    static QLatin1String const directions[] = {QLatin1String("in"), QLatin1String("out"), QLatin1String("io"),
                                               QLatin1String("hiz"), QLatin1String("oc"), QLatin1String("pwr"),
                                               QLatin1String("nc")};
    QStringRef const direction = XmlAttr(attributes, QLatin1String("direction"));
    int type = 0;
    // Example: "in" gives 1, "pwr" gives 6 and "nc" gives 7; a missing direction gives 0.
    for (int i = 0; i < int(std::size(directions)) && !type; ++i)
        if (direction == directions[i])
            type = i + 1;
    uint swap = XmlAttr(attributes, QLatin1String("swaplevel")).toUInt();
    // A swap level above 255 becomes 0.
    if (swap > 255)
        swap = 0;
    int const r = XmlRot(attributes);

    auto* pin = new TGraphicsPinItem();
    pin->pinLength = code;
    pin->UpdatePath();
    pin->pinType = type;
    pin->swap = qint8(swap);
    pin->setPos(x, y);
    pin->SetName(XmlAttr(attributes, QLatin1String("name")).toString());
    pin->SetNumber(QString());
    pin->UpdateNumberPos();
    // The position and rotation must be set before the move, because mapToScene uses both to find
    // where the connection end lies.
    pin->setRotation((r + 180) % 360);
    // Eagle places a pin by its connection end, the pin item stands on its other end.
    pin->Move(QPointF(x, y) - pin->mapToScene(QPointF(TGraphicsPinItem::LengthOf(code), 0)));
    QStringRef const visible = XmlAttr(attributes, QLatin1String("visible"));
    // "pad" hides the name, "pin" hides the number and "off" hides both; "both" or a missing
    // attribute shows both.
    bool const showName = visible != QLatin1String("pad") && visible != QLatin1String("off");
    bool const showNumber = visible != QLatin1String("pin") && visible != QLatin1String("off");
    pin->SetNameVisible(showName);
    pin->SetNumberVisible(showNumber);
    if (XmlAttr(attributes, QLatin1String("function")) == QLatin1String("dot")) {
        pin->pinStyle = TGraphicsPinItem::PinInverse;
        pin->UpdatePath();
        pin->UpdateNumberPos();
    }
    return pin;
}

void TParserEagleLibrary::XmlSymbolOut()
{
    if (currentName.isEmpty() || !library)
        return;
    // A symbol whose name is already in parts is skipped, keeping the first; its items are deleted
    // later.
    for (TPart* part : qAsConst(parts))
        if (part->Name() == currentName)
            return;
    QPointF offset(originMargin - minX, originMargin - minY);
    bool pinAt90 = false;
    bool pinAt270 = false;
    TGraphicsPinItem* lastPin = nullptr;
    for (TGraphicsItem* item : qAsConst(items)) {
        if (item->type() == Selvane::ItemPin) {
            auto* pin = static_cast<TGraphicsPinItem*>(item);
            // Rotations are brought into [0, 360), so -90 becomes 270; exact quarter turns are
            // recorded for placing the placeholders.
            double a = std::fmod(pin->rotation(), 360.0);
            if (a < 0)
                a += 360;
            pin->setRotation(a);
            if (a == 90)
                pinAt90 = true;
            else if (a == 270)
                pinAt270 = true;
            lastPin = pin;
        } else if (item->type() == Selvane::ItemLinkedText) {
            QString const& t = static_cast<TGraphicsLinkedTextItem*>(item)->text;
            if (t == QLatin1String("<Value>"))
                item->SetLayer(Selvane::SchValue);
            else if (t == QLatin1String("<RefDes>"))
                item->SetLayer(Selvane::SchRefDes);
        }
        item->Move(offset);
    }
    // The whole drawing moves once more, by the offset that TWorkspace::OffsetTo2p5mm gives for
    // the last pin's position; adding it to offset keeps the box in step.
    if (lastPin) {
        QPointF const s = TWorkspace::OffsetTo2p5mm(lastPin->pos());
        for (TGraphicsItem* item : qAsConst(items))
            item->Move(s);
        offset += s;
    }
    MoveBox(offset);
    if (!refDesText)
        AddPlaceholder(QStringLiteral("<RefDes>"), Selvane::SchRefDes,
                       QPointF(pinAt270 ? maxX + TImportFunc::Mm(2) : minX, minY - TImportFunc::Mm(1)));
    if (!valueText)
        AddPlaceholder(QStringLiteral("<Value>"), Selvane::SchValue,
                       QPointF(pinAt90 ? maxX + TImportFunc::Mm(2) : minX, maxY + TImportFunc::Mm(5)));
    // The part has no parent and stays in parts until CreateComponents takes or copies it; if none
    // does, ParserReset deletes it.
    auto* part = new TPart(nullptr, currentName);
    part->SetGraphicsItems(items);
    items.clear();
    currentName.clear();
    parts.append(part);
    KeepResponsive();
}

void TParserEagleLibrary::XmlDeviceSetIn(QXmlStreamAttributes const& attributes)
{
    // The counter tells device sets apart; Repeats compares only whether two devices share the
    // same value.
    ++deviceSet;
    deviceSetName = XmlAttr(attributes, QLatin1String("name")).toString();
    if (deviceSetName.isEmpty())
        return;
    // Resets what the set's devices inherit: prefix, description and gate lists.
    deviceSetPrefix = XmlAttr(attributes, QLatin1String("prefix")).toString();
    description.clear();
    gateNames.clear();
    gateSymbols.clear();
    gateSwapLevels.clear();
}

void TParserEagleLibrary::XmlGate(QXmlStreamAttributes const& attributes)
{
    if (deviceSetName.isEmpty())
        return;
    // A gate needs both a name and a symbol. Its swap level is cut to eight bits, so 300 becomes
    // 44.
    QStringRef const name = XmlAttr(attributes, QLatin1String("name"));
    QStringRef const symbol = XmlAttr(attributes, QLatin1String("symbol"));
    quint8 const swap = quint8(XmlAttr(attributes, QLatin1String("swaplevel")).toUInt());
    if (name.isEmpty() || symbol.isEmpty())
        return;
    gateNames.append(name.toString());
    gateSymbols.append(symbol.toString());
    gateSwapLevels.append(swap);
}

void TParserEagleLibrary::XmlDeviceIn(QXmlStreamAttributes const& attributes)
{
    // Each device starts with no connects; its package is only a name, resolved when a component
    // is assigned.
    deviceName = XmlAttr(attributes, QLatin1String("name")).toString();
    devicePackage = XmlAttr(attributes, QLatin1String("package")).toString();
    connects.clear();
}

void TParserEagleLibrary::XmlConnect(QXmlStreamAttributes const& attributes)
{
    QStringRef const gate = XmlAttr(attributes, QLatin1String("gate"));
    QStringRef const pin = XmlAttr(attributes, QLatin1String("pin"));
    QStringRef const pad = XmlAttr(attributes, QLatin1String("pad"));
    if (gate.isEmpty() || pin.isEmpty() || pad.isEmpty())
        return;
    // connects is a flat list of triples (gate, pin, pad), which CreateComponents reads three at a
    // time.
    connects << gate.toString() << pin.toString() << pad.toString();
}

void TParserEagleLibrary::XmlDeviceOut()
{
    // Snapshots the set-level state for the device; description holds the most recent description
    // element closed before this device ends. The record is owned by devices and deleted by
    // ParserReset.
    auto* device = new EagleDevice;
    device->deviceSet = deviceSet;
    device->deviceSetName = deviceSetName;
    device->deviceName = deviceName;
    device->description = description;
    device->prefix = deviceSetPrefix;
    device->package = devicePackage;
    device->gateNames = gateNames;
    device->gateSymbols = gateSymbols;
    device->gateSwapLevels = gateSwapLevels;
    device->connects = connects;
    devices.append(device);
}

void TParserEagleLibrary::CreateComponents()
{
    if (!library)
        return;
    // The last gate to use a symbol takes the symbol itself, the gates before it copies.
    QHash<QString, QPair<EagleDevice const*, int>> lastUse;
    for (EagleDevice const* device : qAsConst(devices))
        for (int g = 0; g < device->gateSymbols.size(); ++g)
            lastUse.insert(device->gateSymbols.at(g), qMakePair(device, g));
    EagleDevice const* previous = nullptr;
    TComponent* component = nullptr;
    // The device each component was made from.
    QHash<TComponent const*, EagleDevice const*> madeFrom;
    for (EagleDevice const* device : qAsConst(devices)) {
        // Devices without gates make no component.
        if (device->gateNames.isEmpty())
            continue;
        // A device directly following the one that made the current component, with the same set,
        // gates and connects, joins that component as an alias or an added package.
        if (previous && component && Repeats(device, previous)) {
            RepeatDevice(component, previous, device);
            continue;
        }
        // The set's name followed by the device's: set "LED" with device "" gives "LED".
        QString const fullName = device->deviceSetName + device->deviceName;
        if (TComponent* named = library->FindComponent(fullName)) {
            // The name of a component of the device's own set with its gates and connects (the set's
            // name, taken when a second package joined, and a device named "" after one of another
            // pinout): the device's package joins that component as it would the previous one. An
            // alias would only repeat the component's name, so the same package adds nothing.
            EagleDevice const* first = madeFrom.value(named);
            if (first && Repeats(device, first) && device->package != first->package)
                RepeatDevice(named, first, device);
            continue;
        }
        // The gates' symbols, each with the name of its gate.
        QList<TPart*> copies;
        QStringList copyGates;
        for (int g = 0; g < device->gateNames.size(); ++g) {
            // Each gate takes the first part bearing its symbol's name; a gate with no such part
            // adds nothing, so the count check below abandons the device.
            for (int p = 0; p < parts.size(); ++p) {
                if (parts.at(p)->Name() != device->gateSymbols.at(g))
                    continue;
                bool const last = lastUse.value(device->gateSymbols.at(g)) == qMakePair(device, g);
                // takeAt removes the original from parts, which no later gate asks for, because
                // this was the symbol's last use.
                TPart* copy = last ? parts.takeAt(p) : new TPart(*parts.at(p));
                copy->SetSwapLevel(device->gateSwapLevels.value(g));
                copies.append(copy);
                copyGates.append(device->gateNames.at(g));
                break;
            }
        }
        if (copies.size() < device->gateNames.size()) {
            // An incomplete device makes no component: the copies are deleted, and any original
            // taken is deleted with them.
            qDeleteAll(copies);
            continue;
        }
        component = new TComponent(fullName);
        component->description = device->description;
        component->refDes = device->prefix;
        library->AddComponent(component, false);
        QStringList pads;
        for (int i = 0; i < copies.size(); ++i) {
            TPart* copy = copies.at(i);
            component->AddPart(copy);
            copy->description.clear();
            QList<TGraphicsPinItem*> const pins = copy->GraphicsPinItems();
            // Only complete triples are read. Each connect of this part's gate gives the matching
            // pin its pad as number, and pads collects the pads in part and connect order.
            for (int c = 0; c + 2 < device->connects.size(); c += 3) {
                if (device->connects.at(c) != copyGates.at(i))
                    continue;
                QString const& pinName = device->connects.at(c + 1);
                QString const& pad = device->connects.at(c + 2);
                for (TGraphicsPinItem* pin : pins) {
                    if (pin->name != pinName)
                        continue;
                    pin->SetNumber(pad);
                    pin->UpdateNumberPos();
                    // The text from '@' on is removed from the shown name when '@' is not the
                    // first character: "GND@2" becomes "GND".
                    int const at = pinName.indexOf(QLatin1Char('@'));
                    if (at > 0)
                        pin->SetName(pinName.left(at));
                    pads.append(pad);
                    break;
                }
            }
        }
        AssignPackage(component, device->package, pads);
        // Recorded so that a later device whose full name matches this component can be checked
        // against the device it was made from.
        madeFrom.insert(component, device);
        KeepResponsive();
        // previous changes only when a component is made, so devices that repeat it keep joining
        // it.
        previous = device;
    }
}

bool TParserEagleLibrary::Repeats(EagleDevice const* device, EagleDevice const* earlier)
{
    // Only a device of the same set joins the component of another.
    return device->deviceSet == earlier->deviceSet && device->gateSymbols == earlier->gateSymbols
           && device->gateNames == earlier->gateNames && device->connects == earlier->connects;
}

void TParserEagleLibrary::RepeatDevice(TComponent* component, EagleDevice const* previous, EagleDevice const* device)
{
    // The same package with the same pinout adds only the device's full name as an alias.
    if (device->package == previous->package) {
        component->AddAlias(device->deviceSetName + device->deviceName, QString(), device->description, QString());
        return;
    }
    // Nothing is added when the package is already assigned or there is no assignation to copy its
    // pin and pad mapping from.
    if (component->HasPackage(device->package) || component->assignations.isEmpty())
        return;
    // The copy keeps the first assignation's pins and pads, which fit because Repeats required
    // identical connects.
    auto* copy = new TPackageAssignation(*component->assignations.first());
    copy->package = device->package;
    component->AddPackageAssignation(copy);
    // The component now stands for several packages: it takes the device set's name alone, once.
    // Another group of devices of the set may have taken that name before: then the library gives
    // its name for a clash, and puts the component in its place by the new name.
    if (previous->deviceName.isEmpty() || component->Name() != previous->deviceSetName + previous->deviceName)
        return;
    // The component is taken out under its old name and added back under the set's name.
    library->RemoveComponent(component->Name());
    component->treeItem.setText(0, previous->deviceSetName);
    library->AddComponent(component, true);
}

void TParserEagleLibrary::AssignPackage(TComponent* component, QString const& package, QStringList const& pads)
{
    // The assignation is looked up after the package is added; if none exists, the pads are not
    // recorded.
    component->AddPackage(package);
    TPackageAssignation* assignation = component->PackageAssignation(package);
    if (!assignation)
        return;
    // Pin numbers are the pad names.
    assignation->pins = pads;
    // The same list serves as pin numbers and pad names, since each pin's number was set to its
    // pad.
    assignation->pads = pads;
}
