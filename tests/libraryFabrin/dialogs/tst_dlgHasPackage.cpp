/*
 * Tests the dialog asked when an added package already exists in the active library. It offers
 * three choices: use the existing package once, use it for all packages that follow, or add the
 * package under a new name. The test reaches the radio buttons, the edit, OK and takenNames
 * through public members. The edit is enabled only for renaming, and OK then depends on whether
 * the typed name is in takenNames.
 */
#include "programs/libraryFabrin/dialogs/TDlgHasPackage.h"

#include "LibraryDialogFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace LibraryDialogFixture;

class TestDlgHasPackage : public QObject
{
    Q_OBJECT
private slots:
    // At opening, use once is checked and the edit holds the package name but is disabled. OK is
    // on, no names are taken, and the title bar has only a close button.
    void opens()
    {
        TDlgHasPackage dialog("SO8");
        QCOMPARE(dialog.windowTitle(), QString("Library Fabrin"));
        QVERIFY(dialog.findChild<QLabel*>());
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QString("The package \"SO8\" is already exist in the active library!"));
        QVERIFY(dialog.useOnce->isChecked());
        QCOMPARE(dialog.useOnce->text(), QString("Use package from current library (only one)"));
        QCOMPARE(dialog.useForAll->text(), QString("Use package from current library (and for all of the following)"));
        QCOMPARE(dialog.addRenamed->text(), QString("Add package and rename it:"));
        QCOMPARE(dialog.edit->text(), QString("SO8"));
        QVERIFY(!dialog.edit->isEnabled());
        QCOMPARE(dialog.edit->whatsThis(), QString("Name of the package to be added"));
        QVERIFY(dialog.ok->isEnabled());
        QVERIFY(dialog.takenNames.isEmpty());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // Each step: click an option (-1 for none), then type the text when it is not null.
    void okFollowsOptionAndName_data()
    {
        // options index the three buttons from 0 to 2, and enabled gives OK's state after each
        // step.
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("enabled");
        // Renaming keeps SO8, which is taken, so OK goes off. SO8-1, or so8 since letter case
        // counts, turns OK on, and an empty name keeps it off. Choosing either use option again
        // turns OK on whatever the name.
        QTest::addRow("rename under the taken name")
            << QList<int>{2} << QStringList{QString()} << QList<bool>{false};
        QTest::addRow("rename under a free name")
            << QList<int>{2, -1} << QStringList{QString(), "SO8-1"} << QList<bool>{false, true};
        QTest::addRow("rename under no name")
            << QList<int>{2, -1} << QStringList{QString(), ""} << QList<bool>{false, false};
        QTest::addRow("other letter case is free")
            << QList<int>{2, -1} << QStringList{QString(), "so8"} << QList<bool>{false, true};
        QTest::addRow("back to use once")
            << QList<int>{2, 0} << QStringList{QString(), QString()} << QList<bool>{false, true};
        QTest::addRow("use for all")
            << QList<int>{2, 1} << QStringList{QString(), QString()} << QList<bool>{false, true};
    }
    void okFollowsOptionAndName()
    {
        QFETCH(QList<int>, options);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, enabled);
        TDlgHasPackage dialog("SO8");
        // Set after construction, so these names count in every check that the clicks and typing
        // trigger.
        dialog.takenNames = QStringList{"DIP8", "SO8"};
        const QList<QRadioButton*> buttons{dialog.useOnce, dialog.useForAll, dialog.addRenamed};
        for (int i = 0; i < options.size(); ++i) {
            if (options.at(i) >= 0) {
                buttons.at(options.at(i))->click();
                // The edit follows the chosen option and is enabled only for renaming.
                QCOMPARE(dialog.edit->isEnabled(), options.at(i) == 2);
            }
            if (!texts.at(i).isNull()) {
                // Clears the edit and then types, so the check sees only the step's text.
                dialog.edit->selectAll();
                QTest::keyClick(dialog.edit, Qt::Key_Delete);
                QTest::keyClicks(dialog.edit, texts.at(i));
            }
            QCOMPARE(dialog.ok->isEnabled(), enabled.at(i));
        }
    }

    // Choosing rename selects the whole name, so the first keystroke replaces it.
    void renameSelectsTheName()
    {
        TDlgHasPackage dialog("SO8");
        dialog.addRenamed->click();
        QCOMPARE(dialog.edit->selectedText(), QString("SO8"));
    }

    // The help texts carry their own line breaks, which the comparisons include.
    void helpTexts()
    {
        TDlgHasPackage dialog("SO8");
        QCOMPARE(dialog.useOnce->whatsThis(),
                 QString("If this option is set, the existing package in \nthe library will be added to the component"));
        QCOMPARE(dialog.useForAll->whatsThis(),
                 QString("If this option is set, the existing package in \nthe library will be added to the component.\n"
                         "This action will be performed for all the following existing packages."));
        QCOMPARE(dialog.addRenamed->whatsThis(),
                 QString("If this option is set, the selected package \nwith the specified name will be added to the library, \n"
                         "then it will be added to the component"));
    }

    // Closing the window counts as a reject, and the chosen option stays checked afterwards.
    void closingRejectsAndKeepsTheChoice()
    {
        TDlgHasPackage dialog("SO8");
        dialog.useForAll->click();
        OnModal<TDlgHasPackage>([](TDlgHasPackage* shown) { shown->close(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialog.useForAll->isChecked());
    }
};

QTEST_MAIN(TestDlgHasPackage)
#include "tst_dlgHasPackage.moc"
