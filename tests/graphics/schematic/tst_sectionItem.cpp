/*
 * Checks net sections as two-ended lines. A section is stored as pos plus point2 on its own x axis
 * with a turn angle. Each end can link to another section, a pin, a junction or a bus entry, and
 * both sides of a link are checked to stay paired. Sections are built through NetSection and
 * FakeBusEntry from the fixture, mostly without a workspace. Split, zero-length inserts, geometry
 * moves and anchor moves must pass links on to the right piece. The last slots cover hit testing,
 * the hull and the stream block, including a truncated one.
 */
#include "SectionFixture.h"

#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

namespace {

// A two-point polygon in the same form that Geometry returns: first end, then second.
QPolygonF Ends(QPointF a, QPointF b)
{
    return QPolygonF() << a << b;
}

} // namespace

class TestSectionItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Stored settings are cleared before each slot so that no saved value leaks between slots.
        TSettings::Store()->clear();
    }

    void newSection()
    {
        // A bare section is a line primitive of width 1, with no anchors, no class flags and no
        // links.
        TGraphicsSectionItem section;
        QCOMPARE(section.type(), int(Selvane::ItemLine));
        QCOMPARE(section.layer, int(Selvane::SchPrimitive));
        QCOMPARE(section.width, 1.0f);
        QVERIFY(!section.IsFlag(TGraphicsItem::FlagAnchors));
        QVERIFY(!section.IsFlag(TGraphicsItem::FlagClassA) && !section.IsFlag(TGraphicsItem::FlagClassB));
        QVERIFY(!section.link1 && !section.link2);
    }

    void endsKeepLengthAndDirection_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<int>("angle");
        QTest::addRow("right") << QPointF(10, 0) << 0;
        QTest::addRow("down") << QPointF(0, 10) << 90;
        QTest::addRow("left") << QPointF(-10, 0) << 180;
        QTest::addRow("up") << QPointF(0, -10) << 270;
        // The short diagonal end, about 0.057 away, is expected to give angle 0 while Point2 still
        // lands on the end.
        QTest::addRow("short") << QPointF(0.04, -0.04) << 0;
    }
    void endsKeepLengthAndDirection()
    {
        QFETCH(QPointF, end);
        QFETCH(int, angle);
        // The end is stored as a length along x with a turn, so (0,-10) becomes point2 (10,0) at
        // angle 270.
        NetSection s(QPointF(0, 0), end);
        QCOMPARE(s.Angle(), angle);
        QCOMPARE(s.point2.y(), 0.0);
        QVERIFY(qAbs(s.point2.x() - QLineF(QPointF(), end).length()) < 1e-9);
        QVERIFY(QLineF(s.Point2(), end).length() < 1e-9);
        // Moving the first end keeps the second end fixed in the scene; pos becomes the new first
        // end, and length and angle are recomputed.
        s.SetPoint1(QPointF(2, 2));
        QVERIFY(QLineF(s.Point2(), end).length() < 1e-9);
        QCOMPARE(s.pos(), QPointF(2, 2));
    }

    void horizontalAndVertical()
    {
        // Ends only 0.005 by 0.003 apart count as both horizontal and vertical.
        NetSection flat(QPointF(0, 0), QPointF(0.005, 0.003));
        QVERIFY(flat.IsHorizontal() && flat.IsVertical());
        NetSection across(QPointF(0, 0), QPointF(10, 0));
        QVERIFY(across.IsHorizontal() && !across.IsVertical());
    }

    void linkAndUnlinkSections()
    {
        NetSection a(QPointF(10, 0), QPointF(20, 0));
        NetSection b(QPointF(0, 0), QPointF(10, 0));
        // The link is recorded on both sides: b meets a's first end with its own second end at
        // (10,0), so b.link2 points back to a.
        QVERIFY(a.LinkToFirst(&b));
        QCOMPARE(a.link1, &b);
        QCOMPARE(b.link2, &a);
        QVERIFY(a.IsLinkedTo(&b) && !b.IsLinkedTo(nullptr));
        // From the shared point a runs right and b runs left, giving 180.
        QCOMPARE(a.AngleWith(&b), 180);
        QVERIFY(a.UnlinkFrom(&b));
        QVERIFY(!a.link1 && !b.link2);
        QVERIFY(!a.UnlinkFrom(nullptr));
        // Linking to null counts as success and leaves the end free.
        QVERIFY(a.LinkToFirst(nullptr));
        QVERIFY(!a.link1);
    }

    void linkingAnotherItemLetsThePreviousGo()
    {
        NetSection a(QPointF(0, 0), QPointF(10, 0));
        TGraphicsPinItem pin;
        TGraphicsJunctionItem junction;
        // Relinking the same end to a junction lets the pin go. A junction keeps a list of
        // sections, while a pin holds only one.
        QVERIFY(a.LinkToFirst(&pin));
        QCOMPARE(pin.linkedSection, &a);
        QVERIFY(a.LinkToFirst(&junction));
        QVERIFY(!pin.linkedSection);
        QCOMPARE(junction.linkedSections, QList<TGraphicsSectionItem*>{&a});

        // A pin takes one section: the section it held before loses its end there.
        NetSection b(QPointF(0, 0), QPointF(0, 10));
        QVERIFY(a.LinkToLast(&pin));
        QVERIFY(b.LinkToLast(&pin));
        QCOMPARE(pin.linkedSection, &b);
        QVERIFY(!a.link2);
    }

    void unlinkableItemReportsFailure()
    {
        NetSection a(QPointF(0, 0), QPointF(10, 0));
        TGraphicsPinItem pin;
        QVERIFY(a.LinkToLast(&pin));
        TGraphicsRectItem rect;
        QTest::ignoreMessage(QtDebugMsg, "Error - TGraphicsSectionItem::LinkToLast");
        // A rectangle cannot take a link: each call logs and returns false. The second end keeps
        // its pin, and the first end stays null.
        QVERIFY(!a.LinkToLast(&rect));
        QCOMPARE(a.link2, &pin);
        QCOMPARE(pin.linkedSection, &a);
        QTest::ignoreMessage(QtDebugMsg, "Error - TGraphicsSectionItem::LinkToFirst");
        QVERIFY(!a.LinkToFirst(&rect));
        QVERIFY(!a.link1);
    }

    void busEntryOnAnotherLayerIsNotReportedLinked_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("toBus");
        QTest::addRow("net") << int(Selvane::SchNet) << true << false;
        QTest::addRow("bus") << int(Selvane::SchBus) << true << true;
        QTest::addRow("primitive") << int(Selvane::SchPrimitive) << false << false;
        QTest::addRow("part") << int(Selvane::SchPart) << false << false;
    }
    // A section on a layer the bus entry keeps no link for used to be reported as linked.
    void busEntryOnAnotherLayerIsNotReportedLinked()
    {
        QFETCH(int, layer);
        QFETCH(bool, linked);
        QFETCH(bool, toBus);
        // A bus-layer section fills the entry's bus slot and a net-layer section fills wire; other
        // layers are refused with a log message.
        FakeBusEntry entry;
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        s.SetLayer(Selvane::Layer(layer));
        if (!linked)
            QTest::ignoreMessage(QtDebugMsg, "Error - TGraphicsSectionItem::LinkToFirst");
        QCOMPARE(s.LinkToFirst(&entry), linked);
        QCOMPARE(s.link1, linked ? static_cast<TGraphicsItem*>(&entry) : nullptr);
        QCOMPARE(entry.bus, linked && toBus ? &s : nullptr);
        QCOMPARE(entry.wire, linked && !toBus ? &s : nullptr);
        // UnlinkFrom reports success in every row, including the refused layers where nothing was
        // linked.
        QVERIFY(s.UnlinkFrom(&entry));
        QVERIFY(!entry.bus && !entry.wire && !s.link1);
    }

    void itemGoingFirstLeavesNoEndOnIt_data()
    {
        QTest::addColumn<QString>("kind");
        for (char const* kind : {"part pin", "port", "junction", "bus entry", "bus cross"})
            QTest::newRow(kind) << QString(kind);
    }
    // A section tied at both ends to one item, as an older file could make it: the item goes first
    // (its sheet closes, its part is deleted) and takes both ends with it, so that the section's
    // own end reaches nothing freed.
    void itemGoingFirstLeavesNoEndOnIt()
    {
        QFETCH(QString, kind);
        // The bus-cross row needs a bus section, because its junction sits on the bus layer.
        std::unique_ptr<TGraphicsSectionItem> section;
        if (kind == "bus cross")
            section.reset(new TGraphicsBusItem(nullptr));
        else
            section.reset(new TGraphicsNetItem(nullptr));
        section->SetPoint2(QPointF(10, 0));
        TGraphicsItem* owner = nullptr;
        TGraphicsItem* end = nullptr;
        // The part's pin is its child, and the port's pin belongs to the port, so deleting the
        // owner takes the linked end with it.
        if (kind == "part pin") {
            owner = new TGraphicsPartItem(nullptr);
            end = new TGraphicsPinItem(owner);
        } else if (kind == "port") {
            auto* port = new TGraphicsPortItem(nullptr);
            owner = port;
            end = port->pin;
        } else if (kind == "bus entry") {
            owner = end = new TGraphicsBusEntryItem(nullptr);
        } else {
            auto* junction = new TGraphicsJunctionItem(nullptr);
            junction->SetLayer(kind == "junction" ? Selvane::SchNet : Selvane::SchBus);
            owner = end = junction;
        }
        QVERIFY(section->LinkToFirst(end));
        QVERIFY(section->LinkToLast(end));
        QVERIFY(section->link1 == end && section->link2 == end);
        // Both ends must be null once the owner is deleted, before reset destroys the section.
        delete owner;
        QCOMPARE(section->link1, nullptr);
        QCOMPARE(section->link2, nullptr);
        section.reset();
    }

    // A second link of one end pair to the same item is refused; another item is taken.
    void linkOnceRefusesTheItemOfTheOtherEnd()
    {
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        TGraphicsJunctionItem junction;
        TGraphicsPinItem pin;
        // The bool chooses the end: true links the first end and false the second. The same item
        // is refused for the other end.
        QVERIFY(s.LinkOnce(&junction, true));
        QVERIFY(!s.LinkOnce(&junction, false));
        QCOMPARE(s.link1, &junction);
        QCOMPARE(s.link2, nullptr);
        QCOMPARE(junction.linkedSections, QList<TGraphicsSectionItem*>{&s});
        QVERIFY(s.LinkOnce(&pin, false));
        QCOMPARE(s.link2, &pin);
        QVERIFY(!s.LinkOnce(&pin, true));
        QCOMPARE(s.link1, &junction);
        // Null clears the first end and also removes s from the junction's list.
        QVERIFY(s.LinkOnce(nullptr, true));
        QCOMPARE(s.link1, nullptr);
        QVERIFY(junction.linkedSections.isEmpty());
    }

    void replaceLinkedItem()
    {
        NetSection a(QPointF(0, 0), QPointF(10, 0));
        NetSection b(QPointF(10, 0), QPointF(20, 0));
        NetSection c(QPointF(10, 0), QPointF(20, 0));
        QVERIFY(a.LinkToLast(&b));
        // ReplaceLinkedItem(item, old, new) repoints the item's link from old to new. Repeating
        // the call finds b no longer pointing to a, so it logs and changes nothing.
        a.ReplaceLinkedItem(&b, &a, &c);
        QCOMPARE(b.link1, &c);
        QTest::ignoreMessage(QtDebugMsg, "Error replace link. Type - ITEM_SECTION");
        a.ReplaceLinkedItem(&b, &a, &c);
        QCOMPARE(b.link1, &c);
        b.link1 = &a; // back as it was, so teardown stays paired

        TGraphicsPinItem pin;
        QVERIFY(c.LinkToLast(&pin));
        // For a pin, the single linkedSection is repointed; the next line restores it so that the
        // pin and c stay paired.
        c.ReplaceLinkedItem(&pin, &c, &a);
        QCOMPARE(pin.linkedSection, &a);
        pin.linkedSection = &c;

        TGraphicsJunctionItem junction;
        QVERIFY(a.LinkToFirst(&junction));
        // For a junction, the entry for a in its list is replaced by c.
        a.ReplaceLinkedItem(&junction, &a, &c);
        QCOMPARE(junction.linkedSections, QList<TGraphicsSectionItem*>{&c});
        junction.linkedSections = {&a};
        // A null item is passed; the slot only requires the call to return.
        a.ReplaceLinkedItem(nullptr, &a, &c);
    }

    void splitKeepingFirst()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        NetSection b(QPointF(10, 0), QPointF(10, 10));
        QVERIFY(s.LinkToLast(&b));
        s.ToScene(&ws);
        // Splitting at (4,0) and keeping the first part: s shrinks to 0..4, and a new net section
        // takes 4..10. The new section joins s at the cut, inherits the far link to b, and is
        // placed in the same workspace and scene.
        std::unique_ptr<TGraphicsSectionItem> copy(s.Split(QPointF(4, 0), true));
        QVERIFY(copy);
        QCOMPARE(copy->type(), int(Selvane::ItemNet));
        QCOMPARE(s.Geometry(), Ends(QPointF(0, 0), QPointF(4, 0)));
        QCOMPARE(copy->Geometry(), Ends(QPointF(4, 0), QPointF(10, 0)));
        QCOMPARE(s.link2, copy.get());
        QCOMPARE(copy->link1, &s);
        QCOMPARE(copy->link2, &b);
        QCOMPARE(b.link1, copy.get());
        QCOMPARE(copy->workspace, &ws);
        QCOMPARE(copy->scene(), ws.scene());
        s.FromScene();
        copy->FromScene();
    }

    void splitKeepingSecondAtAPin()
    {
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        TGraphicsPinItem pin;
        QVERIFY(s.LinkToFirst(&pin));
        // Keeping the second part: s keeps 6..10, and the copy takes 0..6 together with the pin
        // link. With no workspace, the copy has none.
        std::unique_ptr<TGraphicsSectionItem> copy(s.Split(QPointF(6, 0), false));
        QCOMPARE(s.Geometry(), Ends(QPointF(6, 0), QPointF(10, 0)));
        QCOMPARE(copy->Geometry(), Ends(QPointF(0, 0), QPointF(6, 0)));
        QCOMPARE(s.link1, copy.get());
        QCOMPARE(copy->link2, &s);
        QCOMPARE(copy->link1, &pin);
        QCOMPARE(pin.linkedSection, copy.get());
        QVERIFY(!copy->workspace);
    }

    void zeroLengthInserts()
    {
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        TGraphicsJunctionItem junction;
        QVERIFY(s.LinkToFirst(&junction));
        // A zero-length section at the first end takes over the junction link and sits between the
        // junction and s.
        std::unique_ptr<TGraphicsSectionItem> first(s.InsertZeroLengthSectionToFirst());
        QCOMPARE(first->Geometry(), Ends(QPointF(0, 0), QPointF(0, 0)));
        QCOMPARE(first->link1, &junction);
        QCOMPARE(first->link2, &s);
        QCOMPARE(s.link1, first.get());
        QCOMPARE(junction.linkedSections, QList<TGraphicsSectionItem*>{first.get()});
        std::unique_ptr<TGraphicsSectionItem> last(s.InsertZeroLengthSectionToLast());
        QCOMPARE(last->Geometry(), Ends(QPointF(10, 0), QPointF(10, 0)));
        QCOMPARE(last->link1, &s);
        // s's second end was free, so the section inserted there has no far link.
        QVERIFY(!last->link2);
        QCOMPARE(s.link2, last.get());
    }

    void setGeometryFollowsLinks()
    {
        // At a pin the end stays; a section of the same kind follows; a junction drags its ends.
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        TGraphicsPinItem pin;
        QVERIFY(s.LinkToFirst(&pin));
        NetSection next(QPointF(10, 0), QPointF(20, 0));
        QVERIFY(s.LinkToLast(&next));
        // The pin holds the first end at (0,0), so only the second end moves to (10,5). next's
        // first end follows it, and next's far end stays at (20,0).
        s.SetGeometry(Ends(QPointF(5, 5), QPointF(10, 5)));
        QCOMPARE(s.Point1(), QPointF(0, 0));
        QVERIFY(QLineF(s.Point2(), QPointF(10, 5)).length() < 1e-9);
        QVERIFY(QLineF(next.Point1(), QPointF(10, 5)).length() < 1e-9);
        QVERIFY(QLineF(next.Point2(), QPointF(20, 0)).length() < 1e-9);

        TGraphicsJunctionItem junction;
        NetSection other(QPointF(30, 30), QPointF(20, 0));
        QVERIFY(next.LinkToLast(&junction));
        QVERIFY(other.LinkToLast(&junction));
        // Moving next's end to (25,0) drags the junction there, and other's end on the junction
        // follows.
        next.SetGeometry(Ends(QPointF(10, 5), QPointF(25, 0)));
        QCOMPARE(junction.pos(), QPointF(25, 0));
        QVERIFY(QLineF(next.Point2(), QPointF(25, 0)).length() < 1e-9);
        QVERIFY(QLineF(other.Point2(), QPointF(25, 0)).length() < 1e-9);
        // A polygon with only one point is ignored.
        s.SetGeometry(QPolygonF() << QPointF(1, 1));
        QCOMPARE(s.Point1(), QPointF(0, 0));
    }

    void moveAnchors()
    {
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        // Anchor 2 shifts the second end by (0,10), to (10,10). Anchor 1 then moves the first end
        // by (10,0), and since the second end stays at (10,10) the angle becomes 90. Anchor 3
        // changes nothing.
        s.MoveAnchor(2, QPointF(0, 10));
        QVERIFY(QLineF(s.Point2(), QPointF(10, 10)).length() < 1e-9);
        s.MoveAnchor(1, QPointF(10, 0));
        QCOMPARE(s.Point1(), QPointF(10, 0));
        QCOMPARE(s.Angle(), 90);
        s.MoveAnchor(3, QPointF(5, 5));
        QCOMPARE(s.Point1(), QPointF(10, 0));
    }

    void nodesAndSnapPoints()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        // At scale 1, points within a few units of an end of this width-2 section pick that end (1
        // or 2); a point mid-way picks 0. SnapPoint projects onto the line or snaps to a nearby
        // end.
        ws.scale = 1.0;
        NetSection s(QPointF(0, 0), QPointF(100, 0), 2);
        s.ToScene(&ws);
        QCOMPARE(s.NodeNumber(QPointF(3, 3)), 1);
        QCOMPARE(s.NodeNumber(QPointF(97, 2)), 2);
        QCOMPARE(s.NodeNumber(QPointF(50, 2)), 0);
        QCOMPARE(s.SnapPoint(QPointF(50, 20)), QPointF(50, 0));
        QCOMPARE(s.SnapPoint(QPointF(99, 1)), QPointF(100, 0));
        NetSection tiny(QPointF(0, 0), QPointF(1, 0));
        tiny.ToScene(&ws);
        // On a section of length 1, even the midpoint counts as the second end.
        QCOMPARE(tiny.NodeNumber(QPointF(0.5, 0)), 2);
        s.FromScene();
        tiny.FromScene();
    }

    void hullIsAnOctagonAroundTheSection()
    {
        NetSection s(QPointF(0, 0), QPointF(0, 100), 4);
        // Hull(1) of a width-4 vertical line reaches half the width plus the margin, 2 + 1 = 3, on
        // each side and past each end, giving x -3..3 and y -3..103.
        const QPolygonF hull = s.Hull(1);
        QCOMPARE(hull.size(), 8);
        const QRectF box = hull.boundingRect();
        QVERIFY(qAbs(box.left() + 3) < 1e-5 && qAbs(box.right() - 3) < 1e-5);
        QVERIFY(qAbs(box.top() + 3) < 1e-5 && qAbs(box.bottom() - 103) < 1e-5);
        // shapeExact(1) has the same reach: 2.5 from the axis is inside and 3.5 is outside.
        QVERIFY(s.shapeExact(1).contains(QPointF(2.5, 50)));
        QVERIFY(!s.shapeExact(1).contains(QPointF(3.5, 50)));
    }

    void streamBlockRoundTrip_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<bool>("sameBytes");
        QTest::addRow("slanted") << QPointF(-30, 40) << false; // the end passes through the rotation
        QTest::addRow("vertical") << QPointF(12.5, 40) << true;
    }
    void streamBlockRoundTrip()
    {
        QFETCH(QPointF, end);
        QFETCH(bool, sameBytes);
        NetSection s(QPointF(12.5, -4), end, 3);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(17);
            out << static_cast<TGraphicsSectionItem*>(&s);
        }
        NetSection back;
        QDataStream in(bytes);
        in.setVersion(17);
        in >> static_cast<TGraphicsSectionItem*>(&back);
        QCOMPARE(in.status(), QDataStream::Ok);
        // The block must be consumed exactly, with no bytes left over.
        QVERIFY(in.atEnd());
        QCOMPARE(back.Point1(), s.Point1());
        QVERIFY(QLineF(back.Point2(), s.Point2()).length() < 1e-9);
        QCOMPARE(back.Angle(), s.Angle());
        QCOMPARE(back.width, 3.0f);
        QByteArray again;
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(17);
        out << static_cast<TGraphicsSectionItem*>(&back);
        // Only the vertical row must rewrite identical bytes; the slanted end comes back within
        // 1e-9.
        if (sameBytes)
            QCOMPARE(again, bytes);

        // With the last three bytes dropped, the read must end in an error status.
        QDataStream cut(bytes.left(bytes.size() - 3));
        cut.setVersion(17);
        NetSection damaged(QPointF(1, 1), QPointF(2, 2));
        cut >> static_cast<TGraphicsSectionItem*>(&damaged);
        QVERIFY(cut.status() != QDataStream::Ok);
    }
};

// QTEST_MAIN creates the application and runs every slot.
QTEST_MAIN(TestSectionItem)
#include "tst_sectionItem.moc"
