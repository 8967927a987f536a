// The property sets of a sheet's wiring: ports, net wires, buses and net ties. Each emitted
// command is run and undone here as the editor would, and the items and the net table must come
// back as they were.
#include "properties/panel/TPropertySetForBus.h"
#include "properties/panel/TPropertySetForNet.h"
#include "properties/panel/TPropertySetForNetTieSch.h"
#include "properties/panel/TPropertySetForPort.h"

#include "application/TApplication.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "properties/commands/TCmdBusName.h"
#include "properties/commands/TCmdNetClass.h"
#include "properties/commands/TCmdNetColorSch.h"
#include "properties/commands/TCmdNetPrio.h"
#include "properties/commands/TCmdNetTieName.h"
#include "properties/commands/TCmdNetTieNameVis.h"
#include "properties/commands/TCmdNetTieSchSymbol.h"
#include "properties/commands/TCmdPortName.h"
#include "properties/commands/TCmdPortNameVis.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "tests/support/NetTieProject.h"
#include "tests/support/SchematicItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

using Rows = QVector<QVector<QVariant>>;

using namespace PanelRows;

namespace {

TGraphicsPortItem* Port(QString const& name, bool visible = true)
{
    auto* port = new TGraphicsPortItem();
    port->SetName(name);
    port->SetNameVisible(visible);
    return port;
}

// A project with one sheet on which ports A and B are each wired to a wire of their net; nets A
// and B are in the table.
struct PortSheet {
    // The directory is declared before the project so that it already exists when the project's
    // initializer asks it for a file path, because members are built in declaration order.
    QTemporaryDir dir;
    TProject project;
    TSchematic* schematic = nullptr;
    TGraphicsPortItem* a = nullptr;
    TGraphicsPortItem* b = nullptr;

    PortSheet()
        : project(dir.filePath("ports.kpr"))
    {
        // The page is made first, and the schematic pointer is read from the project only after
        // that. The net table the tests compare then belongs to that schematic.
        TSchPage* page = project.CreateSchPage("S1", QSize(297, 210));
        schematic = project.schematic;
        // Net A has class Default, a colour and priority 2. Net B has neither colour nor priority.
        // State() records these rows so that after an undo the table can be checked as well as the
        // ports.
        schematic->netModel->AddNet("A", "Default", "#ff0000", "", 2);
        schematic->netModel->AddNet("B", "Default", "", "", 0);
        a = Port("A");
        // B's name starts hidden while A's is shown, so the two ports disagree on visibility.
        // After the visibility click, both must end hidden.
        b = Port("B", false);
        TGraphicsNetItem* wa = SchematicItems::Wire("A");
        TGraphicsNetItem* wb = SchematicItems::Wire("B");
        // Each wire is joined to the pin of its own port, so each port sits on a wire of its net.
        wa->LinkToFirst(a->pin);
        wb->LinkToFirst(b->pin);
        page->SetGraphicsItems({a, b, wa, wb});
    }

    // Names, visibilities and the table's rows; a net given back by undo takes the last row.
    QStringList State() const
    {
        // Each table row is flattened to its values joined by '|', and then the rows are sorted.
        // Because of the sort, a net put back by undo compares equal wherever it lands.
        QStringList rows;
        for (auto const& row : schematic->netModel->rows) {
            QStringList values;
            for (QVariant const& value : row)
                values << value.toString();
            rows << values.join(QLatin1Char('|'));
        }
        rows.sort();
        // nameVisible goes through QString::number, so a shown name gives "1" and a hidden one
        // gives "0". Port fields come first, followed by the sorted rows.
        return QStringList{a->Net(), QString::number(a->nameVisible), b->Net(), QString::number(b->nameVisible)}
               + rows;
    }
};

// Nets A (class Power, colour, priority 3), B (no priority) and E (the class without a name) in
// the schematic of the open editor, whose working copy the sets are built for.
struct NetSheet {
    // As in PortSheet, the directory must come before the project that takes a path inside it.
    QTemporaryDir dir;
    TProject project;
    // The editor is held in a unique_ptr declared after the project. Members are destroyed in
    // reverse order, so the editor goes before the project it was given.
    std::unique_ptr<TSchematicEditorStandIn> editor;
    // Every wire made by Wires() is collected here, so the wires stay with the sheet for the whole
    // test.
    Items wires;

    NetSheet()
        : project(dir.filePath("nets.kpr"))
    {
        project.CreateSchPage("S1", QSize(297, 210));
        TSchematic* schematic = project.schematic;
        schematic->AddNetClass(new TNetClass("Power"));
        // A second class is added with an empty name. Net E below names that class, and
        // classRecordWithoutNameShowsDefault relies on it.
        schematic->AddNetClass(new TNetClass(""));
        schematic->netModel->AddNet("A", "Power", "#ff0000", "", 3);
        schematic->netModel->AddNet("B", "Default", "", "", 0);
        schematic->netModel->AddNet("E", "", "", "", 0);
        // The editor is made only after the classes and nets are in place. The tests then read
        // project.editorSchematic, not project.schematic.
        editor.reset(new TSchematicEditorStandIn(&project));
    }

    TSchematic* Schematic() const { return project.editorSchematic; }
    TNetModel* Table() const { return Schematic()->netModel; }

    // One wire is made per name, in the given order. An empty string gives a wire with no net,
    // which the firstWireWithoutNet rows use.
    QList<TGraphicsItem*> Wires(QStringList const& nets)
    {
        QList<TGraphicsItem*> list;
        for (QString const& net : nets)
            list << SchematicItems::Wire(net);
        wires.list << list;
        return list;
    }
};

TGraphicsBusItem* Bus(QString const& name)
{
    auto* bus = new TGraphicsBusItem();
    // A bus keeps its name in the net field, which is what the bus name row reads and a rename
    // changes.
    bus->net = name;
    return bus;
}

} // namespace

class TestPropertySetWiring : public QObject
{
    Q_OBJECT
private slots:
    // ---- ports

    void portNameRowShowsWhatThePortsShare_data()
    {
        // names and visible are parallel lists, one entry per port, so they must have the same
        // length.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("shownVisible");
        // With differing names the row shows empty text. The check box follows visibility: all
        // hidden leaves it unchecked, and all shown checks it.
        QTest::newRow("names differ, both hidden") << QStringList{"A", "B"} << QList<bool>{false, false} << "" << false;
        QTest::newRow("one port") << QStringList{"VCC"} << QList<bool>{false} << "VCC" << false;
        QTest::newRow("same name, both shown") << QStringList{"A", "A"} << QList<bool>{true, true} << "A" << true;
    }

    void portNameRowShowsWhatThePortsShare()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, visible);
        QFETCH(QString, shownName);
        QFETCH(bool, shownVisible);
        Items items;
        for (int i = 0; i < names.size(); ++i)
            items.list << Port(names.at(i), visible.at(i));
        // The set is built without a schematic. Its only row is the name row, whose check box
        // carries the visibility.
        TPropertySetForPort set(items.list, nullptr);
        QCOMPARE(set.rows.size(), 1);
        QCOMPARE(Shown(set.nameRow), shownName);
        QVERIFY(!set.nameRow->checkBox->isHidden());
        QCOMPARE(set.nameRow->checkBox->isChecked(), shownVisible);
        QVERIFY(set.nameRow->lineEdit->editable);
    }

    void portSetWithoutPortsHasOnlyItsName_data()
    {
        // others counts plain wires handed to the port set. The name is "Port" only for exactly
        // one item and "Ports" otherwise, zero included: 0 gives "Ports", 1 gives "Port", 2 gives
        // "Ports".
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing") << 0 << "Ports";
        QTest::newRow("one wire") << 1 << "Port";
        QTest::newRow("two wires") << 2 << "Ports";
    }

    void portSetWithoutPortsHasOnlyItsName()
    {
        QFETCH(int, others);
        QFETCH(QString, name);
        Items items;
        for (int i = 0; i < others; ++i)
            items.list << SchematicItems::Wire("A");
        // Wires give the port set no rows and no ports, though they still count toward the set's
        // name.
        TPropertySetForPort set(items.list, nullptr);
        QCOMPARE(set.name, name);
        QVERIFY(set.rows.isEmpty());
        QVERIFY(set.ports.isEmpty());
    }

    void placedPortsChangeThroughOneCommand_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("name") << true;
        QTest::newRow("visibility") << false;
    }

    void placedPortsChangeThroughOneCommand()
    {
        QFETCH(bool, rename);
        PortSheet sheet;
        // Both placed ports go to one set, so a single edit must become one command that lists
        // them in order a, b.
        TPropertySetForPort set({sheet.a, sheet.b}, sheet.schematic);
        SetCommands emitted(&set);
        const QStringList before = sheet.State();
        TUndoCommand* command = nullptr;
        if (rename) {
            // The row's signal is emitted directly, as a finished edit of the line would emit it.
            emit set.nameRow->sigTextChanged("N");
            auto* cmd = emitted.Only<TCmdPortName>();
            QVERIFY(cmd);
            QCOMPARE(cmd->schematic, sheet.schematic);
            QCOMPARE(cmd->ports, (QList<TGraphicsPortItem*>{sheet.a, sheet.b}));
            command = cmd;
        } else {
            set.nameRow->checkBox->click();
            command = emitted.Only<TCmdPortNameVis>();
            QVERIFY(command);
        }
        QCOMPARE(sheet.State(), before); // the set runs nothing itself
        // Renaming to N must also put net N in the table, which is why the undo check below
        // compares the table rows as well as the ports.
        command->redo();
        if (rename) {
            QCOMPARE(sheet.a->Net(), QString("N"));
            QCOMPARE(sheet.b->Net(), QString("N"));
            QVERIFY(sheet.schematic->netModel->HasNet("N"));
        } else {
            QVERIFY(!sheet.a->nameVisible);
            QVERIFY(!sheet.b->nameVisible);
        }
        // After undo, State() must match exactly, so both the renamed ports and the net N row must
        // be gone again.
        command->undo();
        QCOMPARE(sheet.State(), before);
    }

    void floatingPortChangesAtOnce()
    {
        Items items;
        TGraphicsPortItem* port = Port("A");
        // FlagTemp marks the port as floating. For floating items the set changes the item itself
        // instead of emitting a command.
        port->SetTFlag(TGraphicsItem::FlagTemp, true);
        items.list << port;
        TPropertySetForPort set(items.list, nullptr);
        SetCommands emitted(&set);
        emit set.nameRow->sigTextChanged("GND");
        QCOMPARE(port->Net(), QString("GND"));
        set.nameRow->checkBox->click();
        QVERIFY(!port->nameVisible);
        // The rename and the visibility click both take effect at once, and not a single command
        // is emitted.
        QCOMPARE(emitted.Count(), 0);
    }

    // ---- nets

    void oneWireShowsItsNet()
    {
        NetSheet sheet;
        TPropertySetForNet set(sheet.Wires({"A"}), sheet.Schematic());
        QCOMPARE(set.name, QString("Net"));
        // A single net gives four rows in this order: net, class, level, colour. The net row is
        // read-only.
        QCOMPARE(set.rows, (QList<TAbstractProperty*>{set.netRow, set.classRow, set.levelRow, set.colorRow}));
        QCOMPARE(Shown(set.netRow), QString("A"));
        QVERIFY(!set.netRow->lineEdit->editable);
        QCOMPARE(set.classRow->CurrentText(), QString("Power"));
        QCOMPARE(set.levelRow->CurrentText(), QString("3"));
        // The colour text is compared through QColor, so "#FF0000" and "#ff0000" count as the same
        // colour.
        QCOMPARE(QColor(Combo(set.colorRow)->currentText()), QColor("#ff0000"));
    }

    // Priorities the table may hold, read back from older files included.
    void levelShowsTheStoredPriority_data()
    {
        // Only a single digit other than "0" is shown as itself. "0", an empty string, a word and
        // two digits all show "Default": "7" gives "7", while "12" gives "Default".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit") << "7" << "7";
        QTest::newRow("none") << "0" << "Default";
        QTest::newRow("empty") << "" << "Default";
        QTest::newRow("word of an earlier version") << "Default" << "Default";
        QTest::newRow("two digits") << "12" << "Default";
    }

    void levelShowsTheStoredPriority()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        NetSheet sheet;
        // The stored priority is written into the table before the set is built, because the set
        // reads it when it is constructed.
        sheet.Table()->SetPriority("B", stored);
        TPropertySetForNet set(sheet.Wires({"B"}), sheet.Schematic());
        QCOMPARE(set.levelRow->CurrentText(), shown);
    }

    void classRecordWithoutNameShowsDefault()
    {
        NetSheet sheet;
        TPropertySetForNet set(sheet.Wires({"E"}), sheet.Schematic());
        QVERIFY(set.classRow);
        // Net E's class record has an empty name, and the class row shows "Default" for it.
        QCOMPARE(set.classRow->CurrentText(), QString("Default"));
    }

    void firstWireWithoutNetGivesNoRows_data()
    {
        QTest::addColumn<QStringList>("nets");
        QTest::newRow("alone") << QStringList{""};
        QTest::newRow("before named wires") << QStringList{"", "A", "B"};
    }

    void firstWireWithoutNetGivesNoRows()
    {
        QFETCH(QStringList, nets);
        NetSheet sheet;
        // If the first wire has no net, the set gives neither rows nor nets, even when named wires
        // follow. The name still counts the items: one wire gives "Net", three give "Nets".
        TPropertySetForNet set(sheet.Wires(nets), sheet.Schematic());
        QVERIFY(set.rows.isEmpty());
        QVERIFY(set.nets.isEmpty());
        QCOMPARE(set.name, nets.size() == 1 ? QString("Net") : QString("Nets"));
    }

    void twoNetsShowTheFirstNetsValues()
    {
        NetSheet sheet;
        // Wires on A, B, A give the nets {"A", "B"}: repeats are dropped and first-seen order is
        // kept. The level and colour are taken from A, the first net.
        TPropertySetForNet set(sheet.Wires({"A", "B", "A"}), sheet.Schematic());
        QCOMPARE(set.name, QString("Nets"));
        QCOMPARE(set.nets, (QStringList{"A", "B"}));
        QCOMPARE(Shown(set.netRow), QString());
        // With more than one net the class row is never made, so the pointer stays null and the
        // row list skips it.
        QVERIFY(!set.classRow);
        QCOMPARE(set.rows, (QList<TAbstractProperty*>{set.netRow, set.levelRow, set.colorRow}));
        QCOMPARE(set.levelRow->CurrentText(), QString("3"));
        QCOMPARE(QColor(Combo(set.colorRow)->currentText()), QColor("#ff0000"));
    }

    // Each row's change is one command over both nets, placed and floating wires alike.
    void netRowsEmitOneCommandOverTheNets_data()
    {
        // row selects the edited row: 0 is level, 1 is colour and 2 is class. The class row exists
        // only for a single net.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("floating");
        QTest::newRow("level") << 0 << false;
        QTest::newRow("level, floating wire") << 0 << true;
        QTest::newRow("colour") << 1 << false;
        QTest::newRow("class") << 2 << false;
    }

    void netRowsEmitOneCommandOverTheNets()
    {
        QFETCH(int, row);
        QFETCH(bool, floating);
        NetSheet sheet;
        QList<TGraphicsItem*> wires = sheet.Wires({"A", "B"});
        // Only the first wire is ever made floating. In the "level, floating wire" row the command
        // must still cover both nets.
        wires.first()->SetTFlag(TGraphicsItem::FlagTemp, floating);
        // One net only, so that the class row is there.
        if (row == 2)
            wires.removeLast();
        TPropertySetForNet set(wires, sheet.Schematic());
        SetCommands emitted(&set);
        const Rows before = sheet.Table()->rows;
        TUndoCommand* command = nullptr;
        if (row == 0) {
            QVERIFY(Choose(set.levelRow, "5"));
            auto* cmd = emitted.Only<TCmdNetPrio>();
            QVERIFY(cmd);
            QCOMPARE(cmd->nets, (QStringList{"A", "B"}));
            // The priority travels as text, so choosing "5" carries the string "5".
            QCOMPARE(cmd->priority, QString("5"));
            command = cmd;
        } else if (row == 1) {
            // The colour is chosen by its hex text. After redo both nets must read as Qt::blue.
            QVERIFY(Choose(set.colorRow, "#0000FF"));
            auto* cmd = emitted.Only<TCmdNetColorSch>();
            QVERIFY(cmd);
            QCOMPARE(cmd->nets, (QStringList{"A", "B"}));
            command = cmd;
        } else {
            // Net A is in class Power, so choosing "Default" is a real change.
            QVERIFY(Choose(set.classRow, "Default"));
            auto* cmd = emitted.Only<TCmdNetClass>();
            QVERIFY(cmd);
            QCOMPARE(cmd->nets, QStringList{"A"});
            command = cmd;
        }
        // The table must be unchanged until redo, because the set only emits the command.
        QCOMPARE(sheet.Table()->rows, before);
        command->redo();
        TNetModel* table = sheet.Table();
        if (row == 0) {
            QCOMPARE(table->Priority("A"), QString("5"));
            QCOMPARE(table->Priority("B"), QString("5"));
        } else if (row == 1) {
            // ColorSch takes a row index, so each net's row is looked up first through NetRow.
            QCOMPARE(table->ColorSch(table->NetRow("A")), QColor(Qt::blue));
            QCOMPARE(table->ColorSch(table->NetRow("B")), QColor(Qt::blue));
        } else {
            QCOMPARE(table->NetClass("A"), QString("Default"));
        }
        command->undo();
        QCOMPARE(sheet.Table()->rows, before);
    }

    // The table stores no priority the same way whatever language the panel speaks.
    void defaultLevelStoresNoPriority_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }

    void defaultLevelStoresNoPriority()
    {
        QFETCH(bool, russian);
        // The translator is installed only for the Russian case. It is removed right after the
        // choice, so later tests run untranslated.
        QTranslator translator;
        if (russian) {
            QVERIFY(translator.load(QString::fromLatin1(qmRussian)));
            QCoreApplication::installTranslator(&translator);
        }
        NetSheet sheet;
        TPropertySetForNet set(sheet.Wires({"A"}), sheet.Schematic());
        // Item 0 of the level combo is the default entry. Its text equals "Default" only when no
        // translation is installed.
        const QString shownDefault = Combo(set.levelRow)->itemText(0);
        QCOMPARE(shownDefault == "Default", !russian);
        SetCommands emitted(&set);
        const Rows before = sheet.Table()->rows;
        QVERIFY(Choose(set.levelRow, shownDefault));
        QCoreApplication::removeTranslator(&translator);
        auto* cmd = emitted.Only<TCmdNetPrio>();
        QVERIFY(cmd);
        // Whatever text the default entry shows, the command stores "0", the same value the table
        // holds for no priority.
        QCOMPARE(cmd->priority, QString("0"));
        cmd->redo();
        QCOMPARE(sheet.Table()->Priority("A"), QString("0"));
        cmd->undo();
        QCOMPARE(sheet.Table()->rows, before);
    }

    // ---- buses

    void busNameRowShowsWhatTheBusesShare()
    {
        Items items;
        auto* cross = new TGraphicsJunctionItem(nullptr);
        // The junction is put on the bus layer but is not a bus item. Placed between two buses, it
        // must not be counted.
        cross->SetLayer(Selvane::SchBus);
        items.list << Bus("D[0..7]") << cross << Bus("D[0..7]");
        TPropertySetForBus same(items.list);
        QCOMPARE(same.name, QString("Bus"));
        QCOMPARE(same.buses.size(), 2); // the cross on the bus layer is no bus
        QCOMPARE(Shown(same.nameRow), QString("D[0..7]"));
        // A third bus with another name makes the names differ, so the second set's name row is
        // empty.
        items.list << Bus("A[0..3]");
        TPropertySetForBus differ(items.list);
        QCOMPARE(Shown(differ.nameRow), QString());
    }

    void entriesWithoutBusGiveAnEmptyNameRow()
    {
        Items items;
        // Bus entries alone give a set named "Bus" with just the name row. Editing that row has no
        // bus to act on, so nothing is emitted.
        items.list << new TGraphicsBusEntryItem(nullptr) << new TGraphicsBusEntryItem(nullptr);
        TPropertySetForBus set(items.list);
        SetCommands emitted(&set);
        QCOMPARE(set.name, QString("Bus"));
        QCOMPARE(set.rows, QList<TAbstractProperty*>{set.nameRow});
        QCOMPARE(Shown(set.nameRow), QString());
        emit set.nameRow->sigTextChanged("X");
        QCOMPARE(emitted.Count(), 0);
    }

    void placedBusesRenamedUndoably()
    {
        Items items;
        TGraphicsBusItem* b1 = Bus("A[0..3]");
        TGraphicsBusItem* b2 = Bus("B[0..3]");
        items.list << b1 << b2;
        TPropertySetForBus set(items.list);
        // As the editor does: the stack takes the command and runs it.
        SetCommands commands(&set);
        emit set.nameRow->sigTextChanged("C[0..3]");
        commands.Run();
        // Renaming two buses yields one command on the stack, not one per bus.
        QCOMPARE(commands.stack.count(), 1);
        QVERIFY(dynamic_cast<TCmdBusName const*>(commands.stack.command(0)));
        QCOMPARE(b1->Net(), QString("C[0..3]"));
        QCOMPARE(b2->Net(), QString("C[0..3]"));
        // The buses started with different names, and undo gives each its own old name back.
        commands.Undo();
        QCOMPARE(b1->Net(), QString("A[0..3]"));
        QCOMPARE(b2->Net(), QString("B[0..3]"));
        commands.Redo();
        QCOMPARE(b1->Net(), QString("C[0..3]"));
        QCOMPARE(b2->Net(), QString("C[0..3]"));
    }

    void floatingBusRenamedAtOnce()
    {
        Items items;
        TGraphicsBusItem* bus = Bus("A[0..3]");
        // A floating bus is renamed directly, with no command, just like floating ports and ties.
        bus->SetTFlag(TGraphicsItem::FlagTemp, true);
        items.list << bus;
        TPropertySetForBus set(items.list);
        SetCommands emitted(&set);
        emit set.nameRow->sigTextChanged("B[0..3]");
        QCOMPARE(bus->Net(), QString("B[0..3]"));
        QCOMPARE(emitted.Count(), 0);
    }

    // ---- net ties

    void tieRowsShowTheLastTie()
    {
        NetTieProject::Ties t;
        TGraphicsNetTieSchItem* first = t.SheetTie(3, "NT3");
        TGraphicsNetTieSchItem* last = t.SheetTie(4, "NT4");
        // The tie symbols are set to 1 and 2. The symbol row follows the last tie, whose symbol 2
        // is shown as "Symbol 3".
        first->symbol = 1;
        last->symbol = 2;
        last->SetNameVisible(false);
        TPropertySetForNetTieSch set({first, last}, t.project.get());
        QCOMPARE(set.name, QString("Net Tie"));
        QCOMPARE(set.rows, (QList<TAbstractProperty*>{set.nameRow, set.symbolRow, set.idRow}));
        // Name, visibility and id all come from the last tie: "NT4", an unchecked box, and id "4"
        // in a disabled editor.
        QCOMPARE(Shown(set.nameRow), QString("NT4"));
        QVERIFY(!set.nameRow->checkBox->isHidden());
        QVERIFY(!set.nameRow->checkBox->isChecked());
        QCOMPARE(set.symbolRow->CurrentText(), QString("Symbol 3"));
        QCOMPARE(Shown(set.idRow), QString("4"));
        QVERIFY(!set.idRow->editor->isEnabled());

        // With no ties the set keeps its name but has no rows.
        TPropertySetForNetTieSch none({}, t.project.get());
        QCOMPARE(none.name, QString("Net Tie"));
        QVERIFY(none.rows.isEmpty());
    }

    // Placed ties: one command over both; the board twin follows a rename only (the project is
    // synchronised), never a visibility change.
    void placedTiesChangeThroughOneCommand_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("twinRenamed");
        QTest::newRow("name") << 0 << true;
        QTest::newRow("visibility") << 1 << false;
        QTest::newRow("symbol") << 2 << false;
    }

    void placedTiesChangeThroughOneCommand()
    {
        QFETCH(int, row);
        QFETCH(bool, twinRenamed);
        NetTieProject::Ties t;
        TGraphicsNetTieSchItem* a = t.SheetTie(3, "NT3");
        TGraphicsNetTieSchItem* b = t.SheetTie(4, "NT4");
        // twin is the board tie with the same id, 3, and the same name as sheet tie a. This lets
        // the test see whether a sheet change reaches the board.
        TGraphicsNetTiePcbItem* twin = t.BoardTie(3, "NT3");
        auto state = [&] {
            return QStringList{a->Name(), b->Name(), twin->Name(), QString::number(a->nameVisible),
                               QString::number(b->nameVisible), QString::number(twin->nameVisible),
                               QString::number(a->symbol), QString::number(b->symbol)};
        };
        TPropertySetForNetTieSch set({a, b}, t.project.get());
        SetCommands emitted(&set);
        const QStringList before = state();
        TUndoCommand* command = nullptr;
        if (row == 0) {
            emit set.nameRow->sigTextChanged("TIE");
            command = emitted.Only<TCmdNetTieName>();
        } else if (row == 1) {
            set.nameRow->checkBox->click();
            command = emitted.Only<TCmdNetTieNameVis>();
        } else {
            // Choosing "Symbol 3" must give the value 2, matching the shown text for symbol 2 in
            // tieRowsShowTheLastTie.
            QVERIFY(Choose(set.symbolRow, "Symbol 3"));
            auto* cmd = emitted.Only<TCmdNetTieSchSymbol>();
            QVERIFY(cmd);
            QCOMPARE(cmd->value, 2);
            command = cmd;
        }
        QVERIFY(command);
        // Nothing changes before redo, so the set only emits commands.
        QCOMPARE(state(), before);
        command->redo();
        if (row == 0) {
            QCOMPARE(a->Name(), QString("TIE"));
            QCOMPARE(b->Name(), QString("TIE"));
        } else if (row == 1) {
            QVERIFY(!a->nameVisible && !b->nameVisible);
        } else {
            QCOMPARE(a->symbol, 2);
            QCOMPARE(b->symbol, 2);
        }
        // Only the name row reaches the board tie, which becomes "TIE". Visibility and symbol
        // changes leave it at "NT3", and it stays visible in all three cases.
        QCOMPARE(twin->Name(), twinRenamed ? QString("TIE") : QString("NT3"));
        QVERIFY(twin->nameVisible);
        command->undo();
        QCOMPARE(state(), before);
    }

    void floatingTieChangesAtOnce()
    {
        Items items;
        auto* tie = new TGraphicsNetTieSchItem(nullptr);
        tie->SetName("NT1");
        tie->SetTFlag(TGraphicsItem::FlagTemp, true);
        items.list << tie;
        // The floating tie is handed over without a project, and all three edits below apply
        // directly.
        TPropertySetForNetTieSch set(items.list, nullptr);
        SetCommands emitted(&set);
        // The symbol, the name and the visibility each change on the tie at once. The emitted
        // count stays zero at the end.
        QVERIFY(Choose(set.symbolRow, "Symbol 3"));
        QCOMPARE(tie->symbol, 2);
        emit set.nameRow->sigTextChanged("NT9");
        QCOMPARE(tie->Name(), QString("NT9"));
        set.nameRow->checkBox->click();
        QVERIFY(!tie->nameVisible);
        QCOMPARE(emitted.Count(), 0);
    }
};

QTEST_MAIN(TestPropertySetWiring)
#include "tst_propertySetWiring.moc"
