/*
 * Tests the schematic part item. Most cases build a part with Placed, which passes a small library
 * to SetGraphicsItems: two pins, a body rectangle, and "<RefDes>"/"<Value>" marker texts. The
 * cases then check defaults, XML line reading and writing, binary records, copies, pin setup,
 * linking pins to net sections, moving, grid snapping, automatic text placement, ordering and
 * mirroring. Cases that link wires first place the part on a TWorkspace with ToScene, because
 * Connect finds sections there. They end with FromScene. init clears the settings store so no
 * stored setting carries from one case into the next.
 */
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include "tests/graphics/ItemRecords.h"
#include "tests/graphics/schematic/SectionFixture.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Scale factor applied to every millimetre figure in this file, so 10 * mm is the scene distance
// for 10 mm.
constexpr double mm = 11.811023622047244;

// New pin with the given number, position and turn. The caller's list holds it until the Library
// destructor deletes it.
TGraphicsPinItem* Pin(QString const& number, QPointF const& at, double rotation)
{
    auto* pin = new TGraphicsPinItem();
    pin->SetNumber(number);
    pin->setPos(at);
    pin->setRotation(rotation);
    return pin;
}

// Text item holding a marker. The part takes "<RefDes>" and "<Value>" for its reference and value
// texts, as the refDesText and valueText checks below show.
TGraphicsLinkedTextItem* Marker(QString const& text, QPointF const& at)
{
    auto* marker = new TGraphicsLinkedTextItem(TFont());
    marker->text = text;
    marker->setPos(at);
    return marker;
}

// A library part: pin 1 pointing right, pin 2 pointing left (at 25.4 mm spacing so both ends lie on
// the grid), a body rectangle and the two marker texts.
struct Library {
    // Owned by the Library, which deletes every item when it goes out of scope, at the end of
    // Placed or of the test using it.
    QList<TGraphicsItem*> items;
    Library()
    {
        items << Pin(QStringLiteral("1"), QPointF(10 * mm, 0), 0);
        items << Pin(QStringLiteral("2"), QPointF(-10 * mm, 0), 180);
        auto* body = new TGraphicsRectItem();
        body->rect = QRectF(-10 * mm, -5 * mm, 20 * mm, 10 * mm);
        items << body;
        items << Marker(QStringLiteral("<RefDes>"), QPointF(0, -7 * mm));
        items << Marker(QStringLiteral("<Value>"), QPointF(0, 7 * mm));
    }
    ~Library() { qDeleteAll(items); }
};

// Part U1 of an LM358 with the given part number. Number 0 shows the bare reference; any other
// number adds a suffix, e.g. 2 gives "U1.2".
std::unique_ptr<TGraphicsPartItem> Placed(quint8 number = 0)
{
    Library library;
    auto part = std::make_unique<TGraphicsPartItem>();
    part->SetGraphicsItems(library.items, true);
    part->componentName = QStringLiteral("LM358");
    part->partNumber = number;
    part->SetRefDes(QStringLiteral("U1"));
    part->SetValue(QStringLiteral("LM358"));
    return part;
}

// Scene point at the far end of the pin, length along its own x axis. This is the point where wire
// ends are linked.
QPointF End(TGraphicsPinItem* pin)
{
    return pin->mapToScene(QPointF(pin->length, 0));
}

// Connect returns three entries per link. The third is a small integer carried in a pointer, and
// EndOf builds that value for comparison. In connectThreshold, 1 goes with the wire's second end
// being linked.
TGraphicsItem* EndOf(int e)
{
    return reinterpret_cast<TGraphicsItem*>(quintptr(e));
}

} // namespace

class TestPartItem : public QObject
{
    Q_OBJECT
private slots:
    // Text bounds and the placement checks below depend on loaded fonts.
    void initTestCase() { QVERIFY(TApplication::Instance()->LoadFonts()); }
    void init() { TSettings::Store()->clear(); }

    void newPart()
    {
        TGraphicsPartItem part;
        QCOMPARE(part.type(), int(Selvane::ItemPart));
        QCOMPARE(part.layer, int(Selvane::SchPart));
        QVERIFY(part.IsFlag(TGraphicsItem::FlagClassA) && part.IsFlag(TGraphicsItem::FlagClassB));
        QVERIFY(part.valueVisible && part.refDesVisible);
        QVERIFY(!part.isNew);
        auto placed = Placed();
        // The tooltip stays empty even though a reference and value are set.
        QCOMPARE(placed->CreateTooltip(), QString());
        QCOMPARE(placed->PinItems().size(), 2);
        QVERIFY(placed->valueText->isVisible());
    }

    void refDesShowsPartNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        // Only the shown text takes the suffix: number 2 with refdes "U1" reads "U1.2".
        QTest::addRow("second part") << 2 << QStringLiteral("U1.2");
        QTest::addRow("single part") << 0 << QStringLiteral("U1");
    }
    void refDesShowsPartNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, shown);
        auto part = Placed(quint8(number));
        QCOMPARE(part->refDesText->text, shown);
        // The stored refDes and the XML refdes attribute keep the bare "U1" whatever the part
        // number.
        QCOMPARE(part->refDes, QStringLiteral("U1"));
        QVERIFY(part->ToXml().contains(QLatin1String(" refdes=\"U1\" ")));
    }

    // Each row is a part line without its closing "/>". ToXml must give it back character for
    // character, so attribute order, escaping such as "&amp;" and defaults left out all matter.
    void xmlLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("plain") << QStringLiteral(
            "<part cmp=\"LM358\" cid=\"0\" x=\"10\" y=\"-5\" refdes=\"U1\" xr=\"10\" yr=\"2\" value=\"LM358\" xv=\"10\" "
            "yv=\"-12\"");
        QTest::addRow("everything") << QStringLiteral(
            "<part cmp=\"LM358\" cid=\"7\" x=\"1\" y=\"2\" num=\"2\" swap=\"1\" pins=\"3\" mirror=\"hv\" rot=\"90\" "
            "refdes=\"U&amp;2\" xr=\"3\" yr=\"4\" rotr=\"90\" lockr=\"y\" value=\"1'k\" xv=\"0\" yv=\"0\" rotv=\"270\" "
            "lockv=\"y\"");
        // The component name is the sheet's to set: the line reader leaves it.
        QTest::addRow("mirrored v") << QStringLiteral(
            "<part cmp=\"LM358\" cid=\"0\" x=\"0\" y=\"0\" mirror=\"v\" refdes=\"\" xr=\"0\" yr=\"0\" value=\"\" xv=\"0\" "
            "yv=\"0\"");
    }
    void xmlLine()
    {
        QFETCH(QString, line);
        auto part = Placed();
        // A self-closed line has no pin lines after it, so FromXml must leave the index where it
        // was.
        QString closed = line + QStringLiteral("/>");
        int index = 1;
        QVERIFY(part->FromXml(closed, QStringList() << closed, index));
        QCOMPARE(index, 1);
        QCOMPARE(part->ToXml(), line);
    }

    // Component ids are 16-bit: one out of range is reported and not cut into another component's id.
    void componentIdOutOfRange_data()
    {
        // "taken" is the id the part must hold afterwards. 0 marks a rejected value, which must
        // also log the warning.
        QTest::addColumn<QString>("cid");
        QTest::addColumn<int>("taken");
        QTest::addRow("largest") << "65535" << 65535;
        QTest::addRow("one above") << "65536" << 0;
        // 70000 would become 4464 (70000 − 65536) if simply truncated to 16 bits. It must come out
        // as 0 instead.
        QTest::addRow("cut to 4464") << "70000" << 0;
        QTest::addRow("negative") << "-1" << 0;
    }

    void componentIdOutOfRange()
    {
        QFETCH(QString, cid);
        QFETCH(int, taken);
        auto part = Placed();
        QString line = QStringLiteral("<part cmp=\"LM358\" cid=\"%1\" x=\"0\" y=\"0\"/>").arg(cid);
        // ignoreMessage also makes the test fail if the exact warning is not logged.
        if (taken == 0)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Part component id out of range, not taken: " + cid));
        int index = 1;
        QVERIFY(part->FromXml(line, QStringList() << line, index));
        QCOMPARE(int(part->componentId), taken);
    }

    // Attributes added to a minimal line, with the part number, pin mode and mirror flags each
    // must yield.
    void xmlAttributes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("pins");
        QTest::addColumn<bool>("mirrorH");
        QTest::addColumn<bool>("mirrorV");
        // num="258" gives part number 2 (258 − 256): the number is kept in 8 bits with
        // wrap-around, unlike the component id.
        QTest::addRow("num 258") << QStringLiteral("num=\"258\"") << 2 << 0 << false << false;
        // pins="5" is not taken and pins="4" is, so the mode stays 0 for 5.
        QTest::addRow("pins 5") << QStringLiteral("pins=\"5\"") << 0 << 0 << false << false;
        QTest::addRow("pins 4") << QStringLiteral("pins=\"4\"") << 0 << 4 << false << false;
        QTest::addRow("mirror vh") << QStringLiteral("mirror=\"vh\"") << 0 << 0 << true << true;
        // Mirror letters are matched case-sensitively: "H" sets no flag while "vh" sets both.
        QTest::addRow("mirror H") << QStringLiteral("mirror=\"H\"") << 0 << 0 << false << false;
    }
    void xmlAttributes()
    {
        QFETCH(QString, attributes);
        QFETCH(int, number);
        QFETCH(int, pins);
        QFETCH(bool, mirrorH);
        QFETCH(bool, mirrorV);
        auto part = Placed();
        QString line = QStringLiteral("<part cmp=\"A\" x=\"0\" y=\"0\" refdes=\"U3\" %1/>").arg(attributes);
        int index = 1;
        QVERIFY(part->FromXml(line, QStringList() << line, index));
        QCOMPARE(int(part->partNumber), number);
        QCOMPARE(int(part->pinMode), pins);
        QCOMPARE(part->IsFlag(TGraphicsItem::FlagMirrorH), mirrorH);
        QCOMPARE(part->IsFlag(TGraphicsItem::FlagMirrorV), mirrorV);
        QCOMPARE(part->refDesText->text, number ? QStringLiteral("U3.%1").arg(number) : QStringLiteral("U3"));
    }

    // An open part line is followed by pin override lines and "</part>". The index ends at 5, one
    // past the closing line. Pin 9 is not in the part, so its line is passed over without failing
    // the read.
    void pinOverrideLines()
    {
        auto part = Placed();
        TGraphicsPinItem* pin1 = part->PinItem(QStringLiteral("1"));
        TGraphicsPinItem* pin2 = part->PinItem(QStringLiteral("2"));
        QString line = QStringLiteral("<part cmp=\"A\" x=\"0\" y=\"0\" refdes=\"U3\" lockr=\"y\">");
        const QStringList lines = {
            line,
            QStringLiteral("<pin num=\"1\" style=\"2\" type=\"3\"/>"),
            QStringLiteral("<pin num=\"2\" type=\"256\"/>"),
            QStringLiteral("<pin num=\"9\" style=\"2\"/>"),
            QStringLiteral("</part>"),
        };
        int index = 1;
        QVERIFY(part->FromXml(line, lines, index));
        QCOMPARE(index, 5);
        QCOMPARE(pin1->pinStyle, int(TGraphicsPinItem::PinInverse));
        QCOMPARE(pin1->pinType, int(TGraphicsPinItem::PinOutput));
        // type="256" leaves pin 2 as passive rather than taking the number.
        QCOMPARE(pin2->pinType, int(TGraphicsPinItem::PinPassive));
        QVERIFY(part->refDesLocked);
        // The part line leaves the text's own lock alone.
        QVERIFY(!part->refDesText->IsFlag(TGraphicsItem::FlagLocked));

        // Any line other than a pin or the closing tag fails the read. The index ends at 3, one
        // past the offending "<wire/>".
        const QStringList bad = {line, QStringLiteral("<pin num=\"1\"/>"), QStringLiteral("<wire/>")};
        index = 1;
        QVERIFY(!part->FromXml(line, bad, index));
        QCOMPARE(index, 3);
    }

    void record()
    {
        auto part = Placed(3);
        part->swapLevel = 2;
        part->componentId = 9;
        part->packageName = QStringLiteral("SO8");
        part->setPos(4, 5);
        // Binary round trip through ItemRecords, checking that component name, part number, swap
        // level, package and layer survive.
        const QByteArray bytes = ItemRecords::Write(part.get());
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read && read->type() == Selvane::ItemPart);
        auto* copy = static_cast<TGraphicsPartItem*>(read.get());
        QCOMPARE(copy->componentName, QStringLiteral("LM358"));
        QCOMPARE(int(copy->partNumber), 3);
        QCOMPARE(int(copy->swapLevel), 2);
        QCOMPARE(copy->packageName, QStringLiteral("SO8"));
        QCOMPARE(copy->layer, int(Selvane::SchPart));
        // The read part is given the library items again before its reference text is checked for
        // the "U1.3" suffix.
        Library library;
        copy->SetGraphicsItems(library.items, true);
        QCOMPARE(copy->refDesText->text, QStringLiteral("U1.3"));
        // Writing the read part must reproduce the original bytes exactly.
        QCOMPARE(ItemRecords::Write(copy), bytes);
        // Every truncation from 4 bytes on, in steps of 7 (4, 11, 18 …), must leave a non-Ok
        // status, whether or not an item comes back.
        for (int cut = 4; cut < bytes.size(); cut += 7) {
            QVERIFY(!ItemRecords::Read(bytes.left(cut), &status) || status != QDataStream::Ok);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void copies()
    {
        auto part = Placed(2);
        part->SetRefDesPos(QPointF(3, 4));
        part->SetValueAngle(90);
        part->SetValueLocked(true);
        part->swapLevel = 1;
        part->pinMode = TGraphicsPartItem::PinsNumbers;
        // CreateCopy must carry the stored text position, angle, lock, swap level, pin mode and
        // both pins, so both parts write the same XML.
        std::unique_ptr<TGraphicsItem> copied(part->CreateCopy());
        auto* copy = static_cast<TGraphicsPartItem*>(copied.get());
        QCOMPARE(copy->refDesText->text, QStringLiteral("U1.2"));
        QCOMPARE(copy->storedRefDesPos, QPointF(3, 4));
        QCOMPARE(copy->ValueAngle(), 90.0);
        QVERIFY(copy->valueText->IsFlag(TGraphicsItem::FlagLocked));
        QCOMPARE(int(copy->swapLevel), 1);
        QCOMPARE(int(copy->pinMode), int(TGraphicsPartItem::PinsNumbers));
        QCOMPARE(copy->PinItems().size(), 2);
        QCOMPARE(copy->ToXml(), part->ToXml());
    }

    void pins()
    {
        auto part = Placed();
        part->pinMode = TGraphicsPartItem::PinsHidden;
        // SetupPinMode applies pinMode to every pin's name and number visibility. It has to be
        // called after the field is changed.
        part->SetupPinMode();
        for (TGraphicsPinItem* pin : part->PinItems())
            QVERIFY(!pin->nameVisible && !pin->numberVisible);
        part->pinMode = TGraphicsPartItem::PinsNames;
        part->SetupPinMode();
        QVERIFY(part->PinItem(QStringLiteral("1"))->nameVisible);
        QVERIFY(!part->PinItem(QStringLiteral("1"))->numberVisible);

        // SetupPin finds the pin by number and sets its length kind, type, style and name. The
        // length follows LengthOf for the kind.
        part->SetupPin(QStringLiteral("2"), TGraphicsPinItem::PinLong, TGraphicsPinItem::PinPower,
                       TGraphicsPinItem::PinInverse, QStringLiteral("VCC"));
        TGraphicsPinItem* pin2 = part->PinItem(QStringLiteral("2"));
        QCOMPARE(pin2->length, TGraphicsPinItem::LengthOf(TGraphicsPinItem::PinLong));
        QCOMPARE(pin2->pinType, int(TGraphicsPinItem::PinPower));
        QCOMPARE(pin2->pinStyle, int(TGraphicsPinItem::PinInverse));
        // Number "7" is not in the part: SetupPin changes nothing, and SetPinNet finds no pin and
        // returns null.
        part->SetupPin(QStringLiteral("7"), 0, 0, 0, QString());
        QCOMPARE(part->SetPinNet(QStringLiteral("7"), QString()), nullptr);
        // PinNets gives the number then the net for each pin, with an empty net for each unlinked
        // pin here.
        QCOMPARE(part->PinNets(), QStringList({QStringLiteral("1"), QString(), QStringLiteral("2"), QString()}));
    }

    void connectThreshold_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("linked");
        // Offsets are judged by Manhattan length: 0.0499 + 0.05 = 0.0999 links, while 0.05 + 0.05
        // = 0.1 does not. The limit therefore lies strictly below 0.1.
        QTest::addRow("0.0999 away") << QPointF(0.0499, 0.05) << true;
        QTest::addRow("0.1 away") << QPointF(0.05, 0.05) << false;
    }
    void connectThreshold()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, linked);
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto part = Placed();
        part->ToScene(&ws);
        TGraphicsPinItem* pin1 = part->PinItem(QStringLiteral("1"));
        // The wire's second point lies near pin 1's end, so its link2 is the end that gets linked.
        NetSection wire(End(pin1) + QPointF(5 * mm, 0), End(pin1) + offset);
        wire.ToScene(&ws);
        // An empty list makes Connect search the scene. It returns three entries for each link it
        // forms.
        const QVector<TGraphicsItem*> made = part->Connect({});
        QCOMPARE(made.size(), linked ? 3 : 0);
        QCOMPARE(pin1->linkedSection, linked ? &wire : nullptr);
        QCOMPARE(wire.link2, linked ? static_cast<TGraphicsItem*>(pin1) : nullptr);
        if (linked)
            QCOMPARE(made.at(2), EndOf(1));
        // Takes the part off the workspace before the wire, part and workspace are destroyed.
        part->FromScene();
    }

    void connectDisconnectConnect()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto part = Placed();
        part->ToScene(&ws);
        TGraphicsPinItem* pin1 = part->PinItem(QStringLiteral("1"));
        TGraphicsPinItem* pin2 = part->PinItem(QStringLiteral("2"));
        // Two wires start at pin 1: only the first colliding one is linked.
        NetSection a(End(pin1), End(pin1) + QPointF(5 * mm, 0));
        NetSection b(End(pin1), End(pin1) + QPointF(0, 5 * mm));
        NetSection c(End(pin2) + QPointF(-5 * mm, 0), End(pin2));
        for (NetSection* s : {&a, &b, &c})
            s->ToScene(&ws);
        const QVector<TGraphicsItem*> made = part->Connect({});
        // Six entries are two links of three each. The second wire at pin 1 is left unlinked.
        QCOMPARE(made.size(), 6);
        QVERIFY(pin1->linkedSection == &a || pin1->linkedSection == &b);
        QCOMPARE(pin2->linkedSection, &c);
        QCOMPARE(c.link2, pin2);
        // A linked pin is not linked again.
        QVERIFY(part->Connect({}).isEmpty());

        // An empty list disconnects every link and returns the triples, in a form Connect accepts
        // to restore them.
        const QVector<TGraphicsItem*> removed = part->Disconnect({});
        QCOMPARE(removed.size(), 6);
        QVERIFY(!pin1->linkedSection && !pin2->linkedSection);
        QVERIFY(!a.link1 && !b.link1 && !c.link2);
        // A non-empty list makes Connect replay exactly those links instead of searching, and
        // return them.
        QCOMPARE(part->Connect(removed), removed);
        QCOMPARE(c.link2, pin2);
        QCOMPARE(pin2->linkedSection, &c);
        QCOMPARE(part->Disconnect(made), made);
        QVERIFY(!pin2->linkedSection && !c.link2);
        QCOMPARE(part->Connect(made), made);
        QCOMPARE(pin2->linkedSection, &c);

        // Triples naming a pin of another part, or cut short, change nothing.
        auto other = Placed();
        // The other part owns none of the pins named in the triples, so nothing is removed.
        QVERIFY(other->Disconnect(made).isEmpty());
        // Five entries hold only one whole triple. The trailing two are ignored, so one link of
        // three entries is removed.
        QVERIFY(part->Disconnect(made.mid(0, 5)).size() == 3);
        part->FromScene();
    }

    void movesDragWires()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto part = Placed();
        part->ToScene(&ws);
        TGraphicsPinItem* pin1 = part->PinItem(QStringLiteral("1"));
        NetSection wire(End(pin1) + QPointF(5 * mm, 0), End(pin1));
        wire.ToScene(&ws);
        part->Connect({});
        // A part's geometry is the single point of its position.
        QCOMPARE(part->Geometry(), QPolygonF(QVector<QPointF>{QPointF()}));
        // A polygon of more than one point is ignored and the part stays put.
        part->SetGeometry(QPolygonF(QVector<QPointF>{QPointF(1, 2), QPointF(3, 4)}));
        QCOMPARE(part->pos(), QPointF());
        const QPointF refDes = part->RefDesPos();
        // Moving by (2 mm, 1 mm) carries the reference text with it. It drags only the linked end
        // of the wire. Point1 began at End + (5 mm, 0); after the move the end is End_old + (2 mm,
        // 1 mm). That same point is End_new + (3 mm, −1 mm), so Point1 has not moved.
        part->SetGeometry(QPolygonF(QVector<QPointF>{QPointF(2 * mm, 1 * mm)}));
        QCOMPARE(part->pos(), QPointF(2 * mm, 1 * mm));
        QCOMPARE(part->RefDesPos(), refDes + QPointF(2 * mm, 1 * mm));
        QCOMPARE(wire.Point2(), End(pin1));
        QCOMPARE(wire.Point1(), End(pin1) + QPointF(3 * mm, -1 * mm));

        // Snapping goes by the first pin only.
        part->SetGeometry(QPolygonF(QVector<QPointF>{QPointF()}));
        // With the part at the origin, the offset that brings pin 1 onto the grid is exactly where
        // the part must end up.
        const QPointF offset = ws.OffsetToGrid(pin1->scenePos(), 0);
        part->SnapToGrid();
        QCOMPARE(part->pos(), offset);
        // A second snap finds pin 1 already on the grid and leaves the position unchanged.
        part->SnapToGrid();
        QCOMPARE(part->pos(), offset);
        part->FromScene();
    }

    void autoPlacement_data()
    {
        QTest::addColumn<double>("pinFromTop");
        QTest::addColumn<bool>("topClear");
        // The rows place the pin at 1.26 mm and 1.24 mm below the box top. They pick the two
        // layouts: the reference above the box, or beside it with the value inside.
        QTest::addRow("1.26 mm") << 1.26 << true;
        QTest::addRow("1.24 mm") << 1.24 << false;
    }
    void autoPlacement()
    {
        QFETCH(double, pinFromTop);
        QFETCH(bool, topClear);
        TGraphicsPartItem part;
        QList<TGraphicsItem*> items;
        // A pin pointing up whose end is pinFromTop below the top of the part's box.
        TGraphicsPinItem* pin = Pin(QStringLiteral("1"), QPointF(0, 0), 0);
        const double length = pin->length;
        items << pin << Marker(QStringLiteral("<RefDes>"), QPointF()) << Marker(QStringLiteral("<Value>"), QPointF());
        part.SetGraphicsItems(items, false);
        part.SetRefDes(QStringLiteral("R1"));
        part.SetValue(QStringLiteral("1k"));
        // The box is set directly. Its top is at −pinFromTop mm while the pin sits at y = 0, so
        // pinFromTop is the pin's distance from the top.
        part.bound = QRectF(-5 * mm, -pinFromTop * mm, length + 10 * mm, 10 * mm);
        part.AutoPlacementRefDesAndValue();
        const QRectF r = part.bound;
        const double h = float(part.refDesText->bound.height());
        const double hv = float(part.valueText->bound.height());
        if (topClear) {
            // Clear top: the reference is centred on the top edge, and the value sits below the
            // bottom by its own height.
            QCOMPARE(part.RefDesPos(), QPointF(r.center().x(), r.top()));
            QCOMPARE(part.ValuePos(), QPointF(r.center().x(), r.bottom() + hv));
        } else {
            // Blocked top: the reference goes 10 units right of the box, one text height down. The
            // value is centred, two value heights below the top.
            QCOMPARE(part.RefDesPos(), QPointF(r.right() + 10, r.top() + h));
            QCOMPARE(part.ValuePos(), QPointF(r.center().x(), r.top() + 2 * hv));
        }
        QCOMPARE(part.TopLeft(), r.topLeft());
    }

    void ordering()
    {
        TGraphicsPartItem a;
        TGraphicsPartItem b;
        a.SetRefDes(QStringLiteral("U1"));
        b.SetRefDes(QStringLiteral("U1"));
        a.partNumber = 1;
        b.partNumber = 2;
        // With equal references, the part number decides the order.
        QVERIFY(PartsLessThan(&a, &b));
        QVERIFY(!PartsLessThan(&b, &a));
        a.SetRefDes(QStringLiteral("U10"));
        b.SetRefDes(QStringLiteral("U2"));
        // "U10" sorts before "U2", so references are not compared by their numeric value.
        QVERIFY(PartsLessThan(&a, &b));
    }

    void mirrorTurnsTexts()
    {
        auto part = Placed();
        // The text is a child of the part, so it follows the part's mirroring.
        auto* label = new TGraphicsTextItem(part.get());
        label->text = QStringLiteral("+");
        part->SetMirrorH(true);
        QVERIFY(part->IsFlag(TGraphicsItem::FlagMirrorH));
        QVERIFY(label->IsFlag(TGraphicsItem::FlagMirrorH));
        // Unlike pins, the part itself mirrors through its transform: m11 of −1 flips x. The flag
        // is passed to child texts and cleared from them again.
        QCOMPARE(part->transform().m11(), -1.0);
        part->SetMirrorH(false);
        QVERIFY(!label->IsFlag(TGraphicsItem::FlagMirrorH));
    }
};

int main(int argc, char** argv)
{
    // TApplication must exist before the tests run, for fonts and settings.
    TApplication app(argc, argv);
    TestPartItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_partItem.moc"
