// Fuzz target: a vector font file read by TCharSet::ReadFile and written back; the same bytes as the
// text form of a font ("Vector, GOST Type B, 12") read by TFont.
#include "fuzz/FuzzSupport.h"

#include "application/fonts/TCharSet.h"
#include "application/fonts/TFont.h"

#include <QBuffer>
#include <QDataStream>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const TFont textFont(QString::fromUtf8(reinterpret_cast<char const*>(data), int(size)));
    textFont.toString();

    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.kff"), data, size);
    std::unique_ptr<TCharSet> font(TCharSet::ReadFile(path));
    if (!font)
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out << *font;
    return 0;
}
