// A vector font: its glyphs by character code, named after the "*.kff" file it came from.
#pragma once

#include "application/ApplicationExport.h"
#include "application/fonts/TChar.h"

#include <QMap>
#include <QString>

class QDataStream;

// First field of every font file.
APPLICATION_EXPORT extern const QString kffHeader;

class APPLICATION_EXPORT TCharSet
{
public:
    explicit TCharSet(const QString& name = QString());

    // An empty glyph for every printable ASCII code, А to я and ё (160 codes).
    void CreateEmptyChars();

    // Reads a whole font file; null when it cannot be opened, its header differs or its data
    // is short or damaged. The font is named after the file's base name and marked loaded.
    static TCharSet* ReadFile(const QString& path);
    // Writes a whole font file (header, free text, glyphs); false when it cannot be written.
    static bool WriteFile(const QString& path, const TCharSet& font, const QString& freeText);

    QString name;
    QMap<int, TChar> chars;
    bool loaded = false;
};

// Glyph count, then code and glyph for each in ascending code order.
APPLICATION_EXPORT QDataStream& operator<<(QDataStream& stream, const TCharSet& font);
// Stores each glyph read under its code, replacing one stored there; stops at the first read error.
APPLICATION_EXPORT QDataStream& operator>>(QDataStream& stream, TCharSet& font);
