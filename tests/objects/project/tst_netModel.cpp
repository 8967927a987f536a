// The net table: its "netmodel" element, its table model and look-ups, and the net list's proxy
// with its filter and natural order.
#include "objects/project/TNetModel.h"
#include "objects/project/TNetSortFilterModel.h"

#include "ElementText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Row = QVector<QVariant>;
using Rows = QVector<QVector<QVariant>>;
// Registers Row so that QFETCH can carry a whole net as one data column.
Q_DECLARE_METATYPE(Row)

namespace {

// In fatal mode, any breach of the item-model contract seen by a tester fails the test at once.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

using ElementText::Read;
using ElementText::Written;

// The five values of every row, as the schematic would hand them to undo.
QList<Row> Nets(TNetModel const& model)
{
    QList<Row> nets;
    for (int row = 0; row < model.rowCount(); ++row) {
        Row values;
        // Values are turned into strings so that priorities compare equal to the text rows built
        // by Net.
        for (QVariant const& value : model.NetData(row))
            values << value.toString();
        nets << values;
    }
    return nets;
}

Row Net(QString const& name, QString const& netClass, QString const& colorSch, QString const& colorPcb,
        QString const& prio)
{
    // The five values in NetData's order: name, class, schematic colour, board colour and
    // priority.
    return Row{name, netClass, colorSch, colorPcb, prio};
}

QStringList Shown(QAbstractItemModel const& model)
{
    QStringList names;
    // Column 1 holds the name. Column 0 shows nothing.
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 1).data().toString();
    return names;
}

} // namespace

class TestNetModel : public QObject
{
    Q_OBJECT
private slots:
    void writesOnlyWhatDiffersFromTheDefaults_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("netClass");
        QTest::addColumn<QString>("colorSch");
        QTest::addColumn<QString>("colorPcb");
        QTest::addColumn<unsigned int>("prio");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Row>("readBack");
        QTest::addRow("defaults") << "GND" << "Default" << "" << "" << 0u << "<net name=\"GND\"/>"
                                  << Net("GND", "Default", "", "", "0");
        // An empty class is written as class="" but reads back as Default.
        QTest::addRow("empty class written, read as Default")
            << "A" << "" << "" << "" << 0u << "<net name=\"A\" class=\"\"/>" << Net("A", "Default", "", "", "0");
        QTest::addRow("all values") << "CLK" << "Fast" << "#ff0000" << "#00ff00" << 3u
                                    << "<net name=\"CLK\" class=\"Fast\" colorsch=\"#ff0000\" colorpcb=\"#00ff00\" prio=\"3\"/>"
                                    << Net("CLK", "Fast", "#ff0000", "#00ff00", "3");
        // A double quote is written as an apostrophe and does not come back. The < and &
        // characters are escaped and restored.
        QTest::addRow("quote and markup") << "a\"<b&" << "c\"d" << "" << "" << 0u
                                          << "<net name=\"a'&lt;b&amp;\" class=\"c'd\"/>" << Net("a'<b&", "c'd", "", "", "0");
    }

    void writesOnlyWhatDiffersFromTheDefaults()
    {
        QFETCH(QString, net);
        QFETCH(QString, netClass);
        QFETCH(QString, colorSch);
        QFETCH(QString, colorPcb);
        QFETCH(unsigned int, prio);
        QFETCH(QString, line);
        QFETCH(Row, readBack);
        TNetModel model;
        model.nextNet = 17;
        // AddNet returns the row of the new net, 0 in an empty model.
        QCOMPARE(model.AddNet(net, netClass, colorSch, colorPcb, prio), 0);
        const QString text = Written(model);
        // Only attributes that differ from the defaults appear, and nextnet is always written on
        // the opening line.
        QCOMPARE(text, "<netmodel nextnet=\"17\">\n" + line + "\n</netmodel>\n");

        TNetModel read;
        QAbstractItemModelTester tester(&read, fatal);
        // Read returns the text it left unread, which is empty when the closing tag ends the
        // input.
        QCOMPARE(Read(read, text), QString());
        QCOMPARE(read.nextNet, 17u);
        QCOMPARE(Nets(read), QList<Row>{readBack});
        // Written again, the file is the same but for the class that now reads "Default".
        TNetModel again;
        Read(again, Written(read));
        QCOMPARE(Written(again), Written(read));
    }

    void readsLinesAsThePartsSay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("nextNet");
        QTest::addColumn<QList<Row>>("nets");
        QTest::addColumn<QString>("left");
        const QString end = QStringLiteral("</netmodel>\n");
        QTest::addRow("missing class and priority")
            << "<netmodel nextnet=\"4\">\n<net name=\"A\"/>\n" + end << 4u
            << QList<Row>{Net("A", "Default", "", "", "0")} << "";
        QTest::addRow("empty priority") << "<netmodel nextnet=\"4\">\n<net name=\"A\" prio=\"\"/>\n" + end << 4u
                                        << QList<Row>{Net("A", "Default", "", "", "0")} << "";
        // Nets with no name attribute or an empty name are dropped, whatever else they carry.
        QTest::addRow("net without a name dropped")
            << "<netmodel nextnet=\"4\">\n<net class=\"X\"/>\n<net name=\"\" prio=\"2\"/>\n<net name=\"B\"/>\n" + end
            << 4u << QList<Row>{Net("B", "Default", "", "", "0")} << "";
        // An unknown line ends the element. That line and everything after it are returned unread.
        QTest::addRow("stray line ends the element")
            << "<netmodel nextnet=\"4\">\n<net name=\"A\"/>\n<junk/>\n<net name=\"B\"/>\n" + end << 4u
            << QList<Row>{Net("A", "Default", "", "", "0")} << "<net name=\"B\"/>\n" + end;
        // Zero, missing or negative nextnet leaves the 9 set before reading untouched.
        QTest::addRow("nextnet 0 keeps the old number") << "<netmodel nextnet=\"0\">\n" + end << 9u << QList<Row>() << "";
        QTest::addRow("no nextnet keeps the old number") << "<netmodel>\n" + end << 9u << QList<Row>() << "";
        QTest::addRow("negative nextnet keeps the old number") << "<netmodel nextnet=\"-3\">\n" + end << 9u
                                                               << QList<Row>() << "";
        // Duplicate names become separate rows in file order.
        QTest::addRow("duplicates kept")
            << "<netmodel nextnet=\"2\">\n<net name=\"A\" prio=\"5\"/>\n<net name=\"A\" class=\"P\"/>\n" + end << 2u
            << QList<Row>{Net("A", "Default", "", "", "5"), Net("A", "P", "", "", "0")} << "";
        // The end of the input without a closing tag or final newline still keeps the nets read so
        // far.
        QTest::addRow("end of stream ends it") << "<netmodel nextnet=\"3\">\n<net name=\"A\" colorpcb=\"#0000ff\"/>" << 3u
                                               << QList<Row>{Net("A", "Default", "", "#0000ff", "0")} << "";
        // Reading stops after its own closing tag and leaves the next element for other readers.
        QTest::addRow("following element left unread")
            << "<netmodel nextnet=\"3\">\n" + end + "<cmpmodel cmpid=\"0\">\n" << 3u << QList<Row>()
            << "<cmpmodel cmpid=\"0\">\n";
    }

    void readsLinesAsThePartsSay()
    {
        QFETCH(QString, text);
        QFETCH(quint32, nextNet);
        QFETCH(QList<Row>, nets);
        QFETCH(QString, left);
        TNetModel model;
        model.nextNet = 9;
        QAbstractItemModelTester tester(&model, fatal);
        QCOMPARE(Read(model, text), left);
        QCOMPARE(model.nextNet, nextNet);
        QCOMPARE(Nets(model), nets);
    }

    void roundTripsByteForByte()
    {
        TNetModel model;
        // 4000000000 is above the signed 32-bit range, so nextNet must round-trip as unsigned.
        model.nextNet = 4000000000u;
        model.AddNet("GND", "Default", "", "", 0);
        model.AddNet("@12", "Power", "#112233", "", 2);
        model.AddNet("Ω-ноль", "", "", "#abcdef", 0);
        // Priorities are set and read back as text.
        model.SetPriority("GND", "7");
        const QString first = Written(model);
        TNetModel read;
        Read(read, first);
        QCOMPARE(read.nextNet, 4000000000u);
        // The empty class of the third net comes back as Default.
        QCOMPARE(Nets(read), (QList<Row>{Net("GND", "Default", "", "", "7"), Net("@12", "Power", "#112233", "", "2"),
                                         Net("Ω-ноль", "Default", "", "#abcdef", "0")}));
        TNetModel again;
        Read(again, Written(read));
        QCOMPARE(Written(again), Written(read));
        QCOMPARE(read.Priority("@12"), QString("2"));
        QCOMPARE(read.ColorSch(read.NetRow("@12")), QColor("#112233"));
    }

    void onlyTheClassColumnIsEdited()
    {
        TNetModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.AddNet("A", "Default", "", "", 0);
        model.AddNet("B", "Power", "", "", 0);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Only column 2 reports editable, and only there does setData with the default edit role
        // succeed.
        for (int column = 0; column < 3; ++column) {
            const QModelIndex cell = model.index(0, column);
            QCOMPARE(bool(model.flags(cell) & Qt::ItemIsEditable), column == 2);
            QCOMPARE(model.setData(cell, "Fast"), column == 2);
        }
        // Exactly one dataChanged is sent, for the edited class cell.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 2));
        QCOMPARE(model.NetClass("A"), QString("Fast"));
        QCOMPARE(model.index(0, 1).data().toString(), QString("A"));
        QCOMPARE(model.index(0, 0).data().toString(), QString());
        // Setting with the display role, or on an invalid index, is refused and leaves the class
        // as it was.
        QVERIFY(!model.setData(model.index(0, 2), "X", Qt::DisplayRole));
        QVERIFY(!model.setData(QModelIndex(), "X"));
        QCOMPARE(model.NetClass("A"), QString("Fast"));
        QCOMPARE(model.flags(QModelIndex()) & Qt::ItemIsEditable, Qt::ItemFlags());

        // A table has no rows under a cell.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.columnCount(), 3);
    }

    void classColumnIsGrayForTheDefaultClass_data()
    {
        QTest::addColumn<QString>("netClass");
        QTest::addColumn<bool>("gray");
        // Gray is shown for Default and for an empty class. The comparison is case-sensitive, so
        // "default" is not gray.
        QTest::addRow("Default") << "Default" << true;
        QTest::addRow("empty") << "" << true;
        QTest::addRow("own class") << "Power" << false;
        QTest::addRow("case differs") << "default" << false;
    }

    void classColumnIsGrayForTheDefaultClass()
    {
        QFETCH(QString, netClass);
        QFETCH(bool, gray);
        TNetModel model;
        model.AddNet("N", netClass, "", "", 0);
        const QVariant foreground = model.index(0, 2).data(Qt::ForegroundRole);
        QCOMPARE(foreground.isValid(), gray);
        if (gray)
            QCOMPARE(foreground.value<QColor>(), QColor(Qt::gray));
        // The name column never gets a foreground colour.
        QVERIFY(!model.index(0, 1).data(Qt::ForegroundRole).isValid());
    }

    void headers()
    {
        TNetModel model;
        // Column 0 has no header. The vertical header returns the section number itself.
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Net name"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Net class"));
        QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(4, Qt::Vertical), QVariant(4));
    }

    void twoRowsOfOneNameActOnTheFirst()
    {
        TNetModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.AddNet("X", "Default", "", "", 0);
        model.AddNet("N", "First", "#010101", "", 1);
        model.AddNet("N", "Second", "#020202", "", 2);
        // Look-ups by name are case-sensitive and act on the first row holding the name.
        QVERIFY(model.HasNet("N"));
        QVERIFY(!model.HasNet("n"));
        QCOMPARE(model.NetRow("N"), 1);
        QCOMPARE(model.NetClass("N"), QString("First"));
        QCOMPARE(model.Priority("N"), QString("1"));
        QVERIFY(model.SetNetClass("N", "Third"));
        model.SetColorSch("N", QColor("#030303"));
        model.SetPriority("N", "4");
        QCOMPARE(Nets(model).at(1), Net("N", "Third", "#030303", "", "4"));
        QCOMPARE(Nets(model).at(2), Net("N", "Second", "#020202", "", "2"));
        // Renaming the first N leaves the second one as the only N, so the name now finds row 2.
        model.RenameNet("N", "M");
        QCOMPARE(model.NetRow("N"), 2);
        QCOMPARE(model.NetRow("M"), 1);
        // Deleting by name returns the five values of the removed row.
        QCOMPARE(model.DeleteNet("N"), Net("N", "Second", "#020202", "", "2"));
        QCOMPARE(model.NetNames(), (QStringList{"X", "M"}));
    }

    void deletedNetComesBackAtTheEnd()
    {
        TNetModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.AddNet("A", "Default", "", "", 0);
        model.AddNet("B", "Power", "#ff0000", "#00ff00", 2);
        model.AddNet("C", "Default", "", "", 0);
        const Row values = model.DeleteNet("B");
        QCOMPARE(values.size(), 5);
        QCOMPARE(model.NetNames(), (QStringList{"A", "C"}));
        // Restoring from the five values appends the net at the end, not at its old row.
        model.AddNet(values);
        QCOMPARE(model.NetRow("B"), 2);
        QCOMPARE(model.NetData(2), values);
        QCOMPARE(model.ColorSch(2), QColor("#ff0000"));
        QCOMPARE(model.ColorPcb(2), QColor("#00ff00"));

        // Only five values restore a net.
        model.AddNet(Row{"D", "Default"});
        model.AddNet(Row{QVariant(), "D", "Default", "", "", 0});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.DeleteNet(0), Net("A", "Default", "", "", "0"));
        // Deleting an out-of-range row or an unknown name returns an empty row and removes
        // nothing.
        QCOMPARE(model.DeleteNet(7), Row());
        QCOMPARE(model.DeleteNet(-1), Row());
        QCOMPARE(model.DeleteNet("A"), Row());
        QCOMPARE(model.rowCount(), 2);
    }

    void unknownNetsAndRows()
    {
        TNetModel model;
        QAbstractItemModelTester tester(&model, fatal);
        // The unnamed row and the duplicate A still count as rows. NetNames skips the empty name
        // and lists A once.
        model.AddNet("", "Default", "", "", 0);
        model.AddNet("A", "Default", "", "", 0);
        model.AddNet("A", "Default", "", "", 0);
        QCOMPARE(model.NetNames(), QStringList{"A"});
        QCOMPARE(model.NetRow("Z"), -1);
        // An unknown name gives a null class and the priority "0".
        QVERIFY(model.NetClass("Z").isNull());
        QCOMPARE(model.Priority("Z"), QString("0"));
        QVERIFY(!model.ColorSch(-1).isValid());
        QVERIFY(!model.ColorPcb(-1).isValid());
        QVERIFY(!model.ColorSch(3).isValid());
        // Row 1 has no colour set, so its colour is invalid.
        QVERIFY(!model.ColorSch(1).isValid());
        QCOMPARE(model.NetData(3), Row());
        QVERIFY(!model.SetNetClass("Z", "Power"));
        // Setting a colour on, or renaming, an unknown name changes nothing.
        model.SetColorSch("Z", Qt::red);
        model.RenameNet("Z", "Y");
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.HasNet("Y"));
        QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());

        // An invalid colour clears the colour, which is then not written.
        model.SetColorSch("A", Qt::red);
        QCOMPARE(model.ColorSch(1), QColor(Qt::red));
        model.SetColorSch("A", QColor());
        QVERIFY(!model.ColorSch(1).isValid());
        QVERIFY(!Written(model).contains("colorsch"));
    }

    void resetsKeepTheNextNetNumber()
    {
        TNetModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.nextNet = 5;
        // Rows handed in this way carry an unused first value ahead of the five net values.
        model.SetNetModelData(Rows{{QVariant(), "A", "Default", "", "", "0"}, {QVariant(), "B", "P", "", "", "1"}});
        QCOMPARE(model.NetNames(), (QStringList{"A", "B"}));
        // Clear empties the rows but keeps nextNet.
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.nextNet, 5u);
        // Short rows from outside neither crash the table nor show stray values.
        model.SetNetModelData(Rows{{QVariant(), "S"}});
        QCOMPARE(model.NetData(0), (Row{"S", QVariant(), QVariant(), QVariant(), QVariant()}));
        QVERIFY(model.SetNetClass("S", "P"));
        model.SetPriority("S", "3");
        QCOMPARE(model.Priority("S"), QString("3"));
    }

    void proxyOrdersNamesNaturally()
    {
        TNetModel model;
        for (QString const name : {"@10", "bb", "@2", "Ab", "@x", "a2", "@1"})
            model.AddNet(name, "Default", "", "", 0);
        TNetSortFilterModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, fatal);
        // Numbered names are shown only with showAuto set, and invalidate applies the change
        // before sorting by the name column.
        proxy.showAuto = true;
        proxy.invalidate();
        proxy.sort(1);
        // The expected order of the plain names is computed with the same locale comparison, since
        // it depends on the system locale.
        QStringList plain{"bb", "Ab", "a2"};
        std::sort(plain.begin(), plain.end(),
                  [](QString const& a, QString const& b) { return QString::localeAwareCompare(a, b) < 0; });
        const QStringList shown = Shown(proxy);
        // Plain names first in the locale's order, then the numbered "@" names by their number.
        QCOMPARE(shown.mid(0, 3), plain);
        const QStringList autoNames = shown.mid(3);
        QVERIFY(autoNames.indexOf("@1") < autoNames.indexOf("@2"));
        QVERIFY(autoNames.indexOf("@2") < autoNames.indexOf("@10"));
        // All seven names are shown. The position of "@x" among the numbered names is not checked.
        QCOMPARE(shown.size(), 7);
    }

    void proxyLessThan_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("less");
        QTest::addRow("@2 before @10") << "@2" << "@10" << 1 << true;
        QTest::addRow("@10 after @2") << "@10" << "@2" << 1 << false;
        // Plain names sort before names starting with "@".
        QTest::addRow("plain before @") << "zz" << "@1" << 1 << true;
        QTest::addRow("@ after plain") << "@1" << "zz" << 1 << false;
        QTest::addRow("@ names without number by the locale")
            << "@b" << "@a" << 1 << (QString::localeAwareCompare("@b", "@a") < 0);
        // The numbered order holds only for column 1. Column 2 falls back to the locale.
        QTest::addRow("other column by the locale") << "@10" << "@2" << 2
                                                    << (QString::localeAwareCompare("@10", "@2") < 0);
        // A lone "@" has no number and falls back to the locale.
        QTest::addRow("one character by the locale") << "@" << "a" << 1 << (QString::localeAwareCompare("@", "a") < 0);
    }

    void proxyLessThan()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, column);
        QFETCH(bool, less);
        // The class column holds the same texts, so both columns are compared alike.
        TNetModel model;
        // Both columns get the same text, so column 1 and column 2 are compared on equal input.
        model.AddNet(left, left, "", "", 0);
        model.AddNet(right, right, "", "", 0);
        // Probe makes the protected lessThan callable from the test.
        struct Probe : TNetSortFilterModel {
            using TNetSortFilterModel::lessThan;
        } proxy;
        proxy.setSourceModel(&model);
        QCOMPARE(proxy.lessThan(model.index(0, column), model.index(1, column)), less);
    }

    void proxyFilters_data()
    {
        QTest::addColumn<bool>("showAuto");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // With showAuto off, "@" and "@12" are hidden, while "clk@", which does not start with
        // "@", and the empty name stay.
        QTest::addRow("automatic nets hidden") << false << "" << QStringList{"", "GND", "VCC", "clk@"};
        QTest::addRow("automatic nets shown") << true << "" << QStringList{"", "@", "@12", "GND", "VCC", "clk@"};
        // The text filter is case-sensitive, so "C" matches VCC but not clk@.
        QTest::addRow("case-sensitive text") << false << "C" << QStringList{"VCC"};
        QTest::addRow("text in automatic names") << true << "@" << QStringList{"@", "@12", "clk@"};
    }

    void proxyFilters()
    {
        QFETCH(bool, showAuto);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        TNetModel model;
        for (QString const name : {"", "@", "@12", "GND", "VCC", "clk@"})
            model.AddNet(name, "Default", "", "", 0);
        TNetSortFilterModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, fatal);
        proxy.showAuto = showAuto;
        proxy.filterText = filter;
        proxy.invalidate();
        // Nothing is sorted here, so the shown order is the source order.
        QCOMPARE(Shown(proxy), shown);
    }

    void proxyFollowsAddsDeletesResetsAndReads()
    {
        TNetModel model;
        TNetSortFilterModel proxy;
        proxy.setSourceModel(&model);
        // Dynamic sorting makes the proxy re-sort and re-filter after each source change. showAuto
        // is left as constructed, which here hides "@3".
        proxy.setDynamicSortFilter(true);
        proxy.sort(1);
        QAbstractItemModelTester sourceTester(&model, fatal);
        QAbstractItemModelTester tester(&proxy, fatal);
        model.AddNet("B", "Default", "", "", 0);
        model.AddNet("@3", "Default", "", "", 0);
        model.AddNet("A", "Default", "", "", 0);
        QCOMPARE(Shown(proxy), (QStringList{"A", "B"}));
        // An edit through the proxy reaches the source row of A, since sorting placed A at proxy
        // row 0.
        QVERIFY(proxy.setData(proxy.index(0, 2), "Power"));
        QCOMPARE(model.NetClass("A"), QString("Power"));
        model.RenameNet("A", "C");
        QCOMPARE(Shown(proxy), (QStringList{"B", "C"}));
        model.DeleteNet("B");
        QCOMPARE(Shown(proxy), QStringList{"C"});
        // Read adds to the rows already held, so C stays alongside the new D and E.
        Read(model, "<netmodel nextnet=\"1\">\n<net name=\"E\"/>\n<net name=\"D\"/>\n</netmodel>\n");
        QCOMPARE(Shown(proxy), (QStringList{"C", "D", "E"}));
        model.Clear();
        QCOMPARE(Shown(proxy), QStringList());
    }
};

// QTEST_MAIN supplies main for this test.
QTEST_MAIN(TestNetModel)
#include "tst_netModel.moc"
