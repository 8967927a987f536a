/*
 * Tests junction items: their defaults, a diameter that depends on layer and linked sections, an
 * XML element name chosen by layer, a stream record that keeps a hidden cross hidden, and sections
 * left open when a junction is destroyed. The sections are the fake kinds from SectionFixture, and
 * the records go through WriteRecord and ReadRecord.
 */
#include "SectionFixture.h"
#include "../RecordStreams.h"

#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "application/TSettings.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

class TestJunctionItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void newJunction()
    {
        TGraphicsJunctionItem junction;
        QCOMPARE(junction.type(), int(Selvane::ItemJunction));
        QVERIFY(qAbs(junction.rect.width() - 11.811024) < 1e-5 && qAbs(junction.rect.height() - 11.811024) < 1e-5);
        QCOMPARE(junction.rect.center(), QPointF(0, 0));
        QCOMPARE(junction.pen.style(), Qt::NoPen);
        QCOMPARE(junction.brush.style(), Qt::SolidPattern);
        QCOMPARE(junction.layer, 0);
        QCOMPARE(junction.Net(), QString());
        QCOMPARE(junction.CreateTooltip(), QString());
        junction.CreateAnchors();
        QVERIFY(junction.childItems().isEmpty());
    }

    void diameter_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("size");
        // On the board layer the wanted diameter is 0.5 mm, the width of the wider of the two
        // traces. On the net layer it is DefaultSize, whatever the traces' widths.
        QTest::addRow("board") << int(Selvane::Top) << 0.5 * TXmlFunc::sceneUnitsPerMm;
        QTest::addRow("net") << int(Selvane::SchNet) << double(TGraphicsJunctionItem::DefaultSize);
    }
    void diameter()
    {
        QFETCH(int, layer);
        QFETCH(double, size);
        TGraphicsJunctionItem junction;
        junction.SetLayer(Selvane::Layer(layer));
        TraceSection thin(QPointF(0, 0), QPointF(10, 0), float(0.3 * TXmlFunc::sceneUnitsPerMm));
        TraceSection wide(QPointF(0, 0), QPointF(0, 10), float(0.5 * TXmlFunc::sceneUnitsPerMm));
        QVERIFY(thin.LinkToFirst(&junction) && wide.LinkToFirst(&junction));
        // Linking the same section a second time leaves two linked sections, not three.
        QVERIFY(thin.LinkToFirst(&junction));
        QCOMPARE(junction.linkedSections.size(), 2);
        junction.UpdateDiameter();
        QVERIFY(qAbs(junction.rect.width() - size) < 1e-5);
        QCOMPARE(junction.CreateTooltip(), QString("Sections: 2"));
    }

    void xmlElements()
    {
        TGraphicsJunctionItem junction;
        junction.setPos(TXmlFunc::sceneUnitsPerMm, -2 * TXmlFunc::sceneUnitsPerMm);
        junction.SetLayer(Selvane::SchNet);
        // The y sign flips on writing: −2 mm becomes y="2". On the net layer the element is
        // <junction>, on the bus layer <cross>.
        QCOMPARE(junction.ToXml(), QString("<junction x=\"1\" y=\"2\"/>"));
        junction.SetLayer(Selvane::SchBus);
        QString line = junction.ToXml();
        QCOMPARE(line, QString("<cross x=\"1\" y=\"2\"/>"));
        TGraphicsJunctionItem back;
        int index = 1;
        QVERIFY(back.FromXml(line, QStringList{line}, index));
        QCOMPARE(back.pos(), junction.pos());
    }

    void crossStaysInvisibleThroughTheRecord()
    {
        TGraphicsJunctionItem cross;
        cross.SetLayer(Selvane::SchBus);
        // The ItemHasNoContents flag, set by hand, must survive the write and read of the record,
        // along with the layer.
        cross.setFlag(QGraphicsItem::ItemHasNoContents, true);
        std::unique_ptr<TGraphicsItem> back = ReadRecord(WriteRecord(&cross));
        TGraphicsItem* read = back.get();
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemJunction));
        QVERIFY(read->QGraphicsItem::flags() & QGraphicsItem::ItemHasNoContents);
        QCOMPARE(read->layer, int(Selvane::SchBus));
    }

    // Deleting the junction clears link2 on both sections that ended at it.
    void destroyingLeavesOpenEnds()
    {
        NetSection a(QPointF(0, 0), QPointF(10, 0));
        NetSection b(QPointF(10, 10), QPointF(10, 0));
        auto* junction = new TGraphicsJunctionItem;
        QVERIFY(a.LinkToLast(junction) && b.LinkToLast(junction));
        delete junction;
        QVERIFY(!a.link2 && !b.link2);
    }
};

QTEST_MAIN(TestJunctionItem)
#include "tst_junctionItem.moc"
