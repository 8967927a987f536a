/*
 * Tests for the rename dialog and its name validator. The validator accepts letters from any
 * script, digits, the space, and the signs from % to : plus a few others. It rejects the rest as
 * Invalid without changing the text or the cursor. In the dialog, the OK button's enabled state
 * and tooltip follow the typed text, checked case-sensitively against the list of taken names, and
 * refused characters never reach the edit.
 */
#include "application/dialogs/TDlgRename.h"
#include "application/dialogs/TNameValidator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The OK button is found by its text. A null result is checked by the callers.
QPushButton* OkButton(const TDlgRename& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("OK"))
            return button;
    }
    return nullptr;
}

} // namespace

class TestDlgRename : public QObject
{
    Q_OBJECT
private slots:
    void validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::addRow("empty") << "" << true;
        QTest::addRow("letters digits signs") << "R1 (10k)!_x/y:z" << true;
        // The whole run of signs from % through : is accepted, while the single signs listed
        // further down are rejected one by one.
        QTest::addRow("percent to colon") << "%&'()*+,-./0123456789:" << true;
        QTest::addRow("cyrillic") << QString::fromUtf8("Резистор R1") << true;
        QTest::addRow("latin letter above 127") << QString::fromUtf8("Größe") << true;
        QTest::addRow("double quote") << "a\"b" << false;
        QTest::addRow("semicolon") << "a;b" << false;
        for (const char* sign : {"#", "$", "<", "=", ">", "?", "@", "[", "\\", "]", "^", "`", "{", "|", "}", "~", "\t"})
            QTest::addRow("sign %s", sign) << QString::fromLatin1(sign) << false;
        QTest::addRow("non-letter above 127") << QString::fromUtf8("10°") << false;
        QTest::addRow("character outside the basic plane") << QString::fromUtf8("a\xF0\x9D\x90\x80") << false;
    }
    void validator()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        TNameValidator validator;
        QString copy = text;
        // The starting position is arbitrary; the checks below show that validate leaves both the
        // text and the position unchanged.
        int pos = 1;
        QCOMPARE(validator.validate(copy, pos), acceptable ? QValidator::Acceptable : QValidator::Invalid);
        QCOMPARE(copy, text);
        QCOMPARE(pos, 1);
    }

    void okButtonFollowsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tip");
        QTest::addRow("taken") << "R1" << false << "This name is already taken";
        QTest::addRow("other case") << "r1" << true << "Click to rename";
        QTest::addRow("free") << "R2" << true << "Click to rename";
        QTest::addRow("empty") << "" << false << "Enter new name";
    }
    void okButtonFollowsText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, tip);
        // The dialog starts with C5, which is itself in the taken list, and the typed text
        // replaces it. "r1" being allowed shows the comparison is case-sensitive. An empty text
        // disables OK and shows a prompt instead.
        TDlgRename dialog("C5", {"R1", "C5"});
        dialog.edit->selectAll();
        QTest::keyClick(dialog.edit, Qt::Key_Delete);
        QTest::keyClicks(dialog.edit, typed);
        QCOMPARE(dialog.edit->text(), typed);
        QPushButton* ok = OkButton(dialog);
        QVERIFY(ok);
        QCOMPARE(ok->isEnabled(), enabled);
        QCOMPARE(ok->toolTip(), tip);
    }

    void startsWithTakenNameDisabled()
    {
        // The starting name is fully selected, so typing replaces it. A taken starting name
        // disables OK right away.
        TDlgRename dialog("R1", {"R1"});
        QCOMPARE(dialog.windowTitle(), QString("Rename"));
        QCOMPARE(dialog.edit->text(), QString("R1"));
        QCOMPARE(dialog.edit->selectedText(), QString("R1"));
        QPushButton* ok = OkButton(dialog);
        QVERIFY(ok && !ok->isEnabled());
        QCOMPARE(ok->toolTip(), QString("This name is already taken"));
    }

    void refusesTypedForbiddenSign()
    {
        TDlgRename dialog("R1", {});
        // With the cursor at the end, ; and " are refused keystroke by keystroke, and only x is
        // added.
        dialog.edit->end(false);
        QTest::keyClicks(dialog.edit, ";\"x");
        QCOMPARE(dialog.edit->text(), QString("R1x"));
    }
};

// No TApplication is needed here, so QTEST_MAIN provides main.
QTEST_MAIN(TestDlgRename)
#include "tst_dlgRename.moc"
