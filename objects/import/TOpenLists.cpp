#include "objects/import/TOpenLists.h"

#include "objects/import/TImportFunc.h"

namespace {

// A head word longer than this is cut: a reason names the item, it does not quote it.
constexpr int maxWord = 40;

// The list's opening parenthesis, key and the word after it ("(pad 1", "(patternDefExtended "SOT23""),
// up to the next parenthesis or the end of the line.
QString Head(QString const& line, int from)
{
    QString head = QStringLiteral("(");
    int words = 0;
    int i = from;
    while (i < line.size() && words < 2) {
        while (i < line.size() && line.at(i).isSpace())
            ++i;
        if (i >= line.size() || line.at(i) == QLatin1Char('(') || line.at(i) == QLatin1Char(')'))
            break;
        int const start = i;
        // Looked at no further than it is shown: a line may be of any length.
        int const end = int(qMin(qint64(line.size()), qint64(start) + maxWord + 1));
        if (line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < end && line.at(i) != QLatin1Char('"'))
                i += line.at(i) == QLatin1Char('\\') ? 2 : 1;
            i = qMin(i + 1, end);
        } else {
            while (i < end && !line.at(i).isSpace() && line.at(i) != QLatin1Char('(') && line.at(i) != QLatin1Char(')'))
                ++i;
        }
        if (words > 0)
            head += QLatin1Char(' ');
        ++words;
        if (i - start > maxWord) {
            head += line.midRef(start, maxWord);
            head += QLatin1String("...");
            break;
        }
        head += line.midRef(start, i - start);
    }
    return head;
}

} // namespace

void TOpenLists::Clear(int linesRead)
{
    depth = 0;
    lines = linesRead;
    outer = Begun();
    inner = Begun();
}

int TOpenLists::Take(QString const& line)
{
    ++lines;
    int balance = 0;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        QChar const c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('(')) {
            ++balance;
            ++depth;
            if (depth <= 2) {
                Begun& begun = depth == 1 ? outer : inner;
                begun.line = lines;
                begun.head = Head(line, i + 1);
            }
        } else if (c == QLatin1Char(')')) {
            --balance;
            if (depth > 0)
                --depth;
        }
    }
    return balance;
}

QString TOpenLists::CutShortReason() const
{
    if (depth <= 0)
        return QString();
    Begun const& item = depth >= 2 ? inner : outer;
    return TImportFunc::CutShort(lines, item.head, item.line);
}
