/*
 * Unit tests for the rat line item, which joins two board items and keeps a straight line between
 * their positions. Each test builds vias or pads and joins them so that both ends list the rat
 * line in their rats. It then checks what the line takes from its ends: endpoints, box, shape,
 * net, layers and a painted gradient. The last test checks the two-way bookkeeping on deletion:
 * whichever side goes first, the survivor drops its reference, and ClearRats removes every rat
 * line an item lists.
 */
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// A rat line joined the way the board joins one: listed by both of its items.
TGraphicsRatLineItem* Join(TGraphicsViaItem* a, TGraphicsViaItem* b)
{
    auto* rat = new TGraphicsRatLineItem(a, b);
    if (a)
        a->rats << rat;
    if (b)
        b->rats << rat;
    return rat;
}

} // namespace

class TestRatLineItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Settings are wiped before every test, so colours and defaults read from them start the
        // same each time.
        TSettings::Store()->clear();
    }

    void newRatLineJoinsTheItems()
    {
        TGraphicsViaItem a;
        a.setPos(10, 20);
        TGraphicsPadItem b;
        b.setPos(-5, 40);
        std::unique_ptr<TGraphicsRatLineItem> rat(Join(&a, &b));
        QCOMPARE(rat->type(), int(Selvane::ItemRatLine));
        QCOMPARE(rat->layer, int(Selvane::Ratlines));
        QCOMPARE(rat->flags, quint16(0));
        QCOMPARE(rat->point1, QPointF(10, 20));
        QCOMPARE(rat->point2, QPointF(-5, 40));
        // The box spans both ends: x from -5 to 10 and y from 20 to 40 give width 15 and height
        // 20.
        QCOMPARE(rat->boundingRect(), QRectF(-5, 20, 15, 20));
        // With no width the shape is the bare two-point line; at width 4 it holds the midpoint
        // (2.5, 30) of the ends but not (8, 30), which lies off the segment.
        QCOMPARE(rat->shapeExact(0).elementCount(), 2);
        QVERIFY(rat->shapeExact(4).contains(QPointF(2.5, 30)));
        QVERIFY(!rat->shapeExact(4).contains(QPointF(8, 30)));

        // Moving an end item does not move the line by itself; UpdatePoints rereads both
        // positions.
        b.setPos(0, 0);
        rat->UpdatePoints();
        QCOMPARE(rat->point2, QPointF(0, 0));
        // MovePoint shifts only the end belonging to the given item, by the offset: (10, 20) plus
        // (1, 1) gives (11, 21), while the pad's end stays.
        rat->MovePoint(&a, QPointF(1, 1));
        QCOMPARE(rat->point1, QPointF(11, 21));
        QCOMPARE(rat->point2, QPointF(0, 0));
    }

    // A one-character text gives its character code minus that of '0', so "3" gives 3 and "A"
    // gives 17; other lengths, empty included, give 0.
    void priority_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("priority");
        QTest::addRow("digit") << "3" << 3;
        QTest::addRow("two digits") << "12" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("letter") << "A" << 17;
        QTest::addRow("beyond Latin-1") << QString(QChar(0x0416)) << -48;
    }
    void priority()
    {
        QFETCH(QString, text);
        QFETCH(int, priority);
        TGraphicsRatLineItem rat(nullptr, nullptr);
        // Starting from 99 shows that SetPriority writes the field in every case.
        rat.priority = 99;
        rat.SetPriority(text);
        QCOMPARE(rat.priority, priority);
    }

    void itemsNetAndLayers()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem a;
        TGraphicsViaItem b;
        a.ToScene(&ws);
        b.ToScene(&ws);
        b.SetNet("GND");
        std::unique_ptr<TGraphicsRatLineItem> rat(Join(&a, &b));
        // HasItems holds when each argument is one of the two ends, in either order and even when
        // both name the same end; a null argument never matches.
        QVERIFY(rat->HasItems(&a, &a));
        QVERIFY(rat->HasItems(&b, &a));
        QVERIFY(!rat->HasItems(&a, nullptr));
        // The net comes from the first end when it has one, otherwise from the second: GND while
        // only b is named, VCC once a is.
        QCOMPARE(rat->Net(), QStringLiteral("GND"));
        a.SetNet("VCC");
        QCOMPARE(rat->Net(), QStringLiteral("VCC"));
        // A layer counts when either end has it, so enabling b's mask adds TopMask; a rat line
        // with no ends has no net and no layer.
        QVERIFY(rat->HasLayer(Selvane::Top));
        QVERIFY(!rat->HasLayer(Selvane::TopMask));
        b.maskEnabled = true;
        QVERIFY(rat->HasLayer(Selvane::TopMask));
        TGraphicsRatLineItem loose(nullptr, nullptr);
        QCOMPARE(loose.Net(), QString());
        QVERIFY(!loose.HasLayer(Selvane::Top));
        a.FromScene();
        b.FromScene();
    }

    void gradientSurvivesColourChanges()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem a;
        TGraphicsViaItem b;
        b.setPos(100, 0);
        std::unique_ptr<TGraphicsRatLineItem> rat(Join(&a, &b));
        rat->ToScene(&ws);
        rat->SetGradient(Qt::red, Qt::blue);
        const QBrush brush = rat->pen.brush();
        QCOMPARE(brush.style(), Qt::LinearGradientPattern);
        // Changing the alternate colour, recomputing the colour and switching to grey must all
        // leave the gradient brush in place.
        rat->SetAltColor(Qt::green);
        rat->UpdateColor();
        rat->colorMode = TGraphicsItem::ColorGrey;
        QImage image(120, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10, 5);
        rat->paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(rat->pen.brush(), brush);
        // With the painter shifted by 10, a's end at x 0 lands at pixel 10 and b's end at 100 near
        // pixel 109, so each end's colour shows the gradient kept its direction.
        const QColor left = image.pixelColor(10, 5);
        const QColor right = image.pixelColor(109, 5);
        QVERIFY(left.red() > left.blue());
        QVERIFY(right.blue() > right.red());
        rat->FromScene();
    }

    void deletingEitherSideFirst()
    {
        // The rat line goes first: both items forget it.
        auto a = std::make_unique<TGraphicsViaItem>();
        auto b = std::make_unique<TGraphicsPadItem>();
        delete Join(a.get(), b.get());
        QVERIFY(a->rats.isEmpty());
        QVERIFY(b->rats.isEmpty());

        // An item goes first: the rat line keeps only its other end, and then leaves that one's list.
        TGraphicsRatLineItem* rat = Join(a.get(), b.get());
        b.reset();
        QCOMPARE(rat->item1, static_cast<TGraphicsItem*>(a.get()));
        QCOMPARE(rat->item2, nullptr);
        QCOMPARE(a->rats.size(), 1);
        // With b gone only a's net is left to read, and a has none here.
        QCOMPARE(rat->Net(), QString());
        delete rat;
        QVERIFY(a->rats.isEmpty());

        // ClearRats deletes them all.
        auto c = std::make_unique<TGraphicsViaItem>();
        // This rat line is joined the other way round, so a is its second end; ClearRats still
        // deletes it and c's list empties too.
        Join(a.get(), c.get());
        Join(c.get(), a.get());
        a->ClearRats();
        QVERIFY(a->rats.isEmpty());
        QVERIFY(c->rats.isEmpty());
    }
};

QTEST_MAIN(TestRatLineItem)
#include "tst_ratLineItem.moc"
