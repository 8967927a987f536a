/*
 * Tests the dialog that lists the components referring to a package and lets the user open one.
 * The names are shown sorted, Open is enabled only once a row is current, and ComponentName()
 * gives that row's text. A double click and Open accept the dialog, and Close rejects it. Modal
 * runs are answered through OnModal, set up before exec().
 */
#include "programs/libraryFabrin/dialogs/TDlgComponentsWithPackage.h"

#include "LibraryDialogFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace LibraryDialogFixture;

namespace {

// Row texts in display order.
QStringList Names(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class TestDlgComponentsWithPackage : public QObject
{
    Q_OBJECT
private slots:
    // Given U2, DA1 and U10, the list shows DA1, U10, U2. This is plain string order, so U10 sorts
    // before U2.
    void opens()
    {
        TDlgComponentsWithPackage dialog("SO8", {"U2", "DA1", "U10"});
        QCOMPARE(dialog.windowTitle(), QString("Components"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QString("These components refer to the package 'SO8':"));
        QCOMPARE(Names(dialog.findChild<QListWidget*>()), (QStringList{"DA1", "U10", "U2"}));
        QVERIFY(!Button(dialog, "Open")->isEnabled());
        QVERIFY(Button(dialog, "Close")->isEnabled());
        QVERIFY(dialog.ComponentName().isEmpty());
    }

    // Row 1 of the sorted list (DA1, U2) is U2.
    void selectingEnablesOpen()
    {
        TDlgComponentsWithPackage dialog("SO8", {"U2", "DA1"});
        QListWidget* list = dialog.findChild<QListWidget*>();
        list->setCurrentRow(1);
        QVERIFY(Button(dialog, "Open")->isEnabled());
        QCOMPARE(dialog.ComponentName(), QString("U2"));
    }

    void doubleClickAccepts()
    {
        TDlgComponentsWithPackage dialog("SO8", {"U2", "DA1"});
        QListWidget* list = dialog.findChild<QListWidget*>();
        // The single click makes the row current, then the double click accepts. Both go to the
        // viewport at the item's centre.
        OnModal<TDlgComponentsWithPackage>([list](TDlgComponentsWithPackage*) {
            const QRect rect = list->visualItemRect(list->item(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.ComponentName(), QString("U2"));
    }

    // Open accepts and Close rejects. A row is made current first, so Open is enabled.
    void buttonsCloseAndOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addRow("open") << "Open" << int(QDialog::Accepted);
        QTest::addRow("close") << "Close" << int(QDialog::Rejected);
    }
    void buttonsCloseAndOpen()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TDlgComponentsWithPackage dialog("SO8", {"U2"});
        dialog.findChild<QListWidget*>()->setCurrentRow(0);
        OnModal<TDlgComponentsWithPackage>([button](TDlgComponentsWithPackage* shown) { Button(*shown, button)->click(); });
        QCOMPARE(dialog.exec(), result);
    }
};

QTEST_MAIN(TestDlgComponentsWithPackage)
#include "tst_dlgComponentsWithPackage.moc"
