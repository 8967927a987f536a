// Reader of one KiCad footprint file (".kicad_mod" with a "module" line): its lines, pads, name,
// description and reference and value texts become a new package. Line-based: each line is judged
// on its own by its first word and its values are picked out by keyword.
#pragma once

#include "objects/ObjectsExport.h"
#include "objects/import/TOpenLists.h"

#include <QPointF>
#include <QSet>
#include <QString>

class TPackage;

class OBJECTS_EXPORT TParserKicadModule
{
public:
    TParserKicadModule() = default;
    ~TParserKicadModule();
    TParserKicadModule(TParserKicadModule const&) = delete;
    TParserKicadModule& operator=(TParserKicadModule const&) = delete;

    // The package of the file, owned by the caller; null when the file has no "module" line
    // (footprints of the newer "footprint" form among them), and null with the reason in errorText
    // when it is no regular file, cannot be opened, ends inside a list (cut short) or has a line
    // too long for a library.
    TPackage* ParseFile(QString const& path);

    // Why the last ParseFile refused a file it could not read or a damaged one; empty when it read
    // one or found none.
    QString errorText;

    // Value readers; keys are written with their opening parenthesis ("(at"), so that a word that
    // merely contains one (a value text "Battery") is not taken for it. See TImportFunc::ParamStr.
    static QString ParamStr(QString const& line, QString const& key, bool quoted);
    // The value's first word as a number, 0 when none, in scene units when scale is set.
    static double ParamDouble(QString const& line, QString const& key, bool scale);
    // The value's first two words as a point in scene units; (0, 0) without two words.
    static QPointF ParamPoint(QString const& line, QString const& key);

private:
    void CreatePackage(QString const& line);
    void AddDescr(QString const& line);
    void MkLine(QString const& line);
    void MkPad(QString const& line);
    void MkText(QString const& line);
    void MkArc(QString const& line);

    TPackage* package = nullptr;
    // The pad numbers given so far, which stay unique.
    QSet<QString> padNumbers;
    TOpenLists lists;
};
