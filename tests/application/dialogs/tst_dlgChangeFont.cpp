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
        QTest::addRow("empty") << "" << "Vector, Simple, 10" << false << false;
        QTest::addRow("whole") << "Vector, GOST Type B, 12, bold, italic" << "Vector, GOST Type B, 12, bold, italic"
                               << true << true;
        QTest::addRow("size not offered") << "Vector, Simple, 11" << "Vector, Simple, 11" << false << false;
        QTest::addRow("size not a number") << "Vector, Simple, 1x" << "Vector, Simple, 10" << false << false;
        QTest::addRow("italic then bold") << "Vector, Simple, 5, italic, bold" << "Vector, Simple, 5, italic"
                                          << false << true;
        QTest::addRow("lower case kind and family") << "vector, gost type b, 5" << "Vector, Simple, 5" << false << false;
        QTest::addRow("unknown vector family") << "Vector, Absent, 8" << "Vector, Simple, 8" << false << false;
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

    void trueTypePreset()
    {
        const QString family = QFontDatabase().families().value(0);
        QVERIFY(!family.isEmpty());
        TDlgChangeFont known("TrueType, " + family + ", 10, italic");
        QCOMPARE(known.CurrentFontStr(), "TrueType, " + family + ", 10, italic");
        QCOMPARE(ComboItems(known.familyBox), QFontDatabase().families());

        TDlgChangeFont missing("TrueType, No Such Family, 14");
        QCOMPARE(missing.CurrentFontStr(), "TrueType, " + TrueTypeFallback() + ", 14");
    }

    void kindSwitchKeepsSharedFamily()
    {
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
        chooser.sizeBox->setEditText("13");
        chooser.italicButton->click();
        QCOMPARE(chooser.CurrentFontStr(), QString("Vector, Simple, 13, bold, italic"));
        auto* box = chooser.findChild<QDialogButtonBox*>();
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
