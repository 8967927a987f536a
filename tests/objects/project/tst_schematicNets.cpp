// The schematic's work on its tables: the net table kept in line with the wires of its sheets,
// net colours on the items, wire fragments moved to another net, net classes by net, sheet
// renames and part sheets in the component table, the project's net colours, and a schematic
// file with tables written, read and written again.
#include "objects/project/TSchematic.h"

#include "application/TApplication.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TPart.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "tests/support/SchematicItems.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include "ElementText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using Row = QVector<QVariant>;
using SchematicItems::Part;
using SchematicItems::Wire;

namespace {

constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

TGraphicsPinItem* PinOf(TGraphicsPartItem* part, int index)
{
    return part->PinItems().at(index);
}

// Two sheets wired as follows ("-" a wire with its net, "J" a junction):
//
// S1:  U1.1 -VCC- J -VCC- tie.1 (net tie 9)      U1.2 -vcc-          port GND -GND- U3.1 (id 0)
//                 |
//                 label "VCC" on the first wire
// S2:  U2.1 -VCC- J2 -VCC- U2.2                  port PORTONLY (no wire)
//                 |
//                 -VCC- port VCC
struct Sheets {
    explicit Sheets(TSchematic& schematic)
    {
        u1 = Part(5);
        u2 = Part(6);
        u3 = Part(0);
        tie = new TGraphicsNetTieSchItem();
        tie->cid = 9;
        junction = new TGraphicsJunctionItem();
        junction2 = new TGraphicsJunctionItem();
        label = new TGraphicsNetLabelItem();
        label->SetNet("VCC");
        gnd = new TGraphicsPortItem();
        gnd->SetName("GND");
        vccPort = new TGraphicsPortItem();
        vccPort->SetName("VCC");
        portOnly = new TGraphicsPortItem();
        portOnly->SetName("PORTONLY");

        w1 = Wire("VCC");
        w2 = Wire("VCC");
        w3 = Wire("vcc");
        w4 = Wire("GND");
        QVERIFY(w1->LinkToFirst(PinOf(u1, 0)) && w1->LinkToLast(junction));
        QVERIFY(w2->LinkToFirst(junction) && w2->LinkToLast(tie->pin1));
        QVERIFY(w3->LinkToFirst(PinOf(u1, 1)));
        QVERIFY(w4->LinkToFirst(gnd->pin) && w4->LinkToLast(PinOf(u3, 0)));
        w1->AddNetLabel(label);

        w5 = Wire("VCC");
        w6 = Wire("VCC");
        w7 = Wire("VCC");
        QVERIFY(w5->LinkToFirst(PinOf(u2, 0)) && w5->LinkToLast(junction2));
        QVERIFY(w6->LinkToFirst(junction2) && w6->LinkToLast(PinOf(u2, 1)));
        QVERIFY(w7->LinkToFirst(junction2) && w7->LinkToLast(vccPort->pin));

        s1 = new TSchPage(&schematic, "S1", QSize(297, 210));
        s2 = new TSchPage(&schematic, "S2", QSize(297, 210));
        schematic.AddPage(s1);
        schematic.AddPage(s2);
        s1->SetGraphicsItems({u1, u3, tie, junction, label, gnd, w1, w2, w3, w4});
        s2->SetGraphicsItems({u2, junction2, vccPort, portOnly, w5, w6, w7});
    }

    TSchPage *s1, *s2;
    TGraphicsPartItem *u1, *u2, *u3;
    TGraphicsNetTieSchItem* tie;
    TGraphicsJunctionItem *junction, *junction2;
    TGraphicsNetLabelItem* label;
    TGraphicsPortItem *gnd, *vccPort, *portOnly;
    TGraphicsNetItem *w1, *w2, *w3, *w4, *w5, *w6, *w7;
};

QStringList Names(TNetModel const& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 1).data().toString();
    return names;
}

using ElementText::Written;

} // namespace

class TestSchematicNets : public QObject
{
    Q_OBJECT
private slots:
    void netTableFollowsTheWires()
    {
        TSchematic schematic("s");
        QAbstractItemModelTester tester(schematic.netModel, fatal);
        Sheets sheets(schematic);
        schematic.netModel->AddNet("PORTONLY", "Default", "", "", 0);
        schematic.netModel->AddNet("OLD", "Power", "", "", 3);
        schematic.netModel->AddNet("GND", "Power", "#00ff00", "", 2);
        schematic.UpdateNetModel();
        // Wire nets in sheet order; names differing in case are two nets; a net only a port
        // names is gone; a net already there keeps its row and values.
        QCOMPARE(Names(*schematic.netModel), (QStringList{"GND", "VCC", "vcc"}));
        QCOMPARE(schematic.netModel->NetData(0), (Row{"GND", "Power", "#00ff00", "", 2u}));
        QCOMPARE(schematic.netModel->NetData(1), (Row{"VCC", "Default", "", "", 0u}));
        QCOMPARE(schematic.netModel->Priority("vcc"), QString("0"));
        schematic.UpdateNetModel();
        QCOMPARE(Names(*schematic.netModel), (QStringList{"GND", "VCC", "vcc"}));
    }

    void netTableTakesTheEditorsWires()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("demo.kpr"));
        project.CreateSchPage("S1", QSize(297, 210));
        TSchematicEditorStandIn editor(&project);
        editor.Draw(Wire("DRAWN"));
        auto* temporary = Wire("TEMP");
        temporary->SetTFlag(TGraphicsItem::FlagTemp, true);
        editor.Draw(temporary);
        editor.working->UpdateNetModel();
        QCOMPARE(editor.working->netModel->NetNames(), QStringList{"DRAWN"});
        QVERIFY(!project.schematic->netModel->HasNet("DRAWN"));
        // The temporary wire stays the editor's.
        editor.workspace.scene()->removeItem(temporary);
        delete temporary;
    }

    void netColourReachesWiresJunctionsAndPinsButNoPort()
    {
        TSchematic schematic("s");
        Sheets sheets(schematic);
        schematic.UpdateNetModel();
        const QColor red(Qt::red);
        schematic.SetNetColor("VCC", red);
        QCOMPARE(schematic.netModel->ColorSch(schematic.netModel->NetRow("VCC")), red);
        for (TGraphicsItem* item : QList<TGraphicsItem*>{sheets.w1, sheets.w2, sheets.junction, PinOf(sheets.u1, 0),
                                                         sheets.tie->pin1, sheets.w5, sheets.w7, sheets.junction2,
                                                         PinOf(sheets.u2, 1), sheets.label})
            QCOMPARE(item->altColor, red);
        for (TGraphicsItem* item : QList<TGraphicsItem*>{sheets.w3, PinOf(sheets.u1, 1), sheets.tie->pin2, sheets.u1,
                                                         sheets.vccPort, sheets.vccPort->pin, sheets.w4})
            QVERIFY2(item->altColor != red, qPrintable(QString::number(item->type())));

        // Back to no colour: the table forgets it, the items show their own.
        schematic.SetNetColor("VCC", QColor());
        QVERIFY(!schematic.netModel->ColorSch(schematic.netModel->NetRow("VCC")).isValid());
        QVERIFY(!sheets.w1->altColor.isValid());
        // No net is not a net: unconnected items keep their colours.
        schematic.SetNetColor(QString(), red);
        QVERIFY(sheets.portOnly->altColor != red);
        QVERIFY(sheets.tie->altColor != red);
    }

    void fragmentMovesToAnotherNet()
    {
        TSchematic schematic("s");
        QAbstractItemModelTester tester(schematic.netModel, fatal);
        Sheets sheets(schematic);
        schematic.UpdateNetModel();
        schematic.SetNetColor("VCC", Qt::blue);

        // The only vcc wire joins VCC: vcc leaves the table and its row comes back to the caller.
        QList<quint16> ids;
        QCOMPARE(schematic.ChangeFragmentNet(sheets.w3, "VCC", ids), (Row{"vcc", "Default", "", "", 0u}));
        QCOMPARE(ids, QList<quint16>{5});
        QCOMPARE(sheets.w3->Net(), QString("VCC"));
        QCOMPARE(sheets.w3->altColor, QColor(Qt::blue));
        QCOMPARE(Names(*schematic.netModel), (QStringList{"VCC", "GND"}));

        // The same net again: nothing to delete; the part's id is there already, the tie's joins.
        QCOMPARE(schematic.ChangeFragmentNet(sheets.w1, "VCC", ids), Row());
        QCOMPARE(ids, (QList<quint16>{5, 9}));
        QCOMPARE(Names(*schematic.netModel), (QStringList{"VCC", "GND"}));

        // VCC still has wires on S2: the new net is added, VCC stays; no id joins twice; the
        // label takes the new net's (no) colour.
        QCOMPARE(schematic.ChangeFragmentNet(sheets.w1, "MAIN", ids), Row());
        QCOMPARE(ids, (QList<quint16>{5, 9}));
        QCOMPARE(Names(*schematic.netModel), (QStringList{"VCC", "GND", "MAIN"}));
        QCOMPARE(schematic.netModel->NetData(2), (Row{"MAIN", "Default", "", "", 0u}));
        for (TGraphicsItem* item : QList<TGraphicsItem*>{sheets.w1, sheets.w2, sheets.junction, sheets.tie->pin1})
            QCOMPARE(item->Net(), QString("MAIN"));
        QVERIFY(!sheets.label->altColor.isValid());
        QCOMPARE(sheets.w3->Net(), QString("VCC"));

        // Two pins of one part in one fragment give its id once; a port on it takes the name.
        // The VCC wire on S1 keeps VCC in the table until it leaves VCC too.
        ids.clear();
        QCOMPARE(schematic.ChangeFragmentNet(sheets.w6, "P5V", ids), Row());
        QCOMPARE(ids, QList<quint16>{6});
        QCOMPARE(sheets.vccPort->Net(), QString("P5V"));
        QCOMPARE(sheets.w5->Net(), QString("P5V"));
        QCOMPARE(schematic.ChangeFragmentNet(sheets.w3, "P5V", ids), (Row{"VCC", "Default", "#0000ff", "", 0u}));
        QCOMPARE(ids, (QList<quint16>{6, 5}));
        QVERIFY(!schematic.netModel->HasNet("VCC"));

        // A part without a component number adds no id; the ground port is renamed.
        ids.clear();
        QVERIFY(!schematic.ChangeFragmentNet(sheets.w4, "EARTH", ids).isEmpty());
        QCOMPARE(ids, QList<quint16>());
        QCOMPARE(sheets.gnd->Net(), QString("EARTH"));
        QVERIFY(schematic.ChangeFragmentNet(nullptr, "X", ids).isEmpty());
    }

    void netClassOfANet()
    {
        TSchematic schematic("s");
        auto* power = new TNetClass("Power");
        schematic.AddNetClass(power);
        schematic.netModel->AddNet("GND", "Power", "", "", 0);
        schematic.netModel->AddNet("A", "Default", "", "", 0);
        schematic.netModel->AddNet("B", "Gone", "", "", 0);
        schematic.netModel->AddNet("C", "", "", "", 0);
        QCOMPARE(schematic.NetClass("GND"), power);
        QCOMPARE(schematic.NetClassName("GND"), QString("Power"));
        QCOMPARE(schematic.NetClassName("A"), QString("Default"));
        QCOMPARE(schematic.NetClass("A"), schematic.netClasses.first());
        for (QString const net : {"B", "C", "Power", "unknown"}) {
            QCOMPARE(schematic.NetClass(net), nullptr);
            QCOMPARE(schematic.NetClassName(net), QString());
        }
    }

    void renamingASheetRenamesEveryRecord()
    {
        TSchematic schematic("s");
        for (QString const name : {"S1", "S1", "S10"})
            schematic.AddPage(new TSchPage(&schematic, name, QSize(297, 210)));
        QAbstractItemModelTester tester(schematic.cmpModel, fatal);
        TComponent gates("LA3");
        gates.refDes = "DD";
        gates.CreatePart("A");
        gates.CreatePart("B");
        TComponent resistor("R");
        resistor.refDes = "R";
        resistor.CreatePart(QString());
        unsigned short dd = 0;
        unsigned short r = 0;
        schematic.cmpModel->AddComponent(&gates, "DIP14", &dd, 0);
        schematic.cmpModel->AddComponent(&resistor, "0805", &r, 0);
        QCOMPARE(schematic.SetPartPage(dd, 1, "S1"), QString("S1"));
        QCOMPARE(schematic.SetPartPage(dd, 2, "S10"), QString("S1, S10"));
        QCOMPARE(schematic.SetPartPage(r, 0, "S1"), QString("S1"));
        QCOMPARE(schematic.SetPartPage(77, 0, "S1"), QString("S1"));

        QSignalSpy changed(schematic.cmpModel, &QAbstractItemModel::dataChanged);
        schematic.RenamePage("S1", "Main");
        // Views learn of the new page texts: the Page column of the components and of the parts.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(1).toModelIndex(), schematic.cmpModel->index(1, 4));
        QCOMPARE(changed.at(1).at(1).toModelIndex().parent(), schematic.cmpModel->index(0, 0));
        QCOMPARE(schematic.pages.at(0)->treeItem.text(0), QString("Main"));
        QCOMPARE(schematic.pages.at(1)->treeItem.text(0), QString("S1"));
        QCOMPARE(schematic.pages.at(2)->treeItem.text(0), QString("S10"));
        QCOMPARE(schematic.cmpModel->CmpModelItem(dd)->page, QString("Main, S10"));
        QCOMPARE(schematic.cmpModel->PartPage(dd, 1), QString("Main"));
        QCOMPARE(schematic.cmpModel->PartPage(dd, 2), QString("S10"));
        QCOMPARE(schematic.cmpModel->PartPage(r, 0), QString("Main"));
        // No sheet of that name: the records are renamed all the same.
        QCOMPARE(schematic.SetPartPage(dd, 2, "Old"), QString("Main, Old"));
        schematic.RenamePage("Old", "New");
        QCOMPARE(schematic.cmpModel->CmpModelItem(dd)->page, QString("Main, New"));
        QCOMPARE(schematic.pages.at(2)->treeItem.text(0), QString("S10"));
    }

    void projectNetColours()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("demo.kpr"));
        QVERIFY(!project.NetColorSch("A").isValid());
        project.CreateSchPage("S1", QSize(297, 210));
        project.schematic->netModel->AddNet("A", "Default", "#ff0000", "#00ff00", 0);
        project.schematic->netModel->AddNet("B", "Default", "", "", 0);
        QCOMPARE(project.NetColorSch("A"), QColor(Qt::red));
        QCOMPARE(project.NetColorPcb("A"), QColor(Qt::green));
        for (QString const net : {"", "B", "a", "Z"}) {
            QVERIFY(!project.NetColorSch(net).isValid());
            QVERIFY(!project.NetColorPcb(net).isValid());
        }
        {
            // An open editor's working schematic answers.
            TSchematicEditorStandIn editor(&project);
            editor.working->netModel->SetColorSch("A", Qt::blue);
            editor.working->netModel->SetColorPcb("A", QColor());
            QCOMPARE(project.NetColorSch("A"), QColor(Qt::blue));
            QVERIFY(!project.NetColorPcb("A").isValid());
        }
        QCOMPARE(project.NetColorSch("A"), QColor(Qt::red));
    }

    void copiesCarryTheTables()
    {
        TSchematic schematic("s");
        schematic.netModel->AddNet("A", "Power", "#ff0000", "", 4);
        schematic.netModel->nextNet = 12;
        auto* record = new TCmpModelItem(nullptr);
        record->id = 3;
        record->SetRefDes("R", 2, 0);
        schematic.cmpModel->AddCmpModelItem(record);
        schematic.cmpModel->lastId = 3;

        TSchematic copy(schematic);
        QCOMPARE(copy.netModel->rows, schematic.netModel->rows);
        QCOMPARE(copy.netModel->nextNet, 12u);
        QCOMPARE(copy.cmpModel->lastId, (unsigned short)3);
        QVERIFY(copy.cmpModel->CmpModelItem(3) && copy.cmpModel->CmpModelItem(3) != record);

        TSchematic assigned("t");
        QAbstractItemModelTester netTester(assigned.netModel, fatal);
        QAbstractItemModelTester cmpTester(assigned.cmpModel, fatal);
        assigned.netModel->AddNet("Z", "Default", "", "", 0);
        assigned = schematic;
        QCOMPARE(assigned.netModel->NetNames(), QStringList{"A"});
        QCOMPARE(assigned.netModel->nextNet, 12u);
        QCOMPARE(assigned.cmpModel->CmpModelItem(3)->refDes, QString("R2"));
        QCOMPARE(Written(assigned), Written(schematic));
    }

    void schematicFileWithTablesRoundTrips()
    {
        TSchematic schematic("s");
        schematic.AddNetClass(new TNetClass("Power"));
        schematic.netModel->nextNet = 7;
        schematic.netModel->AddNet("GND", "Power", "#00aa00", "#aa0000", 2);
        schematic.netModel->AddNet("@5", "Default", "", "", 0);
        schematic.netModel->AddNet("Sig \"1\"", "", "", "", 0);
        TComponent gates("LA3");
        gates.refDes = "DD";
        gates.value = "K155LA3";
        gates.description = "Four gates\nof two inputs";
        gates.CreatePart("A")->SetSwapLevel(1);
        gates.CreatePart("B")->SetSwapLevel(1);
        unsigned short id = 0;
        TCmpModelItem* dd = schematic.cmpModel->AddComponent(&gates, "DIP14@tht", &id, 0);
        schematic.AddPage(new TSchPage(&schematic, "S1", QSize(297, 210)));
        schematic.SetPartPage(id, 1, "S1");
        schematic.SetPartPage(id, 2, "S1");
        dd->bom = "K155LA3 & socket";
        dd->sp = true;
        schematic.cmpModel->UpdateCount();

        const QString first = Written(schematic);
        QVERIFY(first.contains("<net name=\"Sig '1'\" class=\"\"/>\n"));
        QVERIFY(first.contains("ds=\"Four gates^^of two inputs\""));
        QVERIFY(first.contains("\n  <cmi vl=\"B\" pg=\"S1\" sw=\"1\"/>\n"));
        TSchematic read("r");
        QString text = first;
        QTextStream in(&text);
        QVERIFY(read.FromXml(in));
        QCOMPARE(read.netModel->nextNet, 7u);
        QCOMPARE(read.NetClassName("GND"), QString("Power"));
        QCOMPARE(read.netModel->NetClass("Sig '1'"), QString("Default"));
        QCOMPARE(read.netModel->Priority("GND"), QString("2"));
        TCmpModelItem const* back = read.cmpModel->CmpModelItem(id);
        QVERIFY(back);
        QCOMPARE(back->refDes, QString("DD1"));
        QCOMPARE(back->RefDes(2), QString("DD1.2"));
        QCOMPARE(back->description, QString("Four gates\nof two inputs"));
        QCOMPARE(back->count, QString("1"));
        QCOMPARE(back->page, QString("S1"));
        QCOMPARE(read.cmpModel->lastId, id);

        // The empty class now reads "Default", which is not written: the second save is the
        // form that stays.
        const QString second = Written(read);
        TSchematic again("a");
        text = second;
        QTextStream in2(&text);
        QVERIFY(again.FromXml(in2));
        QCOMPARE(Written(again), second);
        QCOMPARE(second, QString(first).replace(" class=\"\"/>", "/>"));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestSchematicNets test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_schematicNets.moc"
