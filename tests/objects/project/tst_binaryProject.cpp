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
#include "tests/support/FileBytes.h"
#include "tests/support/SheetFixture.h"

#include <QtTest>

#include <limits>

using namespace SheetFixture;
namespace W = BinaryProjectWriter;

Q_DECLARE_METATYPE(QList<BinaryProjectWriter::NetClass>)

namespace {

// Collects what goes to the debug output while it lives.
struct Messages {
    static QStringList& List()
    {
        static QStringList list;
        return list;
    }
    static void Handler(QtMsgType, QMessageLogContext const&, QString const& text) { List() << text; }
    Messages()
    {
        List().clear();
        previous = qInstallMessageHandler(Handler);
    }
    ~Messages() { qInstallMessageHandler(previous); }
    QStringList Taken() const { return List(); }
    QtMessageHandler previous = nullptr;
};

// Reads schematic bytes (header included) into a new schematic of the project, which takes it.
QDataStream::Status ReadSchematic(TProject& project, QByteArray const& bytes, int version)
{
    project.format = quint8(version);
    project.SetSchematic(new TSchematic(QString()));
    QDataStream in(bytes);
    in.setVersion(17);
    QString header;
    in >> header;
    in >> project.schematic;
    return in.status();
}

QDataStream::Status ReadBoard(TProject& project, QByteArray const& bytes, int version)
{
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
    s.sheets << W::Sheet{QRectF(0, 0, 2000, -1000), QStringLiteral("Main"), QStringLiteral("sheet notes"), items};
    s.classes << W::NetClass{2, QStringLiteral("Power"), 0.5f, 0.3f, 0.8f, 0.6f};
    s.rules = {{QStringLiteral("E1"), quint8(2)}};
    return s;
}

QByteArray SchematicBytes(W::Schematic const& s, int version, QList<QVector<int>> const& links = {})
{
    W::Writer w(version);
    W::WriteSchematic(w, s, links);
    return w.Bytes();
}

// The links the read sheet's lines give back, and what went to the debug output.
QStringList ReadLinks(Sheet& sheet, QList<TGraphicsItem*> const& items, QVector<int> const& links,
                      QStringList* messages = nullptr)
{
    Messages heard;
    const QByteArray bytes = SchematicBytes(OneSheet(items), 7, {links});
    if (ReadSchematic(*sheet.project, bytes, 7) != QDataStream::Ok)
        return {QStringLiteral("not read")};
    if (messages)
        *messages = heard.Taken();
    Items read;
    read.list = sheet.project->schematic->pages.first()->CreateItemsFromDefines();
    return Dump(read.list);
}

QStringList Linked(QStringList const& dump)
{
    QStringList linked;
    for (QString const& line : dump)
        if (line.contains(" -> ") || line.contains(" j ") || (line.contains("> ") && !line.endsWith("> -")))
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
        part->PinItem("5")->SetNet("VCC");
        part->pinMode = TGraphicsPartItem::PinsNumbers;
        part->SetupPinMode();
        const QStringList links = Dump(items.list);
        const QStringList lines = sheet.Write(items.list);

        QCOMPARE(ReadSchematic(*sheet.project, SchematicBytes(OneSheet(items.list), version), version), QDataStream::Ok);
        TSchematic* schematic = sheet.project->schematic;
        QCOMPARE(schematic->pages.size(), 1);
        TSchPage* page = schematic->pages.first();
        QCOMPARE(page->treeItem.text(0), QString("Main"));
        QCOMPARE(page->description, QString("sheet notes"));
        QCOMPARE(page->rect, QRectF(0, 0, 2000, -1000));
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
        if (version >= 4)
            QCOMPARE(page->defines, lines);

        // The rules are stored from version 7 on and then replace the whole table.
        if (version >= 7)
            QCOMPARE(schematic->rulesERC, (QMap<QString, quint8>{{"E1", 2}}));
        else
            QCOMPARE(schematic->rulesERC, TSchematic::DefaultsRulesERC());
    }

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
        s.netRows << QVector<QVariant>{QVariant(), "GND", "Power", "#ff0000", "#00ff00", 2}
                  << QVector<QVariant>{QVariant(), "SHORT"};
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
        QVERIFY(schematic->netModel->setData(schematic->netModel->index(1, TNetModel::PosClass), "Power"));
        QCOMPARE(schematic->netModel->nextNet, quint32(7));

        TCmpModel* table = schematic->cmpModel;
        QCOMPARE(table->records.size(), 2);
        QCOMPARE(table->lastId, quint16(9));
        TCmpModelItem* record = table->records.first();
        QCOMPARE(record->refDes, QString("DD4"));
        QCOMPARE(record->children.size(), 3);
        for (int k = 0; k < 3; ++k) {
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
        const QVector<int> good = W::SheetLinks(items.list);
        QCOMPARE(ReadLinks(sheet, items.list, good), Dump(items.list));
        for (int size = 0; size < good.size(); ++size)
            QVERIFY(!ReadLinks(sheet, items.list, good.mid(0, size)).contains("not read"));
        for (int value : {-2, -1, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
            for (int at = 0; at < good.size(); ++at) {
                QVector<int> damaged = good;
                damaged[at] = value;
                QVERIFY(!ReadLinks(sheet, items.list, damaged).contains("not read"));
            }
    }


    // ---- damaged files

    // Every cut of a file fails its read; inflated counts fail it or read less, never more.
    void schematicTruncatedAndInflated()
    {
        Sheet sheet;
        Items items;
        MakeFixture(sheet, items.list);
        W::Schematic s = OneSheet(items.list);
        s.cache = {{"DD", "SO14"}};
        s.netRows << QVector<QVariant>{QVariant(), "VCC", "Default", "#ff0000", "#00ff00", 0};
        s.components << W::Component{1, "DD", "SO14", "DD", 1, "74HC00", "Main", "", {W::Component{}, W::Component{}}};
        W::Writer w(7);
        W::WriteSchematic(w, s);
        const QByteArray bytes = w.Bytes();
        QCOMPARE(ReadSchematic(*sheet.project, bytes, 7), QDataStream::Ok);
        const Messages quiet; // damaged link groups are reported
        for (int size = 0; size < bytes.size(); ++size)
            QVERIFY2(ReadSchematic(*sheet.project, bytes.left(size), 7) != QDataStream::Ok, qPrintable(QString::number(size)));
        QVERIFY(w.counts.size() > 10);
        for (auto const& count : qAsConst(w.counts))
            for (char first : {'\xff', '\x7f'}) {
                QByteArray damaged = bytes;
                damaged[int(count.first)] = first;
                for (int i = 1; i < count.second; ++i)
                    damaged[int(count.first) + i] = '\xff';
                ReadSchematic(*sheet.project, damaged, 7);
            }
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
        QCOMPARE(ReadSchematic(*sheet.project, bytes, 7), QDataStream::ReadCorruptData);
    }

    // ---- the board record

    void boardFieldsByVersion_data()
    {
        QTest::addColumn<int>("version");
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

    // ---- the block

    void blockFromAName()
    {
        TBlock block("B1");
        QCOMPARE(block.treeItem.text(0), QString("B1"));
        QCOMPARE(block.treeItem.data(0, Qt::UserRole).toString(), QString("Block"));
        QVERIFY(!block.treeItem.icon(0).isNull());
        QCOMPARE(block.schematic, nullptr);
        QVERIFY(!block.active);
        block.description = "notes";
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
        target = empty;
        QCOMPARE(target.schematic, nullptr);
        QCOMPARE(target.treeItem.text(0), QString("E"));
        QVERIFY(!target.active);
        // An assigned block keeps its own kind word and icon.
        QCOMPARE(target.treeItem.data(0, Qt::UserRole).toString(), QString("Block"));
        QVERIFY(!target.treeItem.icon(0).isNull());

        TBlock source("S");
        source.schematic = new TSchematic(QString());
        target = source;
        QVERIFY(target.schematic && target.schematic != source.schematic);
        TBlock& same = target;
        target = same;
        QVERIFY(target.schematic);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestBinaryProject test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_binaryProject.moc"
