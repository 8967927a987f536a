// An element of a project file that is kept as the lines read, from its opening line to the line
// that ends it, and written back unchanged, so that a project round-trips byte for byte while its
// content is not modelled.
#pragma once

#include "objects/ObjectsExport.h"

#include <QStringList>

class QTextStream;

class OBJECTS_EXPORT TKeptElement
{
public:
    explicit TKeptElement(QStringList const& empty);

    // Writes the lines, each followed by a line feed.
    void ToXml(QTextStream& stream) const;

protected:
    // Keeps `line` and the following lines while `inside` holds for them; the first line for
    // which it does not ends the element and is kept too. False when the stream ends first.
    bool Read(QString const& line, QTextStream* stream, bool (*inside)(QString const&));

public:
    QStringList lines;
};
