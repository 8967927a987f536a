// The component browser lists the library folder through its models and hands out a copy of the
// chosen component that still knows its library.
#include "application/TApplication.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "platform/tools/TPartPreview.h"
#include "platform/tools/TSearchLine.h"
#include "tests/platform/tools/BrowserFixture.h"

#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace BrowserFixture;

// Each test builds a fresh fixture folder first and the browser after it, so the model already
// exists when the browser is made under the same window.
class TestDlgCmpBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        folder.reset(new Folder);
        QVERIFY(folder->dir.isValid());
        browser = new TDlgCmpBrowser(&folder->window);
    }

    void cleanup()
    {
        // Dropping the fixture removes the temporary folder with its library copy, so the next
        // test scans a new one.
        folder.reset();
    }

    void listsComponentsAndAliasesOfTheLibraryFolder()
    {
        // The browser takes the fixture's model rather than a model of its own, and lists three
        // rows; "lm" keeps both LM rows, so the search ignores case.
        QCOMPARE(browser->LibModel(), folder->model);
        QCOMPARE(ShownNames(browser->list), (QStringList{"LM2904", "LM358", "R"}));
        browser->searchLine->setText("lm");
        QCOMPARE(ShownNames(browser->list), (QStringList{"LM2904", "LM358"}));
    }

    void acceptedChoiceGivesACopyTiedToItsLibrary()
    {
        // Choosing the row puts its part on the preview before the dialog is even run.
        QVERIFY(ChooseRow(browser->list, "R"));
        QVERIFY(browser->preview->Part());
        // RunAndPress returns the exec result, and 1 is QDialog::Accepted.
        QCOMPARE(RunAndPress(browser, browser->buttons, QDialogButtonBox::Ok), 1);
        // The copy is handed to the caller, who deletes it, hence the unique_ptr.
        std::unique_ptr<TComponent> copy(browser->CurrentComponentCopy());
        QVERIFY(copy);
        QCOMPARE(copy->Name(), QString("R"));
        QCOMPARE(copy->value, QString("10k"));
        QVERIFY(copy->library);
        // The copy's library points at the file copied into the temporary folder, not at the test
        // data.
        QCOMPARE(copy->library->FilePath(), folder->dir.filePath("hand.klb"));
        const QList<TPackage*> packages = copy->Packages();
        QCOMPARE(packages.size(), 1);
        QCOMPARE(packages.first()->treeItem.text(0), QString("R0805"));
        // A second copy is a new object.
        std::unique_ptr<TComponent> again(browser->CurrentComponentCopy());
        QVERIFY(again && again.get() != copy.get());
    }

    void aliasRowGivesItsComponent()
    {
        // LM2904 is an alias row, and choosing it gives the component LM358.
        QVERIFY(ChooseRow(browser->list, "LM2904"));
        std::unique_ptr<TComponent> copy(browser->CurrentComponentCopy());
        QVERIFY(copy);
        QCOMPARE(copy->Name(), QString("LM358"));
    }

    void nothingChosenGivesNothingAndOkStaysDisabled()
    {
        // The search hides every row, so there is no current component, Ok is disabled and only
        // Cancel can end the run, with 0.
        browser->searchLine->setText("no such component");
        QVERIFY(!browser->CurrentComponentCopy());
        QVERIFY(!browser->buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(RunAndPress(browser, browser->buttons, QDialogButtonBox::Cancel), 0);
    }

    void libraryDeletedFromDiskAfterTheScanGivesNothing()
    {
        // The rows come from the scan made before the file was removed, so the row is still found,
        // but neither the copy nor the preview can be had without the file.
        QVERIFY(QFile::remove(folder->dir.filePath("hand.klb")));
        QVERIFY(ChooseRow(browser->list, "R"));
        QVERIFY(!browser->CurrentComponentCopy());
        QVERIFY(!browser->preview->Part());
    }

    void theSizeOfTheLastRunComesBack()
    {
        // The first run is resized to 520 by 410 and rejected, and its width is stored even
        // without Ok; the second run starts back at 520 by 410 although the dialog was resized to
        // 800 by 600 in between.
        QTimer::singleShot(0, browser, [this] {
            browser->resize(520, 410);
            browser->reject();
        });
        browser->exec();
        QCOMPARE(browser->storedWidth, 520);
        browser->resize(800, 600);
        QSize shown;
        QTimer::singleShot(0, browser, [&] {
            shown = browser->size();
            browser->reject();
        });
        browser->exec();
        QCOMPARE(shown, QSize(520, 410));
    }

    void browserMadeBeforeTheModelFindsItWhenRun()
    {
        // No model exists under this window yet, so LibModel stays null until exec, which finds
        // the model made later and shows its three rows.
        QWidget window;
        TDlgCmpBrowser early(&window);
        QVERIFY(!early.LibModel());
        auto* model = new TLibModel(&window, nullptr);
        QTimer::singleShot(0, &early, [&] { early.reject(); });
        early.exec();
        QCOMPARE(early.LibModel(), model);
        QCOMPARE(ShownNames(early.list).size(), 3);
    }

private:
    std::unique_ptr<Folder> folder;
    TDlgCmpBrowser* browser = nullptr;
};

// The program's own TApplication is used instead of QTEST_MAIN's plain application, and the slots
// then run under it.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDlgCmpBrowser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgCmpBrowser.moc"
