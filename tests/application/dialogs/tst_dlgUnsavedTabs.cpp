/*
 * Tests the unsaved-tabs confirmation dialog. The checks cover the exec() codes for each button
 * and for Escape, the read-only list of tab names, the case with no tabs, and the Russian button
 * and label texts. Modal runs are answered from a zero-delay QTimer, which fires only after exec()
 * has started its event loop, so the click lands on the open dialog.
 */
#include "application/dialogs/TDlgUnsavedTabs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

class TestDlgUnsavedTabs : public QObject
{
    Q_OBJECT
private slots:
    void resultCodes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        // The expected results are the numeric QDialogButtonBox values, so exec() returns the
        // clicked standard button itself rather than Accepted or Rejected. A button of 0 marks the
        // Escape row, which expects 0.
        QTest::addRow("yes") << int(QDialogButtonBox::Yes) << 16384;
        QTest::addRow("no") << int(QDialogButtonBox::No) << 65536;
        QTest::addRow("cancel") << int(QDialogButtonBox::Cancel) << 4194304;
        QTest::addRow("escape") << 0 << 0;
    }
    void resultCodes()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        TDlgUnsavedTabs dialog({"Sheet 1", "Board"}, "Project Fabrin 1.7.6");
        QTimer::singleShot(0, &dialog, [&] {
            if (button) {
                auto* box = dialog.findChild<QDialogButtonBox*>();
                QTest::mouseClick(box->button(QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
            } else {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.exec(), result);
    }

    void listsTabsWithoutSelection()
    {
        TDlgUnsavedTabs dialog({"Sheet 1", "Board"}, "Title");
        QCOMPARE(dialog.windowTitle(), QString("Title"));
        QCOMPARE(dialog.tree->topLevelItemCount(), 2);
        QCOMPARE(dialog.tree->topLevelItem(1)->text(1), QString("Board"));
        // Column 0 is hidden and the names sit in column 1, as the check on item 1 above shows.
        QVERIFY(dialog.tree->isColumnHidden(0));
        QVERIFY(dialog.tree->isHeaderHidden());
        dialog.show();
        // Clicking the first row must not select it, because the items carry only
        // Qt::ItemIsEnabled and not Qt::ItemIsSelectable.
        QTest::mouseClick(dialog.tree->viewport(), Qt::LeftButton, {},
                          dialog.tree->visualItemRect(dialog.tree->topLevelItem(0)).center());
        QVERIFY(dialog.tree->selectedItems().isEmpty());
        QCOMPARE(dialog.tree->topLevelItem(0)->flags(), Qt::ItemIsEnabled);
    }

    void emptyListStillAsks()
    {
        TDlgUnsavedTabs dialog({}, "Title");
        QCOMPARE(dialog.tree->topLevelItemCount(), 0);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::No), Qt::LeftButton);
        });
        // With no tab names the dialog still opens and returns the No code, 65536, as it does with
        // a full list.
        QCOMPARE(dialog.exec(), 65536);
    }

    void russianTexts()
    {
        QTranslator russian;
        QVERIFY(russian.load(":/qm/selvane_ru.qm"));
        // The translator is installed only while the dialog is built, so the texts are fixed there
        // and stay translated after it is removed.
        QCoreApplication::installTranslator(&russian);
        TDlgUnsavedTabs dialog({"Sheet 1"}, "Title");
        QCoreApplication::removeTranslator(&russian);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(box->button(QDialogButtonBox::Yes)->text(), QString::fromUtf8("Да"));
        QCOMPARE(box->button(QDialogButtonBox::No)->text(), QString::fromUtf8("Нет"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Отмена"));
        QVERIFY(dialog.findChild<QLabel*>()->text().startsWith(QString::fromUtf8("Следующие")));
    }
};

QTEST_MAIN(TestDlgUnsavedTabs)
#include "tst_dlgUnsavedTabs.moc"
