/*
 * Turns one KiCad footprint file into a package by reading it line by line. Each trimmed line is
 * first fed to the open-list counter. A "(module" line creates the package, and each later line is
 * sent by its leading keyword to the line, pad, text or description reader, which appends to that
 * package. Lines before the module line are only counted. Pad numbers already used are kept in a
 * set so that a repeated number is dropped. At the end the package goes to the caller unless a
 * too-long line or an unclosed list set errorText, in which case it is deleted.
 */
#include "objects/import/kicad/TParserKicadModule.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TPackage.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace {

// Two points closer than this in both coordinates make no line.
constexpr double samePoint = 1e-12;

// Matches the front and back layer names exactly and case-sensitively, so "F.Fab" gives
// TopAssembly while "f.fab", copper, edge or user layers give LayerNone, which makes MkLine drop
// the line.
Selvane::Layer LineLayer(QString const& kicadLayer)
{
    static QList<QPair<QString, Selvane::Layer>> const layers = {
        {QStringLiteral("F.SilkS"), Selvane::TopSilk},      {QStringLiteral("F.Fab"), Selvane::TopAssembly},
        {QStringLiteral("F.CrtYd"), Selvane::TopCourtyard}, {QStringLiteral("F.Mask"), Selvane::TopMask},
        {QStringLiteral("F.Paste"), Selvane::TopPaste},     {QStringLiteral("F.Adhes"), Selvane::TopGlue},
        {QStringLiteral("B.SilkS"), Selvane::BotSilk},      {QStringLiteral("B.Fab"), Selvane::BotAssembly},
        {QStringLiteral("B.CrtYd"), Selvane::BotCourtyard}, {QStringLiteral("B.Mask"), Selvane::BotMask},
        {QStringLiteral("B.Paste"), Selvane::BotPaste},     {QStringLiteral("B.Adhes"), Selvane::BotGlue}};
    for (auto const& layer : layers)
        if (layer.first == kicadLayer)
            return layer.second;
    return Selvane::LayerNone;
}

// KiCad quotes names that hold unusual characters; the quotation marks are no part of the name.
QString Unquoted(QString const& word)
{
    // Only a word that both starts and ends with a quotation mark loses them, so `"A1"` gives A1;
    // a lone `"` of size 1 and quotation marks inside the word stay.
    if (word.size() >= 2 && word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')))
        return word.mid(1, word.size() - 2);
    return word;
}

} // namespace

TParserKicadModule::~TParserKicadModule()
{
    delete package;
}

// Resets everything first so that errorText, padNumbers and the list counter reflect only this
// file; a package left over from an earlier call is deleted.
TPackage* TParserKicadModule::ParseFile(QString const& path)
{
    delete package;
    package = nullptr;
    padNumbers.clear();
    errorText.clear();
    lists.Clear();
    QFile file(path);
    if (!TImportFunc::OpenRegularFile(file, &errorText))
        return nullptr;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString read;
    QString tooLong;
    // ReadLine stops at the end of the file or at a line too long, whose reason it puts into
    // tooLong.
    while (TImportFunc::ReadLine(stream, read, tooLong)) {
        QString const line = read.trimmed();
        // Lines before the module line are counted too, so an unclosed list anywhere in the file
        // is noticed.
        lists.Take(line);
        if (line.startsWith(QLatin1String("(module ")))
            CreatePackage(line);
        else if (!package)
            continue;
        else if (line.startsWith(QLatin1String("(fp_line ")))
            MkLine(line);
        else if (line.startsWith(QLatin1String("(pad ")))
            MkPad(line);
        else if (line.startsWith(QLatin1String("(fp_text ")))
            MkText(line);
        else if (line.startsWith(QLatin1String("(fp_arc ")))
            MkArc(line);
        else if (line.startsWith(QLatin1String("(descr ")))
            AddDescr(line);
    }
    file.close();
    TPackage* result = package;
    package = nullptr;
    // A footprint whose lists do not close lacks what its file held after the cut.
    errorText = tooLong.isEmpty() ? lists.CutShortReason() : tooLong;
    // The partly built package is deleted on error, so the caller never receives a truncated
    // footprint.
    if (!errorText.isEmpty()) {
        delete result;
        return nullptr;
    }
    return result;
}

// Keys are matched with the default letter case of TImportFunc::ParamStr.
QString TParserKicadModule::ParamStr(QString const& line, QString const& key, bool quoted)
{
    return TImportFunc::ParamStr(line, key, quoted);
}

double TParserKicadModule::ParamDouble(QString const& line, QString const& key, bool scale)
{
    // Only the value's first blank-separated word is read, so a value "1 1.2" gives 1.
    double const v = TImportFunc::ToDouble(ParamStr(line, key, false).section(QLatin1Char(' '), 0, 0));
    return scale ? TImportFunc::Mm(v) : v;
}

QPointF TParserKicadModule::ParamPoint(QString const& line, QString const& key)
{
    // Words beyond the second are ignored, so a rotation in "(at 1 2 90)" does not disturb the
    // point (1, 2) mm; unlike the P-CAD reader, y keeps its sign.
    QStringList const words = ParamStr(line, key, false).split(QLatin1Char(' '));
    if (words.size() < 2)
        return QPointF();
    return QPointF(TImportFunc::Mm(TImportFunc::ToDouble(words.at(0))), TImportFunc::Mm(TImportFunc::ToDouble(words.at(1))));
}

void TParserKicadModule::CreatePackage(QString const& line)
{
    // A second module line in one file is malformed; the first footprint stays.
    if (package)
        return;
    // The name is the second blank-separated word, so "(module R_0603 (layer F.Cu)" gives R_0603;
    // an empty name leaves package null, and the following lines are skipped unless a later module
    // line creates one.
    QStringList const words = line.split(QLatin1Char(' '));
    if (words.size() < 2)
        return;
    QString const name = Unquoted(words.at(1));
    if (!name.isEmpty())
        package = new TPackage(name);
}

// Reached only once a package exists, as ParseFile dispatches only then; a second descr line
// replaces the first description.
void TParserKicadModule::AddDescr(QString const& line)
{
    // Descriptions without blanks are written without quotation marks.
    bool const quoted = line.midRef(int(qstrlen("(descr "))).startsWith(QLatin1Char('"'));
    // Trailing blanks would not survive the library file.
    package->description = ParamStr(line, QStringLiteral("(descr"), quoted).trimmed();
}

// Zero-length lines and lines on layers LineLayer does not know are dropped before any item is
// made; the width is the "(width" value converted from millimetres.
void TParserKicadModule::MkLine(QString const& line)
{
    QPointF const start = ParamPoint(line, QStringLiteral("(start"));
    QPointF const end = ParamPoint(line, QStringLiteral("(end"));
    // samePoint is tiny, so only points equal up to rounding count as one.
    if (std::fabs(start.x() - end.x()) <= samePoint && std::fabs(start.y() - end.y()) <= samePoint)
        return;
    Selvane::Layer const layer = LineLayer(ParamStr(line, QStringLiteral("(layer"), false));
    if (layer == Selvane::LayerNone)
        return;
    auto* item = new TGraphicsLineItem();
    item->SetPoint1(start);
    item->SetPoint2(end);
    item->SetLayer(layer);
    item->SetPenWidth(float(ParamDouble(line, QStringLiteral("(width"), true)));
    package->items.append(item);
}

void TParserKicadModule::MkPad(QString const& line)
{
    QStringList const words = line.split(QLatin1Char(' '));
    // Words 1 to 3 are read by position below; a line of nine words or fewer yields no pad.
    if (words.size() <= 9)
        return;
    QPointF const size = ParamPoint(line, QStringLiteral("(size"));
    // ParamPoint gives (0, 0) without two words, so a pad without a size is dropped here as well
    // as one with a zero side.
    if (size.x() == 0 || size.y() == 0)
        return;
    QString const layers = ParamStr(line, QStringLiteral("(layers"), false);
    // A pad on no copper layer, such as one listing only paste or mask, is left out.
    if (!layers.contains(QLatin1String(".Cu")))
        return;
    QString number = Unquoted(words.at(1));
    // The first pad of a number keeps it; a later pad with the same number gets an empty number,
    // and empty numbers are never put into the set.
    if (padNumbers.contains(number))
        number.clear();
    else if (!number.isEmpty())
        padNumbers.insert(number);
    QString const& shapeWord = words.at(3);
    // Only "rect" and "roundrect" become rectangular; every other shape word becomes round.
    int const shape = shapeWord == QLatin1String("rect") || shapeWord == QLatin1String("roundrect")
                          ? TGraphicsPadItem::PadRect
                          : TGraphicsPadItem::PadRound;
    // An oval drill is written "(drill oval 1 1.2)": its width serves.
    QString drillText = ParamStr(line, QStringLiteral("(drill"), false);
    // "oval 1 1.2" becomes "1 1.2", whose first word 1 is the drill; a plain "0.8" stays as it is.
    if (drillText.startsWith(QLatin1String("oval ")))
        drillText = drillText.mid(5);
    double const drill = TImportFunc::Mm(TImportFunc::ToDouble(drillText.section(QLatin1Char(' '), 0, 0)));
    // A pad without a hole lies on one side, whatever its type says: the library stores a pad
    // without drill as a surface pad.
    bool const smd = words.at(2) == QLatin1String("smd") || drill <= 0;

    auto* pad = new TGraphicsPadItem();
    pad->setPos(ParamPoint(line, QStringLiteral("(at")));
    pad->number = number;
    pad->UpdateTextPaths();
    pad->SetTypeSMD(smd);
    pad->SetPadShape(shape);
    pad->SetSize(size.x(), size.y());
    // A surface pad always gets drill 0, even when the file gave a drill.
    pad->drill = smd ? 0.0f : float(drill);
    pad->update();
    pad->maskEnabled = layers.contains(QLatin1String(".Mask"));
    pad->UpdateColor();
    pad->pasteEnabled = layers.contains(QLatin1String(".Paste"));
    pad->UpdateColor();
    // Only surface pads get a side: top when "F.Cu" or "*.Cu" is listed, otherwise bottom, so
    // "(layers B.Cu B.Paste B.Mask)" gives Bottom.
    if (smd)
        pad->SetPadSide(layers.contains(QLatin1String("F.Cu")) || layers.contains(QLatin1String("*.Cu")) ? Selvane::Top
                                                                                                    : Selvane::Bottom);
    package->items.append(pad);
}

// Only reference and value texts become placeholders, always on the top silk at their "(at" point;
// other texts and lines of seven words or fewer give nothing.
void TParserKicadModule::MkText(QString const& line)
{
    QStringList const words = line.split(QLatin1Char(' '));
    if (words.size() <= 7)
        return;
    QString text;
    if (words.at(1) == QLatin1String("reference"))
        text = QStringLiteral("<RefDes>");
    else if (words.at(1) == QLatin1String("value"))
        text = QStringLiteral("<Value>");
    else
        return;
    package->items.append(TImportFunc::NewPlaceholder(text, Selvane::TopSilk, ParamPoint(line, QStringLiteral("(at"))));
}

void TParserKicadModule::MkArc(QString const&)
{
    // Arcs of footprints are not imported.
}
