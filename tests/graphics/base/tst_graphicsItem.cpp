/*
 * Unit tests of the base graphics item, run through a minimal concrete subclass and a line item.
 * Each test builds items, attaches them to a schematic or board workspace with ToScene, and checks
 * what attaching, selecting, highlighting, changing layer and detaching do to flags, colours, z
 * values and anchor children. Stored settings are cleared before every test, so colours and
 * options start from their defaults. Helpers that need no scene, such as rotation rounding, point
 * comparison, Gerber coordinate text and length text, are checked with data-driven tables.
 */
#include "graphics/base/TGraphicsItem.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QGraphicsScene>
#include <QSettings>
#include <QtTest>

namespace {

// The smallest concrete item: a 10 x 10 box that counts its anchor requests.
class TBoxItem : public TGraphicsItem
{
public:
    // Passing the parent on makes a TBoxItem built with a parent a child item, which the parent's
    // attach, select and detach calls then reach.
    explicit TBoxItem(QGraphicsItem* parent = nullptr) : TGraphicsItem(parent) {}
    QRectF boundingRect() const override { return QRectF(-5, -5, 10, 10); }
    void paint(QPainter*, QStyleOptionGraphicsItem const*, QWidget*) override {}
    // Each call adds one anchor child with id 1 and attaches it to the item's workspace.
    // anchorRequests counts the calls, so a test can tell whether the base class asked for anchors
    // at all.
    void CreateAnchors() override
    {
        ++anchorRequests;
        (new TGraphicsAnchorItem(1, false, false, this))->ToScene(workspace);
    }
    int anchorRequests = 0;
};

// Only direct children whose type is ItemAnchor are counted. The comparison adds 1 or 0 per child,
// so a nested TBoxItem is not counted.
int AnchorCount(QGraphicsItem* item)
{
    int count = 0;
    for (QGraphicsItem* child : item->childItems())
        count += child->type() == Selvane::ItemAnchor;
    return count;
}

} // namespace

class TestGraphicsItem : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function. Clearing the store keeps options and colours
    // left by one test from changing what the next one expects.
    void init()
    {
        TSettings::Store()->clear();
    }

    void newItemDefaults()
    {
        TBoxItem item;
        // 0x0404 is the flag word of a freshly made item. mirror and copyBaseParam compare against
        // it with their extra bits ORed in.
        QCOMPARE(item.flags, quint16(0x0404));
        QVERIFY(!item.color.isValid());
        QVERIFY(!item.altColor.isValid());
        QCOMPARE(item.layer, 0);
        QCOMPARE(item.colorMode, 0);
        QVERIFY(!item.workspace);
        QVERIFY(!item.layerObject);
        QVERIFY(!(item.QGraphicsItem::flags() & QGraphicsItem::ItemIsSelectable));
    }

    void setLayer()
    {
        TBoxItem item;
        item.SetLayer(Selvane::SchBusEntry);
        // Layer 1 and LayerNone are ignored, so the value 20 set by SchBusEntry stays.
        item.SetLayer(Selvane::Layer(1));
        QCOMPARE(item.layer, 20);
        item.SetLayer(Selvane::LayerNone);
        QCOMPARE(item.layer, 20);

        TWorkspace ws(Selvane::WorkspaceSchematic);
        item.ToScene(&ws);
        // Attaching looks up the layer object for the item's layer in the workspace's layer
        // manager. SetLayer on an attached item looks it up again, and the z value follows the new
        // layer.
        QCOMPARE(item.layerObject, ws.layerManager->layers.value(Selvane::SchBusEntry));
        item.SetLayer(Selvane::SchPrimitive);
        QCOMPARE(item.layerObject, ws.layerManager->layers.value(Selvane::SchPrimitive));
        QCOMPARE(item.zValue(), 20.0);
        // A layer the view does not have leaves the item without a layer object, but attached.
        item.SetLayer(Selvane::Top);
        QVERIFY(!item.layerObject);
        QCOMPARE(item.workspace, &ws);
    }

    void greyColourAndTransparency()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        // With transparency 50, the computed colour is expected to carry alpha 127, while
        // ColorByMode returns the same grey with alpha 255.
        ws.transparency = 50;
        TBoxItem item;
        item.SetLayer(Selvane::SchPrimitive);
        item.SetAltColor(QColor(0, 0, 255));
        item.SetSingleFlag(TGraphicsItem::FlagGrey, true);
        QVERIFY(!item.color.isValid()); // detached: nothing is computed yet
        item.ToScene(&ws);
        QCOMPARE(item.color, QColor(39, 39, 39, 127));
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorGrey, QColor()), QColor(39, 39, 39, 255));
        QCOMPARE(item.ColorByMode(TGraphicsItem::TypeColorMode(7), QColor()), QColor(39, 39, 39, 255));
    }

    void colourModes()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TBoxItem item;
        item.SetLayer(Selvane::SchPrimitive);
        item.ToScene(&ws);
        // Without a user colour, the computed colour is the layer's check box colour.
        QCOMPARE(item.color, ws.layerManager->layers.value(Selvane::SchPrimitive)->checkBox->color);
        const QColor given(10, 20, 30, 40);
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorOwn, given), given);
        // ColorOwn returns the given colour when it is valid and the item's computed colour when
        // it is not.
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorOwn, QColor()), item.color);
        // The selected and highlighted modes ignore the given colour and take entries from the
        // workspace's colour table.
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorSelected, given), ws.colors[TWorkspace::ColorSelected]);
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorHighlighted, given), ws.colors[TWorkspace::ColorHighlighted]);
        QCOMPARE(item.ColorByMode(TGraphicsItem::ColorBlack, given), QColor(0, 0, 0, 255));
        // A user colour wins over the layer colour, and follows into graphics children.
        auto* child = new TBoxItem(&item);
        item.SetAltColor(QColor(1, 2, 3));
        // Only rgb is compared, so any alpha in the computed colour does not matter here.
        QCOMPARE(item.color.rgb(), QColor(1, 2, 3).rgb());
        // The child was created before SetAltColor, so the colour reaches graphics children that
        // already exist.
        QCOMPARE(child->altColor, QColor(1, 2, 3));
    }

    void selectionAndAnchors()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        // The second anchor is expected at this second end, (30, 0).
        line.SetPoint2(QPointF(30, 0));
        line.ToScene(&ws);
        line.setSelected(true);
        QVERIFY(line.IsFlag(TGraphicsItem::FlagSelected));
        // Selection raises the z value from the layer's 20 to 120, and deselecting puts it back.
        QCOMPARE(line.zValue(), 120.0);
        QCOMPARE(AnchorCount(&line), 2);
        // Anchors are numbered from 1. A line has anchors 1 and 2, the second at its second end,
        // and Anchor(3) is null.
        QVERIFY(line.Anchor(1));
        QCOMPARE(line.Anchor(2)->pos(), QPointF(30, 0));
        QVERIFY(!line.Anchor(3));
        // Selecting an already selected line adds no second set of anchors.
        line.setSelected(true);
        QCOMPARE(AnchorCount(&line), 2);
        line.setSelected(false);
        // Deselecting removes every anchor child.
        QCOMPARE(AnchorCount(&line), 0);
        QCOMPARE(line.zValue(), 20.0);

        // Temporary items and items without the anchor flag get none.
        line.SetTemp(true);
        line.setSelected(true);
        QCOMPARE(AnchorCount(&line), 0);
        line.setSelected(false);
        line.SetTemp(false);
        // Clearing FlagAnchors alone also stops selection from making anchors.
        line.SetSingleFlag(TGraphicsItem::FlagAnchors, false);
        line.setSelected(true);
        QCOMPARE(AnchorCount(&line), 0);
    }

    void selectionOfDetachedItem()
    {
        TBoxItem item;
        item.SetLayer(Selvane::SchPrimitive);
        // A detached item keeps the selection flag but neither raises its z value nor asks for
        // anchors.
        item.setSelected(true);
        QCOMPARE(item.zValue(), 0.0);
        QCOMPARE(item.anchorRequests, 0);
        QVERIFY(item.IsFlag(TGraphicsItem::FlagSelected));
    }

    void childItemsAndAnchorsAreTold()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TBoxItem item;
        item.SetLayer(Selvane::SchPrimitive);
        auto* child = new TBoxItem(&item);
        child->SetLayer(Selvane::SchPin);
        // Attaching the parent attaches the child too. The child's z value of 13 comes from its
        // own layer, not from the parent's.
        item.ToScene(&ws);
        QCOMPARE(child->workspace, &ws);
        QCOMPARE(child->zValue(), 13.0);
        item.setSelected(true);
        // The parent asked for anchors exactly once.
        QCOMPARE(item.anchorRequests, 1);
        // GraphicsChildItems lists the nested box but not the anchor, although both are child
        // items.
        QCOMPARE(item.GraphicsChildItems(), QList<TGraphicsItem*>({child}));
        QVERIFY(child->IsFlag(TGraphicsItem::FlagSelected));

        // SetTFlag passes the flag down to graphics children but not to the anchor, which is an
        // auxiliary item on the SchAnchor layer.
        item.SetTFlag(TGraphicsItem::FlagMarked, true);
        QVERIFY(child->IsFlag(TGraphicsItem::FlagMarked));
        auto* anchor = static_cast<TGraphicsItem*>(item.Anchor(1));
        QVERIFY(!anchor->IsFlag(TGraphicsItem::FlagMarked));
        QVERIFY(anchor->IsFlag(TGraphicsItem::FlagAuxiliary));
        QCOMPARE(anchor->layer, int(Selvane::SchAnchor));

        auto* grandchild = new TBoxItem(child);
        // The grandchild is attached on its own, so detaching the top item has to clear a
        // workspace two levels down.
        grandchild->ToScene(&ws);
        // Detaching clears workspace and layer object through the whole subtree, takes the item
        // off the scene, drops the selection and removes the anchors.
        item.FromScene();
        QVERIFY(!item.workspace);
        QVERIFY(!child->workspace);
        QVERIFY(!grandchild->workspace);
        QVERIFY(!grandchild->layerObject);
        QVERIFY(!item.scene());
        QVERIFY(!item.IsFlag(TGraphicsItem::FlagSelected));
        QCOMPARE(AnchorCount(&item), 0);
        item.FromScene(); // twice is harmless
    }

    void hiddenLayerDeselects()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        line.ToScene(&ws);
        line.setSelected(true);
        line.SetHighlighted(true);
        // UpdateVisible is the call that reads the unchecked layer box. It hides the item and
        // clears selection, highlight and anchors.
        ws.layerManager->layers.value(Selvane::SchPrimitive)->checkBox->setChecked(false);
        line.UpdateVisible();
        QVERIFY(!line.isVisible());
        QVERIFY(!line.IsFlag(TGraphicsItem::FlagSelected));
        QVERIFY(!line.IsFlag(TGraphicsItem::FlagHighlighted));
        QCOMPARE(AnchorCount(&line), 0);
    }

    void highlight()
    {
        TBoxItem item;
        item.SetHighlighted(true);
        QVERIFY(item.IsFlag(TGraphicsItem::FlagHighlighted));
        item.SetHighlighted(false);
        // With FlagHighlightable cleared, a later SetHighlighted(true) leaves the flag unset.
        item.SetSingleFlag(TGraphicsItem::FlagHighlightable, false);
        item.SetHighlighted(true);
        QVERIFY(!item.IsFlag(TGraphicsItem::FlagHighlighted));
    }

    void mirror()
    {
        TBoxItem item;
        // Each mirror scales one axis by -1, and the two combine. H and V together give scale(-1,
        // -1), and clearing H then leaves scale(1, -1).
        item.SetMirrorH(true);
        QCOMPARE(item.transform(), QTransform::fromScale(-1, 1));
        item.SetMirrorV(true);
        QCOMPARE(item.transform(), QTransform::fromScale(-1, -1));
        item.SetMirrorH(false);
        QCOMPARE(item.transform(), QTransform::fromScale(1, -1));
        // Only FlagMirrorV is left set on top of the new item's flag word.
        QCOMPARE(item.flags, quint16(0x0404 | TGraphicsItem::FlagMirrorV));
    }

    void inverseLayer()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TBoxItem item;
        item.SetLayer(Selvane::TopSilk);
        item.ToInverseLayer(); // detached: nothing
        QCOMPARE(item.layer, int(Selvane::TopSilk));
        item.ToScene(&ws);
        // On a board, ToInverseLayer moves TopSilk to BotSilk, while Outline keeps its layer.
        item.ToInverseLayer();
        QCOMPARE(item.layer, int(Selvane::BotSilk));
        item.SetLayer(Selvane::Outline);
        item.ToInverseLayer();
        QCOMPARE(item.layer, int(Selvane::Outline));
    }

    void copyBaseParam()
    {
        TBoxItem source;
        source.setPos(3, 4);
        source.setRotation(90);
        source.SetLayer(Selvane::SchPart);
        source.SetAltColor(Qt::red);
        source.setSelected(true);
        source.SetTemp(true);
        source.SetHighlighted(true);
        source.SetSingleFlag(TGraphicsItem::FlagLocked, true);
        source.SetMirrorH(true);
        TBoxItem copy;
        copy.CopyBaseParam(&source);
        QCOMPARE(copy.pos(), QPointF(3, 4));
        QCOMPARE(copy.rotation(), 90.0);
        QCOMPARE(copy.transform(), source.transform());
        QCOMPARE(copy.layer, int(Selvane::SchPart));
        QCOMPARE(copy.altColor, QColor(Qt::red));
        // Selection, the temporary state and the highlight are not copied. Only FlagLocked and
        // FlagMirrorH join the default flag word.
        QCOMPARE(copy.flags, quint16(0x0404 | TGraphicsItem::FlagLocked | TGraphicsItem::FlagMirrorH));
    }

    void rotationInt_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("degrees");
        // The expected values round halves upward and wrap into 0..359. -90.4 rounds to -90 and
        // wraps to 270, 359.6 rounds to 360 and wraps to 0, -2.5 rounds up to -2 and wraps to 358,
        // and 1000 drops two full turns to 280.
        QTest::addRow("negative") << -90.4 << 270;
        QTest::addRow("almost full") << 359.6 << 0;
        QTest::addRow("half rounds up") << 44.5 << 45;
        QTest::addRow("negative half rounds up") << -2.5 << 358;
        QTest::addRow("several turns") << 1000.0 << 280;
    }
    void rotationInt()
    {
        QFETCH(double, rotation);
        QFETCH(int, degrees);
        TBoxItem item;
        item.setRotation(rotation);
        QCOMPARE(item.RotationInt(), degrees);
    }

    void equalPoints_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("equal");
        // A difference of 0.00004 in a coordinate still counts as equal, while 0.00006 and 0.001
        // do not. Equal huge coordinates compare equal too.
        QTest::addRow("within four decimals") << QPointF(1.00004, 0) << QPointF(1.0, 0) << true;
        QTest::addRow("beyond four decimals") << QPointF(1.00006, 0) << QPointF(1.0, 0) << false;
        QTest::addRow("y differs") << QPointF(0, 2) << QPointF(0, 2.001) << false;
        QTest::addRow("huge coordinates") << QPointF(1e12, -1e12) << QPointF(1e12, -1e12) << true;
    }
    void equalPoints()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, equal);
        QCOMPARE(TGraphicsItem::IsEqualPoints(a, b), equal);
    }

    void gerberCoordinates_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("text");
        // The first row's 118.11023622047244 is 10 mm at 11.811023622047244 scene units per mm,
        // the same scale lengthText uses.
        const double k = TXmlFunc::sceneUnitsPerMm;
        // The text is in thousandths of a millimetre, padded to at least four digits, with the
        // sign first and the y axis flipped, so scene y -236.22 becomes Y20000.
        QTest::addRow("10, 20 mm") << QPointF(118.11023622047244, -236.22047244094488) << "X10000Y20000";
        QTest::addRow("origin") << QPointF(0, 0) << "X0000Y0000";
        QTest::addRow("minus half") << QPointF(-0.5 * k, 0) << "X-0500Y0000";
        QTest::addRow("minus one and a quarter") << QPointF(-1.25 * k, 0) << "X-1250Y0000";
        QTest::addRow("five hundredths") << QPointF(0.05 * k, 0) << "X0050Y0000";
        // x is 12.345 mm. y works out to about 6.789 mm, and the expected 6788 shows the digits
        // are truncated, not rounded.
        QTest::addRow("truncated") << QPointF(145.80708661417324, -80.18503937007874) << "X12345Y6788";
    }
    void gerberCoordinates()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, text);
        TBoxItem item;
        QCOMPARE(item.PointToGerber(point), text);
    }

    void lengthText()
    {
        TBoxItem item;
        // A detached item gives plain "0 mm". Once attached, the same 11.81 scene units, which is
        // one millimetre, print as "1.00 mm".
        QCOMPARE(item.FloatToMM(11.811023622047244), QString("0 mm"));
        TWorkspace ws(Selvane::WorkspaceSchematic);
        item.ToScene(&ws);
        QCOMPARE(item.FloatToMM(11.811023622047244), QString("1.00 mm"));
    }

    void moveChildAndTopLevel()
    {
        TBoxItem parent;
        parent.setPos(100, 100);
        auto* child = new TBoxItem(&parent);
        child->setPos(10, 0);
        // Move adds the offset to the position. The child's scene x is 100 + 10 + 5 = 115, and the
        // top-level item goes from (100, 100) to (101, 102).
        child->Move(QPointF(5, 0));
        QCOMPARE(child->scenePos(), QPointF(115, 100));
        parent.Move(QPointF(1, 2));
        QCOMPARE(parent.pos(), QPointF(101, 102));
    }

    // Destroying an attached, selected item with anchors takes it off the scene without touching
    // the parts of it that are already gone.
    void destroyingAttachedItem()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto* line = new TGraphicsLineItem;
        line->SetLayer(Selvane::SchPrimitive);
        line->SetPoint2(QPointF(10, 10));
        line->ToScene(&ws);
        line->setSelected(true);
        line->SetHighlighted(true);
        auto* child = new TBoxItem(line);
        child->ToScene(&ws);
        // The four scene items are the line, the two anchors its selection made, and the attached
        // child box.
        QCOMPARE(ws.scene()->items().size(), 4);
        delete line;
        // An empty scene shows that the line's children and anchors left it along with the line.
        QVERIFY(ws.scene()->items().isEmpty());
    }
};

QTEST_MAIN(TestGraphicsItem)
#include "tst_graphicsItem.moc"
