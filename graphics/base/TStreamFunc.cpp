#include "graphics/base/TStreamFunc.h"

#include <QDataStream>
#include <QIODevice>

bool TStreamFunc::ReadCount(QDataStream& s, qint64 elementBytes, qint32& count)
{
    count = 0;
    qint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok)
        return false;
    QIODevice* device = s.device();
    // Sequential devices cannot tell what is left; their reads fail on a short stream instead.
    const bool bounded = device && !device->isSequential();
    if (n < 0 || (bounded && qint64(n) * elementBytes > device->bytesAvailable())) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = n;
    return true;
}
