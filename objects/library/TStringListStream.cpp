#include "objects/library/TStringListStream.h"
#include "graphics/base/TStreamFunc.h"

#include <QDataStream>

bool TStringListStream::Read(QDataStream& stream, QStringList& list)
{
    list.clear();
    qint32 count = 0;
    // Each string takes at least its 4-byte length.
    if (!TStreamFunc::ReadCount(stream, 4, count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok) {
            list.clear();
            return false;
        }
        list << text;
    }
    return true;
}
