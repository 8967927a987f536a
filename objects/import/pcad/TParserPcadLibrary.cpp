/*
 * Reads a P-CAD ASCII library, recognised by "ACCEL_ASCII" on its first line, into a new library.
 * ReadLine trims each line, adds its list balance to a running depth and stops at a too-long line;
 * each block reader takes BlockLevel() at its start and reads while depth stays above it, so a
 * nested block is consumed by the method that met its first line. After the fileUnits line,
 * definitions are dispatched by keyword: pad, via and text styles and symbols are kept in the
 * reader's maps, patterns become packages of the library, and component definitions copy symbols
 * and link patterns read before them. Lines after a netlist line are read but ignored. A too-long
 * line or an unclosed list discards the whole library.
 */
#include "objects/import/pcad/TParserPcadLibrary.h"

#include "application/DiagnosticLog.h"
#include "application/fonts/TFont.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "workspace/TWorkspace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QVector>
#include <QPolygonF>
#include <QTextStream>

namespace {

// Pixel size of a text whose style no definition gave.
constexpr int undefinedStylePixels = 29;
// Line width of a line element written with width 0: 0.25 mm.
constexpr double defaultLineWidth = 0.25 * TImportFunc::SceneUnitsPerMm;

// The layer of P-CAD's layer number in a pattern; 0 (none) for the others, which the items'
// SetLayer ignores.
Selvane::Layer PatternLayer(int pcadLayer)
{
    // Layer numbers 1 to 11 are mapped, so 6 gives TopSilk; 0, 12 and above give LayerNone, which
    // LoadLayerContents uses to drop drawings.
    switch (pcadLayer) {
    case 1: return Selvane::Top;
    case 2: return Selvane::Bottom;
    case 3: return Selvane::Outline;
    case 4: return Selvane::TopMask;
    case 5: return Selvane::BotMask;
    case 6: return Selvane::TopSilk;
    case 7: return Selvane::BotSilk;
    case 8: return Selvane::TopPaste;
    case 9: return Selvane::BotPaste;
    case 10: return Selvane::TopAssembly;
    case 11: return Selvane::BotAssembly;
    default: return Selvane::LayerNone;
    }
}

// Keys are matched without regard to letter case, as exporters write them in either
// ("(StartRange", "(startRange").
bool IsKey(QString const& line, QLatin1String key)
{
    // The key must stand at the start of the trimmed line, and as a prefix test "(hole" also
    // accepts "(holeDiam ...", so the order of tests in a dispatch decides between keys with a
    // common start.
    return line.startsWith(key, Qt::CaseInsensitive);
}

// Every "(pt" of a line.
QList<int> PointStarts(QString const& line)
{
    // Each search starts one past the last find; for "(poly (pt 0 0) (pt 10 0)" the starts are 6
    // and 15.
    QLatin1String const key("(pt ");
    QList<int> starts;
    for (int i = line.indexOf(key, 0, Qt::CaseInsensitive); i >= 0; i = line.indexOf(key, i + 1, Qt::CaseInsensitive))
        starts.append(i);
    return starts;
}

// A length of a value: its number and the scene units per unit written with it, 0 when it names none.
struct Length
{
    // The number as written, before any unit is applied.
    double number = 0;
    // 0 tells the callers to apply the file's units instead.
    double unit = 0;
};

struct UnitWord
{
    QLatin1String word;
    double sceneUnits;
};

// A unit is recognised by the end of a word, case-insensitively, and the first entry that matches
// wins.
UnitWord const unitWords[] = {
    {QLatin1String("mm"), TImportFunc::SceneUnitsPerMm},
    {QLatin1String("mil"), TImportFunc::SceneUnitsPerMil},
    {QLatin1String("in"), TWorkspace::SceneUnitsPerInch},
};

// The lengths of a value's words. A number may carry its unit as the next word ("3.81 mm") or glued
// to it ("-3.81mm", "0mil"), as exporters write them whatever the file's units.
QVector<Length> Lengths(QString const& value)
{
    QVector<Length> lengths;
    // simplified and SkipEmptyParts keep runs of blanks from making empty words.
    for (QString const& word : value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        Length length;
        length.number = TImportFunc::ToDouble(word, &ok);
        if (!ok) {
            for (UnitWord const& unit : unitWords) {
                if (!word.endsWith(unit.word, Qt::CaseInsensitive))
                    continue;
                // Traced on "3.81 mm": "3.81" is stored with unit 0, then "mm" alone sets that
                // entry's unit and is not stored itself; "-3.81mm" gives one entry with the number
                // -3.81 and the millimetre unit.
                if (word.size() == unit.word.size()) {
                    // The unit as a word of its own belongs to the number before it.
                    if (!lengths.isEmpty() && lengths.last().unit == 0) {
                        lengths.last().unit = unit.sceneUnits;
                        ok = true;
                    }
                } else {
                    length.number = TImportFunc::ToDouble(word.left(word.size() - unit.word.size()), &ok);
                    if (ok)
                        length.unit = unit.sceneUnits;
                }
                break;
            }
            // The separate unit word has been merged into the previous entry, so it takes no place
            // in the list.
            if (ok && length.unit == 0)
                continue;
        }
        lengths.append(length);
    }
    return lengths;
}

} // namespace

// Deletes the style and symbol maps' items, a library still being read and a parsed one that was
// never taken.
TParserPcadLibrary::~TParserPcadLibrary()
{
    Clear();
    delete library;
    delete parsed;
}

// Text styles hold plain heights; pad and via styles and symbols are owned pointers and are
// deleted. ParseStream calls this first, so definitions of an earlier file do not reach the next.
void TParserPcadLibrary::Clear()
{
    textStyles.clear();
    qDeleteAll(padStyles);
    padStyles.clear();
    qDeleteAll(viaStyles);
    viaStyles.clear();
    qDeleteAll(symbols);
    symbols.clear();
}

// Unlike ParseStream, the result is kept in parsed until TakeLibrary; stream is reset because it
// would point at the local QTextStream after the return.
bool TParserPcadLibrary::ParseFile(QString const& path)
{
    delete parsed;
    parsed = nullptr;
    errorText.clear();
    QFile file(path);
    if (!TImportFunc::OpenRegularFile(file, &errorText))
        return false;
    QTextStream in(&file);
    parsed = ParseStream(&in);
    stream = nullptr;
    return parsed != nullptr;
}

TLibrary* TParserPcadLibrary::TakeLibrary()
{
    TLibrary* result = parsed;
    parsed = nullptr;
    return result;
}

// Returns false without a stream, at the end, or once errorText holds a reason, so every nested
// reading loop stops at the first error; the balance Take reports for the line is added to depth.
bool TParserPcadLibrary::ReadLine(QString& line)
{
    // A line too long to read ends the file with its reason.
    if (!stream || !errorText.isEmpty() || !TImportFunc::ReadLine(*stream, readBuffer, errorText))
        return false;
    line = readBuffer.trimmed();
    lastBalance = lists.Take(line);
    depth += lastBalance;
    return true;
}

// Reads and discards lines until depth is no longer above BlockLevel(); it reads nothing when
// depth is already at or below it.
void TParserPcadLibrary::SkipBlock()
{
    int const level = BlockLevel();
    QString line;
    while (depth > level && ReadLine(line)) {
    }
}

// state 0 waits for the fileUnits line, 1 reads definitions, 2 follows a netlist line, where lines
// are still read so that the cut-short check covers them.
TLibrary* TParserPcadLibrary::ParseStream(QTextStream* source)
{
    errorText.clear();
    if (!source)
        return nullptr;
    // A first line too long to read gives its reason: a file without line breaks is no library.
    if (!TImportFunc::ReadLine(*source, readBuffer, errorText) || !readBuffer.contains(QLatin1String("ACCEL_ASCII")))
        return nullptr;
    lists.Clear(1);
    stream = source;
    symbolFlag = false;
    Clear();
    delete library;
    library = new TLibrary(QString());
    state = 0;
    depth = 0;
    lastBalance = 0;
    QString line;
    while (ReadLine(line)) {
        if (state == 0) {
            if (!IsKey(line, QLatin1String("(fileUnits")))
                continue;
            // Other tools than P-CAD write the unit word in lower case.
            QString const unit = line.mid(11).toLower();
            if (unit == QLatin1String("mil)"))
                fileUnits = UnitMil;
            else if (unit == QLatin1String("mm)"))
                fileUnits = UnitMm;
            else
                fileUnits = UnitInch;
            state = 1;
        } else if (state == 1) {
            if (IsKey(line, QLatin1String("(padStyleDef")))
                LoadPadStyleDef(line);
            else if (IsKey(line, QLatin1String("(symbolDef")))
                LoadSymbolDef(line);
            else if (IsKey(line, QLatin1String("(compDef")))
                LoadCompDef(line);
            else if (IsKey(line, QLatin1String("(patternDefExtended")))
                LoadPatternDefExtended(line);
            else if (IsKey(line, QLatin1String("(textStyleDef")))
                LoadTextStyleDef(line);
            else if (IsKey(line, QLatin1String("(viaStyleDef")))
                LoadViaStyleDef(line);
            else if (IsKey(line, QLatin1String("(netlist")))
                state = 2;
        }
    }
    // A too-long line's reason set by ReadLine takes precedence over the cut-short reason.
    stream = nullptr;
    TLibrary* result = library;
    library = nullptr;
    // A file that ends inside a list lacks the rest of that definition and whatever followed it.
    if (errorText.isEmpty())
        errorText = lists.CutShortReason();
    // The whole library is deleted on error, so a partial library is never returned.
    if (!errorText.isEmpty()) {
        delete result;
        return nullptr;
    }
    return result;
}

QString TParserPcadLibrary::ParamStr(QString const& line, QString const& key, bool quoted)
{
    // Keys are matched regardless of letter case, as IsKey does.
    return TImportFunc::ParamStr(line, key, quoted, Qt::CaseInsensitive);
}

int TParserPcadLibrary::ParamInt(QString const& line, QString const& key)
{
    // toInt gives 0 for an empty or non-integer value such as "1.5".
    return ParamStr(line, key, false).toInt();
}

// Any value other than mil or inch counts as millimetres.
double TParserPcadLibrary::UnitFactor() const
{
    if (fileUnits == UnitMil)
        return TImportFunc::SceneUnitsPerMil;
    if (fileUnits == UnitInch)
        return TWorkspace::SceneUnitsPerInch;
    return TImportFunc::SceneUnitsPerMm;
}

double TParserPcadLibrary::ParamDouble(QString const& line, QString const& key, bool convert) const
{
    // Only the first length counts, and a unit written with it wins: "0.8mm" gives 0.8 mm in any
    // file, while "32" in a mil file gives 32 mil when convert is set; convert false returns the
    // raw number, as rotations need. A missing value gives the default Length, so 0.
    Length const length = Lengths(ParamStr(line, key, false)).value(0);
    if (length.unit > 0)
        return length.number * length.unit;
    return convert ? length.number * UnitFactor() : length.number;
}

QPointF TParserPcadLibrary::ParamPoint(QString const& line, QString const& key) const
{
    // Each coordinate may carry its own unit; y is negated, so "(pt 100 200)" in a mil file gives
    // (100, -200) mil in scene units.
    QVector<Length> const lengths = Lengths(ParamStr(line, key, false));
    if (lengths.size() < 2)
        return QPointF();
    auto const scene = [this](Length const& length) {
        return length.number * (length.unit > 0 ? length.unit : UnitFactor());
    };
    QPointF p(scene(lengths.at(0)), -scene(lengths.at(1)));
    // SymbolScale applies only inside a symbol definition and only when scale is set.
    if (symbolFlag && scale)
        p *= TImportFunc::SymbolScale;
    return p;
}

void TParserPcadLibrary::LoadPadStyleDef(QString const& first)
{
    // A style of the same name replaces the earlier one, which is deleted. startRange and endRange
    // must come before the padShape lines, since a shape on a layer other than the ends then known
    // is skipped.
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("padStyleDef"), true);
    auto* pad = new TGraphicsPadItem();
    delete padStyles.value(name);
    padStyles.insert(name, pad);
    int startLayer = 0;
    int endLayer = 0;
    QString line;
    while (depth > level && ReadLine(line)) {
        if (IsKey(line, QLatin1String("(holeDiam"))) {
            pad->drill = float(ParamDouble(line, QStringLiteral("holeDiam"), true));
            pad->update();
        } else if (IsKey(line, QLatin1String("(startRange"))) {
            startLayer = ParamInt(line, QStringLiteral("startRange"));
        } else if (IsKey(line, QLatin1String("(endRange"))) {
            endLayer = ParamInt(line, QStringLiteral("endRange"));
        } else if (IsKey(line, QLatin1String("(padShape"))) {
            int const n = ParamInt(line, QStringLiteral("layerNumRef"));
            QString const type = ParamStr(line, QStringLiteral("padShapeType"), false);
            // Example with startRange 1 and endRange 2: a shape with layerNumRef 1 is the start
            // shape, 2 the end shape, 3 is skipped.
            bool const start = n == startLayer;
            if (!start && n != endLayer)
                continue;
            // A NoConnect start sets fromLayer to Bottom and a NoConnect end sets toLayer to Top.
            if (type == QLatin1String("NoConnect")) {
                if (start)
                    pad->fromLayer = Selvane::Bottom;
                else
                    pad->toLayer = Selvane::Top;
                pad->UpdateColor();
            } else if (type == QLatin1String("Polygon")) {
                // PadPolygonSize consumes the polygon's block itself, so this loop resumes after
                // it; only the start shape makes the pad rectangular, while either end sets the
                // size.
                QSizeF const size = PadPolygonSize(line);
                if (start)
                    pad->SetPadShape(TGraphicsPadItem::PadRect);
                pad->SetSize(size.width(), size.height());
            } else {
                double const w = ParamDouble(line, QStringLiteral("shapeWidth"), true);
                double const h = ParamDouble(line, QStringLiteral("shapeHeight"), true);
                // A shape whose width plus height is at most 1 scene unit leaves the earlier shape
                // and size; when both ends qualify, the later line's size wins.
                if (w + h > 1.0) {
                    pad->SetPadShape(type == QLatin1String("Ellipse") ? TGraphicsPadItem::PadRound
                                                                       : TGraphicsPadItem::PadRect);
                    pad->SetSize(w, h);
                }
            }
        }
    }
    // A pad without a hole lies on its first side: the library stores a pad without drill as a
    // surface pad, and P-CAD describes surface pads by shapes on both ends of the range.
    if (!(pad->drill > 0) && !pad->IsSMD()) {
        pad->drill = 0;
        pad->SetTypeSMD(true);
    }
}

QSizeF TParserPcadLibrary::PadPolygonSize(QString const& first)
{
    // Collects the "(pt" of each line of the block and returns the size of their bounding
    // rectangle, (0, 0) when there is none.
    int const level = BlockLevel();
    QPolygonF polygon;
    QString line;
    while (depth > level && ReadLine(line)) {
        if (line.contains(QLatin1String("(pt "), Qt::CaseInsensitive))
            polygon.append(ParamPoint(line, QStringLiteral("(pt")));
    }
    Q_UNUSED(first)
    return polygon.boundingRect().size();
}

void TParserPcadLibrary::LoadViaStyleDef(QString const& first)
{
    // The via becomes a square of the largest shapeWidth among its shape lines, with the drill of
    // the last hole line; a style of the same name replaces and deletes the earlier one.
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("viaStyleDef"), true);
    double diameter = 0;
    double drill = 0;
    QString line;
    while (depth > level && ReadLine(line)) {
        // The prefix "(hole" also matches "(holeDiam" lines.
        if (IsKey(line, QLatin1String("(hole")))
            drill = ParamDouble(line, QStringLiteral("holeDiam"), true);
        else if (IsKey(line, QLatin1String("(viaSh")))
            diameter = qMax(diameter, ParamDouble(line, QStringLiteral("shapeWidth"), true));
    }
    auto* via = new TGraphicsViaItem();
    via->SetSize(float(diameter), float(diameter));
    via->drill = float(drill);
    via->update();
    delete viaStyles.value(name);
    viaStyles.insert(name, via);
}

void TParserPcadLibrary::LoadTextStyleDef(QString const& first)
{
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("textStyleDef"), true);
    double height = 0;
    QString line;
    while (depth > level && ReadLine(line)) {
        // Only the first positive fontHeight counts; a style without one is stored with height 0.
        if (!(height > 0) && IsKey(line, QLatin1String("(fontHeight")))
            height = ParamDouble(line, QStringLiteral("fontHeight"), true);
    }
    textStyles.insert(name, height);
}

void TParserPcadLibrary::LoadPatternDefExtended(QString const& first)
{
    // Items come from layerContents and multiLayer blocks; other lines of the pattern are only
    // read.
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("patternDefExtended"), true);
    QList<TGraphicsItem*> items;
    QString line;
    while (depth > level && ReadLine(line)) {
        if (IsKey(line, QLatin1String("(layerContents")))
            items += LoadLayerContents(line);
        else if (IsKey(line, QLatin1String("(multiLayer")))
            items += LoadMultiLayer();
    }
    // Without a name, or outside ParseStream where library is null, the collected items are
    // deleted and no package is made.
    if (name.isEmpty() || !library) {
        qDeleteAll(items);
        return;
    }
    auto* package = new TPackage(name);
    package->SetGraphicsItems(items);
    package->UpdateStatus();
    // A second pattern of a name gets the library's clash renaming: look-ups by name must find one.
    library->AddPackage(package, true);
}

QList<TGraphicsItem*> TParserPcadLibrary::LoadLayerContents(QString const& first)
{
    int const level = BlockLevel();
    // The layer comes from the block's first line and holds for every item of the block.
    Selvane::Layer const layer = PatternLayer(ParamInt(first, QStringLiteral("layerNumRef")));
    QList<TGraphicsItem*> items;
    QString line;
    while (depth > level && ReadLine(line)) {
        TGraphicsItem* item = ToPrimitive(line, true);
        if (!item)
            continue;
        // Placeholders keep the TopSilk layer MkAttr gave them, whatever the block's layer.
        if (item->type() != Selvane::ItemLinkedText) {
            // Drawings of other layers would be stored without a layer and come back on the
            // schematic's Part layer: they are left out, as the other readers leave them out.
            if (layer == Selvane::LayerNone) {
                delete item;
                continue;
            }
            item->SetLayer(layer);
        }
        items.append(item);
    }
    return items;
}

QList<TGraphicsItem*> TParserPcadLibrary::LoadMultiLayer()
{
    // Only pad and via lines give items; anything else inside the block is read and dropped.
    int const level = BlockLevel();
    QList<TGraphicsItem*> items;
    QString line;
    while (depth > level && ReadLine(line)) {
        TGraphicsItem* item = nullptr;
        if (IsKey(line, QLatin1String("(pad")))
            item = MkPad(line);
        else if (IsKey(line, QLatin1String("(via")))
            item = MkVia(line);
        if (item)
            items.append(item);
    }
    return items;
}

// Returns null for other keys, and the caller skips the line; MkPolygon, MkArc and
// MkTriplePointArc read on to the end of their own blocks.
TGraphicsItem* TParserPcadLibrary::ToPrimitive(QString const& line, bool inPattern)
{
    if (IsKey(line, QLatin1String("(line")))
        return MkLine(line);
    if (IsKey(line, QLatin1String("(text")))
        return MkText(line);
    if (IsKey(line, QLatin1String("(attr")))
        return MkAttr(line, inPattern);
    if (IsKey(line, QLatin1String("(arc")))
        return MkArc(line);
    if (IsKey(line, QLatin1String("(tripleP")))
        return MkTriplePointArc(line);
    if (IsKey(line, QLatin1String("(poly")))
        return MkPolygon(line);
    return nullptr;
}

TGraphicsItem* TParserPcadLibrary::MkPad(QString const& line)
{
    // The style's pad serves as a template: position, rotation and number are set on it and a copy
    // is returned, so each pattern pad is independent while the template keeps the last values.
    TGraphicsPadItem* pad = padStyles.value(ParamStr(line, QStringLiteral("padStyleRef"), true));
    if (!pad)
        return nullptr;
    pad->setPos(ParamPoint(line, QStringLiteral("(pt")));
    pad->setRotation(ParamDouble(line, QStringLiteral("(rotation"), false));
    // PinDes is preferred; without it padNum is used as an integer, so a line with neither gives
    // "0".
    QString number = ParamStr(line, QStringLiteral("PinDes"), true);
    if (number.isEmpty())
        number = QString::number(ParamInt(line, QStringLiteral("padNum")));
    pad->number = number;
    pad->UpdateTextPaths();
    return pad->CreateCopy();
}

TGraphicsItem* TParserPcadLibrary::MkVia(QString const& line)
{
    // A via line naming an unknown style gives no item.
    TGraphicsViaItem* via = viaStyles.value(ParamStr(line, QStringLiteral("viaStyleRef"), true));
    if (!via)
        return nullptr;
    // A footprint holds no vias: the via becomes an unnumbered through pad of its size and drill.
    auto* pad = new TGraphicsPadItem();
    pad->SetPadShape(TGraphicsPadItem::PadRound);
    // The width serves for both sides, so the pad is as wide as it is high; without a drill it
    // becomes a surface pad.
    pad->SetSize(via->rect.width(), via->rect.width());
    pad->drill = via->drill;
    pad->maskEnabled = via->maskEnabled;
    pad->setPos(ParamPoint(line, QStringLiteral("(pt")));
    pad->UpdateColor();
    if (!(pad->drill > 0))
        pad->SetTypeSMD(true);
    return pad;
}

TGraphicsItem* TParserPcadLibrary::MkLine(QString const& line)
{
    auto* item = new TGraphicsLineItem();
    // In "(line (pt 0 0) (pt 100 0) (width 10))", "e (pt" finds the point right after "line" and
    // ") (pt" the one after the first point's closing parenthesis.
    item->SetPoint1(ParamPoint(line, QStringLiteral("e (pt")));
    item->SetPoint2(ParamPoint(line, QStringLiteral(") (pt")));
    double width = ParamDouble(line, QStringLiteral("(width"), true);
    // A width of 0, or none given, becomes 0.25 mm.
    if (width == 0)
        width = defaultLineWidth;
    item->SetPenWidth(float(width));
    return item;
}

TGraphicsItem* TParserPcadLibrary::MkText(QString const& line)
{
    QPointF const pos = ParamPoint(line, QStringLiteral("(pt"));
    // The content is the quoted value after the first ")", which closes the text's point.
    QString const content = ParamStr(line, QStringLiteral(")"), true);
    QString const style = ParamStr(line, QStringLiteral("textStyleRef"), true);
    double const rotation = ParamDouble(line, QStringLiteral("(rotation"), false);
    QString const justify = ParamStr(line, QStringLiteral("justify"), false);
    auto* text = new TGraphicsTextItem();
    text->setPos(pos);
    text->setRotation(rotation);
    // A style no definition gave uses 29 pixels; a defined style's height goes through PixelSize,
    // and a result below 1 leaves the font's size as it is.
    int const pixels = textStyles.contains(style) ? TImportFunc::PixelSize(textStyles.value(style)) : undefinedStylePixels;
    if (pixels >= 1)
        text->font.font.setPixelSize(pixels);
    text->UpdatePath(false);
    if (justify.contains(QLatin1String("Center"))) {
        text->align = Qt::AlignCenter;
        text->UpdatePath(false);
    }
    text->text = content;
    text->UpdatePath(false);
    return text;
}

TGraphicsItem* TParserPcadLibrary::MkAttr(QString const& line, bool inPattern)
{
    QString text;
    Selvane::Layer layer;
    // The attribute name is matched with its opening quotation mark and without regard to letter
    // case; any other attribute gives no item.
    if (IsKey(line, QLatin1String("(attr \"RefDes"))) {
        text = QStringLiteral("<RefDes>");
        // In a pattern both placeholders go to the top silk; in a symbol they go to the
        // schematic's reference and value layers.
        layer = inPattern ? Selvane::TopSilk : Selvane::SchRefDes;
    } else if (IsKey(line, QLatin1String("(attr \"Value"))) {
        text = QStringLiteral("<Value>");
        layer = inPattern ? Selvane::TopSilk : Selvane::SchValue;
    } else {
        return nullptr;
    }
    return TImportFunc::NewPlaceholder(text, layer, ParamPoint(line, QStringLiteral("(pt")));
}

TGraphicsItem* TParserPcadLibrary::MkPolygon(QString const& first)
{
    int const level = BlockLevel();
    auto* polygon = new TGraphicsPolygonItem();
    // Points may follow on the polygon's own line as well as one to a line below it.
    QString line = first;
    // Each "(pt" start is passed as the rest of the line from there, so ParamPoint reads that
    // point; lines are read on until the polygon's block ends, and a polygon without points is
    // still returned.
    do {
        for (int start : PointStarts(line))
            polygon->AddPoint(ParamPoint(line.mid(start), QStringLiteral("(pt")));
    } while (depth > level && ReadLine(line));
    return polygon;
}

TGraphicsItem* TParserPcadLibrary::MkArc(QString const&)
{
    // Arcs are not imported; the block of a multi-line arc is passed over.
    SkipBlock();
    return nullptr;
}

TGraphicsItem* TParserPcadLibrary::MkTriplePointArc(QString const&)
{
    // Like MkArc, the block of a triple-point arc is read and dropped.
    SkipBlock();
    return nullptr;
}

void TParserPcadLibrary::LoadSymbolDef(QString const& first)
{
    // symbolFlag is set during the block so that ParamPoint scales symbol coordinates when asked;
    // pins come from MkPin and other drawings go to the schematic's Part layer, except
    // placeholders.
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("symbolDef"), true);
    QString partName = name;
    QList<TGraphicsItem*> items;
    symbolFlag = true;
    QString line;
    bool atName = true;
    while (depth > level && ReadLine(line)) {
        // The line after the first names the symbol's original; without one the definition's name stays.
        if (atName) {
            atName = false;
            if (IsKey(line, QLatin1String("(originalName"))) {
                partName = ParamStr(line, QStringLiteral("originalName"), true);
                continue;
            }
        }
        TGraphicsItem* item;
        if (IsKey(line, QLatin1String("(pin"))) {
            item = MkPin(line);
        } else {
            item = ToPrimitive(line, false);
            if (item && item->type() != Selvane::ItemLinkedText)
                item->SetLayer(Selvane::SchPart);
        }
        if (item)
            items.append(item);
    }
    symbolFlag = false;
    if (name.isEmpty()) {
        qDeleteAll(items);
        return;
    }
    // The map key is the definition's name, but LoadCompDef looks symbols up by the part's name,
    // which is the originalName when one was given; a symbol of the same name replaces and deletes
    // the earlier one.
    auto* part = new TPart(nullptr, partName);
    part->SetGraphicsItems(items);
    delete symbols.value(name);
    symbols.insert(name, part);
    // Lets the application handle pending events between definitions.
    QCoreApplication::processEvents();
}

TGraphicsItem* TParserPcadLibrary::MkPin(QString const& first)
{
    int const level = BlockLevel();
    // The name is set to the pin number for now; LoadCompDef finds the pin by it and then gives
    // the pin its number and real name.
    auto* pin = new TGraphicsPinItem();
    pin->pinLength = TGraphicsPinItem::PinShort;
    pin->UpdatePath();
    pin->SetName(ParamStr(first, QStringLiteral("pinNum"), false));
    // The rotation is negated to match the y flip of ParamPoint.
    pin->setRotation(-ParamDouble(first, QStringLiteral("(rotation"), false));
    pin->setPos(ParamPoint(first, QStringLiteral("(pt")));
    bool nameVisible = false;
    bool numberVisible = true;
    QString line;
    while (depth > level && ReadLine(line)) {
        // A line starting "(out" and ending "Dot)" makes an inverted pin.
        if (IsKey(line, QLatin1String("(out")) && line.endsWith(QLatin1String("Dot)"))) {
            pin->pinStyle = TGraphicsPinItem::PinInverse;
            pin->UpdatePath();
            pin->UpdateNumberPos();
        } else if (IsKey(line, QLatin1String("(pinDisplay"))) {
            // The name shows only for "True", the number unless "False"; without a pinDisplay line
            // the name is hidden and the number shown.
            nameVisible = ParamStr(line, QStringLiteral("dispPinName"), false) == QLatin1String("True");
            numberVisible = ParamStr(line, QStringLiteral("dispPinDes"), false) != QLatin1String("False");
        }
    }
    pin->SetNameVisible(nameVisible);
    pin->SetNumberVisible(numberVisible);
    return pin;
}

void TParserPcadLibrary::LoadCompDef(QString const& first)
{
    int const level = BlockLevel();
    QString const name = ParamStr(first, QStringLiteral("compDef"), true);
    auto* component = new TComponent(name);
    QString value;
    QString prefix;
    QStringList pinLines;
    QStringList symbolNames;
    QString line;
    while (depth > level && ReadLine(line)) {
        if (IsKey(line, QLatin1String("(orig"))) {
            value = ParamStr(line, QStringLiteral("originalName"), true);
        } else if (IsKey(line, QLatin1String("(compPin"))) {
            pinLines.append(line);
        } else if (IsKey(line, QLatin1String("(refDes"))) {
            prefix = ParamStr(line, QStringLiteral("refDesPrefix"), true);
        } else if (IsKey(line, QLatin1String("(attachedSym"))) {
            // Parts beyond reason are dropped: each would copy a whole symbol.
            int const k = ParamInt(line, QStringLiteral("partNum"));
            int const at = qBound(0, k - 1, symbolNames.size());
            if (symbolNames.size() < TImportFunc::MaxParts)
                symbolNames.insert(at, ParamStr(line, QStringLiteral("symbolName"), true));
        } else if (IsKey(line, QLatin1String("(attachedPat"))) {
            QString const package = ParamStr(line, QStringLiteral("patternName"), true);
            // The attached pattern's block is read right here, collecting the component pin each
            // pad refers to.
            int const patternLevel = BlockLevel();
            QStringList references;
            while (depth > patternLevel && ReadLine(line)) {
                if (IsKey(line, QLatin1String("(padNum")))
                    references.append(ParamStr(line, QStringLiteral("compPinRef"), true));
            }
            // The pattern must stand above the component in the file.
            TPackage* found = library ? library->FindPackage(package) : nullptr;
            if (found) {
                auto* assignation = new TPackageAssignation(component, package);
                QList<TGraphicsPadItem*> const pads = found->GraphicsPadItems();
                // Only references equal to a pad number of the found pattern are connected; the
                // others are dropped.
                for (QString const& reference : qAsConst(references)) {
                    for (TGraphicsPadItem* pad : pads) {
                        if (pad->number == reference) {
                            assignation->ConnectPad(reference, pad->number);
                            break;
                        }
                    }
                }
                component->AddPackageAssignation(assignation);
            }
        }
    }
    // A nameless component, or one read outside ParseStream, is deleted.
    if (name.isEmpty() || !library) {
        delete component;
        return;
    }
    component->refDes = prefix;
    component->value = value;
    // Each part is a copy of the first symbol whose part name matches; a name with no symbol gives
    // no part.
    for (QString const& symbolName : qAsConst(symbolNames)) {
        for (TPart* symbol : qAsConst(symbols)) {
            if (symbol->Name() == symbolName) {
                component->AddPart(new TPart(*symbol));
                break;
            }
        }
    }
    // The unnumbered pins of each part by their provisional name (the symbol's pin number), in order.
    QVector<QHash<QString, QList<TGraphicsPinItem*>>> unnumbered(component->parts.size());
    for (int i = 0; i < component->parts.size(); ++i)
        for (TGraphicsPinItem* pin : component->parts.at(i)->GraphicsPinItems())
            if (pin->Number().isEmpty())
                unnumbered[i][pin->name].append(pin);
    for (QString const& pinLine : qAsConst(pinLines)) {
        int const k = ParamInt(pinLine, QStringLiteral("partNum"));
        // partNum counts from 1; a value outside the parts is skipped.
        if (k < 1 || k > unnumbered.size())
            continue;
        QList<TGraphicsPinItem*>& candidates = unnumbered[k - 1][ParamStr(pinLine, QStringLiteral("symPinNum"), false)];
        if (candidates.isEmpty())
            continue;
        // When two pins of a part share a provisional name, the compPin lines give them numbers in
        // order; each '~' of the pin name becomes '!'.
        TGraphicsPinItem* pin = candidates.takeFirst();
        QString const number = ParamStr(pinLine, QStringLiteral("compPin"), true);
        pin->SetNumber(number);
        pin->UpdateNumberPos();
        pin->SetName(ParamStr(pinLine, QStringLiteral("pinName"), true).replace(QLatin1Char('~'), QLatin1Char('!')));
        // A pin given an empty number may still be found, now by its new name.
        if (number.isEmpty())
            unnumbered[k - 1][pin->name].append(pin);
    }
    library->AddComponent(component, false);
    qCDebug(lcDiagnostic).noquote() << QStringLiteral("Add component to library: Name: ") + name + QStringLiteral(", RefDes: ") + prefix
                              + QStringLiteral(", Value: ") + value;
    QCoreApplication::processEvents();
}
