/*
 * Checks how a component is written to and read from its XML element and its binary record. The
 * XML slots build a TComponent, compare Element's text with an exact string, read that text back
 * through ReadElement into a second component and demand the same text again, so writing and
 * reading must stay inverse. The record slots do the same through LibraryTestUtil's WriteRecord
 * and ReadRecord, and also feed hand-built streams for library formats 2 to 4, whose layout
 * depends on the format field of the component's TLibrary. Damaged input must make a read fail
 * without crashing and without keeping half-read assignations.
 */
#include "ComponentFixture.h"
#include "LibraryTestUtil.h"

#include "application/TApplication.h"

#include <QtTest>

using namespace ComponentFixture;

namespace {

// The part record as the older libraries store it: name, description, swap level, no items.
void EmptyPartRecord(QDataStream& s, QString const& name)
{
    // The widths matter: an 8-bit swap level and a 16-bit item count, and a wrong width here would
    // shift every later field of the hand-built stream.
    s << name << QString() << qint8(0) << qint16(0);
}

} // namespace

// Each slot builds its own components, so no state carries over between slots; most link them to a
// TLibrary through AddComponent.
class TestComponentElement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fonts are loaded once for all slots, and the run stops here if loading fails.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void emptyComponent()
    {
        TComponent component("X");
        // Even with no parts and no assignations, both the parts and the connects blocks are
        // written, and no lib attribute appears while libraryName is unset.
        QCOMPARE(Element(component), QString("<component name=\"X\">\n<parts>\n</parts>\n<connects>\n</connects>\n"
                                             "</component>\n"));
    }

    void quoteInName()
    {
        TComponent component("a\"b");
        // A double quote would end the attribute early, so the writer turns it into a single
        // quote: the name a"b comes out as a'b.
        QVERIFY(Element(component).startsWith("<component name=\"a'b\">\n"));
    }

    void example()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "R");
        component->libraryName = "Passive";
        // A null part name gives the default name, here Part 1, as the expected XML shows.
        component->CreatePart(QString());
        // Created with a null component; after reading, each part and assignation must point back
        // to the component that read it.
        auto* assignation = new TPackageAssignation(nullptr, "R0805");
        assignation->ConnectPad("1", "1");
        assignation->ConnectPad("2", "2");
        component->AddPackageAssignation(assignation);
        // With each pad equal to its pin, a connect line carries only the pin attribute.
        QString const xml = "<component name=\"R\" lib=\"Passive\">\n<parts>\n<part name=\"Part 1\">\n</part>\n"
                            "</parts>\n<connects>\n<connect pkg=\"R0805\">\n<c pin=\"1\"/>\n<c pin=\"2\"/>\n"
                            "</connect>\n</connects>\n</component>\n";
        QCOMPARE(Element(*component), xml);

        // A second component of the same name in the same library receives the read, so nothing
        // can come from the written one.
        TComponent* read = AddComponent(library, "R");
        QVERIFY(ReadElement(*read, xml));
        QCOMPARE(read->libraryName, QString("Passive"));
        QCOMPARE(read->PartNames(), QStringList{"Part 1"});
        QCOMPARE(read->parts.at(0)->component, read);
        QCOMPARE(read->assignations.at(0)->component, read);
        // Writing the read component must give the same text, which fixes the order of attributes
        // and blocks.
        QCOMPARE(Element(*read), xml);
    }

    // A component with pins, several parts, a swap level, a description and wiring reads back
    // and writes the same bytes again.
    void roundTrip()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "LM358");
        // The spaces after the inner line break must survive, unlike the whitespace at the ends of
        // the whole text that description() shows being dropped.
        component->description = "Dual op-amp\n  with <markup> & more";
        AddPart(*component, {"1", "2", "3"});
        // Only the second part gets swap level 1, checked as PartAt(1) after reading.
        AddPart(*component, {"5", "6", "7"})->SetSwapLevel(1);
        AddPart(*component, {"4", "8"});
        auto* assignation = new TPackageAssignation(nullptr, "SO8");
        for (int pin = 1; pin <= 8; ++pin)
            assignation->ConnectPad(QString::number(pin), QString::number(9 - pin));
        component->AddPackageAssignation(assignation);
        // An assignation with no pads must still be kept, and in order after SO8.
        component->AddPackageAssignation(new TPackageAssignation(nullptr, "DIP8"));
        // The expected text is whatever the writer produces here; reading and writing again must
        // reproduce it byte for byte.
        QString const xml = Element(*component);

        TComponent* read = AddComponent(library, "LM358");
        QVERIFY(ReadElement(*read, xml));
        QCOMPARE(read->description, component->description);
        // Eight pins from the three parts: 3 + 3 + 2.
        QCOMPARE(read->PinCount(), 8);
        QCOMPARE(read->PartAt(1)->SwapLevel(), 1);
        QCOMPARE(read->PackageNames(), (QStringList{"SO8", "DIP8"}));
        QCOMPARE(read->assignations.at(0)->ConnectedPads("3"), QString("6"));
        QCOMPARE(Element(*read), xml);
    }

    void description()
    {
        TComponent component("X");
        QVERIFY(ReadElement(component, "<component name=\"X\">\n<description>\n  \n a\nb \n\n</description>\n"
                                       "</component>\n"));
        // Whitespace at both ends of the whole text is dropped, so the blank lines, the space
        // before a and the space after b vanish while the inner line break stays.
        QCOMPARE(component.description, QString("a\nb"));
        // Without a lib attribute the library name stays null.
        QVERIFY(component.libraryName.isNull());
        // The description block is written before the parts, one line per line of text.
        QCOMPARE(Element(component), QString("<component name=\"X\">\n<description>\na\nb\n</description>\n<parts>\n"
                                             "</parts>\n<connects>\n</connects>\n</component>\n"));
    }

    void otherLinesSkipped()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "X");
        // Unknown lines such as <partial/> and <connects2/> are ignored, and reading stops at
        // </component>, so the part named After is not added.
        QVERIFY(ReadElement(*component, "<component name=\"X\" lib=\"\">\n<parts>\n<partial/>\n<part name=\"P\">\n"
                                        "</part>\n</parts>\n<connects>\n<connects2/>\n</connects>\n"
                                        "</component>\n<part name=\"After\">\n</part>\n"));
        QCOMPARE(component->PartNames(), QStringList{"P"});
        QVERIFY(component->assignations.isEmpty());
        // lib="" leaves the library name empty.
        QVERIFY(component->libraryName.isEmpty());
    }

    void cutInsideDescription()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "X");
        // Input that ends inside an unclosed description makes ReadElement return false, yet the
        // part read before it is kept.
        QVERIFY(!ReadElement(*component, "<component name=\"X\">\n<parts>\n<part name=\"P\">\n</part>\n</parts>\n"
                                         "<description>\nnever closed\n"));
        QCOMPARE(component->PartNames(), QStringList{"P"});
    }

    void cutElsewhere()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "X");
        // Input that ends without </parts> or </component> still counts as success, unlike a cut
        // inside the description.
        QVERIFY(ReadElement(*component, "<component name=\"X\">\n<parts>\n<part name=\"P\">\n</part>\n"));
        QCOMPARE(component->PartNames(), QStringList{"P"});
    }

    void recordRoundTrip()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        // refDes is set here, but the check after reading shows that the record does not carry it.
        component->refDes = "DA";
        AddPart(*component, {"1", "2"});
        AddPart(*component, {"3"});
        auto* assignation = new TPackageAssignation(nullptr, "SO8");
        // One pin can connect to several pads, given as one space-separated string.
        assignation->ConnectPad("1", "2 3");
        component->AddPackageAssignation(assignation);
        QByteArray const bytes = LibraryTestUtil::WriteRecord(component);
        // The record starts with the two empty string lists and a 16-bit part count.
        QCOMPARE(bytes.left(10), QByteArray::fromHex("00000000000000000002"));

        TComponent* read = AddComponent(library, "U");
        QCOMPARE(LibraryTestUtil::ReadRecord(read, bytes), QDataStream::Ok);
        // Three pins: two from the first part and one from the second.
        QCOMPARE(read->PinCount(), 3);
        QCOMPARE(read->parts.at(1)->component, read);
        QCOMPARE(read->assignations.at(0)->ConnectedPads("1"), QString("2 3"));
        QVERIFY(read->refDes.isNull()); // travels in the library's index
        QCOMPARE(LibraryTestUtil::WriteRecord(read), bytes);
    }

    void olderRecords_data()
    {
        // leading tells whether the format stores name, description, status, refDes, value and
        // aliases ahead of the parts; among these rows only format 2 does.
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("leading");
        // Format 2 uses 8-bit counts for parts and assignations and writes each connection with a
        // 16-bit count; this one must come back as pin 1 on pad 8.
        QTest::addRow("format 2") << 2 << Stream17([](QDataStream& s) {
            s << QString("LM358") << QString("Dual") << qint8(0x04) << QString("DA") << QString("LM358")
              << QStringList{"LM2904", "LM2904", "Auto", "DIP8"} << QStringList() << QStringList{"x"} << qint8(1);
            EmptyPartRecord(s, "A");
            s << qint8(1) << QString("DIP8") << qint16(1) << QString("8") << QString("1");
        }) << true;
        // Formats 3 and 4 begin with two string lists and a part count, 8-bit in format 3 and
        // 16-bit in format 4; each connection is a list of pins followed by a list of pads.
        QTest::addRow("format 3") << 3 << Stream17([](QDataStream& s) {
            s << QStringList() << QStringList() << qint8(1);
            EmptyPartRecord(s, "A");
            s << qint8(1) << QString("DIP8") << QStringList{"1"} << QStringList{"8"};
        }) << false;
        QTest::addRow("format 4") << 4 << Stream17([](QDataStream& s) {
            s << QStringList() << QStringList() << qint16(1);
            EmptyPartRecord(s, "A");
            s << qint16(1) << QString("DIP8") << QStringList{"1"} << QStringList{"8"};
        }) << false;
    }

    void olderRecords()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, leading);
        TLibrary library("/tmp/a.klb");
        // The record layout that is read depends on this field of the component's library, so it
        // is set before reading.
        library.format = quint8(format);
        TComponent* component = AddComponent(library, "Index name");
        QCOMPARE(LibraryTestUtil::ReadRecord(component, bytes), QDataStream::Ok);
        QCOMPARE(component->PartNames(), QStringList{"A"});
        QCOMPARE(component->PackageNames(), QStringList{"DIP8"});
        QCOMPARE(component->assignations.at(0)->ConnectedPads("1"), QString("8"));
        if (leading) {
            // The name stored in a format 2 record replaces the index name in the tree item.
            QCOMPARE(component->treeItem.text(0), QString("LM358"));
            QCOMPARE(component->description, QString("Dual"));
            QCOMPARE(int(component->status), 0x04);
            QCOMPARE(component->refDes, QString("DA"));
            QCOMPARE(component->value, QString("LM358"));
            // The whole four-string alias list comes back, looked up by its first entry.
            QCOMPARE(component->Alias("LM2904"), (QStringList{"LM2904", "LM2904", "Auto", "DIP8"}));
        } else {
            // Without leading fields the index name stays in place and the status is 0x83 rather
            // than a value read from the record.
            QCOMPARE(component->treeItem.text(0), QString("Index name"));
            QCOMPARE(int(component->status), 0x83);
        }
    }

    // An 8-bit count of 0xFF is 255 parts, not -1.
    void eightBitPartCountIsUnsigned()
    {
        TLibrary library("/tmp/a.klb");
        library.format = 3;
        TComponent* component = AddComponent(library, "U");
        QByteArray const bytes = Stream17([](QDataStream& s) {
            // qint8(-1) writes the byte 0xFF; the reader must take it as 255 and then read 255
            // parts.
            s << QStringList() << QStringList() << qint8(-1);
            for (int i = 0; i < 255; ++i)
                EmptyPartRecord(s, QString::number(i));
            // A zero assignation count ends the record.
            s << qint8(0);
        });
        QCOMPARE(LibraryTestUtil::ReadRecord(component, bytes), QDataStream::Ok);
        QCOMPARE(component->parts.size(), 255);
        QCOMPARE(component->PartAt(254)->Name(), QString("254"));
    }

    // A record cut anywhere fails, keeps only what was read whole and never crashes.
    void damagedRecordsFail()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        AddPart(*component, {"1", "2"});
        AddPart(*component, {"3"});
        auto* assignation = new TPackageAssignation(nullptr, "SO8");
        assignation->ConnectPad("1", "2 3");
        component->AddPackageAssignation(assignation);
        QByteArray const bytes = LibraryTestUtil::WriteRecord(component);
        // Every strict prefix of a valid record, from empty to one byte short, must fail to read.
        for (int size = 0; size < bytes.size(); ++size) {
            TComponent read("U");
            read.library = &library;
            QVERIFY(LibraryTestUtil::ReadRecord(&read, bytes.left(size)) != QDataStream::Ok);
            // At most the two whole parts are kept, and no assignation, since any cut falls before
            // the end of the only one.
            QVERIFY(read.parts.size() <= 2);
            QVERIFY(read.assignations.isEmpty());
        }
        // A lone 32-bit first field of 0x7FFFFFF0 with nothing after it must give ReadCorruptData.
        QByteArray const huge = Stream17([](QDataStream& s) { s << quint32(0x7FFFFFF0); });
        TComponent read("U");
        QCOMPARE(LibraryTestUtil::ReadRecord(&read, huge), QDataStream::ReadCorruptData);
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before the slots run, since initTestCase asks
    // TApplication::Instance for fonts.
    TApplication app(argc, argv);
    TestComponentElement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_componentElement.moc"
