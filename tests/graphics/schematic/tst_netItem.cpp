// Net wires and net labels: defaults, dragging with square joints, renaming a fragment with its
// labels and ports, the open `wire` and the `label` elements, stream blocks and link clean-up.
#include "SchematicTestTools.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "workspace/TWorkspace.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

using SchematicTest::FromRecord;
using SchematicTest::Record;

TGraphicsNetItem* Wire(QPointF const& a, QPointF const& b)
{
    // Builds a net section running from a to b with the shared Section helper; every caller here
    // takes the returned pointer and deletes it, directly or through a unique_ptr.
    return SchematicTest::Section<TGraphicsNetItem>(a, b);
}

} // namespace

class TestNetItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest runs init before each test function, so clearing the settings store here keeps
        // values stored by one test from reaching the next.
        TSettings::Store()->clear();
    }

    void newWireAndLabel()
    {
        TGraphicsNetItem wire;
        QCOMPARE(wire.type(), int(Selvane::ItemNet));
        QCOMPARE(wire.width, 4.133858f);
        QCOMPARE(wire.layer, int(Selvane::SchNet));
        QVERIFY(wire.netLabels.isEmpty());
        // With no net name set, the tooltip is the bare prefix, trailing space included.
        QCOMPARE(wire.CreateTooltip(), QString("Net: "));
        TGraphicsNetLabelItem label;
        QCOMPARE(label.type(), int(Selvane::ItemNetLabel));
        QCOMPARE(label.layer, int(Selvane::SchNet));
        QVERIFY(label.IsFlag(TGraphicsItem::FlagClassB));
        QVERIFY(!label.wire);
    }

    void netNameReachesLabels()
    {
        TGraphicsNetItem wire;
        TGraphicsNetLabelItem a;
        TGraphicsNetLabelItem b;
        for (TGraphicsNetLabelItem* label : {&a, &b}) {
            label->wire = &wire;
            wire.AddNetLabel(label);
        }
        // Adding label a a second time leaves the count at 2, so AddNetLabel does not store
        // duplicates.
        wire.AddNetLabel(&a);
        QCOMPARE(wire.netLabels.size(), 2);
        // SetNet pushes the name into every label in the wire's list, both as its text and as its
        // Net().
        wire.SetNet("N1");
        QCOMPARE(a.text, QString("N1"));
        QCOMPARE(b.Net(), QString("N1"));
        QCOMPARE(wire.CreateTooltip(), QString("Net: N1"));
        // A copy keeps the name but no labels.
        std::unique_ptr<TGraphicsItem> copy(wire.CreateCopy());
        QCOMPARE(copy->Net(), QString("N1"));
        QVERIFY(static_cast<TGraphicsNetItem*>(copy.get())->netLabels.isEmpty());
    }

    void wireAndLabelDeletedInEitherOrder()
    {
        auto* wire = new TGraphicsNetItem;
        auto* label = new TGraphicsNetLabelItem;
        label->wire = wire;
        wire->AddNetLabel(label);
        // Deleting the wire first clears the label's back pointer, so the label can still be
        // deleted safely afterwards.
        delete wire;
        QVERIFY(!label->wire);
        delete label;

        wire = new TGraphicsNetItem;
        label = new TGraphicsNetLabelItem;
        label->wire = wire;
        wire->AddNetLabel(label);
        // Deleting the label first takes it out of the wire's list, and DelNetLabel then returns
        // false because there is nothing left to remove.
        delete label;
        QVERIFY(wire->netLabels.isEmpty());
        QVERIFY(!wire->DelNetLabel(label));
        delete wire;
    }

    void dragKeepsJointsSquare()
    {
        // A horizontal wire whose first end meets a vertical wire: the joint moves only along it.
        std::unique_ptr<TGraphicsNetItem> vertical(Wire(QPointF(0, -100), QPointF(0, 0)));
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(0, 0), QPointF(100, 0)));
        QVERIFY(wire->LinkToFirst(vertical.get()));
        // The drag is (3, 4). The linked first end takes only the part along the vertical wire,
        // (0, 4), and the vertical wire's second end follows it there. The open second end takes
        // the whole drag and lands at (103, 4).
        wire->Move(QPointF(3, 4));
        QCOMPARE(wire->Point1(), QPointF(0, 4));
        QCOMPARE(wire->Point2(), QPointF(103, 4));
        QCOMPARE(vertical->Point1(), QPointF(0, -100));
        QCOMPARE(vertical->Point2(), QPointF(0, 4));

        // A joint with a pin stays where it is; the open end moves.
        TGraphicsPinItem pin;
        std::unique_ptr<TGraphicsNetItem> toPin(Wire(QPointF(0, 0), QPointF(100, 0)));
        QVERIFY(toPin->LinkToLast(&pin));
        // The end linked to the pin stays at (100, 0), and only the open first end moves, to (3,
        // 4).
        toPin->Move(QPointF(3, 4));
        QCOMPARE(toPin->Point1(), QPointF(3, 4));
        QCOMPARE(toPin->Point2(), QPointF(100, 0));

        // A selected neighbour is dragged too: the joint moves with both.
        std::unique_ptr<TGraphicsNetItem> other(Wire(QPointF(100, 0), QPointF(100, 50)));
        std::unique_ptr<TGraphicsNetItem> third(Wire(QPointF(0, 0), QPointF(100, 0)));
        QVERIFY(third->LinkToLast(other.get()));
        other->SetSingleFlag(TGraphicsItem::FlagSelected, true);
        // Third's linked end still takes the full drag and lands at (103, 4). Other's first end is
        // left at (100, 0) for other's own move to shift.
        third->Move(QPointF(3, 4));
        QCOMPARE(third->Point2(), QPointF(103, 4));
        QCOMPARE(other->Point1(), QPointF(100, 0));
    }

    void wireElement_data()
    {
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("xml");
        // The expected text has no closing "/>". A scene point of (10 mm, -5 mm) is written as
        // x1="10" y1="5", so y changes sign on the way out.
        QTest::addRow("open") << 0 << "<wire x1=\"10\" y1=\"5\" x2=\"20\" y2=\"5\"";
        // When the last end runs into another wire, only the first end is written.
        QTest::addRow("into a wire") << 1 << "<wire x1=\"10\" y1=\"5\"";
        QTest::addRow("at a pin") << 2 << "<wire x1=\"10\" y1=\"5\" x2=\"20\" y2=\"5\"";
    }

    void wireElement()
    {
        QFETCH(int, next);
        QFETCH(QString, xml);
        // Points are built in millimetres times this factor, so they print as whole millimetres in
        // the element.
        const double mm = TXmlFunc::sceneUnitsPerMm;
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(10 * mm, -5 * mm), QPointF(20 * mm, -5 * mm)));
        std::unique_ptr<TGraphicsNetItem> after(Wire(QPointF(20 * mm, -5 * mm), QPointF(20 * mm, 0)));
        TGraphicsPinItem pin;
        if (next == 1)
            QVERIFY(wire->LinkToLast(after.get()));
        else if (next == 2)
            QVERIFY(wire->LinkToLast(&pin));
        QCOMPARE(wire->ToXml(), xml);

        // The sheet writer closes the element; read back, it writes the same.
        QString line = xml + "/>";
        TGraphicsNetItem read;
        int index = 0;
        QVERIFY(read.FromXml(line, QStringList(), index));
        QCOMPARE(read.Point1(), wire->Point1());
        // In the "into a wire" row the text holds only the first end, so only Point1 can be
        // compared after reading back.
        if (next != 1) {
            QCOMPARE(read.ToXml(), xml);
            QCOMPARE(read.Angle(), 0);
        }
    }

    void labelElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("rotation");
        // Rotation 0 writes no rot attribute, and rot="90" reads back as 90 and is written again
        // unchanged.
        QTest::addRow("unturned") << "<label x=\"2.5\" y=\"-4\"/>" << 0;
        QTest::addRow("turned") << "<label x=\"0\" y=\"1\" rot=\"90\"/>" << 90;
    }

    void labelElement()
    {
        QFETCH(QString, xml);
        QFETCH(int, rotation);
        TGraphicsNetLabelItem label;
        QString line = xml;
        int index = 0;
        QVERIFY(label.FromXml(line, QStringList(), index));
        QCOMPARE(label.RotationInt(), rotation);
        QCOMPARE(label.ToXml(), xml);
    }

    void streamKeepsWireWidth()
    {
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(5, 6), QPointF(5, 80)));
        // The pen width of 20 set here does not come back through the stream record: the read wire
        // has the default width.
        wire->SetPenWidth(20);
        wire->SetNet("DATA");
        std::unique_ptr<TGraphicsItem> read(FromRecord(Record(wire.get())));
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemNet));
        auto* net = static_cast<TGraphicsNetItem*>(read.get());
        QCOMPARE(net->width, 4.133858f);
        QCOMPARE(net->Net(), QString("DATA"));
        QCOMPARE(net->Point1(), QPointF(5, 6));
        QCOMPARE(net->Point2(), QPointF(5, 80));
        QCOMPARE(net->Angle(), wire->Angle());
        // The source wire's width is set back to NetWidth so that the two records can be compared
        // byte for byte.
        wire->SetPenWidth(TGraphicsNetItem::NetWidth);
        QCOMPARE(Record(read.get()), Record(wire.get()));

        TGraphicsNetLabelItem label;
        label.setPos(10, 20);
        label.SetNet("CLK");
        std::unique_ptr<TGraphicsItem> readLabel(FromRecord(Record(&label)));
        QVERIFY(readLabel);
        QCOMPARE(readLabel->Net(), QString("CLK"));
        QCOMPARE(Record(readLabel.get()), Record(&label));
    }

    void boundsHoldOpenEndMarks()
    {
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(0, 0), QPointF(100, 0)));
        // The same margin, 6.905511811023622, is added on all four sides: width 100 + 2 × 6.9055…
        // and height 2 × 6.9055….
        QCOMPARE(wire->boundingRect(), QRectF(-6.905511811023622, -6.905511811023622, 100 + 2 * 6.905511811023622,
                                              2 * 6.905511811023622));
    }

    void openEndsAreMarked()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto* wire = Wire(QPointF(0, 0), QPointF(100, 0));
        // The wire has to be on a workspace to be drawn at all, as the last check of this test
        // shows.
        wire->ToScene(&ws);
        // Black colour mode makes the marks exactly black, so pixels can be compared with
        // Qt::black.
        wire->colorMode = TGraphicsItem::ColorBlack;
        auto render = [wire]() {
            QImage image(160, 40, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            // After this translation the first end is at pixel (20, 20) and the second at (120,
            // 20), so (20, 15) is 5 units above the first end and (120, 14) is 6 units above the
            // second.
            painter.translate(20, 20);
            wire->paint(&painter, nullptr, nullptr);
            return image;
        };
        // The squares stand 5 units above the first end and 0.5 mm above the second.
        QImage image = render();
        QCOMPARE(image.pixelColor(20, 15).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(image.pixelColor(120, 14).rgb(), QColor(Qt::black).rgb());
        // A temporary wire no longer draws the mark above its first end.
        wire->SetTemp(true);
        image = render();
        QCOMPARE(image.pixelColor(20, 15).rgb(), QColor(Qt::white).rgb());
        // Not drawn at all off a workspace.
        wire->FromScene();
        image = render();
        // Pixel (60, 20) is the middle of the line itself, so white there means nothing at all was
        // drawn.
        QCOMPARE(image.pixelColor(60, 20).rgb(), QColor(Qt::white).rgb());
        delete wire;
    }

    // A fragment from a port through two wires to a net tie: renaming it renames the wires, their
    // labels and the port at its end, and stops at the tie's pin.
    void changeNetRenamesPortsAlongFragment()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto* port = new TGraphicsPortItem;
        port->ToScene(&ws);
        auto* w1 = Wire(QPointF(0, 0), QPointF(-100, 0));
        auto* w2 = Wire(QPointF(-100, 0), QPointF(-200, 0));
        auto* tie = new TGraphicsNetTieSchItem;
        // Pin 2 sits at +59.055… with length 29.527…, so its free end is 88.58… right of the tie;
        // this position puts that end at (-200, 0), the far end of w2.
        tie->setPos(-200 - 88.58267716535434, 0);
        // This is pin 1's free end in scene coordinates, and w3 runs 100 units left from it.
        const QPointF left = tie->pin1->mapToScene(QPointF(tie->pin1->length, 0));
        auto* w3 = Wire(left, left - QPointF(100, 0));
        auto* far = new TGraphicsPortItem;
        far->setPos(w3->Point2());
        // The far port is placed at w3's open end and turned to face it.
        far->setRotation(180);
        for (TGraphicsItem* item : {static_cast<TGraphicsItem*>(w1), static_cast<TGraphicsItem*>(w2),
                                    static_cast<TGraphicsItem*>(w3), static_cast<TGraphicsItem*>(tie),
                                    static_cast<TGraphicsItem*>(far)})
            item->ToScene(&ws);
        // w1 and w2 are joined by hand before Connect links the ports and the tie to the wire
        // ends.
        QVERIFY(w1->LinkToLast(w2));
        QCOMPARE(port->Connect({}).size(), 2);
        // The six entries cover both tie pins, one each for w2 and w3.
        QCOMPARE(tie->Connect({}).size(), 6);
        QCOMPARE(far->Connect({}).size(), 2);
        auto* label = new TGraphicsNetLabelItem;
        label->wire = w2;
        w2->AddNetLabel(label);
        // Naming the far side "OLD" first shows where the rename from w2 stops: anything that
        // still reads "OLD" was not reached.
        far->ChangeNet("OLD", Qt::blue);
        QCOMPARE(w3->Net(), QString("OLD"));

        // The rename runs through w1 and w2, w2's label (text and alternate colour), the port, and
        // the tie's pin 2. It does not cross the tie to pin 1, w3 or the far port.
        w2->ChangeNet("N5", Qt::red);
        QCOMPARE(w1->Net(), QString("N5"));
        QCOMPARE(w2->Net(), QString("N5"));
        QCOMPARE(label->text, QString("N5"));
        QCOMPARE(label->altColor, QColor(Qt::red));
        QCOMPARE(port->Net(), QString("N5"));
        QCOMPARE(tie->pin2->Net(), QString("N5"));
        QCOMPARE(w3->Net(), QString("OLD"));
        QCOMPARE(far->Net(), QString("OLD"));
        QCOMPARE(tie->pin1->Net(), QString("OLD"));
        delete label;
        // Each deletion clears the links that point at the deleted item, so the next checks find
        // null pointers instead of dangling ones.
        delete w2;
        QVERIFY(!w1->link2);
        QVERIFY(!tie->pin2->linkedSection);
        delete tie;
        // w1's first end may still be linked to the port's pin until the port itself is deleted.
        QVERIFY(!w1->link1 || w1->link1 == port->pin);
        QVERIFY(!w3->link1);
        delete w3;
        QVERIFY(!far->pin->linkedSection);
        delete far;
        delete port;
        QVERIFY(!w1->link1);
        delete w1;
    }
};

int main(int argc, char** argv)
{
    // The application object is created before qExec runs the test slots in order.
    TApplication app(argc, argv);
    TestNetItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_netItem.moc"
