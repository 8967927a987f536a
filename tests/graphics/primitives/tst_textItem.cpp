/*
 * Qt Test cases for the text primitive. They cover defaults, stroke width, glyph and line layout,
 * XML and binary record round trips, and Gerber aperture and output. initTestCase loads the fonts
 * once and adds a small "Test" charset with two known glyphs, so positions can be traced by hand.
 * init clears the settings store before each test. main builds the TApplication whose Instance
 * initTestCase uses, then runs the slots.
 */
#include "graphics/primitives/TGraphicsTextItem.h"
#include "../RecordStreams.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/fonts/TCharSet.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QtTest>

namespace {

// A package stand-in for the labels' aperture.
class FakePackage : public TGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, QStyleOptionGraphicsItem const*, QWidget*) override {}
    // Only the package type matters here: the item has an empty bound and paints nothing.
    int type() const override { return Selvane::ItemPackage; }
};

QByteArray Block(TGraphicsTextItem* text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Uses the same stream version that blockOfANewText writes its expected bytes with.
    out.setVersion(17);
    out << text;
    return bytes;
}

} // namespace

class TestTextItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TApplication* app = TApplication::Instance();
        QVERIFY(app->LoadFonts());
        // "A" is 400 units wide and runs corner to corner of its cell; "B" is a 100-unit stroke.
        auto* test = new TCharSet(QStringLiteral("Test"));
        TChar a;
        a.polylines << (QPolygonF() << QPointF(0, 0) << QPointF(400, 500));
        a.width = 400;
        TChar b;
        b.polylines << (QPolygonF() << QPointF(0, 500) << QPointF(100, 0));
        b.width = 100;
        test->chars.insert('A', a);
        test->chars.insert('B', b);
        // Flagged as loaded and added to the application's charset list, so the font string
        // "Vector, Test, 12" resolves to it.
        test->loaded = true;
        app->charSets.append(test);
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void newText()
    {
        TGraphicsTextItem text;
        QCOMPARE(text.type(), int(Selvane::ItemText));
        QCOMPARE(text.align, 1);
        QVERIFY(text.antialias);
        QCOMPARE(text.lineWidth, 0.0f);
        QVERIFY(text.IsFlag(TGraphicsItem::FlagClassB));
        // The default font is the vector GOST Type B at size 12, which is 50 pixels.
        QCOMPARE(text.font.toString(), QString("Vector, GOST Type B, 12"));
        QCOMPARE(text.font.font.pixelSize(), 50);
        text.text = QStringLiteral("R1");
        text.UpdatePath(false);
        QVERIFY(text.polygons.isEmpty());
        // A detached item builds no polygons and keeps a zero bound.
        QCOMPARE(text.bound, QRectF(0, 0, 0, 0));
        TWorkspace ws(Selvane::WorkspaceSchematic);
        text.ToScene(&ws);
        QVERIFY(!text.polygons.isEmpty());
        QVERIFY(text.bound.width() > 0);
        // Once in a workspace the text is laid out and rotates about the centre of its bound.
        QCOMPARE(text.transformOriginPoint(), text.bound.center());
        // Takes the item back out of the workspace before both are destroyed.
        text.FromScene();
    }

    void strokeWidth_data()
    {
        QTest::addColumn<float>("lineWidth");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<float>("width");
        // A zero width falls back to 7 and bold doubles it to 14. A width below the least also
        // falls back, while 3 is kept as given.
        QTest::addRow("default") << 0.0f << false << 7.0f;
        QTest::addRow("bold") << 0.0f << true << 14.0f;
        QTest::addRow("below the least") << 0.005f << false << 7.0f;
        QTest::addRow("own") << 3.0f << false << 3.0f;
    }
    void strokeWidth()
    {
        QFETCH(float, lineWidth);
        QFETCH(bool, bold);
        QFETCH(float, width);
        TGraphicsTextItem text;
        text.text = QStringLiteral("A");
        if (bold)
            text.font.font.setWeight(QFont::Bold);
        text.SetLineWidth(lineWidth);
        text.UpdatePath(true);
        QCOMPARE(text.width, width);
    }

    void glyphsAdvance()
    {
        TGraphicsTextItem text;
        text.font.fromString(QStringLiteral("Vector, Test, 12"));
        text.text = QStringLiteral("AB");
        text.UpdatePath(true);
        QCOMPARE(text.polygons.size(), 2);
        const double gap = TGraphicsTextItem::AlignGap;
        // Glyph units scale by 1/8 and sit in a 62.5-high cell above the baseline. Charset point
        // (0, 0) lands at (gap, -62.5) and (400, 500) lands at (50 + gap, 0).
        QCOMPARE(text.polygons[0].first(), QPointF(gap, -62.5));
        QCOMPARE(text.polygons[0].last(), QPointF(50 + gap, 0));
        // 400 / 8 + 7 + 5: the second glyph starts 62 units on.
        QVERIFY(qAbs(text.polygons[1].first().x() - (62 + gap)) < 1e-5);
        QCOMPARE(text.bound.left(), gap);
        // The bound ends after B's 100 / 8 = 12.5 units.
        QVERIFY(qAbs(text.bound.right() - (62 + 12.5 + gap)) < 1e-5);
        // A code the font lacks advances by 130 and draws nothing.
        text.text = QStringLiteral("ZB");
        text.UpdatePath(true);
        QCOMPARE(text.polygons.size(), 1);
        // The missing code draws nothing, so only B's stroke is left.
        QVERIFY(qAbs(text.polygons[0].first().x() - (130 / 8.0 + 12 + gap)) < 1e-5);
    }

    void lineLayout_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("align");
        QTest::addColumn<QList<double>>("tops");
        QTest::addColumn<double>("firstX");
        // Lines are 50 apart. With two lines the first top is -125.
        QTest::addRow("two lines, left") << "A\nA" << 1 << QList<double>{-125, -75} << TGraphicsTextItem::AlignGap;
        // A line of "A" is 50 + 7 wide: the glyph and the stroke width.
        QTest::addRow("two lines, centred") << "A\nA" << 132 << QList<double>{-62.5, -12.5} << -28.5;
        QTest::addRow("right") << "A" << 2 << QList<double>{-62.5} << -57 - TGraphicsTextItem::AlignGap;
        QTest::addRow("other alignment") << "A" << 4 << QList<double>{-62.5} << 57.0;
        // The line of blanks draws nothing but still takes its space, so the two tops are 100
        // apart.
        QTest::addRow("blank line counted") << "A\n   \nA" << 1 << QList<double>{-187.5, -87.5}
                                            << TGraphicsTextItem::AlignGap;
    }
    void lineLayout()
    {
        QFETCH(QString, content);
        QFETCH(int, align);
        QFETCH(QList<double>, tops);
        QFETCH(double, firstX);
        TGraphicsTextItem text;
        text.font.fromString(QStringLiteral("Vector, Test, 12"));
        text.text = content;
        text.align = align;
        text.UpdatePath(true);
        QCOMPARE(text.polygons.size(), tops.size());
        for (int i = 0; i < tops.size(); ++i)
            QCOMPARE(text.polygons[i].first().y(), tops[i]);
        // Only the first polygon's X is checked against the alignment.
        QCOMPARE(text.polygons[0].first().x(), firstX);
    }

    void unknownFontKeepsTheBox()
    {
        TGraphicsTextItem text;
        text.text = QStringLiteral("R1");
        text.UpdatePath(true);
        const QRectF box = text.bound;
        QVERIFY(!box.isEmpty());
        text.font.font.setFamily(QStringLiteral("Nowhere"));
        text.UpdatePath(true);
        QVERIFY(text.polygons.isEmpty());
        // A family that does not resolve builds no polygons but keeps the last bound.
        QCOMPARE(text.bound, box);
        text.font.font.setFamily(QStringLiteral("GOST Type B"));
        text.text.clear();
        text.UpdatePath(true);
        // Empty text resets the bound to zero and the transform origin to the item origin.
        QCOMPARE(text.bound, QRectF(0, 0, 0, 0));
        QCOMPARE(text.transformOriginPoint(), QPointF(0, 0));
    }

    void labelPaths()
    {
        // Empty text and an unknown family both give an empty path.
        QVERIFY(TGraphicsTextItem::CreateTextPath(QString(), "Simple", 20, 1).isEmpty());
        QVERIFY(TGraphicsTextItem::CreateTextPath("R1", "Nowhere", 20, 1).isEmpty());
        const QPainterPath one = TGraphicsTextItem::CreateTextPath("W", "Simple", 20, 1);
        QVERIFY(!one.isEmpty());
        // A single-line path is centred on the origin.
        QVERIFY(QLineF(one.boundingRect().center(), QPointF(0, 0)).length() < 1e-9);
        int lines = 0;
        const QPainterPath wrapped = TGraphicsTextItem::CreateTextPath("AAAA AAAA AAAA", "Simple", 20, 8, lines);
        QVERIFY(lines > 0);
        // The overload with a line count reports lines and gives a path taller than 20.
        QVERIFY(wrapped.boundingRect().height() > 20);
    }

    void geometry()
    {
        TGraphicsTextItem text;
        text.setPos(5, 6);
        QCOMPARE(text.Geometry(), QPolygonF() << QPointF(5, 6));
        text.SetGeometry(QPolygonF() << QPointF(1, 1) << QPointF(2, 2));
        // The geometry is the position alone, so a two-point polygon is ignored.
        QCOMPARE(text.pos(), QPointF(5, 6));
        text.SetGeometry(QPolygonF() << QPointF(1, 1));
        QCOMPARE(text.pos(), QPointF(1, 1));
    }

    void xmlOfASimpleText()
    {
        TGraphicsTextItem text;
        text.text = QStringLiteral("R1");
        text.setPos(10 * TXmlFunc::sceneUnitsPerMm, -5 * TXmlFunc::sceneUnitsPerMm);
        text.SetLayer(Selvane::SchPrimitive);
        // The Y of -5 mm is written as 5, and default font attributes are left out.
        QCOMPARE(text.ToXml(), QString("<text x=\"10\" y=\"5\" size=\"12\" layer=\"15\">R1</text>"));
    }

    void xmlOfATrueTypeText()
    {
        TGraphicsTextItem text;
        text.text = QStringLiteral("T");
        text.font.fromString(QStringLiteral("TrueType, Arial, 10, bold"));
        text.align = Qt::AlignCenter;
        text.setRotation(90);
        text.SetLayer(Selvane::SchPrimitive);
        text.SetMirrorH(true);
        text.SetMirrorV(true);
        const QString xml = text.ToXml();
        QCOMPARE(xml, QString("<text x=\"0\" y=\"0\" vector=\"n\" font=\"Arial\" size=\"10\" align=\"c\" bold=\"y\" "
                              "rot=\"90\" mirror=\"hv\" layer=\"15\">T</text>"));
        TGraphicsTextItem back;
        QString line = xml;
        int index = 1;
        // index 1 is the line after the single list entry, as for any one-line element.
        QVERIFY(back.FromXml(line, QStringList{xml}, index));
        QVERIFY(!back.font.vector);
        QCOMPARE(back.font.toString(), QString("TrueType, Arial, 10, bold"));
        QCOMPARE(back.ToXml(), xml);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("lineCount");
        QTest::addRow("one line") << "R1" << 1;
        QTest::addRow("two lines") << "A\nB" << 4;
        QTest::addRow("markup") << "a<b & c>d \"q\"" << 1;
        QTest::addRow("closing tag inside") << "x</text>y" << 1;
        // The "</text>" line inside the text must be written so that it does not end the element
        // early.
        QTest::addRow("closing tag as a line") << "x\n</text>\ny" << 5;
        QTest::addRow("reference-like") << "&lt; &amp;" << 1;
        // Multi-line texts write the opening line, one line per text line, and a closing line.
        // "A\n" therefore takes 4: the opening line, A, an empty line and the closing line.
        QTest::addRow("trailing empty line") << "A\n" << 4;
        QTest::addRow("empty") << "" << 1;
        QTest::addRow("line break alone") << "\n" << 4;
        QTest::addRow("two line breaks") << "\n\n" << 5;
        QTest::addRow("leading line break") << "\nB" << 4;
        QTest::addRow("blanks at the ends") << " R1 " << 1;
    }
    // Texts with "<" or "&" used to be written raw and read back cut or changed; a text opening
    // with a line break read back without it.
    void xmlRoundTrip()
    {
        QFETCH(QString, content);
        QFETCH(int, lineCount);
        TGraphicsTextItem text;
        text.text = content;
        text.font.fromString(QStringLiteral("Vector, Simple, 8, italic"));
        text.lineWidth = 2;
        text.setPos(11.811023622047244, 0);
        text.SetLayer(Selvane::SchPrimitive);
        const QString xml = text.ToXml();
        QStringList lines = xml.split('\n');
        QCOMPARE(lines.size(), lineCount);
        // A following element is appended so the reader has a line to stop before. A multi-line
        // text leaves index on it, which is at lineCount.
        lines << QStringLiteral("<next/>");
        TGraphicsTextItem back;
        QString first = lines.first();
        int index = 1;
        QVERIFY(back.FromXml(first, lines, index));
        QCOMPARE(back.text, content);
        QCOMPARE(index, lineCount == 1 ? 1 : lineCount);
        QCOMPARE(back.ToXml(), xml);
    }

    void xmlReadingEdges()
    {
        // A leading empty line is a line of the text; a missing size keeps 50; no closing line
        // takes the rest.
        QStringList lines{"<text x=\"0\" y=\"0\" size=\"0\" layer=\"15\">", "", "B", "</text>"};
        TGraphicsTextItem text;
        int index = 1;
        QVERIFY(text.FromXml(lines[0], lines, index));
        QCOMPARE(text.text, QString("\nB"));
        QCOMPARE(index, 4);
        // The size of 0 counts as missing, so the pixel size stays 50.
        QCOMPARE(text.font.font.pixelSize(), 50);
        QStringList open{"<text x=\"1\" y=\"2\">", "A", "B"};
        TGraphicsTextItem rest;
        index = 1;
        QVERIFY(rest.FromXml(open[0], open, index));
        QCOMPARE(rest.text, QString("A\nB"));
        // Without a layer attribute the layer reads as 0, and index ends past the last line.
        QCOMPARE(rest.layer, 0);
        QCOMPARE(index, 3);
    }

    void blockOfANewText()
    {
        TGraphicsTextItem text;
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(17);
        // A new text's block holds its empty text, the font string, a 0.0 double, true, false and
        // the alignment 1 as qint16, in that order.
        out << QString() << QString("Vector, GOST Type B, 12") << 0.0 << true << false << qint16(1);
        QCOMPARE(Block(&text), expected);
    }

    void recordRoundTrip()
    {
        TGraphicsTextItem text;
        text.text = QStringLiteral("U1\nxy<&");
        text.font.fromString(QStringLiteral("Vector, Simple, 8, bold"));
        text.SetLineWidth(3);
        text.align = Qt::AlignRight;
        text.setPos(10, 20);
        text.SetLayer(Selvane::SchRefDes);
        const QByteArray bytes = WriteRecord(&text);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> back = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        auto* copy = dynamic_cast<TGraphicsTextItem*>(back.get());
        QVERIFY(copy);
        QCOMPARE(copy->text, text.text);
        QCOMPARE(copy->font.toString(), text.font.toString());
        QCOMPARE(copy->lineWidth, 3.0f);
        QCOMPARE(copy->align, int(Qt::AlignRight));
        // Writing the read-back copy gives the same bytes, so nothing is lost or added on the way.
        QCOMPARE(WriteRecord(copy), bytes);
        // Cut anywhere, the record gives no item.
        for (int size : {4, 10, bytes.size() - 1}) {
            // Every truncated record must return no item and a failing stream status.
            QVERIFY(!ReadRecord(bytes.left(size), &status));
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void aperture()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsTextItem text;
        text.text = QStringLiteral("R1");
        text.ToScene(&ws);
        // The default text attached to a schematic workspace takes a round 0.593 aperture.
        QCOMPARE(text.Aperture(Selvane::TopSilk), QString("C,0.593"));
        text.FromScene();

        FakePackage package;
        // The package parent owns the new label and deletes it with itself.
        auto* value = new TGraphicsTextItem(&package);
        value->text = QStringLiteral("<Value>");
        value->UpdatePath(true);
        QCOMPARE(value->Aperture(Selvane::TopSilk), QString("C,0.593"));
        // The hook shows only reference-designator labels, so the value label gets no aperture.
        TGraphicsTextItem::packageLabelShown = [](QGraphicsItem const*, bool refDes) { return refDes; };
        QCOMPARE(value->Aperture(Selvane::TopSilk), QString());
        value->text = QStringLiteral("<RefDes>");
        QCOMPARE(value->Aperture(Selvane::TopSilk), QString("C,0.593"));
        // Resets the hook so later tests see the default behaviour.
        TGraphicsTextItem::packageLabelShown = nullptr;
    }

    void gerber()
    {
        TGraphicsTextItem text;
        text.text = QStringLiteral("A");
        text.font.font.setFamily(QStringLiteral("Nowhere"));
        // Without a resolvable font there is no Gerber output.
        QCOMPARE(text.Gerber(Selvane::TopSilk), QString());
        text.font.fromString(QStringLiteral("Vector, Test, 12"));
        // The A stroke of 50 by 62.5 scene units becomes 4.233 mm by 5.291 mm. The Y is negative
        // because Gerber Y runs opposite to the scene's.
        QCOMPARE(text.Gerber(Selvane::TopSilk), QString("X0000Y0000D02*\r\nX4233Y-5291D01*\r\n"));
        text.setPos(11.811023622047244, 0);
        text.SetMirrorH(true);
        // Mirrored strokes run back from the pen's end; the item's mirror turns them about the box.
        QVERIFY(!text.Gerber(Selvane::TopSilk).isEmpty());
        // Only checks that the mirrored output is present and starts with a coordinate.
        QVERIFY(text.Gerber(Selvane::TopSilk).startsWith("X"));
    }
};

int main(int argc, char** argv)
{
    // Constructed before qExec so TApplication::Instance is available in initTestCase.
    TApplication app(argc, argv);
    TestTextItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_textItem.moc"
