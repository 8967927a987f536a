// Where a copy of a foreign library file cut short ends, told from the bytes alone: inside an item,
// which the readers must refuse with a reason, or between items, which they read unless the form
// has a closing line that the copy lacks. The reader tests
// and the fuzz replays share it.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTextStream>

namespace CutShort {

inline QByteArray FirstWord(QByteArray const& line)
{
    for (QByteArray const& word : line.split(' '))
        if (!word.isEmpty())
            return word;
    return QByteArray();
}

// Whether a KiCad symbol library cut to `size` bytes ends inside a definition: after the word "DEF"
// of the line that begins it and before the end of the word "ENDDEF" that ends it (a definition
// without its end line runs on into the next). Comment lines count for nothing.
inline bool InsideDefinition(QByteArray const& whole, int size)
{
    int begun = -1;
    for (int at = 0; at < whole.size();) {
        int end = whole.indexOf('\n', at);
        if (end < 0)
            end = whole.size();
        QByteArray line = whole.mid(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        QByteArray const word = line.startsWith('#') ? QByteArray() : FirstWord(line);
        if (word == "DEF" && begun < 0) {
            begun = at + line.indexOf("DEF") + 3;
        } else if (word == "ENDDEF" && begun >= 0) {
            if (size >= begun && size < at + line.indexOf("ENDDEF") + 6)
                return true;
            begun = -1;
        }
        at = end + 1;
    }
    return begun >= 0 && size >= begun;
}

// Whether a text lacks `closing` as its last line that is not blank, as a KiCad symbol library or
// description file cut anywhere before the end of its closing line does.
inline bool LacksClosingLine(QByteArray const& text, QByteArray const& closing)
{
    QList<QByteArray> const lines = text.split('\n');
    for (int i = lines.size() - 1; i >= 0; --i) {
        QByteArray const line = lines.at(i).trimmed();
        if (!line.isEmpty())
            return line != closing;
    }
    return true;
}

// Whether a text of parenthesised lists (a KiCad footprint, the lines after the first of a P-CAD
// library) ends inside one: opening parentheses outside quoted texts, each ending at its line's end
// at the latest, outnumber closing ones, which never count below 0.
inline bool EndsInsideList(QByteArray const& text)
{
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        char const c = text.at(i);
        if (c == '\n') {
            quoted = false;
        } else if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        }
    }
    return depth > 0;
}

template <class T> QString Written(T const* element)
{
    QString text;
    QTextStream stream(&text);
    // Writing changes nothing of the element.
    const_cast<T*>(element)->ToXml(stream);
    stream.flush();
    return text;
}

// Whether each element of `part` is written as one of `whole` is, each of those serving once.
template <class T> bool AllAmong(QList<T*> const& part, QList<T*> const& whole)
{
    QStringList texts;
    for (T* element : whole)
        texts << Written(element);
    for (T* element : part)
        if (!texts.removeOne(Written(element)))
            return false;
    return true;
}

// Whether every package and component of `part` has one written identically in `whole`: what a
// copy cut between items yields must be what the whole file holds, never a piece of it.
inline bool ElementsWhole(TLibrary const& part, TLibrary const& whole)
{
    return AllAmong(part.packages, whole.packages) && AllAmong(part.components, whole.components);
}

} // namespace CutShort
