/*
 * Tests TWorkspace, the graphics view that shows a document: conversion between scene units and
 * mm, mil and inch, snapping to a grid, the zoom steps and their limits, fitting a rectangle or
 * all items into the viewport, the wheel zoom that keeps the point under the cursor, the scene
 * rectangle held around a document, the layers each editor offers, the layer tables and colours of
 * each workspace kind, and what the view frees. Each test builds its own view; init clears the
 * settings store so colours and transparency start from defaults, and tests that fit or zoom
 * resize the view first, since every fit depends on the viewport's size.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"
#include "tests/support/WheelNotch.h"

#include <QGraphicsRectItem>
#include <QScrollBar>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace Selvane;

// Registers the list type so QFETCH can carry it through a data table.
Q_DECLARE_METATYPE(QList<Selvane::Layer>)

namespace {

// An edit handle as the editors put on a selected item.
struct Handle : QGraphicsRectItem {
    using QGraphicsRectItem::QGraphicsRectItem;
    // Reports the anchor item type, which the view takes for an edit handle and Zoom to all leaves
    // out.
    int type() const override { return Selvane::ItemAnchor; }
};

} // namespace

class TestWorkspace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Colours and transparency are read from this store when a view is built.
        TSettings::Store()->clear();
    }

    void unitConversion_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("display");
        QTest::addColumn<double>("scene");
        // 300 scene units make 25.4 mm, 1000 mil or one inch, so one mm is 300 / 25.4 = 11.811
        // units and one mil is 0.3.
        QTest::addRow("mm") << 0 << 25.4 << 300.0;
        QTest::addRow("mil") << 1 << 1000.0 << 300.0;
        QTest::addRow("inch") << 2 << 1.0 << 300.0;
        QTest::addRow("one mm") << 0 << 1.0 << 11.811023622047244;
        QTest::addRow("one mil") << 1 << 1.0 << 0.3;
        // A unit value outside 0 to 2 converts every value to 0, both ways.
        QTest::addRow("unknown unit") << 7 << 0.0 << 0.0;
    }
    void unitConversion()
    {
        QFETCH(int, unit);
        QFETCH(double, display);
        QFETCH(double, scene);
        TWorkspace view(WorkspaceSchematic);
        view.unit = unit;
        // Adding 1 lets qFuzzyCompare handle the zero row, as it cannot compare against 0
        // directly.
        QVERIFY(qFuzzyCompare(1 + view.ValueFromScene(scene), 1 + display));
        QVERIFY(qFuzzyCompare(1 + view.ValueToScene(display), 1 + scene));
    }

    void unitNames()
    {
        TWorkspace view(WorkspaceStructure);
        // Unit values other than 1 and 2, including 3 and -1, are named mm.
        const QStringList expected = {"mm", "mil", "inch", "mm", "mm"};
        const int units[] = {0, 1, 2, 3, -1};
        for (int i = 0; i < 5; ++i) {
            view.unit = units[i];
            QCOMPARE(view.CurrentUnitStr(), expected[i]);
        }
        QTranslator russian;
        QVERIFY(russian.load(qmRussianPath()));
        QCoreApplication::installTranslator(&russian);
        view.unit = 2;
        // CurrentUnitStr translates on each call, so an installed translator changes the name at
        // once.
        QCOMPARE(view.CurrentUnitStr(), QString::fromUtf8("дюйм"));
        QCoreApplication::removeTranslator(&russian);
    }

    void snapToGrid_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("snapped");
        // 1 mm, 25 mil and 0.1 inch in scene units.
        QTest::addRow("halfway goes toward zero") << 1.0 << QPointF(1.5, -1.5) << QPointF(1.0, -1.0);
        // 1.50001 is past half a step, so it rounds away from zero, to 2 and -2.
        QTest::addRow("past half rounds away") << 1.0 << QPointF(1.50001, -1.50001) << QPointF(2.0, -2.0);
        // 20 / 11.811 = 1.69 rounds to 2 steps, 23.622; -6 / 11.811 = -0.508 rounds to -1 step,
        // -11.811.
        QTest::addRow("mm") << 11.811023622047244 << QPointF(20.0, -6.0) << QPointF(23.62204, -11.81102);
        // 5.9 is just under half of 11.811, so both coordinates fall to 0.
        QTest::addRow("mm near origin") << 11.811023622047244 << QPointF(5.9, -5.9) << QPointF(0, 0);
        // 11.3 / 7.5 = 1.51 gives 2 steps, 15; 3.7 / 7.5 = 0.49 gives 0.
        QTest::addRow("mil") << 7.5 << QPointF(11.3, 3.7) << QPointF(15.0, 0.0);
        // -44 / 30 = -1.47 gives -30; 46 / 30 = 1.53 gives 2 steps, 60.
        QTest::addRow("inch") << 30.0 << QPointF(-44.0, 46.0) << QPointF(-30.0, 60.0);
        QTest::addRow("on the grid") << 30.0 << QPointF(90.0, -60.0) << QPointF(90.0, -60.0);
    }
    void snapToGrid()
    {
        QFETCH(double, step);
        QFETCH(QPointF, point);
        QFETCH(QPointF, snapped);
        TWorkspace view(WorkspaceStructure);
        const QPointF s = view.SnapToGrid(point, step);
        QVERIFY2(qAbs(s.x() - snapped.x()) < 1e-5 && qAbs(s.y() - snapped.y()) < 1e-5,
                 qPrintable(QString("%1, %2").arg(s.x()).arg(s.y())));
        // OffsetToGrid is the vector from the point to its snapped position, so adding it
        // reproduces SnapToGrid to within rounding.
        const QPointF offset = view.OffsetToGrid(point, step);
        QVERIFY(qAbs(point.x() + offset.x() - s.x()) < 1e-9 && qAbs(point.y() + offset.y() - s.y()) < 1e-9);
        // Without a step of its own the call uses the view's snap step.
        view.snapStep = step;
        QCOMPARE(view.SnapToGrid(point), s);
    }

    void snapWithoutStep()
    {
        TWorkspace view(WorkspaceStructure);
        // A zero step leaves the point as it is and gives a zero offset.
        QCOMPARE(view.SnapToGrid(QPointF(1.234, 5.678), 0), QPointF(1.234, 5.678));
        QCOMPARE(view.OffsetToGrid(QPointF(1.234, 5.678), 0), QPointF(0, 0));
        // A step below the lattice resolution counts as none.
        QCOMPARE(view.SnapToGrid(QPointF(1.234, 5.678), 1e-7), QPointF(1.234, 5.678));
    }

    void snapFarCoordinatesDoNotOverflow()
    {
        TWorkspace view(WorkspaceStructure);
        // 1e12 over a step of 10 is 1e11 steps, far past the range of a 32-bit int; the result
        // must still be finite and keep each coordinate's sign.
        const QPointF s = view.SnapToGrid(QPointF(1e12, -1e12), 10);
        QVERIFY(qIsFinite(s.x()) && qIsFinite(s.y()));
        QVERIFY(s.x() > 0 && s.y() < 0);
    }

    void offsetTo2p5mm()
    {
        // OffsetTo2p5mm snaps to a 2.5 mm grid of 29.5276 scene units; 10 is under half a step, so
        // the offset leads back to 0.
        QCOMPARE(TWorkspace::OffsetTo2p5mm(QPointF(10, 0)), QPointF(-10, 0));
        const QPointF o = TWorkspace::OffsetTo2p5mm(QPointF(20, 0));
        // 20 / 29.5276 = 0.68 rounds to one step, so the offset is 29.52756 - 20 = 9.52756.
        QVERIFY(qAbs(o.x() - 9.52755) < 1e-9);
        QCOMPARE(o.y(), 0.0);
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("in");
        QTest::addColumn<QList<int>>("percents");
        // In whole percents a step adds or takes a quarter: 100 + 25 = 125, 125 + 31 = 156, 156 +
        // 39 = 195.
        QTest::addRow("in from 100") << 100 << true << QList<int>{125, 156, 195};
        // 100 - 25 = 75, then 75 - 18 = 57.
        QTest::addRow("out from 100") << 100 << false << QList<int>{75, 57};
        // 13 - 3 = 10; from 11 the step, 11 - 2 = 9, would cross 10 % from above, so it stops at
        // 10.
        QTest::addRow("out from 13 stops at 10") << 13 << false << QList<int>{10};
        QTest::addRow("out from 11 stops at 10") << 11 << false << QList<int>{10};
        // 14000 + 3500 is past 15000, so the step stops there and the next one stays.
        QTest::addRow("in stops at 15000") << 14000 << true << QList<int>{15000, 15000};
        // Below 10 %, where Zoom to all puts a document metres across: the same quarter steps, at
        // least one percent each, down to the smallest scale Zoom to all sets.
        QTest::addRow("out from 10 down to 1")
            << 10 << false << QList<int>{8, 6, 5, 4, 3, 2, 1, 1};
        QTest::addRow("out from 8") << 8 << false << QList<int>{6};
        // A quarter of 3 is 0 in whole numbers, so the one-percent minimum applies, giving 2.
        QTest::addRow("out from 3") << 3 << false << QList<int>{2};
        QTest::addRow("out from 2") << 2 << false << QList<int>{1};
        QTest::addRow("out at 1 stays") << 1 << false << QList<int>{1};
        // A quarter of 1 to 7 is under one, so each step adds one; from 8 the quarter is 2: 8 to
        // 10 to 12.
        QTest::addRow("in from 1") << 1 << true << QList<int>{2, 3, 4, 5, 6, 7, 8, 10, 12};
        QTest::addRow("in from 2") << 2 << true << QList<int>{3};
        QTest::addRow("in from 3") << 3 << true << QList<int>{4};
        QTest::addRow("in from 8") << 8 << true << QList<int>{10};
        QTest::addRow("in from 10") << 10 << true << QList<int>{12};
        // 13 + 3 = 16.
        QTest::addRow("in from 13") << 13 << true << QList<int>{16};
    }
    void zoomSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, in);
        QFETCH(QList<int>, percents);
        TWorkspace view(WorkspaceStructure);
        // slotSetScale takes a percent.
        view.slotSetScale(start);
        for (int percent : percents) {
            if (in)
                view.slotZoomIn();
            else
                view.slotZoomOut();
            QCOMPARE(qRound(view.scale * 100), percent);
            // The view transform follows the scale.
            QVERIFY(qAbs(view.transform().m11() - view.scale) < 1e-4 * view.scale);
        }
    }

    void zoomUndoToggles()
    {
        TWorkspace view(WorkspaceStructure);
        view.slotSetScale(250);
        view.slotSetScale(40);
        // previousScale is a float holding the scale before the last change, 250 % here.
        QCOMPARE(view.previousScale, 2.5f);
        // Undo swaps scale and previousScale, so a second undo returns to 40 %, read back through
        // the float as 0.4f widened to double.
        view.slotZoomUndo();
        QCOMPARE(view.scale, 2.5);
        view.slotZoomUndo();
        QCOMPARE(view.scale, double(0.4f));
    }

    void zeroOrNegativeScaleRefused()
    {
        TWorkspace view(WorkspaceStructure);
        view.slotSetScale(200);
        // Zero and negative percents are refused without touching either scale, so the transform
        // stays invertible.
        view.slotSetScale(0);
        view.slotSetScale(-50);
        QCOMPARE(view.scale, 2.0);
        QCOMPARE(view.previousScale, 1.0f);
        QVERIFY(view.transform().isInvertible());
    }

    void zoomToRect()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        view.ZoomToRect(QRectF(-50, -50, 100, 100));
        // The 100 by 100 rectangle fits at 300 %; the height, the smaller of the two rooms,
        // decides.
        QCOMPARE(qRound(view.scale * 100), 300);
    }

    // Regression: a shown view took its scroll bars for room, so the rectangle's edges lay under them.
    void zoomToRectFitsTheShownViewport()
    {
        TWorkspace view(WorkspaceStructure);
        // A scene ten thousand units across makes the scroll bars appear once the view is shown.
        view.scene()->setSceneRect(-5000, -5000, 10000, 10000);
        view.resize(405, 305);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.verticalScrollBar()->isVisible());
        const QRectF r(-50, -50, 100, 100);
        view.ZoomToRect(r);
        view.centerOn(r.center());
        const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
        QVERIFY2(visible.contains(r), qPrintable(QStringLiteral("%1 x %2").arg(visible.width()).arg(visible.height())));
        // The fit stays tight: the visible height is under 110 units.
        QVERIFY(visible.height() < 1.1 * r.height());
    }

    void zoomToRectBeforeLayoutUsesGrandparent()
    {
        QWidget outer;
        outer.resize(205, 505);
        QWidget middle(&outer);
        TWorkspace view(WorkspaceStructure, &middle);
        // At zero size the view borrows its grandparent's size: 205 wide against 100 gives 200 %,
        // the width being the smaller room.
        view.resize(0, 0);
        view.ZoomToRect(QRectF(0, 0, 100, 100));
        QCOMPARE(qRound(view.scale * 100), 200);

        TWorkspace orphan(WorkspaceStructure, &middle);
        // Detaching middle leaves orphan with a parent but no grandparent, so there is no size to
        // fit into and the scale stays 1.
        middle.setParent(nullptr);
        orphan.resize(0, 0);
        orphan.ZoomToRect(QRectF(0, 0, 100, 100));
        QCOMPARE(orphan.scale, 1.0);
    }

    void emptyRectZoomKeepsScale()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        // A rectangle without area gives no fit, so the scale stays 1.
        view.ZoomToRect(QRectF(10, 10, 0, 0));
        QCOMPARE(view.scale, 1.0);
        // A point-sized rectangle is held at the zoom-in limit.
        view.ZoomToRect(QRectF(10, 10, 0.001, 0.001));
        QCOMPARE(qRound(view.scale * 100), int(TWorkspace::MaxZoomPercent));
    }

    // A document too large for the smallest scale is shown at that scale: Zoom to all never
    // leaves the view at a scale the document has nothing to do with.
    void zoomToRectTooLargeTakesSmallestScale()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        // 100000 units would need a scale below the smallest, so the fit stops at MinZoomPercent.
        view.ZoomToRect(QRectF(0, 0, 100000, 100));
        QCOMPARE(qRound(view.scale * 100), int(TWorkspace::MinZoomPercent));
        // 8000 units across the 405-pixel width fit at 5 %.
        view.ZoomToRect(QRectF(0, 0, 8000, 100));
        QCOMPARE(qRound(view.scale * 100), 5);
    }

    void zoomToAll()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        // Hidden items, and the visible child of a hidden parent, add nothing to the extent, so
        // Zoom to all keeps the scale.
        auto* hidden = view.scene()->addRect(0, 0, 1000, 1000);
        hidden->setVisible(false);
        auto* parent = new QGraphicsRectItem(0, 0, 1, 1);
        parent->setVisible(false);
        new QGraphicsRectItem(0, 0, 500, 500, parent);
        view.scene()->addItem(parent);
        view.slotZoomToAll();
        QCOMPARE(view.scale, 1.0);

        view.scene()->setSceneRect(-5000, -5000, 10000, 10000);
        // A 200 by 100 rectangle without a pen fits at 200 %, its width bounding, and the view
        // centres on its centre, 1100, 2050.
        view.scene()->addRect(1000, 2000, 200, 100, QPen(Qt::NoPen));
        view.slotZoomToAll();
        QCOMPARE(qRound(view.scale * 100), 200);
        const QPointF centre = view.mapToScene(view.viewport()->rect().center());
        QVERIFY(qAbs(centre.x() - 1100) < 2 && qAbs(centre.y() - 2050) < 2);
    }

    // Zoom to all shows the children that reach past their parent, such as a pin's texts, but
    // not an edit handle.
    void zoomToAllTakesChildren()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        // The view holds a document whose frame is empty, so only the items give the extent.
        view.HoldDocument(QRectF());
        auto* parent = view.scene()->addRect(0, 0, 100, 100, QPen(Qt::NoPen));
        auto* text = new QGraphicsRectItem(150, 80, 150, 20, parent);
        text->setPen(Qt::NoPen);
        // The handle lies far from the other items; counted, it would stretch the fit out to it.
        auto* handle = new Handle(-3000, -3000, 10, 10, parent);
        view.slotZoomToAll();
        const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
        // The text child reaches x = 300, past its parent's 100, and still lies in view.
        QVERIFY(visible.contains(text->sceneBoundingRect()));
        QVERIFY(!visible.contains(handle->sceneBoundingRect()));
    }

    // A view that holds a document reaches its extent and every item with a margin, grows as
    // items come far out, fits a new document anew, and keeps a damaged file's coordinates within
    // bounds the view can scroll.
    void heldDocumentReachesEveryItem()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(405, 305);
        view.show();
        // A frame 1189 by 841 mm given with a negative height; HoldDocument takes it as its
        // normalized rectangle.
        const QRectF frame(0, 0, 1189 * TWorkspace::SceneUnitsPerMm, -841 * TWorkspace::SceneUnitsPerMm);
        view.HoldDocument(frame);
        // The held scene rectangle reaches at least 500 units past each side of the frame.
        QVERIFY(view.sceneRect().contains(frame.normalized().adjusted(-500, -500, 500, 500)));
        auto* far = view.scene()->addRect(30000, 20000, 100, 100);
        // An item added far out grows the scene rectangle later rather than at once, hence QTRY.
        QTRY_VERIFY(view.sceneRect().contains(far->sceneBoundingRect().adjusted(-500, -500, 500, 500)));
        far->setPos(-60000, 0);
        QTRY_VERIFY(view.sceneRect().contains(far->sceneBoundingRect()));
        // Moved while the view is hidden, as in a tab behind another.
        view.hide();
        far->setPos(0, 90000);
        QTest::qWait(10);
        view.show();
        // On show the scene rectangle already covers the item moved while hidden, with no waiting.
        QVERIFY(view.sceneRect().contains(far->sceneBoundingRect()));

        delete far;
        // Holding an empty frame fits anew, so with the far item gone the rectangle shrinks back
        // near the origin.
        view.HoldDocument(QRectF());
        QVERIFY(view.sceneRect().width() < 2000 && view.sceneRect().contains(QPointF(0, 0)));

        // An item at 1e12, as a damaged file could hold: the held rectangle stays within a million
        // units each way and the scale stays positive.
        auto* damaged = view.scene()->addRect(1e12, -1e12, 10, 10);
        QTest::qWait(10);
        view.slotZoomToAll();
        const QRectF held = view.sceneRect();
        QVERIFY(held.left() >= -1e6 && held.right() <= 1e6 && held.top() >= -1e6 && held.bottom() <= 1e6);
        QVERIFY(view.scale > 0);
        delete damaged;
    }

    void wheelKeepsPointUnderCursor()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(400, 300);
        view.scene()->setSceneRect(-5000, -5000, 10000, 10000);
        // A large scene leaves room to scroll either way, so the wheel can keep the point in
        // place.
        view.centerOn(0, 0);
        const QPoint cursor(100, 80);
        const QPointF before = view.mapToScene(cursor);
        WheelNotch(&view, cursor, true);
        // One notch up is one zoom-in step: 100 % to 125 %.
        QCOMPARE(view.scale, 1.25);
        // Scroll bars move in whole pixels.
        QVERIFY(QLineF(view.mapToScene(cursor), before).length() < 3 / view.scale);
        WheelNotch(&view, cursor, false);
        // One notch down from 125 takes 31: 94 %.
        QCOMPARE(qRound(view.scale * 100), 94);
        // Scroll bars move in whole pixels.
        QVERIFY(QLineF(view.mapToScene(cursor), before).length() < 3 / view.scale);
    }

    // Over a scene smaller than the viewport, which the view would centre, and near the scroll
    // bars' ends, the wheel keeps the scene point under the cursor, in a view of a document and in
    // a preview of items alike; Zoom to all after it shows the items in the middle again.
    void wheelKeepsPointOverASmallScene_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addRow("document") << true;
        QTest::addRow("preview") << false;
    }
    void wheelKeepsPointOverASmallScene()
    {
        QFETCH(bool, held);
        TWorkspace view(WorkspaceStructure);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (held)
            view.HoldDocument(QRectF());
        auto* item = view.scene()->addRect(0, 0, 200, 100, QPen(Qt::NoPen));
        view.slotZoomToAll();
        const QPointF middle = QRectF(view.viewport()->rect()).center();
        // The cursor sits over scene point 190, 90, near the item's corner, where the scroll bars
        // reach their ends first.
        const QPoint cursor = view.mapFromScene(QPointF(190, 90));
        // Twelve notches out, then twelve in; after each the scene point must stay within 2 pixels
        // of the cursor.
        for (const bool up : {false, true}) {
            for (int notch = 0; notch < 12; ++notch) {
                WheelNotch(&view, cursor, up);
                const QPointF at = view.viewportTransform().map(QPointF(190, 90));
                QVERIFY2(QLineF(at, QPointF(cursor)).length() <= 2,
                         qPrintable(QStringLiteral("%1 % at %2, %3").arg(qRound(view.scale * 100)).arg(at.x()).arg(at.y())));
            }
        }
        view.slotZoomToAll();
        // Zoom to all brings the item's centre back within a pixel of the viewport's centre.
        QVERIFY(QLineF(view.viewportTransform().map(item->sceneBoundingRect().center()), middle).length() <= 1);
    }

    // The wheel steps as Zoom in and Zoom out do where a quarter of the percent is none.
    void wheelStepsBelowTenPercent()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(400, 300);
        view.scene()->setSceneRect(-500000, -500000, 1000000, 1000000);
        // At 3 % a quarter of the percent is below one.
        view.slotSetScale(3);
        const QPoint cursor(100, 80);
        WheelNotch(&view, cursor, true);
        QCOMPARE(qRound(view.scale * 100), 4);
        // Down from 4: 3, then 2, then 1, and 1 stays at the smallest scale.
        for (int percent : {3, 2, 1, 1}) {
            WheelNotch(&view, cursor, false);
            QCOMPARE(qRound(view.scale * 100), percent);
        }
    }

    void moveView()
    {
        TWorkspace view(WorkspaceStructure);
        view.resize(400, 300);
        view.scene()->setSceneRect(-5000, -5000, 10000, 10000);
        view.centerOn(0, 0);
        const QPointF before = view.mapToScene(view.viewport()->rect().center());
        // MoveView shifts the view in scene units, 100 in x and -40 in y; scroll bars allow one
        // unit of error.
        view.MoveView(100, -40);
        const QPointF after = view.mapToScene(view.viewport()->rect().center());
        QVERIFY(qAbs(after.x() - before.x() - 100) <= 1 && qAbs(after.y() - before.y() + 40) <= 1);
    }

    void layersFor_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("item");
        // Each row gives workspace kind, editor kind and item type, with the layers the editor
        // offers for that item, in order.
        QTest::addColumn<QList<Layer>>("layers");
        QTest::addRow("package line") << 1 << 1 << int(ItemLine) << QList<Layer>{TopSilk, TopAssembly};
        QTest::addRow("package text") << 1 << 1 << int(ItemText) << QList<Layer>{TopSilk, TopAssembly};
        QTest::addRow("package rect")
            << 1 << 1 << int(ItemRect) << QList<Layer>{TopSilk, TopAssembly, TopCourtyard, TopKeepout, TopGlue};
        QTest::addRow("package pad") << 1 << 1 << int(ItemPad) << QList<Layer>{Top};
        // An empty list means the editor offers no layer for that item.
        QTest::addRow("package via") << 1 << 1 << int(ItemVia) << QList<Layer>{};
        QTest::addRow("component polygon") << 0 << 2 << int(ItemPolygon) << QList<Layer>{SchPart};
        QTest::addRow("component pin") << 0 << 2 << int(ItemPin) << QList<Layer>{};
        QTest::addRow("schematic arc") << 0 << 3 << int(ItemArc) << QList<Layer>{SchPrimitive};
        QTest::addRow("schematic anchor") << 0 << 3 << int(ItemAnchor) << QList<Layer>{};
        QTest::addRow("board line")
            << 1 << 4 << int(ItemLine)
            << QList<Layer>{Top,        Bottom,    TopSilk,     BotSilk,     TopMask,    BotMask,  TopAssembly,
                            BotAssembly, TopFinish, BotFinish, TopKeepout, BotKeepout, Dimension};
        QTest::addRow("board pad") << 1 << 4 << int(ItemPad) << QList<Layer>{Top, Bottom};
        QTest::addRow("board trace") << 1 << 4 << int(ItemWire) << QList<Layer>{Top, Bottom};
        QTest::addRow("board pour") << 1 << 4 << int(ItemPour) << QList<Layer>{Top, Bottom};
        // Editor 0 and an unknown 9 both give no layers.
        QTest::addRow("no editor") << 1 << 0 << int(ItemLine) << QList<Layer>{};
        QTest::addRow("unknown editor") << 1 << 9 << int(ItemLine) << QList<Layer>{};
    }
    void layersFor()
    {
        QFETCH(int, kind);
        QFETCH(int, editor);
        QFETCH(int, item);
        QFETCH(QList<Layer>, layers);
        TWorkspace view(Workspace(kind), nullptr);
        // LayersFor reads the editorKind set on the view.
        view.editorKind = editor;
        QCOMPARE(view.LayersFor(Item(item)), layers);
    }

    void layersForEnabledInnerLayers()
    {
        TWorkspace view(WorkspaceBoard);
        view.editorKind = SubWindowBoard;
        // Enabled inner layers come between Top and Bottom in ascending layer order, whatever
        // order they were enabled in.
        view.layerManager->layers.value(Inner4)->SetEnabled(true);
        view.layerManager->layers.value(Inner2)->SetEnabled(true);
        QCOMPARE(view.LayersFor(ItemWire), (QList<Layer>{Top, Inner2, Inner4, Bottom}));
        QCOMPARE(view.LayersFor(ItemText).mid(0, 5), (QList<Layer>{Top, Inner2, Inner4, Bottom, TopSilk}));
        // An inner layer missing from the table is skipped.
        delete view.layerManager->layers.take(Inner2);
        QCOMPARE(view.LayersFor(ItemPour), (QList<Layer>{Top, Inner4, Bottom}));
    }

    void layerSets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("opposite");
        // Each row gives kind, layer count, layer, its order, whether it starts enabled, and its
        // opposite, 0 for none.
        QTest::addRow("sch anchor") << 0 << 22 << int(SchAnchor) << 200 << true << 0;
        QTest::addRow("sch bus") << 0 << 22 << int(SchBus) << 20 << true << 0;
        QTest::addRow("sch tag") << 0 << 22 << int(SchTag) << 2 << true << 0;
        QTest::addRow("sch ground name") << 0 << 22 << int(SchGroundName) << 0 << true << 0;
        QTest::addRow("pcb top") << 1 << 46 << int(Top) << 31 << true << int(Bottom);
        QTest::addRow("pcb bottom") << 1 << 46 << int(Bottom) << 24 << true << int(Top);
        QTest::addRow("pcb top package") << 1 << 46 << int(TopPackage) << 38 << true << int(BotPackage);
        QTest::addRow("pcb bot courtyard") << 1 << 46 << int(BotCourtyard) << 16 << true << int(TopCourtyard);
        // Inner layers exist on a board but start disabled, and so hidden.
        QTest::addRow("pcb inner 1") << 1 << 46 << int(Inner1) << 30 << false << 0;
        QTest::addRow("pcb inner 6") << 1 << 46 << int(Inner6) << 25 << false << 0;
        QTest::addRow("pcb via") << 1 << 46 << int(Via) << 51 << true << 0;
        QTest::addRow("pcb keepout") << 1 << 46 << int(Keepout) << 57 << true << 0;
        QTest::addRow("pcb ratlines") << 1 << 46 << int(Ratlines) << 60 << true << 0;
        QTest::addRow("pcb user 7") << 1 << 46 << int(User7) << 77 << true << 0;
    }
    void layerSets()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(int, layer);
        QFETCH(int, order);
        QFETCH(bool, enabled);
        QFETCH(int, opposite);
        TWorkspace view(Workspace(kind), nullptr);
        TLayerManager* manager = view.layerManager;
        QCOMPARE(manager->layers.size(), count);
        const TLayer* object = manager->layers.value(Layer(layer));
        QVERIFY(object);
        QCOMPARE(object->order, order);
        QCOMPARE(object->workspace, &view);
        QCOMPARE(manager->HasLayer(Layer(layer)), enabled);
        QCOMPARE(manager->IsLayerVisible(Layer(layer)), enabled);
        QCOMPARE(int(manager->LayerId(object->opposite)), opposite);
        // With an empty store each layer takes its default colour.
        QCOMPARE(view.Color(Layer(layer)), LayerDefColor(Layer(layer)));
    }

    void structureViewHasNoLayersNorColors()
    {
        TWorkspace view(WorkspaceStructure);
        // A structure view has no layers and starts with no valid colours.
        QVERIFY(view.layerManager->layers.isEmpty());
        QVERIFY(!view.colors[TWorkspace::ColorBackground].isValid());
        QVERIFY(!view.Color(Top).isValid());
        TSettings::Store()->setValue("Commons/Colors/43", "#102030");
        TSettings::Store()->setValue("Commons/Colors/aPcb", 70);
        // UpdateColors still reads the store: Commons/Colors/43 gives the background and aPcb the
        // transparency.
        view.UpdateColors();
        QCOMPARE(view.colors[TWorkspace::ColorBackground], QColor("#102030"));
        QCOMPARE(view.transparency, 70);
    }

    void viewColors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("color");
        // Default colours by index for schematic views, then board views.
        const char* sch[] = {"#fffff9", "#00ffff", "#c0c0c0", "#f1f1f4", "#0000ff", "#ff0000",
                             "#0000ff", "#000080", "#0000ff", "#00ff00", "#ff00ff", "#a0a0a4"};
        const char* pcb[] = {"#000000", "#ffffff", "#c0c0c0", "#434345", "#0000ff", "#ffffff",
                             "#0000ff", "#000080", "#0000ff", "#ffffff", "#ff00ff", "#a0a0a4"};
        // The loop reads ColorCount entries from each twelve-entry array.
        for (int i = 0; i < TWorkspace::ColorCount; ++i) {
            QTest::addRow("sch %d", i) << 0 << i << sch[i];
            QTest::addRow("pcb %d", i) << 1 << i << pcb[i];
        }
    }
    void viewColors()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, color);
        TWorkspace view(Workspace(kind), nullptr);
        // name() gives #rrggbb in lowercase, the form of the table.
        QCOMPARE(view.colors[index].name(), color);
    }

    void storedColorsAndTransparency()
    {
        QSettings* store = TSettings::Store();
        store->setValue("Commons/Colors/7", "#112233");
        // A stored text that is no colour name leaves ColorSelected invalid rather than falling
        // back to the default.
        store->setValue("Commons/Colors/10", "nocolor");
        store->setValue("Commons/Colors/aSch", 10);
        store->setValue("Commons/Colors/15", "#445566");
        TWorkspace sch(WorkspaceSchematic);
        QCOMPARE(sch.colors[TWorkspace::ColorRulerFill], QColor("#112233"));
        QVERIFY(!sch.colors[TWorkspace::ColorSelected].isValid());
        QCOMPARE(sch.transparency, 100);
        QCOMPARE(sch.Color(SchPrimitive), QColor("#445566"));

        TWorkspace pcb(WorkspaceBoard);
        // A board view starts at 50 with no aPcb stored, and UpdateColors picks up a value stored
        // later.
        QCOMPARE(pcb.transparency, 50);
        store->setValue("Commons/Colors/aPcb", 20);
        // The key of Top's colour, as the check of Top below shows.
        store->setValue("Commons/Colors/68", "#abcdef");
        pcb.UpdateColors();
        QCOMPARE(pcb.transparency, 20);
        QCOMPARE(pcb.Color(Top), QColor("#abcdef"));
        // UpdateColors leaves the store's groups as it found them.
        QCOMPARE(store->group(), QString());
    }

    void layerTransparencyLostOnColorUpdate()
    {
        TWorkspace view(WorkspaceBoard);
        // SetTransparency(50) sets the alpha of Top's colour to 127.
        view.layerManager->layers.value(Top)->SetTransparency(50);
        QCOMPARE(view.Color(Top).alpha(), 127);
        // UpdateColors reloads the default with alpha 255, dropping the layer's own transparency.
        view.UpdateColors();
        QCOMPARE(view.Color(Top).alpha(), 255);
        QCOMPARE(view.Color(Top), LayerDefColor(Top));
    }

    void viewVisibilityIgnoresEnabled()
    {
        TWorkspace view(WorkspaceBoard);
        // TWorkspace::SetLayerVisible sets the state even on a disabled inner layer, whereas
        // TLayerManager::SetLayerVisible leaves disabled layers unchanged.
        view.SetLayerVisible(Inner3, true);
        QVERIFY(view.layerManager->IsLayerVisible(Inner3));
        QVERIFY(!view.layerManager->HasLayer(Inner3));
        view.SetLayerVisible(Top, false);
        QVERIFY(!view.layerManager->IsLayerVisible(Top));
        // A layer absent from a board view stays hidden.
        view.SetLayerVisible(SchNet, true);
        QVERIFY(!view.layerManager->IsLayerVisible(SchNet));
    }

    void scaleTimerRunsScaleChanged()
    {
        struct CountingView : TWorkspace {
            CountingView() : TWorkspace(WorkspaceStructure) {}
            int calls = 0;
            // override compiles only because slotScaleChanged is virtual in TWorkspace, which lets
            // the count see the view's own calls.
            void slotScaleChanged() override { ++calls; }
        } view;
        QVERIFY(!view.scaleTimer->isActive());
        // slotSetScale calls slotScaleChanged once directly, without waiting for the timer.
        view.slotSetScale(150);
        QCOMPARE(view.calls, 1);
        view.scaleTimer->setSingleShot(true);
        // The timer's timeout also reaches slotScaleChanged once the event loop runs.
        view.scaleTimer->start(0);
        QTRY_COMPARE(view.calls, 2);
    }

    void viewFreesSceneButNotItsItems()
    {
        auto* item = new QGraphicsRectItem(0, 0, 10, 10);
        new QGraphicsRectItem(0, 0, 1, 1, item);
        {
            TWorkspace view(WorkspaceSchematic);
            // The scene takes the item; the view owns the scene.
            view.scene()->addItem(item);
        }
        // Destroying the view removed the item from the scene without deleting it or its child.
        QVERIFY(!item->scene());
        QCOMPARE(item->childItems().size(), 1);
        delete item;
    }

private:
    // Path of the Russian translation file as a QString.
    static QString qmRussianPath() { return QString::fromLatin1(qmRussian); }
};

QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
