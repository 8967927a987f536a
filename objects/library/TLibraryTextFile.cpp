/*
 * Writes the text library's framing line by line (the library line, index entries for packages and
 * components, and the layer lines) and reads the index back from a stream. The readers take lines
 * with readLine and find each element by the start or end of a line, skipping lines they do not
 * know. They return false when the stream ends before a closing line. Line feeds in multi-line
 * descriptions are kept, and in alias descriptions they travel as "^". EndsWithClosingLine reads
 * the file's tail separately, because the index alone cannot show a file that was cut short.
 */
#include "objects/library/TLibraryTextFile.h"

#include "graphics/base/TXmlFunc.h"
#include "objects/TTextDocument.h"
#include "objects/library/TLibraryContent.h"
#include "workspace/layers/LayerName.h"

#include <QFile>
#include <QTextStream>

namespace {

const QLatin1String descriptionOpen("<description>");
const QLatin1String descriptionClose("</description>");
const QLatin1String packageClose("</package>");

// Reads lines up to and including one that ends with `close`, joined by line feeds, starting with
// `text`; false when the stream ends first. Line feeds are kept so that nothing of a text is lost.
bool ReadUpToEnding(QTextStream* stream, QString& text, QLatin1String close)
{
    // The test comes first, so a first line that already ends with the closing tag needs no
    // further read. Example: "a" followed by the line "b</description>" gives "a\nb".
    while (!text.endsWith(close)) {
        if (stream->atEnd())
            return false;
        text += QLatin1Char('\n');
        text += stream->readLine();
    }
    text.chop(close.size());
    return true;
}

// A package entry's description from its first line and, for the multi-line form, the following
// lines up to the one beginning with "</package"; false when the stream ends first. The text is
// trimmed before its references are read, so that blanks written as references are kept.
bool ReadPackageDescription(QString const& line, QTextStream* stream, QString& description)
{
    // Single-line form: the text lies between the position TagEnd returns for the opening tag and
    // the closing tag on the same line.
    if (line.endsWith(packageClose)) {
        const int open = TTextDocument::TagEnd(line);
        description = TXmlFunc::Unescape(line.mid(open + 1, line.size() - open - 1 - packageClose.size()).trimmed());
        return true;
    }
    // Any other ending, such as the self-closing "/>", means the entry has no description, and the
    // text is left as the caller passed it.
    if (!line.endsWith(QLatin1String("\">")))
        return true;
    QString text;
    bool first = true;
    for (;;) {
        if (stream->atEnd())
            return false;
        const QString next = stream->readLine();
        // The closing line ends the loop and is not added to the text.
        if (next.startsWith(QLatin1String("</package")))
            break;
        // The lines are joined by line feeds, with no leading line feed before the first one.
        if (!first)
            text += QLatin1Char('\n');
        text += next;
        first = false;
    }
    description = TXmlFunc::Unescape(text.trimmed());
    return true;
}

// Line breaks of an alias description are written as "^", as library files have always held
// them; a "^" of the text itself is written as a reference, so that it reads back as itself.
QString AliasDescriptionToXml(QString const& text)
{
    QString attribute = TXmlFunc::StrToXml(QStringLiteral("descr"), text);
    // The order matters. A "^" in the text is escaped first, then each "&#10;" becomes "^". Done
    // the other way round, the carets that stand for line breaks would be escaped too and read
    // back as literal carets.
    attribute.replace(QLatin1Char('^'), QLatin1String("&#94;"));
    attribute.replace(QLatin1String("&#10;"), QLatin1String("^"));
    return attribute;
}

// The "^" are taken for line breaks before the references are read.
QString AliasDescriptionFromXml(QStringRef const& value)
{
    // An alias without a descr attribute keeps a null description.
    if (value.isNull())
        return QString();
    QString text = value.toString();
    // The carets are replaced before Unescape, so an escaped "&#94;" is still a reference here and
    // becomes a literal "^" only afterwards.
    text.replace(QLatin1Char('^'), QLatin1Char('\n'));
    return TXmlFunc::Unescape(text);
}

// The lines of one component entry after its first line, up to "</component>".
bool ReadComponentEntry(QTextStream* stream, QString& description, QStringList& aliases, QStringList& packages,
                        QStringList& parts)
{
    for (;;) {
        if (stream->atEnd())
            return false;
        QString line = stream->readLine();
        if (line.startsWith(QLatin1String("</component>")))
            return true;
        // The elements inside a component are recognised by how their lines start, so their order
        // in the file does not matter.
        if (line.startsWith(descriptionOpen)) {
            QString text = line.mid(descriptionOpen.size());
            if (!ReadUpToEnding(stream, text, descriptionClose))
                return false;
            description = TXmlFunc::Unescape(text);
        } else if (line.startsWith(QLatin1String("<aliases>"))) {
            QStringList block;
            for (;;) {
                if (stream->atEnd())
                    return false;
                QString alias = stream->readLine();
                if (alias.startsWith(QLatin1String("</aliases>")))
                    break;
                // Lines inside the block that are not alias elements are skipped.
                if (!alias.startsWith(QLatin1String("<alias ")))
                    continue;
                const QList<QStringRef> params = TXmlFunc::XmlParams(&alias);
                // Each alias adds exactly four texts, so alias k sits at positions 4k to 4k+3, in
                // the order that WriteComponentEntry reads with at(0) to at(3).
                block << TXmlFunc::XmlStr(params, "name") << TXmlFunc::XmlStr(params, "value")
                      << AliasDescriptionFromXml(TXmlFunc::XmlStrRef(params, "descr"))
                      << TXmlFunc::XmlStr(params, "pkgs");
            }
            // A second aliases block appends its texts after those of the first.
            aliases << block;
        } else if (line.startsWith(QLatin1String("<part "))) {
            parts << TXmlFunc::StrFromXml(line, QStringLiteral("name"));
        } else if (line.startsWith(QLatin1String("<package "))) {
            packages << TXmlFunc::StrFromXml(line, QStringLiteral("name"));
        }
    }
}

// Texts that make empty attributes still give an empty, not a null, text.
QString NotNull(QString const& text)
{
    return text.isNull() ? QLatin1String("") : text;
}

} // namespace

void TLibraryTextFile::WriteLibraryHead(QTextStream& stream, QString const& description)
{
    // Format is 6 here, and readers refuse text of format 4 or less.
    stream << "<library format=\"" << Format << "\">\n";
    if (!description.isEmpty())
        stream << descriptionOpen << '\n' << TXmlFunc::TextToXml(description, true) << '\n' << descriptionClose << '\n';
}

void TLibraryTextFile::WritePackageEntry(QTextStream& stream, QString const& name, unsigned char status,
                                         QString const& description)
{
    stream << "<package" << TXmlFunc::StrToXml(QStringLiteral("name"), name);
    // A zero status is left out of the line.
    if (status != 0)
        stream << TXmlFunc::IntToXml(QStringLiteral("status"), status);
    // The self-closing form carries no text, and ReadPackageDescription reads it as having no
    // description.
    if (description.isEmpty()) {
        stream << "/>\n";
        return;
    }
    const QString text = TXmlFunc::TextToXml(description, true);
    // Text with line feeds goes between an opening line and a closing line that starts with
    // "</package", the form the reader collects line by line. Other text stays on one line, e.g.
    // <package name="x">pin 1</package>.
    if (text.contains(QLatin1Char('\n')))
        stream << ">\n" << text << '\n' << packageClose << '\n';
    else
        stream << '>' << text << packageClose << '\n';
}

void TLibraryTextFile::WriteComponentEntry(QTextStream& stream, QString const& name, QString const& refDes,
                                           QString const& value, unsigned char status,
                                           QString const& description, QList<QStringList> const& aliases,
                                           QStringList const& parts, QStringList const& packages)
{
    stream << "<component" << TXmlFunc::StrToXml(QStringLiteral("name"), name)
           << TXmlFunc::StrToXml(QStringLiteral("refdes"), refDes)
           << TXmlFunc::StrToXml(QStringLiteral("value"), value);
    if (status != 0)
        stream << TXmlFunc::IntToXml(QStringLiteral("status"), status);
    stream << ">\n";
    // The description is written on a single line; if the escaped text still holds line feeds,
    // ReadUpToEnding gathers the following lines until the closing tag.
    if (!description.isEmpty())
        stream << descriptionOpen << TXmlFunc::TextToXml(description, true) << descriptionClose << '\n';
    if (!aliases.isEmpty()) {
        stream << "<aliases>\n";
        for (QStringList const& alias : aliases) {
            // A list shorter than four texts is skipped, so at(3) below stays in range.
            if (alias.size() < 4)
                continue;
            stream << "<alias" << TXmlFunc::StrToXml(QStringLiteral("name"), alias.at(0));
            // Empty value, description and package texts are left out of the alias line.
            if (!alias.at(1).isEmpty())
                stream << TXmlFunc::StrToXml(QStringLiteral("value"), alias.at(1));
            if (!alias.at(2).isEmpty())
                stream << AliasDescriptionToXml(alias.at(2));
            if (!alias.at(3).isEmpty())
                stream << TXmlFunc::StrToXml(QStringLiteral("pkgs"), alias.at(3));
            stream << "/>\n";
        }
        stream << "</aliases>\n";
    }
    for (QString const& part : parts)
        stream << "<part" << TXmlFunc::StrToXml(QStringLiteral("name"), part) << "/>\n";
    for (QString const& package : packages)
        stream << "<package" << TXmlFunc::StrToXml(QStringLiteral("name"), package) << "/>\n";
    stream << "</component>\n";
}

QList<Selvane::Layer> const& TLibraryTextFile::TableLayers()
{
    using namespace Selvane;
    // 26 entries: 8 top layers, Top and Bottom, 8 bottom layers and 8 user layers.
    static const QList<Layer> layers{TopCourtyard, TopAssembly, TopKeepout, TopFinish, TopPaste, TopMask,
                                     TopGlue, TopSilk, Top, Bottom, BotSilk, BotGlue, BotMask, BotPaste,
                                     BotFinish, BotKeepout, BotAssembly, BotCourtyard, User0, User1,
                                     User2, User3, User4, User5, User6, User7};
    return layers;
}

void TLibraryTextFile::WriteLayer(QTextStream& stream, Selvane::Layer layer)
{
    // The id is the layer's enum value as an integer, and the name comes from LayerName.
    stream << "<layer" << TXmlFunc::IntToXml(QStringLiteral("id"), int(layer))
           << TXmlFunc::StrToXml(QStringLiteral("name"), Selvane::LayerName(layer)) << "/>\n";
}

bool TLibraryTextFile::ReadIndex(QTextStream* stream, TLibraryContent& content, QString& description,
                                 bool& hasDescription)
{
    // Cleared first so that a file without a description reports false; description itself is then
    // left untouched.
    hasDescription = false;
    QString line = stream->readLine();
    if (line.startsWith(QLatin1String("<descr"))) {
        const QString text = TXmlFunc::XmlTextFromStr(line, stream, true);
        // A null text is taken as a failed read of the description.
        if (text.isNull())
            return false;
        description = text;
        hasDescription = true;
    }

    for (;;) {
        if (stream->atEnd())
            return false;
        line = stream->readLine();
        // The loop stops at the line that starts with "</packages"; the opening "<packages>" line
        // does not start with "<package " and is skipped like any other unknown line.
        if (line.startsWith(QLatin1String("</packages")))
            break;
        if (!line.startsWith(QLatin1String("<package ")))
            continue;
        const QList<QStringRef> params = TXmlFunc::XmlParams(&line);
        const QString name = TXmlFunc::XmlStr(params, "name");
        const int status = TXmlFunc::XmlInt(params, "status");
        QString text;
        // The description is read even for an entry without a name, so that its lines are consumed
        // and not mistaken for entries.
        if (!ReadPackageDescription(line, stream, text))
            return false;
        // A package without a name is left out of the index.
        if (!name.isEmpty())
            content.AddPackage(name, text, (unsigned char)(status & 0xFF));
    }

    for (;;) {
        if (stream->atEnd())
            return false;
        line = stream->readLine();
        if (line.startsWith(QLatin1String("</components")))
            return true;
        if (!line.startsWith(QLatin1String("<component ")))
            continue;
        const QList<QStringRef> params = TXmlFunc::XmlParams(&line);
        const QString name = TXmlFunc::XmlStr(params, "name");
        if (name.isEmpty())
            continue;
        const int status = TXmlFunc::XmlInt(params, "status");
        // A missing refdes or value is stored as an empty text.
        const QString refDes = NotNull(TXmlFunc::XmlStr(params, "refdes"));
        const QString value = NotNull(TXmlFunc::XmlStr(params, "value"));
        QString text;
        QStringList aliases, packages, parts;
        if (!ReadComponentEntry(stream, text, aliases, packages, parts))
            return false;
        // The status is cut to 8 bits here as well, as for packages.
        content.AddComponent(name, text, (unsigned char)(status & 0xFF), refDes, value, aliases, packages, parts);
    }
}

bool TLibraryTextFile::EndsWithClosingLine(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Room for the closing line and for blank space that an edited file may have after it.
    const qint64 tail = 4096;
    // A file of up to 4096 bytes is read whole; a longer one only from its last 4096 bytes.
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    const QByteArray end = file.readAll().trimmed();
    // trimmed drops the trailing blank space, and a tail with no line feed gives index -1 + 1 = 0,
    // so the whole text counts as the last line. With "\r\n" endings the last line still starts
    // with "</library>", because each "\r" ends the line before it.
    return end.mid(end.lastIndexOf('\n') + 1).startsWith("</library>");
}
