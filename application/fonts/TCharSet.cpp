/*
 * Reads and writes whole font files: a header string, a free text and then the glyph map, all
 * through streams set up by SetupStream. ReadFile checks the header before reading glyphs and
 * gives the caller a new font it owns. WriteFile goes through a save file, so a failed write
 * leaves any earlier file in place.
 */
#include "application/fonts/TCharSet.h"

#include "application/DiagnosticLog.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString kffHeader = QStringLiteral("Selvane Font File\r\n");

namespace {

void SetupStream(QDataStream& stream)
{
    // Reading and writing must agree on these: a fixed stream version, big-endian order and
    // doubles in eight bytes keep the file layout the same whatever Qt version runs.
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

} // namespace

TCharSet::TCharSet(const QString& name)
    : name(name)
{
}

void TCharSet::CreateEmptyChars()
{
    for (int code = 32; code <= 126; ++code)
        chars.insert(code, TChar());
    for (int code = 1040; code <= 1103; ++code)
        chars.insert(code, TChar());
    // 95 ASCII codes, 64 codes from 1040 to 1103 and 1105 make 160.
    chars.insert(1105, TChar());
}

TCharSet* TCharSet::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QDataStream stream(&file);
    SetupStream(stream);
    auto* font = new TCharSet;
    QString header;
    stream >> header;
    if (stream.status() == QDataStream::Ok && header == kffHeader) {
        QString freeText;
        // The free text is read only to get past it.
        stream >> freeText >> *font;
    }
    // Checked after the glyphs too, so a short or broken file is refused rather than half loaded.
    if (stream.status() != QDataStream::Ok || header != kffHeader) {
        delete font;
        return nullptr;
    }
    font->name = QFileInfo(path).baseName();
    font->loaded = true;
    return font;
}

bool TCharSet::WriteFile(const QString& path, const TCharSet& font, const QString& freeText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    SetupStream(stream);
    stream << kffHeader << freeText << font;
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QDataStream& operator<<(QDataStream& stream, const TCharSet& font)
{
    qCDebug(lcDiagnostic) << "Save char count" << font.chars.size();
    stream << qint32(font.chars.size());
    for (auto it = font.chars.cbegin(); it != font.chars.cend(); ++it)
        stream << qint32(it.key()) << it.value();
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TCharSet& font)
{
    qint32 count = 0;
    stream >> count;
    qCDebug(lcDiagnostic) << "Load char count" << count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        TChar glyph;
        qint32 code = 0;
        stream >> code >> glyph;
        if (stream.status() == QDataStream::Ok)
            font.chars.insert(code, glyph);
    }
    return stream;
}
