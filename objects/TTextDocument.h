// The two leading lines that every text document of the suite begins with, and the format
// number that the document's body element carries in its first attribute.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class QTextStream;

class OBJECTS_EXPORT TTextDocument
{
public:
    TTextDocument() = delete;

    // The XML declaration line and the `selvane_veva` line with the program version.
    static void WriteLeadingLines(QTextStream& stream);
    // Reads the two leading lines and the body element's line into `line`; true when they begin
    // with "<?xml", "<selvane_veva" and `element` (case-sensitive, nothing else is looked at).
    // The `selvane_veva` line goes to `versionLine` when one is given.
    static bool ReadLeadingLines(QTextStream& stream, QString const& element, QString& line,
                                 QString* versionLine = nullptr);
    // The number between the first two double quotes of an element line, its low 8 bits kept;
    // false when the line holds no such pair.
    static bool ReadFormat(QString const& line, quint8& format);
    // Position of the ">" that closes an element's opening tag: the first one outside a quoted
    // value; -1 when there is none.
    static int TagEnd(QString const& line);
};
