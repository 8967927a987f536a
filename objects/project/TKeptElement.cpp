/*
 * Keeps an element's raw lines: Read collects them until the test fails, and ToXml writes them
 * back, each followed by a line feed.
 */
#include "objects/project/TKeptElement.h"

#include <QTextStream>

TKeptElement::TKeptElement(QStringList const& empty)
    : lines(empty)
{
}

void TKeptElement::ToXml(QTextStream& stream) const
{
    for (QString const& line : lines)
        stream << line << '\n';
}

bool TKeptElement::Read(QString const& line, QTextStream* stream, bool (*inside)(QString const&))
{
    lines = QStringList{line};
    while (stream && !stream->atEnd()) {
        const QString next = stream->readLine();
        lines << next;
        if (!inside(next))
            return true;
    }
    return false;
}
