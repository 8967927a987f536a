// File > Quit of the library program with unsaved work: it asks as closing the window does, and
// the program ends only once the work is written or dropped as the user said. Each case runs in a
// program of its own, whose event loop Quit ends or not.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"
#include "tests/support/ProgramRun.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

char const quitRunOption[] = "--quit-run";

void Print(const QString& line)
{
    std::printf("%s\n", qPrintable(QString(line).replace('\n', ' ')));
    std::fflush(stdout);
}

// The program of one case: opens the library, changes its component R1 in an editor (and, with
// `other`, lets another program write the file meanwhile), then chooses File > Quit and answers
// the closing question with `unsaved` and the boxes after it with `box`. It prints the boxes it
// saw, then "ended" when its event loop ended, or "running", whether the editor still holds its
// change and whether the library counts as unsaved, when the program went on after the answers.
int QuitRun(const QString& path, bool other, int unsaved, int box)
{
    TSettings::Store()->setValue("Commons/CheckUpdate", false);
    TLibraryFabrin window;
    TLibrary* library = window.OpenLibrary(path, 1);
    if (!library || !ShowActive(window))
        return 3;
    TComponentEditor* editor = ChangedEditor(window, library);
    if (other) {
        TLibrary otherProgram(path);
        if (!otherProgram.LoadFromFile() || !otherProgram.CreateComponent("OTHER") || !otherProgram.SaveToFile())
            return 4;
    }
    TBoxAnswerer answerer{QMessageBox::StandardButton(box)};
    answerer.handlers << [unsaved](QDialog* dialog) { dialog->done(unsaved); };
    auto report = [&] {
        for (const QString& each : qAsConst(answerer.boxes))
            Print(each);
    };
    QTimer::singleShot(0, &window, [&] {
        window.actQuit->trigger();
        QTimer::singleShot(200, &window, [&] {
            report();
            Print(QStringLiteral("running %1 %2").arg(int(editor->hasChanges)).arg(int(window.IsUnsaved(library))));
            _exit(0);
        });
    });
    qApp->exec();
    report();
    Print(QStringLiteral("ended"));
    // Ends as it would have, without the window's going away asking again.
    _exit(0);
}

} // namespace

class TestLibraryFabrinQuit : public QObject
{
    Q_OBJECT
private:
    // Runs the program of one case and gives its lines.
    static QStringList Run(const QString& path, bool other, int unsaved, int box)
    {
        return ProgramRun::RunSelf({QString::fromLatin1(quitRunOption), path, other ? "other" : "alone",
                                    QString::number(unsaved), QString::number(box)});
    }

private slots:
    void quitSettlesTheWorkFirst_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("other");
        QTest::addColumn<int>("unsaved");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("box1");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("stored");
        const QString failed = "Library Fabrin|Error saving the libraries: %1 ";
        const QString changed = "Library Fabrin|The library file \"%1\" was changed by another program";
        QTest::addRow("yes writes and ends") << false << false << int(QMessageBox::Yes) << 0 << "" << "ended"
                                             << "edited";
        QTest::addRow("no ends without writing") << false << false << int(QMessageBox::No) << 0 << "" << "ended" << "";
        QTest::addRow("cancel keeps running") << false << false << int(QMessageBox::Cancel) << 0 << ""
                                              << "running 1 0" << "";
        QTest::addRow("a failed write keeps running") << true << false << int(QMessageBox::Yes) << int(QMessageBox::Ok)
                                                      << failed << "running 1 1" << "";
        QTest::addRow("a write held back for another program keeps running")
            << false << true << int(QMessageBox::Yes) << int(QMessageBox::Cancel) << changed << "running 1 1" << "";
    }
    void quitSettlesTheWorkFirst()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, other);
        QFETCH(int, unsaved);
        QFETCH(int, box);
        QFETCH(QString, box1);
        QFETCH(QString, last);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath("lib.klb");
        {
            TLibrary library(path);
            library.CreateComponent("R1");
            QVERIFY(library.SaveToFile());
        }
        std::unique_ptr<TReadOnlyFile> guard(readOnly ? new TReadOnlyFile(path) : nullptr);
        if (guard && !guard->IsSet())
            QSKIP("the file cannot be made read-only here");
        const QStringList lines = Run(path, other, unsaved, box);
        guard.reset();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), last);
        if (box1.isEmpty()) {
            QCOMPARE(lines.size(), 1);
        } else {
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.first().startsWith(box1.arg(path)), qPrintable(lines.first()));
        }
        // The file holds what the user chose, the other program's work included.
        auto reread = Reread(path);
        QVERIFY(reread);
        QCOMPARE(reread->FindComponent("R1")->description, stored);
        QCOMPARE(reread->FindComponent("OTHER") != nullptr, other);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], quitRunOption) == 0)
        return QuitRun(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "other") == 0, QByteArray(argv[4]).toInt(),
                       QByteArray(argv[5]).toInt());
    TestLibraryFabrinQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_libraryFabrinQuit.moc"
