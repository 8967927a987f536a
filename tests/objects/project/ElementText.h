// Writing a document element to a text and reading it back from one, for the tables and other
// parts of the schematic file that write themselves with ToXml(stream) and read with FromXml.
#pragma once

#include <QString>
#include <QTextStream>

namespace ElementText {

template <class Element>
QString Written(Element& element)
{
    QString text;
    QTextStream stream(&text);
    element.ToXml(stream);
    stream.flush();
    return text;
}

// Reads the element from its text, first line included; returns what the stream still holds.
template <class Element>
QString Read(Element& element, QString const& text)
{
    QString copy = text;
    QTextStream stream(&copy);
    QString first = stream.readLine();
    element.FromXml(first, &stream);
    return stream.readAll();
}

} // namespace ElementText
