// Reader of a KiCad symbol library in the line-based "EESchema" form (".lib"): each symbol becomes
// a component with one part per unit, its footprint a package read from the footprint files the
// caller lists, its aliases aliases; descriptions come from the ".dcm" file beside the library.
#pragma once

#include "objects/ObjectsExport.h"
#include "objects/import/kicad/TParserKicadModule.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class QTextStream;
class TComponent;
class TGraphicsItem;
class TLibrary;

class OBJECTS_EXPORT TParserKicadLibrary
{
public:
    TParserKicadLibrary() = default;
    ~TParserKicadLibrary();
    TParserKicadLibrary(TParserKicadLibrary const&) = delete;
    TParserKicadLibrary& operator=(TParserKicadLibrary const&) = delete;

    // The ".kicad_mod" files the symbols may use (see TImportFunc::KicadFootprintFiles). A footprint
    // is found only by its name among these files' base names; nothing read from a library ever
    // becomes a path.
    void SetPackagePaths(QStringList const& paths);
    // Reads the library from the stream and the descriptions from the ".dcm" file named after
    // `path`; the new library (empty path) is the caller's, null when the stream is null or its
    // first line lacks "EESchema". Null with the reason in errorText when the stream or the ".dcm"
    // file ends inside an item or without its closing line (cut short) or has a line too long for
    // a library, when the ".dcm" file is there (a link to nothing included) but cannot be read, or
    // when the file of a footprint it names is refused so or cannot be read. A footprint whose file
    // has gone since it was listed counts as missing.
    TLibrary* ParseStream(QTextStream* stream, QString const& path);
    // ParseStream on the file at `path`; the library waits for TakeLibrary. False when the file
    // is no symbol library, and false with the reason in errorText when it is no regular file,
    // cannot be opened or is refused.
    bool ParseFile(QString const& path);
    // Hands over the library of the last ParseFile (null when there is none); the caller owns it.
    TLibrary* TakeLibrary();

    // Set from the import option "Scale the symbol (2.54mm -> 2.5mm)" before reading.
    bool scale = false;
    // Why the last read refused the library; empty when it read one or found none.
    QString errorText;
    // Footprint names that no listed file provided (or whose file gave no package, such as one of
    // the newer "footprint" form, or has gone since it was listed), each once, in the order met;
    // read after the call.
    QStringList missingFootprints;

private:
    void CreateComponent(QStringList const& t);
    void MkAttr(QStringList const& t, int layer, QString const& text);
    void AddPackage(QStringList const& t);
    void MkPin(QStringList const& t);
    void MkPolygon(QStringList const& t);
    void MkRect(QStringList const& t);
    void MkEllipse(QStringList const& t);
    void MkText(QStringList const& t);
    void AddAliases(QStringList const& t);
    void FinishComponent();
    void MkArc(QStringList const& t);
    // Gives the descriptions of the ".dcm" file beside `path`; one cut short, with a line too long
    // or that cannot be read gives none and sets errorText. A missing file is no error.
    void ReadDescriptions(QString const& path);
    // Unit 0 is common to all parts: the item goes to the first and a copy to every other part.
    // A unit beyond the parts drops the item.
    void AddItemToComponent(TGraphicsItem* item, int unit);
    // A symbol coordinate or length in mils to scene units, scaled when asked.
    double Pos(QString const& mils) const;

    QStringList packagePaths;
    QStringList packageNames;
    // The first path of each footprint name.
    QHash<QString, int> packageIndex;
    // The missing footprints for quick look-up.
    QSet<QString> missing;
    TParserKicadModule moduleReader;
    // The library being read, handed over at the end of ParseStream.
    TLibrary* library = nullptr;
    // ParseFile's library until it is taken.
    TLibrary* parsed = nullptr;
    TComponent* component = nullptr;
    bool showPinNumbers = false;
    bool showPinNames = false;
    int unitCount = 0;
    // Lines read so far, and the line and first words of the definition not yet ended (0 and
    // empty between definitions), whether or not it made a component.
    int lineNumber = 0;
    int definitionLine = 0;
    QString definitionHead;
};
