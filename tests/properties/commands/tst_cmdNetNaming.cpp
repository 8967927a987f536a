// The schematic commands that name nets and take bus entries off a sheet: port renames with the
// net table kept in step, the ids whose pad nets a synchronised board re-derives, port name
// visibility, bus-entry disconnection with its ownership, and the two rename steps that change
// nothing.
#include "properties/commands/TCmdBusEntryDisconnect.h"
#include "properties/commands/TCmdFragmName.h"
#include "properties/commands/TCmdNetName.h"
#include "properties/commands/TCmdPortName.h"
#include "properties/commands/TCmdPortNameVis.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/schematic/TLinkList.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/SchematicItems.h"
#include "tests/support/TestCommands.h"
#include "workspace/TWorkspace.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Row = QVector<QVariant>;
using SchematicItems::Part;
using SchematicItems::Wire;

namespace {

TGraphicsPortItem* Port(QString const& name)
{
    auto* port = new TGraphicsPortItem();
    port->SetName(name);
    return port;
}

// A project with one sheet on which port "A" is wired to pin 1 of U5 (component 5), with nets B,
// A and C in the table; a second wire of A, joined to nothing, lies elsewhere when asked for.
struct Sheet {
    explicit Sheet(bool looseWireOfA)
        : project(dir.filePath("demo.kpr"))
    {
        page = project.CreateSchPage("S1", QSize(297, 210));
        schematic = project.schematic;
        TNetModel* model = schematic->netModel;
        model->AddNet("B", "Default", "", "", 0);
        model->AddNet("A", "Power", "#ff0000", "#00ff00", 3);
        model->AddNet("C", "Default", "", "", 1);

        port = Port("A");
        u5 = Part(5);
        w1 = Wire("A");
        QVERIFY(w1->LinkToFirst(port->pin) && w1->LinkToLast(u5->PinItems().at(0)));
        QList<TGraphicsItem*> items{port, u5, w1};
        if (looseWireOfA) {
            loose = Wire("A");
            items << loose;
        }
        page->SetGraphicsItems(items);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < schematic->netModel->rowCount(); ++row)
            names << schematic->netModel->index(row, 1).data().toString();
        return names;
    }

    QTemporaryDir dir;
    TProject project;
    TSchematic* schematic = nullptr;
    TSchPage* page = nullptr;
    TGraphicsPortItem* port = nullptr;
    TGraphicsPartItem* u5 = nullptr;
    TGraphicsNetItem* w1 = nullptr;
    TGraphicsNetItem* loose = nullptr;
};

// A bus with three entries on a shown sheet: the first holds its wire's first end, the second
// its wire's last end, the third has no wire.
struct Bus {
    Bus()
        : workspace(Selvane::WorkspaceSchematic)
    {
        bus = new TGraphicsBusItem();
        bus->ToScene(&workspace);
        for (int i = 0; i < 3; ++i) {
            auto* entry = new TGraphicsBusEntryItem();
            entry->ToScene(&workspace);
            QVector<TGraphicsItem*> links{bus, TLinkList::Code(TGraphicsBusEntryItem::LinkBus)};
            if (i < 2) {
                auto* wire = Wire("D" + QString::number(i));
                wire->ToScene(&workspace);
                wires << wire;
                links << wire
                      << TLinkList::Code(i == 0 ? TGraphicsBusEntryItem::LinkWireFirst
                                                : TGraphicsBusEntryItem::LinkWireLast);
            }
            entry->Connect(links);
            entries << entry;
        }
    }

    ~Bus()
    {
        // The entries first: each lets go of its bus and wire.
        if (entriesShown)
            qDeleteAll(entries);
        qDeleteAll(wires);
        delete bus;
    }

    void VerifyLinked() const
    {
        QCOMPARE(bus->linkedBusEntries.size(), 3);
        for (int i = 0; i < 3; ++i) {
            TGraphicsBusEntryItem* entry = entries.at(i);
            QCOMPARE(entry->workspace, &workspace);
            QCOMPARE(entry->scene(), workspace.scene());
            QCOMPARE(entry->bus, bus);
            QVERIFY(bus->linkedBusEntries.contains(entry));
        }
        QCOMPARE(entries[0]->wire, wires[0]);
        QCOMPARE(wires[0]->link1, entries[0]);
        QVERIFY(!wires[0]->link2);
        QCOMPARE(entries[1]->wire, wires[1]);
        QCOMPARE(wires[1]->link2, entries[1]);
        QVERIFY(!wires[1]->link1);
        QVERIFY(!entries[2]->wire);
    }

    void VerifyOff() const
    {
        QVERIFY(bus->linkedBusEntries.isEmpty());
        for (TGraphicsBusEntryItem* entry : entries) {
            QVERIFY(!entry->workspace);
            QVERIFY(!entry->scene());
            QVERIFY(!entry->bus);
            QVERIFY(!entry->wire);
        }
        for (TGraphicsNetItem* wire : wires)
            QVERIFY(!wire->link1 && !wire->link2);
    }

    TWorkspace workspace;
    TGraphicsBusItem* bus = nullptr;
    QList<TGraphicsBusEntryItem*> entries;
    QList<TGraphicsNetItem*> wires;
    bool entriesShown = true;
};

} // namespace

class TestCmdNetNaming : public QObject
{
    Q_OBJECT
private slots:
    void portRenameKeepsTheNetTableInStep()
    {
        Sheet sheet(false);
        QAbstractItemModelTester tester(sheet.schematic->netModel,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QUndoStack stack;
        stack.push(new TCmdPortName({sheet.port}, "NEW", sheet.schematic));
        // One row for the new net; no wire carries A any more, so its row goes.
        QCOMPARE(sheet.Names(), (QStringList{"B", "C", "NEW"}));
        QCOMPARE(sheet.schematic->netModel->NetData(2), (Row{"NEW", "Default", "", "", 0u}));
        QCOMPARE(sheet.port->Net(), QString("NEW"));
        QCOMPARE(sheet.w1->Net(), QString("NEW"));
        QVERIFY(!sheet.w1->altColor.isValid());

        for (int round = 0; round < 3; ++round) {
            stack.undo();
            // A comes back at the end with all its values; the port and its wire carry A again,
            // in A's colour.
            QCOMPARE(sheet.Names(), (QStringList{"B", "C", "A"}));
            QCOMPARE(sheet.schematic->netModel->NetData(2), (Row{"A", "Power", "#ff0000", "#00ff00", 3u}));
            QCOMPARE(sheet.port->Net(), QString("A"));
            QCOMPARE(sheet.port->nameText->text, QString("A"));
            QCOMPARE(sheet.w1->Net(), QString("A"));
            QCOMPARE(sheet.w1->altColor, QColor("#ff0000"));
            stack.redo();
            QCOMPARE(sheet.Names(), (QStringList{"B", "C", "NEW"}));
        }
    }

    void portRenameKeepsANetAWireStillCarries()
    {
        Sheet sheet(true);
        TCmdPortName cmd({sheet.port}, "B", sheet.schematic);
        cmd.redo();
        // B exists: nothing added; the loose wire still carries A, so A keeps its row.
        QCOMPARE(sheet.Names(), (QStringList{"B", "A", "C"}));
        QVERIFY(cmd.addedNet.isEmpty());
        QVERIFY(cmd.removedRows.isEmpty());
        QCOMPARE(sheet.w1->Net(), QString("B"));
        QCOMPARE(sheet.loose->Net(), QString("A"));
        cmd.undo();
        QCOMPARE(sheet.Names(), (QStringList{"B", "A", "C"}));
        QCOMPARE(sheet.w1->Net(), QString("A"));
    }

    void portWithoutNameReplacesNoNet()
    {
        Sheet sheet(false);
        TGraphicsPortItem* unnamed = Port(QString());
        sheet.page->items << unnamed;
        TCmdPortName cmd({unnamed}, "C", sheet.schematic);
        cmd.redo();
        QCOMPARE(sheet.Names(), (QStringList{"B", "A", "C"}));
        QCOMPARE(unnamed->Net(), QString("C"));
        cmd.undo();
        QCOMPARE(unnamed->Net(), QString());
        QCOMPARE(sheet.Names(), (QStringList{"B", "A", "C"}));
    }

    void padNetIdsOfTheWiringAtThePorts()
    {
        Sheet sheet(false);
        // port P -J- U6.1, -J- tie 9 pin 1, -J- U0.1 (no component), -J- U7.1: four wires of the
        // junction J. A second port on U5.1's wire adds U5; a third has no wire.
        TGraphicsPortItem* p = Port("P");
        TGraphicsPartItem* u6 = Part(6);
        TGraphicsPartItem* u0 = Part(0);
        TGraphicsPartItem* u7 = Part(7);
        auto* tie = new TGraphicsNetTieSchItem();
        tie->cid = 9;
        auto* junction = new TGraphicsJunctionItem();
        sheet.page->items << p << u6 << u0 << u7 << tie << junction;
        QList<TGraphicsItem*> ends{p->pin, u6->PinItems().at(0), tie->pin1, u0->PinItems().at(0), u7->PinItems().at(0)};
        for (TGraphicsItem* end : ends) {
            TGraphicsNetItem* wire = Wire("P");
            QVERIFY(wire->LinkToFirst(end) && wire->LinkToLast(junction));
            sheet.page->items << wire;
        }
        TGraphicsPortItem* free = Port("X");
        sheet.page->items << free;

        TCmdPortName cmd({p, free, sheet.port}, "N", sheet.schematic);
        QCOMPARE(cmd.PadNetIds(), (QList<unsigned short>{6, 9, 7, 5}));

        // Synchronised with the board missing: nothing to re-derive, nothing breaks.
        sheet.project.sync = 1;
        cmd.redo();
        QCOMPARE(sheet.w1->Net(), QString("N"));
        cmd.undo();
        QCOMPARE(sheet.w1->Net(), QString("A"));
        QCOMPARE(p->Net(), QString("P"));
    }

    void portNameVisibility()
    {
        std::unique_ptr<TGraphicsPortItem> a(Port("A")), b(Port("B"));
        b->SetNameVisible(false);
        TCmdPortNameVis cmd({a.get(), b.get()}, true);
        cmd.redo();
        QVERIFY(a->nameVisible && b->nameVisible);
        QVERIFY(b->nameText->isVisible());
        cmd.undo();
        QVERIFY(a->nameVisible && !b->nameVisible);
        QVERIFY(!b->nameText->isVisible());
    }

    void busEntriesLeaveAndComeBackLinked()
    {
        Bus bus;
        bus.VerifyLinked();
        auto* cmd = new TCmdBusEntryDisconnect({bus.wires[0], bus.bus});
        QCOMPARE(cmd->entries.size(), 3);
        QCOMPARE(cmd->firstEnds, (QVector<bool>{true, false, false}));
        QCOMPARE(cmd->workspace, &bus.workspace);
        bus.VerifyLinked(); // building changes nothing

        QUndoStack stack;
        stack.push(cmd);
        for (int round = 0; round < 3; ++round) {
            bus.VerifyOff();
            stack.undo();
            bus.VerifyLinked();
            stack.redo();
        }
        // Nothing left to disconnect: the empty step merges into the first.
        stack.push(new TCmdBusEntryDisconnect({bus.bus}));
        QCOMPARE(stack.count(), 1);
        stack.push(new TCmdBusEntryDisconnect({bus.wires[0]}));
        QCOMPARE(stack.count(), 1);
        bus.entriesShown = false; // the stack goes first, deleting them
    }

    void busEntriesBelongToTheCommandWhileDone_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addRow("done") << true;
        QTest::addRow("undone") << false;
    }

    void busEntriesBelongToTheCommandWhileDone()
    {
        QFETCH(bool, done);
        Bus bus;
        {
            QUndoStack stack;
            // The bus listed twice records each entry twice; each is still deleted once.
            stack.push(new TCmdBusEntryDisconnect({bus.bus, bus.bus}));
            for (int round = 0; round < 3; ++round) {
                stack.undo();
                stack.redo();
            }
            if (!done)
                stack.undo();
        }
        bus.entriesShown = !done;
        if (done) {
            QVERIFY(bus.bus->linkedBusEntries.isEmpty());
        } else {
            bus.VerifyLinked();
        }
    }

    // Undone, the entries are the sheet's again: a later edit that takes one of them off the sheet
    // owns it, and the disconnection that this edit drops from the history deletes none.
    void undoneDisconnectionLeavesEntriesTakenLater()
    {
        Bus bus;
        {
            QUndoStack stack;
            stack.push(new TCmdBusEntryDisconnect({bus.bus}));
            stack.undo();
            TGraphicsBusEntryItem* taken = bus.entries.first();
            stack.push(new TCmdTestTakeOff(taken));
            QCOMPARE(stack.count(), 1);
            QVERIFY(!taken->workspace);
            bus.entries.removeFirst();
            for (TGraphicsBusEntryItem* entry : qAsConst(bus.entries)) {
                QCOMPARE(entry->workspace, &bus.workspace);
                QCOMPARE(entry->bus, bus.bus);
            }
        }
        QCOMPARE(bus.bus->linkedBusEntries.size(), 2);
    }

    void emptyDisconnectionChangesNothing()
    {
        std::unique_ptr<TGraphicsNetItem> wire(Wire("A"));
        TCmdBusEntryDisconnect cmd({wire.get()});
        QVERIFY(cmd.entries.isEmpty());
        QVERIFY(!cmd.workspace);
        cmd.redo();
        cmd.undo();
    }

    void netRenameStepsLeaveNoTrace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fragment");
        QTest::addRow("net on schematic") << int(Selvane::WorkspaceSchematic) << false;
        QTest::addRow("net on board") << int(Selvane::WorkspaceBoard) << false;
        QTest::addRow("fragment on schematic") << int(Selvane::WorkspaceSchematic) << true;
        QTest::addRow("fragment on board") << int(Selvane::WorkspaceBoard) << true;
    }

    void netRenameStepsLeaveNoTrace()
    {
        QFETCH(int, kind);
        QFETCH(bool, fragment);
        Sheet sheet(false);
        TWorkspace workspace(static_cast<Selvane::Workspace>(kind));
        const QStringList names = sheet.Names();
        QUndoStack stack;
        stack.push(new TCmdPortNameVis({sheet.port}, false));
        if (fragment)
            stack.push(new TCmdFragmName(sheet.w1, "Z", &workspace, &sheet.project));
        else
            stack.push(new TCmdNetName(sheet.w1, "Z", &workspace, &sheet.project));
        // Dropped after its redo: the history keeps only the real step.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.index(), 1);
        QCOMPARE(sheet.w1->Net(), QString("A"));
        QCOMPARE(sheet.port->Net(), QString("A"));
        QCOMPARE(sheet.Names(), names);
        stack.undo();
        QVERIFY(sheet.port->nameVisible);
    }
};

QTEST_MAIN(TestCmdNetNaming)
#include "tst_cmdNetNaming.moc"
