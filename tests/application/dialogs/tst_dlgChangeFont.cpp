/*
 * Qt Test cases for the font chooser, which parses a preset of parts separated by a comma and a
 * blank and rebuilds it through CurrentFontStr. The parts are kind, family and size, then optional
 * style words. The cases cover how the combos are filled from the shipped vector character sets
 * and the desktop's TrueType families, and how malformed presets fall back. They also cover how a
 * TrueType family the desktop lacks is still listed, and that OK returns what the user left after
 * editing the shown modal dialog. main builds a TApplication and initTestCase loads its fonts
 * before any case, since the vector family list is the application's CharSetNames.
 */
#include "application/TApplication.h"
#include "application/dialogs/TDlgChangeFont.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "DialogTestHelpers.h"

namespace {

// The family a TrueType preset ends on when the wanted one is missing from the desktop.
QString TrueTypeFallback()
{
    // Arial is tried before Helvetica; if the desktop has neither, the first family the font
    // database lists is returned.
    const QStringList families = QFontDatabase().families();
    for (const char* name : {"Arial", "Helvetica"}) {
        if (families.contains(name))
            return name;
    }
    return families.value(0);
}

} // namespace

class TestDlgChangeFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Loading must succeed before any dialog is built. The two names checked are the vector
        // families that the presets below rely on.
        QVERIFY(TApplication::Instance()->LoadFonts());
        QVERIFY(TApplication::Instance()->CharSetNames().contains("Simple"));
        QVERIFY(TApplication::Instance()->CharSetNames().contains("GOST Type B"));
    }

    void familiesAndSizesOfShippedFonts()
    {
        TDlgChangeFont chooser("");
        QCOMPARE(chooser.windowTitle(), QString("Font"));
        QCOMPARE(ComboItems(chooser.typeBox), (QStringList{"Vector", "TrueType"}));
        QCOMPARE(ComboItems(chooser.familyBox), TApplication::Instance()->CharSetNames());
        QCOMPARE(ComboItems(chooser.sizeBox), (QStringList{"4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18",
                                                      "20", "22", "24", "26", "28", "30"}));
        // Each size item carries its number as item data as well as text, so reading either one
        // gives the same size, e.g. data 12 for text "12".
        for (int i = 0; i < chooser.sizeBox->count(); ++i)
            QCOMPARE(chooser.sizeBox->itemData(i).toInt(), chooser.sizeBox->itemText(i).toInt());
        QVERIFY(chooser.sizeBox->isEditable());
        QVERIFY(chooser.boldButton->isCheckable());
        QVERIFY(!chooser.preview->isVisible());
    }

    void preset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // An empty preset gives Vector, Simple, 10. A numeric size is kept even when the size list
        // lacks it, as 11 shows, while a non-numeric size falls back to 10.
        QTest::addRow("empty") << "" << "Vector, Simple, 10" << false << false;
        QTest::addRow("whole") << "Vector, GOST Type B, 12, bold, italic" << "Vector, GOST Type B, 12, bold, italic"
                               << true << true;
        QTest::addRow("size not offered") << "Vector, Simple, 11" << "Vector, Simple, 11" << false << false;
        QTest::addRow("size not a number") << "Vector, Simple, 1x" << "Vector, Simple, 10" << false << false;
        // Bold is honoured only in the fourth part, while italic counts in the fourth or the
        // fifth. So "italic, bold" keeps only italic, and "heavy, italic" keeps italic.
        QTest::addRow("italic then bold") << "Vector, Simple, 5, italic, bold" << "Vector, Simple, 5, italic"
                                          << false << true;
        // A family that matches no listed vector set, whether it differs only by case or not at
        // all, falls back to Simple while the size is kept.
        QTest::addRow("lower case kind and family") << "vector, gost type b, 5" << "Vector, Simple, 5" << false << false;
        QTest::addRow("unknown vector family") << "Vector, Absent, 8" << "Vector, Simple, 8" << false << false;
        // Without the blank after each comma the preset does not split into parts, so every part
        // takes its default.
        QTest::addRow("no separator blanks") << "Vector,Simple,12" << "Vector, Simple, 10" << false << false;
        QTest::addRow("parts after the fifth") << "Vector, Simple, 6, bold, italic, x" << "Vector, Simple, 6, bold, italic"
                                               << true << true;
        QTest::addRow("unknown fourth part") << "Vector, Simple, 6, heavy, italic" << "Vector, Simple, 6, italic"
                                             << false << true;
    }
    void preset()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        TDlgChangeFont chooser(text);
        QCOMPARE(chooser.boldButton->isChecked(), bold);
        QCOMPARE(chooser.italicButton->isChecked(), italic);
        QCOMPARE(chooser.CurrentFontStr(), result);
    }

    // A family the desktop lacks (the schematic defaults name "GOST Type B", which no common
    // desktop installs as a TrueType font) is listed once, where it sorts, and selected.
    void trueTypePreset_data()
    {
        QTest::addColumn<QString>("family");
        // The installed row takes the first desktop family, so one row always uses a family the
        // desktop has. The check below stops the case if the database lists none.
        QTest::addRow("installed") << QFontDatabase().families().value(0);
        QTest::addRow("GOST Type B") << "GOST Type B";
        QTest::addRow("unknown") << "No Such Family 123";
    }
    void trueTypePreset()
    {
        QFETCH(QString, family);
        QVERIFY(!family.isEmpty());
        const QStringList installed = QFontDatabase().families();
        // The family must come back unchanged in CurrentFontStr even when the desktop does not
        // have it.
        TDlgChangeFont chooser("TrueType, " + family + ", 10, italic");
        QCOMPARE(chooser.CurrentFontStr(), "TrueType, " + family + ", 10, italic");
        const QStringList listed = ComboItems(chooser.familyBox);
        // The wanted family appears exactly once. If the desktop lacks it, removing it must leave
        // the database's list in the same order, so the dialog only adds that one entry.
        QCOMPARE(listed.count(family), 1);
        QStringList others = listed;
        if (!installed.contains(family))
            others.removeOne(family);
        QCOMPARE(others, installed);
        const int place = listed.indexOf(family);
        // The neighbours on each side must sort no later and no earlier, compared without case,
        // which places an added family where it sorts among the installed ones.
        QVERIFY(place == 0 || listed[place - 1].compare(family, Qt::CaseInsensitive) <= 0);
        QVERIFY(place == listed.size() - 1 || listed[place + 1].compare(family, Qt::CaseInsensitive) >= 0);
    }

    // OK gives back what the user left as it came, whether or not the desktop has the family:
    // untouched, with a size typed into the size field, and with the kind switched there and
    // back by keys. The family list is opened, and the dialog shown and resized, on the way.
    void okGivesBackWhatTheUserLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typedSize");
        QTest::addColumn<bool>("kindThereAndBack");
        QTest::addColumn<QString>("result");
        const QString installed = QFontDatabase().families().value(0);
        QTest::addRow("GOST Type B untouched") << "TrueType, GOST Type B, 7" << "" << false << "TrueType, GOST Type B, 7";
        QTest::addRow("GOST Type B, size typed") << "TrueType, GOST Type B, 7" << "20" << false
                                                 << "TrueType, GOST Type B, 20";
        QTest::addRow("GOST Type B, kind there and back") << "TrueType, GOST Type B, 10, italic" << "" << true
                                                          << "TrueType, GOST Type B, 10, italic";
        QTest::addRow("unknown untouched") << "TrueType, No Such Family 123, 9, bold" << "" << false
                                           << "TrueType, No Such Family 123, 9, bold";
        QTest::addRow("unknown, size typed") << "TrueType, No Such Family 123, 9, bold" << "14" << false
                                             << "TrueType, No Such Family 123, 14, bold";
        QTest::addRow("installed, size typed") << "TrueType, " + installed + ", 12" << "11" << false
                                               << "TrueType, " + installed + ", 11";
        QTest::addRow("vector untouched") << "Vector, GOST Type B, 12, bold, italic" << "" << false
                                          << "Vector, GOST Type B, 12, bold, italic";
        QTest::addRow("vector, size typed") << "Vector, Simple, 5" << "16" << false << "Vector, Simple, 16";
        QTest::addRow("vector, kind there and back") << "Vector, Simple, 5" << "" << true << "Vector, Simple, 5";
    }
    void okGivesBackWhatTheUserLeft()
    {
        QFETCH(QString, text);
        QFETCH(QString, typedSize);
        QFETCH(bool, kindThereAndBack);
        QFETCH(QString, result);
        TDlgChangeFont chooser(text);
        // answered shows the callback ran inside exec(). switched starts true so that rows without
        // the kind round trip pass; otherwise it records whether the first key press really
        // reached the other kind.
        bool answered = false;
        bool switched = true;
        // The callback works on the shown dialog and ends it with OK, which is how exec() below
        // returns Accepted.
        OnModal<TDlgChangeFont>([&](TDlgChangeFont* shown) {
            answered = true;
            // Widening the dialog and opening the family popup run the layout and list code on the
            // way; qWait gives the popup time to appear before it is hidden.
            shown->resize(shown->width() + 40, shown->height());
            shown->familyBox->showPopup();
            QTest::qWait(20);
            shown->familyBox->hidePopup();
            if (!typedSize.isEmpty())
                TypeAnew(shown->sizeBox->lineEdit(), typedSize);
            if (kindThereAndBack) {
                const bool vector = shown->typeBox->currentIndex() == 0;
                // The keys go through the combo as a user's would: from Vector (index 0), Down
                // reaches TrueType and Up comes back. Family, size and style must survive both
                // switches.
                QTest::keyClick(shown->typeBox, vector ? Qt::Key_Down : Qt::Key_Up);
                switched = shown->typeBox->currentIndex() == (vector ? 1 : 0);
                QTest::keyClick(shown->typeBox, vector ? Qt::Key_Up : Qt::Key_Down);
            }
            shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        QVERIFY(answered);
        QVERIFY(switched);
        // The expected string equals the preset except for a typed size, e.g. 7 becoming 20.
        QCOMPARE(chooser.CurrentFontStr(), result);
    }

    void kindSwitchKeepsSharedFamily()
    {
        // Switching kind keeps the family only when the other kind lists it. If the desktop lacks
        // GOST Type B, TrueType shows TrueTypeFallback's family and switching back to Vector lands
        // on Simple.
        TDlgChangeFont chooser("Vector, GOST Type B, 10");
        chooser.typeBox->setCurrentIndex(1);
        const bool shared = QFontDatabase().families().contains("GOST Type B");
        QCOMPARE(chooser.familyBox->currentText(), shared ? QString("GOST Type B") : TrueTypeFallback());
        chooser.typeBox->setCurrentIndex(0);
        QCOMPARE(chooser.familyBox->currentText(), shared ? QString("GOST Type B") : QString("Simple"));
    }

    void typedSizeIsReturned()
    {
        TDlgChangeFont chooser("Vector, Simple, 10, bold");
        // setEditText changes only the edit text, not the selected item, and 13 is not a listed
        // size, so CurrentFontStr must take the size from the edit field.
        chooser.sizeBox->setEditText("13");
        chooser.italicButton->click();
        QCOMPARE(chooser.CurrentFontStr(), QString("Vector, Simple, 13, bold, italic"));
        auto* box = chooser.findChild<QDialogButtonBox*>();
        // Clicking OK on a dialog that was never shown still sets result() to Accepted, which is
        // what a caller reads.
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDlgChangeFont test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgChangeFont.moc"
