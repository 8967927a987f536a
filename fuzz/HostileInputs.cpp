#include "fuzz/HostileInputs.h"

#include <QList>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// At most this many places of a seed are damaged by each kind of damage: enough to reach every
// part of a small seed, few enough to replay in seconds. Where a kind has several values (counts,
// doubles, numbers), each place takes the next of them in turn.
constexpr int maxPlaces = 48;
// At most this many cuts of each kind (at byte positions, at every tenth line): a seed of a
// kilobyte is cut every ten bytes, a larger one at evenly spread places through its length, so
// that a replay of a reader that opens a whole project stays within seconds per seed.
constexpr int maxCuts = 100;
constexpr int nestingDepth = 100000;
constexpr int largePlaces = 4;
constexpr int hugeLineSize = 24 * 1024 * 1024;

QList<int> Places(int size, int count)
{
    QList<int> places;
    if (size <= 0)
        return places;
    const int step = qMax(1, size / count);
    for (int at = 0; at < size && places.size() < count; at += step)
        places << at;
    return places;
}

QByteArray Overwritten(QByteArray bytes, int at, QByteArray const& with)
{
    if (at + with.size() > bytes.size())
        return QByteArray();
    bytes.replace(at, with.size(), with);
    return bytes;
}

QByteArray BigEndian(double value)
{
    QByteArray bytes(8, 0);
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToBigEndian(bits, bytes.data());
    return bytes;
}

// The start of the line in the middle of the seed, where nesting is deepest in the useful part.
int MiddleLine(QByteArray const& seed)
{
    const int newline = seed.indexOf('\n', seed.size() / 2);
    return newline < 0 ? seed.size() / 2 : newline + 1;
}

// The start of the line at or after `at`.
int LineStart(QByteArray const& seed, int at)
{
    const int newline = seed.indexOf('\n', at);
    return newline < 0 ? seed.size() : newline + 1;
}

// One line of tens of megabytes inside an attribute value, as a reader meets it in a file cut
// and joined by a faulty tool.
QByteArray WithHugeLine(QByteArray const& seed)
{
    QByteArray line("<text value=\"");
    line += QByteArray(hugeLineSize, 'x');
    line += "\"/>\n";
    return QByteArray(seed).insert(MiddleLine(seed), line);
}

} // namespace

void HostileInputs::ForEachInLarge(QByteArray const& seed, bool hugeLine,
                                   std::function<void(QString const&, QByteArray const&)> const& use)
{
    for (int at : Places(seed.size(), largePlaces)) {
        const int cut = LineStart(seed, at);
        use(QStringLiteral("cut to the line at %1").arg(cut), seed.left(cut));
        use(QStringLiteral("cut inside the line at %1").arg(cut), seed.left(cut + 5));
        use(QStringLiteral("NUL at %1").arg(at), Overwritten(seed, at, QByteArray(1, '\0')));
        use(QStringLiteral("invalid UTF-8 at %1").arg(at), QByteArray(seed).insert(at, QByteArray("\xC3\x28\xFF\xFE")));
    }
    // The closing lines missing: the last three lines dropped one by one.
    int end = seed.size();
    for (int line = 0; line < 3 && end > 0; ++line) {
        end = seed.lastIndexOf('\n', end - 2) + 1;
        use(QStringLiteral("last %1 lines dropped").arg(line + 1), seed.left(end));
    }
    if (hugeLine)
        use(QStringLiteral("a line of %1 bytes").arg(hugeLineSize), WithHugeLine(seed));
}

void HostileInputs::ForEach(QByteArray const& seed, bool hugeLine,
                            std::function<void(QString const&, QByteArray const&)> const& use)
{
    for (int size : Places(seed.size(), qMin(maxCuts, (seed.size() + 9) / 10)))
        use(QStringLiteral("cut to %1 bytes").arg(size), seed.left(size));
    QList<int> tenthLines;
    for (int at = 0, line = 0; at < seed.size(); at = LineStart(seed, at), ++line)
        if (line % 10 == 0)
            tenthLines << at;
    const int every = qMax(1, int((tenthLines.size() + maxCuts - 1) / maxCuts));
    for (int i = every; i < tenthLines.size(); i += every)
        use(QStringLiteral("cut to the line at %1").arg(tenthLines.at(i)), seed.left(tenthLines.at(i)));

    for (int at : Places(seed.size(), maxPlaces)) {
        use(QStringLiteral("NUL at %1").arg(at), Overwritten(seed, at, QByteArray(1, '\0')));
        use(QStringLiteral("invalid UTF-8 at %1").arg(at),
            QByteArray(seed).insert(at, QByteArray("\xC3\x28\xFF\xFE\xED\xA0\x80\xF8\x88\x80\x80\x80")));
    }
    use(QStringLiteral("4096 NULs inside"), QByteArray(seed).insert(MiddleLine(seed), QByteArray(4096, '\0')));

    // Binary counts and lengths: the largest signed and unsigned values of 16 and 32 bits.
    const QList<QByteArray> counts{QByteArray("\x7F\xFF\xFF\xFF", 4), QByteArray("\xFF\xFF\xFF\xFE", 4),
                                   QByteArray("\xFF\xFF", 2), QByteArray("\x7F\xFF", 2)};
    int turn = 0;
    for (int at : Places(seed.size(), maxPlaces)) {
        QByteArray const& count = counts.at(turn++ % counts.size());
        const QByteArray bytes = Overwritten(seed, at, count);
        if (!bytes.isEmpty())
            use(QStringLiteral("count %1 at %2").arg(QString::fromLatin1(count.toHex())).arg(at), bytes);
    }

    // Binary doubles.
    const QList<double> doubles{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), 1e308, -1e308};
    for (int at : Places(seed.size(), maxPlaces / 2)) {
        const double value = doubles.at(turn++ % doubles.size());
        const QByteArray bytes = Overwritten(seed, at, BigEndian(value));
        if (!bytes.isEmpty())
            use(QStringLiteral("double %1 at %2").arg(value).arg(at), bytes);
    }

    // Numbers written as text.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    const QString text = QString::fromLatin1(seed);
    QList<QRegularExpressionMatch> matches;
    for (auto it = number.globalMatch(text); it.hasNext();)
        matches << it.next();
    const QList<QByteArray> values{"1e308", "-1e309", "1e-320", "nan", "NaN", "inf", "-inf", "Infinity",
                                   "99999999999999999999999999999", "4294967296", "-2147483649", "0x7fffffff"};
    const int step = qMax(1, int(matches.size() / maxPlaces));
    for (int i = 0; i < matches.size(); i += step) {
        QByteArray const& value = values.at(turn++ % values.size());
        QRegularExpressionMatch const& match = matches.at(i);
        use(QStringLiteral("number %1 at %2").arg(QString::fromLatin1(value)).arg(match.capturedStart()),
            QByteArray(seed).replace(match.capturedStart(), match.capturedLength(), value));
    }

    // Deep nesting in the forms the readers meet: XML elements, S-expressions, brackets; closed
    // and left open.
    const int middle = MiddleLine(seed);
    const QList<QPair<QByteArray, QByteArray>> nests{{"<a>", "</a>"}, {"(a ", ")"}, {"[", "]"}, {"{", "}"}};
    for (auto const& nest : nests) {
        const QByteArray open = nest.first.repeated(nestingDepth);
        use(QStringLiteral("%1 nested open").arg(QString::fromLatin1(nest.first)), QByteArray(seed).insert(middle, open));
        use(QStringLiteral("%1 nested closed").arg(QString::fromLatin1(nest.first)),
            QByteArray(seed).insert(middle, open + nest.second.repeated(nestingDepth)));
    }
    if (hugeLine)
        use(QStringLiteral("a line of %1 bytes").arg(hugeLineSize), WithHugeLine(seed));
    // A long run of one line of the seed, as a huge count of elements written out.
    const int lineEnd = seed.indexOf('\n', middle);
    if (lineEnd > middle)
        use(QStringLiteral("middle line repeated"),
            QByteArray(seed).insert(middle, seed.mid(middle, lineEnd + 1 - middle).repeated(20000)));
}
