/*
 * Tests the rectangle size item, which measures a rectangle from its pos to a dragged bottom-right
 * corner and shows the width and height in millimetres in two text items. The texts are separate
 * items, not children, so ToScene must put all three on the workspace scene and FromScene take
 * them off again. SetBottomRight does its work only while the item is on a workspace: it updates
 * rect, the two texts, their placement around the corner and their font size for the current zoom.
 * The custom main builds a TApplication so that initTestCase can load the shipped fonts the texts
 * are drawn with.
 */
#include "graphics/measure/TGraphicsRectSizeItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QSettings>
#include <QtTest>

namespace {

// Scene units in one millimetre, used to turn expected sizes in millimetres into scene
// coordinates.
const double k = TXmlFunc::sceneUnitsPerMm;

} // namespace

class TestRectSizeItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The texts render with the vector font Simple, whose outlines only exist once the
        // application's fonts are loaded.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void newItem()
    {
        TGraphicsRectSizeItem size(Selvane::Outline);
        QCOMPARE(size.type(), 65569);
        QCOMPARE(size.layer, int(Selvane::Outline));
        QCOMPARE(size.pen.style(), Qt::DotLine);
        QCOMPARE(size.width, 0.0f);
        QCOMPARE(size.rect, QRectF());
        QVERIFY(size.IsFlag(TGraphicsItem::FlagInner));
        QCOMPARE(size.widthText->layer, int(Selvane::Outline));
        QCOMPARE(size.widthText->font.font.family(), QString("Simple"));
        QVERIFY(size.heightText->IsFlag(TGraphicsItem::FlagInner));
        // The texts have no parent item, which is why ToScene and FromScene must move them
        // separately.
        QVERIFY(!size.widthText->parentItem());

        // Off a workspace nothing follows the corner.
        size.SetBottomRight(QPointF(100, 100));
        // Without a workspace the corner is ignored: rect stays empty and no text is set.
        QCOMPARE(size.rect, QRectF());
        QVERIFY(size.widthText->text.isEmpty());
    }

    void textsShowTheSizeWithTheShippedFont()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsRectSizeItem size(Selvane::Outline);
        size.ToScene(&ws);
        QCOMPARE(size.widthText->scene(), ws.scene());
        QCOMPARE(size.heightText->scene(), ws.scene());
        size.setPos(100, 200);
        const QPointF corner(100 + 23.5 * k, 200 - 10 * k);
        size.SetBottomRight(corner);
        // Sizes are shown with two decimals, so 23.5 mm reads as "23.50".
        QCOMPARE(size.widthText->text, QString("23.50"));
        QCOMPARE(size.heightText->text, QString("10.00"));
        // Drawn in the vector font Simple.
        QVERIFY(!size.widthText->polygons.isEmpty());
        QVERIFY(size.widthText->bound.width() > 0);
        // Negative height: the width text stands at the corner's y; positive width: the height
        // text right of the corner.
        QCOMPARE(size.widthText->pos().y(), corner.y());
        // The width text is centred over the width: pos x plus half of the width left after its
        // own bounding width.
        QCOMPARE(size.widthText->pos().x(), 100 + (23.5 * k - size.widthText->bound.width()) / 2);
        QCOMPARE(size.heightText->pos().x(), corner.x());

        // Below the corner for a positive height, left of it for a negative width.
        const QPointF other(100 - 5 * k, 200 + 4 * k);
        size.SetBottomRight(other);
        QCOMPARE(size.widthText->text, QString("5.00"));
        QVERIFY(size.widthText->pos().y() > other.y());
        QVERIFY(size.heightText->pos().x() < other.x());

        // Narrower than a hundredth of a millimetre: no width text.
        size.SetBottomRight(QPointF(100.05, 300));
        QVERIFY(size.widthText->text.isEmpty());
        QVERIFY(size.widthText->polygons.isEmpty());
        QVERIFY(!size.heightText->text.isEmpty());

        size.FromScene();
        // After FromScene the texts are off the scene and no longer refer to the workspace.
        QVERIFY(!size.widthText->scene());
        QVERIFY(!size.heightText->workspace);
    }

    void textSizeFollowsTheZoom()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsRectSizeItem size(Selvane::Outline);
        size.ToScene(&ws);
        // The pixel size before any zoom; only checked to be positive further down.
        const int initial = size.widthText->font.font.pixelSize();
        ws.scale = 2.0;
        size.SetBottomRight(QPointF(50, 50));
        QCOMPARE(size.lastZoom, 2.0);
        // At zoom 2 both texts take pixel size 12, and lastZoom records the scale that was
        // applied.
        QCOMPARE(size.widthText->font.font.pixelSize(), 12);
        QCOMPARE(size.heightText->font.font.pixelSize(), 12);
        ws.scale = 10.0;
        size.SetBottomRight(QPointF(60, 60));
        // Raising the zoom to 10 leaves the pixel size at 12, so the size does not keep growing
        // with the zoom.
        QCOMPARE(size.widthText->font.font.pixelSize(), 12);
        QVERIFY(initial > 0);
        size.FromScene();
    }
};

int main(int argc, char** argv)
{
    // TApplication must exist before any test runs, because initTestCase reaches it through
    // TApplication::Instance.
    TApplication app(argc, argv);
    TestRectSizeItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_rectSizeItem.moc"
