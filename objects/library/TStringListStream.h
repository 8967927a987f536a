// Reads a string list from an older binary file without trusting its count: the count is taken
// only when the bytes left can hold that many strings, so a damaged file never reserves memory.
#pragma once

#include "objects/ObjectsExport.h"

#include <QStringList>

class QDataStream;

class OBJECTS_EXPORT TStringListStream
{
public:
    TStringListStream() = delete;

    // The list in Qt's stream form; false, with the list empty and the stream failed, when it
    // does not read whole.
    static bool Read(QDataStream& stream, QStringList& list);
};
