// The import-project dialog: its Import button follows the two file fields, filled through the
// open-file dialog and emptied by Clear; Close ends it unaccepted, and the main window's Import
// action runs it and opens nothing.
#include "application/TApplication.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/dialogs/TDlgImportProject.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TBoxAnswerer.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers the open-file dialog with that file.
TBoxAnswerer::DialogHandler ChooseFileAnswer(QString const& path)
{
    // The lambda captures its own copy of the path, because it runs later, when the browse click
    // opens the dialog.
    return [path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        // A QVERIFY failing here only returns from the lambda, but the failure is still recorded
        // for the running test.
        QVERIFY(files);
        files->selectFile(path);
        dialog->accept(); // QFileDialog keeps its accept() protected
    };
}

} // namespace

class TestDlgImportProject : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndStart()
    {
        TDlgImportProject dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import project"));
        // A new dialog has one PCAD ASCII tab, Import disabled, Open after unchecked and no
        // project name.
        QCOMPARE(dialog.tabs->count(), 1);
        QCOMPARE(dialog.tabs->tabText(0), QStringLiteral("PCAD ASCII"));
        QCOMPARE(dialog.importButton->text(), QStringLiteral("Import..."));
        QVERIFY(!dialog.importButton->isEnabled());
        QVERIFY(!dialog.openAfter->isChecked());
        QCOMPARE(dialog.size(), QSize(640, 330));
        QVERIFY(dialog.ProjectName().isEmpty());
    }

    void importFollowsTheFields_data()
    {
        QTest::addColumn<bool>("schematic");
        QTest::newRow("schematic only") << true;
        QTest::newRow("board only") << false;
    }

    void importFollowsTheFields()
    {
        QFETCH(bool, schematic);
        QTemporaryDir dir;
        const QString path = dir.filePath(schematic ? "amp.sch" : "amp.pcb");
        // The file is written first so the open-file dialog has an existing file to select.
        QVERIFY(WriteAll(path, "ACCEL_ASCII"));
        TDlgImportProject dialog;
        // The row decides which of the two field sets the test uses. The other set must stay
        // empty, which shows that either file alone enables Import.
        QLineEdit* chosen = schematic ? dialog.schEdit : dialog.pcbEdit;
        QLineEdit* other = schematic ? dialog.pcbEdit : dialog.schEdit;
        QPushButton* browse = schematic ? dialog.schBrowse : dialog.pcbBrowse;
        QPushButton* clear = schematic ? dialog.schClear : dialog.pcbClear;
        {
            TBoxAnswerer answerer;
            answerer.handlers << ChooseFileAnswer(path);
            browse->click();
            // Exactly one dialog, titled Open File, appeared during the click.
            QCOMPARE(answerer.dialogs, QStringList{"Open File"});
        }
        QCOMPARE(chosen->text(), path);
        QVERIFY(other->text().isEmpty());
        QVERIFY(dialog.importButton->isEnabled());
        {
            // A cancelled choice keeps the file.
            TBoxAnswerer answerer;
            browse->click();
            // A dialog still opened here, so the click reached the file dialog; closing it without
            // a choice changed nothing.
            QCOMPARE(answerer.dialogs.size(), 1);
        }
        QCOMPARE(chosen->text(), path);
        QVERIFY(dialog.importButton->isEnabled());
        // Clear empties only its own field, which leaves both fields empty and Import disabled
        // again.
        clear->click();
        QVERIFY(chosen->text().isEmpty());
        QVERIFY(!dialog.importButton->isEnabled());
    }

    void closeOpensNothing()
    {
        TProjectFabrin window;
        TBoxAnswerer answerer;
        bool stayed = false;
        QString reported = QStringLiteral("unset");
        // The main window's Import action holds the dialog open while this handler runs, so every
        // check on it happens inside. stayed and reported carry the results back out.
        answerer.handlers << [&stayed, &reported](QDialog* dialog) {
            auto* import = qobject_cast<TDlgImportProject*>(dialog);
            QVERIFY(import);
            import->pcbEdit->setText("/nowhere/amp.pcb");
            import->openAfter->setChecked(true);
            // slotBtnTest is invoked by name through the meta-object, so it must stay a slot. The
            // next line shows that it enables Import from the filled field.
            QMetaObject::invokeMethod(import, "slotBtnTest");
            QVERIFY(import->importButton->isEnabled());
            // The import is not built: the dialog stays and reports no project.
            import->importButton->click();
            stayed = import->isVisible();
            reported = import->ProjectName();
            import->closeButton->click();
        };
        window.actImport->trigger();
        // Only the import dialog appeared: Import with a missing file opened no second dialog.
        QCOMPARE(answerer.dialogs, QStringList{"Import project"});
        QVERIFY(stayed);
        QVERIFY(reported.isEmpty());
        // No message box, no project and no navigator item were added.
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(window.navigator->topLevelItemCount(), 0);
    }
};

int main(int argc, char** argv)
{
    // The program's application object is built before the tests run. qExec gets the arguments, so
    // test functions can be chosen on the command line.
    TApplication app(argc, argv);
    TestDlgImportProject test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgImportProject.moc"
