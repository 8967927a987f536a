// The older binary project: the schematic, sheet, net class, net table, component table and board
// records at each version, the link vectors and their damage, truncated and inflated files, and
// the conversion of a three-file project to text.
#include "objects/project/TSchematicStreamReader.h"

#include "application/TApplication.h"
#include "objects/project/TBlock.h"
#include "objects/project/TBoard.h"
#include "objects/project/TBoardStreamReader.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelItem.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "tests/support/BinaryProjectWriter.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SheetFixture.h"
#include "tests/support/TBoxAnswerer.h"

#include <QtTest>

#include <limits>

using namespace SheetFixture;
namespace W = BinaryProjectWriter;
namespace B = BoardFixture;

// Registers the writer's net class list as a metatype, so that netClasses_data can use it as a
// data column and QFETCH can take it.
Q_DECLARE_METATYPE(QList<BinaryProjectWriter::NetClass>)

namespace {

// Collects what goes to the debug output while it lives.
struct Messages {
    // The list is a function-local static, so the plain-function Handler can reach it without any
    // object.
    static QStringList& List()
    {
        static QStringList list;
        return list;
    }
    // Records every message whatever its type. While installed it does not pass messages on, which
    // keeps expected errors off the test output.
    static void Handler(QtMsgType, QMessageLogContext const&, QString const& text) { List() << text; }
    // Instances may nest: each one restores the handler that was current when it was made. All of
    // them share one list, though, and each constructor clears it.
    Messages()
    {
        List().clear();
        previous = qInstallMessageHandler(Handler);
    }
    ~Messages() { qInstallMessageHandler(previous); }
    // Returns a copy of the list as it stands at the moment of the call.
    QStringList Taken() const { return List(); }
    QtMessageHandler previous = nullptr;
};

// Reads schematic bytes (header included) into a new schematic of the project, which takes it.
QDataStream::Status ReadSchematic(TProject& project, QByteArray const& bytes, int version)
{
    // The project's format is set to the version under test before the read, so the reader works
    // at the version the writer used.
    project.format = quint8(version);
    project.SetSchematic(new TSchematic(QString()));
    QDataStream in(bytes);
    // The header string is read and dropped, then the schematic is read into project.schematic.
    // Only the stream's final status is returned, so a failure anywhere along the way shows as
    // non-Ok.
    in.setVersion(17);
    QString header;
    in >> header;
    in >> project.schematic;
    return in.status();
}

QDataStream::Status ReadBoard(TProject& project, QByteArray const& bytes, int version)
{
    // Same steps as ReadSchematic, for the board.
    project.format = quint8(version);
    project.SetBoard(new TBoard(QString()));
    QDataStream in(bytes);
    in.setVersion(17);
    QString header;
    in >> header;
    in >> project.board;
    return in.status();
}

// The fixture sheet of every linked kind, as a one-sheet binary schematic.
W::Schematic OneSheet(QList<TGraphicsItem*> const& items)
{
    W::Schematic s;
    // A sheet 2000 wide with a height of -1000; sheetAtEachVersion checks that it reads back
    // unchanged.
    s.sheets << W::Sheet{QRectF(0, 0, 2000, -1000), QStringLiteral("Main"), QStringLiteral("sheet notes"), items};
    s.classes << W::NetClass{2, QStringLiteral("Power"), 0.5f, 0.3f, 0.8f, 0.6f};
    s.rules = {{QStringLiteral("E1"), quint8(2)}};
    return s;
}

QByteArray SchematicBytes(W::Schematic const& s, int version, QList<QVector<int>> const& links = {})
{
    // With no vectors given, the sheets read back fully linked, as sheetAtEachVersion shows. A
    // given vector, even an empty one, is written as the sheet's links instead.
    W::Writer w(version);
    W::WriteSchematic(w, s, links);
    return w.Bytes();
}

// The links the read sheet's lines give back, and what went to the debug output.
QStringList ReadLinks(Sheet& sheet, QList<TGraphicsItem*> const& items, QVector<int> const& links,
                      QStringList* messages = nullptr)
{
    // heard lives through the whole read, so the link reader's complaints are captured. The sheet
    // is always written and read at version 7.
    Messages heard;
    const QByteArray bytes = SchematicBytes(OneSheet(items), 7, {links});
    // A failed read gives the single line "not read", which the damage tests look for.
    if (ReadSchematic(*sheet.project, bytes, 7) != QDataStream::Ok)
        return {QStringLiteral("not read")};
    if (messages)
        *messages = heard.Taken();
    Items read;
    // Items are made from the read page's definition lines and dumped in the same form as the
    // fixture, so the result can be compared with Dump of the original items.
    read.list = sheet.project->schematic->pages.first()->CreateItemsFromDefines();
    return Dump(read.list);
}

// Keeps the dump lines that show a link: those with " -> " or " j ", and those with "> " that do
// not end in "> -".
QStringList Linked(QStringList const& dump)
{
    QStringList linked;
    for (QString const& line : dump)
        if (line.contains(" -> ") || line.contains(" j ") || (line.contains("> ") && !line.endsWith("> -")))
            linked << line;
    return linked;
}

// The written file reads whole; every cut of it fails; with any count set to a huge value it is
// read without a fault (the sanitizers watch), whatever the result.
void CutAndInflate(W::Writer const& w, std::function<QDataStream::Status(QByteArray const&)> const& read)
{
    // The whole file must read Ok, and every prefix, from 0 bytes to one byte short, must fail.
    const QByteArray bytes = w.Bytes();
    QCOMPARE(read(bytes), QDataStream::Ok);
    // Keeps the messages printed for damaged link groups out of the output during all the reads
    // below.
    const Messages quiet; // damaged link groups are reported
    for (int size = 0; size < bytes.size(); ++size)
        QVERIFY2(read(bytes.left(size)) != QDataStream::Ok, qPrintable(QString::number(size)));
    for (auto const& count : qAsConst(w.counts))
        for (char first : {'\xff', '\x7f'}) {
            QByteArray damaged = bytes;
            damaged[int(count.first)] = first;
            for (int i = 1; i < count.second; ++i)
                damaged[int(count.first) + i] = '\xff';
            // The result is ignored: this read only has to end without a fault.
            read(damaged);
        }
}

// The board fixture with plain traces (the binary links know no meanders) and a second net tie
// left of the origin; the first tie is flagged new, the second not.
void MakeBoardFixture(B::Board& board, QList<TGraphicsItem*>& items)
{
    B::MakeFixture(board, items, false);
    // A dimension's record does not keep where its second text stands; its lines are compared
    // by the tests of its record.
    auto* dimension = First<TGraphicsItem>(items, Selvane::ItemDimension);
    items.removeOne(dimension);
    delete dimension;
    // Of the two ties, boardItemsAtEachVersion tells this one, right of the origin, from the added
    // one by the sign of x.
    First<TGraphicsNetTiePcbItem>(items, Selvane::ItemNetTiePcb)->isNew = true;
    // The second tie, at x -30 mm and flagged not new. Before version 5, its position alone
    // decides how the flag is read back.
    auto* left = new TGraphicsNetTiePcbItem(nullptr);
    left->cid = 5;
    left->setPos(-30 * B::mm, 10 * B::mm);
    left->isNew = false;
    items << left;
    // Pad 4 becomes an octagon so that boardItemsAtEachVersion can see which versions keep the pad
    // shape.
    auto* package = First<TGraphicsPackageItem>(items, Selvane::ItemPackage);
    package->PadItem("4")->SetPadShape(TGraphicsPadItem::PadOctagon);
    // A package record does not keep the flag: a package read from a binary board is placed.
    package->isNew = false;
}

QByteArray BoardBytes(QList<TGraphicsItem*> const& items, int version, QVector<int> const* links = nullptr)
{
    // With no links given, the writer produces vectors under which the board reads back fully
    // linked, as boardItemsAtEachVersion shows. Given links replace them.
    W::Board b;
    b.items = items;
    W::Writer w(version);
    W::WriteBoard(w, b, links);
    return w.Bytes();
}

// The links the read board's lines give back, and what went to the debug output.
QStringList ReadBoardLinks(B::Board& board, QList<TGraphicsItem*> const& items, QVector<int> const& links,
                           QStringList* messages = nullptr)
{
    // Same steps as ReadLinks, for a version 7 board.
    Messages heard;
    if (ReadBoard(*board.project, BoardBytes(items, 7, &links), 7) != QDataStream::Ok)
        return {QStringLiteral("not read")};
    if (messages)
        *messages = heard.Taken();
    Items read;
    read.list = board.project->board->CreateItemsFromDefines(nullptr);
    return B::Dump(read.list);
}

// Keeps the dump lines that have an end marked " 1> " or " 2> " not ending in "> -", plus lines
// with " j ".
QStringList LinkedEnds(QStringList const& dump)
{
    QStringList linked;
    for (QString const& line : dump)
        if ((line.contains(" 1> ") || line.contains(" 2> ")) && !line.endsWith("> -"))
            linked << line;
        else if (line.contains(" j "))
            linked << line;
    return linked;
}

} // namespace

class TestBinaryProject : public QObject
{
    Q_OBJECT
private slots:
    // ---- the schematic and its sheets

    void sheetAtEachVersion_data()
    {
        QTest::addColumn<int>("version");
        // Versions 3, 4, 6 and 7 are covered.
        for (int version : {3, 4, 6, 7})
            QTest::newRow(qPrintable(QString("version %1").arg(version))) << version;
    }

    void sheetAtEachVersion()
    {
        QFETCH(int, version);
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        auto* part = First<TGraphicsPartItem>(items.list, Selvane::ItemPart);
        // Pin 5 gets net VCC and the part shows pin numbers, so both the net and the
        // version-dependent pin mode can be checked after the read.
        part->PinItem("5")->SetNet("VCC");
        part->pinMode = TGraphicsPartItem::PinsNumbers;
        part->SetupPinMode();
        // links and lines are taken from the original items before the write, to compare with what
        // is read.
        const QStringList links = Dump(items.list);
        const QStringList lines = sheet.Write(items.list);

        QCOMPARE(ReadSchematic(*sheet.project, SchematicBytes(OneSheet(items.list), version), version), QDataStream::Ok);
        TSchematic* schematic = sheet.project->schematic;
        QCOMPARE(schematic->pages.size(), 1);
        TSchPage* page = schematic->pages.first();
        QCOMPARE(page->treeItem.text(0), QString("Main"));
        QCOMPARE(page->description, QString("sheet notes"));
        QCOMPARE(page->rect, QRectF(0, 0, 2000, -1000));
        // The read leaves the page's items empty and keeps its definition lines; the items are
        // made from those lines only by CreateItemsFromDefines.
        QVERIFY(page->items.isEmpty());
        QCOMPARE(schematic->description, QString("binary schematic"));

        Items read;
        read.list = page->CreateItemsFromDefines();
        QCOMPARE(Dump(read.list), links);
        auto* readPart = First<TGraphicsPartItem>(read.list, Selvane::ItemPart);
        QVERIFY(readPart);
        QCOMPARE(readPart->PinItem("5")->Net(), QString("VCC"));
        // The pin mode is stored from version 4 on.
        QCOMPARE(readPart->pinMode, quint8(version >= 4 ? TGraphicsPartItem::PinsNumbers : TGraphicsPartItem::PinsAsDrawn));
        // From version 4 on, the page's definition lines equal what the text writer gives for the
        // same items.
        if (version >= 4)
            QCOMPARE(page->defines, lines);

        // The rules are stored from version 7 on and then replace the whole table.
        if (version >= 7)
            QCOMPARE(schematic->rulesERC, (QMap<QString, quint8>{{"E1", 2}}));
        else
            QCOMPARE(schematic->rulesERC, TSchematic::DefaultsRulesERC());
    }

    // In every row Default comes first: it is added when missing, and when read last it moves to
    // the front instead of appearing twice.
    void netClasses_data()
    {
        QTest::addColumn<QList<W::NetClass>>("classes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none") << QList<W::NetClass>{} << QStringList{"Default"};
        QTest::newRow("no default") << QList<W::NetClass>{{2, "A"}, {2, "B"}} << QStringList{"Default", "A", "B"};
        QTest::newRow("default read last") << QList<W::NetClass>{{2, "A"}, {2, "Default"}} << QStringList{"Default", "A"};
    }

    void netClasses()
    {
        QFETCH(QList<W::NetClass>, classes);
        QFETCH(QStringList, names);
        // The project gets a path inside a fresh temporary folder.
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        W::Schematic s;
        s.classes = classes;
        QCOMPARE(ReadSchematic(project, SchematicBytes(s, 7), 7), QDataStream::Ok);
        QCOMPARE(project.schematic->NetClassNames(), names);
    }

    void netClassRecordVersions()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        W::Schematic s;
        s.classes << W::NetClass{1, "Old", 0.25f, 0.2f, 0.4f, 9.0f} << W::NetClass{2, "New", 0.25f, 0.2f, 0.4f, 0.3f};
        QCOMPARE(ReadSchematic(project, SchematicBytes(s, 7), 7), QDataStream::Ok);
        // Index 1, since Default is at index 0. The version 1 record's last value, 9, does not
        // reach defWidth, which reads 0.4. The version 2 record's own 0.3 does.
        TNetClass* old = project.schematic->netClasses.at(1);
        QCOMPARE(old->name, QString("Old"));
        QCOMPARE(old->width, 0.25f);
        QCOMPARE(old->clearance, 0.2f);
        QCOMPARE(old->drill, 0.4f);
        QCOMPARE(old->defWidth, 0.4f);
        QCOMPARE(project.schematic->netClasses.at(2)->defWidth, 0.3f);
    }

    void tablesOfTheSchematic()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        W::Schematic s;
        s.pageOffset = 300;
        s.cache = {{"DD", "SO14"}, {"R", "R0805"}};
        // The second net row has only two columns.
        s.netRows << QVector<QVariant>{QVariant(), "GND", "Power", "#ff0000", "#00ff00", 2}
                  << QVector<QVariant>{QVariant(), "SHORT"};
        // The first component's three parts are written with refDes X and number 77.
        W::Component first{1, "DD", "SO14", "DD", 4, "74HC00", "A", "99", {}};
        for (int k = 0; k < 3; ++k)
            first.parts << W::Component{1, "DD", "SO14", "X", 77, "74HC00", "A", "", {}};
        W::Component second{2, "DD", "SO14", "DD", 5, "74HC00", "A", "42", {}};
        s.components << first << second;
        s.lastId = 9;
        QCOMPARE(ReadSchematic(project, SchematicBytes(s, 7), 7), QDataStream::Ok);
        TSchematic* schematic = project.schematic;
        QCOMPARE(schematic->pageOffset, quint16(300));
        QCOMPARE(schematic->cache, s.cache);

        QCOMPARE(schematic->netModel->rows.size(), 2);
        QCOMPARE(schematic->netModel->NetClass("GND"), QString("Power"));
        QCOMPARE(schematic->netModel->ColorSch(0), QColor("#ff0000"));
        QCOMPARE(schematic->netModel->Priority("GND"), QString("2"));
        // A short row is made whole, so that every column can be shown and edited.
        QCOMPARE(schematic->netModel->rows.at(1).size(), int(TNetModel::RowSize));
        // The short row accepts a class in its class column.
        QVERIFY(schematic->netModel->setData(schematic->netModel->index(1, TNetModel::PosClass), "Power"));
        QCOMPARE(schematic->netModel->nextNet, quint32(7));

        TCmpModel* table = schematic->cmpModel;
        QCOMPARE(table->records.size(), 2);
        QCOMPARE(table->lastId, quint16(9));
        TCmpModelItem* record = table->records.first();
        QCOMPARE(record->refDes, QString("DD4"));
        QCOMPARE(record->children.size(), 3);
        for (int k = 0; k < 3; ++k) {
            // The children's designators are built from the parent's DD and 4, not from their own
            // X and 77: DD4.1, DD4.2, DD4.3.
            QCOMPARE(record->children.at(k)->refDes, QString("DD4.%1").arg(k + 1));
            QCOMPARE(record->children.at(k)->parent, record);
        }
        // The counts are made anew: two placed records of one value and package.
        QCOMPARE(record->count, QString("2"));
        QCOMPARE(table->records.at(1)->count, QString());
        QCOMPARE(record->bom, QString("bom"));
        QCOMPARE(record->page, QString("A"));
    }

    // ---- link vectors of a sheet

    void sheetVectorEmptyLinksNothing()
    {
        // An empty vector links nothing and prints nothing, so an empty vector is not treated as
        // an error.
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        QStringList messages;
        const QStringList dump = ReadLinks(sheet, items.list, {}, &messages);
        QCOMPARE(Linked(dump), QStringList());
        QCOMPARE(messages, QStringList());
    }

    void sheetVectorWrongPartCount()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        QVector<int> links = W::SheetLinks(items.list);
        // The first entry is the part count. Set to 2, it does not match the fixture's parts: the
        // read prints "Error (partCnt)" and links nothing at all.
        links[0] = 2;
        QStringList messages;
        const QStringList dump = ReadLinks(sheet, items.list, links, &messages);
        QCOMPARE(messages, QStringList{"Error (partCnt)"});
        QCOMPARE(Linked(dump), QStringList());
    }

    void sheetVectorEndingAfterTheParts()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        TGraphicsPartItem* part = First<TGraphicsPartItem>(items.list, Selvane::ItemPart);
        // Keeps the two leading entries and one pair per pin of the first part, so the vector ends
        // right after that part's pins.
        const QVector<int> links = W::SheetLinks(items.list).mid(0, 2 + 2 * part->PinItems().size());
        QStringList messages;
        const QStringList dump = ReadLinks(sheet, items.list, links, &messages);
        QCOMPARE(messages, QStringList());
        // The one linked pin, and nothing of the junction, the port or the tie.
        const QStringList linked = Linked(dump);
        QCOMPARE(linked.filter(" -> ").size(), 1);
        QVERIFY(linked.filter("/pin5 -> ").size() == 1);
        QCOMPARE(linked.filter(" j ").size(), 0);
    }

    void sheetVectorPairWithoutSection()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        const QStringList all = Dump(items.list);
        QVector<int> links = W::SheetLinks(items.list);
        // The part's fifth pin is the only linked one: its pair becomes (-1, end).
        TGraphicsPartItem* part = First<TGraphicsPartItem>(items.list, Selvane::ItemPart);
        // The pair of the pin at index i starts at 2 + 2i. Setting its first value to -1 keeps the
        // pair but drops that pin's link, with no message.
        const int pin = part->PinItems().indexOf(part->PinItem("5"));
        QVERIFY(links[2 + 2 * pin] >= 0);
        links[2 + 2 * pin] = -1;
        QStringList messages;
        const QStringList dump = ReadLinks(sheet, items.list, links, &messages);
        QCOMPARE(messages, QStringList());
        QCOMPARE(dump.filter("/pin5 -> ").size(), 0);
        QCOMPARE(all.filter("/pin5 -> ").size(), 1);
        // The rest is linked as before.
        QCOMPARE(dump.filter(" j ").size(), all.filter(" j ").size());
        QCOMPARE(dump.filter("/pin1 -> ").size() + dump.filter("/pin2 -> ").size(), 2);
    }

    // Damaged vectors link less, never outside their lists: every cut, positions out of range.
    void sheetVectorsDamaged()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        // The full vector reproduces the full dump.
        const QVector<int> good = W::SheetLinks(items.list);
        QCOMPARE(ReadLinks(sheet, items.list, good), Dump(items.list));
        // Every prefix of the vector, and every entry replaced by each of nine values, must still
        // give a read that succeeds.
        for (int size = 0; size < good.size(); ++size)
            QVERIFY(!ReadLinks(sheet, items.list, good.mid(0, size)).contains("not read"));
        for (int value : {-2, -1, 0, 1, 2, 3, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
            for (int at = 0; at < good.size(); ++at) {
                QVector<int> damaged = good;
                damaged[at] = value;
                QVERIFY(!ReadLinks(sheet, items.list, damaged).contains("not read"));
            }
    }


    void oneItemAtBothEndsReadsAsInTheBinaryForm_data()
    {
        QTest::addColumn<QString>("kind");
        // Each kind is an item that a section can end on; "bus cross" is a junction on the bus
        // layer at both ends of a bus.
        for (char const* kind : {"part pin", "net tie pin", "port", "junction", "bus entry", "bus cross"})
            QTest::newRow(kind) << QString(kind);
    }

    // A section whose two ends name one item, made so in code: the text writer names the item at
    // both ends; read back, the text gives the links that the binary reader gives from the link
    // vector of the same items, where a junction that names both ends links the first only.
    void oneItemAtBothEndsReadsAsInTheBinaryForm()
    {
        QFETCH(QString, kind);
        Sheet sheet;
        Items items;
        TGraphicsItem* end = nullptr;
        if (kind == "part pin") {
            end = sheet.Part(1, {10, 10}, items.list)->PinItem("1");
        } else if (kind == "net tie pin") {
            auto* tie = new TGraphicsNetTieSchItem(nullptr);
            items.list << tie;
            end = tie->pin2;
        } else if (kind == "port") {
            auto* port = new TGraphicsPortItem(nullptr);
            items.list << port;
            end = port->pin;
        } else if (kind == "bus entry") {
            end = new TGraphicsBusEntryItem(nullptr);
            items.list << end;
        } else {
            auto* junction = new TGraphicsJunctionItem(nullptr);
            junction->SetLayer(kind == "junction" ? Selvane::SchNet : Selvane::SchBus);
            items.list << junction;
            end = junction;
        }
        TGraphicsSectionItem* section = nullptr;
        if (kind == "bus cross") {
            section = new TGraphicsBusItem(nullptr);
            section->SetPoint2(QPointF(10, 0) * mm);
            items.list << section;
        } else {
            section = NetWire({0, 0}, {10, 0}, items.list);
        }
        // Both ends are linked to the same item before anything is written.
        QVERIFY(section->LinkToFirst(end) && section->LinkToLast(end));

        const QStringList lines = sheet.Write(items.list);
        // Exactly one written line has link1 and link2 equal, each made of characters other than n
        // and the double quote.
        const QRegularExpression twice(" link1=\"([^n\"]+)\" link2=\"\\1\"");
        QCOMPARE(lines.filter(twice).size(), 1);
        Items fromText;
        fromText.list = sheet.Read(lines);
        const QStringList text = Dump(fromText.list);
        // Read back from text, no end 1 is left unlinked and exactly one end 2 is, so only end 1
        // keeps the link.
        QCOMPARE(text.filter(" 1> -").size(), 0);
        QCOMPARE(text.filter(" 2> -").size(), 1);
        // The text read gives the same dump as a binary read of the writer's vectors for these
        // items.
        QCOMPARE(text, ReadLinks(sheet, items.list, W::SheetLinks(items.list)));
        if (end->type() == Selvane::ItemJunction)
            QCOMPARE(text, ReadLinks(sheet, items.list, {0, 0, 0, 1, 2, 0, 1, 0, 2, 0, 0, 0}));
    }

    // ---- damaged files

    // Every cut of a file fails its read; inflated counts fail it or read less, never more.
    void schematicTruncatedAndInflated()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        W::Schematic s = OneSheet(items.list);
        // The cache, a net row and a component with two parts add more counts to the file. More
        // than ten recorded counts means the inflate pass has many fields to damage.
        s.cache = {{"DD", "SO14"}};
        s.netRows << QVector<QVariant>{QVariant(), "VCC", "Default", "#ff0000", "#00ff00", 0};
        s.components << W::Component{1, "DD", "SO14", "DD", 1, "74HC00", "Main", "", {W::Component{}, W::Component{}}};
        W::Writer w(7);
        W::WriteSchematic(w, s);
        QVERIFY(w.counts.size() > 10);
        // Each call reads into the same project, and ReadSchematic gives it a new schematic every
        // time.
        CutAndInflate(w, [&sheet](QByteArray const& bytes) { return ReadSchematic(*sheet.project, bytes, 7); });
    }

    // An unknown item ends the sheet and fails the read; the items before it were not lost.
    void unknownItemFailsTheSheet()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        W::Writer w(7);
        W::WriteSchematic(w, OneSheet(items.list));
        QByteArray bytes = w.Bytes();
        // The type id of the first item record.
        bytes.replace(int(w.firstItem), 4, QByteArray("\x00\x00\x7f\x00", 4));
        // Four bytes at the writer's recorded firstItem offset are replaced. The read stops with
        // ReadCorruptData rather than running past the end.
        QCOMPARE(ReadSchematic(*sheet.project, bytes, 7), QDataStream::ReadCorruptData);
    }

    // ---- the board record

    void boardFieldsByVersion_data()
    {
        QTest::addColumn<int>("version");
        // Versions 4, 6 and 7 are covered.
        for (int version : {4, 6, 7})
            QTest::newRow(qPrintable(QString("version %1").arg(version))) << version;
    }

    void boardFieldsByVersion()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        W::Board b;
        b.stack.name = "Four";
        b.stack.description = "stack notes";
        b.stack.etchCount = 4;
        b.stack.rows = QStringList{"mask", "Top"};
        b.stack.rowWidth = 2;
        b.stack.viaNames = QStringList{"Top-Bottom", "Top-1"};
        b.stack.viaPositions = {0, 3};
        b.stack.viaEnabled = {true, false};
        W::Writer w(version);
        W::WriteBoard(w, b);
        QCOMPARE(ReadBoard(project, w.Bytes(), version), QDataStream::Ok);
        TBoard* board = project.board;
        // A default board, whose values a pre-7 read must leave in place.
        const TBoard fresh{QString()};
        QCOMPARE(board->treeItem.text(0), QString("PCB"));
        QCOMPARE(board->description, QString("binary board"));
        QCOMPARE(board->layerStack->name, QString("Four"));
        QCOMPARE(board->layerStack->description, QString("stack notes"));
        QCOMPARE(board->layerStack->etchCount, quint8(4));
        QCOMPARE(board->layerStack->rowWidth, quint8(2));
        QCOMPARE(board->layerStack->rows, b.stack.rows);
        QCOMPARE(board->layerStack->viaNames, b.stack.viaNames);
        QCOMPARE(board->layerStack->viaPositions, b.stack.viaPositions);
        QCOMPARE(board->layerStack->viaEnabled, b.stack.viaEnabled);
        // Rules, clearances and panels are stored from version 7 on; the rules replace the map.
        if (version >= 7) {
            // b.rules, the clearances and the panels are left at their W::Board values, so they
            // check what a version 7 file carries.
            QCOMPARE(board->rulesDRC, b.rules);
            QCOMPARE(board->maskClearance, 7.0);
            QCOMPARE(board->pasteClearance, 3.0);
            QCOMPARE(board->visiblePanel, b.visible);
            QCOMPARE(board->selectionPanel, b.selection);
        } else {
            QCOMPARE(board->rulesDRC, fresh.rulesDRC);
            QCOMPARE(board->maskClearance, fresh.maskClearance);
            QCOMPARE(board->pasteClearance, fresh.pasteClearance);
            QCOMPARE(board->visiblePanel, fresh.visiblePanel);
        }
    }


    void boardItemsAtEachVersion_data()
    {
        QTest::addColumn<int>("version");
        for (int version : {4, 6, 7})
            QTest::newRow(qPrintable(QString("version %1").arg(version))) << version;
    }

    void boardItemsAtEachVersion()
    {
        QFETCH(int, version);
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        const QStringList links = B::Dump(items.list);
        const QStringList lines = board.Write(items.list);
        QCOMPARE(ReadBoard(*board.project, BoardBytes(items.list, version), version), QDataStream::Ok);
        TBoard* read = board.project->board;
        Items made;
        made.list = read->CreateItemsFromDefines(nullptr);
        QCOMPARE(B::Dump(made.list), links);
        auto* package = First<TGraphicsPackageItem>(made.list, Selvane::ItemPackage);
        // Pad 2's drill reads back as 0.8 mm in scene units.
        QCOMPARE(package->PadItem("2")->drill, 0.8f * float(B::mm));
        // The pad shape is stored from version 7 on.
        QCOMPARE(package->PadItem("4")->padShape,
                 version >= 7 ? int(TGraphicsPadItem::PadOctagon) : int(TGraphicsPadItem::PadRound));
        // From version 5 on a tie's flag is stored; before, a tie left of the origin is new.
        auto* right = First<TGraphicsNetTiePcbItem>(made.list, Selvane::ItemNetTiePcb);
        // Index 1 takes the second tie of that type, the one added left of the origin.
        auto* left = First<TGraphicsNetTiePcbItem>(made.list, Selvane::ItemNetTiePcb, 1);
        QVERIFY(right->pos().x() > 0 && left->pos().x() < 0);
        QCOMPARE(right->isNew, version >= 5);
        QCOMPARE(left->isNew, version < 5);
        if (version >= 7)
            QCOMPARE(read->itemLines, lines);
    }

    void boardVectorEmptyLinksNothing()
    {
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        QStringList messages;
        // An empty board vector links no trace end and prints nothing.
        QCOMPARE(LinkedEnds(ReadBoardLinks(board, items.list, {}, &messages)), QStringList());
        QCOMPARE(messages, QStringList());
    }

    void boardVectorWrongCounts_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("message");
        // Adding 1 to the package count at entry 0, or to the pad count at entry 1, prints the
        // matching error and drops every link.
        QTest::newRow("packages") << 0 << "Error (pkgCnt)";
        QTest::newRow("pads") << 1 << "Error (padCnt)";
    }

    void boardVectorWrongCounts()
    {
        QFETCH(int, at);
        QFETCH(QString, message);
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        QVector<int> links = W::BoardLinks(items.list);
        links[at] += 1;
        QStringList messages;
        QCOMPARE(LinkedEnds(ReadBoardLinks(board, items.list, links, &messages)), QStringList());
        QCOMPARE(messages, QStringList{message});
    }

    void boardVectorEndingAfterTheChains()
    {
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        const QStringList all = LinkedEnds(B::Dump(items.list));
        QVector<int> links = W::BoardLinks(items.list);
        // The tie group: its count, then per tie 2 and two pad groups.
        int tieGroup = 0;
        for (TGraphicsItem* item : items.list)
            if (item->type() == Selvane::ItemNetTiePcb) {
                auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
                // Each tie takes 3 entries plus 2 per wire linked to either of its pads.
                tieGroup += 3 + 2 * (tie->pad1->linkedWires.size() + tie->pad2->linkedWires.size());
            }
        // The vector loses the tie group and one more entry at its end.
        links.resize(links.size() - 1 - tieGroup);
        QStringList messages;
        const QStringList linked = LinkedEnds(ReadBoardLinks(board, items.list, links, &messages));
        // The shorter vector is not an error: no message is printed.
        QCOMPARE(messages, QStringList());
        // Every link but the two trace ends at the tie's pads.
        QCOMPARE(linked.size(), all.size() - 2);
        QCOMPARE(linked.filter("30(").size(), 0);
    }

    void boardVectorsDamaged()
    {
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        const QVector<int> good = W::BoardLinks(items.list);
        QCOMPARE(ReadBoardLinks(board, items.list, good), B::Dump(items.list));
        // quiet stays installed across the loops, while each ReadBoardLinks installs and then
        // removes its own handler.
        const Messages quiet;
        for (int size = 0; size < good.size(); ++size)
            QVERIFY(!ReadBoardLinks(board, items.list, good.mid(0, size)).contains("not read"));
        for (int value : {-2, -1, 0, 1, 2, 3, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
            for (int at = 0; at < good.size(); ++at) {
                QVector<int> damaged = good;
                damaged[at] = value;
                QVERIFY(!ReadBoardLinks(board, items.list, damaged).contains("not read"));
            }
    }

    void boardTruncatedAndInflated()
    {
        B::Board board;
        Items items;
        MakeBoardFixture(board, items.list);
        W::Board b;
        b.items = items.list;
        // One via name, position and flag give the stack's via lists counts that the inflate pass
        // can damage.
        b.stack.viaNames = QStringList{"Top-Bottom"};
        b.stack.viaPositions = {0};
        b.stack.viaEnabled = {true};
        W::Writer w(7);
        W::WriteBoard(w, b);
        QVERIFY(w.counts.size() > 8);
        CutAndInflate(w, [&board](QByteArray const& bytes) { return ReadBoard(*board.project, bytes, 7); });
    }

    // ---- the three files of a project

    void threeFileProjectConverts()
    {
        QTemporaryDir dir;
        // The project folder is itself named old.kpr, and the three demo files go inside it.
        QVERIFY(QDir(dir.path()).mkdir("old.kpr"));
        const QString folder = dir.filePath("old.kpr");
        Sheet sheet;
        Items sheetItems;
        MakeFixture(sheet, sheetItems.list);
        B::Board board;
        Items boardItems;
        MakeBoardFixture(board, boardItems.list);
        // One cache for both: the sheet's component and the board's package.
        TLibrary cache(*sheet.project->cacheLibrary);
        cache.AddPackage(new TPackage(*board.project->cacheLibrary->FindPackage(ProjectGenerator::PackageName(4))), false);
        const QByteArray files[] = {W::ProjectFile(7, cache), SchematicBytes(OneSheet(sheetItems.list), 7),
                                    BoardBytes(boardItems.list, 7)};
        const QString names[] = {"demo.kpr", "demo.ksc", "demo.kbo"};
        for (int i = 0; i < 3; ++i)
            QVERIFY(WriteAll(folder + "/" + names[i], files[i]));

        // Answers the boxes the project raises; the save below must raise exactly one.
        TBoxAnswerer answerer;
        const QString path = folder + "/demo.kpr";
        QStringList sheetLinks;
        QStringList boardLinks;
        {
            // The project lives only inside this block, so it is destroyed before the files are
            // read back.
            TProject project(path);
            QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
            QVERIFY(project.fromBinary);
            QCOMPARE(project.format, quint8(2));
            QVERIFY(project.schematic && project.board);
            QCOMPARE(project.schematic->treeItem.parent(), &project.treeItem);
            QCOMPARE(project.board->treeItem.parent(), &project.treeItem);
            Items read;
            read.list = project.schematic->pages.first()->CreateItemsFromDefines();
            sheetLinks = Dump(read.list);
            // The binary load gives the same sheet dump as the original items.
            QCOMPARE(sheetLinks, Dump(sheetItems.list));
            Items readBoard;
            readBoard.list = project.board->CreateItemsFromDefines(nullptr);
            boardLinks = B::Dump(readBoard.list);
            QCOMPARE(boardLinks, B::Dump(boardItems.list));
            // After this save, each binary file is found again under its name with "bin" appended,
            // byte for byte.
            QVERIFY2(project.SaveProject(true, false), qPrintable(project.ErrorString()));
            QCOMPARE(answerer.boxes.size(), 1);
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ReadAll(folder + "/" + names[i] + "bin"), files[i]);

        // The same path now loads as text, and fromBinary is false.
        TProject text(path);
        QVERIFY2(!text.LoadFailed(), qPrintable(text.ErrorString()));
        QVERIFY(!text.fromBinary);
        QCOMPARE(text.schematic->pages.size(), 1);
        TSchPage* page = text.schematic->pages.first();
        QCOMPARE(page->treeItem.text(0), QString("Main"));
        QCOMPARE(CountOf(page->items, Selvane::ItemPart), CountOf(sheetItems.list, Selvane::ItemPart));
        QCOMPARE(CountOf(page->items, Selvane::ItemNet), CountOf(sheetItems.list, Selvane::ItemNet));
        // The sheet's links from the text load match those from the binary load.
        QCOMPARE(Dump(page->items), sheetLinks);
        Items boardRead;
        boardRead.list = text.board->CreateItemsFromDefines(nullptr);
        QCOMPARE(CountOf(boardRead.list, Selvane::ItemPackage), CountOf(boardItems.list, Selvane::ItemPackage));
        QCOMPARE(CountOf(boardRead.list, Selvane::ItemWire), CountOf(boardItems.list, Selvane::ItemWire));
        QCOMPARE(B::Dump(boardRead.list), boardLinks);
    }

    // A document that does not read whole fails the load with its diagnostic.
    void damagedDocumentFailsTheLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("schematic") << "demo.ksc" << "Read error schematic file";
        QTest::newRow("board") << "demo.kbo" << "Read error PCB file";
    }

    void damagedDocumentFailsTheLoad()
    {
        QFETCH(QString, name);
        QFETCH(QString, diagnostic);
        QTemporaryDir dir;
        Sheet sheet;
        Items sheetItems;
        MakeFixture(sheet, sheetItems.list);
        B::Board board;
        Items boardItems;
        MakeBoardFixture(board, boardItems.list);
        QVERIFY(WriteAll(dir.filePath("demo.kpr"), W::ProjectFile(7, *sheet.project->cacheLibrary)));
        const QByteArray schematic = SchematicBytes(OneSheet(sheetItems.list), 7);
        const QByteArray pcb = BoardBytes(boardItems.list, 7);
        // The schematic loses its last 3 bytes, and the board keeps only its first half.
        QVERIFY(WriteAll(dir.filePath("demo.ksc"), name == "demo.ksc" ? schematic.left(schematic.size() - 3) : schematic));
        QVERIFY(WriteAll(dir.filePath("demo.kbo"), name == "demo.kbo" ? pcb.left(pcb.size() / 2) : pcb));
        Messages heard;
        TProject project(dir.filePath("demo.kpr"));
        QVERIFY(project.LoadFailed());
        // The error string names the damaged file, and the debug output holds the matching
        // diagnostic.
        QVERIFY(project.ErrorString().contains(dir.filePath(name)));
        QVERIFY(heard.Taken().contains(diagnostic));
        // A project whose load failed refuses to save, and the damaged file keeps its damaged
        // size.
        QVERIFY(!project.SaveProject(true, false));
        QCOMPARE(ReadAll(dir.filePath(name)).size(), name == "demo.ksc" ? schematic.size() - 3 : pcb.size() / 2);
    }

    // ---- the block

    void blockFromAName()
    {
        // A block made from a name gets that name, the user data "Block" and an icon on its node,
        // no schematic, and is inactive.
        TBlock block("B1");
        QCOMPARE(block.treeItem.text(0), QString("B1"));
        QCOMPARE(block.treeItem.data(0, Qt::UserRole).toString(), QString("Block"));
        QVERIFY(!block.treeItem.icon(0).isNull());
        QCOMPARE(block.schematic, nullptr);
        QVERIFY(!block.active);
        block.description = "notes";
        // The copy keeps the description and the name only; its node has no user data and no icon.
        const TBlock copy(block);
        QCOMPARE(copy.schematic, nullptr);
        QCOMPARE(copy.treeItem.text(0), QString("B1"));
        QCOMPARE(copy.description, QString("notes"));
        // A copy's node has the name only.
        QVERIFY(!copy.treeItem.data(0, Qt::UserRole).isValid());
        QVERIFY(copy.treeItem.icon(0).isNull());
    }

    void blockCopiesItsSchematic()
    {
        TBlock block("B1");
        block.schematic = new TSchematic(QString());
        block.schematic->description = "inner";
        // Copying a block copies its schematic into a new object with the same description.
        const TBlock copy(block);
        QVERIFY(copy.schematic);
        QVERIFY(copy.schematic != block.schematic);
        QCOMPARE(copy.schematic->description, QString("inner"));
        QVERIFY(!copy.active);
    }

    void blockAssignment()
    {
        TBlock target("T");
        target.schematic = new TSchematic(QString());
        target.active = true;
        const TBlock empty("E");
        // Assigning a block with no schematic leaves the target without one. The name is taken,
        // the active flag is cleared, and the target's user data and icon stay.
        target = empty;
        QCOMPARE(target.schematic, nullptr);
        QCOMPARE(target.treeItem.text(0), QString("E"));
        QVERIFY(!target.active);
        // An assigned block keeps its own kind word and icon.
        QCOMPARE(target.treeItem.data(0, Qt::UserRole).toString(), QString("Block"));
        QVERIFY(!target.treeItem.icon(0).isNull());

        TBlock source("S");
        source.schematic = new TSchematic(QString());
        // A schematic held by the source is copied into a new object, not shared.
        target = source;
        QVERIFY(target.schematic && target.schematic != source.schematic);
        TBlock& same = target;
        // Self-assignment through a reference keeps the block's schematic.
        target = same;
        QVERIFY(target.schematic);
    }
};

int main(int argc, char** argv)
{
    // The application object is created before the test object and outlives qExec.
    TApplication app(argc, argv);
    TestBinaryProject test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_binaryProject.moc"
