/*
 * Tests the library program's settings dialog: the choices and defaults of its editors, the
 * Default button, the OK, Cancel and Apply buttons, and the folder chooser behind the "..."
 * button. The modal runs are driven by callbacks handed to OnModal, which act on the shown dialog
 * while exec is running.
 */
#include "programs/libraryFabrin/dialogs/TDlgLibraryFabrinSettings.h"

#include "LibraryDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace LibraryDialogFixture;

class TestDlgLibraryFabrinSettings : public QObject
{
    Q_OBJECT
private slots:
    // The defaults are mm, no auto-save, no session loading, and a Libraries folder under the
    // current directory. The "..." button is at most 30 pixels wide.
    void opensWithDefaults()
    {
        TDlgLibraryFabrinSettings dialog;
        QCOMPARE(dialog.windowTitle(), QString("Settings"));
        QCOMPARE(ComboItems(dialog.unit), (QStringList{"mm", "mil", "inch"}));
        QCOMPARE(ComboItems(dialog.autoSaveTime),
                 (QStringList{"Do not save", "5 min", "10 min", "15 min", "30 min", "60 min"}));
        QCOMPARE(dialog.unit->currentText(), QString("mm"));
        QCOMPARE(dialog.autoSaveTime->currentText(), QString("Do not save"));
        QVERIFY(!dialog.loadSession->isChecked());
        QCOMPARE(dialog.libraryPath->text(), QDir::currentPath() + "/Libraries");
        QVERIFY(Button(dialog, "...")->maximumWidth() <= 30);
    }

    // Every editor is changed away from its default first, so the test shows that Default resets
    // each one, back to index 0 and the default path.
    void defaultResetsEveryEditor()
    {
        TDlgLibraryFabrinSettings dialog;
        dialog.unit->setCurrentIndex(2);
        dialog.autoSaveTime->setCurrentIndex(4);
        dialog.loadSession->setChecked(true);
        dialog.libraryPath->setText("/somewhere");
        Button(dialog, "Default")->click();
        QCOMPARE(dialog.unit->currentIndex(), 0);
        QCOMPARE(dialog.autoSaveTime->currentIndex(), 0);
        QVERIFY(!dialog.loadSession->isChecked());
        QCOMPARE(dialog.libraryPath->text(), QDir::currentPath() + "/Libraries");
    }

    void buttonsStoreNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addRow("OK") << "OK" << int(QDialog::Accepted);
        QTest::addRow("Cancel") << "Cancel" << int(QDialog::Rejected);
    }
    // Apply is clicked first, then OK or Cancel ends exec with Accepted or Rejected. The unit
    // keeps index 1, and TSettings::Store() stays empty, so none of the three buttons writes a
    // setting.
    void buttonsStoreNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TDlgLibraryFabrinSettings dialog;
        dialog.unit->setCurrentIndex(1);
        OnModal<TDlgLibraryFabrinSettings>([](TDlgLibraryFabrinSettings* shown) { Button(*shown, "Apply")->click(); });
        OnModal<TDlgLibraryFabrinSettings>([button](TDlgLibraryFabrinSettings* shown) { Button(*shown, button)->click(); }, 201);
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.unit->currentIndex(), 1);
        QVERIFY(TSettings::Store()->allKeys().isEmpty());
    }

    void folderChooser_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addRow("chosen") << true;
        QTest::addRow("cancelled") << false;
    }
    // The chooser must open titled, limited to folders and set to the current path. Accepting it
    // writes the chosen folder back; cancelling it leaves the start path.
    void folderChooser()
    {
        QFETCH(bool, choose);
        QTemporaryDir start;
        QTemporaryDir chosen;
        TDlgLibraryFabrinSettings dialog;
        dialog.libraryPath->setText(start.path());
        QString title, directory;
        OnModal<QFileDialog>([&](QFileDialog* chooser) {
            title = chooser->windowTitle();
            directory = chooser->directory().absolutePath();
            QVERIFY(chooser->testOption(QFileDialog::ShowDirsOnly));
            if (choose) {
                chooser->setDirectory(chosen.path());
                chooser->selectFile(chosen.path());
                QMetaObject::invokeMethod(chooser, "accept");
            } else {
                chooser->reject();
            }
        });
        Button(dialog, "...")->click();
        QCOMPARE(title, QString("Select the libraries folder"));
        // Both sides go through QDir::absolutePath, so a difference only in the form of the path
        // does not fail the comparison.
        QCOMPARE(directory, QDir(start.path()).absolutePath());
        QCOMPARE(QDir(dialog.libraryPath->text()).absolutePath(), QDir(choose ? chosen.path() : start.path()).absolutePath());
    }
};

QTEST_MAIN(TestDlgLibraryFabrinSettings)
#include "tst_dlgLibraryFabrinSettings.moc"
