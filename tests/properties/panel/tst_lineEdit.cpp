// The text field of the property panel: label, editing by double-click, commit and cancel.
#include "properties/panel/TCheckBox2Widget.h"
#include "properties/panel/TLineEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Each private slot is a QtTest case, and each slot ending in _data supplies the rows that its
// namesake runs once per row.
class TestLineEdit : public QObject
{
    Q_OBJECT
private:
    // A shown and active window, so that focus moves as it does for the user.
    static void ShowActive(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        // Waiting until the window is reported active keeps the focus checks that follow from
        // racing the window's first show.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void emptyTextHighlighted_data()
    {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        // The label is tinted only when highlighting is asked for and the text is empty; an empty
        // text without the flag stays plain.
        QTest::addRow("highlight, empty") << true << QString() << true;
        QTest::addRow("highlight, text") << true << QString("R1") << false;
        QTest::addRow("no highlight, empty") << false << QString() << false;
    }
    void emptyTextHighlighted()
    {
        QFETCH(bool, highlight);
        QFETCH(QString, text);
        QFETCH(bool, red);
        TLineEdit edit(text, highlight, nullptr);
        QCOMPARE(edit.label->text(), text);
        QCOMPARE(edit.label->styleSheet() == "background-color: #FF7F7F", red);
        // Construction shows only the framed label; the line editor and the check box stay hidden
        // until editing starts.
        QVERIFY(edit.lineEdit->isHidden());
        QVERIFY(edit.checkBox->isHidden());
        QCOMPARE(edit.label->frameShape(), QFrame::StyledPanel);
        // A committed text clears the highlight, an empty one brings it back.
        edit.setText("C5");
        QVERIFY(edit.label->styleSheet().isEmpty());
        edit.setText(QString());
        QCOMPARE(edit.label->styleSheet() == "background-color: #FF7F7F", highlight);
        // An explicit colour replaces the style sheet, and the expected string shows it written as
        // lowercase #rrggbb.
        edit.SetBackgroundColor(QColor(0x12, 0xAB, 0xEF));
        QCOMPARE(edit.label->styleSheet(), QString("background-color: #12abef"));
    }

    void editCycle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("commits");
        // Return and Enter both commit: the typed 2 lands after the kept R1, so R12 is handed on
        // once; Escape drops the edit and the label keeps R1.
        QTest::addRow("return") << "2" << int(Qt::Key_Return) << "R12" << 1;
        QTest::addRow("enter") << "2" << int(Qt::Key_Enter) << "R12" << 1;
        QTest::addRow("escape") << "2" << int(Qt::Key_Escape) << "R1" << 0;
        // A row passed through as it was, or put back as it was, hands nothing on.
        QTest::addRow("return, untouched") << "" << int(Qt::Key_Return) << "R1" << 0;
        // A backspace is written as \b here and sent as the Backspace key below, so 2 then
        // Backspace leaves R1, and textEdited fires though textChanged does not.
        QTest::addRow("return, typed back") << "2\b" << int(Qt::Key_Return) << "R1" << 0;
    }
    void editCycle()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(int, commits);
        TLineEdit edit("R1", true, nullptr);
        // The widget must be active, or the line editor can't take focus and the hasFocus check
        // fails.
        ShowActive(&edit);
        QSignalSpy committed(&edit, SIGNAL(textChanged(QString)));
        QSignalSpy edited(&edit, SIGNAL(textEdited(QString)));

        // A double-click swaps the label for the line editor, filled with the current text, fully
        // selected and focused.
        QTest::mouseDClick(edit.label, Qt::LeftButton);
        QVERIFY(edit.lineEdit->isVisible());
        QVERIFY(!edit.label->isVisible());
        QCOMPARE(edit.lineEdit->text(), QString("R1"));
        QCOMPARE(edit.lineEdit->selectedText(), QString("R1"));
        QVERIFY(edit.lineEdit->hasFocus());

        // The text was selected: the End key keeps it, and the typing goes after it.
        QTest::keyClick(edit.lineEdit, Qt::Key_End);
        for (QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(edit.lineEdit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit.lineEdit, c.toLatin1());
        }
        // textEdited follows keystrokes, so only a row that typed something is expected to have
        // fired it.
        if (!typed.isEmpty())
            QVERIFY(edited.count() > 0);
        QTest::keyClick(edit.lineEdit, Qt::Key(key));
        // textChanged counts commits only: it comes for a changed committed text, not for each
        // key.
        QCOMPARE(committed.count(), commits);
        if (commits)
            QCOMPARE(committed.first().first().toString(), QString("R12"));
        QCOMPARE(edit.label->text(), label);
        QVERIFY(edit.label->isVisible());
        QVERIFY(!edit.lineEdit->isVisible());
        // Nothing more arrives once the focus has settled.
        QCoreApplication::processEvents();
        QCOMPARE(committed.count(), commits);
    }

    void leavingFieldCommitsOnce()
    {
        QWidget window;
        auto* edit = new TLineEdit("7", false, &window);
        auto* other = new QLineEdit(&window);
        // The other field sits below the TLineEdit so the two widgets don't overlap.
        other->move(0, 40);
        ShowActive(&window);
        QSignalSpy committed(edit, SIGNAL(textChanged(QString)));
        QTest::mouseDClick(edit->label, Qt::LeftButton);
        // The double-click selected 7, so typing 42 replaces it rather than appending.
        QTest::keyClicks(edit->lineEdit, "42");
        // Moving focus to the other field commits like Return does, and exactly once.
        other->setFocus();
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.first().first().toString(), QString("42"));
        QCOMPARE(edit->label->text(), QString("42"));
        QVERIFY(!edit->lineEdit->isVisible());
    }

    void readOnlyIgnoresDoubleClick()
    {
        TLineEdit edit("GND", false, nullptr);
        // With editable cleared a double-click leaves the label in place and never opens the
        // editor.
        edit.editable = false;
        ShowActive(&edit);
        QTest::mouseDClick(edit.label, Qt::LeftButton);
        QVERIFY(!edit.lineEdit->isVisible());
        QVERIFY(edit.label->isVisible());
    }

    void validatorRestrictsTyping()
    {
        TLineEdit edit("1", false, nullptr);
        // The validator is parented to the widget, which therefore deletes it; it accepts integers
        // from 0 to 99.
        edit.SetValidator(new QIntValidator(0, 99, &edit));
        ShowActive(&edit);
        QTest::mouseDClick(edit.label, Qt::LeftButton);
        // The validator refuses the x while the selected 1 is replaced, leaving 42.
        QTest::keyClicks(edit.lineEdit, "4x2");
        QCOMPARE(edit.lineEdit->text(), QString("42"));
    }

    void twoCheckBoxesSignalApart()
    {
        TCheckBox2Widget boxes("Top", "Bottom", nullptr);
        // The widget is expected to be 20 pixels high as soon as it is built.
        QCOMPARE(boxes.height(), 20);
        QCOMPARE(boxes.checkBox1->text(), QString("Top"));
        QCOMPARE(boxes.checkBox2->text(), QString("Bottom"));
        QSignalSpy first(&boxes, SIGNAL(sigChecked1(bool)));
        QSignalSpy second(&boxes, SIGNAL(sigChecked2(bool)));
        // Checking the second box emits only sigChecked2, carrying true, and nothing on
        // sigChecked1.
        boxes.checkBox2->setChecked(true);
        QCOMPARE(first.count(), 0);
        QCOMPARE(second.count(), 1);
        QCOMPARE(second.first().first().toBool(), true);
    }
};

// QTEST_MAIN creates the application object and runs every test slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLineEdit)
#include "tst_lineEdit.moc"
