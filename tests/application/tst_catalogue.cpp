// Every translatable text of the suite has a Russian translation in the built-in catalogue.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Key = QPair<QString, QString>; // context, source text

// Reads (context, source) pairs of a .ts file; with `translatedOnly` only those with a finished translation.
QSet<Key> ReadCatalogue(const QString& path, bool translatedOnly)
{
    QSet<Key> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    // Holds the state of the last translation element until its message ends.
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // A context's name is read when it starts, so each message that follows belongs to
            // that context until the next name.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // Unfinished, vanished and obsolete translations all count as not finished.
                unfinished = xml.attributes().value("type") == QLatin1String("unfinished")
                    || xml.attributes().value("type") == QLatin1String("vanished")
                    || xml.attributes().value("type") == QLatin1String("obsolete");
                // IncludeChildElements also reads the text of plural forms, so a translation made
                // only of numerus children counts as non-empty.
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // E.g. with translatedOnly set, an unfinished message with text or a finished one that
            // is only blanks is left out.
            if (!translatedOnly || (!unfinished && !translation.trimmed().isEmpty()))
                keys.insert({context, source});
            // Source and translation are cleared so a message without them does not take over the
            // previous message's values.
            source.clear();
            translation.clear();
        }
    }
    return keys;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyTranslatableTextHasRussian()
    {
        const QString root = QStringLiteral(SELVANE_SOURCE_ROOT);
        QTemporaryDir dir;
        const QString scanned = dir.filePath("scan.ts");
        // lupdate scans the six source areas into a temporary catalogue, without source locations.
        QStringList args{"-silent", "-locations", "none"};
        for (const char* area : {"application", "workspace", "graphics", "objects", "properties", "programs"})
            args << root + '/' + area;
        args << "-ts" << scanned;
        QProcess lupdate;
        lupdate.start(QStringLiteral(SELVANE_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QSet<Key> translated;
        // Every .ts file under the resource i18n folder counts, so a text translated in any of
        // them is covered.
        QDirIterator it(root + "/application/resources/i18n", {"*.ts"});
        while (it.hasNext())
            translated += ReadCatalogue(it.next(), true);

        QStringList missing;
        for (const Key& key : ReadCatalogue(scanned, false))
            if (!translated.contains(key))
                missing << key.first + ": " + key.second;
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable("No Russian translation for:\n" + missing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
