/*
 * Unit tests for the code that writes item attributes and element text as XML and reads them back.
 * Values can be read in two ways: by searching the raw line, or by first splitting the line into
 * name and value references that typed readers then query. Many cases write a value and read it
 * back both ways, so escaping, millimetre scaling and the flipped Y axis must match in both
 * directions. Element text is read from a first line plus an optional stream that supplies the
 * following lines.
 */
#include "graphics/base/TXmlFunc.h"

#include <QTextStream>
#include <QtTest>

// Each slot is a Qt Test case; a slot ending in _data builds the rows that QFETCH reads in the
// slot of the same name without the suffix.
class TestXmlFunc : public QObject
{
    Q_OBJECT
private slots:
    void realFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("toMm");
        QTest::addColumn<QString>("xml");
        QTest::addRow("2.5") << 2.5 << false << " v=\"2.5\"";
        // Whole numbers are written without a decimal point.
        QTest::addRow("10") << 10.0 << false << " v=\"10\"";
        QTest::addRow("0.25") << 0.25 << false << " v=\"0.25\"";
        // Values are rounded to three decimals, so 1234.5678 becomes 1234.568.
        QTest::addRow("three decimals rounded") << 1234.5678 << false << " v=\"1234.568\"";
        QTest::addRow("zero") << 0.0 << false << " v=\"0\"";
        // A magnitude below a thousandth rounds to zero and is written as a bare 0, with no minus
        // sign even for the negative cases below.
        QTest::addRow("below a thousandth") << 0.0004 << false << " v=\"0\"";
        QTest::addRow("negative below a thousandth") << -0.0004 << false << " v=\"0\"";
        QTest::addRow("negative zero") << -0.0 << false << " v=\"0\"";
        QTest::addRow("negative") << -3.0 << false << " v=\"-3\"";
        QTest::addRow("negative half") << -2.5 << false << " v=\"-2.5\"";
        // With toMm the value is divided by the scene units per millimetre: 2.952756 /
        // 11.811023622… is about 0.25, which rounds to 0.25.
        QTest::addRow("pen width in mm") << 2.952756 << true << " v=\"0.25\"";
        QTest::addRow("one mm") << 11.811023622047244 << true << " v=\"1\"";
    }
    void realFormat()
    {
        QFETCH(double, value);
        QFETCH(bool, toMm);
        QFETCH(QString, xml);
        // The writer puts a space before the name and quotes the value, so several results can be
        // joined directly into one start tag.
        QCOMPARE(TXmlFunc::RealToXml("v", value, toMm), xml);
    }

    void writers()
    {
        QCOMPARE(TXmlFunc::IntToXml("style", -1), QString(" style=\"-1\""));
        // A layer is written as its number, and SchBus is number 21.
        QCOMPARE(TXmlFunc::LayerToXml(Selvane::SchBus), QString(" layer=\"21\""));
        // A point is divided by the millimetre factor and its Y is negated, so scene (118.11…,
        // -59.05…) becomes x 10 and y 5. The suffix is appended to both attribute names.
        QCOMPARE(TXmlFunc::PointToXml(QPointF(118.11023622047244, -59.05511811023622), "1"),
                 QString(" x1=\"10\" y1=\"5\""));
        QCOMPARE(TXmlFunc::PointToXml(QPointF(118.11023622047244, -59.05511811023622), ""),
                 QString(" x=\"10\" y=\"5\""));
        // Y points up in the file: a scene y of 0 is written as 0, not -0.
        QCOMPARE(TXmlFunc::PointToXml(QPointF(0, 0), "2"), QString(" x2=\"0\" y2=\"0\""));
    }

    // Text values keep the format's quote rule and otherwise read back as they were written,
    // through both reader families.
    void markupAndQuotesInTextReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("readBack");
        // Columns: the value to write, the exact attribute text expected, and what both readers
        // return.
        QTest::addRow("plain") << "R12" << " name=\"R12\"" << "R12";
        QTest::addRow("empty") << "" << " name=\"\"" << "";
        // Double quotes are replaced with single quotes rather than escaped, so this value comes
        // back changed.
        QTest::addRow("double quotes become single") << "R \"1\"" << " name=\"R '1'\"" << "R '1'";
        QTest::addRow("blank, equals and greater") << "a = b > c" << " name=\"a = b > c\"" << "a = b > c";
        // Only "<" is escaped as &lt;, while ">" stays raw, so the text cannot open a tag.
        QTest::addRow("markup") << "<b>x</b>" << " name=\"&lt;b>x&lt;/b>\"" << "<b>x</b>";
        QTest::addRow("ampersand") << "R&D" << " name=\"R&amp;D\"" << "R&D";
        // Text that already looks like a reference has its "&" escaped again, so it reads back
        // literally instead of being decoded.
        QTest::addRow("text that looks escaped") << "&lt;" << " name=\"&amp;lt;\"" << "&lt;";
        // Line breaks become numeric references, which keeps the attribute on one line.
        QTest::addRow("line break") << "a\nb\r\n" << " name=\"a&#10;b&#13;&#10;\"" << "a\nb\r\n";
        QTest::addRow("cyrillic") << QString::fromUtf8("Резистор") << QString::fromUtf8(" name=\"Резистор\"")
                                  << QString::fromUtf8("Резистор");
    }
    void markupAndQuotesInTextReadBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, xml);
        QFETCH(QString, readBack);
        const QString written = TXmlFunc::StrToXml("name", value);
        QCOMPARE(written, xml);
        // A value is placed before a second attribute, so each reader must stop at the value's
        // closing quote and not at the end of the line.
        QString line = "<part" + written + " swap=\"1\"/>";
        QCOMPARE(TXmlFunc::StrFromXml(line, "name"), readBack);
        // The list holds QStringRef views into line, so line must stay alive and unchanged while
        // the list is used.
        const QList<QStringRef> list = TXmlFunc::XmlParams(&line);
        QCOMPARE(TXmlFunc::XmlStr(list, "name"), readBack);
        // The attribute after the value still parses, which shows that nothing in the value broke
        // the splitting into pairs.
        QCOMPARE(TXmlFunc::XmlInt(list, "swap"), 1);
        // An empty value comes back as an empty string, not a null one; a null string is kept for
        // a missing attribute.
        QVERIFY(!TXmlFunc::XmlStr(list, "name").isNull());
    }

    // Files written before escaping existed hold "&" and ">" raw; they read as they always did.
    void unescapedFilesReadAsBefore_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        // A raw "&" without a following reference is kept as it stands.
        QTest::addRow("raw ampersand") << "<c name=\"R&D\"/>" << "R&D";
        // An "&" followed later by ";" without forming a reference is left untouched.
        QTest::addRow("ampersand and semicolon") << "<c name=\"A & B; C\"/>" << "A & B; C";
        QTest::addRow("raw greater") << "<c name=\"a>b\"/>" << "a>b";
        // A named reference the reader does not know, such as &nbsp;, is not decoded.
        QTest::addRow("unknown reference") << "<c name=\"&nbsp;\"/>" << "&nbsp;";
        // Numeric references with invalid digits or the value zero are also left raw.
        QTest::addRow("bad number reference") << "<c name=\"&#xZZ;&#0;\"/>" << "&#xZZ;&#0;";
    }
    void unescapedFilesReadAsBefore()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QCOMPARE(TXmlFunc::StrFromXml(line, "name"), value);
        QCOMPARE(TXmlFunc::XmlStr(TXmlFunc::XmlParams(&line), "name"), value);
    }

    void attributeList()
    {
        QString line = "<rect x1=\"0\" y1=\"2.5\" x2=\"3\" y2=\"0\" fill=\"1\"/>";
        const QList<QStringRef> list = TXmlFunc::XmlParams(&line);
        // Flattening the list shows that names and values alternate in source order, so the pair
        // at position i has its name at 2i and its value at 2i+1.
        QStringList flat;
        for (const QStringRef& ref : list)
            flat << ref.toString();
        QCOMPARE(flat, QStringList({"x1", "0", "y1", "2.5", "x2", "3", "y2", "0", "fill", "1"}));

        // Unparsable parts yield no pair; the rest is still read.
        QString broken = "<x =\"1\" a=\"2\" b=\"3";
        // "x =" has a blank before "=" and so makes no pair, and b's value has no closing quote,
        // so only a="2" is read.
        const QList<QStringRef> partial = TXmlFunc::XmlParams(&broken);
        // Two entries form one name-value pair.
        QCOMPARE(partial.size(), 2);
        QCOMPARE(partial.at(0).toString(), QString("a"));
        // An unterminated value counts as missing, and both lookups return a null result.
        QVERIFY(TXmlFunc::XmlStr(partial, "b").isNull());
        QVERIFY(TXmlFunc::XmlStrRef(partial, "b").isNull());
        QCOMPARE(TXmlFunc::XmlStrRef(partial, "a").toString(), QString("2"));
    }

    // A ">" inside a value does not end the scan; one outside does.
    void greaterInsideValueDoesNotEndTheScan()
    {
        QString inside = "<net name=\"A>B\" layer=\"16\"/>";
        const QList<QStringRef> list = TXmlFunc::XmlParams(&inside);
        // The ">" inside the quoted value belongs to the value and does not end the scan.
        QCOMPARE(TXmlFunc::XmlStr(list, "name"), QString("A>B"));
        // Layer number 16 is read as SchNet.
        QCOMPARE(TXmlFunc::XmlLayer(list), Selvane::SchNet);
        QString after = "<net name=\"A\">text layer=\"16\"</net>";
        // The ">" that closes the start tag ends the scan, so the layer= inside the element text
        // is never read and only name and its value remain.
        QCOMPARE(TXmlFunc::XmlParams(&after).size(), 2);
    }

    void listNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<float>("asFloat");
        QTest::addRow("integer") << "12" << 12 << 12.0f;
        // The integer reader needs a whole number, so 12.7 gives 0 while the float reader gives
        // 12.7.
        QTest::addRow("real is no integer") << "12.7" << 0 << 12.7f;
        QTest::addRow("negative") << "-3" << -3 << -3.0f;
        QTest::addRow("text") << "abc" << 0 << 0.0f;
        // Non-finite values read as 0 for both the integer and the float reader.
        QTest::addRow("infinite") << "inf" << 0 << 0.0f;
        QTest::addRow("not a number") << "nan" << 0 << 0.0f;
    }
    void listNumbers()
    {
        QFETCH(QString, value);
        QFETCH(int, asInt);
        QFETCH(float, asFloat);
        QString line = "<a v=\"" + value + "\"/>";
        const QList<QStringRef> list = TXmlFunc::XmlParams(&line);
        QCOMPARE(TXmlFunc::XmlInt(list, "v"), asInt);
        QCOMPARE(TXmlFunc::XmlFloat(list, "v", false), asFloat);
        // With scaling on, the float result is the file number times sceneUnitsPerMm. The expected
        // value is computed in double and then narrowed to float.
        QCOMPARE(TXmlFunc::XmlFloat(list, "v", true), float(double(asFloat) * TXmlFunc::sceneUnitsPerMm));
        // A missing attribute reads as 0 whether or not scaling is on.
        QCOMPARE(TXmlFunc::XmlInt(list, "missing"), 0);
        QCOMPARE(TXmlFunc::XmlFloat(list, "missing", true), 0.0f);
        // Searching the raw line for an integer agrees with the list reader.
        QCOMPARE(TXmlFunc::IntFromXml(line, "v"), asInt);
    }

    void points_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QPointF>("point");
        const double k = TXmlFunc::sceneUnitsPerMm;
        // File Y points up and scene Y points down, so y1 of 5 becomes -5 millimetres in scene
        // units.
        QTest::addRow("Y up") << "<l x1=\"10\" y1=\"5\"/>" << "1" << QPointF(10 * k, -5 * k);
        QTest::addRow("no suffix") << "<j x=\"-2\" y=\"-0\"/>" << "" << QPointF(-2 * k, 0);
        // With y before x the result is the origin, so the point reader relies on x coming first.
        QTest::addRow("y before x") << "<l y1=\"5\" x1=\"10\"/>" << "1" << QPointF();
        // Without x the point is the origin even though y is present.
        QTest::addRow("x missing") << "<l y1=\"5\"/>" << "1" << QPointF();
        // Attributes with a different suffix are not matched, and the result is the origin.
        QTest::addRow("other suffix") << "<l x2=\"1\" y2=\"1\"/>" << "1" << QPointF();
    }
    void points()
    {
        QFETCH(QString, line);
        QFETCH(QString, suffix);
        QFETCH(QPointF, point);
        // The suffix is passed as a C string, and s keeps those bytes alive for the whole call.
        const QByteArray s = suffix.toLatin1();
        QCOMPARE(TXmlFunc::XmlPoint(TXmlFunc::XmlParams(&line), s.constData()), point);
    }

    void nullSuffixMeansNone()
    {
        QString line = "<j x=\"1\" y=\"2\"/>";
        const QPointF p = TXmlFunc::XmlPoint(TXmlFunc::XmlParams(&line), nullptr);
        // The expected coordinates go through float, which matches the float precision that the
        // typed readers return.
        QCOMPARE(p, QPointF(float(1) * TXmlFunc::sceneUnitsPerMm, -double(float(2)) * TXmlFunc::sceneUnitsPerMm));
    }

    void layers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("layer");
        // 109 is the highest number accepted and 1 (below) the lowest; 110, 0, negative numbers
        // and text all read as layer 0.
        QTest::addRow("last") << "109" << 109;
        QTest::addRow("beyond") << "110" << 0;
        QTest::addRow("zero") << "0" << 0;
        QTest::addRow("first") << "1" << 1;
        QTest::addRow("negative") << "-5" << 0;
        QTest::addRow("text") << "top" << 0;
    }
    void layers()
    {
        QFETCH(QString, value);
        QFETCH(int, layer);
        QString line = "<line layer=\"" + value + "\"/>";
        QCOMPARE(int(TXmlFunc::LayerFromXml(line)), layer);
        // The line search and the list reader must agree on every row.
        QCOMPARE(int(TXmlFunc::XmlLayer(TXmlFunc::XmlParams(&line))), layer);
    }

    void lineLookup()
    {
        // The first "name=" on the line wins, even inside a longer name.
        QString line = "<d dx=\"1\" x=\"2\"/>";
        QCOMPARE(TXmlFunc::StrFromXml(line, "x"), QString("1"));
        // A value without a closing quote runs to the end of the line.
        QString open = "<d name=\"open to the end";
        QCOMPARE(TXmlFunc::StrFromXml(open, "name"), QString("open to the end"));
        // A missing attribute gives a null string from the line search.
        QVERIFY(TXmlFunc::StrFromXml(open, "missing").isNull());
        QString point = "<attr x=\"1\" y=\"2\"/>";
        const QPointF p = TXmlFunc::PointFromXml(point, "");
        // The point is converted as in the list reader: x is 1 millimetre and y of 2 is flipped to
        // -2 millimetres.
        QCOMPARE(p, QPointF(TXmlFunc::sceneUnitsPerMm, -2 * TXmlFunc::sceneUnitsPerMm));
        // Without the scaling flag the number is returned as written in the file.
        QCOMPARE(TXmlFunc::RealFromXml(point, "y", false), 2.0);
        QCOMPARE(TXmlFunc::RealFromXml(point, "z", true), 0.0);
    }

    void elementText_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nextLine");
        // When the closing tag is on the first line the stream is not read, so its next line is
        // still "after".
        QTest::addRow("one line") << "<description>text</description>" << "after" << "text" << "after";
        // The text lines are joined with "\n" and the closing line is consumed, which leaves
        // "after" as the next line.
        QTest::addRow("two lines") << "<description>" << "one\ntwo\n</description>\nafter" << "one\ntwo"
                                   << "after";
        // Trimming removes the leading empty line, and the stream ends after the closing line.
        QTest::addRow("leading empty line") << "<description>" << "\ntwo\n</description>" << "two" << "";
        // Empty lines inside the text are kept.
        QTest::addRow("inner empty line") << "<description>" << "one\n\ntwo\n</description>" << "one\n\ntwo" << "";
        QTest::addRow("trimmed") << "<description>" << "  one  \n</description>" << "one" << "";
        // An immediate closing line gives an empty string, which the check below requires to be
        // non-null.
        QTest::addRow("empty") << "<description>" << "</description>" << "" << "";
        // References are decoded, so &lt; becomes "<" and &amp; becomes "&".
        QTest::addRow("escaped markup") << "<description>" << "a &lt;/b> &amp; c\n</description>" << "a </b> & c"
                                        << "";
    }
    void elementText()
    {
        QFETCH(QString, first);
        QFETCH(QString, rest);
        QFETCH(QString, text);
        QFETCH(QString, nextLine);
        QTextStream stream(&rest, QIODevice::ReadOnly);
        // The third argument asks for the result to be trimmed.
        const QString result = TXmlFunc::XmlTextFromStr(first, &stream, true);
        QCOMPARE(result, text);
        QVERIFY(!result.isNull());
        // This checks where the stream stands: the reader must consume exactly the lines up to and
        // including the closing one.
        QCOMPARE(stream.readLine(), nextLine);
    }

    // Without trimming, every line up to the closing one is text, empty first lines too.
    void untrimmedElementTextKeepsEmptyFirstLines()
    {
        QString first = "<text>";
        QString rest = "\n\nsecond\n</text>";
        QTextStream stream(&rest, QIODevice::ReadOnly);
        // Without trimming, both empty lines are kept in front of "second".
        QCOMPARE(TXmlFunc::XmlTextFromStr(first, &stream, false), QString("\n\nsecond"));
    }

    void elementTextWithoutClosingLine()
    {
        QString first = "<description>";
        QString rest = "one\ntwo";
        QTextStream stream(&rest, QIODevice::ReadOnly);
        // Without a closing line the result is null, which tells a missing end apart from empty
        // text.
        QVERIFY(TXmlFunc::XmlTextFromStr(first, &stream, true).isNull());
    }

    // Readers trim element text; blanks at its ends written as references survive that, in the
    // one-line and the multi-line form, and inner blanks are written as they are.
    void elementTextKeepsBlankEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("xml");
        QTest::addRow("leading blank") << " Molex" << "&#32;Molex";
        QTest::addRow("trailing blank") << "Petal " << "Petal&#32;";
        // Tabs at the ends become &#9; and blanks become &#32;, while the blank between a and b
        // stays raw.
        QTest::addRow("tabs and blanks") << "\t a b \t" << "&#9;&#32;a b&#32;&#9;";
        // A line break that forms the whole text is at an end, so it is written as &#10;.
        QTest::addRow("line break alone") << "\n" << "&#10;";
        QTest::addRow("blanks only") << "  " << "&#32;&#32;";
        QTest::addRow("inner blanks") << "a  b" << "a  b";
        // Only the ends of the whole text are escaped, not the end of each line: the blank before
        // the inner line break stays raw.
        QTest::addRow("lines with blanks") << "one \n two " << "one \n two&#32;";
        QTest::addRow("markup at the ends") << " <b> " << "&#32;&lt;b>&#32;";
        // A no-break space at the start counts as a blank at an end and is written as &#160;.
        QTest::addRow("no-break space") << QString::fromUtf8("\u00a0x") << "&#160;x";
        // Empty text writes nothing.
        QTest::addRow("empty") << "" << "";
    }
    void elementTextKeepsBlankEnds()
    {
        QFETCH(QString, text);
        QFETCH(QString, xml);
        QCOMPARE(TXmlFunc::TextToXml(text, true), xml);
        QString first = "<description>";
        // This is the multi-line form, where the text is on its own line before the closing tag.
        QString body = xml + "\n</description>";
        QTextStream stream(&body, QIODevice::ReadOnly);
        QCOMPARE(TXmlFunc::XmlTextFromStr(first, &stream, true), text);
        QString line = "<description>" + xml + "</description>";
        // Without a stream the element must open and close on the given line.
        QCOMPARE(TXmlFunc::XmlTextFromStr(line, nullptr, true), text);
    }

    // Element text with markup in it would end the element early on reading; escaped it comes back whole.
    void elementTextRoundTrip()
    {
        const QString text = "Pins </b> & <c>\nsecond line";
        QString body = TXmlFunc::TextToXml(text) + "\n</description>";
        // The written text contains no "</", so no line of it can be mistaken for the closing tag.
        QVERIFY(!TXmlFunc::TextToXml(text).contains("</"));
        QString first = "<description>";
        QTextStream stream(&body, QIODevice::ReadOnly);
        QCOMPARE(TXmlFunc::XmlTextFromStr(first, &stream, true), text);
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestXmlFunc)
#include "tst_xmlFunc.moc"
