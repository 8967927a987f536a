/*
 * Qt Test suite for the default fonts dialog. It has fourteen keyed rows, each with a read-only
 * edit and a "..." button, holding texts of the form "kind, family, size" with an optional style.
 * The tests cover the defaults, OK writing all fourteen texts under Commons/Fonts, Restore
 * Defaults changing only the edits until OK, the GetFont fallbacks, a project mode that edits a
 * given map and stores nothing, and the font chooser opened from a row. initTestCase loads the
 * fonts once. init empties the store, so each case starts from the defaults alone.
 */
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgChangeFont.h"
#include "application/dialogs/TDlgFonts.h"

#include "DialogTestHelpers.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

QSettings* Store()
{
    return TSettings::Store();
}

// The keys are in row order, so index i matches edits[i], buttons[i] and defaults[i]. For example,
// edits[12] is Dimension and buttons[9] is RefDesPcb.
const QStringList keys = {"RefDesSch", "ValueSch", "PinName", "PinNum", "NetLabel", "NetTieSch", "PortPower",
                          "PortGround", "PortSignal", "RefDesPcb", "ValuePcb", "NetTiePcb", "Dimension", "WireNet"};
// Each entry is the expected default text for the key at the same index in keys; Defaults pairs
// them up.
const QStringList defaults = {"TrueType, GOST Type B, 10, italic", "TrueType, GOST Type B, 10, italic",
                              "TrueType, GOST Type B, 7", "TrueType, GOST Type B, 6",
                              "TrueType, GOST Type B, 10", "TrueType, GOST Type B, 10",
                              "TrueType, GOST Type B, 10, italic", "TrueType, GOST Type B, 10, italic",
                              "TrueType, GOST Type B, 10, italic", "Vector, Simple, 5", "Vector, Simple, 5",
                              "Vector, Simple, 5", "Vector, Simple, 14", "Vector, Simple, 5"};

QPushButton* Button(TDlgFonts& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

QMap<QString, QString> StoredFonts()
{
    // The result is compared with whole maps, so an extra or missing key under Commons/Fonts fails
    // the test.
    return StoredTexts("Commons/Fonts");
}

QMap<QString, QString> Defaults()
{
    QMap<QString, QString> map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert(keys[i], defaults[i]);
    return map;
}

} // namespace

class TestDlgFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fonts must load before any dialog or chooser is built.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        Store()->clear();
    }

    void freshStoreShowsDefaults()
    {
        // An empty map and an empty project name select the global mode that reads and writes the
        // store. The group check shows the dialog leaves no settings group open.
        TDlgFonts dialog({}, QString());
        QCOMPARE(dialog.windowTitle(), QString("Default Fonts"));
        QCOMPARE(dialog.keys, keys);
        QCOMPARE(TDlgFonts::FontKeys(), keys);
        QCOMPARE(dialog.edits.size(), 14);
        QCOMPARE(dialog.buttons.size(), 14);
        QCOMPARE(dialog.GetFonts(), Defaults());
        QVERIFY(dialog.edits[0]->isReadOnly());
        QCOMPARE(Store()->group(), QString());
    }

    void okWritesTheFourteenTexts()
    {
        // A stored text replaces its default in the row. OK then writes all fourteen texts, stored
        // and default alike.
        Store()->setValue("Commons/Fonts/PinName", "Vector, Simple, 9");
        TDlgFonts dialog({}, QString());
        QCOMPARE(dialog.edits[2]->text(), QString("Vector, Simple, 9"));
        Button(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QMap<QString, QString> expected = Defaults();
        expected["PinName"] = "Vector, Simple, 9";
        QCOMPARE(StoredFonts(), expected);
    }

    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("then OK") << true;
        QTest::addRow("then Cancel") << false;
    }
    void restoreDefaults()
    {
        QFETCH(bool, ok);
        Store()->setValue("Commons/Fonts/Dimension", "Vector, GOST Type B, 30");
        TDlgFonts dialog({}, QString());
        // Restore Defaults resets the Dimension row at once. The store changes only on OK; after
        // Cancel it still holds just the earlier value.
        Button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(dialog.edits[12]->text(), QString("Vector, Simple, 14"));
        Button(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        if (ok)
            QCOMPARE(StoredFonts(), Defaults());
        else
            QCOMPARE(StoredFonts(), (QMap<QString, QString>{{"Dimension", "Vector, GOST Type B, 30"}}));
    }

    void storedEmptyText()
    {
        // A stored empty text shows as empty in the row, while GetFont falls back to the key's
        // default.
        Store()->setValue("Commons/Fonts/NetLabel", "");
        TDlgFonts dialog({}, QString());
        QCOMPARE(dialog.edits[4]->text(), QString());
        QCOMPARE(TDlgFonts::GetFont("NetLabel").toString(), QString("TrueType, GOST Type B, 10"));
    }

    void getFont_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("font");
        QTest::addRow("default of key") << "Dimension" << "" << "Vector, Simple, 14";
        QTest::addRow("stored") << "WireNet" << "Vector, GOST Type B, 8, bold" << "Vector, GOST Type B, 8, bold";
        // An unknown key falls back to a text that matches none of the fourteen defaults.
        QTest::addRow("unknown key") << "Nothing" << "" << "Vector, GOST Type B, 12";
    }
    void getFont()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, font);
        if (!stored.isEmpty())
            Store()->setValue("Commons/Fonts/" + key, stored);
        QCOMPARE(TDlgFonts::GetFont(key).toString(), font);
    }

    void projectModeStoresNothing()
    {
        // In project mode the title names the project, and a key missing from the map, ValuePcb at
        // edits[10], shows its default. Restore Defaults and OK change only GetFonts, which
        // returns all fourteen keys, never the store.
        QMap<QString, QString> project = Defaults();
        project.remove("ValuePcb");
        project["RefDesSch"] = "Vector, Simple, 20";
        TDlgFonts dialog(project, "Demo");
        QCOMPARE(dialog.windowTitle(), QString("Fonts of the project \"Demo\""));
        QCOMPARE(dialog.edits[0]->text(), QString("Vector, Simple, 20"));
        QCOMPARE(dialog.edits[10]->text(), QString("Vector, Simple, 5"));
        Button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        Button(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(Store()->allKeys().isEmpty());
        QCOMPARE(dialog.GetFonts().size(), 14);
        QCOMPARE(dialog.GetFonts(), Defaults());
    }

    void chooserResult_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addRow("accepted") << true;
        QTest::addRow("cancelled") << false;
    }
    void chooserResult()
    {
        QFETCH(bool, accept);
        TDlgFonts dialog({}, QString());
        QString offered;
        // The handler is set up before the row button is clicked, because the click blocks until
        // the modal chooser closes.
        OnModal<TDlgChangeFont>([accept, &offered](TDlgChangeFont* chooser) {
            offered = chooser->CurrentFontStr();
            chooser->boldButton->click();
            accept ? chooser->accept() : chooser->reject();
        });
        // Row 9 offers its default text. Bold is added to the row only when the chooser is
        // accepted, and the store stays empty until the dialog's own OK.
        dialog.buttons[9]->click();
        QCOMPARE(offered, QString("Vector, Simple, 5"));
        QCOMPARE(dialog.edits[9]->text(), accept ? QString("Vector, Simple, 5, bold") : QString("Vector, Simple, 5"));
        QVERIFY(Store()->allKeys().isEmpty());
    }

    // A row's "..." and OK of the chooser keep the row's TrueType family, which the desktop need
    // not have: only the size the user types changes, in the row and in the store.
    void chooserKeepsTheRowsFamily_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typedSize");
        QTest::addColumn<QString>("result");
        // The family stays even when it is unknown, and a style such as bold is kept. Only a typed
        // size changes the text.
        QTest::addRow("default untouched") << "" << "" << "TrueType, GOST Type B, 7";
        QTest::addRow("default, size typed") << "" << "20" << "TrueType, GOST Type B, 20";
        QTest::addRow("unknown untouched") << "TrueType, No Such Family 123, 9, bold" << ""
                                           << "TrueType, No Such Family 123, 9, bold";
        QTest::addRow("unknown, size typed") << "TrueType, No Such Family 123, 9, bold" << "12"
                                             << "TrueType, No Such Family 123, 12, bold";
    }
    void chooserKeepsTheRowsFamily()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typedSize);
        QFETCH(QString, result);
        if (!stored.isEmpty())
            Store()->setValue("Commons/Fonts/PinName", stored);
        TDlgFonts dialog({}, QString());
        const int row = keys.indexOf("PinName");
        OnModal<TDlgChangeFont>([&typedSize](TDlgChangeFont* chooser) {
            if (!typedSize.isEmpty())
                TypeAnew(chooser->sizeBox->lineEdit(), typedSize);
            chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        dialog.buttons[row]->click();
        QCOMPARE(dialog.edits[row]->text(), result);
        // The row's text reaches the store only through the dialog's OK.
        Button(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(StoredFonts().value("PinName"), result);
    }
};

int main(int argc, char** argv)
{
    // TApplication is built first so that the fonts and the settings store exist for the tests.
    TApplication app(argc, argv);
    TestDlgFonts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgFonts.moc"
