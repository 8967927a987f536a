/*
 * Tests a dialog that lists package names, checks its title and status text, and checks that
 * copying a name puts it on the clipboard and shows a status that a 1500 ms timer later restores.
 */
#include "programs/libraryFabrin/import/TDlgNoFoundKicadPackages.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

class TestDlgNoFoundKicadPackages : public QObject
{
    Q_OBJECT
private slots:
    void namesListedInOrder()
    {
        TDlgNoFoundKicadPackages dialog({"SOT-23", "R_0603"});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import"));
        QCOMPARE(dialog.list->count(), 2);
        QCOMPARE(dialog.list->item(0)->text(), QStringLiteral("SOT-23"));
        QCOMPARE(dialog.status->text(), QStringLiteral("Double click to copy to clipboard"));
    }

    // First copy at about 0 ms, second at about 500 ms, so the reset must come near 2000 ms, not
    // 1500 ms.
    void copiedClearedAfter1500ms()
    {
        TDlgNoFoundKicadPackages dialog({"SOT-23", "R_0603"});
        QElapsedTimer clock;
        dialog.slotCopy(dialog.list->item(0));
        QCOMPARE(dialog.status->text(), QStringLiteral("Copied"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SOT-23"));
        QTest::qWait(500);

        // A second copy restarts the interval.
        clock.start();
        dialog.slotCopy(dialog.list->item(1));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("R_0603"));
        QCOMPARE(dialog.timer->interval(), 1500);
        QTest::qWait(1200);
        // Past the first copy's 1500 ms; a loaded machine may have slept beyond the second's.
        if (clock.elapsed() < 1450)
            QCOMPARE(dialog.status->text(), QStringLiteral("Copied"));
        // The 3000 ms timeout leaves slack for slow machines.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.status->text(), QStringLiteral("Double click to copy to clipboard"), 3000);
        // Without the restart it would have gone about 1000 ms after the second copy.
        QVERIFY(clock.elapsed() >= 1490);
        // Once the status resets, the timer must have stopped rather than repeat.
        QVERIFY(!dialog.timer->isActive());
    }

    void doubleClickCopies()
    {
        TDlgNoFoundKicadPackages dialog({"SOT-23"});
        // Emitting the signal directly checks the dialog's connection without simulating mouse
        // events.
        emit dialog.list->itemDoubleClicked(dialog.list->item(0));
        QCOMPARE(dialog.status->text(), QStringLiteral("Copied"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SOT-23"));
    }
};

// QTEST_MAIN provides the QApplication that the clipboard and widgets need.
QTEST_MAIN(TestDlgNoFoundKicadPackages)
#include "tst_dlgNoFoundKicadPackages.moc"
