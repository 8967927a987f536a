// Loading the fonts folder. The folder is that of the install root, so the cases with their own
// folders run a copy of this test program in a temporary install root.
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/fonts/TCharSet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

namespace {

// Set in the environment of the copied program, so that its main runs RunChild instead of the test
// cases.
const char* childMode = "SELVANE_TEST_LOADFONTS_CHILD";

// Prints what the child's LoadFonts gave: result, names, and whether CharSet of the first name
// finds the first font loaded.
int RunChild(int argc, char** argv)
{
    // Prints one line, "result names first". With no fonts the names are empty, so the line reads
    // "false  -" with two spaces.
    TApplication app(argc, argv);
    const bool loaded = app.LoadFonts();
    QString first = "-";
    if (!app.charSets.isEmpty())
        first = app.CharSet(app.charSets.first()->name) == app.charSets.first() ? "first" : "other";
    QTextStream(stdout) << (loaded ? "true" : "false") << ' ' << app.CharSetNames().join(',') << ' ' << first << '\n';
    return 0;
}

// Builds a real font file by writing an in-memory set through TCharSet::WriteFile and reading the
// bytes back. The temporary folder is removed on return, so only the bytes remain. Glyph i is a
// line to x = 100 + i, stored under 'A' + i.
QByteArray FontBytes(int glyphs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.kff");
    TCharSet font;
    for (int i = 0; i < glyphs; ++i) {
        TChar glyph;
        glyph.polylines << (QPolygonF() << QPointF(0, 0) << QPointF(100 + i, 400));
        font.chars.insert('A' + i, glyph);
    }
    TCharSet::WriteFile(path, font, QString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// root is a temporary install root holding a copy of this test program, so each case can give the
// copy its own Fonts folder.
class TestLoadFonts : public QObject
{
    Q_OBJECT
    QTemporaryDir root;

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkdir("tst"));
        // The copy sits one level down in "tst", and "lib" is linked beside it to this build's
        // library folder, so the copy can find the same libraries relative to its own location.
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), root.filePath("tst/tester")));
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + "/../lib", root.filePath("lib")));
    }

    void folder_data()
    {
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("output");
        // Expected outputs use RunChild's format. Damaged, foreign and wrongly named files are
        // skipped, and the result is true only if some file loaded.
        QTest::addRow("no folder") << false << QStringList() << "false  -";
        QTest::addRow("empty folder") << true << QStringList() << "false  -";
        QTest::addRow("one good") << true << QStringList{"GOST Type B.kff=good"} << "true GOST Type B first";
        QTest::addRow("good and damaged") << true << QStringList{"good.kff=good", "bad.kff=cut"} << "true good first";
        QTest::addRow("damaged only") << true << QStringList{"bad.kff=cut", "foreign.kff=foreign"} << "false  -";
        QTest::addRow("other extension") << true << QStringList{"font.kff.bak=good", "font.txt=good"} << "false  -";
        QTest::addRow("a folder named like a font") << true << QStringList{"dir.kff/"} << "false  -";
        // Both extensions load on a case-sensitive file system, giving two sets named "A", and the
        // lookup returns the first.
        QTest::addRow("extension case") << true << QStringList{"A.kff=good", "A.KFF=good"} << "true A,A first";
        // The set name is the file name up to its first dot.
        QTest::addRow("base name up to first dot") << true << QStringList{"Simple.v2.kff=good"} << "true Simple first";
    }
    // A program started with an empty or damaged fonts folder gets false from LoadFonts and ends.
    void folder()
    {
        QFETCH(bool, makeFolder);
        QFETCH(QStringList, files);
        QFETCH(QString, output);
        QDir fonts(root.filePath("Fonts"));
        // removeRecursively also succeeds when the folder is absent, so the check holds for the
        // first row as well.
        QVERIFY(fonts.removeRecursively());
        if (makeFolder)
            QVERIFY(QDir(root.path()).mkdir("Fonts"));
        const QByteArray good = FontBytes(2);
        for (const QString& entry : files) {
            if (entry.endsWith('/')) {
                // Entries ending in "/" are made as folders, to check that a folder named like a
                // font is not read.
                QVERIFY(fonts.mkdir(entry.chopped(1)));
                continue;
            }
            const QString name = entry.section('=', 0, 0);
            const QString kind = entry.section('=', 1);
            QByteArray bytes = good;
            if (kind == "cut")
                bytes.chop(5);
            else if (kind == "foreign")
                bytes = "GIF89a\x01\x00\x01\x00";
            QFile file(fonts.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(childMode, "1");
        child.setProcessEnvironment(env);
        // The copy starts with the same environment plus the child flag, and waits up to 60
        // seconds to finish.
        child.start(root.filePath("tst/tester"), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), output);
    }

    void shippedFontsLoadFromBuildTree()
    {
        auto* app = TApplication::Instance();
        // Unlike the child runs, this uses the build tree's own fonts folder.
        QVERIFY(app->LoadFonts());
        const QStringList names = app->CharSetNames();
        QVERIFY2(names.contains("Simple") && names.contains("GOST Type B"), qPrintable(names.join(',')));
        for (const QString name : {"Simple", "GOST Type B"}) {
            const TCharSet* font = app->CharSet(name);
            QVERIFY(font && font->loaded);
            TCharSet expected;
            // CreateEmptyChars gives the set of codes each shipped font must cover, and the degree
            // and plus-minus signs are added to it.
            expected.CreateEmptyChars();
            QList<int> codes = expected.chars.keys();
            codes << 0xB0 << 0xB1; // degree and plus-minus
            for (int code : codes) {
                const QString what = name + ": " + QString(QChar(code));
                QVERIFY2(font->chars.contains(code), qPrintable(what));
                const TChar& glyph = font->chars[code];
                // The space needs no strokes, so only its presence is checked.
                if (code == ' ')
                    continue;
                QVERIFY2(!glyph.polylines.isEmpty() && glyph.width >= 0, qPrintable(what));
                // Inside the 500-unit cell of the text items, starting at x = 0.
                for (const QPolygonF& polyline : glyph.polylines) {
                    const QRectF box = polyline.boundingRect();
                    QVERIFY2(box.top() >= 0 && box.bottom() <= 500 && box.left() >= 0, qPrintable(what));
                }
            }
            for (QChar c : QString::fromUtf8("Az0Жя"))
                QVERIFY(font->chars[c.unicode()].width > 50);
        }
        QVERIFY(!app->CharSet("simple"));
        QVERIFY(!app->CharSet(QString()));
    }

    void unwritableUserFolderRunsDirectoriesDialog()
    {
        auto* app = TApplication::Instance();
        // Points the libraries folder at a path under root that does not exist, which makes
        // LoadFonts open the directories dialog.
        app->settings->setValue("Commons/Directories/Libraries", root.filePath("missing/Libraries"));
        QString title;
        QTimer watch;
        // Polls every 50 ms from inside the dialog's own event loop. It records the title of any
        // visible directories dialog and rejects it, so LoadFonts can return.
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<TDlgDirectories*>(widget); dialog && dialog->isVisible()) {
                    title = dialog->windowTitle();
                    dialog->reject();
                }
            }
        });
        watch.start(50);
        // Even after the dialog is rejected, the fonts still load.
        QVERIFY(app->LoadFonts());
        watch.stop();
        QCOMPARE(title, QString("Selvane VEVA - Directories"));
        // Removes the test's directory setting so that later runs start without it.
        app->settings->remove("Commons/Directories");
    }
};

int main(int argc, char** argv)
{
    // The copied program sees the flag and prints its result instead of running the tests.
    if (qEnvironmentVariableIsSet(childMode))
        return RunChild(argc, argv);
    TApplication app(argc, argv);
    TestLoadFonts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_loadFonts.moc"
