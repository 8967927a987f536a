/*
 * Sets the navigator node's name and moves the optional description between an object and its XML
 * element.
 */
#include "objects/library/TObject.h"

#include <QTextStream>

TObject::TObject(QString const& name)
    : QObject(nullptr)
{
    treeItem.setText(0, name);
}

TObject::~TObject() = default;

void TObject::DescriptionToXml(QTextStream& stream) const
{
    if (!description.isEmpty())
        stream << "<description>\n" << TextToXml(description) << "\n</description>\n";
}

bool TObject::DescriptionFromXml(QString& line, QTextStream* stream)
{
    const QString text = XmlTextFromStr(line, stream, true);
    // Null, unlike empty, means the stream ended first; the old description then stays.
    if (text.isNull())
        return false;
    description = text;
    return true;
}
