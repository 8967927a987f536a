/*
 * Data-driven Qt Test cases for the autosave dialog, which takes an interval in minutes and shows
 * it as a checkable enable box plus a combo of nine intervals. initialChoice pairs each input with
 * the combo text shown, the box state and what TimeMinutes gives back.
 * checkingEnableGivesChosenInterval follows the result as the box and combo change.
 */
#include "application/dialogs/TDlgAutoSave.h"

#include <QComboBox>
#include <QGroupBox>
#include <QtTest>

class TestDlgAutoSave : public QObject
{
    Q_OBJECT
private slots:
    void initialChoice_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("result");
        // Zero and negative minutes leave the box clear and TimeMinutes at 0, while the combo
        // still shows 15. A positive value the combo does not list, such as 7, is enabled but
        // shown and returned as 15.
        QTest::addRow("off") << 0 << "15" << false << 0;
        QTest::addRow("listed") << 30 << "30" << true << 30;
        QTest::addRow("first") << 1 << "1" << true << 1;
        QTest::addRow("last") << 180 << "180" << true << 180;
        QTest::addRow("not listed") << 7 << "15" << true << 15;
        QTest::addRow("negative") << -5 << "15" << false << 0;
    }
    void initialChoice()
    {
        QFETCH(int, minutes);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        QFETCH(int, result);
        TDlgAutoSave dialog(minutes);
        QCOMPARE(dialog.windowTitle(), QString("Autosave"));
        QCOMPARE(dialog.combo->count(), 9);
        QCOMPARE(dialog.combo->currentText(), shown);
        QCOMPARE(dialog.enable->isChecked(), enabled);
        QCOMPARE(dialog.TimeMinutes(), result);
    }

    // TimeMinutes follows the live widgets: 0 whenever the box is clear, otherwise the combo's
    // current interval, for example 120 after picking that item.
    void checkingEnableGivesChosenInterval()
    {
        TDlgAutoSave dialog(0);
        QCOMPARE(dialog.TimeMinutes(), 0);
        dialog.enable->setChecked(true);
        QCOMPARE(dialog.TimeMinutes(), 15);
        dialog.combo->setCurrentIndex(dialog.combo->findText("120"));
        QCOMPARE(dialog.TimeMinutes(), 120);
        dialog.enable->setChecked(false);
        QCOMPARE(dialog.TimeMinutes(), 0);
    }
};

QTEST_MAIN(TestDlgAutoSave)
#include "tst_dlgAutoSave.moc"
