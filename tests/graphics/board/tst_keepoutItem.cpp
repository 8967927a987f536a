/*
 * Tests a board keepout item: its default layer flags and fill, how it writes its enabled copper
 * layers into a text form and reads them back, how a board workspace limits those layers to the
 * ones it uses, how its colour follows the first shown enabled layer, its grown outline and hull,
 * and its binary record. The helpers build a 100 by 100 square keepout, read an item back from its
 * own text, and switch on a workspace's inner layers. Every slot starts from cleared settings
 * because init runs before each one.
 */
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The eight copper layers in the order the flag vector uses, with Top at index 0 and Bottom at 7.
// Flags strings and EnableInnerLayers index into this order, and indices 1 to 6 are the inner
// layers.
const Selvane::Layer etch[] = {Selvane::Top,    Selvane::Inner1, Selvane::Inner2, Selvane::Inner3,
                               Selvane::Inner4, Selvane::Inner5, Selvane::Inner6, Selvane::Bottom};

// Flags from a text of eight 0/1 digits, Top first.
QVector<bool> Flags(QString const& digits)
{
    // Any character other than '1' gives false, so "10x" yields true, false, false. The vector is
    // as long as the text, which lets a test build a vector of the wrong length.
    QVector<bool> flags;
    for (QChar c : digits)
        flags << (c == '1');
    return flags;
}

std::unique_ptr<TGraphicsKeepoutItem> Square()
{
    // Adds the four corners in order. The last corner (0, 100) is the one whose written point the
    // text test checks at the end of the output.
    auto keepout = std::make_unique<TGraphicsKeepoutItem>();
    for (QPointF p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)})
        keepout->AddPoint(p);
    return keepout;
}

std::unique_ptr<TGraphicsKeepoutItem> ReadBack(TGraphicsKeepoutItem& keepout, int* index = nullptr)
{
    QStringList lines = keepout.ToXml().split('\n');
    auto read = std::make_unique<TGraphicsKeepoutItem>();
    QString first = lines.first();
    int at = 1;
    read->FromXml(first, lines, at);
    if (index)
        *index = at;
    return read;
}

void EnableInnerLayers(TWorkspace& ws)
{
    // k runs over etch[1] to etch[6], so only the inner layers are switched on and Top and Bottom
    // are left as they are.
    for (int k = 1; k <= 6; ++k)
        ws.layerManager->layers.value(etch[k])->SetEnabled(true);
}

} // namespace

class TestKeepoutItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test slot, so settings written by one test cannot change the defaults
    // another test checks.
    void init()
    {
        TSettings::Store()->clear();
    }

    void newKeepout()
    {
        // A fresh keepout sits on the Keepout layer with a zero-width outline, and it covers each
        // of the eight copper layers but not Keepout or a silk layer.
        TGraphicsKeepoutItem keepout;
        QCOMPARE(keepout.layer, int(Selvane::Keepout));
        QCOMPARE(keepout.brush.style(), Qt::Dense7Pattern);
        QCOMPARE(keepout.width, 0.0f);
        for (Selvane::Layer l : etch)
            QVERIFY(keepout.HasLayer(l));
        QVERIFY(!keepout.HasLayer(Selvane::Keepout));
        QVERIFY(!keepout.HasLayer(Selvane::TopSilk));

        // Turning off Inner3 clears index 3. Layers outside etch, such as TopSilk and BotMask,
        // change nothing, so the vector stays eight long with a single zero.
        keepout.SetLayerEnable(Selvane::Inner3, false);
        QVERIFY(!keepout.IsLayerEnable(Selvane::Inner3));
        keepout.SetLayerEnable(Selvane::TopSilk, false);
        keepout.SetLayerEnable(Selvane::BotMask, false);
        QCOMPARE(keepout.layerEnable, Flags("11101111"));

        // With a flag vector of another length no layer counts.
        keepout.layerEnable = Flags("111");
        // Once the vector is not eight long, HasLayer answers false even for Top, and
        // SetLayerEnable leaves the vector untouched.
        QVERIFY(!keepout.HasLayer(Selvane::Top));
        keepout.SetLayerEnable(Selvane::Top, false);
        QCOMPARE(keepout.layerEnable, Flags("111"));
    }

    // Written off any workspace (as a document saves it), the layers are kept.
    void keepoutOffWorkspaceKeepsItsLayers_data()
    {
        // flags is the eight-digit layer mask. letters is the attribute expected in the opening
        // tag: t for Top, 1 to 6 for the inner layers and b for Bottom, with no attribute at all
        // when no layer is set.
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("letters");
        QTest::addRow("all") << "11111111" << " layers=\"t123456b\"";
        QTest::addRow("top only") << "10000000" << " layers=\"t\"";
        // 00100101 sets indices 2, 5 and 7, which are Inner2, Inner5 and Bottom, giving "25b".
        QTest::addRow("inner and bottom") << "00100101" << " layers=\"25b\"";
        QTest::addRow("none") << "00000000" << "";
    }
    void keepoutOffWorkspaceKeepsItsLayers()
    {
        QFETCH(QString, flags);
        QFETCH(QString, letters);
        std::unique_ptr<TGraphicsKeepoutItem> keepout = Square();
        keepout->layerEnable = Flags(flags);
        // No workspace is attached, so every flag is written as given and none is dropped.
        const QString xml = keepout->ToXml();
        QVERIFY(xml.startsWith("<keepout" + letters + ">\n<point x=\"0\" y=\"0\"/>\n"));
        QVERIFY(xml.endsWith("<point x=\"0\" y=\"-8.467\"/>\n</keepout>"));
        int index = 0;
        std::unique_ptr<TGraphicsKeepoutItem> read = ReadBack(*keepout, &index);
        // The opening tag, four point lines and the closing tag take six lines, so reading ends at
        // index 6.
        QCOMPARE(index, 6);
        QCOMPARE(read->layerEnable, Flags(flags));
        // Writing the read item again gives the same text, so no flag or point is lost either way.
        QCOMPARE(read->ToXml(), xml);
    }

    void layersOnABoard()
    {
        // A new board workspace enables only Top and Bottom, as the "tb" result shows, so a placed
        // keepout's inner flags are left out of the text and read back as zero.
        TWorkspace ws(Selvane::WorkspaceBoard);
        std::unique_ptr<TGraphicsKeepoutItem> keepout = Square();
        keepout->ToScene(&ws);
        // Inner layers the board does not use are left out.
        QVERIFY(keepout->ToXml().startsWith("<keepout layers=\"tb\">"));
        QCOMPARE(ReadBack(*keepout)->layerEnable, Flags("10000001"));

        // With all inner layers on and Inner2 turned off, the letters list every copper layer
        // except 2.
        EnableInnerLayers(ws);
        keepout->SetLayerEnable(Selvane::Inner2, false);
        QVERIFY(keepout->ToXml().startsWith("<keepout layers=\"t13456b\">"));
        std::unique_ptr<TGraphicsKeepoutItem> read = ReadBack(*keepout);
        QCOMPARE(read->layerEnable, keepout->layerEnable);
        // The read copy must also be placed on the workspace before its text matches, because what
        // is written depends on the layers the workspace enables.
        read->ToScene(&ws);
        QCOMPARE(read->ToXml(), keepout->ToXml());
        // Both items leave the scene before they are destroyed at the end of the test.
        read->FromScene();
        keepout->FromScene();
    }

    void missingLayersClearEveryFlag()
    {
        QString line = "<keepout>";
        // An opening tag with no layers attribute clears all eight flags instead of keeping the
        // constructor's all-true default. Reading still takes the point and stops after the
        // closing tag, at index 2.
        TGraphicsKeepoutItem keepout;
        int index = 0;
        QVERIFY(keepout.FromXml(line, {"<point x=\"1\" y=\"1\"/>", "</keepout>"}, index));
        QCOMPARE(keepout.layerEnable, Flags("00000000"));
        QCOMPARE(index, 2);
        QCOMPARE(keepout.points.size(), 1);
    }

    void colourFromTheFirstShownLayer()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        // Transparency 60 gives alpha 60 * 255 / 100, which is 153 in integer arithmetic, applied
        // to the layer's check-box colour.
        ws.transparency = 60;
        EnableInnerLayers(ws);
        TLayerManager* layers = ws.layerManager;
        std::unique_ptr<TGraphicsKeepoutItem> keepout = Square();
        keepout->ToScene(&ws);
        auto expected = [&](Selvane::Layer l) {
            QColor c = layers->layers.value(l)->checkBox->color;
            c.setAlpha(60 * 255 / 100);
            return c;
        };
        // With every layer shown and enabled, the colour comes from Top, the first layer in order.
        QCOMPARE(keepout->color, expected(Selvane::Top));

        // With Top hidden and Inner1 disabled, the first layer that is both enabled and shown is
        // Inner2.
        layers->SetLayerVisible(Selvane::Top, false);
        keepout->SetLayerEnable(Selvane::Inner1, false);
        QCOMPARE(keepout->color, expected(Selvane::Inner2));
        // While some layer is shown, a colour set with SetAltColor replaces the layer colour,
        // alpha included.
        keepout->SetAltColor(QColor(1, 2, 3, 200));
        QCOMPARE(keepout->color, QColor(1, 2, 3, 200));

        // Nothing shown: the Keepout layer's colour, and the user colour does not apply.
        for (Selvane::Layer l : etch)
            keepout->SetLayerEnable(l, l == Selvane::Top);
        // The loop leaves only Top enabled, and Top was hidden above, so no enabled layer is
        // shown.
        QCOMPARE(keepout->color, expected(Selvane::Keepout));
        keepout->FromScene();
    }

    void grownOutline()
    {
        // The square is moved by (10, 10), so in the shape it spans 10 to 110 on each axis.
        // Growing it by 2 reaches 112 but not 113, and (11, 110.5) lies within 2 of the corner
        // (10, 110).
        std::unique_ptr<TGraphicsKeepoutItem> keepout = Square();
        keepout->setPos(keepout->pos() + QPointF(10, 10));
        QVERIFY(keepout->shapeExact(0).contains(QPointF(60, 60)));
        QVERIFY(!keepout->shapeExact(0).contains(QPointF(60, 111)));
        QVERIFY(keepout->shapeExact(2).contains(QPointF(60, 111)));
        QVERIFY(keepout->shapeExact(2).contains(QPointF(11, 110.5)));
        QVERIFY(!keepout->shapeExact(2).contains(QPointF(60, 113)));
        // The hull is the grown outline as a polygon.
        const QPolygonF hull = keepout->Hull(2);
        QVERIFY(hull.containsPoint(QPointF(60, 111), Qt::WindingFill));
        QVERIFY(hull.containsPoint(QPointF(60, 60), Qt::WindingFill));

        // Two points enclose no area, so both the grown shape and the hull are empty.
        TGraphicsKeepoutItem two;
        two.AddPoint(QPointF(0, 0));
        two.AddPoint(QPointF(10, 0));
        QVERIFY(two.shapeExact(5).isEmpty());
        QVERIFY(two.Hull(5).isEmpty());
    }

    void recordRoundTrip()
    {
        // The binary record keeps the layer flags, points and fill style, and writing the read
        // item gives the same bytes.
        std::unique_ptr<TGraphicsKeepoutItem> keepout = Square();
        keepout->layerEnable = Flags("01010110");
        std::unique_ptr<TGraphicsKeepoutItem> read = ItemRecords::RoundTrip(keepout.get());
        QVERIFY(read);
        QCOMPARE(read->layerEnable, keepout->layerEnable);
        QCOMPARE(read->points, keepout->points);
        QCOMPARE(read->brush.style(), Qt::Dense7Pattern);
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(keepout.get()));

        // A flag count below 0 or beyond the bytes left reads nothing.
        const QByteArray bytes = ItemRecords::Write(keepout.get());
        // countAt is the byte offset of the layer flag count in this record. The loop overwrites
        // only that 32-bit value.
        const int countAt = 4 + 9 + 4 + 4 * 16 + 1;
        QDataStream::Status status;
        // -2 is negative and 1 << 30 is far more flags than there are bytes left, so each must
        // fail with ReadCorruptData and yield no item.
        for (qint32 count : {qint32(-2), qint32(1 << 30)}) {
            QByteArray changed = bytes;
            QDataStream patch(&changed, QIODevice::ReadWrite);
            patch.device()->seek(countAt);
            patch << count;
            QVERIFY(!ItemRecords::Read(changed, &status));
            QCOMPARE(status, QDataStream::ReadCorruptData);
        }
    }
};

// Generates main, which runs each private slot in turn with init before it.
QTEST_MAIN(TestKeepoutItem)
#include "tst_keepoutItem.moc"
