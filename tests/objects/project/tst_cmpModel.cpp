// The component table: reference designators typed and numbered, components added from the
// library, sheets of parts, the Num column, the "cmpmodel" element and the list's filter.
#include "objects/library/TComponent.h"
#include "objects/library/TPart.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelFilter.h"

#include "ElementText.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fatal mode makes the model tester stop the run at the first broken item-model rule, so every
// later check in a test that attaches one also proves that rows, parents and signals stayed
// consistent.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Builds a top-level record with no parent, which the caller owns until it hands it to a model.
// The page stays empty when none is given, and the model treats that as not placed, as freeNumbers
// and counts show.
TCmpModelItem* Record(QString const& prefix, unsigned short number, QString const& page,
                      QString const& value = QString(), QString const& package = QString())
{
    auto* record = new TCmpModelItem(nullptr);
    record->SetRefDes(prefix, number, 0);
    record->page = page;
    record->value = value;
    record->package = package;
    return record;
}

// A record with one part record per page given.
TCmpModelItem* WithParts(TCmpModelItem* record, QStringList const& partPages)
{
    // appendChild hands back the new part, so its page is set in the same step; parts get pages in
    // the order given, part 1 first.
    for (QString const& page : partPages)
        record->appendChild(new TCmpModelItem(record))->page = page;
    // Set again once the parts exist, so they take designators from the component, e.g. DD1 with
    // two parts shows DD1.1 and DD1.2.
    record->SetRefDes(record->prefix, record->number, 0);
    return record;
}

using ElementText::Read;
using ElementText::Written;

// RefDes of the shown rows, each part row after its component row, indented.
QStringList Shown(QAbstractItemModel const& model, QModelIndex const& parent = QModelIndex())
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // A row under any valid parent gets the same two spaces, not one pair per level.
        shown << (parent.isValid() ? QStringLiteral("  ") : QString()) + index.data().toString();
        // Recursing right after each row puts its parts under it, in the order the model or proxy
        // gives.
        shown += Shown(model, index);
    }
    return shown;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table its namesake reads row by
// row with QFETCH.
class TestCmpModel : public QObject
{
    Q_OBJECT
private slots:
    void freeNumbers_data()
    {
        QTest::addColumn<unsigned short>("start");
        QTest::addColumn<bool>("unplacedR3");
        QTest::addColumn<unsigned short>("free");
        // The model holds R1 and R2 on S1, R4 on S2, r3 and C3: from 0 the first free R number is
        // 3, and from 3 the search begins above 3, skips R4 and gives 5.
        QTest::addRow("from 0") << (unsigned short)0 << false << (unsigned short)3;
        QTest::addRow("from 3") << (unsigned short)3 << false << (unsigned short)5;
        // R3 on no sheet does not count as taken, so 3 is still free.
        QTest::addRow("unplaced R3 blocks nothing") << (unsigned short)0 << true << (unsigned short)3;
        QTest::addRow("numbers up to start not looked at") << (unsigned short)1 << false << (unsigned short)3;
        // Nothing lies above 65535, so 0 comes back as the sign of no free number.
        QTest::addRow("no number left") << (unsigned short)65535 << false << (unsigned short)0;
    }

    void freeNumbers()
    {
        QFETCH(unsigned short, start);
        QFETCH(bool, unplacedR3);
        QFETCH(unsigned short, free);
        TCmpModel model;
        model.AddCmpModelItem(Record("R", 1, "S1"));
        model.AddCmpModelItem(Record("R", 2, "S1"));
        model.AddCmpModelItem(Record("R", 4, "S2"));
        // A lower-case prefix is another prefix.
        model.AddCmpModelItem(Record("r", 3, "S1"));
        model.AddCmpModelItem(Record("C", 3, "S1"));
        if (unplacedR3)
            model.AddCmpModelItem(Record("R", 3, QString()));
        QCOMPARE(model.FreeRefNum("R", start), free);
        // Only r3 uses the lower-case prefix, so its search from 0 gives 1.
        QCOMPARE(model.FreeRefNum("r", 0), (unsigned short)1);
    }

    void typedReferenceDesignators_data()
    {
        QTest::addColumn<unsigned short>("oldNumber");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<unsigned short>("number");
        QTest::addColumn<QString>("refDes");
        // Every row starts from R5, so a row that keeps 5 shows the typed number was refused while
        // the prefix was still taken.
        const unsigned short five = 5;
        QTest::addRow("K12") << five << "K12" << true << "K" << (unsigned short)12 << "K12";
        QTest::addRow("R007") << five << "R007" << true << "R" << (unsigned short)7 << "R7";
        // The trailing digits become the number but the prefix never ends up empty: 12 splits into
        // prefix 1 and number 2, and DD1.1 into DD1. and 1.
        QTest::addRow("12") << five << "12" << true << "1" << (unsigned short)2 << "12";
        QTest::addRow("DD1.1") << five << "DD1.1" << true << "DD1." << (unsigned short)1 << "DD1.1";
        QTest::addRow("R?") << five << "R?" << true << "R" << five << "R5";
        QTest::addRow("R1A") << five << "R1A" << true << "R" << five << "R5";
        QTest::addRow("R0") << five << "R0" << true << "R" << five << "R5";
        QTest::addRow("blanks around") << five << "  C3 " << true << "C" << (unsigned short)3 << "C3";
        QTest::addRow("blank") << five << "   " << false << "R" << five << "R5";
        QTest::addRow("too large a number") << five << "R70000" << true << "R" << five << "R5";
        // With no old number to fall back on, R? leaves the record unnumbered and reports false;
        // it reads back as R?.
        QTest::addRow("R? unnumbered") << (unsigned short)0 << "R?" << false << "R" << (unsigned short)0 << "R?";
        QTest::addRow("unnumbered gets a number") << (unsigned short)0 << "VD2" << true << "VD" << (unsigned short)2
                                                  << "VD2";
    }

    void typedReferenceDesignators()
    {
        QFETCH(unsigned short, oldNumber);
        QFETCH(QString, text);
        QFETCH(bool, result);
        QFETCH(QString, prefix);
        QFETCH(unsigned short, number);
        QFETCH(QString, refDes);
        TCmpModelItem record(nullptr);
        // Sets the starting designator through the three-argument form, whose number may be 0 for
        // unnumbered.
        record.SetRefDes("R", oldNumber, 0);
        QCOMPARE(record.SetRefDes(text), result);
        QCOMPARE(record.prefix, prefix);
        QCOMPARE(record.number, number);
        QCOMPARE(record.refDes, refDes);
    }

    void fourPartComponentFromTheLibrary()
    {
        TComponent component("K155LA3");
        component.refDes = "DD";
        component.value = "K155LA3";
        component.description = "Four NAND gates";
        for (int i = 0; i < 4; ++i)
            component.CreatePart(QString("Gate %1").arg(i + 1))->SetSwapLevel(i < 2 ? 1 : 0);
        TCmpModel model;
        QAbstractItemModelTester tester(&model, fatal);
        unsigned short id = 0;
        // The id is handed back through the pointer as well as stored in the record; the first one
        // given out by an empty model is 1.
        TCmpModelItem* record = model.AddComponent(&component, "DIP14@dip", &id, 0);
        QVERIFY(record);
        QCOMPARE(id, (unsigned short)1);
        QCOMPARE(record->id, (unsigned short)1);
        QCOMPARE(Shown(model), (QStringList{"DD1", "  DD1.1", "  DD1.2", "  DD1.3", "  DD1.4"}));
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(model.index(0, 2).data().toString(), QString("K155LA3"));
        // Column 3 shows the package up to the @, while UserRole keeps the whole text as given.
        QCOMPARE(model.index(0, 3).data().toString(), QString("DIP14"));
        QCOMPARE(model.index(0, 3).data(Qt::UserRole).toString(), QString("DIP14@dip"));
        QCOMPARE(model.index(0, 4).data(Qt::ToolTipRole).toString(), QString("Four NAND gates"));
        // UserRole of the first column lists the designators of the parts, or the component's own
        // when it has one part, as R1 shows below.
        QCOMPARE(row.data(Qt::UserRole).toStringList(), (QStringList{"DD1.1", "DD1.2", "DD1.3", "DD1.4"}));
        QVERIFY(!model.index(0, 2).data(Qt::ForegroundRole).isValid());
        for (int part = 0; part < 4; ++part) {
            const QModelIndex value = model.index(part, 2, row);
            QCOMPARE(value.data().toString(), QString("Gate %1").arg(part + 1));
            // Part values show the part names in gray, while the component's value has no
            // foreground of its own.
            QCOMPARE(value.data(Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::gray));
            QVERIFY(!model.index(part, 1, row).data(Qt::ForegroundRole).isValid());
            QCOMPARE(record->SwapLevel(part + 1), (unsigned char)(part < 2 ? 1 : 0));
            // Parts carry id 0; only the component row gets an id.
            QCOMPARE(record->children.at(part)->id, (unsigned short)0);
            // Each part's parent index is the component's row in column 0.
            QCOMPARE(model.parent(value), row);
        }
        // Part rows hang under the first column only.
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        // Asking for a child of a column-1 index gives an invalid index rather than a part.
        QVERIFY(!model.index(0, 0, model.index(0, 1)).isValid());

        // A single part gets no part records; ids go on from the last one given out.
        TComponent resistor("RES");
        resistor.refDes = "R";
        resistor.value = "10k";
        resistor.CreatePart(QString());
        // DelCmpModelItem takes the row out without freeing the record, so the test deletes it
        // itself.
        model.DelCmpModelItem(record);
        delete record;
        // Null may be passed where the id is not wanted. The new id is 2, not the freed 1, because
        // ids go on from lastId.
        TCmpModelItem* r = model.AddComponent(&resistor, "0805", nullptr, 0);
        QCOMPARE(r->id, (unsigned short)2);
        QCOMPARE(model.lastId, (unsigned short)2);
        QCOMPARE(Shown(model), QStringList{"R1"});
        QCOMPARE(model.index(0, 0).data(Qt::UserRole).toStringList(), QStringList{"R1"});
        QCOMPARE(model.CmpModelItem(2), r);
        QVERIFY(!model.CmpModelItem(1));
        // Not placed yet, so R1 is still free.
        QCOMPARE(model.AddComponent(&resistor, "0805", nullptr, 0)->refDes, QString("R1"));
        // No component, no record.
        QVERIFY(!model.AddComponent(nullptr, "0805", nullptr, 0));
        // Past the top, the first id no record holds: never 0, never one in use.
        model.lastId = 65535;
        // Records now hold ids 2 and 3, so counting on past 65535 wraps to 1, the first id no
        // record holds.
        TCmpModelItem* wrapped = model.AddComponent(&resistor, "0805", nullptr, 0);
        QVERIFY(wrapped);
        QCOMPARE(wrapped->id, (unsigned short)1);
        QCOMPARE(model.rowCount(), 3);
        // A successful add leaves no error text behind.
        QVERIFY(model.ErrorString().isEmpty());
    }

    // Ids read out of the 16-bit range are reported and not taken, and a component added afterwards
    // gets an id no record holds, never 0 (which the board takes for "no component").
    void newIdsAfterIdsOutOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<unsigned short>("newId");
        // lastId at 65535 and records 1 and 2: the next id wraps past the top and skips both,
        // giving 3.
        QTest::addRow("last id at the top")
            << "<cmpmodel cmpid=\"65535\">\n<cmi id=\"1\" rs=\"U\" rn=\"1\"/>\n<cmi id=\"2\" rs=\"U\" rn=\"2\"/>\n"
               "</cmpmodel>\n"
            << QString() << (unsigned short)3;
        // Id 70000 is refused with a warning, so only record 5 holds an id, and counting on from 4
        // passes 5 to give 6.
        QTest::addRow("record id beyond 16 bits")
            << "<cmpmodel cmpid=\"4\">\n<cmi id=\"70000\" rs=\"U\" rn=\"1\"/>\n<cmi id=\"5\" rs=\"U\" rn=\"2\"/>\n"
               "</cmpmodel>\n"
            << "Component id out of range, not taken: 70000" << (unsigned short)6;
        // cmpid 65537 is refused, so counting starts from the fresh model's last id, 0, and skips
        // record 1, giving 2.
        QTest::addRow("last id beyond 16 bits, below a record")
            << "<cmpmodel cmpid=\"65537\">\n<cmi id=\"1\" rs=\"U\" rn=\"1\"/>\n</cmpmodel>\n"
            << "Last component id out of range, not taken: 65537" << (unsigned short)2;
        // -3 is below the range and refused the same way; record 2 then pushes the new id to 3.
        QTest::addRow("negative record id")
            << "<cmpmodel cmpid=\"1\">\n<cmi id=\"-3\" rs=\"U\" rn=\"1\"/>\n<cmi id=\"2\" rs=\"U\" rn=\"2\"/>\n"
               "</cmpmodel>\n"
            << "Component id out of range, not taken: -3" << (unsigned short)3;
    }

    void newIdsAfterIdsOutOfRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, reported);
        QFETCH(unsigned short, newId);
        TCmpModel model;
        if (!reported.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(reported));
        // The text Read leaves over is not checked here; only the ids it took matter.
        Read(model, text);
        TComponent resistor("RES");
        resistor.refDes = "R";
        resistor.CreatePart(QString());
        unsigned short id = 0;
        TCmpModelItem* added = model.AddComponent(&resistor, "0805", &id, 0);
        QVERIFY(added);
        QCOMPARE(id, newId);
        QCOMPARE(added->id, newId);
        // No other record may share the new id.
        for (TCmpModelItem const* record : model.records)
            QVERIFY(record == added || record->id != newId);
    }

    void noIdLeft()
    {
        TCmpModel model;
        // Fills every id from 1 to 65535 straight into records, bypassing AddCmpModelItem; no
        // tester is attached, so no row signals are needed.
        for (int id = 1; id <= 65535; ++id) {
            auto* record = new TCmpModelItem(nullptr);
            record->id = static_cast<unsigned short>(id);
            model.records << record;
        }
        // lastId sits mid-range to show that a failed add leaves it where it was.
        model.lastId = 17;
        TComponent resistor("RES");
        resistor.CreatePart(QString());
        // With every id taken the add fails, creates no record and sets the error text.
        QVERIFY(!model.AddComponent(&resistor, "0805", nullptr, 0));
        QCOMPARE(model.records.size(), 65535);
        QCOMPARE(model.ErrorString(), QString("The component cannot be added: all 65535 component ids are in use."));
        QCOMPARE(model.lastId, (unsigned short)17);
        // One id freed is the one given out.
        delete model.records.takeAt(40);
        // Index 40 held id 41, now the only id no record holds, so 41 is the one given out.
        TCmpModelItem* added = model.AddComponent(&resistor, "0805", nullptr, 0);
        QVERIFY(added);
        QCOMPARE(added->id, (unsigned short)41);
        // Success clears the error left by the failed add.
        QVERIFY(model.ErrorString().isEmpty());
    }

    void pagesOfParts()
    {
        TCmpModel model;
        QAbstractItemModelTester tester(&model, fatal);
        // Four parts with no page yet, and the component on none.
        TCmpModelItem* dd = WithParts(Record("DD", 1, QString()), {"", "", "", ""});
        dd->id = 7;
        model.AddCmpModelItem(dd);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Part numbers count from 1 and each call returns the component's page list: distinct part
        // pages joined by a comma and space in part order, so S1 again for part 3 adds nothing.
        QCOMPARE(model.SetPartPage(7, 1, "S1"), QString("S1"));
        QCOMPARE(model.SetPartPage(7, 2, "S2"), QString("S1, S2"));
        QCOMPARE(model.SetPartPage(7, 3, "S1"), QString("S1, S2"));
        // Part 9 does not exist; the page is not stored and the list is returned unchanged.
        QCOMPARE(model.SetPartPage(7, 9, "S3"), QString("S1, S2"));
        // Seven dataChanged signals for the four calls, the last one on the page column of the
        // component row.
        QCOMPARE(changed.count(), 7);
        QCOMPARE(changed.last().at(0).toModelIndex(), model.index(0, 4));
        QCOMPARE(model.index(0, 4).data().toString(), QString("S1, S2"));
        // UserRole of the page column lists each part's page in part order, with the unset part 4
        // as an empty string.
        QCOMPARE(model.index(0, 4).data(Qt::UserRole).toStringList(), (QStringList{"S1", "S2", "S1", ""}));
        QCOMPARE(model.PartPage(7, 2), QString("S2"));
        // A missing part or an unknown id reads as an empty page.
        QCOMPARE(model.PartPage(7, 5), QString());
        QCOMPARE(model.PartPage(8, 0), QString());
        // For an unknown id the call hands back the page it was given.
        QCOMPARE(model.SetPartPage(8, 1, "S9"), QString("S9"));
        // Part 0 is the component itself: its own page is set to S5 and returned.
        QCOMPARE(model.SetPartPage(7, 0, "S5"), QString("S5"));
        QCOMPARE(dd->Page(0), QString("S5"));

        // Renaming S1 to Main renames whole entries only.
        dd->page = "S1, S2";
        // Part 4 is on S10, which starts with S1 but is another sheet.
        dd->children.at(3)->page = "S10";
        // Part 3 was set to S1 above, so it follows the rename too.
        dd->RenamePage("S1", "Main");
        QCOMPARE(dd->page, QString("Main, S2"));
        QCOMPARE(dd->Page(1), QString("Main"));
        QCOMPARE(dd->Page(3), QString("Main"));
        QCOMPARE(dd->Page(4), QString("S10"));
        // Unplaced records are not on a sheet of an empty name.
        TCmpModelItem unplaced(nullptr);
        // Renaming the empty name would put every unplaced record on S4; it leaves the page empty.
        unplaced.RenamePage(QString(), "S4");
        QCOMPARE(unplaced.page, QString());
    }

    void typedDesignatorOfAComponentRenumbersItsParts()
    {
        TCmpModel model;
        QAbstractItemModelTester tester(&model, fatal);
        // Two parts on S1, and id 3 so SetComponentRefDes can find the record.
        TCmpModelItem* dd = WithParts(Record("DD", 1, "S1"), {"S1", "S1"});
        dd->id = 3;
        model.AddCmpModelItem(dd);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Renaming by id renumbers the parts from the new designator; two dataChanged signals come
        // with it.
        model.SetComponentRefDes(3, "DA4");
        QCOMPARE(Shown(model), (QStringList{"DA4", "  DA4.1", "  DA4.2"}));
        QCOMPARE(changed.count(), 2);
        // No record has id 4, so nothing changes and no signal is sent.
        model.SetComponentRefDes(4, "X1");
        QCOMPARE(changed.count(), 2);
        // Number 0 shows as ?, in the component and in each part.
        dd->SetRefDes("DA", 0, 0);
        QCOMPARE(Shown(model), (QStringList{"DA?", "  DA?.1", "  DA?.2"}));
    }

    void counts()
    {
        TCmpModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.AddCmpModelItem(Record("R", 1, "S1", "10k", "0805"));
        model.AddCmpModelItem(Record("R", 2, "S1", "10k", "0805@x"));
        model.AddCmpModelItem(Record("R", 3, "S2", "10k", "0603"));
        model.AddCmpModelItem(Record("R", 4, QString(), "10k", "0805"));
        model.AddCmpModelItem(Record("R", 5, "S2", "10k", QString()));
        // R5 starts with a stale count of 9 that UpdateCount must clear.
        model.records.at(4)->count = "9";
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Placed records with the same value and the same package up to the @ are counted
        // together, the count shown on the first of them: R1 and R2 make 2, R3 alone makes 1,
        // unplaced R4 and package-less R5 get no count.
        model.UpdateCount();
        QStringList counts;
        for (int row = 0; row < model.rowCount(); ++row)
            counts << model.index(row, 1).data().toString();
        QCOMPARE(counts, (QStringList{"2", "", "1", "", ""}));
        // All counts go out in one signal spanning rows 0 to 4 of column 1.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 1));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, 1));
    }

    void writesTheElement()
    {
        TCmpModel model;
        // An empty model writes just the element with cmpid 0.
        QCOMPARE(Written(model), QString("<cmpmodel cmpid=\"0\">\n</cmpmodel>\n"));
        TCmpModel empty;
        // Read returns the text left after the element; an empty string means it used it all.
        QCOMPARE(Read(empty, Written(model)), QString());
        QCOMPARE(empty.rowCount(), 0);
        QCOMPARE(empty.lastId, (unsigned short)0);
        // Fields chosen to need escaping: quotes, markup characters and a line feed.
        TCmpModelItem* dd = WithParts(Record("DD", 2, "S1, S2", "K155LA3", "DIP14"), {"S1", "S2"});
        dd->id = 4;
        dd->component = "K155LA3";
        dd->bom = "in \"stock\"";
        dd->note = "a<b & c";
        dd->description = "Four gates\nof two inputs";
        dd->sp = true;
        dd->count = "1";
        dd->children.at(0)->value = "A";
        dd->children.at(0)->swapLevel = 1;
        dd->children.at(1)->value = "B";
        model.AddCmpModelItem(dd);
        // Number 0: the line carries rs only.
        model.AddCmpModelItem(Record("R", 0, QString()));
        model.lastId = 4;
        // Only fields with a value are written; parts are indented two spaces and carry no id or
        // designator; double quotes in bom turn into single ones, < and & are escaped, the line
        // feed becomes ^^, and swap level 0 is left out.
        const QString expected = QStringLiteral(
            "<cmpmodel cmpid=\"4\">\n"
            "<cmi id=\"4\" cmp=\"K155LA3\" pkg=\"DIP14\" rs=\"DD\" rn=\"2\" vl=\"K155LA3\" bom=\"in 'stock'\""
            " note=\"a&lt;b &amp; c\" ds=\"Four gates^^of two inputs\" pg=\"S1, S2\" sp=\"y\" cn=\"1\"/>\n"
            "  <cmi vl=\"A\" pg=\"S1\" sw=\"1\"/>\n"
            "  <cmi vl=\"B\" pg=\"S2\"/>\n"
            "<cmi rs=\"R\"/>\n"
            "</cmpmodel>\n");
        QCOMPARE(Written(model), expected);
        // The record keeps its line feed.
        QCOMPARE(dd->description, QString("Four gates\nof two inputs"));

        // A fresh model with a tester checks the rows inserted by reading.
        TCmpModel read;
        QAbstractItemModelTester tester(&read, fatal);
        // Nothing is left over, and cmpid sets lastId to 4.
        QCOMPARE(Read(read, expected), QString());
        QCOMPARE(read.lastId, (unsigned short)4);
        QCOMPARE(Shown(read), (QStringList{"DD2", "  DD2.1", "  DD2.2", "R?"}));
        TCmpModelItem const* back = read.CmpModelItem(4);
        QVERIFY(back);
        QCOMPARE(back->description, QString("Four gates\nof two inputs"));
        // The quote change is not undone on reading, so bom comes back with single quotes.
        QCOMPARE(back->bom, QString("in 'stock'"));
        QCOMPARE(back->note, QString("a<b & c"));
        QVERIFY(back->sp);
        QCOMPARE(back->count, QString("1"));
        QCOMPARE(back->SwapLevel(1), (unsigned char)1);
        // Parts read back point to their component as parent.
        QCOMPARE(back->children.at(1)->parent, back);
        // Writing the read model gives the same text again.
        QCOMPARE(Written(read), expected);
    }

    void readsLinesAsThePartsSay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<unsigned short>("lastId");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("left");
        const QString end = QStringLiteral("</cmpmodel>\n");
        // cmpid 0 leaves the model's lastId, preset to 9, as it was.
        QTest::addRow("cmpid 0 keeps the last id") << "<cmpmodel cmpid=\"0\">\n<cmi id=\"3\" rs=\"C\" rn=\"1\"/>\n" + end
                                                   << (unsigned short)9 << QStringList{"C1"} << "";
        // A part line before any component has nothing to belong to and is skipped.
        QTest::addRow("part line first is dropped")
            << "<cmpmodel cmpid=\"2\">\n  <cmi vl=\"A\"/>\n<cmi rs=\"U\" rn=\"1\"/>\n  <cmi vl=\"A\"/>\n" + end
            << (unsigned short)2 << QStringList{"U1", "  U1.1"} << "";
        // Designator attributes on a part line are ignored, and even a bare <cmi/> makes a part.
        QTest::addRow("part ignores its own designator")
            << "<cmpmodel cmpid=\"2\">\n<cmi rs=\"U\" rn=\"3\"/>\n  <cmi rs=\"X\" rn=\"9\"/>\n  <cmi/>\n" + end
            << (unsigned short)2 << QStringList{"U3", "  U3.1", "  U3.2"} << "";
        // A line indented by one space ends the reading; it is used up, and the text from the next
        // line on is handed back.
        QTest::addRow("stray line ends it")
            << "<cmpmodel cmpid=\"2\">\n<cmi rs=\"U\" rn=\"3\"/>\n <cmi rs=\"V\"/>\n<cmi rs=\"W\"/>\n" + end
            << (unsigned short)2 << QStringList{"U3"} << "<cmi rs=\"W\"/>\n" + end;
        // Input ending without the closing tag still yields what was read, with nothing left over.
        QTest::addRow("end of stream ends it") << "<cmpmodel cmpid=\"5\">\n<cmi rs=\"U\" rn=\"3\"/>" << (unsigned short)5
                                               << QStringList{"U3"} << "";
        // cmpid, id and rn beyond 16 bits are not taken: lastId stays 9, the id stays 0 and the
        // record reads back unnumbered as U?.
        QTest::addRow("numbers beyond 16 bits not taken")
            << "<cmpmodel cmpid=\"70000\">\n<cmi id=\"70000\" rs=\"U\" rn=\"65536\" sw=\"256\"/>\n" + end
            << (unsigned short)9 << QStringList{"U?"} << "";
    }

    void readsLinesAsThePartsSay()
    {
        QFETCH(QString, text);
        QFETCH(unsigned short, lastId);
        QFETCH(QStringList, shown);
        QFETCH(QString, left);
        TCmpModel model;
        // lastId starts at 9 so the rows can tell whether cmpid changed it.
        model.lastId = 9;
        QAbstractItemModelTester tester(&model, fatal);
        QCOMPARE(Read(model, text), left);
        QCOMPARE(model.lastId, lastId);
        QCOMPARE(Shown(model), shown);
        // Only id 3 from the first row may appear; every other record keeps 0.
        for (TCmpModelItem const* record : model.records)
            QVERIFY(record->id == 0 || record->id == 3);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showParts");
        QTest::addColumn<bool>("countedOnly");
        QTest::addColumn<QStringList>("shown");
        // An empty sheet shows every placed record with its parts; unplaced C2 is never shown.
        QTest::addRow("all placed") << "" << "" << true << false
                                    << QStringList{"DD1", "  DD1.1", "  DD1.2", "R1", "r2", "C1"};
        // The sheet must equal the record's whole page text, so DD1 on S1, S2 is left out, and its
        // parts are not shown without it.
        QTest::addRow("sheet S1 hides a component on S1 and S2 with its parts")
            << "S1" << "" << true << false << QStringList{"R1", "r2"};
        // The parts lie on one sheet each, so none of them equals the list.
        QTest::addRow("sheet list as a whole") << "S1, S2" << "" << true << false << QStringList{"DD1"};
        // Without parts only top rows remain.
        QTest::addRow("no parts") << "" << "" << false << false << QStringList{"DD1", "R1", "r2", "C1"};
        QTest::addRow("counted only") << "" << "" << true << true << QStringList{"R1", "C1"};
        // The text is matched against designator and value upper-cased, so R finds r2 and 10K
        // finds 10k, while lower-case r matches nothing.
        QTest::addRow("upper-cased RefDes") << "" << "R" << true << false << QStringList{"R1", "r2"};
        QTest::addRow("upper-cased value") << "" << "10K" << true << false << QStringList{"R1", "r2"};
        QTest::addRow("lower-case text finds nothing") << "" << "r" << true << false << QStringList();
    }

    void filter()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(bool, showParts);
        QFETCH(bool, countedOnly);
        QFETCH(QStringList, shown);
        TCmpModel model;
        // DD1 lies on S1 and S2 with one part on each; R1 and r2 are on S1, C1 on S3 and C2 on no
        // sheet.
        TCmpModelItem* dd = WithParts(Record("DD", 1, "S1, S2", "LA3"), {"S1", "S2"});
        dd->id = 1;
        model.AddCmpModelItem(dd);
        model.AddCmpModelItem(Record("R", 1, "S1", "10k"));
        model.AddCmpModelItem(Record("r", 2, "S1", "10k"));
        model.AddCmpModelItem(Record("C", 1, "S3", "1u"));
        model.AddCmpModelItem(Record("C", 2, QString(), "1u"));
        // Ids 2 to 5 for the other rows.
        for (int row = 1; row < 5; ++row)
            model.records.at(row)->id = row + 1;
        // Only R1 and C1 have a count, which countedOnly keeps.
        model.records.at(1)->count = "2";
        model.records.at(3)->count = "1";
        TCmpModelFilter proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, fatal);
        proxy.page = page;
        proxy.text = text;
        proxy.showParts = showParts;
        proxy.countedOnly = countedOnly;
        // The filter fields are plain members, so invalidate runs the filter again over the new
        // values.
        proxy.invalidate();
        QCOMPARE(Shown(proxy), shown);
    }

    void sortsByPrefixIgnoringCaseThenNumber()
    {
        TCmpModel model;
        model.AddCmpModelItem(Record("R", 10, "S1"));
        model.AddCmpModelItem(Record("c", 2, "S1"));
        model.AddCmpModelItem(Record("R", 2, "S1"));
        model.AddCmpModelItem(Record("r", 1, "S1"));
        model.AddCmpModelItem(Record("C", 1, "S1"));
        TCmpModelFilter proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, fatal);
        // Column 0 and column 3 give the same order: prefix without regard to case, then number as
        // a number, so R2 comes before R10 and r1 before R2.
        for (int column : {0, 3}) {
            proxy.sort(column);
            QCOMPARE(Shown(proxy), (QStringList{"C1", "c2", "r1", "R2", "R10"}));
        }
        // A null right side and a record against itself both give false, so the comparison stays
        // strict.
        QVERIFY(!CmpItemLessThan(model.records.at(0), nullptr));
        QVERIFY(!CmpItemLessThan(model.records.at(0), model.records.at(0)));
    }

    void modelRulesAcrossAddsDeletesResetsAndReads()
    {
        TCmpModel model;
        TCmpModelFilter proxy;
        proxy.setSourceModel(&model);
        // A dynamically sorted proxy on the model, each with its own tester, so every add, delete,
        // reset and read below must send correct signals through both.
        proxy.setDynamicSortFilter(true);
        proxy.sort(0);
        QAbstractItemModelTester sourceTester(&model, fatal);
        QAbstractItemModelTester tester(&proxy, fatal);
        TCmpModelItem* dd = WithParts(Record("DD", 1, "S1, S2"), {"S1", "S2"});
        dd->id = 1;
        model.AddCmpModelItem(dd);
        model.AddCmpModelItem(Record("C", 1, "S1"));
        // Sorted by designator, C1 comes before DD1.
        QCOMPARE(Shown(proxy), (QStringList{"C1", "DD1", "  DD1.1", "  DD1.2"}));
        // Part 2 moves to S1, so both parts share S1 and the component's page list becomes S1.
        model.SetPartPage(1, 2, "S1");
        QCOMPARE(model.index(0, 4).data().toString(), QString("S1"));
        model.SetComponentRefDes(1, "DA1");
        model.UpdateCount();
        QCOMPARE(Shown(proxy), (QStringList{"C1", "DA1", "  DA1.1", "  DA1.2"}));
        // The second delete of a record no longer in the model must do nothing the testers object
        // to.
        model.DelCmpModelItem(dd);
        model.DelCmpModelItem(dd);
        QCOMPARE(Shown(proxy), QStringList{"C1"});

        TCmpModel other;
        // dd, out of model and not freed, is handed to other.
        other.AddCmpModelItem(dd);
        other.lastId = 12;
        // Assignment copies lastId and the records, and the proxy follows the reset.
        model = other;
        QCOMPARE(model.lastId, (unsigned short)12);
        QCOMPARE(Shown(proxy), (QStringList{"DA1", "  DA1.1", "  DA1.2"}));
        // A deep copy: the other's records stay its own.
        QVERIFY(model.records.at(0) != dd);
        QCOMPARE(model.records.at(0)->children.at(1)->parent, model.records.at(0));
        // Assigning a model to itself keeps its one row.
        model = model;
        QCOMPARE(model.rowCount(), 1);

        // Reading into a model that already has rows adds to them, and cmpid 13 becomes lastId.
        Read(model, "<cmpmodel cmpid=\"13\">\n<cmi id=\"13\" rs=\"B\" rn=\"1\" pg=\"S1\"/>\n  <cmi pg=\"S1\"/>\n</cmpmodel>\n");
        QCOMPARE(Shown(proxy), (QStringList{"B1", "  B1.1", "DA1", "  DA1.1", "  DA1.2"}));
        QCOMPARE(model.lastId, (unsigned short)13);
    }
};

// QTEST_MAIN supplies main and runs every private slot.
QTEST_MAIN(TestCmpModel)
#include "tst_cmpModel.moc"
