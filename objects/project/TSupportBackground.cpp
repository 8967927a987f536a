/*
 * Copies, writes and reads the background setting of a document. Writing leaves out each optional
 * value that is at its default, and reading fills every field from the line's parameters.
 */
#include "objects/project/TSupportBackground.h"

#include "graphics/base/TXmlFunc.h"

void TSupportBackground::CopyBackground(TSupportBackground const& other)
{
    en = other.en;
    file = other.file;
    x = other.x;
    y = other.y;
    // Rounding through float gives the value that a copy written to a file and read back in single
    // precision would hold.
    w = double(float(other.w));
    h = double(float(other.h));
    a = double(float(other.a));
}

QString TSupportBackground::BackgroundToXml() const
{
    // With no file the result is empty, so the document gets no background line at all.
    if (file.isEmpty())
        return QString();
    QString line = QStringLiteral("<background") + TXmlFunc::StrToXml(QStringLiteral("file"), file);
    // en, x and y are written only when they differ from the defaults true, 0 and 0; w, h and a
    // are always written.
    if (!en)
        line += TXmlFunc::StrToXml(QStringLiteral("en"), QStringLiteral("n"));
    if (x != 0.0)
        line += TXmlFunc::RealToXml(QStringLiteral("x"), x, false);
    if (y != 0.0)
        line += TXmlFunc::RealToXml(QStringLiteral("y"), y, false);
    line += TXmlFunc::RealToXml(QStringLiteral("w"), w, false) + TXmlFunc::RealToXml(QStringLiteral("h"), h, false)
          + TXmlFunc::RealToXml(QStringLiteral("a"), a, false) + QStringLiteral("/>\n");
    return line;
}

void TSupportBackground::BackgroundFromXml(QString& line)
{
    const QList<QStringRef> params = TXmlFunc::XmlParams(&line);
    file = TXmlFunc::XmlStr(params, "file");
    // Only "n" hides the image; a missing en or any other value shows it.
    en = TXmlFunc::XmlStrRef(params, "en") != QLatin1String("n");
    x = TXmlFunc::XmlFloat(params, "x", false);
    y = TXmlFunc::XmlFloat(params, "y", false);
    w = TXmlFunc::XmlFloat(params, "w", false);
    h = TXmlFunc::XmlFloat(params, "h", false);
    a = TXmlFunc::XmlFloat(params, "a", false);
}
