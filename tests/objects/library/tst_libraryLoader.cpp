// The library loader thread: delivery, dropped and replaced requests, and destruction while a
// library is being read.
#include "objects/library/TLibraryLoader.h"

#include "LibraryFolderFixture.h"
#include "application/TApplication.h"
#include "bench/library/LibraryGenerator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace LibraryFolderFixture;

namespace {

QStringList Paths(QSignalSpy const& spy)
{
    QStringList paths;
    for (QList<QVariant> const& arguments : spy)
        paths << arguments.first().value<TLibrary*>()->FilePath();
    return paths;
}

void DeleteLibraries(QSignalSpy const& spy)
{
    for (QList<QVariant> const& arguments : spy)
        delete arguments.first().value<TLibrary*>();
}

} // namespace

class TestLibraryLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString small;
    QString other;
    QString big;

private slots:
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
        small = dir.filePath("small.klb");
        other = dir.filePath("other.klb");
        big = dir.filePath("big.klb");
        QVERIFY(Write(small, 2, 3));
        QVERIFY(Write(other, 1, 1));
        // Large enough that a load is still running when the test reacts to its first progress.
        TLibrary library(big);
        LibraryGenerator::Fill(library, 400);
        QVERIFY(library.SaveToFile());
    }

    void deliversALibrary()
    {
        TLibraryLoader loader;
        QSignalSpy loaded(&loader, SIGNAL(sigLibLoaded(TLibrary*)));
        loader.LoadLibrary(small);
        loader.start();
        QVERIFY(loaded.wait(10000));
        auto* library = loaded.first().first().value<TLibrary*>();
        QCOMPARE(library->components.size(), 3);
        QCOMPARE(library->packages.size(), 2);
        // The library belongs to the receiving thread once it is handed over.
        QCOMPARE(library->thread(), QThread::currentThread());
        loader.DelLibrary(library);
        loader.DelLibrary(nullptr);
        // The same path asked again after delivery is loaded again.
        loader.LoadLibrary(small);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 2);
        loader.DelLibrary(loaded.last().first().value<TLibrary*>());
    }

    void missingFileIsDroppedAndTheLoaderGoesOn()
    {
        TLibraryLoader loader;
        QSignalSpy loaded(&loader, SIGNAL(sigLibLoaded(TLibrary*)));
        loader.LoadLibrary(dir.filePath("missing.klb"));
        loader.start();
        QVERIFY(!loaded.wait(500));
        loader.LoadLibrary(other);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(Paths(loaded), QStringList{other});
        DeleteLibraries(loaded);
    }

    void onlyTheLastOfQuickRequestsIsLoaded()
    {
        TLibraryLoader loader;
        QSignalSpy loaded(&loader, SIGNAL(sigLibLoaded(TLibrary*)));
        loader.LoadLibrary(small);
        loader.LoadLibrary(other);
        loader.LoadLibrary(other); // the same request changes nothing
        loader.start();
        QVERIFY(loaded.wait(10000));
        QVERIFY(!loaded.wait(400));
        QCOMPARE(Paths(loaded), QStringList{other});
        DeleteLibraries(loaded);
    }

    // A request made while a load runs aborts it; only the newer path is delivered.
    void newerRequestReplacesARunningLoad()
    {
        TLibraryLoader loader;
        QSignalSpy loaded(&loader, SIGNAL(sigLibLoaded(TLibrary*)));
        QSignalSpy progress(&loader, SIGNAL(sigLoadStatus(quint8)));
        loader.LoadLibrary(big);
        loader.start();
        QVERIFY(progress.wait(20000));
        loader.LoadLibrary(small);
        QVERIFY(loaded.wait(20000));
        QVERIFY(!loaded.wait(400));
        QCOMPARE(Paths(loaded), QStringList{small});
        DeleteLibraries(loaded);
    }

    // Destroying a loader in the middle of a load stops its thread and waits for it.
    void destructionWhileLoadingStopsTheThread()
    {
        auto* loader = new TLibraryLoader;
        QSignalSpy loaded(loader, SIGNAL(sigLibLoaded(TLibrary*)));
        QSignalSpy progress(loader, SIGNAL(sigLoadStatus(quint8)));
        QSignalSpy finished(loader, SIGNAL(finished()));
        loader->LoadLibrary(big);
        loader->start();
        QVERIFY(progress.wait(20000));
        delete loader;
        QCOMPARE(finished.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(loaded.size(), 0);
    }

    void destructionOfAnIdleOrUnstartedLoader()
    {
        { TLibraryLoader unstarted; }
        auto* loader = new TLibraryLoader;
        QSignalSpy finished(loader, SIGNAL(finished()));
        loader->start();
        QTest::qWait(150);
        delete loader;
        QCOMPARE(finished.size(), 1);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibraryLoader test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryLoader.moc"
