// The board: its members after construction, its file written and read back, the reader's refusals,
// copies, and the open and active state with the node's icon.
#include "objects/project/TBoard.h"

#include "application/TApplication.h"
#include "objects/project/TLayerStack.h"
#include "tests/objects/project/LayerStackTestUtil.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "workspace/TWorkspace.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace LayerStackTestUtil;

namespace {

// Builds the path of a checked-in fixture under the board folder of the test data directory; the
// directory comes from the SELVANE_TEST_DATA macro at build time.
QString Data(QString const& name)
{
    return QStringLiteral(SELVANE_TEST_DATA "/objects/project/board/") + name;
}

// Serialises the board into a string instead of a file, so tests can inspect the text without
// touching disk.
QString Written(TBoard const& board)
{
    QString text;
    QTextStream stream(&text);
    board.ToXml(stream);
    // Flushes the stream so its buffered output reaches text before the copy is returned.
    stream.flush();
    return text;
}

// The lines of the `<name>` element's block, without its opening and closing lines.
QStringList Block(QString const& text, QString const& name)
{
    // Tags are matched as whole lines, so an indented or attribute-bearing opening tag is not
    // found. indexOf returns the first match only, so a repeated element yields its first block.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int from = lines.indexOf(QLatin1Char('<') + name + QLatin1Char('>'));
    const int to = lines.indexOf(QStringLiteral("</") + name + QLatin1Char('>'));
    // Example: for lines "<p>", "a", "b", "</p>", from is 0 and to is 3, so mid(1, 2) gives "a"
    // and "b". A missing opening tag, or a closing tag missing or placed before it, gives an empty
    // list instead of a wrong slice.
    return from < 0 || to < from ? QStringList() : lines.mid(from + 1, to - from - 1);
}

// The lines of the `<params>` block.
QStringList Params(TBoard const& board)
{
    // A freshly constructed board gives three lines here, as gridLine and backgroundLine assume. A
    // grid step or background file adds a fourth line.
    return Block(Written(board), QStringLiteral("params"));
}

// The refused cases show that the reader requires this exact version line after the XML
// declaration.
const QByteArray leadingLines = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<selvane_veva version=\"1.7.6\"/>\n";

// A board file with the given text between the `pcb` line and the end of the file.
QByteArray BoardFile(QByteArray const& body)
{
    // The pcb line is written with its format attribute, because the refused cases show that a
    // bare "<pcb>" line is rejected.
    return leadingLines + "<pcb format=\"1\">\n" + body;
}

// The sections of a board file that the reader requires, empty.
const QByteArray stackSection = "<stack format=\"1\">\n" + SignalRows(2).toUtf8() + "</stack>\n";
const QByteArray drcSection = "<drc>\n</drc>\n";
const QByteArray paramsSection = "<params>\n</params>\n";
const QByteArray graphicsSection = "<graphics>\n</graphics>\n";
// Two signal layers with empty drc, params and graphics blocks and a closing pcb tag is the
// smallest body the accepted cases read, with etchCount 2.
const QByteArray minimalBody = stackSection + drcSection + paramsSection + graphicsSection + "</pcb>\n";

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT
private slots:
    void newBoard()
    {
        // Checks every member right after construction. The name passed in does not show in the
        // tree text, which is always "PCB".
        const TBoard board(QStringLiteral("Main board"));
        QCOMPARE(board.treeItem.text(0), QStringLiteral("PCB"));
        QCOMPARE(board.treeItem.data(0, Qt::UserRole).toString(), QStringLiteral("Board"));
        QVERIFY(!board.open);
        QVERIFY(!board.active);
        QVERIFY(!board.project);
        QVERIFY(!board.workspace);
        // The board owns a layer stack equal to a default-constructed one. The test expects it to
        // have five rows.
        QVERIFY(*board.layerStack == TLayerStack(QString()));
        QCOMPARE(board.layerStack->RowCount(), 5);
        QCOMPARE(board.rulesDRC, board.DefaultsRulesDRC());
        // The defaults hold 29 rules. The rules test relies on this count when it expects 31 lines
        // after adding two new keys.
        QCOMPARE(board.rulesDRC.size(), 29);
        QCOMPARE(board.rulesDRC.value("SPR"), 0.3f);
        QCOMPARE(board.rulesDRC.value("OSC"), -1.0f);
        QCOMPARE(board.rulesDRC.value("OP"), 1.0f);
        // All seven text fonts share the same default description string.
        for (TFont const* font : {&board.fontRefDes, &board.fontValue, &board.fontNetTie, &board.fontPadName,
                                  &board.fontPadNum, &board.fontWireNet, &board.fontDimension})
            QCOMPARE(font->toString(), QStringLiteral("Vector, GOST Type B, 12"));
        QVERIFY(board.showRefDes);
        QVERIFY(!board.showValue);
        QCOMPARE(board.maskClearance, 0.5905511811023623);
        QCOMPARE(board.pasteClearance, 0.5905511811023623);
        QCOMPARE(board.gridStep, 0.0f);
        QVERIFY(board.itemLines.isEmpty());
        QVERIFY(board.visiblePanel.isEmpty());
        QVERIFY(board.selectionPanel.isEmpty());
        QVERIFY(!board.ratLinesLabel);
        QCOMPARE(board.ratLinesPriority, 0);
        QVERIFY(board.en);
        // The background rectangle defaults to w 100 and a 60. The same values appear in the
        // written background line of backgroundLine.
        QCOMPARE(board.w, 100.0);
        QCOMPARE(board.a, 60.0);
    }

    void newBoardWritesTheGoldenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.kbo");
        QString error;
        // A default board written to disk must match the fixture byte for byte, and a successful
        // save leaves the error string empty.
        QVERIFY(TBoard(QString()).ToXml(path, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(ReadAll(path), ReadAll(Data("new.kbo")));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("new") << "new.kbo";
        QTest::addRow("controller") << "controller.kbo";
    }
    void roundTrip()
    {
        QFETCH(QString, file);
        TBoard board{QString()};
        // Reading and then writing must reproduce the fixture exactly, so any change to
        // formatting, attribute order or number rounding in the writer shows up here.
        QVERIFY(board.FromXml(Data(file)));
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(board.ToXml(path));
        QCOMPARE(ReadAll(path), ReadAll(Data(file)));
    }

    void valuesOfARealBoard()
    {
        TBoard board{QString()};
        QVERIFY(board.FromXml(Data("controller.kbo")));
        // The description keeps its line break and its literal ampersand and closing-tag text
        // after reading.
        QCOMPARE(board.description,
                 QStringLiteral("Four-layer controller board & its notes\nsecond line with </tags> kept"));
        TLayerStack const& stack = *board.layerStack;
        QVERIFY(stack.valid);
        QCOMPARE(int(stack.etchCount), 4);
        QCOMPARE(stack.description, QStringLiteral("JLC 4-layer 1.6 mm\n\nimpedance controlled"));
        QCOMPARE(CopperNames(stack), QStringList({"Top", "Inner_1", "Inner_2", "Bottom"}));
        QCOMPARE(stack.Cell(2, TLayerStack::ColMaterial), QStringLiteral("7628"));
        QCOMPARE(stack.Cell(4, TLayerStack::ColPermittivity), QStringLiteral("4.6"));
        // Via names come back in file order, not sorted, and viaEnabled lines up with them one to
        // one.
        QCOMPARE(stack.viaNames, QStringList({"Top-Bottom", "Top-Inner_1", "Inner_2-Bottom", "Inner_1-Inner_2"}));
        QCOMPARE(stack.viaEnabled, QList<bool>({false, true, true, false}));
        // The controller file carries one rule beyond the 29 defaults, giving 30.
        QCOMPARE(board.rulesDRC.size(), 30);
        QCOMPARE(board.rulesDRC.value("CWW"), 0.15f);
        QCOMPARE(board.rulesDRC.value("XHV"), 2.5f);
        QCOMPARE(board.rulesDRC.value("CL"), 1.0f);
        QVERIFY(board.showRefDes);
        QVERIFY(board.showValue);
        QCOMPARE(board.visiblePanel, QVector<bool>({true, true, false, true, false, false, true}));
        QCOMPARE(board.selectionPanel.size(), 9);
        QVERIFY(!board.selectionPanel.last());
        // The file stores clearances in millimetres, and the test expects them scaled by
        // sceneUnitsPerMm when read.
        QCOMPARE(board.maskClearance, 0.075 * TXmlFunc::sceneUnitsPerMm);
        QCOMPARE(board.pasteClearance, 0.025 * TXmlFunc::sceneUnitsPerMm);
        QCOMPARE(board.gridStep, 0.635f);
        QCOMPARE(board.file, QStringLiteral("/home/user/boards/ctl-top.png"));
        QVERIFY(!board.en);
        QCOMPARE(board.x, 0.0);
        QCOMPARE(board.y, -12.5);
        // h is compared with 56.2f widened to double, while y keeps -12.5 exactly.
        QCOMPARE(board.h, double(56.2f));
        // Lines after the params block are kept as raw text in itemLines. The test expects the
        // first line to be the packages tag and the last to be empty.
        QCOMPARE(board.itemLines.size(), 14);
        QCOMPARE(board.itemLines.first(), QStringLiteral("<packages>"));
        QCOMPARE(board.itemLines.last(), QString());
    }

    // The copper layers are data: names and spans come back the same with the Russian interface.
    void fourEtchLayers_data()
    {
        AddLanguageRows();
    }
    void fourEtchLayers()
    {
        QFETCH(bool, russian);
        // The guard installs the Russian interface only when the row asks for it, and Installed
        // confirms that the switch took effect.
        const RussianInterface language(russian);
        QCOMPARE(language.Installed(), russian);
        TBoard board{QString()};
        // Builds a four-layer stack with one extra via, given as "2-4", enabled at position 1,
        // then saves and rereads it through the board file.
        QVERIFY(ReadStack(*board.layerStack, "<stack format=\"1\" layers=\"4\">\n" + SignalRows(4)
                                                 + "<via layers=\"2-4\" pos=\"1\" en=\"y\"/>\n</stack>\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath("four.kbo");
        QVERIFY(board.ToXml(path));
        TBoard read{QString()};
        QVERIFY(read.FromXml(path));
        QCOMPARE(CopperNames(*read.layerStack), QStringList({"Top", "Inner_1", "Inner_2", "Bottom"}));
        // After reading, the list holds the through via "Top-Bottom" and the added via named
        // "Inner_1-Bottom".
        QCOMPARE(read.layerStack->viaNames, QStringList({"Top-Bottom", "Inner_1-Bottom"}));

        const QString text = QString::fromUtf8(ReadAll(path));
        QStringList ids;
        for (QString const& line : Block(text, QStringLiteral("layers")))
            ids << line.section(QLatin1Char('"'), 1, 1);
        // Only the ids at positions 7 to 11 and the total of 28 are checked against the written
        // layers block.
        QCOMPARE(ids.mid(7, 5), QStringList({"66", "68", "69", "70", "75"}));
        QCOMPARE(ids.size(), 28);
        QVERIFY(text.contains("\n<stack format=\"1\" layers=\"4\">\n"));
    }

    void rules()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("rules.kbo");
        // The drc block mixes valid and invalid rules: an unknown key, an override, an empty
        // param, a missing param and a non-numeric value. The QQ rule sits after the closing drc
        // tag.
        QVERIFY(WriteAll(path, BoardFile(stackSection + "<drc>\n<rule param=\"ZZ\" value=\"7\"/>\n"
                                         "<rule param=\"CWW\" value=\"0.25\"/>\n<rule param=\"\" value=\"3\"/>\n"
                                         "<rule value=\"4\"/>\n<rule param=\"AB\" value=\"x\"/>\n</drc>\n"
                                         "<rule param=\"QQ\" value=\"1\"/>\n" + paramsSection + graphicsSection)));
        TBoard board{QString()};
        QVERIFY(board.FromXml(path));
        QMap<QString, float> expected = board.DefaultsRulesDRC();
        expected.insert("ZZ", 7.0f);
        expected.insert("CWW", 0.25f);
        // The expectations cover each kind of rule. A new key such as ZZ is kept, and an existing
        // key such as CWW is overwritten. Rules with an empty or missing param are skipped, and a
        // non-numeric value reads as 0. The QQ rule outside the block is ignored.
        expected.insert("AB", 0.0f);
        QCOMPARE(board.rulesDRC, expected);
        const QStringList drc = Block(Written(board), QStringLiteral("drc"));
        // Rules are written in key order, so AB comes first, CL second and ZZ last.
        QCOMPARE(drc.first(), QStringLiteral("<rule param=\"AB\" value=\"0\"/>"));
        QCOMPARE(drc.at(1), QStringLiteral("<rule param=\"CL\" value=\"1\"/>"));
        QCOMPARE(drc.last(), QStringLiteral("<rule param=\"ZZ\" value=\"7\"/>"));
        QVERIFY(drc.contains(QStringLiteral("<rule param=\"CWW\" value=\"0.25\"/>")));
        // CWW already exists among the 29 defaults, so only AB and ZZ are new, and 29 + 2 gives 31
        // lines.
        QCOMPARE(drc.size(), 31);
    }

    void params_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<bool>("refdes");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QVector<bool>>("visible");
        QTest::addColumn<QVector<bool>>("selection");
        QTest::addColumn<float>("grid");
        // Each panel character maps to one flag, and only '1' gives true: "10x1" gives true,
        // false, false, true.
        QTest::addRow("panel 10x1") << QByteArray("<visible refdes=\"y\" value=\"n\" panel=\"10x1\"/>\n") << true
                                    << false << QVector<bool>{true, false, false, true} << QVector<bool>() << 0.0f;
        // An empty panel string yields an empty vector rather than an empty flag list of some
        // length.
        QTest::addRow("texts hidden and shown") << QByteArray("<visible refdes=\"n\" value=\"y\" panel=\"\"/>\n")
                                                << false << true << QVector<bool>() << QVector<bool>() << 0.0f;
        // Only a lowercase "y" counts as true, so "Y" and "yes" read as false.
        QTest::addRow("flags not y") << QByteArray("<visible refdes=\"Y\" value=\"yes\"/>\n") << false << false
                                     << QVector<bool>() << QVector<bool>() << 0.0f;
        // An unknown element inside params is skipped without failing the read.
        QTest::addRow("selection and grid")
            << QByteArray("<selection panel=\"011\"/>\n<grid step=\"1.27\"/>\n<unknown a=\"1\"/>\n") << true << false
            << QVector<bool>() << QVector<bool>{false, true, true} << 1.27f;
        // With a leading space the visible line is not matched, so the constructor defaults
        // (refdes shown, value hidden, no panel) stay.
        QTest::addRow("leading blank not recognised")
            << QByteArray(" <visible refdes=\"n\" value=\"y\" panel=\"1\"/>\n") << true << false << QVector<bool>()
            << QVector<bool>() << 0.0f;
    }
    void params()
    {
        QFETCH(QByteArray, params);
        QFETCH(bool, refdes);
        QFETCH(bool, value);
        QFETCH(QVector<bool>, visible);
        QFETCH(QVector<bool>, selection);
        QFETCH(float, grid);
        QTemporaryDir dir;
        const QString path = dir.filePath("params.kbo");
        // Only the params block varies. The stack, drc and graphics sections are the minimal ones.
        QVERIFY(WriteAll(path, BoardFile(stackSection + drcSection + "<params>\n" + params + "</params>\n"
                                         + graphicsSection)));
        TBoard board{QString()};
        QVERIFY(board.FromXml(path));
        QCOMPARE(board.showRefDes, refdes);
        QCOMPARE(board.showValue, value);
        QCOMPARE(board.visiblePanel, visible);
        QCOMPARE(board.selectionPanel, selection);
        QCOMPARE(board.gridStep, grid);
    }

    void gridLine_data()
    {
        QTest::addColumn<float>("step");
        QTest::addColumn<QString>("line");
        // Zero and negative steps write no grid line, leaving the three default params lines.
        QTest::addRow("zero") << 0.0f << QString();
        QTest::addRow("negative") << -1.0f << QString();
        QTest::addRow("positive") << 0.5f << "<grid step=\"0.5\"/>";
        // The step is written with three decimals, so 0.0254 becomes "0.025".
        QTest::addRow("rounded") << 0.0254f << "<grid step=\"0.025\"/>";
    }
    void gridLine()
    {
        QFETCH(float, step);
        QFETCH(QString, line);
        TBoard board{QString()};
        board.gridStep = step;
        const QStringList params = Params(board);
        // A grid line, when written, is the fourth params line, at index 3.
        QCOMPARE(params.size(), line.isEmpty() ? 3 : 4);
        if (!line.isEmpty())
            QCOMPARE(params.at(3), line);
    }

    void backgroundLine_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("line");
        // Without a file name no background line is written, whatever the other values are.
        QTest::addRow("no file") << QString() << false << 1.0 << 2.0 << QString();
        QTest::addRow("disabled, x 0, y 5")
            << "bg.png" << false << 0.0 << 5.0
            << "<background file=\"bg.png\" en=\"n\" y=\"5\" w=\"100\" h=\"100\" a=\"60\"/>";
        QTest::addRow("enabled, x 2.5, y 0")
            << "a \"b\".png" << true << 2.5 << 0.0
            << "<background file=\"a 'b'.png\" x=\"2.5\" w=\"100\" h=\"100\" a=\"60\"/>";
    }
    void backgroundLine()
    {
        QFETCH(QString, file);
        QFETCH(bool, enabled);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, line);
        TBoard board{QString()};
        board.file = file;
        board.en = enabled;
        board.x = x;
        board.y = y;
        const QStringList params = Params(board);
        QCOMPARE(params.size(), line.isEmpty() ? 3 : 4);
        if (line.isEmpty())
            return;
        QCOMPARE(params.at(3), line);

        QTemporaryDir dir;
        const QString path = dir.filePath("bg.kbo");
        QVERIFY(board.ToXml(path));
        TBoard read{QString()};
        QVERIFY(read.FromXml(path));
        // The quote replacement is one-way: the reread name keeps single quotes.
        QCOMPARE(read.file, QString(file).replace(QLatin1Char('"'), QLatin1Char('\'')));
        QCOMPARE(read.en, enabled);
        QCOMPARE(read.x, x);
        QCOMPARE(read.y, y);
        QCOMPARE(read.w, 100.0);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("itemLines");
        // The second column is the number of itemLines the reader has collected before it gives
        // up.
        QTest::addRow("empty") << QByteArray() << 0;
        QTest::addRow("no version line") << QByteArray("<?xml version=\"1.0\"?>\n<pcb format=\"1\">\n") + minimalBody
                                         << 0;
        QTest::addRow("pcb without blank") << leadingLines + "<pcb>\n" + minimalBody << 0;
        QTest::addRow("schematic") << leadingLines + "<schematic format=\"1\">\n" + minimalBody << 0;
        // A description block that never closes makes the read fail.
        QTest::addRow("description not closed") << BoardFile("<description>\nnotes\n") << 0;
        QTest::addRow("no stack") << BoardFile(drcSection + paramsSection + graphicsSection) << 0;
        QTest::addRow("stack not closed") << BoardFile("<stack format=\"1\">\n" + drcSection + paramsSection
                                                       + graphicsSection)
                                          << 0;
        QTest::addRow("no drc") << BoardFile(stackSection + paramsSection + graphicsSection) << 0;
        QTest::addRow("no params") << BoardFile(stackSection + drcSection + graphicsSection) << 0;
        QTest::addRow("params not closed")
            << BoardFile(stackSection + drcSection + "<params>\n<grid step=\"1\"/>\n") << 0;
        QTest::addRow("no graphics") << BoardFile(stackSection + drcSection + paramsSection + "</pcb>\n") << 0;
        QTest::addRow("ends inside graphics")
            << BoardFile(stackSection + drcSection + paramsSection + "<graphics>\n<packages>\n</packages>\n") << 2;
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, itemLines);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.kbo");
        QVERIFY(WriteAll(path, bytes));
        TBoard board{QString()};
        // Each row must fail, and itemLines must hold exactly the count the row expects.
        QVERIFY(!board.FromXml(path));
        QCOMPARE(board.itemLines.size(), itemLines);
        // A path that does not exist is also refused.
        QVERIFY(!TBoard(QString()).FromXml(dir.filePath("missing.kbo")));
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("etchCount");
        // A stack that does not read leaves the default one, marked not valid for the project to see.
        QTest::addColumn<bool>("stackRead");
        QTest::addRow("minimal") << minimalBody << QString() << 2 << true;
        QTest::addRow("description right before the stack")
            << "<description>\n  Two\nlines  \n</description>\n" + minimalBody << "Two\nlines" << 2 << true;
        QTest::addRow("description on one line")
            << "<description>One</description>\n" + minimalBody << "One" << 2 << true;
        // Nine layers are not read by the stack. The file is still accepted, with the default
        // two-layer stack marked not valid.
        QTest::addRow("stack refused") << "<stack format=\"1\" layers=\"9\">\n</stack>\n" + drcSection + paramsSection
                                              + graphicsSection
                                       << QString() << 2 << false;
        // A missing closing pcb tag does not cause a refusal.
        QTest::addRow("no end of pcb") << stackSection + drcSection + paramsSection + graphicsSection << QString() << 2
                                       << true;
        QTest::addRow("four layers") << "<stack format=\"1\" layers=\"4\">\n" + SignalRows(4).toUtf8() + "</stack>\n"
                                            + drcSection + paramsSection + graphicsSection
                                     << QString() << 4 << true;
    }
    void accepted()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        QFETCH(int, etchCount);
        QFETCH(bool, stackRead);
        QTemporaryDir dir;
        const QString path = dir.filePath("ok.kbo");
        QVERIFY(WriteAll(path, BoardFile(body)));
        TBoard board{QString()};
        QVERIFY(board.FromXml(path));
        QCOMPARE(board.description, description);
        QCOMPARE(int(board.layerStack->etchCount), etchCount);
        QCOMPARE(board.layerStack->valid, stackRead);
        // None of these bodies has lines after params, so itemLines stays empty.
        QVERIFY(board.itemLines.isEmpty());
    }

    void descriptionReadsBackWhole()
    {
        TBoard board{QString()};
        // The text contains a closing description tag and markup characters. Reading back must
        // return it whole, not cut at the embedded tag.
        board.description = QStringLiteral("First </description> line\nsecond & <last>");
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.kbo");
        QVERIFY(board.ToXml(path));
        TBoard read{QString()};
        QVERIFY(read.FromXml(path));
        QCOMPARE(read.description, board.description);
        // Writing the reread board must give the same text, so the escaping is stable over a round
        // trip.
        QCOMPARE(Written(read), Written(board));
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.kbo");
        const QByteArray before = ReadAll(Data("controller.kbo"));
        QVERIFY(WriteAll(path, before));
        TBoard board{QString()};
        // The 200 via lines make the output larger than the 4096-byte limit set below, so the
        // write must fail partway.
        for (int i = 0; i < 200; ++i)
            board.itemLines << QStringLiteral("<via x=\"%1\" y=\"1\" diam=\"0.8\" drill=\"0.4\"/>").arg(i);
        QString error;
        bool saved = true;
        {
            // The limit lasts only for this scope, so the reads and the second save below run
            // without it.
            FileSizeLimit limit(4096);
            saved = board.ToXml(path, &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        // After the failed save, the file on disk still holds its earlier bytes unchanged.
        QCOMPARE(ReadAll(path), before);
        // Saving into a folder that does not exist also fails.
        QVERIFY(!board.ToXml(dir.filePath("no/such/folder.kbo")));
    }

    void copyTakesTheSource_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::addRow("copy") << false;
        QTest::addRow("assignment") << true;
    }
    void copyTakesTheSource()
    {
        QFETCH(bool, assign);
        TBoard source{QString()};
        QVERIFY(source.FromXml(Data("controller.kbo")));
        // The source gets values that differ from the defaults, plus a rat-lines label, a
        // priority, and the open and active state, so the test can tell which members a copy
        // takes.
        source.showRefDes = false;
        source.showValue = true;
        source.w = 0.1;
        source.x = 0.1;
        source.fontValue.fromString(QStringLiteral("Vector, Simple, 8"));
        QLabel label;
        source.ratLinesLabel = &label;
        source.ratLinesPriority = 3;
        TWorkspace workspace(Selvane::WorkspaceBoard);
        source.SetOpen(true, &workspace);
        source.SetActive(true);

        TBoard target{QString()};
        target.fontValue.fromString(QStringLiteral("Vector, Simple, 6"));
        // target gets a different font beforehand, so the test can see whether assignment
        // overwrites fontValue.
        if (assign)
            target = source;
        TBoard copy(source);
        TBoard& board = assign ? target : copy;

        QCOMPARE(board.treeItem.text(0), QStringLiteral("PCB"));
        QCOMPARE(board.project, source.project);
        QCOMPARE(board.description, source.description);
        QVERIFY(*board.layerStack == *source.layerStack);
        // The layer stack is copied deeply: its contents are equal, but the copy has its own
        // object.
        QVERIFY(board.layerStack != source.layerStack);
        QCOMPARE(board.layerStack->rows, source.layerStack->rows);
        QCOMPARE(board.itemLines, source.itemLines);
        QCOMPARE(board.rulesDRC, source.rulesDRC);
        QCOMPARE(board.visiblePanel, source.visiblePanel);
        QCOMPARE(board.selectionPanel, source.selectionPanel);
        QCOMPARE(board.gridStep, source.gridStep);
        QCOMPARE(board.maskClearance, source.maskClearance);
        QCOMPARE(board.file, source.file);
        // w is expected as 0.1f widened to double, while x keeps 0.1 exactly.
        QCOMPARE(board.w, 0.10000000149011612);
        QCOMPARE(board.x, 0.1);
        QVERIFY(!board.showRefDes);
        QVERIFY(board.showValue);
        // The label, priority, open, active and workspace are not copied. The copy starts closed
        // and detached.
        QVERIFY(!board.ratLinesLabel);
        QCOMPARE(board.ratLinesPriority, 0);
        QVERIFY(!board.open);
        QVERIFY(!board.active);
        QVERIFY(!board.workspace);
        // Assignment leaves the target's own value font in place, while the copy constructor gives
        // the default font.
        QCOMPARE(board.fontValue.toString(),
                 assign ? QStringLiteral("Vector, Simple, 6") : QStringLiteral("Vector, GOST Type B, 12"));
        // The copied flags reach the writer: refdes is hidden and value is shown.
        QVERIFY(Params(board).first().startsWith("<visible refdes=\"n\" value=\"y\""));
        // Copying leaves the source's label and active state untouched.
        QCOMPARE(source.ratLinesLabel, &label);
        QVERIFY(source.active);
    }

    void assignmentKeepsItsOwnState()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        TBoard target{QString()};
        target.SetActive(true);
        target.SetOpen(true, &workspace);
        const TBoard source{QString()};
        target = source;
        // Assignment keeps the target's workspace and open flag, even though the source is closed.
        QCOMPARE(target.workspace, &workspace);
        QVERIFY(target.open);
        TBoard const& self = target;
        target.description = QStringLiteral("kept");
        // Self-assignment through a const reference must leave the description as it was.
        target = self;
        QCOMPARE(target.description, QStringLiteral("kept"));
    }

    void openAndActive_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addRow("light") << false;
        QTest::addRow("dark") << true;
    }
    void openAndActive()
    {
        QFETCH(bool, dark);
        // The icon path depends on the application-wide theme flag, so each row sets it before
        // building the board.
        TApplication::Instance()->darkTheme = dark;
        const QString suffix = dark ? QStringLiteral("Dark.png") : QStringLiteral(".png");
        TWorkspace workspace(Selvane::WorkspaceBoard);
        TBoard board{QString()};
        QCOMPARE(board.IconPath(), ":/objects/boardClosedItem" + suffix);
        board.SetOpen(true, &workspace);
        QVERIFY(board.open);
        QVERIFY(!board.active);
        QCOMPARE(board.workspace, &workspace);
        QCOMPARE(board.IconPath(), ":/objects/boardOpenedItem" + suffix);
        board.SetActive(true);
        // The active icon is the same in both themes and takes the place of the open icon while
        // the board is active.
        QCOMPARE(board.IconPath(), QStringLiteral(":/objects/activeTreeItem.png"));
        board.SetActive(false);
        QVERIFY(board.open);
        QCOMPARE(board.IconPath(), ":/objects/boardOpenedItem" + suffix);
        board.SetActive(true);
        // Closing also clears active and the workspace pointer, and the icon returns to the closed
        // one.
        board.SetOpen(false, nullptr);
        QVERIFY(!board.active);
        QVERIFY(!board.workspace);
        QCOMPARE(board.IconPath(), ":/objects/boardClosedItem" + suffix);
        // Activating a closed board opens it again, but no workspace is attached.
        board.SetActive(true);
        QVERIFY(board.open);
        QVERIFY(!board.workspace);
        QVERIFY(!board.treeItem.icon(0).isNull());
        // The flag is reset to light, because it is shared application state and the next row or
        // test would otherwise inherit dark.
        TApplication::Instance()->darkTheme = false;
    }
};

int main(int argc, char** argv)
{
    // The application object is created before the tests, because they call
    // TApplication::Instance() and create a QLabel.
    TApplication app(argc, argv);
    TestBoard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_board.moc"
