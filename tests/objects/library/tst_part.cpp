/*
 * Unit tests for TPart under Qt Test. Each slot builds a part, mostly with a null component, and
 * fills it in one of several ways: the constructor, the text element reader, its item definition
 * lines, or SetGraphicsItems. It then checks the tree node's columns, the items, and what the
 * writers give back. The text element goes through WriteElement and ReadElement, and the binary
 * record through WriteRecord and ReadRecord, all from LibraryTestUtil. Most slots therefore read
 * what was just written and compare byte for byte. main creates the TApplication that initTestCase
 * asks to load fonts, and init empties the settings store before each slot.
 */
#include "objects/library/TPart.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "tests/objects/library/LibraryTestUtil.h"

#include <QSettings>
#include <QtTest>

#include <memory>

using namespace LibraryTestUtil;

namespace {

// Returns a new pin with no parent item and only its number set, ready for the item lists handed
// to SetGraphicsItems.
TGraphicsPinItem* Pin(QString const& number)
{
    auto* pin = new TGraphicsPinItem(nullptr);
    pin->SetNumber(number);
    return pin;
}

// Returns a parentless linked text with a default TFont and the given text, layer and position.
// The tests use it for the <RefDes> and <Value> placeholders and for any other linked text.
TGraphicsLinkedTextItem* Linked(QString const& text, QPointF const& pos, Selvane::Layer l)
{
    auto* linked = new TGraphicsLinkedTextItem(TFont(), nullptr);
    linked->text = text;
    linked->SetLayer(l);
    linked->setPos(pos);
    return linked;
}

} // namespace

class TestPart : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first slot; if the fonts fail to load the verify fails here and Qt Test
    // runs none of the other slots.
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    // Runs before every slot, so no slot sees settings that an earlier one stored.
    void init()
    {
        TSettings::Store()->clear();
    }

    // A fresh part leaves column 0 blank, shows its name in column 1 and its swap level "0" in
    // column 2, and its node is only enabled. The closed icon is rendered to a 16-pixel image so
    // that SetActive(true) can be shown to change the picture itself, not only the flag.
    void newPart()
    {
        TComponent component("C");
        TPart part(&component, "Part 1");
        QCOMPARE(part.component, &component);
        QCOMPARE(part.treeItem.text(0), QString());
        QCOMPARE(part.treeItem.text(1), QString("Part 1"));
        QCOMPARE(part.treeItem.text(2), QString("0"));
        QCOMPARE(part.treeItem.flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        QVERIFY(!part.treeItem.data(0, Qt::UserRole).isValid());
        QVERIFY(!part.treeItem.icon(1).isNull());
        QVERIFY(!part.active);
        QVERIFY(part.items.isEmpty());

        const QImage closed = part.treeItem.icon(1).pixmap(16).toImage();
        part.SetActive(true);
        QVERIFY(part.treeItem.icon(1).pixmap(16).toImage() != closed);
    }

    // A part with no items writes only its opening and closing tags. Reading that text into a part
    // named x renames it to Part 1 and leaves the swap column at 0.
    void emptyPartElement()
    {
        TPart part(nullptr, "Part 1");
        const QString text = WriteElement(part);
        QCOMPARE(text, QString("<part name=\"Part 1\">\n</part>\n"));
        TPart read(nullptr, "x");
        QVERIFY(ReadElement(read, text));
        QCOMPARE(read.Name(), QString("Part 1"));
        QCOMPARE(read.treeItem.text(2), QString("0"));
    }

    // The swap attribute shows in column 2. 300 reads as 44, which is 300 minus 256, so only the
    // low eight bits are kept. A missing or non-numeric attribute leaves 0.
    void swapLevel_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("column");
        QTest::addRow("missing") << "<part name=\"A\">" << "0";
        QTest::addRow("7") << "<part name=\"A\" swap=\"7\">" << "7";
        QTest::addRow("300 keeps low bits") << "<part name=\"A\" swap=\"300\">" << "44";
        QTest::addRow("not a number") << "<part name=\"A\" swap=\"x\">" << "0";
    }

    void swapLevel()
    {
        QFETCH(QString, head);
        QFETCH(QString, column);
        TPart part(nullptr, "old");
        // Each head gets the closing tag on its own line so that the element is complete.
        QVERIFY(ReadElement(part, head + "\n</part>"));
        QCOMPARE(part.treeItem.text(2), column);
    }

    // An empty name attribute does not rename the part; it keeps the name it had, old.
    void emptyNameKeepsName()
    {
        TPart part(nullptr, "old");
        QVERIFY(ReadElement(part, "<part name=\"\">\n</part>"));
        QCOMPARE(part.Name(), QString("old"));
    }

    // Read, write, read and write again: both writes are the fixture, byte for byte.
    void elementRoundTrip()
    {
        const QString fixture = Fixture("part.xml");
        QVERIFY(!fixture.isEmpty());
        // The part sits in a component that is listed in a library, and AddPart attaches the part
        // to that component, as when a library is loaded.
        TLibrary library("/tmp/lib.klb");
        auto* component = new TComponent("C");
        component->library = &library;
        library.components << component;
        auto* part = new TPart(nullptr, "x");
        component->AddPart(part);
        QVERIFY(ReadElement(*part, fixture));
        QCOMPARE(part->Name(), QString("Part 2"));
        QCOMPARE(part->SwapLevel(), 3);
        // The fixture part.xml holds 13 graphics items, two of them pins, and swap level 3.
        QCOMPARE(part->items.size(), 13);
        QCOMPARE(part->GraphicsPinItems().size(), 2);
        const QString written = WriteElement(*part);
        QCOMPARE(written.split('\n'), fixture.split('\n'));

        // A second part, this one built with the component pointer, reads the written text and
        // must write the fixture again, so a second round trip neither loses nor alters anything.
        TPart again(component, "y");
        QVERIFY(ReadElement(again, written));
        QCOMPARE(WriteElement(again).split('\n'), fixture.split('\n'));
    }

    // Each text element is kept as its definition lines, exactly as read. The one-line text stays
    // one line. The multi-line text keeps its opening tag, each content line including the empty
    // one, and its closing tag, six lines in all. Its item joins the content lines with newlines
    // into A\n\nB.
    void textDefinitionLines()
    {
        TPart part(nullptr, "P");
        QVERIFY(ReadElement(part, "<part name=\"P\">\n<text x=\"0\" y=\"0\" size=\"8\">one</text>\n"
                                  "<text x=\"0\" y=\"0\" size=\"8\">\nA\n\nB\n</text>\n</part>"));
        QCOMPARE(part.itemDefines, (QStringList{"<text x=\"0\" y=\"0\" size=\"8\">one</text>",
                                                "<text x=\"0\" y=\"0\" size=\"8\">", "A", "", "B", "</text>"}));
        QCOMPARE(part.items.size(), 2);
        QCOMPARE(static_cast<TGraphicsTextItem*>(part.items.at(1))->text, QString("A\n\nB"));
        // Texts start on the Part layer when their element has none.
        QCOMPARE(part.items.at(0)->layer, int(Selvane::SchPart));
    }

    // A polygon cut off by the part's end tag fails the read, yet four definition lines remain. A
    // text with no end tag at all fails too and keeps the one line element it got to.
    void unclosedPolygonFails()
    {
        TPart part(nullptr, "P");
        QVERIFY(!ReadElement(part, "<part name=\"P\">\n<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"/>\n"
                                   "<polygon>\n<point x=\"0\" y=\"0\"/>\n</part>"));
        QCOMPARE(part.itemDefines.size(), 4);
        TPart cut(nullptr, "P");
        QVERIFY(!ReadElement(cut, "<part name=\"P\">\n<line x1=\"0\"/>"));
        QCOMPARE(cut.itemDefines.size(), 1);
    }

    // The same attributes, start 1440 and span 720, read differently by library format. Dividing
    // the stored angle by 16 gives 90 and 45 under format 5, so format 5 stores the attribute as
    // given. Under format 6 the same division gives 1440 and 720, so the attribute was multiplied
    // by 16.
    void olderFormatArcs_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("startDegrees");
        QTest::addColumn<double>("spanDegrees");
        QTest::addRow("format 5") << 5 << 90.0 << 45.0;
        QTest::addRow("format 6") << 6 << 1440.0 << 720.0;
    }

    void olderFormatArcs()
    {
        QFETCH(int, format);
        QFETCH(double, startDegrees);
        QFETCH(double, spanDegrees);
        // The format reaches the part only through its component's library, so the library,
        // component and part are linked by hand.
        TLibrary library("/tmp/lib.klb");
        library.format = quint8(format);
        TComponent component("C");
        component.library = &library;
        TPart part(&component, "P");
        QVERIFY(ReadElement(part, "<part name=\"P\">\n<arc x1=\"0\" y1=\"2\" x2=\"4\" y2=\"0\" start=\"1440\" "
                                  "span=\"720\"/>\n</part>"));
        QCOMPARE(part.items.size(), 1);
        auto* arc = static_cast<TGraphicsArcItem*>(part.items.at(0));
        QCOMPARE(arc->startAngle / 16, startDegrees);
        QCOMPARE(arc->spanAngle / 16, spanDegrees);
    }

    // CreateItemsFromDefines turns attr lines into linked texts: refdes becomes <RefDes> on
    // SchRefDes and value becomes <Value> on SchValue. An attr with another name gives no item, so
    // three lines give two items.
    void placeholders()
    {
        TPart part(nullptr, "P");
        part.itemDefines << "<attr name=\"refdes\" x=\"2\" y=\"3\"/>"
                         << "<attr name=\"value\" x=\"0\" y=\"1\" rot=\"180\"/>"
                         << "<attr name=\"other\" x=\"0\" y=\"0\"/>";
        part.CreateItemsFromDefines();
        QCOMPARE(part.items.size(), 2);
        auto* refDes = static_cast<TGraphicsLinkedTextItem*>(part.items.at(0));
        QCOMPARE(refDes->type(), int(Selvane::ItemLinkedText));
        QCOMPARE(refDes->text, QString("<RefDes>"));
        QCOMPARE(refDes->layer, int(Selvane::SchRefDes));
        // Each unit of x and y becomes 11.811... scene units, and y changes sign: x 2 gives
        // 23.622, and y 3 gives -35.433.
        QCOMPARE(refDes->pos().x(), 23.62204724409449);
        QCOMPARE(refDes->pos().y(), -35.43307086614173);
        QCOMPARE(refDes->rotation(), 0.0);
        auto* value = static_cast<TGraphicsLinkedTextItem*>(part.items.at(1));
        QCOMPARE(value->text, QString("<Value>"));
        QCOMPARE(value->layer, int(Selvane::SchValue));
        QCOMPARE(value->rotation(), 180.0);
        // The definition lines stay as read.
        QCOMPARE(part.itemDefines.size(), 3);
    }

    // A linked text that is neither placeholder is written as an attr named text, carrying its
    // layer and its text; the refdes attr carries neither. Its y of 11.811... writes as -1, the
    // inverse of the scaling seen in placeholders. Read back, it is again a linked text on
    // SchPart.
    void otherLinkedTextsKeptOnSave()
    {
        TPart part(nullptr, "P");
        part.SetGraphicsItems({Linked("<RefDes>", QPointF(0, 0), Selvane::SchRefDes),
                               Linked("Vcc", QPointF(0, 11.811023622047244), Selvane::SchPart)});
        const QString text = WriteElement(part);
        QCOMPARE(text, QString("<part name=\"P\">\n<attr name=\"refdes\" x=\"0\" y=\"0\"/>\n"
                               "<attr name=\"text\" x=\"0\" y=\"-1\" layer=\"31\" text=\"Vcc\"/>\n</part>\n"));
        TPart read(nullptr, "P");
        QVERIFY(ReadElement(read, text));
        QCOMPARE(read.items.size(), 2);
        auto* other = static_cast<TGraphicsLinkedTextItem*>(read.items.at(1));
        QCOMPARE(other->type(), int(Selvane::ItemLinkedText));
        QCOMPARE(other->text, QString("Vcc"));
        QCOMPARE(other->layer, int(Selvane::SchPart));
    }

    // Pins are found among other items. With a duplicate number, PinAtNumber returns the first
    // pin, item 0 rather than item 3.
    void pins()
    {
        TPart part(nullptr, "P");
        part.SetGraphicsItems({Pin("1"), new TGraphicsLineItem(nullptr), Pin("2"), Pin("1")});
        QCOMPARE(part.GraphicsPinItems().size(), 3);
        QCOMPARE(part.PinAtNumber("1"), part.items.at(0));
        QCOMPARE(part.PinAtNumber("2"), part.items.at(2));
        QVERIFY(!part.PinAtNumber("3"));

        TPart other(nullptr, "Q");
        other.SetGraphicsItems({Pin("1")});
        // DeletePin refuses a pin held by another part, and it refuses null; both parts keep all
        // their items.
        QVERIFY(!part.DeletePin(other.GraphicsPinItems().at(0)));
        QCOMPARE(other.items.size(), 1);
        QCOMPARE(part.items.size(), 4);
        QVERIFY(!part.DeletePin(nullptr));
        // Index 1 of the pin list is pin 2, item 2 of the items, so deleting it leaves three items
        // and no pin numbered 2.
        QVERIFY(part.DeletePin(part.GraphicsPinItems().at(1)));
        QCOMPARE(part.items.size(), 3);
        QVERIFY(!part.PinAtNumber("2"));
    }

    // A copy keeps the component, name, swap level, description and items, but not the active
    // flag. Its items are new objects, not the source's pointers.
    void copyAndAssign()
    {
        TComponent component("C");
        TPart source(&component, "Part 1");
        source.description = "first";
        source.SetSwapLevel(5);
        source.SetGraphicsItems({Pin("1"), new TGraphicsLineItem(nullptr)});
        source.SetActive(true);

        TPart copy(source);
        QCOMPARE(copy.component, &component);
        QCOMPARE(copy.Name(), QString("Part 1"));
        QCOMPARE(copy.treeItem.text(2), QString("5"));
        QCOMPARE(copy.description, QString("first"));
        QVERIFY(!copy.active);
        QCOMPARE(copy.items.size(), 2);
        QVERIFY(copy.items.at(0) != source.items.at(0));
        QCOMPARE(copy.GraphicsPinItems().at(0)->Number(), QString("1"));

        TPart assigned(nullptr, "x");
        assigned.SetGraphicsItems({Pin("9")});
        assigned.SetActive(true);
        // Assignment replaces the target's own items, so pin 9 is gone, and clears its active
        // flag. The self-assignment below must still leave the two items in place.
        assigned = source;
        QVERIFY(!assigned.active);
        QCOMPARE(assigned.component, &component);
        QCOMPARE(assigned.Name(), QString("Part 1"));
        QCOMPARE(assigned.SwapLevel(), 5);
        QCOMPARE(assigned.PinAtNumber("1") != nullptr, true);
        QVERIFY(!assigned.PinAtNumber("9"));
        assigned = assigned;
        QCOMPARE(assigned.items.size(), 2);
    }

    // The text on the reference designator shows which part it is. With several parts, a dot and
    // the number index+1 follow the designator, so index 1 gives DD.2. An only part gets plain DD
    // and part number 0.
    void createPartItem_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("number");
        QTest::addRow("second of three") << 3 << 1 << "DD.2" << 2;
        QTest::addRow("first of two") << 2 << 0 << "DD.1" << 1;
        QTest::addRow("only part") << 1 << 0 << "DD" << 0;
    }

    void createPartItem()
    {
        QFETCH(int, parts);
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(int, number);
        TComponent component("74HC00");
        component.refDes = "DD";
        component.value = "74HC00";
        for (int i = 0; i < parts; ++i)
            component.AddPart(new TPart(&component, QString("Part %1").arg(i + 1)));
        TPart* part = component.PartAt(index);
        part->SetSwapLevel(4);
        part->SetGraphicsItems({Pin("1"), Linked("<RefDes>", QPointF(0, 0), Selvane::SchRefDes),
                                Linked("<Value>", QPointF(0, 20), Selvane::SchValue)});

        // CreatePartItem builds a schematic item from the component's refDes and value and the
        // part's swap level and pins. It puts the label and the value where the <RefDes> and
        // <Value> placeholders stood. The unique_ptr deletes the item at reset.
        std::unique_ptr<TGraphicsPartItem> item(part->CreatePartItem());
        QVERIFY(item);
        QCOMPARE(int(item->partNumber), number);
        QCOMPARE(int(item->swapLevel), 4);
        QCOMPARE(item->refDes, QString("DD"));
        QCOMPARE(item->value, QString("74HC00"));
        QVERIFY(item->refDesText);
        QCOMPARE(item->refDesText->text, label);
        QVERIFY(item->valueText);
        QCOMPARE(item->valueText->text, QString("74HC00"));
        QCOMPARE(item->PinItems().size(), 1);
        // The part keeps its own items.
        item.reset();
        // After the part item is deleted, the part still holds its three items, and its
        // placeholder text is unchanged.
        QCOMPARE(part->items.size(), 3);
        QCOMPARE(static_cast<TGraphicsLinkedTextItem*>(part->items.at(1))->text, QString("<RefDes>"));
    }

    // The record keeps the name, description, swap level 200 and both items. Reading it and
    // writing again gives the same bytes.
    void recordRoundTrip()
    {
        TPart part(nullptr, "Part 1");
        part.description = "d";
        part.SetSwapLevel(200);
        part.SetGraphicsItems({Pin("1"), new TGraphicsLineItem(nullptr)});
        const QByteArray bytes = WriteRecord(&part);
        TPart read(nullptr, "x");
        QCOMPARE(ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.Name(), QString("Part 1"));
        QCOMPARE(read.description, QString("d"));
        QCOMPARE(read.treeItem.text(2), QString("200"));
        QCOMPARE(read.items.size(), 2);
        QCOMPARE(WriteRecord(&read), bytes);
    }

    // With 70000 items, the record's item count is capped at 65530. That count is a quint16 that
    // follows the name, the description and a one-byte swap value. The reader then takes exactly
    // 65530 items.
    void recordCountStopsAt65530()
    {
        TPart part(nullptr, "P");
        QList<TGraphicsItem*> items;
        for (int i = 0; i < 70000; ++i)
            items << new TGraphicsLineItem(nullptr);
        part.SetGraphicsItems(items);
        const QByteArray bytes = WriteRecord(&part);
        QDataStream s(bytes);
        s.setVersion(17);
        QString name, description;
        qint8 swap = 0;
        quint16 count = 0;
        s >> name >> description >> swap >> count;
        QCOMPARE(int(count), 65530);

        TPart read(nullptr, "x");
        QCOMPARE(ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.items.size(), 65530);
    }

    // A record cut after 3 bytes, after 12, or one byte short fails to read. Each time the target
    // keeps its name x and its single pin 7, so a failed read replaces nothing.
    void damagedRecordChangesNothing()
    {
        TPart part(nullptr, "P");
        part.SetGraphicsItems({Pin("1"), new TGraphicsLineItem(nullptr)});
        const QByteArray bytes = WriteRecord(&part);
        for (int cut : {3, 12, int(bytes.size()) - 1}) {
            TPart read(nullptr, "x");
            read.SetGraphicsItems({Pin("7")});
            QVERIFY(ReadRecord(&read, bytes.left(cut)) != QDataStream::Ok);
            QCOMPARE(read.Name(), QString("x"));
            QCOMPARE(read.items.size(), 1);
        }
    }
};

// The application object is created before the test object and lives while qExec runs every slot,
// so initTestCase can load fonts through it.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPart test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_part.moc"
