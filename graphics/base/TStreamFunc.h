// Guards for the element counts that stream blocks carry: a count is taken only when the bytes
// left in the stream can hold that many elements, so a damaged record never reserves memory.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QDataStream>
#include <QtGlobal>

class QColor;

class GRAPHICS_EXPORT TStreamFunc
{
public:
    TStreamFunc() = delete;

    // Reads a qint32 count of elements of `elementBytes` bytes each. False, with the stream marked
    // ReadCorruptData, for a negative count or one the rest of the stream cannot hold; false
    // also when the stream has failed already.
    static bool ReadCount(QDataStream& s, qint64 elementBytes, qint32& count);

    // Reads a colour in Qt's stream form. Qt takes the colour-model byte as it comes, and a value
    // outside QColor's models is undefined wherever the colour is used: such a colour reads as an invalid
    // one and the result is false, the stream staying good. False also when the stream fails.
    static bool ReadColour(QDataStream& s, QColor& colour);

    // A QVector or QList in Qt's stream form whose elements take at least `elementBytes` bytes
    // each. Qt's own reader reserves whatever the count claims; this one takes the count only as
    // ReadCount does. False, with the container empty and the stream failed, when it does not
    // read whole.
    template <class Container>
    static bool ReadContainer(QDataStream& s, qint64 elementBytes, Container& vector)
    {
        vector.clear();
        qint32 count = 0;
        if (!ReadCount(s, elementBytes, count))
            return false;
        vector.reserve(count);
        for (qint32 i = 0; i < count; ++i) {
            typename Container::value_type value;
            s >> value;
            if (s.status() != QDataStream::Ok) {
                vector.clear();
                return false;
            }
            vector << value;
        }
        return true;
    }
};
