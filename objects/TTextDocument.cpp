/*
 * Writes the two lines that open each suite text document and checks them on reading; it also
 * reads the format number from an element line and finds where an opening tag ends.
 */
#include "objects/TTextDocument.h"

#include "application/Selvane.h"

#include <QTextStream>

void TTextDocument::WriteLeadingLines(QTextStream& stream)
{
    stream << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           << "<selvane_veva version=\"" << progVersion << "\"/>\n";
}

bool TTextDocument::ReadLeadingLines(QTextStream& stream, QString const& element, QString& line,
                                     QString* versionLine)
{
    // On a false return, `line` holds the line that failed its check, and every line read stays
    // consumed.
    line = stream.readLine();
    if (!line.startsWith(QLatin1String("<?xml")))
        return false;
    line = stream.readLine();
    if (!line.startsWith(QLatin1String("<selvane_veva")))
        return false;
    if (versionLine)
        *versionLine = line;
    line = stream.readLine();
    return line.startsWith(element);
}

bool TTextDocument::ReadFormat(QString const& line, quint8& format)
{
    const int first = line.indexOf(QLatin1Char('"'));
    if (first < 0)
        return false;
    const int second = line.indexOf(QLatin1Char('"'), first + 2);
    if (second < 0)
        return false;
    // Text that is no number gives 0, and 300 keeps its low byte, 44.
    format = quint8(line.midRef(first + 1, second - first - 1).toUInt() & 0xFF);
    return true;
}

int TTextDocument::TagEnd(QString const& line)
{
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Each quote flips the state, so in a="x>y"> the first > is skipped and the index of the
        // second is returned.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('>') && !quoted)
            return i;
    }
    return -1;
}
