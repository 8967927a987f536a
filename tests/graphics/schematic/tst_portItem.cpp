// Ports: symbols and families, name placement, mirroring by turning, linking a wire end and
// undoing it with the returned list, the `port` element and the stream block.
#include "SchematicTestTools.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/schematic/TLinkList.h"
#include "workspace/TWorkspace.h"

#include <QtTest>

#include <memory>

namespace {

using SchematicTest::FromRecord;
using SchematicTest::Record;

// Scene units per millimetre; PathPoints divides by it so that outlines can be compared as
// millimetre values.
const double mm = TXmlFunc::sceneUnitsPerMm;

// Builds a net section from a to b with the shared helper; the caller owns the result and holds it
// in a unique_ptr.
TGraphicsNetItem* Wire(QPointF const& a, QPointF const& b)
{
    return SchematicTest::Section<TGraphicsNetItem>(a, b);
}

// The points of a path in order, in mm.
QVector<QPointF> PathPoints(QPainterPath const& path)
{
    QVector<QPointF> points;
    // Each element is rounded to two decimals in mm, so an x of 2.5 mm read back from scene units
    // compares exactly as 2.5, and float noise from the scale cannot break the literal point
    // lists.
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(std::round(path.elementAt(i).x / mm * 100) / 100, std::round(path.elementAt(i).y / mm * 100) / 100);
    return points;
}

} // namespace

// Each slot builds its own port. Ports placed in a workspace with ToScene are taken out again with
// FromScene before the slot's workspace goes out of scope.
class TestPortItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any slot; the name widths measured below depend on the fonts being loaded.
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        // Stored settings are cleared before every slot, so values saved by one slot cannot change
        // the defaults seen by the next.
        TSettings::Store()->clear();
    }

    void newPort()
    {
        // A default port has symbol 21 in the supply family and a zero-length pin as its child at
        // the origin. The pin cannot be selected and hides its name and number. The name text has
        // no parent but is linked back to the port.
        TGraphicsPortItem port;
        QCOMPARE(port.type(), int(Selvane::ItemPort));
        QCOMPARE(port.symbol, 21);
        QCOMPARE(port.PortType(), int(TGraphicsPortItem::FamilySupply));
        QCOMPARE(port.layer, int(Selvane::SchPort));
        QCOMPARE(port.Net(), QString());
        QVERIFY(port.nameVisible);
        QCOMPARE(port.pin->parentItem(), &port);
        QCOMPARE(port.pin->pos(), QPointF());
        QCOMPARE(port.pin->pinLength, int(TGraphicsPinItem::PinZero));
        QCOMPARE(port.pin->length, 0.0f);
        QVERIFY(!(port.pin->QGraphicsItem::flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!port.pin->nameVisible && !port.pin->numberVisible);
        QVERIFY(!port.nameText->parentItem());
        QCOMPARE(port.nameText->type(), int(Selvane::ItemLinkedText));
        QCOMPARE(static_cast<TGraphicsLinkedTextItem*>(port.nameText)->linkedItem, &port);
        QCOMPARE(port.nameText->layer, int(Selvane::SchPortName));
        QCOMPARE(port.nameText->align, int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(port.nameText->rotation(), 0.0);
        // The name starts on the x axis at a fixed distance to the right of the origin.
        QCOMPARE(port.nameText->pos(), QPointF(100.39370078740157, 0));
    }

    void symbolOutlines()
    {
        TGraphicsPortItem port;
        // G3 draws one path that starts at the origin; PathPoints lists it in mm, so the literal
        // below reads as the drawing, stroke by stroke.
        port.SetPortSymbol(TGraphicsPortItem::SymbolG3);
        QCOMPARE(PathPoints(port.path), (QVector<QPointF>{{0, 0}, {2.5, 0}, {2.5, -2.5}, {2.5, 2.5}, {4, 1.5},
                                                          {2.5, 0}, {4, -1}, {2.5, -2.5}, {4, -3.5}}));
        QCOMPARE(port.PortType(), int(TGraphicsPortItem::FamilyGround));
        port.SetPortSymbol(TGraphicsPortItem::SymbolS2);
        QCOMPARE(PathPoints(port.path).last(), QPointF(0, 0));
        QCOMPARE(PathPoints(port.path)[3], QPointF(7.5, 0));
        QCOMPARE(port.PortType(), int(TGraphicsPortItem::FamilySupply));
        port.SetPortSymbol(TGraphicsPortItem::SymbolP3);
        QCOMPARE(port.PortType(), int(TGraphicsPortItem::FamilyPort));

        // A value without outline: no path, no sym attribute, a square shape round the origin.
        port.SetPortSymbol(5);
        // The value is kept even though it has no outline.
        QCOMPARE(port.symbol, 5);
        QVERIFY(port.path.isEmpty());
        QVERIFY(!port.ToXml().contains("sym="));
        const double m = 4.133858267716535;
        QCOMPARE(port.shape().boundingRect(), QRectF(-m, -m, 2 * m, 2 * m));
        TWorkspace ws(Selvane::WorkspaceSchematic);
        port.ToScene(&ws);
        // Once the port is in a workspace, its bounding rectangle reaches 5 / ws.scale beyond the
        // shape's half-size m on every side; with a scale of 1 the half-size becomes m + 5.
        const double shown = m + 5.0 / ws.scale;
        QCOMPARE(port.boundingRect(), QRectF(-shown, -shown, 2 * shown, 2 * shown));
        port.FromScene();
    }

    void portElement_data()
    {
        QTest::addColumn<QString>("xml");
        // ToXml must give back exactly the text that was read, so attribute order, number format
        // and every omitted default all count.
        QTest::addRow("example") << "<port sym=\"g1\" x=\"10\" y=\"5\" rot=\"90\" name=\"GND\" x1=\"10\" y1=\"-2.5\"/>";
        // Each symbol word reads and writes back unchanged; the name position x1 is given
        // explicitly.
        for (char const* word : {"p1", "p2", "p3", "g2", "g3", "s1", "s2", "s3"})
            QTest::addRow("%s", word) << QString("<port sym=\"%1\" x=\"0\" y=\"0\" name=\"N\" x1=\"8.5\" y1=\"0\"/>").arg(word);
        // The escaped ampersand survives the round trip. The other rows have no nrot or nvis and
        // still round-trip, so those attributes appear only when they differ from their defaults.
        QTest::addRow("hidden turned name")
            << "<port sym=\"p1\" x=\"-1.25\" y=\"3\" rot=\"180\" name=\"A &amp; B\" x1=\"-7\" y1=\"3\" nrot=\"270\" nvis=\"n\"/>";
    }

    void portElement()
    {
        QFETCH(QString, xml);
        TGraphicsPortItem port;
        QString line = xml;
        int index = 0;
        QVERIFY(port.FromXml(line, QStringList(), index));
        QCOMPARE(port.ToXml(), xml);
    }

    void portElementValues_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<bool>("visible");
        // An upper-case word and a missing sym both give 21, the same symbol as a new port.
        QTest::addRow("upper-case word") << " sym=\"P1\"" << 21 << true;
        QTest::addRow("no word") << "" << 21 << true;
        // Per the rows, s2 gives 22 while s3 gives 21.
        QTest::addRow("s2 is 22") << " sym=\"s2\"" << 22 << true;
        QTest::addRow("s3 is 21") << " sym=\"s3\"" << 21 << true;
        // Only the exact lower-case "n" hides the name; "N" and "no" leave it shown.
        QTest::addRow("hidden") << " nvis=\"n\"" << 21 << false;
        QTest::addRow("upper-case N") << " nvis=\"N\"" << 21 << true;
        QTest::addRow("other value") << " nvis=\"no\"" << 21 << true;
    }

    void portElementValues()
    {
        QFETCH(QString, attributes);
        QFETCH(int, symbol);
        QFETCH(bool, visible);
        TGraphicsPortItem port;
        // Only the row's attributes vary; the position and the name VCC are fixed, and VCC must
        // come back as the net.
        QString line = "<port" + attributes + " x=\"0\" y=\"0\" name=\"VCC\"/>";
        int index = 0;
        QVERIFY(port.FromXml(line, QStringList(), index));
        QCOMPARE(port.symbol, symbol);
        QCOMPARE(port.nameVisible, visible);
        QCOMPARE(port.Net(), QString("VCC"));
        // Without x1 and y1 the name stands at the scene origin.
        QCOMPARE(port.nameText->pos(), QPointF());
    }

    void mirrorTurnsThePort()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPortItem port;
        port.ToScene(&ws);
        // An unturned port mirrored horizontally is turned by 180 and flagged, while its transform
        // stays the identity, so the outline is turned rather than flipped. The name moves with it
        // to the negative x side.
        port.SetMirrorH(true);
        QCOMPARE(port.RotationInt(), 180);
        QVERIFY(port.IsFlag(TGraphicsItem::FlagMirrorH));
        QVERIFY(port.transform().isIdentity());
        QCOMPARE(port.nameText->pos(), port.GetNamePos());
        QVERIFY(port.nameText->pos().x() < 0);
        // Mirroring again in the same direction does not turn the port a second time; clearing the
        // mirror turns it back to 0.
        port.SetMirrorH(true);
        QCOMPARE(port.RotationInt(), 180);
        port.SetMirrorH(false);
        QCOMPARE(port.RotationInt(), 0);
        QVERIFY(!port.IsFlag(TGraphicsItem::FlagMirrorH));

        port.setRotation(90);
        QCOMPARE(port.nameText->pos(), port.GetNamePos());
        // At 90 degrees a horizontal mirror changes neither the turn nor the flag, while a
        // vertical mirror turns the port to 270 and sets the vertical flag.
        port.SetMirrorH(true);
        QCOMPARE(port.RotationInt(), 90);
        QVERIFY(!port.IsFlag(TGraphicsItem::FlagMirrorH));
        port.SetMirrorV(true);
        QCOMPARE(port.RotationInt(), 270);
        QVERIFY(port.IsFlag(TGraphicsItem::FlagMirrorV));
        port.FromScene();
    }

    void renamedNameStaysCentredUnlessMoved()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPortItem port;
        port.SetPortSymbol(TGraphicsPortItem::SymbolP1);
        port.setPos(100, 50);
        port.ToScene(&ws);
        // UpdateNamePos first puts the name in its computed place; later renames recentre it only
        // while it stays there.
        port.UpdateNamePos();
        port.SetName("A");
        const double narrow = port.nameText->bound.width();
        QVERIFY(narrow > 0);
        // The name's centre sits half the text width beyond a fixed gap from the port, so the near
        // edge stays put. The wider name below is shifted right by half the extra width.
        QCOMPARE(port.nameText->pos(), QPointF(100 + narrow / 2 + 70.86614173228347, 50));
        port.SetName("ABCDEF");
        const double wide = port.nameText->bound.width();
        QVERIFY(wide > narrow);
        QCOMPARE(port.nameText->pos(), QPointF(100 + wide / 2 + 70.86614173228347, 50));

        const QPointF moved = port.nameText->pos() + QPointF(0.5, 0.5);
        // Once the name has been moved away from its computed place, a rename leaves it where it
        // is.
        port.nameText->setPos(moved);
        port.SetName("Q");
        QCOMPARE(port.nameText->pos(), moved);
        port.FromScene();
    }

    void nameVisibilityFollowsTheFlag()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPortItem port;
        // Visibility set before ToScene still applies: the name goes into the port's scene, but
        // hidden.
        port.SetNameVisible(false);
        port.ToScene(&ws);
        QVERIFY(!port.nameText->isVisible());
        QCOMPARE(port.nameText->scene(), port.scene());
        // A hidden name is not highlighted with its port.
        port.SetHighlighted(true);
        QVERIFY(port.IsFlag(TGraphicsItem::FlagHighlighted));
        QVERIFY(!port.nameText->IsFlag(TGraphicsItem::FlagHighlighted));
        port.SetHighlighted(false);
        port.SetNameVisible(true);
        port.SetHighlighted(true);
        QVERIFY(port.nameText->IsFlag(TGraphicsItem::FlagHighlighted));
        port.SetHighlighted(false);
        // A disabled port refuses highlighting: the flag stays clear.
        port.setEnabled(false);
        port.SetHighlighted(true);
        QVERIFY(!port.IsFlag(TGraphicsItem::FlagHighlighted));
        port.FromScene();
        // FromScene also takes the separate name text out of the scene.
        QVERIFY(!port.nameText->scene());
    }

    void moveTakesTheName()
    {
        TGraphicsPortItem port;
        const QPointF name = port.nameText->pos();
        // The name is not a child of the port, so Move has to shift it by the same offset.
        port.Move(QPointF(10, -4));
        QCOMPARE(port.pos(), QPointF(10, -4));
        QCOMPARE(port.nameText->pos(), name + QPointF(10, -4));
    }

    void wireEndTouches_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("linked");
        // The rows differ only by 0.01 in x. Their names give the sum of the offsets, 0.09 links
        // and 0.1 does not, while their straight-line distances are about 0.064 and 0.072.
        QTest::addRow("0.09 away") << QPointF(0.05, 0.04) << true;
        QTest::addRow("0.1 away") << QPointF(0.06, -0.04) << false;
    }

    void wireEndTouches()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, linked);
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPortItem port;
        port.setPos(50, 50);
        port.ToScene(&ws);
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(50, 50) + offset, QPointF(-100, 50)));
        wire->ToScene(&ws);
        // With an empty list, Connect searches the scene for wire ends at the pin. It returns what
        // it linked as pairs of section and end code; here that is the wire with code 0 for its
        // first end.
        const QVector<TGraphicsItem*> links = port.Connect({});
        QCOMPARE(!links.isEmpty(), linked);
        QCOMPARE(port.pin->linkedSection == wire.get(), linked);
        if (linked) {
            QCOMPARE(links, (QVector<TGraphicsItem*>{wire.get(), TLinkList::Code(0)}));
            QCOMPARE(wire->link1, port.pin);
        }
        port.FromScene();
    }

    void connectDisconnectConnect()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPortItem port;
        port.ToScene(&ws);
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(-100, 0), QPointF(0, 0)));
        std::unique_ptr<TGraphicsNetItem> other(Wire(QPointF(0, 100), QPointF(0, 0)));
        wire->ToScene(&ws);
        other->ToScene(&ws);
        const QVector<TGraphicsItem*> links = port.Connect({});
        // Two free ends at the port: one link only.
        QCOMPARE(links.size(), 2);
        // Both wires end at the port with their second point; code 1 goes with link2 on the linked
        // section.
        QCOMPARE(TLinkList::CodeOf(links[1]), 1);
        auto* linked = static_cast<TGraphicsNetItem*>(links[0]);
        // The slot does not depend on which wire is chosen; it finds the other one from the
        // result.
        auto* free = linked == wire.get() ? other.get() : wire.get();
        QCOMPARE(linked->link2, port.pin);
        QVERIFY(!free->link2);
        // A second search links nothing, because the pin already holds a section.
        QVERIFY(port.Connect({}).isEmpty());

        // Disconnect with the list undoes exactly those links and returns them, so that the same
        // list can restore them through Connect.
        QCOMPARE(port.Disconnect(links), links);
        QVERIFY(!port.pin->linkedSection);
        QVERIFY(!linked->link2);
        QCOMPARE(port.Connect(links), links);
        QCOMPARE(port.pin->linkedSection, linked);
        QCOMPARE(linked->link2, port.pin);
        // With an empty list, Disconnect drops whatever the pin holds and reports it in the same
        // pair form; with nothing linked it returns empty.
        QCOMPARE(port.Disconnect({}), links);
        QVERIFY(!linked->link2);
        QVERIFY(port.Disconnect({}).isEmpty());
        port.FromScene();
    }

    void renamingThePortRenamesItsWire()
    {
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(0, 0), QPointF(100, 0)));
        // The port lives on the heap so that deleting it can be seen to clear the wire's end; the
        // link is given directly, with no scene.
        auto* port = new TGraphicsPortItem;
        port->Connect({wire.get(), TLinkList::Code(0)});
        // The new net name and colour reach the wire through the pin link.
        port->ChangeNet("VDD", Qt::green);
        QCOMPARE(port->Net(), QString("VDD"));
        QCOMPARE(wire->Net(), QString("VDD"));
        QCOMPARE(wire->altColor, QColor(Qt::green));
        delete port;
        QVERIFY(!wire->link1);
    }

    void copyKeepsNameAndPlaceButNoLink()
    {
        std::unique_ptr<TGraphicsNetItem> wire(Wire(QPointF(0, 0), QPointF(100, 0)));
        TGraphicsPortItem port;
        port.SetPortSymbol(TGraphicsPortItem::SymbolG2);
        port.setPos(30, 40);
        port.SetName("GND");
        port.SetNameVisible(false);
        port.nameText->setPos(1, 2);
        port.Connect({wire.get(), TLinkList::Code(0)});
        // The copy has its own name text and keeps the symbol, place, net, hidden flag and name
        // position, but takes no link to the wire.
        std::unique_ptr<TGraphicsItem> copy(port.CreateCopy());
        auto* copied = static_cast<TGraphicsPortItem*>(copy.get());
        QCOMPARE(copied->symbol, int(TGraphicsPortItem::SymbolG2));
        QCOMPARE(copied->pos(), QPointF(30, 40));
        QCOMPARE(copied->Net(), QString("GND"));
        QVERIFY(!copied->nameVisible);
        QCOMPARE(copied->nameText->pos(), QPointF(1, 2));
        QVERIFY(copied->nameText != port.nameText);
        QVERIFY(!copied->pin->linkedSection);
        QCOMPARE(copied->ToXml(), port.ToXml());
    }

    void streamBlock()
    {
        TGraphicsPortItem port;
        port.SetPortSymbol(TGraphicsPortItem::SymbolS2);
        port.SetName("+5V");
        port.SetNameVisible(false);
        port.setPos(12, 34);
        // Record writes the port as a stream block and FromRecord reads it into a new item;
        // writing that item again must give identical bytes.
        std::unique_ptr<TGraphicsItem> read(FromRecord(Record(&port)));
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemPort));
        auto* readPort = static_cast<TGraphicsPortItem*>(read.get());
        QCOMPARE(readPort->symbol, 22);
        QCOMPARE(PathPoints(readPort->path), PathPoints(port.path));
        QCOMPARE(readPort->Net(), QString("+5V"));
        QVERIFY(!readPort->nameVisible);
        QCOMPARE(Record(read.get()), Record(&port));
    }

    void streamNetFieldDoesNotRename()
    {
        TGraphicsPortItem port;
        port.SetName("A");
        QByteArray bytes = Record(&port);
        // The block's fourth field, the net, is the last "A" of the block; another value there
        // leaves the name as it was.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(17);
        TGraphicsPortItem other;
        other.SetName("A");
        out << qint32(Selvane::ItemPort);
        out << static_cast<TGraphicsPenItem*>(&other);
        // The block follows the same field order but puts symbol 20 first and "B" in the net
        // field.
        out << qint8(20) << QString("A") << true << QString("B");
        out << QPointF() << qint16(Selvane::SchPort) << 0.0 << QColor() << QString("B") << qint16(0);
        std::unique_ptr<TGraphicsItem> read(FromRecord(bytes));
        QVERIFY(read);
        QCOMPARE(read->Net(), QString("A"));
        // The symbol comes back as 20, so the block was read, yet the net stays as the name "A".
        QCOMPARE(static_cast<TGraphicsPortItem*>(read.get())->symbol, 20);
    }
};

int main(int argc, char** argv)
{
    // TApplication must exist before the test object, since the slots reach fonts and settings
    // through TApplication::Instance and TSettings.
    TApplication app(argc, argv);
    TestPortItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_portItem.moc"
