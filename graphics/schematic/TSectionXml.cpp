/*
 * Writes and reads the end points of a section element through the section's own end setters.
 */
#include "graphics/schematic/TSectionXml.h"

#include "graphics/schematic/TGraphicsSectionItem.h"

QString TSectionXml::Open(TGraphicsSectionItem* section, QString const& element)
{
    QString xml = QStringLiteral("<") + element + TXmlFunc::PointToXml(section->Point1(), QStringLiteral("1"));
    if (!section->link2 || section->link2->type() != section->type())
        xml += TXmlFunc::PointToXml(section->Point2(), QStringLiteral("2"));
    return xml;
}

void TSectionXml::Read(TGraphicsSectionItem* section, QString& line)
{
    const QList<QStringRef> list = TXmlFunc::XmlParams(&line);
    const QPointF first = TXmlFunc::XmlPoint(list, "1");
    const QPointF second = TXmlFunc::XmlPoint(list, "2");
    section->SetPoint1(first);
    // Applied after the first end, since the position is the first end and the second is taken
    // relative to it.
    section->SetPoint2(second);
}
