/*
 * Tests the tools setup dialog: which tabs each editor kind gets, which keys OK writes under which
 * settings group, that Cancel writes nothing, how stored values are loaded, clamped or replaced by
 * defaults, and how font type, pour fill and pad shape steer their fields. The store is cleared
 * before every test, so each dialog starts from defaults unless the test stores values first. Most
 * tests press OK and read the store back as text.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/tools/TDlgToolsSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "../DialogTestHelpers.h"

using namespace Selvane;

namespace {

// The store the dialog reads and writes.
QSettings* Store()
{
    return TSettings::Store();
}

using Values = QMap<QString, QString>;

// What OK writes on a fresh store, by editor kind, as text.
Values Defaults(int subWindow)
{
    // Keys every editor kind writes; the kind then adds PrimWidth and its own keys.
    Values values{{"PrimStyle", "1"}, {"PrimBrush", "0"}, {"PrimSizeRect", "true"}, {"TextFtype", "0"},
                  {"TextFname", "GOST Type B"}, {"TextFsize", "14"}, {"TextAlign", "0"}, {"TextBold", "false"},
                  {"TextItalic", "false"}};
    // Layer and pad keys are written only by the package and board kinds.
    const Values layers{{"PrimLayer", "0"}, {"TextLayer", "0"}};
    const Values pads{{"PadType", "1"}, {"PadShape", "0"}, {"PadDrill", "1"}, {"PadSide", "0"}, {"PadWidth", "2"},
                      {"PadHeight", "2"}, {"PadThermal", "0"}, {"ArrType", "1"}, {"ArrCntX", "4"}, {"ArrCntY", "4"},
                      {"ArrStep", "0.5"}, {"ArrDistX", "0.5"}, {"ArrDistY", "0.5"}, {"ArrPoint", "false"},
                      {"ArrCourt", "true"}, {"ArrSilk", "1"}, {"ArrAssy", "1"}, {"HoleDiam", "3"}, {"Milling", "2"}};
    auto add = [&values](const Values& more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
    };
    switch (subWindow) {
    case SubWindowPackage:
        values["PrimWidth"] = "0.2";
        add(layers);
        add(pads);
        break;
    case SubWindowComponent:
        values["PrimWidth"] = "0.4";
        add({{"PinLength", "1"}, {"PinAngle", "0"}});
        break;
    case SubWindowSchematic:
        values["PrimWidth"] = "0.3";
        add({{"TieSym", "1"}, {"TieLayer", "0"}, {"TieSize", "1"}, {"TieWire", "0.5"}, {"PortSymPwr", "0"},
             {"PortNamePwr", "true"}, {"PortSymGnd", "0"}, {"PortNameGnd", "false"}, {"PortSymSig", "0"},
             {"PortNameSig", "true"}, {"BusEntryAngle", "0"}});
        break;
    case SubWindowBoard:
        values["PrimWidth"] = "0.3";
        add(layers);
        add(pads);
        add({{"WireWidth", "0.5"}, {"WireLayer", "0"}, {"WireUnused", "15"}, {"WireRats", "3"},
             {"WireSMT90", "false"}, {"WireTHT90", "false"}, {"WireWire90", "false"}, {"WireAutoWidth", "false"},
             {"WireDelOld", "true"}, {"WireCrossLight", "true"}, {"WireReduce", "true"}, {"ViaDiam", "1"},
             {"ViaDrill", "0.6"}, {"PourFill", "1"}, {"PourToEtch", "0.5"}, {"PourToPour", "0.5"},
             {"PourLine", "0.8"}, {"PourThermal", "true"}, {"PourThrmLine", "0.4"}, {"PourThrmIsol", "0.5"},
             {"OutlineWidth", "0"}, {"OutlineSizeRect", "true"}});
        break;
    // Any other kind writes only the shared keys, with a PrimWidth of 0.
    default:
        values["PrimWidth"] = "0";
        break;
    }
    return values;
}

void Ok(TDlgToolsSetup& dialog)
{
    // Presses OK through the button box, as a user would, so the dialog's accept handling runs.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

QStringList Tabs(const TDlgToolsSetup& dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.tabs->count(); ++i)
        titles << dialog.tabs->tabText(i);
    return titles;
}

} // namespace

class TestDlgToolsSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fonts must be loaded for the vector font names the dialog offers.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        // Each test starts with no stored keys.
        Store()->clear();
    }

    void tabsByEditorKind_data()
    {
        QTest::addColumn<int>("subWindow");
        QTest::addColumn<QStringList>("tabs");
        // As the row names show, the subWindow column holds SubWindow values as plain numbers: 1
        // package, 2 component, 3 schematic, 4 board, 0 any other kind.
        QTest::addRow("package") << 1 << QStringList{"Primitives", "Pad", "Pad Array", "Non-plated holes"};
        QTest::addRow("component") << 2 << QStringList{"Primitives", "Pin"};
        QTest::addRow("schematic") << 3 << QStringList{"Primitives", "Net Tie", "Port", "Bus"};
        QTest::addRow("pcb") << 4 << QStringList{"Primitives", "Wire", "Via", "Pour", "Outline", "Pad", "Pad Array",
                                                 "Non-plated holes"};
        QTest::addRow("other") << 0 << QStringList{"Primitives"};
    }
    void tabsByEditorKind()
    {
        QFETCH(int, subWindow);
        QFETCH(QStringList, tabs);
        TDlgToolsSetup dialog(ProgramProject, SubWindow(subWindow));
        QCOMPARE(dialog.windowTitle(), QString("Tools setup"));
        QCOMPARE(Tabs(dialog), tabs);
        // Every page shows its illustration.
        for (int i = 0; i < dialog.tabs->count(); ++i) {
            auto* picture = dialog.tabs->widget(i)->findChild<QLabel*>();
            QVERIFY(picture);
            // Each illustration is 66 by 250 pixels.
            QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(66, 250));
        }
        // An empty group shows that the dialog closed any group it opened.
        QCOMPARE(Store()->group(), QString());
    }

    void okWritesDefaultsUnderTheEditorsGroup_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("subWindow");
        QTest::addColumn<QString>("group");
        // Programs 3 and 4 give the "LibraryFabrin" and "ProjectFabrin" prefixes, and 1 and 2 the
        // font and title ones. Kind 0 adds no editor subgroup, and program 0 adds no program
        // prefix.
        QTest::addRow("library package") << 3 << 1 << "LibraryFabrin/PackageEditor/Tools";
        QTest::addRow("library component") << 3 << 2 << "LibraryFabrin/ComponentEditor/Tools";
        QTest::addRow("project schematic") << 4 << 3 << "ProjectFabrin/SchematicEditor/Tools";
        QTest::addRow("project pcb") << 4 << 4 << "ProjectFabrin/PCBEditor/Tools";
        QTest::addRow("font program") << 1 << 2 << "Font Fabrin/ComponentEditor/Tools";
        QTest::addRow("title program") << 2 << 1 << "Title Fabrin/PackageEditor/Tools";
        QTest::addRow("other kind") << 3 << 0 << "LibraryFabrin/Tools";
        QTest::addRow("other program") << 0 << 3 << "SchematicEditor/Tools";
    }
    void okWritesDefaultsUnderTheEditorsGroup()
    {
        QFETCH(int, program);
        QFETCH(int, subWindow);
        QFETCH(QString, group);
        TDlgToolsSetup dialog{Program(program), SubWindow(subWindow)};
        Ok(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Store()->group(), QString());
        const Values defaults = Defaults(subWindow);
        QCOMPARE(StoredTexts(group), defaults);
        // Equal key counts show that nothing was written outside the editor's group.
        QCOMPARE(Store()->allKeys().size(), defaults.size());
    }

    void okLeavesOtherKeysAlone()
    {
        // A schematic dialog does not own pad or wire keys, and this board key is outside its
        // group; all three must survive its OK, while its own PrimWidth default is still written.
        Store()->setValue("ProjectFabrin/SchematicEditor/Tools/PadType", 0);
        Store()->setValue("ProjectFabrin/SchematicEditor/Tools/WireWidth", 7.5);
        Store()->setValue("ProjectFabrin/PCBEditor/Tools/PrimWidth", 1.5);
        TDlgToolsSetup dialog(ProgramProject, SubWindowSchematic);
        Ok(dialog);
        QCOMPARE(Store()->value("ProjectFabrin/SchematicEditor/Tools/PadType").toInt(), 0);
        QCOMPARE(Store()->value("ProjectFabrin/SchematicEditor/Tools/WireWidth").toDouble(), 7.5);
        QCOMPARE(Store()->value("ProjectFabrin/PCBEditor/Tools/PrimWidth").toDouble(), 1.5);
        QCOMPARE(Store()->value("ProjectFabrin/SchematicEditor/Tools/PrimWidth").toDouble(), 0.3);
    }

    void cancelWritesNothing()
    {
        TDlgToolsSetup dialog(ProgramLibrary, SubWindowPackage);
        // A changed field still writes nothing on Cancel.
        dialog.PadWidth->setValue(5);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(Store()->allKeys().isEmpty());
    }

    void storedValuesLoadedAndClamped_data()
    {
        QTest::addColumn<int>("subWindow");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("written");
        // Each row stores one value and reads back what OK writes. Unreadable or out-of-range
        // choices take the default, numbers and lengths are clamped to their field's range, and
        // value lists keep a value only if it is an entry.
        QTest::addRow("list out of range") << 4 << "PadType" << QVariant(5) << "1";
        QTest::addRow("list negative") << 4 << "PadShape" << QVariant(-1) << "0";
        QTest::addRow("list not a number") << 4 << "ArrSilk" << QVariant("two") << "1";
        QTest::addRow("list in range") << 4 << "PourFill" << QVariant(4) << "4";
        QTest::addRow("number not a number") << 4 << "WireRats" << QVariant("abc") << "3";
        // WireRats 50 clamps to 10 and WireUnused -4 to 0; HoleDiam 150 clamps to 99 and ViaDiam
        // 0.1 up to 0.3.
        QTest::addRow("number above range") << 4 << "WireRats" << QVariant(50) << "10";
        QTest::addRow("number below range") << 4 << "WireUnused" << QVariant(-4) << "0";
        QTest::addRow("length above range") << 1 << "HoleDiam" << QVariant(150.0) << "99";
        QTest::addRow("length below range") << 4 << "ViaDiam" << QVariant(0.1) << "0.3";
        QTest::addRow("length not a number") << 3 << "TieWire" << QVariant("wide") << "0.5";
        QTest::addRow("length kept") << 2 << "PrimWidth" << QVariant(1.25) << "1.25";
        QTest::addRow("value list no entry") << 2 << "PrimBrush" << QVariant(2) << "0";
        QTest::addRow("value list entry") << 2 << "PrimBrush" << QVariant(13) << "13";
        QTest::addRow("style entry") << 1 << "PrimStyle" << QVariant(3) << "3";
        QTest::addRow("style no entry") << 1 << "PrimStyle" << QVariant(0) << "1";
        QTest::addRow("font size no entry") << 3 << "TextFsize" << QVariant(11) << "14";
        QTest::addRow("font size entry") << 3 << "TextFsize" << QVariant(30) << "30";
        QTest::addRow("switch off") << 4 << "WireDelOld" << QVariant(false) << "false";
        QTest::addRow("switch on") << 4 << "WireSMT90" << QVariant(true) << "true";
        // The net tie symbol keeps 0, but 7 and text fall back to 1; the ground symbol's 7 falls
        // back to 0.
        QTest::addRow("net tie symbol 7") << 3 << "TieSym" << QVariant(7) << "1";
        QTest::addRow("net tie symbol 0") << 3 << "TieSym" << QVariant(0) << "0";
        QTest::addRow("net tie symbol text") << 3 << "TieSym" << QVariant("x") << "1";
        QTest::addRow("ground symbol 7") << 3 << "PortSymGnd" << QVariant(7) << "0";
        QTest::addRow("ground symbol 2") << 3 << "PortSymGnd" << QVariant(2) << "2";
        QTest::addRow("bus entry 270") << 3 << "BusEntryAngle" << QVariant(3) << "3";
        QTest::addRow("bus entry 4") << 3 << "BusEntryAngle" << QVariant(4) << "0";
        QTest::addRow("ground name") << 3 << "PortNameGnd" << QVariant(true) << "true";
        QTest::addRow("empty font name") << 4 << "TextFname" << QVariant("") << "GOST Type B";
        QTest::addRow("vector font name") << 4 << "TextFname" << QVariant("Simple") << "Simple";
    }
    void storedValuesLoadedAndClamped()
    {
        QFETCH(int, subWindow);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, written);
        // The path is built from the library program's groups for the row's kind, so it matches
        // where the dialog reads and writes.
        const QString path = TDlgToolsSetup::SettingsGroups(ProgramLibrary, subWindow).join('/') + '/' + key;
        Store()->setValue(path, stored);
        TDlgToolsSetup dialog(ProgramLibrary, SubWindow(subWindow));
        Ok(dialog);
        QCOMPARE(Store()->value(path).toString(), written);
    }

    void loadedChoicesAreShown()
    {
        const QString group = "ProjectFabrin/SchematicEditor/Tools/";
        Store()->setValue(group + "TieSym", 7);
        Store()->setValue(group + "PortSymPwr", 2);
        Store()->setValue(group + "BusEntryAngle", 3);
        Store()->setValue(group + "TextFsize", 11);
        TDlgToolsSetup dialog(ProgramProject, SubWindowSchematic);
        // The stored 7 falls back to the default choice 1, the second button.
        QVERIFY(dialog.TieSym[1]->isChecked());
        QCOMPARE(dialog.TieSym[1]->text(), QString("Symbol 2"));
        QVERIFY(dialog.PortSymPwr[2]->isChecked());
        QVERIFY(dialog.PortSymGnd[0]->isChecked());
        QVERIFY(dialog.BusEntryAngle[3]->isChecked());
        // Angle labels are right-aligned to three characters before the degree sign.
        QCOMPARE(dialog.BusEntryAngle[0]->text(), QString("  0") + QChar(0x00B0));
        QCOMPARE(dialog.BusEntryAngle[1]->text(), QString(" 90") + QChar(0x00B0));
        QCOMPARE(dialog.BusEntryAngle[3]->text(), QString("270") + QChar(0x00B0));
        // 11 is not an entry of the size list, so the default 14 is shown.
        QCOMPARE(dialog.TextFsize->currentText(), QString("14"));
        // The schematic kind has no layer or pad fields, so their pointers stay null.
        QVERIFY(!dialog.PrimLayer);
        QVERIFY(!dialog.TextLayer);
        QVERIFY(!dialog.PadWidth);
    }

    void fieldsShowTheirUnits()
    {
        TDlgToolsSetup dialog(ProgramProject, SubWindowBoard);
        QCOMPARE(dialog.WireUnused->suffix(), QString("%"));
        QCOMPARE(dialog.WireRats->suffix(), QString());
        QCOMPARE(dialog.WireWidth->suffix(), QString(" mm"));
        QCOMPARE(dialog.HoleDiam->maximum(), 99.0);
        QCOMPARE(dialog.Milling->maximum(), 99.0);
        // The pad drill allows 100, while hole and milling stop at 99.
        QCOMPARE(dialog.PadDrill->maximum(), 100.0);
        QCOMPARE(dialog.OutlineWidth->singleStep(), 0.1);
        QCOMPARE(ComboItems(dialog.PrimLayer), (QStringList{"TopSilk", "Top", "Bottom", "BotSilk"}));
        QCOMPARE(dialog.PrimSizeRect->toolTip(), QString("Draw a dimensional rectangle when changing"));
    }

    void pourFillGridRoundTrips()
    {
        {
            TDlgToolsSetup dialog(ProgramProject, SubWindowBoard);
            QCOMPARE(ComboItems(dialog.PourFill), (QStringList{"No fill", "Solid", "Horizontal", "Vertical", "Grid"}));
            // Index 4 is "Grid", the last entry.
            dialog.PourFill->setCurrentIndex(4);
            Ok(dialog);
        }
        // The store is read after the first dialog is gone; a second dialog must show the stored
        // index as "Grid".
        QCOMPARE(Store()->value("ProjectFabrin/PCBEditor/Tools/PourFill").toInt(), 4);
        TDlgToolsSetup again(ProgramProject, SubWindowBoard);
        QCOMPARE(again.PourFill->currentText(), QString("Grid"));
    }

    void fontTypeSwitchFillsFamilies()
    {
        TDlgToolsSetup dialog(ProgramLibrary, SubWindowComponent);
        // Font type 0 lists the application's vector charset names, with "GOST Type B" chosen by
        // default.
        QCOMPARE(ComboItems(dialog.TextFname), TApplication::Instance()->CharSetNames());
        QCOMPARE(dialog.TextFname->currentText(), QString("GOST Type B"));
        dialog.TextFtype->setCurrentIndex(1);
        const QStringList families = QFontDatabase().families();
        // Type 1 lists the system's families and selects the first; OK then stores that family.
        QCOMPARE(ComboItems(dialog.TextFname), families);
        QCOMPARE(dialog.TextFname->currentIndex(), 0);
        Ok(dialog);
        // families.value(0) gives an empty string if the system lists no family.
        QCOMPARE(Store()->value("LibraryFabrin/ComponentEditor/Tools/TextFname").toString(), families.value(0));
        QCOMPARE(Store()->value("LibraryFabrin/ComponentEditor/Tools/TextFtype").toInt(), 1);
    }

    void unknownVectorFontNameFallsBack()
    {
        Store()->setValue("ProjectFabrin/PCBEditor/Tools/TextFname", "No Such Font");
        TDlgToolsSetup vector(ProgramProject, SubWindowBoard);
        QCOMPARE(ComboItems(vector.TextFname), TApplication::Instance()->CharSetNames());
        // A vector name that is not a charset name selects index 0.
        QCOMPARE(vector.TextFname->currentIndex(), 0);
    }

    // A settings file from another machine may name a TrueType family this system lacks: the
    // dialog lists it where it sorts, and OK without a change gives it back as it was stored.
    void storedTrueTypeFamilyKeptThroughOk_data()
    {
        QTest::addColumn<int>("subWindow");
        QTest::addColumn<QString>("family");
        const QStringList families = QFontDatabase().families();
        // At least three families are needed so that the last one is not also the first.
        QVERIFY(families.size() > 2);
        // Not the first family, nor one the dialog falls back to, so keeping it shows.
        const QString installed = families.last();
        QVERIFY(installed != "Helvetica" && installed != "Arial");
        // Each kind gets three cases: an installed family, the vector name "GOST Type B" and a
        // name no system has.
        for (int subWindow : {SubWindowBoard, SubWindowSchematic}) {
            const QString kind = subWindow == SubWindowBoard ? "pcb" : "schematic";
            QTest::addRow("%s installed", qPrintable(kind)) << subWindow << installed;
            QTest::addRow("%s GOST Type B", qPrintable(kind)) << subWindow << "GOST Type B";
            QTest::addRow("%s unknown", qPrintable(kind)) << subWindow << "Nowhere Sans 3";
        }
    }
    void storedTrueTypeFamilyKeptThroughOk()
    {
        QFETCH(int, subWindow);
        QFETCH(QString, family);
        const QString group = TDlgToolsSetup::SettingsGroups(ProgramProject, subWindow).join('/') + '/';
        Store()->setValue(group + "TextFtype", 1);
        Store()->setValue(group + "TextFname", family);

        TDlgToolsSetup dialog(ProgramProject, SubWindow(subWindow));
        dialog.show();
        // The dialog is shown and exposed so that the mouse click below reaches a visible OK
        // button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.TextFtype->currentText(), QString("TrueType"));
        QCOMPARE(dialog.TextFname->currentText(), family);
        // The system's families stay as they are, a stored one it lacks among them where it sorts.
        QStringList shown = ComboItems(dialog.TextFname);
        const int place = dialog.TextFname->currentIndex();
        const QStringList families = QFontDatabase().families();
        if (!families.contains(family)) {
            // For a family the system lacks, every entry before it sorts case-insensitively at or
            // below it and the next one sorts above it; with it removed, the list must equal the
            // system's.
            for (int i = 0; i < place; ++i)
                QVERIFY2(shown[i].compare(family, Qt::CaseInsensitive) <= 0, qPrintable(shown[i]));
            if (place + 1 < shown.size())
                QVERIFY2(shown[place + 1].compare(family, Qt::CaseInsensitive) > 0, qPrintable(shown[place + 1]));
            shown.removeAt(place);
        }
        QCOMPARE(shown, families);

        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK with no change writes the family and the TrueType type back unchanged.
        QCOMPARE(Store()->value(group + "TextFname").toString(), family);
        QCOMPARE(Store()->value(group + "TextFtype").toInt(), 1);
    }

    void pickedTrueTypeFamilyIsStored()
    {
        const QString group = "ProjectFabrin/PCBEditor/Tools/";
        Store()->setValue(group + "TextFtype", 1);
        Store()->setValue(group + "TextFname", "GOST Type B");
        TDlgToolsSetup dialog(ProgramProject, SubWindowBoard);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QComboBox* names = dialog.TextFname;
        QCOMPARE(names->currentText(), QString("GOST Type B"));
        const int place = names->currentIndex();
        QVERIFY(names->count() > 1);
        // The entry next to the stored one, with the keys: down, or up from the last entry.
        const bool last = place + 1 == names->count();
        const QString picked = names->itemText(last ? place - 1 : place + 1);
        names->setFocus();
        QTest::keyClick(names, last ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(names->currentText(), picked);
        // Return in the combo accepts the dialog, as the result check shows.
        QTest::keyClick(names, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Store()->value(group + "TextFname").toString(), picked);
    }

    void padHeightFollowsShapeAndWidth()
    {
        Store()->setValue("LibraryFabrin/PackageEditor/Tools/PadHeight", 1.5);
        Store()->setValue("LibraryFabrin/PackageEditor/Tools/PadWidth", 2.5);
        TDlgToolsSetup dialog(ProgramLibrary, SubWindowPackage);
        // The round shape starts with the height disabled, showing the stored 1.5 rather than the
        // width.
        QVERIFY(!dialog.PadHeight->isEnabled());
        QCOMPARE(dialog.PadHeight->value(), 1.5);

        dialog.PadShape->setCurrentIndex(3); // Octangle
        QVERIFY(dialog.PadHeight->isEnabled());
        // Enabling the height copies the current width, 2.5, into it.
        QCOMPARE(dialog.PadHeight->value(), 2.5);
        dialog.PadHeight->setValue(4);
        dialog.PadWidth->setValue(3); // not copied while the height is free
        QCOMPARE(dialog.PadHeight->value(), 4.0);

        dialog.PadShape->setCurrentIndex(0); // Round
        QVERIFY(!dialog.PadHeight->isEnabled());
        // Disabling keeps the free height until the width next changes.
        QCOMPARE(dialog.PadHeight->value(), 4.0);
        for (int shape : {0, 1, 2}) {
            dialog.PadShape->setCurrentIndex(shape);
            dialog.PadWidth->setValue(1.1 + shape);
            // For shapes 0, 1 and 2 the height follows each width change, e.g. 2.1 for shape 1.
            QCOMPARE(dialog.PadHeight->value(), 1.1 + shape);
        }
    }

    void octangleLoadsHeightFromWidth()
    {
        Store()->setValue("ProjectFabrin/PCBEditor/Tools/PadShape", 3);
        Store()->setValue("ProjectFabrin/PCBEditor/Tools/PadWidth", 2.5);
        Store()->setValue("ProjectFabrin/PCBEditor/Tools/PadHeight", 1.5);
        TDlgToolsSetup dialog(ProgramProject, SubWindowBoard);
        QVERIFY(dialog.PadHeight->isEnabled());
        // With the octangle stored, the enabled height starts at the width, 2.5, not the stored
        // 1.5.
        QCOMPARE(dialog.PadHeight->value(), 2.5);
    }
};

int main(int argc, char** argv)
{
    // TApplication supplies Instance() for the fonts and charset names the tests use.
    TApplication app(argc, argv);
    TestDlgToolsSetup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgToolsSetup.moc"
