// Build-time converter of the Hershey vector fonts (Debian's hershey-fonts-data) into the suite's
// "*.kff" font files: Latin simplex for printable ASCII, the Hershey Cyrillic alphabet, and the
// degree and plus-minus signs of the simplex mathematics set.
//
//   hershey2kff <hershey folder> <output.kff> [slant in degrees]
//
// Glyphs are placed in the 500-unit cell the text items use: baseline at y = 400, capitals
// 262.5 units high, y growing downwards, each glyph starting at x = 0.
#include "application/fonts/TCharSet.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace {

// Hershey coordinates are characters offset from 'R'; the baseline of capitals lies at 9.
const double unit = 12.5;
const double hersheyBaseline = 9;
const double kffBaseline = 400;

struct Glyph {
    QVector<QPolygonF> strokes; // Hershey coordinates
};

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Reads a ".jhf" file: per glyph a 5-character number, a 3-character vertex count and that many
// coordinate pairs, the first being the side bearings and " R" lifting the pen. Line breaks
// inside a glyph are tolerated.
bool ReadJhf(const QString& path, QVector<Glyph>& glyphs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "Cannot open " << path << '\n';
        return false;
    }
    const QByteArray data = file.readAll();
    int pos = 0;
    auto skipBreaks = [&] {
        while (pos < data.size() && (data[pos] == '\n' || data[pos] == '\r'))
            ++pos;
    };
    while (true) {
        skipBreaks();
        if (pos >= data.size())
            break;
        if (pos + 8 > data.size()) {
            err() << path << ": truncated glyph header\n";
            return false;
        }
        bool ok = false;
        const int vertices = data.mid(pos + 5, 3).trimmed().toInt(&ok);
        pos += 8;
        if (!ok || vertices < 1) {
            err() << path << ": bad vertex count\n";
            return false;
        }
        Glyph glyph;
        QPolygonF stroke;
        for (int i = 0; i < vertices; ++i) {
            skipBreaks();
            if (pos + 2 > data.size()) {
                err() << path << ": truncated glyph\n";
                return false;
            }
            const char cx = data[pos];
            const char cy = data[pos + 1];
            pos += 2;
            if (i == 0)
                continue; // side bearings: the suite's width is the ink's extent
            if (cx == ' ' && cy == 'R') {
                if (stroke.size() > 1)
                    glyph.strokes.append(stroke);
                stroke.clear();
                continue;
            }
            stroke.append(QPointF(cx - 'R', cy - 'R'));
        }
        if (stroke.size() > 1)
            glyph.strokes.append(stroke);
        glyphs.append(glyph);
    }
    return true;
}

// A Hershey file holds the 96 glyphs of codes 32 to 127 in order.
const Glyph* At(const QVector<Glyph>& glyphs, char c)
{
    const int index = c - 32;
    return index >= 0 && index < glyphs.size() ? &glyphs[index] : nullptr;
}

// The middle of the glyph's horizontal extent.
double Middle(const Glyph& glyph)
{
    double minX = 1e9;
    double maxX = -1e9;
    for (const QPolygonF& stroke : glyph.strokes) {
        for (const QPointF& p : stroke) {
            minX = qMin(minX, p.x());
            maxX = qMax(maxX, p.x());
        }
    }
    return (minX + maxX) / 2;
}

// A small diamond, the dot of the Hershey fonts.
QPolygonF Dot(double x, double y)
{
    return QPolygonF({QPointF(x, y - 1), QPointF(x - 1, y), QPointF(x, y + 1), QPointF(x + 1, y), QPointF(x, y - 1)});
}

// The letter with a diaeresis centred above it at height y.
Glyph WithDiaeresis(const Glyph& letter, double y, double spread)
{
    const double centre = std::round(Middle(letter));
    Glyph glyph = letter;
    glyph.strokes.append(Dot(centre - spread, y));
    glyph.strokes.append(Dot(centre + spread, y));
    return glyph;
}

// The glyph scaled about the middle of its ink horizontally and about the baseline vertically.
Glyph Scaled(const Glyph& letter, double sx, double sy)
{
    const double centre = Middle(letter);
    Glyph glyph;
    for (QPolygonF stroke : letter.strokes) {
        for (QPointF& p : stroke)
            p = QPointF(centre + (p.x() - centre) * sx, hersheyBaseline + (p.y() - hersheyBaseline) * sy);
        glyph.strokes.append(stroke);
    }
    return glyph;
}

TChar ToKff(const Glyph& glyph, double slant)
{
    TChar result;
    double minX = 1e9;
    for (const QPolygonF& stroke : glyph.strokes) {
        QPolygonF polyline;
        for (const QPointF& p : stroke) {
            const double x = (p.x() + (hersheyBaseline - p.y()) * slant) * unit;
            const double y = kffBaseline + (p.y() - hersheyBaseline) * unit;
            polyline.append(QPointF(x, y));
            minX = qMin(minX, x);
        }
        result.polylines.append(polyline);
    }
    for (QPolygonF& polyline : result.polylines)
        polyline.translate(-minX, 0);
    result.UpdateWidth();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        err() << "usage: hershey2kff <hershey folder> <output.kff> [slant in degrees]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    const QString output = QString::fromLocal8Bit(argv[2]);
    const double slant = argc == 4 ? std::tan(std::atof(argv[3]) * M_PI / 180) : 0;

    QVector<Glyph> latin, cyrillicA, cyrillicB, math;
    if (!ReadJhf(folder + "futural.jhf", latin) || !ReadJhf(folder + "cyrilc_1.jhf", cyrillicA)
        || !ReadJhf(folder + "cyrillic.jhf", cyrillicB) || !ReadJhf(folder + "mathlow.jhf", math))
        return 1;

    QMap<int, Glyph> glyphs;
    bool complete = true;
    auto take = [&](int code, const QVector<Glyph>& source, char c) {
        if (const Glyph* glyph = At(source, c))
            glyphs.insert(code, *glyph);
        else
            complete = false;
    };
    for (char c = 32; c <= 126; ++c)
        take(c, latin, c);
    // cyrilc_1 holds А to Щ in the places of A to Z; cyrillic the last six letters elsewhere.
    for (int i = 0; i < 26; ++i) {
        take(0x410 + i, cyrillicA, char('A' + i));
        take(0x430 + i, cyrillicA, char('a' + i));
    }
    const char lastUpper[] = "]$_CU^"; // Ъ Ы Ь Э Ю Я
    const char lastLower[] = "|&~\0u}"; // ъ ы ь (э made below) ю я
    for (int i = 0; i < 6; ++i) {
        take(0x42A + i, cyrillicB, lastUpper[i]);
        if (lastLower[i])
            take(0x44A + i, cyrillicB, lastLower[i]);
    }
    take(0xB1, math, '!'); // ±
    take(0xB0, math, '`'); // °
    if (!complete) {
        err() << "A Hershey file holds fewer glyphs than expected\n";
        return 1;
    }
    // The Hershey set lacks the small э: the capital brought down to the height of small letters.
    glyphs.insert(0x44D, Scaled(glyphs[0x42D], 0.8, 14.0 / 21.0));
    glyphs.insert(0x401, WithDiaeresis(glyphs[0x415], -15, 4)); // Ё
    glyphs.insert(0x451, WithDiaeresis(glyphs[0x435], -9, 3));  // ё

    TCharSet font;
    for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it)
        font.chars.insert(it.key(), ToKff(it.value(), slant));

    const QString note = QStringLiteral(
        "Converted from the Hershey fonts (futural, cyrilc_1, cyrillic, mathlow).\n"
        "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the "
        "U. S. National Bureau of Standards.\n"
        "The format of the Font data in this distribution was originally created by James Hurt, "
        "Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821.");
    if (!TCharSet::WriteFile(output, font, note)) {
        err() << "Cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
