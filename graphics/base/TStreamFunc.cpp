#include "graphics/base/TStreamFunc.h"

#include <QByteArray>
#include <QColor>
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

bool TStreamFunc::ReadColour(QDataStream& s, QColor& colour)
{
    colour = QColor();
    // The oldest stream versions hold a colour as one rgb value, without a colour model.
    if (s.version() < QDataStream::Qt_4_0) {
        s >> colour;
        return s.status() == QDataStream::Ok;
    }
    qint8 model = 0;
    quint16 alpha = 0, red = 0, green = 0, blue = 0, pad = 0;
    s >> model >> alpha >> red >> green >> blue >> pad;
    if (s.status() != QDataStream::Ok)
        return false;
    if (model < qint8(QColor::Invalid) || model > qint8(QColor::ExtendedRgb))
        return false;
    // The colours files hold, made at once: an rgb one and the invalid one of a new item.
    if (model == qint8(QColor::Rgb) && pad == 0) {
        colour = QColor::fromRgba64(red, green, blue, alpha);
        return true;
    }
    if (model == qint8(QColor::Invalid) && alpha == 0xffff && red == 0 && green == 0 && blue == 0 && pad == 0)
        return true;
    // Any other known model: Qt's own reader makes the colour from the same fields.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(s.version());
    out << model << alpha << red << green << blue << pad;
    QDataStream in(bytes);
    in.setVersion(s.version());
    in >> colour;
    return in.status() == QDataStream::Ok;
}
