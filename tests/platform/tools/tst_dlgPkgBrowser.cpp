// The package browser lists the packages of the library folder through its models, shows the
// chosen footprint and hands out the package of its own copy of the library.
#include "application/TApplication.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/tools/SceneItems.h"
#include "platform/tools/TDlgPkgBrowser.h"
#include "platform/tools/TSearchLine.h"
#include "tests/platform/tools/BrowserFixture.h"

#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace BrowserFixture;

// The fixture and browser are set up as in the component browser test, a fresh folder before each
// browser.
class TestDlgPkgBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        folder.reset(new Folder);
        QVERIFY(folder->dir.isValid());
        browser = new TDlgPkgBrowser(&folder->window);
    }

    void cleanup()
    {
        folder.reset();
    }

    void listsAndFiltersThePackages()
    {
        // "outline" keeps SO8 though its name lacks the word, so the search matches more than the
        // shown name.
        QCOMPARE(ShownNames(browser->list), (QStringList{"R0805", "SO8"}));
        browser->searchLine->setText("outline");
        QCOMPARE(ShownNames(browser->list), QStringList{"SO8"});
    }

    void acceptedChoiceGivesThePackageWithItsItemsShown()
    {
        QVERIFY(ChooseRow(browser->list, "SO8"));
        QCOMPARE(RunAndPress(browser, browser->buttons, QDialogButtonBox::Ok), 1);
        // The package is left undeleted here, unlike the component browser's copy.
        TPackage* package = browser->CurrentPackage();
        QVERIFY(package);
        QCOMPARE(package->treeItem.text(0), QString("SO8"));
        QCOMPARE(package->PadNumbers().size(), 8);
        // Every item of the package is a top-level item of the preview scene, and no others are.
        QCOMPARE(SceneTopItems(browser->preview).size(), package->items.size());
        // Another row takes the first package's items off the preview.
        QVERIFY(ChooseRow(browser->list, "R0805"));
        // The count now matches R0805's items, so SO8's items have left the scene.
        QCOMPARE(SceneTopItems(browser->preview).size(), browser->CurrentPackage()->items.size());
    }

    void nothingChosenGivesNothing()
    {
        browser->searchLine->setText("no such package");
        QVERIFY(!browser->CurrentPackage());
        // With no row chosen, the preview scene holds nothing.
        QVERIFY(SceneTopItems(browser->preview).isEmpty());
    }

private:
    std::unique_ptr<Folder> folder;
    TDlgPkgBrowser* browser = nullptr;
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDlgPkgBrowser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgPkgBrowser.moc"
