// The notes dialog starts with the given text and hands back the edited one.
#include "platform/tools/TDlgNotes.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QTimer>
#include <QtTest>

class TestDlgNotes : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives whether Ok is pressed and the exec result expected: 1 for accepted, 0 for
    // rejected.
    void okGivesTheEditedTextAndCancelRejects_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("result");
        QTest::addRow("ok") << true << 1;
        QTest::addRow("cancel") << false << 0;
    }

    void okGivesTheEditedTextAndCancelRejects()
    {
        QFETCH(bool, accept);
        QFETCH(int, result);
        TDlgNotes dialog("First line\nsecond line");
        QCOMPARE(dialog.edit->toPlainText(), QString("First line\nsecond line"));
        // The text is replaced while exec runs, and the button is found in the dialog's own button
        // box.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.edit->setPlainText("Replaced\ntext");
            auto* box = dialog.findChild<QDialogButtonBox*>();
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialog.exec(), result);
        // Text gives the edited text after Cancel too; rejecting does not bring back the starting
        // text.
        QCOMPARE(dialog.Text(), QString("Replaced\ntext"));
    }
};

QTEST_MAIN(TestDlgNotes)
#include "tst_dlgNotes.moc"
