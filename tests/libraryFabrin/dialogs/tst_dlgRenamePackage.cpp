/*
 * Tests the package rename dialog. It checks the texts and states the dialog opens with, how the
 * OK button and its tool tip follow the typed name against takenNames, and when IsRenameConnected
 * reports that component references are to be renamed. takenNames is assigned after construction,
 * so only edits made after that are checked against it.
 */
#include "programs/libraryFabrin/dialogs/TDlgRenamePackage.h"

#include "LibraryDialogFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace LibraryDialogFixture;

class TestDlgRenamePackage : public QObject
{
    Q_OBJECT
private slots:
    // The old name is given whole and fully selected, so typing replaces it. Renaming references
    // is the checked choice.
    void opens()
    {
        TDlgRenamePackage dialog("SO8");
        QCOMPARE(dialog.windowTitle(), QString("Rename"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QString("Enter a new package name:"));
        QCOMPARE(dialog.edit->text(), QString("SO8"));
        QCOMPARE(dialog.edit->selectedText(), QString("SO8"));
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QString("Rename references in components"));
        QCOMPARE(dialog.renameReferences->text(), QString("Yes (recommended)"));
        QCOMPARE(dialog.keepReferences->text(), QString("No"));
        QVERIFY(dialog.renameReferences->isChecked());
        QVERIFY(dialog.renameReferences->whatsThis().endsWith("This option rename the references along with the package name"));
        QVERIFY(dialog.keepReferences->whatsThis().endsWith("This option DOES NOT rename the references along with the package name"));
        // The taken names are filled only after construction.
        QVERIFY(dialog.ok->isEnabled());
        QCOMPARE(dialog.ok->toolTip(), QString("Rename package"));
    }

    void okAndToolTipFollowName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tip");
        QTest::addRow("old name restored") << "SO8" << false << "Package with this name already exists in the library";
        QTest::addRow("other package") << "DIP8" << false << "Package with this name already exists in the library";
        QTest::addRow("other letter case") << "so8" << true << "Rename package";
        QTest::addRow("free") << "SOIC8" << true << "Rename package";
        QTest::addRow("cleared") << "" << false << "Enter new name";
    }
    // Delete removes the whole selected old name, and the typed text then drives the check. Names
    // compare with letter case, so "so8" is free. The old name counts as taken because takenNames
    // holds it. An empty name disables OK with its own tool tip.
    void okAndToolTipFollowName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, tip);
        TDlgRenamePackage dialog("SO8");
        dialog.takenNames = QStringList{"DIP8", "SO8"};
        QTest::keyClick(dialog.edit, Qt::Key_Delete);
        QTest::keyClicks(dialog.edit, typed);
        QCOMPARE(dialog.ok->isEnabled(), enabled);
        QCOMPARE(dialog.ok->toolTip(), tip);
    }

    void renameConnected_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<bool>("connected");
        QTest::addRow("yes") << true << true << true;
        QTest::addRow("no") << false << true << false;
        QTest::addRow("no component uses the package") << true << false << false;
    }
    // Only a checked and enabled Yes gives true. Disabling both buttons, as when no component uses
    // the package, gives false even with Yes checked.
    void renameConnected()
    {
        QFETCH(bool, yes);
        QFETCH(bool, buttonsEnabled);
        QFETCH(bool, connected);
        TDlgRenamePackage dialog("SO8");
        (yes ? dialog.renameReferences : dialog.keepReferences)->click();
        dialog.renameReferences->setEnabled(buttonsEnabled);
        dialog.keepReferences->setEnabled(buttonsEnabled);
        QCOMPARE(dialog.IsRenameConnected(), connected);
    }
};

QTEST_MAIN(TestDlgRenamePackage)
#include "tst_dlgRenamePackage.moc"
