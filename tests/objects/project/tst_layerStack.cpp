// The layer stack: the default stack, its `stack` element written and read back, refused elements,
// layer-stack files, spans and the parameter lines.
#include "objects/project/TLayerStack.h"

#include "application/TApplication.h"
#include "tests/objects/project/LayerStackTestUtil.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

Q_DECLARE_METATYPE(TLayerStack)

using namespace LayerStackTestUtil;

namespace {

// Serialises a stack through ToXml into a string. The flush is needed because QTextStream buffers
// its output, so without it the returned text could be cut short.
QString Written(TLayerStack const& stack)
{
    QString text;
    QTextStream stream(&text);
    stack.ToXml(stream);
    stream.flush();
    return text;
}

// Collects the seven cells of one row through Cell, turning each column index into
// TLayerStack::Column. Seven matches the rowWidth that defaultStack expects.
QStringList Row(TLayerStack const& stack, int row)
{
    QStringList texts;
    for (int column = 0; column < 7; ++column)
        texts << stack.Cell(row, TLayerStack::Column(column));
    return texts;
}

// A four-layer stack with its own materials, a second core of another kind, a disabled through
// span and two more spans.
TLayerStack FourLayers()
{
    // Starts from the stack built from an empty path and then overwrites its fields, so the name
    // stays the one that constructor gives.
    TLayerStack stack{QString()};
    // The blank line, the ampersand and the markup mean writing must escape them, and roundTrip
    // expects the text back unchanged.
    stack.description = QStringLiteral("Four layers\n\nwith an empty line & <b>\n");
    stack.etchCount = 4;
    // Nine rows of seven cells laid out flat in one list. Column 3 holds conductivity on Etch
    // rows, column 4 holds permittivity on dielectric rows, and column 5 holds thickness.
    stack.rows = QStringList{"Mask", "Top_Mask", "Green", "", "4.3", "0.01", ""}
               + QStringList{"Etch", "Top", "Copper ED", "58000000", "", "0.035", ""}
               + QStringList{"Prepreg", "", "PP 2116", "", "4.1", "0.12", ""}
               + QStringList{"Etch", "Inner_1", "Cooper", "59500000", "", "0.018", ""}
               + QStringList{"Core", "", "FR-4 & <HTg>", "", "4.5", "0.9", ""}
               + QStringList{"Etch", "Inner_2", "Cooper", "59500000", "", "0.018", ""}
               + QStringList{"Prepreg", "", "PP 2116", "", "4.1", "0.12", ""}
               + QStringList{"Etch", "Bottom", "Copper ED", "58000000", "", "0.035", ""}
               + QStringList{"Mask", "Bot_Mask", "Green", "", "4.3", "0.01", ""};
    // The three span lists are parallel and indexed alike. Here the through span is disabled and
    // its neighbours get positions 3 and 200.
    stack.viaNames = QStringList{"Top-Bottom", "Top-Inner_1", "Inner_2-Bottom"};
    stack.viaPositions = QList<unsigned char>{0, 3, 200};
    stack.viaEnabled = QList<bool>{false, true, false};
    return stack;
}

// The exact text the default stack writes. Mask rows get no layer line. The signal lines carry
// material but no conductivity, because 59500000 is what reading a signal line gives anyway. The
// core keeps both its material and its permittivity.
const char* const defaultElement = "<stack format=\"1\">\n"
                                   "<description>\n"
                                   "Standart dual-layer PCB\n"
                                   "</description>\n"
                                   "<layer type=\"Signal\" thickness=\"0.018\" material=\"Cooper\"/>\n"
                                   "<layer type=\"Core\" thickness=\"1.5\" material=\"FR-4\" permittivity=\"4.3\"/>\n"
                                   "<layer type=\"Signal\" thickness=\"0.018\" material=\"Cooper\"/>\n"
                                   "</stack>\n";

// A two-layer `stack` element around one `layer` line: the line is the top copper row when it is
// a signal row and the core between the two copper rows otherwise.
QString ElementAround(QString const& line)
{
    // Reading adds mask rows around the copper, so a signal line under test lands at row 1 and a
    // core line at row 2. Either way the element holds exactly two signal lines.
    const QString signal = QStringLiteral("<layer type=\"Signal\" thickness=\"0.035\"/>\n");
    const QString core = QStringLiteral("<layer type=\"Core\" thickness=\"1.5\"/>\n");
    const QString rows = line.contains(QLatin1String("type=\"Signal\"")) ? line + '\n' + core + signal
                                                                           : signal + line + '\n' + signal;
    return QStringLiteral("<stack format=\"1\">\n<description>\n</description>\n") + rows
         + QStringLiteral("</stack>\n");
}

} // namespace

class TestLayerStack : public QObject
{
    Q_OBJECT
private slots:
    // The empty path gives the built-in two-copper stack: five rows including both masks, and one
    // through span that is enabled at position 0.
    void defaultStack()
    {
        const TLayerStack stack{QString()};
        QCOMPARE(stack.name, QStringLiteral("Current"));
        QCOMPARE(stack.description, QStringLiteral("Standart dual-layer PCB"));
        QVERIFY(stack.valid);
        QCOMPARE(int(stack.etchCount), 2);
        QCOMPARE(int(stack.rowWidth), 7);
        QCOMPARE(stack.RowCount(), 5);
        QCOMPARE(Row(stack, 0), QStringList({"Mask", "Top_Mask", "Green", "", "4.3", "0.01", ""}));
        QCOMPARE(Row(stack, 1), QStringList({"Etch", "Top", "Cooper", "59500000", "", "0.018", ""}));
        QCOMPARE(Row(stack, 2), QStringList({"Core", "", "FR-4", "", "4.3", "1.5", ""}));
        QCOMPARE(Row(stack, 3), QStringList({"Etch", "Bottom", "Cooper", "59500000", "", "0.018", ""}));
        QCOMPARE(Row(stack, 4), QStringList({"Mask", "Bot_Mask", "Green", "", "4.3", "0.01", ""}));
        QCOMPARE(stack.viaNames, QStringList({"Top-Bottom"}));
        QCOMPARE(stack.viaPositions, QList<unsigned char>({0}));
        QCOMPARE(stack.viaEnabled, QList<bool>({true}));
    }

    void defaultStackElement()
    {
        // The default stack must write defaultElement character for character.
        QCOMPARE(Written(TLayerStack(QString())), QString::fromLatin1(defaultElement));
    }

    // A `layer` line read and written again is the line as it was: material, conductivity and
    // permittivity appear where they hold what reading the line without them would not give.
    // Lines that spell out what reading gives anyway are written without it, and then stay so.
    void layerLineRoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("row");
        // Rows whose written line must equal the line as read.
        const auto same = [](char const* name, QString const& line, QStringList const& row) {
            QTest::addRow("%s", name) << line << line << row;
        };
        // A bare signal line still reads the name Top and conductivity 59500000. Writing leaves
        // the conductivity out again because it is the read default.
        same("signal, type and thickness", R"(<layer type="Signal" thickness="0.035"/>)",
             {"Etch", "Top", "", "59500000", "", "0.035", ""});
        same("core, type and thickness", R"(<layer type="Core" thickness="0.8"/>)",
             {"Core", "", "", "", "", "0.8", ""});
        same("prepreg of another program", R"(<layer type="Prepreg" thickness="0.2104"/>)",
             {"Prepreg", "", "", "", "", "0.2104", ""});
        same("signal with its material", R"(<layer type="Signal" thickness="0.018" material="Cooper"/>)",
             {"Etch", "Top", "Cooper", "59500000", "", "0.018", ""});
        same("signal of another conductivity",
             R"(<layer type="Signal" thickness="0.035" material="Copper ED" conductivity="58000000"/>)",
             {"Etch", "Top", "Copper ED", "58000000", "", "0.035", ""});
        // An explicit empty conductivity stays an empty cell. Since that differs from the 59500000
        // a bare line would give, the empty attribute is written back.
        same("signal without a conductivity", R"(<layer type="Signal" thickness="0.035" conductivity=""/>)",
             {"Etch", "Top", "", "", "", "0.035", ""});
        same("signal with a permittivity", R"(<layer type="Signal" thickness="0.035" permittivity="1"/>)",
             {"Etch", "Top", "", "59500000", "1", "0.035", ""});
        same("core with its materials",
             R"(<layer type="Core" thickness="1.065" material="FR-4 &amp; &lt;HTg>" permittivity="4.6"/>)",
             {"Core", "", "FR-4 & <HTg>", "", "4.6", "1.065", ""});
        // A core reads no conductivity by default, so a given one is kept and written.
        same("core with a conductivity", R"(<layer type="Core" thickness="0.2" conductivity="59500000"/>)",
             {"Core", "", "", "59500000", "", "0.2", ""});
        same("core with a permittivity only", R"(<layer type="Core" thickness="0.2" permittivity="4.4"/>)",
             {"Core", "", "", "", "4.4", "0.2", ""});
        // The redundant conductivity and the empty permittivity both drop out of the written line.
        QTest::addRow("signal spelling out what reading gives")
            << R"(<layer type="Signal" thickness="0.018" material="Cooper" conductivity="59500000" permittivity=""/>)"
            << R"(<layer type="Signal" thickness="0.018" material="Cooper"/>)"
            << QStringList{"Etch", "Top", "Cooper", "59500000", "", "0.018", ""};
        // Empty material, conductivity and permittivity on a core equal what reading gives, so all
        // three vanish.
        QTest::addRow("core spelling out what reading gives")
            << R"(<layer type="Core" thickness="1.5" material="" conductivity="" permittivity=""/>)"
            << R"(<layer type="Core" thickness="1.5"/>)" << QStringList{"Core", "", "", "", "", "1.5", ""};
    }
    // Checks the row as read, the element as written, and a second read and write. That second
    // cycle proves normalised lines stay normalised and the rows do not drift.
    void layerLineRoundTrip()
    {
        QFETCH(QString, line);
        QFETCH(QString, written);
        QFETCH(QStringList, row);
        // Row 0 is the top mask that reading adds, so a signal line sits at row 1 and a core
        // between the copper rows at row 2.
        const int at = line.contains(QLatin1String("type=\"Signal\"")) ? 1 : 2;
        TLayerStack stack{QString()};
        QVERIFY(ReadStack(stack, ElementAround(line)));
        QCOMPARE(Row(stack, at), row);
        QCOMPARE(Written(stack), ElementAround(written));
        TLayerStack again{QString()};
        QVERIFY(ReadStack(again, Written(stack)));
        QCOMPARE(again.rows, stack.rows);
        QCOMPARE(Written(again), ElementAround(written));
    }

    void roundTrip_data()
    {
        QTest::addColumn<TLayerStack>("stack");
        QTest::addRow("default") << TLayerStack(QString());
        QTest::addRow("four layers") << FourLayers();
        TLayerStack eight = FourLayers();
        eight.etchCount = 8;
        // Each pass inserts a core and an inner copper row after the last inner copper. For inner
        // 3, at is 7*6 = 42 cells, which is row 6, just after Inner_2. For inner 4, at is 56,
        // which is row 8, after the new Inner_3. The result is copper rows Inner_1 to Inner_6
        // between Top and Bottom, eight in all.
        for (int inner = 3; inner <= 6; ++inner) {
            const int at = 7 * (6 + 2 * (inner - 3));
            eight.rows = eight.rows.mid(0, at) + QStringList{"Core", "", "FR-4", "", "4.3", "0.2", ""}
                       + QStringList{"Etch", QStringLiteral("Inner_%1").arg(inner), "Cooper", "59500000", "",
                                     "0.018", ""}
                       + eight.rows.mid(at);
        }
        // Appended spans grow all three parallel lists together. Position 255 is the top of the
        // unsigned char range.
        eight.viaNames << "Inner_6-Bottom" << "Inner_3-Inner_5";
        eight.viaPositions << 1 << 255;
        eight.viaEnabled << true << true;
        // An empty description must also survive the round trip.
        eight.description.clear();
        QTest::addRow("eight layers") << eight;
    }
    void roundTrip()
    {
        QFETCH(TLayerStack, stack);
        // The read must stop at the closing stack tag and hand back the following line through the
        // third argument of ReadStack.
        const QString first = Written(stack);
        TLayerStack read{QString()};
        QString rest;
        QVERIFY(ReadStack(read, first + "<drc>\n", &rest));
        QCOMPARE(rest, QStringLiteral("<drc>\n"));
        QVERIFY(read.valid);
        // A stack built from the empty path keeps the name Current after reading, whatever the
        // text holds.
        QCOMPARE(read.name, QStringLiteral("Current"));
        QCOMPARE(read.description, stack.description);
        QCOMPARE(read.etchCount, stack.etchCount);
        QCOMPARE(read.rows, stack.rows);
        QCOMPARE(read.viaNames, stack.viaNames);
        QCOMPARE(read.viaPositions, stack.viaPositions);
        QCOMPARE(read.viaEnabled, stack.viaEnabled);
        QCOMPARE(Written(read), first);
    }

    // The copper names are data: they stay the same with the Russian interface.
    void fourEtchLayers_data()
    {
        AddLanguageRows();
    }
    void fourEtchLayers()
    {
        QFETCH(bool, russian);
        // The interface stays installed while the object lives. The check below confirms the
        // requested language actually took effect before names are compared.
        const RussianInterface language(russian);
        QCOMPARE(language.Installed(), russian);
        TLayerStack stack{QString()};
        // Via layer numbers count copper from 1 at the top, so "2-4" becomes Inner_1-Bottom and
        // "1-3" becomes Top-Inner_2. These are appended after the default through span. The second
        // via line has no en flag and so reads as disabled.
        QVERIFY(ReadStack(stack, "<stack format=\"1\" layers=\"4\">\n"
                                 "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                                 "<layer type=\"Core\" thickness=\"0.5\"/>\n"
                                 "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                                 "<layer type=\"Core\" thickness=\"0.5\"/>\n"
                                 "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                                 "<layer type=\"Core\" thickness=\"0.5\"/>\n"
                                 "<layer type=\"Signal\" thickness=\"0.035\"/>\n"
                                 "<via layers=\"2-4\" pos=\"1\" en=\"y\"/>\n"
                                 "<via layers=\"1-3\" pos=\"2\"/>\n"
                                 "</stack>\n"));
        QCOMPARE(CopperNames(stack), QStringList({"Top", "Inner_1", "Inner_2", "Bottom"}));
        QCOMPARE(stack.viaNames, QStringList({"Top-Bottom", "Inner_1-Bottom", "Top-Inner_2"}));
        QCOMPARE(stack.viaEnabled, QList<bool>({true, true, false}));
        // Only the enabled span names are listed, in list order.
        QCOMPARE(stack.ViasGroupsEnabled(), QStringList({"Top-Bottom", "Inner_1-Bottom"}));
        QCOMPARE(stack.EtchLayers(), QList<Selvane::Layer>({Selvane::Top, Selvane::Inner1, Selvane::Inner2,
                                                           Selvane::Bottom}));
        const QString written = Written(stack);
        // The layers attribute and both via lines are written back in the form they were read,
        // including the missing en on the second line.
        QVERIFY(written.startsWith("<stack format=\"1\" layers=\"4\">\n"));
        QVERIFY(written.contains("<via layers=\"2-4\" pos=\"1\" en=\"y\"/>\n<via layers=\"1-3\" pos=\"2\"/>\n"));
    }

    // With two layers "2" is the bottom, before the inner layers are looked at.
    void spanNumbers_data()
    {
        QTest::addColumn<QString>("layers");
        QTest::addColumn<QStringList>("spans");
        const QStringList through{"Top-Bottom"};
        // With the default span already present, a read "1-2" adds a second Top-Bottom, so
        // duplicates are not merged here.
        QTest::addRow("two layers, 1-2 after the default span") << "1-2" << (through + through);
        QTest::addRow("two layers, 2-1") << "2-1" << (through + QStringList{"Bottom-Top"});
        // With two copper rows, 3 and 7 still map to Inner_2 and Inner_6, one below their number.
        QTest::addRow("two layers, 3-7") << "3-7" << (through + QStringList{"Inner_2-Inner_6"});
        // A lone number, a third number, an empty side, 8 or a non-number each add no span.
        QTest::addRow("one side") << "1" << through;
        QTest::addRow("three sides") << "1-2-3" << through;
        QTest::addRow("empty side") << "1-" << through;
        QTest::addRow("eight") << "1-8" << through;
        QTest::addRow("not a number") << "1-x" << through;
    }
    void spanNumbers()
    {
        QFETCH(QString, layers);
        QFETCH(QStringList, spans);
        TLayerStack stack{QString()};
        // Two signal rows with no layers attribute, followed by one via line at position 4.
        QVERIFY(ReadStack(stack, "<stack format=\"1\">\n" + SignalRows(2) + "<via layers=\"" + layers
                                + "\" pos=\"4\"/>\n</stack>\n"));
        QCOMPARE(stack.viaNames, spans);
    }

    void viaWithPositionZeroIsIgnored_data()
    {
        QTest::addColumn<QString>("pos");
        QTest::addRow("zero") << "0";
        QTest::addRow("missing") << "";
        // 256 does not fit an unsigned char, and its low byte is 0, so the span is dropped just
        // like an explicit 0.
        QTest::addRow("low byte zero") << "256";
    }
    void viaWithPositionZeroIsIgnored()
    {
        QFETCH(QString, pos);
        TLayerStack stack{QString()};
        // In the missing case the pos attribute is left out entirely rather than written empty.
        const QString attribute = pos.isEmpty() ? QString() : " pos=\"" + pos + "\"";
        QVERIFY(ReadStack(stack, "<stack format=\"1\" layers=\"4\">\n" + SignalRows(4) + "<via layers=\"2-3\""
                                     + attribute + " en=\"y\"/>\n</stack>\n"));
        // Only the default through span remains, and the two parallel lists stay the same length
        // as the names.
        QCOMPARE(stack.viaNames, QStringList({"Top-Bottom"}));
        QCOMPARE(stack.viaPositions.size(), 1);
        QCOMPARE(stack.viaEnabled.size(), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rest");
        // For a refused layer count, the reader stops right after the opening line, so the whole
        // body comes back as unread text.
        const QString body = SignalRows(1) + "<via layers=\"1-2\" pos=\"5\" en=\"y\"/>\n</stack>\n";
        QTest::addRow("nine layers") << "<stack format=\"1\" layers=\"9\">\n" + body << body;
        QTest::addRow("one layer") << "<stack format=\"1\" layers=\"1\">\n" + body << body;
        // Nine, one and -4 are all refused as counts.
        QTest::addRow("negative layers") << "<stack format=\"1\" layers=\"-4\">\n" + body << body;
        // Without a layers attribute, two signal rows are needed. Three or one is refused, with
        // all the text consumed.
        QTest::addRow("three signal rows for two") << "<stack format=\"1\">\n" + SignalRows(3) + "</stack>\n" << "";
        QTest::addRow("one signal row for two") << "<stack format=\"1\">\n" + SignalRows(1) + "</stack>\n" << "";
        // A missing closing tag or an unclosed description also consumes everything.
        QTest::addRow("no end") << "<stack format=\"1\">\n" + SignalRows(2) << "";
        QTest::addRow("description not closed")
            << "<stack format=\"1\">\n<description>\nnever closed\n" + SignalRows(2) << "";
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(QString, rest);
        TLayerStack stack{QString()};
        // The copy keeps the state from before the read, so the test can show a refused read
        // changes only the valid flag.
        const TLayerStack before = stack;
        QString left;
        QVERIFY(!ReadStack(stack, text, &left));
        QCOMPARE(left, rest);
        QVERIFY(!stack.valid);
        QCOMPARE(stack.rows, before.rows);
        QCOMPARE(stack.etchCount, before.etchCount);
        QCOMPARE(stack.description, before.description);
    }

    // Lines of files written before the materials were stored read as they always did.
    void rowsWithoutMaterials()
    {
        TLayerStack stack{QString()};
        QVERIFY(ReadStack(stack, "<stack format=\"1\">\n<description>\nOld\nstack\n</description>\n"
                            "<layer type=\"Signal\" thickness=\"0.035\"/>\n<layer type=\"Core\" thickness=\"0.8\"/>\n"
                            "<layer type=\"Signal\" thickness=\"0.035\"/>\n</stack>\n"));
        // Old lines read with an empty material but the default conductivity.
        QCOMPARE(Row(stack, 1), QStringList({"Etch", "Top", "", "59500000", "", "0.035", ""}));
        QCOMPARE(Row(stack, 2), QStringList({"Core", "", "", "", "", "0.8", ""}));
        QCOMPARE(Row(stack, 3), QStringList({"Etch", "Bottom", "", "59500000", "", "0.035", ""}));
        // Description lines inside the element are joined with newlines, and the line break before
        // the closing tag is dropped.
        QCOMPARE(stack.description, QStringLiteral("Old\nstack"));
        QCOMPARE(stack.viaEnabled, QList<bool>({true}));
    }

    // A through span read from a `via` line is not added a second time, and the flag of the
    // opening line disables it.
    void throughSpanFromViaLine()
    {
        TLayerStack stack{QString()};
        // All three lists are cleared so that any span afterwards must come from reading.
        stack.viaNames.clear();
        stack.viaPositions.clear();
        stack.viaEnabled.clear();
        // topbottom="n" on the opening line overrides the en="y" of the via line. The position 7
        // from the via line is kept.
        QVERIFY(ReadStack(stack, "<stack format=\"1\" topbottom=\"n\">\n" + SignalRows(2)
                                + "<via layers=\"1-2\" pos=\"7\" en=\"y\"/>\n</stack>\n"));
        QCOMPARE(stack.viaNames, QStringList({"Top-Bottom"}));
        QCOMPARE(stack.viaPositions, QList<unsigned char>({7}));
        QCOMPARE(stack.viaEnabled, QList<bool>({false}));
    }

    void layerStackFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("etchCount");
        // The Cyrillic description checks that the file bytes are decoded as UTF-8.
        const QByteArray stack = "<stack format=\"1\" layers=\"4\">\n<description>\nПлата\n</description>\n"
                               + SignalRows(4).toUtf8() + "</stack>\n";
        // A file needs both the XML declaration and the version line ahead of the stack.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<selvane_veva version=\"1.7.6\"/>\n";
        QTest::addRow("stack file") << head + stack << true << 4;
        QTest::addRow("no declaration") << QByteArray("<selvane_veva version=\"1.7.6\"/>\n") + stack << false << 0;
        QTest::addRow("no version line") << QByteArray("<?xml version=\"1.0\"?>\n") + stack << false << 0;
        // A pcb element before the stack makes the file unreadable as a layer-stack file.
        QTest::addRow("board file") << head + "<pcb format=\"1\">\n" + stack << false << 0;
        QTest::addRow("empty") << QByteArray() << false << 0;
        // An empty stack element is refused, which refuses the whole file.
        QTest::addRow("stack refused") << head + "<stack format=\"1\">\n</stack>\n" << false << 0;
    }
    void layerStackFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(int, etchCount);
        QTemporaryDir dir;
        // The file lives in a temporary directory that is removed when dir goes out of scope at
        // the end of the test.
        const QString path = dir.filePath("stack.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A non-empty path reads that file. Success is reported only through valid, etchCount and
        // the rows.
        const TLayerStack stack(path);
        QCOMPARE(stack.valid, valid);
        QCOMPARE(int(stack.etchCount), etchCount);
        QCOMPARE(stack.RowCount(), valid ? 6 : 0);
        QCOMPARE(stack.description, valid ? QString::fromUtf8("Плата") : QString());
        // A stack built from a file has an empty name, unlike the Current given for the empty
        // path.
        QVERIFY(stack.name.isEmpty());
    }

    void missingLayerStackFile()
    {
        QTemporaryDir dir;
        // A file that does not exist leaves the stack invalid with no rows, no spans and an etch
        // count of 0.
        const TLayerStack stack(dir.filePath("none"));
        QVERIFY(!stack.valid);
        QCOMPARE(int(stack.etchCount), 0);
        QVERIFY(stack.rows.isEmpty());
        QVERIFY(stack.viaNames.isEmpty());
        // Even with a count of 0, EtchLayers still gives the two outer layers.
        QCOMPARE(stack.EtchLayers(), QList<Selvane::Layer>({Selvane::Top, Selvane::Bottom}));
    }

    void etchLayers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("layers");
        // Layer values are compared as plain ints. A count of 3 gives the two outer values plus
        // one between them.
        QTest::addRow("2") << 2 << QList<int>{68, 75};
        QTest::addRow("3") << 3 << QList<int>{68, 69, 75};
        QTest::addRow("8") << 8 << QList<int>{68, 69, 70, 71, 72, 73, 74, 75};
        // Counts above eight give the same eight values as eight.
        QTest::addRow("20 stops at the last inner layer") << 20 << QList<int>{68, 69, 70, 71, 72, 73, 74, 75};
    }
    void etchLayers()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, layers);
        TLayerStack stack{QString()};
        // The count field is an unsigned byte, hence the cast.
        stack.etchCount = quint8(count);
        QList<int> values;
        for (Selvane::Layer layer : stack.EtchLayers())
            values << int(layer);
        QCOMPARE(values, layers);
    }

    void setViaEn()
    {
        TLayerStack stack = FourLayers();
        // A second Top-Inner_1 entry makes the flags {false, true, false, false}. Turning the name
        // off clears index 1.
        stack.viaNames << "Top-Inner_1";
        stack.viaPositions << 9;
        stack.viaEnabled << false;
        stack.SetViaEn("Top-Inner_1", false);
        QCOMPARE(stack.viaEnabled, QList<bool>({false, false, false, false}));
        stack.SetViaEn("Top-Bottom", true);
        // Top-Inner_2 is not a span name, so it changes nothing, while Top-Bottom turns index 0
        // on.
        stack.SetViaEn("Top-Inner_2", true);
        QCOMPARE(stack.viaEnabled, QList<bool>({true, false, false, false}));
        QCOMPARE(stack.ViasGroupsEnabled(), QStringList({"Top-Bottom"}));
    }

    void nextParam()
    {
        // Lines starting with # and blank lines are skipped. The rest are trimmed and split on
        // ':', so "a::b" keeps an empty middle field.
        QString text = QStringLiteral("# comment\n\n  a::b  \n#x:y\n c \n");
        QTextStream stream(&text, QIODevice::ReadOnly);
        const TLayerStack stack{QString()};
        QCOMPARE(stack.NextParam(&stream), QStringList({"a", "", "b"}));
        QCOMPARE(stack.NextParam(&stream), QStringList({"c"}));
        // An exhausted stream and a null stream both give an empty list.
        QCOMPARE(stack.NextParam(&stream), QStringList());
        QCOMPARE(stack.NextParam(nullptr), QStringList());
    }

    void equality()
    {
        const TLayerStack plain{QString()};
        TLayerStack other = plain;
        // Rows, description, positions and enabled flags differ, yet the stacks compare equal.
        // Name, etch count and span names each break equality.
        other.rows = FourLayers().rows;
        other.description = QStringLiteral("other");
        other.viaPositions = {5};
        other.viaEnabled = {false};
        QVERIFY(plain == other);
        other.name = QStringLiteral("Mine");
        QVERIFY(!(plain == other));
        other = plain;
        other.etchCount = 4;
        QVERIFY(!(plain == other));
        other = plain;
        other.viaNames << "Top-Inner_1";
        QVERIFY(!(plain == other));
    }

    void copyAndAssignment()
    {
        const TLayerStack source = FourLayers();
        // Both the copy constructor and assignment must carry every field that Written depends on.
        TLayerStack copy(source);
        TLayerStack assigned{QString()};
        assigned = source;
        for (TLayerStack const* stack : {&copy, &assigned}) {
            QCOMPARE(stack->rows, source.rows);
            QCOMPARE(stack->description, source.description);
            QCOMPARE(stack->viaPositions, source.viaPositions);
            QCOMPARE(stack->viaEnabled, source.viaEnabled);
            QCOMPARE(Written(*stack), Written(source));
        }
        // Self-assignment through a reference must leave the rows intact.
        TLayerStack const& self = assigned;
        assigned = self;
        QCOMPARE(assigned.rows, source.rows);
    }
};

int main(int argc, char** argv)
{
    // The test runs inside the program's own application object. The moc include at the end of the
    // file is needed because the Q_OBJECT class is declared in this .cpp.
    TApplication app(argc, argv);
    TestLayerStack test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_layerStack.moc"
