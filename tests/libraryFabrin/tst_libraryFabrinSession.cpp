// The library program's session: written in list order, read back in the same order, failures
// left out without stopping.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "objects/library/TLibrary.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives each library's file path in list order, so two lists can be compared by order.
QStringList Paths(const QList<TLibrary*>& libraries)
{
    QStringList paths;
    for (TLibrary* library : libraries)
        paths << library->FilePath();
    return paths;
}

// Clears the stored session, then writes each entry under Library<i>, where i is its list
// position, as FileName and State.
void StoreSession(const QList<QPair<QString, int>>& entries)
{
    QSettings* settings = TSettings::Store();
    settings->remove("LibraryFabrin/Session");
    for (int i = 0; i < entries.size(); ++i) {
        settings->setValue(QString("LibraryFabrin/Session/Library%1/FileName").arg(i), entries.at(i).first);
        settings->setValue(QString("LibraryFabrin/Session/Library%1/State").arg(i), entries.at(i).second);
    }
}

} // namespace

class TestLibraryFabrinSession : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // One directory serves the whole test object, so files made by one test remain for the next.
    QTemporaryDir dir;

private slots:
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }

    void roundTripKeepsTheOrderOfTwelveLibraries()
    {
        QStringList written;
        QList<quint8> states;
        {
            TLibraryFabrin window;
            // Opened out of name order, so that only the stored order can give it back.
            for (int i = 0; i < 12; ++i) {
                // Since 7 and 12 share no factor, (i*7)%12 gives every number from 0 to 11 exactly
                // once, out of order: i=1 gives lib07, i=2 lib02, i=3 lib09.
                TLibrary* library = window.NewLibrary(Path(QString("lib%1").arg((i * 7) % 12, 2, 10, QChar('0'))));
                QVERIFY(library);
                // Folders with content, so that their expansion counts.
                library->CreateComponent("R");
                library->CreatePackage("P");
                // Varying expansion with i%2, i%3 and i%4 gives the libraries different tree
                // states to restore.
                library->treeItem.setExpanded(i % 2);
                library->componentsNode.setExpanded(i % 3 == 0);
                library->packagesNode.setExpanded(i % 4 == 0);
                // Read now and compared after the reload.
                states << library->TreeItemState();
            }
            // Makes sure the mix produced at least the two different states 6 and 3.
            QVERIFY(states.contains(6) && states.contains(3));
            written = Paths(window.libraries);
            window.SaveSession();
        }
        QSettings* settings = TSettings::Store();
        // The keys are numbered from 0 by list position, so Library10 holds the eleventh library.
        QCOMPARE(settings->value("LibraryFabrin/Session/Library10/FileName").toString(), written.at(10));
        QCOMPARE(settings->value("LibraryFabrin/Session/Library3/State").toInt(), int(states.at(3)));

        TLibraryFabrin window;
        TBoxAnswerer answerer;
        window.LoadSession(nullptr);
        // Twelve readable files must reopen without a single box.
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(Paths(window.libraries), written);
        QCOMPARE(window.activeLibrary, window.libraries.first());
        for (int i = 0; i < 12; ++i)
            QCOMPARE(window.libraries.at(i)->TreeItemState(), states.at(i));

        // Writing again replaces the stored list.
        window.SaveSession();
        // Saving twice must still leave 12 groups, not 24, because each save replaces the stored
        // list.
        window.SaveSession();
        QCOMPARE(settings->childGroups().contains("LibraryFabrin"), true);
        settings->beginGroup("LibraryFabrin/Session");
        QCOMPARE(settings->childGroups().size(), 12);
        settings->endGroup();
    }

    // Regression: a library of the session that failed stopped nothing but was listed as whole;
    // now it is left out with a notice and the others still open.
    void failuresAreLeftOut()
    {
        QVERIFY(MakeLibraryFile(Path("good.klb")));
        QVERIFY(MakeLibraryFile(Path("second.klb")));
        QVERIFY(WriteAll(Path("broken.klb"), "garbage"));
        // A missing file, an unreadable one, a good one, an empty name, the good one again and a
        // second good one. Only the broken file and the repeated good one produce a box; the
        // missing file and the empty name are skipped silently.
        StoreSession({{Path("missing.klb"), 1}, {Path("broken.klb"), 1}, {Path("good.klb"), 7}, {QString(), 0},
                      {Path("good.klb"), 0}, {Path("second.klb"), 0}});

        TLibraryFabrin window;
        TBoxAnswerer answerer;
        window.LoadSession(nullptr);
        QCOMPARE(Paths(window.libraries), (QStringList{Path("good.klb"), Path("second.klb")}));
        QCOMPARE(window.activeLibrary, window.libraries.first());
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.at(0).contains("\"broken\" cannot be read"), qPrintable(answerer.boxes.at(0)));
        QCOMPARE(answerer.boxes.at(1), QStringLiteral("Library Fabrin|The library \"good\" is already open!"));
        // The unreadable file is left exactly as it was.
        QCOMPARE(ReadAll(Path("broken.klb")), QByteArray("garbage"));
    }

    void emptySessionOpensNothing()
    {
        // Removes the session left in the shared settings store by earlier tests.
        TSettings::Store()->remove("LibraryFabrin/Session");
        TLibraryFabrin window;
        window.LoadSession(nullptr);
        QVERIFY(window.libraries.isEmpty());
        QVERIFY(!window.activeLibrary);
        // With no library open, Close All stays disabled.
        QVERIFY(!window.actCloseAll->isEnabled());
    }
};

QTEST_MAIN(TestLibraryFabrinSession)
#include "tst_libraryFabrinSession.moc"
