// Guards for the element counts that stream blocks carry: a count is taken only when the bytes
// left in the stream can hold that many elements, so a damaged record never reserves memory.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QtGlobal>

class QDataStream;

class GRAPHICS_EXPORT TStreamFunc
{
public:
    TStreamFunc() = delete;

    // Reads a qint32 count of elements of `elementBytes` bytes each. False, with the stream marked
    // ReadCorruptData, for a negative count or one the rest of the stream cannot hold; false
    // also when the stream has failed already.
    static bool ReadCount(QDataStream& s, qint64 elementBytes, qint32& count);
};
