/*
 * Turns a font's text form into a QFont plus a vector flag and back. It measures text with Qt
 * metrics for TrueType, or from the glyph widths of the loaded vector font of the same family.
 * That vector font is looked up by family name on each call, so it must be loaded before widths
 * are asked for.
 */
#include "application/fonts/TFont.h"

#include "application/TApplication.h"
#include "application/fonts/TCharSet.h"
#include "application/fonts/TFontSize.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace {

const QString defaultFont = QStringLiteral("Vector, GOST Type B, 12");
const int defaultPixelSize = 20;

} // namespace

TFont::TFont(QString text)
{
    if (text.isEmpty()) {
        // Every text item starts with the default font, so it is read from its text once. Never
        // destroyed: no font may outlive the application object.
        static TFont const* const standard = new TFont(defaultFont);
        *this = *standard;
        return;
    }
    fromString(text);
}

void TFont::fromString(const QString& text)
{
    // Weight, style and size are reset but the family and the vector flag are not, so fields left
    // out keep what the font had: TrueType, Arial gives a non-vector Arial at 20 pixels.
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setPixelSize(defaultPixelSize);

    const QStringList parts = text.split(QStringLiteral(", "));
    const int n = parts.size();
    if (n >= 1 && !parts[0].isEmpty())
        vector = parts[0] == QLatin1String("Vector");
    if (n >= 2 && !parts[1].isEmpty())
        font.setFamily(parts[1]);
    if (n >= 3 && !parts[2].isEmpty()) {
        bool ok = false;
        const int points = parts[2].toInt(&ok);
        if (ok && points > 0) {
            const int pixels = TFontSize::PixelsFromPoints(points);
            if (pixels > 0)
                font.setPixelSize(pixels);
        }
    }
    if (n >= 4) {
        if (parts[3] == QLatin1String("bold"))
            font.setWeight(QFont::Bold);
        else if (parts[3] == QLatin1String("italic"))
            font.setStyle(QFont::StyleItalic);
    }
    // Only italic is read from the fifth field, so bold must come fourth.
    if (n >= 5 && parts[4] == QLatin1String("italic"))
        font.setStyle(QFont::StyleItalic);
}

QString TFont::toString() const
{
    QString text = vector ? QStringLiteral("Vector") : QStringLiteral("TrueType");
    text += QStringLiteral(", ") + font.family();
    text += QStringLiteral(", ") + QString::number(TFontSize::PointsFromPixels(font.pixelSize()));
    if (font.weight() > 57)
        text += QStringLiteral(", bold");
    if (font.style() != QFont::StyleNormal)
        text += QStringLiteral(", italic");
    return text;
}

TCharSet* TFont::CharSet() const
{
    if (!vector)
        return nullptr;
    TApplication* app = TApplication::Instance();
    return app ? app->CharSet(font.family()) : nullptr;
}

double TFont::TextWidth(const QString& text) const
{
    if (!vector)
        return QFontMetricsF(font).horizontalAdvance(text);
    TApplication* app = TApplication::Instance();
    const TCharSet* charSet = app ? app->CharSet(font.family()) : nullptr;
    if (!charSet)
        return 0;
    const int pixels = font.pixelSize();
    // For 50 pixels, scale is 8 and gap 6, so one glyph 130 wide takes 16.25 plus a gap.
    const double scale = 500 / (pixels * 1.25);
    const int gap = pixels / 8;
    double width = 0;
    for (const QChar c : text) {
        const auto glyph = charSet->chars.constFind(c.unicode());
        const double glyphWidth = glyph == charSet->chars.constEnd() ? 130 : glyph->width;
        width = glyphWidth / scale + gap + width;
    }
    // The gap after the last character is dropped; an empty text stays 0.
    if (width > 0)
        width -= gap;
    return width;
}
