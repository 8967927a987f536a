// Buses and bus entries: defaults, linking an entry to a bus and a net wire and undoing it with
// the returned lists, dragging buses with square joints, mirroring, elements and stream blocks.
#include "SchematicTestTools.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TLinkList.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

using SchematicTest::FromRecord;
using SchematicTest::Record;
using SchematicTest::Section;

// The fixture puts the wire's first end at the entry's position plus (WireEnd, WireEnd), so this
// value sets where the entry's wire end lies.
const double wireEnd = TGraphicsBusEntryItem::WireEnd;

// A bus along y = 0 from 0 to 300, an entry on it at x = 100 and a net wire whose first end lies
// near the entry's wire end, all shown on one workspace.
struct Fixture {
    // Declared before the items, so by C++ member order it is destroyed after them, once they are
    // gone from its scene.
    TWorkspace ws{Selvane::WorkspaceSchematic};
    std::unique_ptr<TGraphicsBusItem> bus{Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(300, 0))};
    std::unique_ptr<TGraphicsBusEntryItem> entry{new TGraphicsBusEntryItem};
    std::unique_ptr<TGraphicsNetItem> wire;

    // The default offset (0.03, 0.02) is about 0.036 from the entry's wire end, close enough to
    // link, as the wireEndTouches rows show.
    explicit Fixture(QPointF const& offset = QPointF(0.03, 0.02))
    {
        entry->setPos(100, 0);
        // With the entry at (100, 0), a zero offset would put the wire's first end exactly at (100
        // + WireEnd, WireEnd); the wire then runs 100 down from there.
        const QPointF end = QPointF(100 + wireEnd, wireEnd) + offset;
        wire.reset(Section<TGraphicsNetItem>(end, end + QPointF(0, 100)));
        // The bus, the entry and the wire are placed on the workspace in that order.
        bus->ToScene(&ws);
        entry->ToScene(&ws);
        wire->ToScene(&ws);
    }

    // Every link on both sides, to compare states.
    QVector<void*> Links() const
    {
        // Six values: both entry slots, both wire ends, the bus's first linked entry (null when
        // there is none) and the bus's entry count cast to a pointer, so one vector comparison
        // covers the count as well.
        return {entry->bus, entry->wire, wire->link1, wire->link2,
                bus->linkedBusEntries.isEmpty() ? nullptr : bus->linkedBusEntries.first(),
                reinterpret_cast<void*>(quintptr(bus->linkedBusEntries.size()))};
    }
};

// Reads the list as (item, code) pairs at even indexes and reports whether item appears with the
// given code, decoded by TLinkList::CodeOf.
bool HasPair(QVector<TGraphicsItem*> const& list, TGraphicsItem* item, int code)
{
    // The i + 1 bound stops before an unpaired last element: with size 5 only pairs 0–1 and 2–3
    // are checked.
    for (int i = 0; i + 1 < list.size(); i += 2)
        if (list[i] == item && TLinkList::CodeOf(list[i + 1]) == code)
            return true;
    return false;
}

} // namespace

class TestBusItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so settings stored by one test cannot change what the next one sees.
    void init()
    {
        TSettings::Store()->clear();
    }

    // Checks the defaults of freshly built items, with widths and the bounding rect in scene
    // units; an entry starts with neither a bus nor a wire, and no net name.
    void newBusAndEntry()
    {
        TGraphicsBusItem bus;
        QCOMPARE(bus.type(), int(Selvane::ItemBus));
        QCOMPARE(bus.width, 11.811024f);
        QCOMPARE(bus.layer, int(Selvane::SchBus));
        TGraphicsBusEntryItem entry;
        QCOMPARE(entry.type(), int(Selvane::ItemBusEntry));
        QCOMPARE(entry.width, 4.133858f);
        QCOMPARE(entry.layer, int(Selvane::SchBusEntry));
        QVERIFY(!entry.bus && !entry.wire);
        QCOMPARE(entry.Net(), QString());
        QCOMPARE(entry.boundingRect(), QRectF(-5.905511811023622, -5.905511811023622, 41.338582677165356,
                                              41.338582677165356));
    }

    // Paints the entry alone into an 80×80 image shifted by 20 px, so the item's origin falls on
    // pixel (20, 20); each checked pixel is black while the entry is unlinked and white after
    // Connect.
    void entryMarksItsFreeEnds()
    {
        Fixture f;
        f.entry->colorMode = TGraphicsItem::ColorBlack;
        auto render = [&f]() {
            QImage image(80, 80, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(20, 20);
            f.entry->paint(&painter, nullptr, nullptr);
            return image;
        };
        // The dot at the bus end lies beside the stroke; the square's edge 0.5 mm before the wire end.
        QImage image = render();
        // Pixel (20, 16) is item point (0, −4), beside the stroke at the bus end.
        QCOMPARE(image.pixelColor(20, 16).rgb(), QColor(Qt::black).rgb());
        // Pixel (43, 50) is item point (23, 30), on the square's edge near the wire end.
        QCOMPARE(image.pixelColor(43, 50).rgb(), QColor(Qt::black).rgb());
        // Connect with an empty list links whatever it finds; a non-empty result shows something
        // was linked before repainting.
        QVERIFY(!f.entry->Connect({}).isEmpty());
        image = render();
        QCOMPARE(image.pixelColor(20, 16).rgb(), QColor(Qt::white).rgb());
        QCOMPARE(image.pixelColor(43, 50).rgb(), QColor(Qt::white).rgb());
    }

    // Connect({}) finds the partners and returns what it did as pairs; replaying that list with
    // Disconnect and Connect must move the links exactly between the two saved states.
    void connectDisconnectConnect()
    {
        Fixture f;
        const QVector<void*> before = f.Links();
        const QVector<TGraphicsItem*> links = f.entry->Connect({});
        // Four elements make two pairs: the wire at its first end and the bus.
        QCOMPARE(links.size(), 4);
        QVERIFY(HasPair(links, f.wire.get(), TGraphicsBusEntryItem::LinkWireFirst));
        QVERIFY(HasPair(links, f.bus.get(), TGraphicsBusEntryItem::LinkBus));
        QCOMPARE(f.entry->bus, f.bus.get());
        QCOMPARE(f.entry->wire, f.wire.get());
        QCOMPARE(f.wire->link1, f.entry.get());
        QCOMPARE(f.bus->linkedBusEntries.size(), 1);
        const QVector<void*> linked = f.Links();

        // Given a list, Disconnect undoes exactly those pairs and returns the same list, bringing
        // every link back to the state before Connect.
        QCOMPARE(f.entry->Disconnect(links), links);
        QCOMPARE(f.Links(), before);
        QCOMPARE(f.entry->Connect(links), links);
        QCOMPARE(f.Links(), linked);

        // Unlinking everything records the same pairs.
        const QVector<TGraphicsItem*> all = f.entry->Disconnect({});
        QCOMPARE(f.Links(), before);
        QVERIFY(HasPair(all, f.wire.get(), TGraphicsBusEntryItem::LinkWireFirst));
        QVERIFY(HasPair(all, f.bus.get(), TGraphicsBusEntryItem::LinkBus));
        f.entry->Connect(all);
        QCOMPARE(f.Links(), linked);
        f.entry->Disconnect(all);
        QCOMPARE(f.Links(), before);
    }

    // Row names give |dx| + |dy| of the offset: 0.09 still links and 0.1 does not. By
    // straight-line distance the last linked and first unlinked rows are about 0.064 and 0.071.
    void wireEndTouches_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("linked");
        QTest::addRow("0.05 away") << QPointF(0.03, 0.02) << true;
        QTest::addRow("0.09 away") << QPointF(-0.05, 0.04) << true;
        QTest::addRow("0.1 away") << QPointF(0.05, -0.05) << false;
        QTest::addRow("0.2 away") << QPointF(0.2, 0) << false;
    }

    // The entry stays at (100, 0) on the bus in every row, so the bus link is expected whether or
    // not the wire links.
    void wireEndTouches()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, linked);
        Fixture f(offset);
        const QVector<TGraphicsItem*> links = f.entry->Connect({});
        QCOMPARE(HasPair(links, f.wire.get(), TGraphicsBusEntryItem::LinkWireFirst), linked);
        QCOMPARE(f.entry->wire == f.wire.get(), linked);
        QCOMPARE(f.entry->bus, f.bus.get());
    }

    // Reverses the wire so that its end near the entry becomes Point2; the link is then recorded
    // with LinkWireLast and kept in link2.
    void lastEndOfAWireLinks()
    {
        Fixture f;
        const QPointF end = f.wire->Point1();
        f.wire->SetPoint1(end + QPointF(0, 100));
        f.wire->SetPoint2(end);
        const QVector<TGraphicsItem*> links = f.entry->Connect({});
        QVERIFY(HasPair(links, f.wire.get(), TGraphicsBusEntryItem::LinkWireLast));
        QCOMPARE(f.wire->link2, f.entry.get());
        f.entry->Disconnect(links);
        QVERIFY(!f.wire->link2);
    }

    // After the wire is unlinked, the entry moves to y = 500, off the bus, so Connect drops the
    // bus link. That removal comes back as a single (bus, UnlinkBus) pair, and Disconnect of that
    // pair restores the link.
    void entryLeavingItsBusRecordsTheUnlinkFirst()
    {
        Fixture f;
        f.entry->Connect({});
        // A one-pair list built with TLinkList::Code unlinks only the wire and leaves the bus link
        // in place.
        f.entry->Disconnect({f.wire.get(), TLinkList::Code(TGraphicsBusEntryItem::LinkWireFirst)});
        f.entry->setPos(100, 500);
        const QVector<TGraphicsItem*> links = f.entry->Connect({});
        QCOMPARE(links.size(), 2);
        QCOMPARE(links[0], f.bus.get());
        QCOMPARE(TLinkList::CodeOf(links[1]), int(TGraphicsBusEntryItem::UnlinkBus));
        QVERIFY(!f.entry->bus);
        QVERIFY(f.bus->linkedBusEntries.isEmpty());
        // Undone, the entry is back on its bus.
        f.entry->Disconnect(links);
        QCOMPARE(f.entry->bus, f.bus.get());
        QCOMPARE(f.bus->linkedBusEntries.size(), 1);
    }

    // Deleting either side clears the other side's pointer. The first fixture deletes the bus and
    // then the entry; the second deletes the wire and then the entry.
    void linksGoWhenEitherSideIsDeleted()
    {
        Fixture f;
        f.entry->Connect({});
        f.bus.reset();
        QVERIFY(!f.entry->bus);
        f.entry.reset();
        QVERIFY(!f.wire->link1);

        Fixture g;
        g.entry->Connect({});
        g.wire.reset();
        QVERIFY(!g.entry->wire);
        g.entry.reset();
        QVERIFY(g.bus->linkedBusEntries.isEmpty());
    }

    // How a section links to an entry depends on its kind. A bus fills the entry's bus slot and
    // its own entry list, and a net wire fills the wire slot. A plain section is refused, and its
    // link1 stays null.
    void sectionLinksToAnEntryByLayer()
    {
        TGraphicsBusEntryItem entry;
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(0, 0)));
        std::unique_ptr<TGraphicsNetItem> wire(Section<TGraphicsNetItem>(QPointF(0, 0), QPointF(50, 0)));
        std::unique_ptr<TGraphicsSectionItem> line(Section<TGraphicsSectionItem>(QPointF(0, 0), QPointF(50, 0)));
        // The bus has zero length and does not reach the entry's position, yet LinkToLast still
        // succeeds.
        QVERIFY(bus->LinkToLast(&entry));
        QCOMPARE(entry.bus, bus.get());
        QCOMPARE(bus->linkedBusEntries.size(), 1);
        QVERIFY(wire->LinkToFirst(&entry));
        QCOMPARE(entry.wire, wire.get());
        QVERIFY(!line->LinkToFirst(&entry));
        QVERIFY(!line->link1);
        // UnlinkFrom clears the entry's wire slot as well as the section's own end.
        QVERIFY(wire->UnlinkFrom(&entry));
        QVERIFY(!entry.wire);
        // Destroying the bus through the unique_ptr clears the entry's bus slot.
        bus.reset();
        QVERIFY(!entry.bus);
    }

    // Two wires, or two buses, naming the same entry end (a damaged sheet): the second takes the
    // end and the first lets go of it, so that no side points at an item deleted in any order.
    void entryEndHoldsOnePartner_data()
    {
        // Six rows, wires or buses crossed with three deletion orders.
        QTest::addColumn<bool>("buses");
        QTest::addColumn<QString>("order");
        for (bool buses : {false, true})
            for (char const* order : {"entry first", "first claimant first", "second claimant first"})
                QTest::newRow(qPrintable(QString(buses ? "buses, " : "wires, ") + order)) << buses << QString(order);
    }

    // After the second section claims the same entry end, the first loses link1. Items are then
    // deleted one at a time, and after each delete no survivor may still point at the deleted one.
    void entryEndHoldsOnePartner()
    {
        QFETCH(bool, buses);
        QFETCH(QString, order);
        // Plain new, because each item is deleted by hand below, in the order the row chooses.
        auto* entry = new TGraphicsBusEntryItem;
        TGraphicsSectionItem* first = buses ? static_cast<TGraphicsSectionItem*>(Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(10, 0)))
                                            : Section<TGraphicsNetItem>(QPointF(0, 0), QPointF(10, 0));
        TGraphicsSectionItem* second = buses ? static_cast<TGraphicsSectionItem*>(Section<TGraphicsBusItem>(QPointF(0, 5), QPointF(10, 5)))
                                             : Section<TGraphicsNetItem>(QPointF(0, 5), QPointF(10, 5));
        QVERIFY(first->LinkToFirst(entry));
        QVERIFY(second->LinkToFirst(entry));
        QCOMPARE(second->link1, entry);
        QCOMPARE(first->link1, nullptr);
        if (buses) {
            QCOMPARE(entry->bus, second);
            QVERIFY(static_cast<TGraphicsBusItem*>(first)->linkedBusEntries.isEmpty());
        } else {
            QCOMPARE(entry->wire, second);
        }
        QList<TGraphicsItem*> items{entry, first, second};
        if (order == "first claimant first")
            items = {first, entry, second};
        else if (order == "second claimant first")
            items = {second, first, entry};
        // Under the address sanitizer, a link left to a deleted item shows in the next destructor.
        while (!items.isEmpty()) {
            TGraphicsItem* gone = items.takeFirst();
            delete gone;
            for (TGraphicsItem* left : qAsConst(items)) {
                // A surviving section must hold the deleted item at neither end.
                if (auto* section = dynamic_cast<TGraphicsSectionItem*>(left)) {
                    QVERIFY(section->link1 != gone && section->link2 != gone);
                } else {
                    // The entry is the only item here that is not a section.
                    auto* kept = static_cast<TGraphicsBusEntryItem*>(left);
                    QVERIFY(kept->wire != gone && kept->bus != gone);
                }
            }
        }
    }

    void mirrorTurnsTheEntry_data()
    {
        // Mirroring along the entry's own axis turns it by 180 and sets the flag (H at 0 or 180, V
        // at 90 or 270). Mirroring across its axis leaves both the rotation and the flag unchanged
        // (H at 90, V at 0).
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("turned");
        QTest::addColumn<bool>("flag");
        QTest::addRow("H at 0") << 0 << true << 180 << true;
        QTest::addRow("H at 180") << 180 << true << 0 << true;
        QTest::addRow("H at 90") << 90 << true << 90 << false;
        QTest::addRow("V at 90") << 90 << false << 270 << true;
        QTest::addRow("V at 270") << 270 << false << 90 << true;
        QTest::addRow("V at 0") << 0 << false << 0 << false;
    }

    void mirrorTurnsTheEntry()
    {
        QFETCH(int, rotation);
        QFETCH(bool, horizontal);
        QFETCH(int, turned);
        QFETCH(bool, flag);
        TGraphicsBusEntryItem entry;
        entry.setRotation(rotation);
        if (horizontal)
            entry.SetMirrorH(true);
        else
            entry.SetMirrorV(true);
        QCOMPARE(entry.RotationInt(), turned);
        QCOMPARE(entry.IsFlag(horizontal ? TGraphicsItem::FlagMirrorH : TGraphicsItem::FlagMirrorV), flag);
        // The turn alone mirrors it, so the element (position and rotation) keeps the picture.
        QVERIFY(entry.transform().isIdentity());
        // ToXml leaves the element open, so the test closes it with "/>" before reading it back.
        QString line = entry.ToXml() + "/>";
        TGraphicsBusEntryItem read;
        int index = 0;
        read.FromXml(line, QStringList(), index);
        // The read item has only position and rotation, yet its scene transform matches the
        // original's.
        QCOMPARE(read.sceneTransform(), entry.sceneTransform());
    }

    void mirroredEntryReadFromStreamIsNotMirroredTwice()
    {
        // The stream record keeps the MirrorH flag, yet the read item's transform equals the
        // original's: reading the flag does not mirror the already turned entry again.
        TGraphicsBusEntryItem entry;
        entry.SetMirrorH(true);
        std::unique_ptr<TGraphicsItem> read(FromRecord(Record(&entry)));
        QVERIFY(read);
        QVERIFY(read->IsFlag(TGraphicsItem::FlagMirrorH));
        QCOMPARE(read->sceneTransform(), entry.sceneTransform());
    }

    void entryElement_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("xml");
        QTest::addRow("plain") << "<entry x=\"10\" y=\"5\"/>" << "<entry x=\"10\" y=\"5\"";
        QTest::addRow("turned") << "<entry x=\"1.5\" y=\"-2\" rot=\"270\"/>" << "<entry x=\"1.5\" y=\"-2\" rot=\"270\"";
        // A negative rot is read but not written back, so the element comes out as plain.
        QTest::addRow("negative turn ignored") << "<entry x=\"0\" y=\"0\" rot=\"-90\"/>" << "<entry x=\"0\" y=\"0\"";
    }

    void entryElement()
    {
        QFETCH(QString, line);
        QFETCH(QString, xml);
        TGraphicsBusEntryItem entry;
        int index = 0;
        // The written element must equal the expected text, which lacks the closing "/>".
        QVERIFY(entry.FromXml(line, QStringList(), index));
        QCOMPARE(entry.ToXml(), xml);
        // Closed by the sheet writer and read again, the element is the same.
        QString again = entry.ToXml() + "/>";
        TGraphicsBusEntryItem read;
        // Reuses index as the first read left it.
        QVERIFY(read.FromXml(again, QStringList(), index));
        QCOMPARE(read.ToXml(), xml);
    }

    void busElement()
    {
        // Scene units per millimetre: coordinates are written in mm, so 10 * mm becomes "10".
        const double mm = TXmlFunc::sceneUnitsPerMm;
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(10 * mm, 0)));
        std::unique_ptr<TGraphicsBusItem> next(Section<TGraphicsBusItem>(QPointF(10 * mm, 0), QPointF(10 * mm, 5 * mm)));
        const QString open = "<bus x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"";
        QCOMPARE(bus->ToXml(), open);
        QString line = open + "/>";
        TGraphicsBusItem read;
        int index = 0;
        QVERIFY(read.FromXml(line, QStringList(), index));
        QCOMPARE(read.ToXml(), open);
        QVERIFY(bus->LinkToLast(next.get()));
        // Once its last end is linked to next, the bus element omits x2/y2, and that point appears
        // as next's x1/y1.
        QCOMPARE(bus->ToXml(), QString("<bus x1=\"0\" y1=\"0\""));
        // The y sign flips on writing: 5 mm down becomes y2="-5", as with the junction element.
        QCOMPARE(next->ToXml(), QString("<bus x1=\"10\" y1=\"0\" x2=\"10\" y2=\"-5\""));
    }

    void streamBlocks()
    {
        // Writing the read bus again must give the very same bytes, so the round trip keeps the
        // record unchanged.
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(10, 20), QPointF(10, 200)));
        bus->net = "D[0..7]";
        std::unique_ptr<TGraphicsItem> readBus(FromRecord(Record(bus.get())));
        QVERIFY(readBus);
        QCOMPARE(readBus->type(), int(Selvane::ItemBus));
        QCOMPARE(readBus->Net(), QString("D[0..7]"));
        QCOMPARE(static_cast<TGraphicsBusItem*>(readBus.get())->Point2(), QPointF(10, 200));
        QCOMPARE(Record(readBus.get()), Record(bus.get()));

        TGraphicsBusEntryItem entry;
        entry.setPos(30, 40);
        entry.setRotation(90);
        // Pen width 12 is set here, but the read entry comes back at the default 4.133858.
        entry.SetPenWidth(12);
        std::unique_ptr<TGraphicsItem> readEntry(FromRecord(Record(&entry)));
        QVERIFY(readEntry);
        QCOMPARE(readEntry->type(), int(Selvane::ItemBusEntry));
        QCOMPARE(static_cast<TGraphicsBusEntryItem*>(readEntry.get())->width, 4.133858f);
        QCOMPARE(readEntry->pos(), QPointF(30, 40));
        // Position and rotation survive the record.
        QCOMPARE(readEntry->RotationInt(), 90);
    }

    void copiedBusHasNoNameNorEntries()
    {
        // CreateCopy drops the net name and the linked entries, but keeps the geometry, width and
        // layer.
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(100, 0)));
        bus->net = "A";
        TGraphicsBusEntryItem entry;
        // The link is set on both sides by hand, without the LinkTo calls.
        bus->AddLinkedBusEntry(&entry);
        entry.bus = bus.get();
        std::unique_ptr<TGraphicsItem> copy(bus->CreateCopy());
        auto* copied = static_cast<TGraphicsBusItem*>(copy.get());
        QCOMPARE(copied->Net(), QString());
        QVERIFY(copied->linkedBusEntries.isEmpty());
        QCOMPARE(copied->Point2(), QPointF(100, 0));
        QCOMPARE(copied->width, bus->width);
        QCOMPARE(copied->layer, int(Selvane::SchBus));
    }

    // A horizontal bus between two vertical ones, with a linked entry and its wire.
    void dragBusKeepsJointsSquare()
    {
        // Unlike the free bus in dragBus, whose move is the full (5, 7), this bus keeps its ends
        // on the lines x = 0 and x = 300 of the vertical buses and takes only the y part. The
        // neighbours' joined ends, the entry and the wire's first end all follow by (0, 7), and
        // the entry is not selected.
        Fixture f;
        std::unique_ptr<TGraphicsBusItem> left(Section<TGraphicsBusItem>(QPointF(0, -100), QPointF(0, 0)));
        std::unique_ptr<TGraphicsBusItem> right(Section<TGraphicsBusItem>(QPointF(300, 0), QPointF(300, 100)));
        QVERIFY(f.bus->LinkToFirst(left.get()));
        QVERIFY(f.bus->LinkToLast(right.get()));
        f.entry->Connect({});
        const QPointF wireStart = f.wire->Point1();
        // With both ends joined to vertical buses, only the move's y = 7 reaches the bus's ends.
        f.bus->Move(QPointF(5, 7));
        QCOMPARE(f.bus->Point1(), QPointF(0, 7));
        QCOMPARE(f.bus->Point2(), QPointF(300, 7));
        QCOMPARE(left->Point2(), QPointF(0, 7));
        QCOMPARE(left->Point1(), QPointF(0, -100));
        QCOMPARE(right->Point1(), QPointF(300, 7));
        QCOMPARE(f.entry->pos(), QPointF(100, 7));
        QCOMPARE(f.wire->Point1(), wireStart + QPointF(0, 7));
        QVERIFY(!f.entry->IsFlag(TGraphicsItem::FlagSelected));
    }

    void dragBus_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        // With no links, every direction moves both ends by the full (5, 7).
        QTest::addRow("horizontal") << QPointF(100, 0) << QPointF(5, 7) << QPointF(105, 7);
        QTest::addRow("vertical") << QPointF(0, 100) << QPointF(5, 7) << QPointF(5, 107);
        QTest::addRow("diagonal") << QPointF(100, 100) << QPointF(5, 7) << QPointF(105, 107);
    }

    void dragBus()
    {
        QFETCH(QPointF, end);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(0, 0), end));
        bus->Move(QPointF(5, 7));
        QCOMPARE(bus->Point1(), first);
        QCOMPARE(bus->Point2(), second);
    }

    void dragVerticalBusFromAHorizontalOne()
    {
        // The mirror image of dragBusKeepsJointsSquare: the end joined to a horizontal bus keeps
        // its y and takes only the move's x, and top's end moves with it.
        std::unique_ptr<TGraphicsBusItem> top(Section<TGraphicsBusItem>(QPointF(-100, 0), QPointF(0, 0)));
        std::unique_ptr<TGraphicsBusItem> bus(Section<TGraphicsBusItem>(QPointF(0, 0), QPointF(0, 100)));
        QVERIFY(bus->LinkToFirst(top.get()));
        bus->Move(QPointF(5, 7));
        // The joint slides along the horizontal bus; the open end follows the whole move.
        QCOMPARE(bus->Point1(), QPointF(5, 0));
        QCOMPARE(top->Point2(), QPointF(5, 0));
        QCOMPARE(bus->Point2(), QPointF(5, 107));
    }
};

int main(int argc, char** argv)
{
    // The test object runs under a TApplication built here first, instead of the default
    // application that QTEST_MAIN would create.
    TApplication app(argc, argv);
    TestBusItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_busItem.moc"
