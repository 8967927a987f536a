// Schematic net ties: defaults, the three bodies, name placement, linking both pins to wire ends
// and undoing it with the returned list, the `tie` element and the stream block.
#include "SchematicTestTools.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TLinkList.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

using SchematicTest::FromRecord;
using SchematicTest::Record;

TGraphicsNetItem* Wire(QPointF const& a, QPointF const& b)
{
    // Builds a net section from a to b; the fixture's unique_ptrs own the result.
    return SchematicTest::Section<TGraphicsNetItem>(a, b);
}

// The tie drawn in black with its origin at (100, 60) of a white image.
QImage Render(TGraphicsNetTieSchItem* tie)
{
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(100, 60);
    tie->paint(&painter, nullptr, nullptr);
    return image;
}

// A tie on a workspace with a wire leaving each pin's free end, the ends offset by d.
struct Fixture {
    // Members are destroyed in reverse order, so the wires and the tie go before the workspace
    // they were put on.
    TWorkspace ws{Selvane::WorkspaceSchematic};
    std::unique_ptr<TGraphicsNetTieSchItem> tie{new TGraphicsNetTieSchItem};
    std::unique_ptr<TGraphicsNetItem> left;
    std::unique_ptr<TGraphicsNetItem> right;

    explicit Fixture(QPointF const& d = QPointF())
    {
        tie->setPos(200, 100);
        // Pin 1 is turned 180°, so point (length, 0) is its free end on the left. Adding d moves
        // the wire ends away from the exact free ends of both pins.
        const QPointF a = tie->pin1->mapToScene(QPointF(tie->pin1->length, 0)) + d;
        const QPointF b = tie->pin2->mapToScene(QPointF(tie->pin2->length, 0)) + d;
        left.reset(Wire(a - QPointF(100, 0), a));
        right.reset(Wire(b, b + QPointF(100, 0)));
        // All three items go on the workspace, which is where Connect looks for wire ends.
        tie->ToScene(&ws);
        left->ToScene(&ws);
        right->ToScene(&ws);
    }
};

} // namespace

class TestNetTieSchItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void newTie()
    {
        TGraphicsNetTieSchItem tie;
        QCOMPARE(tie.type(), int(Selvane::ItemNetTieSch));
        QCOMPARE(tie.symbol, 0);
        QCOMPARE(tie.cid, 0);
        QCOMPARE(tie.layer, int(Selvane::SchNetTie));
        QCOMPARE(tie.Name(), QString("NetTie"));
        QVERIFY(tie.nameVisible);
        QCOMPARE(tie.nameText->layer, int(Selvane::SchNetTieName));
        QCOMPARE(tie.nameText->pos(), QPointF());
        QVERIFY(!tie.nameText->parentItem());
        QCOMPARE(tie.pin1->Number(), QString("1"));
        // Pin 1 at -59.055… turned 180° points left, so its free end is at x = -88.58…; pin 2
        // mirrors it on the right.
        QCOMPARE(tie.pin1->pos(), QPointF(-59.05511811023622, 0));
        QCOMPARE(tie.pin1->rotation(), 180.0);
        QCOMPARE(tie.pin2->Number(), QString("2"));
        QCOMPARE(tie.pin2->pos(), QPointF(59.05511811023622, 0));
        for (TGraphicsPinItem* pin : {tie.pin1, tie.pin2}) {
            QCOMPARE(pin->length, 29.527559f);
            // The pins can be neither selected nor moved on their own, only with the tie.
            QVERIFY(!(pin->QGraphicsItem::flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable)));
        }
        // Horizontally the box reaches exactly the two free pin ends, ±(59.055… + 29.527…);
        // vertically it spans ±59.055….
        QCOMPARE(tie.boundingRect(), QRectF(-88.58267716535434, -59.05511811023622, 177.16535433070868, 118.11023622047244));
    }

    void bodies()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsNetTieSchItem tie;
        tie.ToScene(&ws);
        tie.colorMode = TGraphicsItem::ColorBlack;
        const QRgb black = QColor(Qt::black).rgb();
        const QRgb white = QColor(Qt::white).rgb();
        // Kind 0: the box's top edge; kind 1: the line and the stub; other kinds the line only.
        QImage image = Render(&tie);
        // Pixel (100, 19) is 41 units above the origin, (100, 80) is 20 below, and (80, 60) is 20
        // units left on the centre line.
        QCOMPARE(image.pixelColor(100, 60 - 41).rgb(), black);
        QCOMPARE(image.pixelColor(100, 60 + 20).rgb(), white);
        tie.symbol = 1;
        image = Render(&tie);
        QCOMPARE(image.pixelColor(100, 60 - 41).rgb(), white);
        QCOMPARE(image.pixelColor(100, 60 + 20).rgb(), black);
        QCOMPARE(image.pixelColor(80, 60).rgb(), black);
        // A symbol value outside 0 and 1 is drawn like the plain line: no stub below.
        tie.symbol = 7;
        image = Render(&tie);
        QCOMPARE(image.pixelColor(100, 60 + 20).rgb(), white);
        QCOMPARE(image.pixelColor(80, 60).rgb(), black);

        // Selected and highlighted: the highlight colour, no second pass.
        tie.SetTFlag(TGraphicsItem::FlagSelected, true);
        tie.SetTFlag(TGraphicsItem::FlagHighlighted, true);
        image = Render(&tie);
        // With both flags set, the line takes the workspace's highlight colour.
        QCOMPARE(image.pixelColor(80, 60).rgb(), ws.colors[TWorkspace::ColorHighlighted].rgb());
        tie.SetTFlag(TGraphicsItem::FlagSelected, false);
        tie.SetTFlag(TGraphicsItem::FlagHighlighted, false);
        tie.FromScene();
    }

    void namePlacement_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<int>("nameRotation");
        // Turned 90° as kind 1, the name goes 35.433… to the right of the tie and is turned 270°.
        // Upside down as kind 0, it stays on the tie's position unturned. Unturned as kind 2, it
        // goes 35.433… above.
        QTest::addRow("turned line") << 90 << 1 << QPointF(10 + 35.43307086614173, 20) << 270;
        QTest::addRow("box upside down") << 180 << 0 << QPointF(10, 20) << 0;
        QTest::addRow("line") << 0 << 2 << QPointF(10, 20 - 35.43307086614173) << 0;
    }

    void namePlacement()
    {
        QFETCH(int, rotation);
        QFETCH(int, kind);
        QFETCH(QPointF, place);
        QFETCH(int, nameRotation);
        TGraphicsNetTieSchItem tie;
        tie.setPos(10, 20);
        tie.setRotation(rotation);
        tie.symbol = kind;
        tie.UpdateNamePos();
        QCOMPARE(tie.nameText->RotationInt(), nameRotation);
        // The positions come from rotated offsets, so they are compared within 1e-9 rather than
        // exactly.
        QVERIFY(std::abs(tie.nameText->pos().x() - place.x()) < 1e-9);
        QVERIFY(std::abs(tie.nameText->pos().y() - place.y()) < 1e-9);
    }

    void tieElement_data()
    {
        QTest::addColumn<QString>("xml");
        // A new tie writes no symbol, rot, nrot or nvis attributes; the default values are left
        // out.
        QTest::addRow("new") << "<tie cid=\"0\" x=\"0\" y=\"0\" name=\"NetTie\" x1=\"0\" y1=\"0\"/>";
        QTest::addRow("example") << "<tie cid=\"3\" x=\"20\" y=\"15\" symbol=\"1\" name=\"NetTie\" x1=\"20\" y1=\"18\"/>";
        QTest::addRow("all") << "<tie cid=\"-7\" x=\"1.5\" y=\"-2\" symbol=\"2\" rot=\"90\" name=\"NT &quot;1&quot;\" x1=\"4\" "
                                "y1=\"-2\" nrot=\"270\" nvis=\"n\"/>";
    }

    void tieElement()
    {
        QFETCH(QString, xml);
        TGraphicsNetTieSchItem tie;
        QString line = xml;
        int index = 0;
        QVERIFY(tie.FromXml(line, QStringList(), index));
        // A name read with &quot; is written back with single quotes, so the expected text is
        // rewritten the same way.
        QCOMPARE(tie.ToXml(), xml.replace("&quot;", "'"));
        QString again = tie.ToXml();
        TGraphicsNetTieSchItem read;
        // The text written by the first tie is read into a fresh tie, and must then be written
        // again unchanged.
        QVERIFY(read.FromXml(again, QStringList(), index));
        QCOMPARE(read.ToXml(), again);
    }

    void symbolAttribute_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("after");
        // Starting from 1, the value "2" is taken, "3" leaves 1 in place, and starting from 2, "0"
        // leaves 2 in place.
        QTest::addRow("2 is taken") << 1 << "2" << 2;
        QTest::addRow("3 is not") << 1 << "3" << 1;
        QTest::addRow("0 is not") << 2 << "0" << 2;
    }

    void symbolAttribute()
    {
        QFETCH(int, before);
        QFETCH(QString, value);
        QFETCH(int, after);
        TGraphicsNetTieSchItem tie;
        tie.symbol = before;
        QString line = "<tie cid=\"1\" x=\"0\" y=\"0\" symbol=\"" + value + "\" name=\"T\"/>";
        int index = 0;
        tie.FromXml(line, QStringList(), index);
        QCOMPARE(tie.symbol, after);
        // Without an nvis attribute the name stays visible.
        QVERIFY(tie.nameVisible);
    }

    void wireEndTouches_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("linked");
        // Both wires are shifted by the same offset, so both pins link or neither does. The row
        // names give |dx|+|dy|: 0.005 links and 0.012 does not.
        QTest::addRow("0.005 away") << QPointF(0.003, 0.002) << true;
        QTest::addRow("0.012 away") << QPointF(0.006, -0.006) << false;
    }

    void wireEndTouches()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, linked);
        Fixture f(offset);
        const QVector<TGraphicsItem*> links = f.tie->Connect({});
        // Six entries means both pins linked; an empty list means neither did.
        QCOMPARE(links.size(), linked ? 6 : 0);
        QCOMPARE(f.tie->pin1->linkedSection == f.left.get(), linked);
        QCOMPARE(f.tie->pin2->linkedSection == f.right.get(), linked);
        f.tie->FromScene();
    }

    void connectDisconnectConnect()
    {
        Fixture f;
        const QVector<TGraphicsItem*> links = f.tie->Connect({});
        // The list holds one triple per pin: the pin, the wire, and a code. Code 1 goes with
        // left's second end (link2) and code 0 with right's first end (link1), as the next two
        // checks show.
        QCOMPARE(links, (QVector<TGraphicsItem*>{f.tie->pin1, f.left.get(), TLinkList::Code(1), f.tie->pin2,
                                                 f.right.get(), TLinkList::Code(0)}));
        QCOMPARE(f.left->link2, f.tie->pin1);
        QCOMPARE(f.right->link1, f.tie->pin2);
        // Disconnect given a list undoes exactly those links and returns the list, so the same
        // list can be replayed with Connect.
        QCOMPARE(f.tie->Disconnect(links), links);
        QVERIFY(!f.left->link2 && !f.right->link1);
        QVERIFY(!f.tie->pin1->linkedSection && !f.tie->pin2->linkedSection);
        QCOMPARE(f.tie->Connect(links), links);
        QCOMPARE(f.left->link2, f.tie->pin1);
        QCOMPARE(f.tie->pin2->linkedSection, f.right.get());
        // Given an empty list, Disconnect removes every current link and returns them in the same
        // layout Connect produced.
        QCOMPARE(f.tie->Disconnect({}), links);
        QVERIFY(!f.left->link2 && !f.right->link1);

        // With pin 1 linked already, only pin 2 is linked.
        f.tie->Connect({f.tie->pin1, f.left.get(), TLinkList::Code(1)});
        const QVector<TGraphicsItem*> second = f.tie->Connect({});
        QCOMPARE(second, (QVector<TGraphicsItem*>{f.tie->pin2, f.right.get(), TLinkList::Code(0)}));
        f.tie->FromScene();
        // Deleting the tie leaves both wires open.
        f.tie.reset();
        QVERIFY(!f.left->link2 && !f.right->link1);
    }

    void foreignPinsInAListAreIgnored()
    {
        Fixture f;
        TGraphicsNetTieSchItem other;
        // The triple names a pin of another tie, so it is skipped: neither that pin nor the wire
        // gets linked.
        f.tie->Connect({other.pin1, f.left.get(), TLinkList::Code(1)});
        QVERIFY(!f.left->link2);
        QVERIFY(!other.pin1->linkedSection);
        f.tie->FromScene();
    }

    void moveTakesTheName()
    {
        TGraphicsNetTieSchItem tie;
        tie.Move(QPointF(3, 4));
        QCOMPARE(tie.pos(), QPointF(3, 4));
        // The name text is not a child of the tie, so Move shifts it by the same offset itself.
        QCOMPARE(tie.nameText->pos(), QPointF(3, 4));
    }

    void copyAndStream()
    {
        TGraphicsNetTieSchItem tie;
        tie.symbol = 2;
        tie.cid = 42;
        tie.SetName("NT1");
        tie.SetNameVisible(false);
        tie.setPos(5, 6);
        tie.nameText->setPos(7, 8);
        std::unique_ptr<TGraphicsItem> copy(tie.CreateCopy());
        QCOMPARE(copy->ToXml(), tie.ToXml());
        auto* copied = static_cast<TGraphicsNetTieSchItem*>(copy.get());
        // The copy owns new pins parented to itself, placed where the source's pins were.
        QCOMPARE(copied->pin1->parentItem(), copy.get());
        QCOMPARE(copied->pin2->pos(), tie.pin2->pos());

        std::unique_ptr<TGraphicsItem> read(FromRecord(Record(&tie)));
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemNetTieSch));
        auto* readTie = static_cast<TGraphicsNetTieSchItem*>(read.get());
        QCOMPARE(readTie->symbol, 2);
        QCOMPARE(readTie->cid, 42);
        QCOMPARE(readTie->Name(), QString("NT1"));
        QVERIFY(!readTie->nameVisible);
        // Symbol, cid, name and name visibility all survive the record round trip, and the records
        // match byte for byte.
        QCOMPARE(Record(read.get()), Record(&tie));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestNetTieSchItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_netTieSchItem.moc"
