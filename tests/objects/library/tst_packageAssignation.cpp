/*
 * Qt Test suite for TPackageAssignation, which pairs component pin numbers with pad text on a
 * named package. Helpers turn an assignation's parallel pins and pads lists into pairs so that
 * tests can compare contents directly, feed XML text to FromXml starting from its header line, and
 * build a sample binary record. Tests cover how ConnectPad replaces entries, looking up a pin name
 * by pad, and completeness against a library package. They also cover XML write and read, copying,
 * binary record round trips, older record layouts chosen by library.format, and the rejection of
 * cut-off or oversized records. main creates the TApplication before qExec, and initTestCase loads
 * fonts before any test runs.
 */
#include "ComponentFixture.h"
#include "LibraryTestUtil.h"

#include "application/TApplication.h"

#include <QtTest>

using namespace ComponentFixture;

namespace {

using Entries = QList<QPair<QString, QString>>;

// Pairs pins and pads by index, so it expects pads to be at least as long as pins, which every
// assignation built in these tests keeps.
Entries EntriesOf(TPackageAssignation const& assignation)
{
    Entries entries;
    for (int i = 0; i < assignation.pins.size(); ++i)
        entries << qMakePair(assignation.pins.at(i), assignation.pads.at(i));
    return entries;
}

void ReadXml(TPackageAssignation& assignation, QString text)
{
    // The text is taken by value so the stream reads from a local copy. The first line is split
    // off as the head and the stream is left at the element lines. QVERIFY here returns only from
    // this helper, so a failure is recorded but the calling test carries on.
    QTextStream stream(&text, QIODevice::ReadOnly);
    QString head = stream.readLine();
    QVERIFY(assignation.FromXml(head, &stream));
}

// The record of an assignation to SO8: pin 1 to pad 1, pin 2 to pads 3 and 4.
QByteArray SampleRecord(TComponent* component)
{
    TPackageAssignation assignation(component, "SO8");
    assignation.ConnectPad("1", "1");
    assignation.ConnectPad("2", "3 4");
    // These bytes are the reference record for both recordRoundTrip and damagedRecordsFail.
    return LibraryTestUtil::WriteRecord(&assignation);
}

} // namespace

// Needed so Entries can serve as a QTest data column in addColumn and QFETCH.
Q_DECLARE_METATYPE(Entries)

class TestPackageAssignation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before every test; if it fails, Qt Test skips the rest of the suite.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void connectPadReplacesInPlace()
    {
        TPackageAssignation assignation(nullptr, "SO8");
        assignation.ConnectPad("1", "1");
        assignation.ConnectPad("2", "3");
        // A second ConnectPad on pin 2 overwrites its pad text instead of adding a pair, so the
        // list keeps two entries in first-connect order.
        assignation.ConnectPad("2", "3 4");
        QCOMPARE(EntriesOf(assignation), (Entries{{"1", "1"}, {"2", "3 4"}}));
        QCOMPARE(assignation.ConnectedPads("2"), QString("3 4"));
        // An unwired pin gives a null string, not just an empty one.
        QVERIFY(assignation.ConnectedPads("9").isNull());
    }

    void connectedPinName()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        AddPart(*component, {"1", "2"});
        // Renames the pin numbered 2, so the lookups below show that the name comes from the part
        // and not from the number.
        component->PartAt(0)->GraphicsPinItems().at(1)->SetName("OUT");
        TPackageAssignation assignation(component, "SO8");
        // The double space still yields pads 3 and 4, as both lookups below find pin 2.
        assignation.ConnectPad("2", "3  4");
        assignation.ConnectPad("7", "5");

        QString number = "x";
        QCOMPARE(assignation.ConnectedPinName("4", &number), QString("OUT"));
        QCOMPARE(number, QString("2"));
        QCOMPARE(assignation.ConnectedPinName("3", nullptr), QString("OUT"));

        number = "x";
        // Pad 34 matches no whole pad token, so matching is per pad and not by substring; the out
        // number stays untouched on a miss.
        QVERIFY(assignation.ConnectedPinName("34", &number).isNull());
        QCOMPARE(number, QString("x"));
        // Wired, but the component has no pin 7.
        QVERIFY(assignation.ConnectedPinName("5", &number).isNull());
        // A pad wired to a pin the component lacks still reports the pin number while the name
        // comes back null.
        QCOMPARE(number, QString("7"));
    }

    // Rows show that a missing package is always incomplete. With the package, each non-empty pin
    // number must be wired and each pad in its text must exist in the package. Empty pin numbers
    // are ignored, and empty pad text counts as wired.
    void complete_data()
    {
        QTest::addColumn<bool>("packageInLibrary");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("complete");
        QStringList const pads{"1", "2", "3", "4"};
        QTest::addRow("package missing, no pins") << false << QStringList() << Entries() << false;
        QTest::addRow("package missing") << false << QStringList{"1"} << Entries{{"1", "1"}} << false;
        QTest::addRow("no pins") << true << QStringList() << Entries() << true;
        QTest::addRow("only empty pin numbers") << true << QStringList{"", ""} << Entries() << true;
        QTest::addRow("all wired") << true << QStringList{"1", "2"} << Entries{{"1", "1"}, {"2", "3 4"}} << true;
        QTest::addRow("pin not wired") << true << QStringList{"1", "2"} << Entries{{"1", "1"}} << false;
        QTest::addRow("pad not in package") << true << QStringList{"1"} << Entries{{"1", "7"}} << false;
        QTest::addRow("one of two pads missing") << true << QStringList{"1"} << Entries{{"1", "2 7"}} << false;
        QTest::addRow("empty pad text passes") << true << QStringList{"1"} << Entries{{"1", ""}} << true;
    }

    void complete()
    {
        QFETCH(bool, packageInLibrary);
        QFETCH(QStringList, pins);
        QFETCH(Entries, entries);
        QFETCH(bool, complete);
        TLibrary library("/tmp/a.klb");
        if (packageInLibrary)
            AddPackage(library, "SO8", {"1", "2", "3", "4"});
        TComponent* component = AddComponent(library, "U");
        AddPart(*component, pins);
        TPackageAssignation assignation(component, "SO8");
        for (auto const& entry : entries)
            assignation.ConnectPad(entry.first, entry.second);
        // Package() is non-null exactly in the rows where SO8 was added to the component's
        // library.
        QCOMPARE(assignation.Package() != nullptr, packageInLibrary);
        QCOMPARE(assignation.IsAssignationComplete(), complete);
    }

    void writeXml_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("xml");
        QTest::addRow("example") << Entries{{"1", "1"}, {"2", "3 4"}}
                                 << "<connect pkg=\"SO8\">\n<c pin=\"1\"/>\n<c pin=\"2\" pad=\"3 4\"/>\n</connect>\n";
        QTest::addRow("empty") << Entries() << "<connect pkg=\"SO8\">\n</connect>\n";
        QTest::addRow("empty pad text") << Entries{{"5", ""}} << "<connect pkg=\"SO8\">\n<c pin=\"5\" pad=\"\"/>\n</connect>\n";
    }

    void writeXml()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, xml);
        TPackageAssignation assignation(nullptr, "SO8");
        for (auto const& entry : entries)
            assignation.ConnectPad(entry.first, entry.second);
        QCOMPARE(LibraryTestUtil::WriteElement(assignation), xml);

        // Starts with no package name, so the 143 check shows FromXml takes it from the pkg
        // attribute.
        TPackageAssignation read(nullptr, QString());
        ReadXml(read, xml);
        QCOMPARE(read.package, QString("SO8"));
        // Reading turns pad="" into pad text equal to the pin, so writing it again drops the
        // attribute. Example: pin 5 with empty pad reads as 5 to 5 and is written as <c pin="5"/>.
        QCOMPARE(LibraryTestUtil::WriteElement(read), xml.replace(" pad=\"\"", ""));
    }

    void readXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<Entries>("entries");
        // In XML a missing or empty pad means the pin number itself. A c without pin is skipped
        // and other element names are ignored. Repeated pins stay as separate pairs. Reading stops
        // at the closing line, and input cut off before it keeps what was read.
        QTest::addRow("pad is pin") << "<connect pkg=\"A\">\n<c pin=\"5\"/>\n</connect>\n" << Entries{{"5", "5"}};
        QTest::addRow("empty pad is pin") << "<connect pkg=\"A\">\n<c pin=\"5\" pad=\"\"/>\n</connect>\n"
                                          << Entries{{"5", "5"}};
        QTest::addRow("no pin") << "<connect pkg=\"A\">\n<c pad=\"3\"/>\n</connect>\n" << Entries();
        QTest::addRow("other element") << "<connect pkg=\"A\">\n<cx pin=\"1\"/>\n<c pin=\"2\"/>\n</connect>\n"
                                       << Entries{{"2", "2"}};
        QTest::addRow("repeated pin kept") << "<connect pkg=\"A\">\n<c pin=\"1\"/>\n<c pin=\"1\" pad=\"2\"/>\n</connect>\n"
                                           << Entries{{"1", "1"}, {"1", "2"}};
        QTest::addRow("ends at closing line") << "<connect pkg=\"A\">\n<c pin=\"1\"/>\n</connect>\n<c pin=\"2\"/>\n"
                                              << Entries{{"1", "1"}};
        QTest::addRow("cut off") << "<connect pkg=\"A\">\n<c pin=\"1\" pad=\"2 3\"/>\n" << Entries{{"1", "2 3"}};
    }

    void readXml()
    {
        QFETCH(QString, xml);
        QFETCH(Entries, entries);
        TPackageAssignation assignation(nullptr, QString());
        ReadXml(assignation, xml);
        QCOMPARE(assignation.package, QString("A"));
        QCOMPARE(EntriesOf(assignation), entries);
    }

    void copyHasNoComponent()
    {
        TComponent component("U");
        TPackageAssignation assignation(&component, "SO8");
        assignation.ConnectPad("1", "2");
        // The copy keeps package and pairs but not the component pointer.
        TPackageAssignation copy(assignation);
        QVERIFY(!copy.component);
        QCOMPARE(copy.package, QString("SO8"));
        QCOMPARE(EntriesOf(copy), EntriesOf(assignation));
    }

    void recordRoundTrip()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        QByteArray const bytes = SampleRecord(component);
        // Starts empty, so package and both pairs must come from the bytes alone.
        TPackageAssignation read(component, QString());
        QCOMPARE(LibraryTestUtil::ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.package, QString("SO8"));
        QCOMPARE(EntriesOf(read), (Entries{{"1", "1"}, {"2", "3 4"}}));
        // Writing what was read must give back the identical bytes.
        QCOMPARE(LibraryTestUtil::WriteRecord(&read), bytes);
    }

    void olderRecords_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Entries>("entries");
        // Format 1 stores an 8-bit count and then, for each pair, the pad text before the pin.
        QTest::addRow("format 1, count 0") << 1 << Stream17([](QDataStream& s) { s << QString("DIP8") << qint8(0); })
                                           << Entries();
        QTest::addRow("format 1, pad first") << 1 << Stream17([](QDataStream& s) {
            // Read as pad 3 4 for pin 2, then pad 1 for pin 1, keeping stream order.
            s << QString("DIP8") << qint8(2) << QString("3 4") << QString("2") << QString("1") << QString("1");
        }) << Entries{{"2", "3 4"}, {"1", "1"}};
        QTest::addRow("format 2, 16-bit count") << 2 << Stream17([](QDataStream& s) {
            s << QString("DIP8") << qint16(1) << QString("8") << QString("1");
        }) << Entries{{"1", "8"}};
        QTest::addRow("format 2, pin repeated") << 2 << Stream17([](QDataStream& s) {
            // In format 2 a repeated pin takes the later pad, so pin 1 ends with 7, unlike XML,
            // which keeps both.
            s << QString("DIP8") << qint16(2) << QString("8") << QString("1") << QString("7") << QString("1");
        }) << Entries{{"1", "7"}};
        // From format 3 on, the record holds a pins list and then a pads list.
        QTest::addRow("format 3, lists") << 3 << Stream17([](QDataStream& s) {
            s << QString("DIP8") << QStringList{"1", "2"} << QStringList{"1", "3 4"};
        }) << Entries{{"1", "1"}, {"2", "3 4"}};
        QTest::addRow("format 6, pads longer") << 6 << Stream17([](QDataStream& s) {
            s << QString("DIP8") << QStringList{"1"} << QStringList{"1", "2"};
        }) << Entries{{"1", "1"}};
        // When the lists differ in length, only as many pairs as the shorter list holds are kept,
        // as both format 6 rows show.
        QTest::addRow("format 6, pins longer") << 6 << Stream17([](QDataStream& s) {
            s << QString("DIP8") << QStringList{"1", "2"} << QStringList{"5"};
        }) << Entries{{"1", "5"}};
    }

    void olderRecords()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        QFETCH(Entries, entries);
        TLibrary library("/tmp/a.klb");
        // The library's format decides which record layout ReadRecord expects.
        library.format = quint8(format);
        TComponent* component = AddComponent(library, "U");
        TPackageAssignation read(component, QString());
        QCOMPARE(LibraryTestUtil::ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.package, QString("DIP8"));
        QCOMPARE(EntriesOf(read), entries);
    }

    // An 8-bit count is unsigned: 0xFF announces 255 pairs.
    void eightBitCountIsUnsigned()
    {
        TLibrary library("/tmp/a.klb");
        library.format = 1;
        TComponent* component = AddComponent(library, "U");
        QByteArray const bytes = Stream17([](QDataStream& s) {
            // qint8(-1) is the byte 0xFF, read back as an unsigned count of 255 pairs.
            s << QString("DIP8") << qint8(-1);
            for (int i = 0; i < 255; ++i)
                s << QString::number(i + 100) << QString::number(i);
        });
        TPackageAssignation read(component, QString());
        QCOMPARE(LibraryTestUtil::ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.pins.size(), 255);
        // The last pair, i = 254, was written as pad 354 then pin 254.
        QCOMPARE(read.ConnectedPads("254"), QString("354"));
    }

    // Records cut at every byte, and lists claiming more strings than the bytes hold, fail
    // without reserving memory or crashing.
    void damagedRecordsFail()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        QByteArray const bytes = SampleRecord(component);
        // Every prefix from zero bytes up to one byte short of the full record must fail.
        for (int size = 0; size < bytes.size(); ++size) {
            TPackageAssignation read(component, QString());
            QVERIFY(LibraryTestUtil::ReadRecord(&read, bytes.left(size)) != QDataStream::Ok);
        }
        // A huge string count with no strings behind it must be rejected as corrupt rather than
        // trigger a matching allocation, and pins must stay empty.
        QByteArray const huge = Stream17([](QDataStream& s) { s << QString("A") << quint32(0x7FFFFFF0); });
        TPackageAssignation read(component, QString());
        QCOMPARE(LibraryTestUtil::ReadRecord(&read, huge), QDataStream::ReadCorruptData);
        QVERIFY(read.pins.isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before qExec, since initTestCase reaches it through
    // TApplication::Instance().
    TApplication app(argc, argv);
    TestPackageAssignation test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_packageAssignation.moc"
