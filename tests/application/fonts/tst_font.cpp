/*
 * Checks how TFont reads a description made of a kind, family, point size and then bold or italic
 * flags, how toString writes it back, and how the font finds its loaded character set and measures
 * text. initTestCase loads the shipped fonts and then appends a set with two glyphs of known
 * width, which the width cases measure against. Each data table pairs an input with the values
 * expected from it, so one test body checks every row.
 */
#include "application/TApplication.h"
#include "application/fonts/TCharSet.h"
#include "application/fonts/TFont.h"

#include <QFontMetricsF>
#include <QtTest>

class TestFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every later case depends on the application's font list, so LoadFonts must have
        // succeeded before anything else runs.
        auto* app = TApplication::Instance();
        QVERIFY(app->LoadFonts());
        // A font of known widths, loaded after the shipped ones.
        auto* measured = new TCharSet("Measured");
        TChar a;
        a.polylines << (QPolygonF() << QPointF(0, 0) << QPointF(300, 400));
        // A's only polyline spans x from 0 to 300, and B's spans -50 to 150, so the width cases
        // below can be traced from these extents.
        a.UpdateWidth();
        TChar b;
        b.polylines << (QPolygonF() << QPointF(-50, 0) << QPointF(150, 400));
        b.UpdateWidth();
        measured->chars.insert('A', a);
        measured->chars.insert('B', b);
        // Set by hand because this set was built in memory and never went through LoadFonts.
        measured->loaded = true;
        app->charSets.append(measured);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("vector");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("formatted");
        // The expected pixel sizes fit truncating points × 50/12: 12 gives 50, 10 gives 41.67 and
        // so 41, 5 gives 20.8 and so 20, and 1 gives 4.
        QTest::addRow("empty is the default") << "" << true << "GOST Type B" << 50 << false << false << "Vector, GOST Type B, 12";
        QTest::addRow("truetype italic") << "TrueType, GOST Type B, 10, italic" << false << "GOST Type B" << 41 << false << true
                                         << "TrueType, GOST Type B, 10, italic";
        QTest::addRow("5 points") << "Vector, Simple, 5" << true << "Simple" << 20 << false << false << "Vector, Simple, 5";
        QTest::addRow("1 point") << "Vector, Simple, 1" << true << "Simple" << 4 << false << false << "Vector, Simple, 1";
        QTest::addRow("bold italic") << "Vector, Simple, 12, bold, italic" << true << "Simple" << 50 << true << true
                                     << "Vector, Simple, 12, bold, italic";
        // Only "bold" as the fourth part and "italic" as the fifth count. Here "italic" sits
        // fourth and is still taken, but the "bold" after it is dropped.
        QTest::addRow("italic then bold") << "Vector, Simple, 12, italic, bold" << true << "Simple" << 50 << false << true
                                          << "Vector, Simple, 12, italic";
        QTest::addRow("bold twice") << "Vector, Simple, 12, bold, bold" << true << "Simple" << 50 << true << false
                                    << "Vector, Simple, 12, bold";
        QTest::addRow("further parts ignored") << "Vector, Simple, 12, bold, italic, bold, x" << true << "Simple" << 50 << true
                                               << true << "Vector, Simple, 12, bold, italic";
        // A size that is not a number, or that is zero or negative, falls back to 5 points, which
        // is 20 pixels.
        QTest::addRow("size not a number") << "Vector, Simple, big" << true << "Simple" << 20 << false << false << "Vector, Simple, 5";
        QTest::addRow("size 0") << "Vector, Simple, 0" << true << "Simple" << 20 << false << false << "Vector, Simple, 5";
        QTest::addRow("size negative") << "Vector, Simple, -3" << true << "Simple" << 20 << false << false << "Vector, Simple, 5";
        QTest::addRow("size missing") << "TrueType, Sans" << false << "Sans" << 20 << false << false << "TrueType, Sans, 5";
        // The kind is compared case-sensitively, so only "Vector" selects vector. Any other word
        // gives TrueType.
        QTest::addRow("small v") << "vector, Simple, 12" << false << "Simple" << 50 << false << false << "TrueType, Simple, 12";
        QTest::addRow("bold in other case") << "Vector, Simple, 12, Bold" << true << "Simple" << 50 << false << false << "Vector, Simple, 12";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, vector);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, formatted);
        const TFont font(text);
        QCOMPARE(font.vector, vector);
        QCOMPARE(font.font.family(), family);
        QCOMPARE(font.font.pixelSize(), pixelSize);
        // The weight is checked as 75 for bold and 50 otherwise.
        QCOMPARE(font.font.weight(), bold ? 75 : 50);
        QCOMPARE(font.font.italic(), italic);
        QCOMPARE(font.toString(), formatted);
    }

    void emptyPartsKeepWhatTheFontHad()
    {
        TFont font("TrueType, Simple, 12, bold");
        // Parts are split on ", ". Empty parts keep the old kind (TrueType), family and size, but
        // the missing bold part clears bold back to weight 50.
        font.fromString(", , 10");
        QVERIFY(!font.vector);
        QCOMPARE(font.font.family(), QString("Simple"));
        QCOMPARE(font.font.pixelSize(), 41);
        QCOMPARE(font.font.weight(), 50);

        // Commas without spaces make one part: not vector, family kept, default size.
        TFont joined("Vector, Simple, 12, italic");
        // With no spaces, the whole text is one part taken as the kind. It is not "Vector", so the
        // font becomes TrueType, keeps its family, and takes the default size of 20 pixels because
        // the size part is missing.
        joined.fromString("Vector,Other,30");
        QVERIFY(!joined.vector);
        QCOMPARE(joined.font.family(), QString("Simple"));
        QCOMPARE(joined.font.pixelSize(), 20);
        QVERIFY(!joined.font.italic());
    }

    void everyPointSizeRoundTrips()
    {
        // Each point size from 1 to 2000 must survive the conversion to pixels and back. If it
        // does not, the failing text is named in the message.
        for (int points = 1; points <= 2000; ++points) {
            const QString text = QString("Vector, Simple, %1").arg(points);
            if (TFont(text).toString() != text)
                QFAIL(qPrintable(text));
        }
    }

    void boldFromWeight_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("formatted");
        // The bold threshold lies between weights 57 and 58.
        QTest::addRow("57") << 57 << "Vector, Simple, 12";
        QTest::addRow("58") << 58 << "Vector, Simple, 12, bold";
        QTest::addRow("63") << 63 << "Vector, Simple, 12, bold";
    }
    void boldFromWeight()
    {
        QFETCH(int, weight);
        QFETCH(QString, formatted);
        TFont font("Vector, Simple, 12");
        font.font.setWeight(weight);
        QCOMPARE(font.toString(), formatted);
    }

    void charSet()
    {
        // A default-constructed font resolves to the same set object that the application returns
        // for "GOST Type B".
        QCOMPARE(TFont().CharSet(), TApplication::Instance()->CharSet("GOST Type B"));
        QVERIFY(TFont().CharSet());
        QVERIFY(TFont("Vector, Simple, 12").CharSet());
        // Family names match case-sensitively, TrueType fonts have no set, and an unknown family
        // gives null.
        QVERIFY(!TFont("Vector, simple, 12").CharSet());
        QVERIFY(!TFont("TrueType, Simple, 12").CharSet());
        QVERIFY(!TFont("Vector, Absent, 12").CharSet());
    }

    void textWidth_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addRow("empty") << "Vector, Measured, 12" << "" << 0.0;
        // The scale is 50 / 400 = 0.125 per unit. A is 300 × 0.125 = 37.5, B is 200 × 0.125 = 25,
        // and a gap of 6 lies between them: 37.5 + 6 + 25 = 68.5.
        QTest::addRow("two glyphs") << "Vector, Measured, 12" << "AB" << 68.5;
        QTest::addRow("one glyph, no gap") << "Vector, Measured, 12" << "A" << 37.5;
        // C is not in the set and counts as 130 units, which is 16.25, after A's 37.5 and the gap
        // of 6.
        QTest::addRow("missing glyph counts 130") << "Vector, Measured, 12" << "AC" << 37.5 + 6 + 16.25;
        // With no set loaded for the family, every text measures 0.
        QTest::addRow("family not loaded") << "Vector, Absent, 12" << "AB" << 0.0;
    }
    void textWidth()
    {
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(double, width);
        QCOMPARE(TFont(font).TextWidth(text), width);
    }

    void textWidthWithShippedFonts()
    {
        for (const QString family : {"Simple", "GOST Type B"}) {
            const TFont font("Vector, " + family + ", 12");
            const double one = font.TextWidth(QString::fromUtf8("Ж"));
            QVERIFY(one > 0);
            // Two glyphs measure more than twice one, because the gap between them adds to the
            // width.
            QVERIFY(font.TextWidth(QString::fromUtf8("ЖЖ")) > 2 * one);
            QVERIFY(font.TextWidth("Az0") > font.TextWidth("Az"));
        }
        const TFont trueType("TrueType, Sans, 10");
        // For TrueType the width is exactly what Qt's font metrics give for the QFont.
        QCOMPARE(trueType.TextWidth("Hello"), QFontMetricsF(trueType.font).horizontalAdvance("Hello"));
    }
};

int main(int argc, char** argv)
{
    // The test object calls TApplication::Instance, so the application must exist before the tests
    // run.
    TApplication app(argc, argv);
    TestFont test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_font.moc"
