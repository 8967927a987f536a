/*
 * Tests the schematic pin item. The cases cover defaults, XML round trips and reading fallbacks,
 * overlined names, and where the name and number texts stand relative to their bounds. They also
 * check how the texts mirror given the parent's flags and the total angle, how mirroring a pin
 * turns into rotation, the end marks Draw paints, binary records, nets and copies. Render paints a
 * pin at an origin shifted by (20, 20), and Dark samples with the same shift, so every pixel check
 * is written in the pin's own coordinates.
 */
#include "SectionFixture.h"
#include "../RecordStreams.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// A part stand-in: the parent whose turn and mirroring the pin's texts follow.
class FakePart : public TGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, QStyleOptionGraphicsItem const*, QWidget*) override {}
    // Only the type and the flags and rotation set by the tests matter here. It has no bounds and
    // paints nothing.
    int type() const override { return Selvane::ItemPart; }
};

QImage Render(TGraphicsPinItem* pin)
{
    // A 140 × 40 white canvas. The pin is drawn in black, so any pixel darker than mid-grey
    // belongs to the pin.
    QImage image(140, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(20, 20);
    pin->Draw(&painter, TGraphicsItem::ColorBlack);
    return image;
}

bool Dark(QImage const& image, double x, double y)
{
    // Coordinates are truncated to whole pixels before the shift. A grey level below 128 counts as
    // dark.
    return qGray(image.pixel(int(x) + 20, int(y) + 20)) < 128;
}

} // namespace

class TestPinItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void newPin()
    {
        TGraphicsPinItem pin;
        QCOMPARE(pin.type(), int(Selvane::ItemPin));
        QCOMPARE(pin.layer, int(Selvane::SchPin));
        // A new pin is of middle length, 59.055119 scene units.
        QCOMPARE(pin.pinLength, int(TGraphicsPinItem::PinMiddle));
        QCOMPARE(pin.length, 59.055119f);
        QCOMPARE(pin.nameText->layer, int(Selvane::SchPinName));
        QCOMPARE(pin.numberText->layer, int(Selvane::SchPinNumber));
        QCOMPARE(pin.nameText->align, int(Qt::AlignCenter));
        QVERIFY(pin.nameText->IsFlag(TGraphicsItem::FlagInner));
        QVERIFY(!pin.nameText->IsFlag(TGraphicsItem::FlagHighlightable));
        QVERIFY(pin.IsFlag(TGraphicsItem::FlagClassA) && pin.IsFlag(TGraphicsItem::FlagClassB));
        // The exact shape ignores the width argument: 2.0 and 0.0 give the same path.
        QCOMPARE(pin.shapeExact(2.0), pin.shapeExact(0.0));
        // The box reaches half the middle length (29.53) beyond both ends of the line, and is one
        // middle length tall.
        QCOMPARE(pin.boundingRect(), QRectF(-29.527559, -29.527559, 59.055119f + 59.055118, 59.055118));
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addRow("plain") << "<pin num=\"1\" name=\"A\" x=\"0\" y=\"0\" type=\"pas\" len=\"mid\"/>";
        QTest::addRow("everything") << "<pin num=\"12\" name=\"!RST\" x=\"2.5\" y=\"-5\" vis=\"name\" type=\"in\" "
                                       "dot=\"y\" len=\"long\" swap=\"200\" rot=\"90\"/>";
        QTest::addRow("hidden texts") << "<pin num=\"\" name=\"\" x=\"0\" y=\"0\" vis=\"off\" type=\"noconn\" len=\"zero\" "
                                         "rot=\"180\"/>";
        QTest::addRow("short, number only") << "<pin num=\"A\" name=\"D0\" x=\"1\" y=\"1\" vis=\"num\" type=\"pow\"/>";
        for (const char* word : {"out", "io", "hiz", "oc"})
            QTest::addRow("%s", word) << QString("<pin num=\"1\" name=\"N\" x=\"0\" y=\"0\" type=\"%1\" len=\"mid\"/>").arg(word);
        // ToXml writes "<" back as "&lt;" but ">" as plain ">", hence the replace below.
        QTest::addRow("markup in the name") << "<pin num=\"&lt;1&gt;\" name=\"a&amp;b\" x=\"0\" y=\"0\" type=\"pas\" len=\"mid\"/>";
    }
    void xmlRoundTrip()
    {
        QFETCH(QString, xml);
        TGraphicsPinItem pin;
        QString line = xml;
        int index = 1;
        // The index stays at 1 for a self-closed pin line.
        QVERIFY(pin.FromXml(line, QStringList{xml}, index));
        QString expected = xml;
        expected.replace("&gt;", ">");
        QCOMPARE(pin.ToXml(), expected);
    }

    void xmlReadingDefaults()
    {
        TGraphicsPinItem pin;
        QString line = "<pin num=\"3\" name=\"X\" x=\"1\" y=\"2\" type=\"what\"/>";
        int index = 1;
        QVERIFY(pin.FromXml(line, QStringList{line}, index));
        // Without len the pin is short, 29.527559, half the middle length. An unknown type word
        // falls back to passive.
        QCOMPARE(pin.pinLength, int(TGraphicsPinItem::PinShort));
        QCOMPARE(pin.length, 29.527559f);
        QCOMPARE(pin.pinType, int(TGraphicsPinItem::PinPassive));
        // x = 1, y = 2 read as (11.81…, −23.62…): the reader scales by the factor and flips y.
        QCOMPARE(pin.pos(), QPointF(11.811023622047244, -2 * 11.811023622047244));
        QCOMPARE(pin.Number(), QString("3"));
        QCOMPARE(pin.nameText->text, QString("X"));
        // The short length is the default, so it is not written back.
        QVERIFY(!pin.ToXml().contains("len="));
    }

    void overlines_data()
    {
        QTest::addColumn<QString>("name");
        // Each "!" marks an overline point. For "!A!B" the points stand before any text and after
        // "A". A trailing "!" in "AB!" gives two points at "AB".
        QTest::addColumn<QStringList>("marks"); // visible text before each overline point
        QTest::addRow("first character") << "!A!B" << QStringList{"", "A"};
        QTest::addRow("whole name") << "!AB" << QStringList{"", "AB"};
        QTest::addRow("mark at the end") << "AB!" << QStringList{"AB", "AB"};
        QTest::addRow("no mark") << "AB" << QStringList{};
    }
    void overlines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, marks);
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPinItem pin;
        pin.SetName(name);
        // SetName only stores the name. The text loses its "!" marks and gets its overline points
        // once the pin is on a workspace.
        QVERIFY(pin.nameText->aboveLines.isEmpty()); // computed only on a workspace
        pin.ToScene(&ws);
        QCOMPARE(pin.nameText->text, QString(name).remove('!'));
        const QRectF box = pin.nameText->bound;
        // Overlines run two text widths above the top of the text's box.
        const double y = box.top() - 2 * double(pin.nameText->width);
        QVector<QPointF> expected;
        for (const QString& before : marks)
            expected << QPointF(box.left() + pin.nameText->font.TextWidth(before), y);
        QCOMPARE(pin.nameText->aboveLines, expected);
        pin.FromScene();
    }

    // Whenever the fonts are given, on a scene or off it, the texts stand by their boxes once the
    // pin is shown: the name ending 5 units before the body end, the number from 7 units on above
    // the line, neither over the other.
    void textsPlacedByTheirBoxesOnceShown_data()
    {
        QTest::addColumn<bool>("fontsBeforeShown");
        QTest::addColumn<bool>("changedWhileHidden");
        QTest::addRow("fonts given off the scene") << true << false;
        QTest::addRow("fonts given on the scene") << false << false;
        QTest::addRow("fonts changed while taken off") << false << true;
    }
    // Covers three orders: fonts set off the scene, fonts set on the scene, and fonts changed
    // while the pin was off. In each case the positions must be worked out from the current boxes
    // once the pin is shown.
    void textsPlacedByTheirBoxesOnceShown()
    {
        QFETCH(bool, fontsBeforeShown);
        QFETCH(bool, changedWhileHidden);
        const TFont nameFont("Vector, Simple, 7");
        const TFont numberFont("TrueType, DejaVu Sans, 6");
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPinItem pin;
        pin.SetName("IN+");
        pin.SetNumber("3");
        if (fontsBeforeShown)
            TGraphicsPinItem::SetFonts({&pin}, nameFont, numberFont);
        pin.ToScene(&ws);
        if (!fontsBeforeShown)
            TGraphicsPinItem::SetFonts({&pin}, nameFont, numberFont);
        if (changedWhileHidden) {
            pin.FromScene();
            TGraphicsPinItem::SetFonts({&pin}, TFont("Vector, Simple, 20"), TFont("TrueType, DejaVu Sans, 20"));
            pin.ToScene(&ws);
        }
        const QRectF nameBox = pin.nameText->bound;
        const QRectF numberBox = pin.numberText->bound;
        QVERIFY(nameBox.width() > 10 && numberBox.width() > 5);
        // The name is centred 5 units before the body end. The number's left edge is 7 units past
        // it, raised by half its height.
        const QPointF namePos(-5 - nameBox.width() / 2, 0);
        const QPointF numberPos(numberBox.width() / 2 + 7, -numberBox.height() / 2);
        // Equal up to a Manhattan distance of 0.01.
        const auto near = [](QPointF const& a, QPointF const& b) { return (a - b).manhattanLength() < 0.01; };
        QVERIFY2(near(pin.nameText->pos(), namePos), qPrintable(QStringLiteral("name at %1, %2, its box %3 wide")
                                                                    .arg(pin.nameText->pos().x()).arg(pin.nameText->pos().y())
                                                                    .arg(nameBox.width())));
        QVERIFY2(near(pin.numberText->pos(), numberPos),
                 qPrintable(QStringLiteral("number at %1, %2, its box %3 x %4").arg(pin.numberText->pos().x())
                                .arg(pin.numberText->pos().y()).arg(numberBox.width()).arg(numberBox.height())));
        const QRectF name = pin.nameText->mapRectToParent(nameBox);
        const QRectF number = pin.numberText->mapRectToParent(numberBox);
        // Both boxes are mapped into the pin's coordinates before the overlap check.
        QVERIFY(!name.intersects(number));
        pin.FromScene();
    }

    void textMirrorTable_data()
    {
        QTest::addColumn<bool>("parentH");
        QTest::addColumn<bool>("parentV");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("textH");
        QTest::addColumn<bool>("textV");
        const int angles[] = {0, 90, 180, 270, 45};
        // Rows are the parent flags (H = row / 2, V = row % 2); columns follow angles. Row 1 at
        // 180, for example, expects the texts mirrored H but not V.
        const bool table[4][5][2] = {
            {{false, false}, {true, true}, {true, true}, {false, false}, {false, false}},
            {{false, true}, {false, true}, {true, false}, {true, false}, {false, true}},
            {{true, false}, {true, false}, {false, true}, {false, true}, {false, true}},
            {{true, true}, {false, false}, {false, false}, {true, true}, {false, false}},
        };
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                QTest::addRow("H%d V%d R%d", row / 2, row % 2, angles[column])
                    << bool(row / 2) << bool(row % 2) << angles[column] << table[row][column][0]
                    << table[row][column][1];
    }
    void textMirrorTable()
    {
        QFETCH(bool, parentH);
        QFETCH(bool, parentV);
        QFETCH(int, angle);
        QFETCH(bool, textH);
        QFETCH(bool, textV);
        // The angle is split between the part and the pin: both count.
        FakePart part;
        // Any angle of 90 or more gives the part 90 and the pin the rest plus 360. For 270 the pin
        // gets 540, which is still 270 in total.
        part.setRotation(angle >= 90 ? 90 : 0);
        part.SetSingleFlag(TGraphicsItem::FlagMirrorH, parentH);
        part.SetSingleFlag(TGraphicsItem::FlagMirrorV, parentV);
        auto* pin = new TGraphicsPinItem(&part);
        pin->SetNumber("12");
        pin->setRotation(angle - part.rotation() + 360);
        // The texts' flags are only worked out when UpdateMirror is called.
        pin->UpdateMirror();
        for (TGraphicsTextItem* text : {pin->nameText, pin->numberText}) {
            QCOMPARE(text->IsFlag(TGraphicsItem::FlagMirrorH), textH);
            QCOMPARE(text->IsFlag(TGraphicsItem::FlagMirrorV), textV);
        }
        const double h = pin->numberText->bound.height() / 2;
        // The number's y flips sign with its vertical mirror: +h when mirrored, −h otherwise.
        QCOMPARE(pin->numberText->pos().y(), textV ? h : -h);
    }

    void pinsMirrorByTurning()
    {
        TGraphicsPinItem pin;
        pin.setRotation(90);
        // A vertical pin is unchanged by a horizontal mirror, so no turn and no flag.
        pin.SetMirrorH(true);
        QCOMPARE(pin.rotation(), 90.0);
        QVERIFY(!pin.IsFlag(TGraphicsItem::FlagMirrorH));
        pin.SetMirrorV(true);
        // Mirroring turns the pin rather than flipping it: 90 becomes 270. The flag is kept for
        // the texts while the transform stays the identity.
        QCOMPARE(pin.rotation(), 270.0);
        QVERIFY(pin.IsFlag(TGraphicsItem::FlagMirrorV));
        pin.setRotation(0);
        pin.SetMirrorH(true);
        QCOMPARE(pin.rotation(), 180.0);
        QVERIFY(pin.IsFlag(TGraphicsItem::FlagMirrorH));
        QVERIFY(pin.transform().isIdentity());
    }

    void openEndMarks()
    {
        TGraphicsPinItem pin;
        const double l = pin.length;
        QImage square = Render(&pin);
        // An unlinked passive pin ends in a square outline around the open end, with the
        // background inside.
        QVERIFY(Dark(square, l + 5.5, 0));
        QVERIFY(!Dark(square, 55, 3)); // filled with the background inside
        pin.pinType = TGraphicsPinItem::PinNoConnect;
        // A no-connect pin draws a cross there instead of the square.
        QImage cross = Render(&pin);
        QVERIFY(!Dark(cross, l + 5.5, 0));
        QVERIFY(Dark(cross, 55, 3)); // on the line from (53, 5) to (64, -5)
        NetSection wire(QPointF(l, 0), QPointF(l + 50, 0));
        // Once a wire is linked at the end, neither mark is drawn.
        QVERIFY(wire.LinkToFirst(&pin));
        QImage linked = Render(&pin);
        QVERIFY(!Dark(linked, 55, 3) && !Dark(linked, l + 5.5, 0));
    }

    void recordRoundTripOfAnUnknownType()
    {
        TGraphicsPinItem pin;
        // Type 9 has no name. It must still survive the record, while XML writes "pas" and the
        // tooltip says "Unknown".
        pin.pinType = 9;
        pin.pinStyle = TGraphicsPinItem::PinInverse;
        pin.pinLength = TGraphicsPinItem::PinLong;
        pin.SetName("!EN");
        pin.SetNumber("7");
        pin.SetNameVisible(false);
        pin.swap = -3;
        const QByteArray bytes = WriteRecord(&pin);
        std::unique_ptr<TGraphicsItem> owner = ReadRecord(bytes);
        TGraphicsItem* read = owner.get();
        auto* back = dynamic_cast<TGraphicsPinItem*>(read);
        QVERIFY(back);
        QCOMPARE(back->pinType, 9);
        // A long pin is 88.582680, one and a half middle lengths.
        QCOMPARE(back->length, 88.582680f);
        QCOMPARE(back->name, QString("!EN"));
        QVERIFY(!back->nameVisible && back->numberVisible);
        // swap is a signed 8-bit field, so −3 comes back as −3.
        QCOMPARE(back->swap, qint8(-3));
        QVERIFY(back->ToXml().contains(" type=\"pas\""));
        QCOMPARE(back->CreateTooltip(), QString("Number: 7\nType: Unknown\n"));
        // The number's left edge stands 14 units past the pin here, against 7 in the plain case
        // above.
        QCOMPARE(back->numberText->pos().x(), back->numberText->bound.width() / 2 + 14);
        // Writing the read pin must give the same bytes.
        QCOMPARE(WriteRecord(read), bytes);
    }

    void netAndCopies()
    {
        TGraphicsPinItem pin;
        pin.SetName("CLK");
        pin.SetNumber("5");
        NetSection wire(QPointF(0, 0), QPointF(10, 0));
        wire.net = "CLK_NET";
        // A pin takes its net from its linked section. The tooltip then gains a "Net:" line
        // instead of the trailing newline.
        QVERIFY(wire.LinkToLast(&pin));
        QCOMPARE(pin.Net(), QString("CLK_NET"));
        QCOMPARE(pin.CreateTooltip(), QString("Number: 5\nType: Passive\nNet: CLK_NET"));
        std::unique_ptr<TGraphicsItem> copy(pin.CreateCopy());
        auto* other = static_cast<TGraphicsPinItem*>(copy.get());
        // The copy is not linked to the wire.
        QVERIFY(!other->linkedSection);
        QCOMPARE(other->name, QString("CLK"));
        QCOMPARE(other->Number(), QString("5"));
        // Its two children are the name and number texts.
        QCOMPARE(other->childItems().size(), 2);
        *other = pin;
        // Assignment adds no second pair of texts, and leaves the wire linked to the original pin.
        QCOMPARE(other->childItems().size(), 2);
        QCOMPARE(wire.link2, &pin);
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before the tests load fonts.
    TApplication app(argc, argv);
    TestPinItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pinItem.moc"
