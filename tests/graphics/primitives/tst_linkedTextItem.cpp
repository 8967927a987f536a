/*
 * Checks the text item that can be tied to another item through linkedItem: construction from a
 * font description, copying, XML, and binary records, where a record keeps less than the XML does.
 * The tests need a TApplication with loaded fonts, so the file has its own main.
 */
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QSettings>
#include <QtTest>

#include <memory>

class TestLinkedTextItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every later test builds fonts, so a failed load here stops the run.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void newLinkedText()
    {
        // The description is read as kind, family, size and an optional style; "Vector" sets
        // font.vector and "TrueType" leaves it false.
        TGraphicsLinkedTextItem text(TFont("Vector, Simple, 8, bold"));
        QCOMPARE(text.type(), int(Selvane::ItemLinkedText));
        QCOMPARE(text.font.font.family(), QString("Simple"));
        QVERIFY(text.font.font.bold());
        QVERIFY(text.font.vector);
        QVERIFY(text.IsFlag(TGraphicsItem::FlagClassB));
        QVERIFY(text.IsFlag(TGraphicsItem::FlagAuxiliary));
        QVERIFY(!text.linkedItem);

        TGraphicsLinkedTextItem trueType(TFont("TrueType, DejaVu Sans, 10"));
        QVERIFY(!trueType.font.vector);
    }

    void copyIsFree()
    {
        TGraphicsLinkedTextItem owner(TFont(), nullptr);
        TGraphicsLinkedTextItem text(TFont("Vector, Simple, 8"));
        text.text = "<RefDes>";
        text.linkedItem = &owner;
        text.align = Qt::AlignCenter;
        // The copy keeps the text, font, alignment and auxiliary flag, but not linkedItem.
        std::unique_ptr<TGraphicsItem> copy(text.CreateCopy());
        auto* linked = dynamic_cast<TGraphicsLinkedTextItem*>(copy.get());
        QVERIFY(linked);
        QVERIFY(!linked->linkedItem);
        QCOMPARE(linked->text, QString("<RefDes>"));
        QCOMPARE(linked->font.font.family(), QString("Simple"));
        QCOMPARE(linked->align, int(Qt::AlignCenter));
        QVERIFY(linked->IsFlag(TGraphicsItem::FlagAuxiliary));
    }

    // The text element is the text item's: a placeholder reads back as it was written.
    void xmlRoundTrip()
    {
        TGraphicsLinkedTextItem text(TFont("Vector, Simple, 8"));
        text.text = "<Value>";
        text.setPos(11.811023622047244, 0);
        text.SetLayer(Selvane::TopSilk);
        QStringList lines = text.ToXml().split('\n');
        TGraphicsLinkedTextItem read(TFont(), nullptr);
        QString first = lines.first();
        // The first line is passed on its own, and index 1 points at the next line of the split
        // XML.
        int index = 1;
        QVERIFY(read.FromXml(first, lines, index));
        QCOMPARE(read.text, QString("<Value>"));
        QCOMPARE(read.ToXml(), text.ToXml());
    }

    void recordKeepsTheTextOnly()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsLinkedTextItem text(TFont("Vector, Simple, 8"));
        text.text = "R12";
        text.align = Qt::AlignCenter;
        text.setPos(5, 6);
        text.setRotation(90);
        text.SetLayer(Selvane::TopSilk);
        const QByteArray bytes = ItemRecords::Write(&text);
        // Type, the text, then the common tail.
        QDataStream s(bytes);
        // The record is read back with stream version 17, field by field, to check its layout.
        s.setVersion(17);
        qint32 type = 0;
        QString shown;
        QPointF position;
        s >> type >> shown >> position;
        QCOMPARE(type, qint32(Selvane::ItemLinkedText));
        QCOMPARE(shown, QString("R12"));
        QCOMPARE(position, QPointF(5, 6));

        // Reading the record back gives the default font and left alignment, because the record
        // holds only the type, the text and the common tail; rotation and layer survive. Writing
        // the result again gives the same bytes.
        std::unique_ptr<TGraphicsLinkedTextItem> read = ItemRecords::RoundTrip(&text);
        QVERIFY(read);
        QCOMPARE(read->text, QString("R12"));
        QCOMPARE(read->font.font.family(), TFont().font.family());
        QCOMPARE(read->font.font.pixelSize(), TFont().font.pixelSize());
        QCOMPARE(read->align, int(Qt::AlignLeft));
        QCOMPARE(read->rotation(), 90.0);
        QCOMPARE(read->layer, int(Selvane::TopSilk));
        QCOMPARE(ItemRecords::Write(read.get()), bytes);
        // Shown, it draws its text in the default font.
        read->ToScene(&ws);
        QVERIFY(!read->polygons.isEmpty());
        read->FromScene();
    }
};

int main(int argc, char** argv)
{
    // QTEST_MAIN is not used because the tests need this TApplication to exist first.
    TApplication app(argc, argv);
    TestLinkedTextItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_linkedTextItem.moc"
