// Reader of a P-CAD ASCII library (".lia", first line "ACCEL_ASCII"): pad, via and text styles
// become templates kept by the reader, extended patterns packages, symbols parts and component
// definitions components with copies of their symbols and a package assignation.
#pragma once

#include "objects/ObjectsExport.h"
#include "objects/import/TOpenLists.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QTextStream;
class TGraphicsItem;
class TGraphicsPadItem;
class TGraphicsViaItem;
class TLibrary;
class TPart;

class OBJECTS_EXPORT TParserPcadLibrary
{
public:
    enum Units { UnitMm = 0, UnitMil = 1, UnitInch = 2 };

    TParserPcadLibrary() = default;
    ~TParserPcadLibrary();
    TParserPcadLibrary(TParserPcadLibrary const&) = delete;
    TParserPcadLibrary& operator=(TParserPcadLibrary const&) = delete;

    // Reads the whole stream; the new library (empty path) is the caller's, null for a null
    // stream or a first line without "ACCEL_ASCII", and null with the reason in errorText when the
    // stream ends inside a list (cut short) or has a line too long for a library.
    TLibrary* ParseStream(QTextStream* stream);
    // ParseStream on the file at `path`; the library waits for TakeLibrary. False when the file is
    // no P-CAD ASCII file, and false with the reason in errorText when it is no regular file,
    // cannot be opened or is refused.
    bool ParseFile(QString const& path);
    // Hands over the library of the last ParseFile (null when there is none); the caller owns it.
    TLibrary* TakeLibrary();

    // Value readers: the key's first occurrence in the line counts, in any letter case
    // (TImportFunc::ParamStr).
    static QString ParamStr(QString const& line, QString const& key, bool quoted);
    static int ParamInt(QString const& line, QString const& key);
    // Lengths (convert set) in the file's units to scene units. A number with a unit "mm", "mil" or
    // "in", as the next word or glued to it ("3.81 mm", "-3.81mm"), is in that unit whatever the
    // file's units, converted whether convert is set or not.
    double ParamDouble(QString const& line, QString const& key, bool convert) const;
    // A point in scene units, Y pointing down; each coordinate may carry its own unit.
    QPointF ParamPoint(QString const& line, QString const& key) const;

    // Why the last read refused the library; empty when it read one or found none.
    QString errorText;
    // Set from the import option "Scale the symbol (2.54mm -> 2.5mm)" before reading.
    bool scale = false;
    int fileUnits = UnitMm;

private:
    // Reads one line, trimmed, keeping count of the open parentheses; false at the end, and from
    // a line too long for a library on, whose reason errorText then holds.
    bool ReadLine(QString& line);
    // The nesting depth before the line last read: its block ends when the depth falls back to it.
    int BlockLevel() const { return depth - lastBalance; }
    void Clear();
    // Scene units per unit of the file.
    double UnitFactor() const;

    void LoadPadStyleDef(QString const& line);
    void LoadViaStyleDef(QString const& line);
    void LoadTextStyleDef(QString const& line);
    void LoadPatternDefExtended(QString const& line);
    void LoadSymbolDef(QString const& line);
    void LoadCompDef(QString const& line);
    QList<TGraphicsItem*> LoadLayerContents(QString const& line);
    QList<TGraphicsItem*> LoadMultiLayer();
    TGraphicsItem* ToPrimitive(QString const& line, bool inPattern);
    TGraphicsItem* MkLine(QString const& line);
    TGraphicsItem* MkText(QString const& line);
    TGraphicsItem* MkAttr(QString const& line, bool inPattern);
    TGraphicsItem* MkPolygon(QString const& line);
    TGraphicsItem* MkArc(QString const& line);
    TGraphicsItem* MkTriplePointArc(QString const& line);
    TGraphicsItem* MkPin(QString const& line);
    TGraphicsItem* MkPad(QString const& line);
    TGraphicsItem* MkVia(QString const& line);
    // The size of the box round the points of the polygon block that begins with the line.
    QSizeF PadPolygonSize(QString const& line);
    // Skips the rest of the block begun by the line last read.
    void SkipBlock();

    QTextStream* stream = nullptr;
    // The line last read as it stands in the file, its buffer kept from line to line.
    QString readBuffer;
    TLibrary* library = nullptr;
    // ParseFile's library until it is taken.
    TLibrary* parsed = nullptr;
    QMap<QString, double> textStyles;
    QMap<QString, TGraphicsPadItem*> padStyles;
    QMap<QString, TGraphicsViaItem*> viaStyles;
    QMap<QString, TPart*> symbols;
    bool symbolFlag = false;
    int state = 0;
    // Open parentheses outside quoted texts up to the last line read, and that line's share.
    int depth = 0;
    int lastBalance = 0;
    TOpenLists lists;
};
