/*
 * Tests a board outline: a closed ring of nodes, any of which may be an arc node, drawn as a path
 * with one piece per node. The tests check how corners and arc nodes become path pieces, the
 * flattened contour, the helpers used while drawing, the text and binary forms, copies, and the
 * undoable add, delete, insert and arc commands. They also check which items lie inside the
 * contour, and the size rectangles and anchors shown on a workspace. Nodes turns the node list
 * into text so that states can be compared as strings.
 */
#include "graphics/board/TCmdOutlineAddNode.h"
#include "graphics/board/TCmdOutlineArcNode.h"
#include "graphics/board/TCmdOutlineDelNode.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "graphics/measure/TGraphicsRectSizeItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QLineF>
#include <QSettings>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QPolygonF Polygon(std::initializer_list<QPointF> points)
{
    // Builds the expected polygons that the pieces are compared with.
    return QPolygonF(QVector<QPointF>(points));
}

void AddNodes(TGraphicsOutlineItem& outline, std::initializer_list<QPointF> points)
{
    // Adds the points in list order, each as the next node.
    for (QPointF const& p : points)
        outline.AddPoint(p);
}

// Nodes and arc flags, for comparing states.
QString Nodes(TGraphicsOutlineItem const& outline)
{
    // Each node prints as x,y followed by 'a' for an arc node, joined by spaces, as in "0,0 10,10a
    // 20,0". The numbers are stored node points, which the tests show are relative to the item's
    // position.
    QStringList parts;
    for (OutlinePointStruct const& node : outline.nodes)
        parts << QStringLiteral("%1,%2%3").arg(node.point.x()).arg(node.point.y()).arg(node.arc ? "a" : "");
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestOutlineItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each slot, so stored settings cannot change the defaults checked here.
    void init()
    {
        TSettings::Store()->clear();
    }

    void newOutline()
    {
        // An empty outline lies on the Outline layer yet counts for Top. It has an empty path, and
        // at index 0 it answers a null point, no arc, no arc allowed and NoNodeLeft from
        // RemoveLastSegment.
        TGraphicsOutlineItem outline;
        QCOMPARE(outline.type(), int(Selvane::ItemOutline));
        QCOMPARE(outline.layer, int(Selvane::Outline));
        QCOMPARE(outline.width, 0.0f);
        QVERIFY(outline.HasLayer(Selvane::Top));
        QVERIFY(outline.path.isEmpty());
        QCOMPARE(outline.Width(), 0.0);
        QCOMPARE(outline.Point(0), QPointF());
        QVERIFY(!outline.IsArcNode(0));
        QVERIFY(!outline.IsCanArc(0));
        QVERIFY(outline.ToPolygon().isEmpty());
        QCOMPARE(outline.RemoveLastSegment(), TGraphicsOutlineItem::NoNodeLeft());
    }

    void cornersMakeStraightPieces()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // Three corners make three straight pieces, the last one closing from node 2 back to node
        // 0.
        const QList<QPolygonF> pieces = outline.path.toSubpathPolygons(QTransform());
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0], Polygon({QPointF(0, 0), QPointF(10, 0)}));
        QCOMPARE(pieces[1], Polygon({QPointF(10, 0), QPointF(10, 10)}));
        QCOMPARE(pieces[2], Polygon({QPointF(10, 10), QPointF(0, 0)}));
        QCOMPARE(outline.path.fillRule(), Qt::WindingFill);
    }

    void arcNodeDrawsTheCircleThroughItsNeighbours()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // An arc at node 1 follows the circle through nodes 0, 1 and 2. For (0,0), (10,0) and
        // (10,10) that circle has its centre at (5,5) and a radius of about 7.07, and every piece
        // point must lie within 0.05 of it.
        outline.SetArcNode(1, true);
        const QList<QPolygonF> pieces = outline.path.toSubpathPolygons(QTransform());
        // Two arcs (through node 1) and the corner piece from node 2 back to node 0.
        QCOMPARE(pieces.size(), 3);
        const QPointF centre(5, 5);
        const double r = QLineF(centre, QPointF(0, 0)).length();
        for (int k = 0; k < 2; ++k) {
            QVERIFY(pieces[k].size() > 2);
            for (QPointF const& p : pieces[k])
                QVERIFY2(qAbs(QLineF(centre, p).length() - r) < 0.05, qPrintable(QString::number(k)));
        }
        QVERIFY(QLineF(pieces[0].first(), QPointF(0, 0)).length() < 1e-9);
        QVERIFY(QLineF(pieces[0].last(), QPointF(10, 0)).length() < 1e-6);
        QVERIFY(QLineF(pieces[1].last(), QPointF(10, 10)).length() < 1e-6);
        // The arc from node 0 to node 1 bulges away from node 2, above the straight segment.
        for (QPointF const& p : pieces[0])
            QVERIFY(p.y() <= 1e-6);
        // Of the three nodes only node 1 may take an arc here.
        QVERIFY(!outline.IsCanArc(0));
        QVERIFY(outline.IsCanArc(1));
        QVERIFY(!outline.IsCanArc(2));
    }

    void arcNodeInLineDrawsTwoSegments_data()
    {
        QTest::addColumn<QPointF>("middle");
        QTest::addRow("on the line") << QPointF(10, 0);
        // (10, 0.04) turns by about 0.23 degrees, which is below half a degree, so it counts as on
        // the line.
        QTest::addRow("turn below half a degree") << QPointF(10, 0.04);
    }

    void arcNodeInLineDrawsTwoSegments()
    {
        QFETCH(QPointF, middle);
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), middle, QPointF(20, 0)});
        outline.SetArcNode(1, true);
        const QList<QPolygonF> pieces = outline.path.toSubpathPolygons(QTransform());
        // An arc through nodes this close to a line is drawn as two straight segments instead.
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0], Polygon({QPointF(0, 0), middle}));
        QCOMPARE(pieces[1], Polygon({middle, QPointF(20, 0)}));
    }

    void twoNodesMakeOneSegment()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0)});
        // Two nodes give a single segment, and the shape for picking is still not empty.
        QCOMPARE(outline.path.toSubpathPolygons(QTransform()).size(), 1);
        QVERIFY(!outline.shape().isEmpty());
    }

    void squareContourHasFivePoints()
    {
        TGraphicsOutlineItem outline;
        // Nodes are given in scene terms while the item sits at (50, 20). ToPolygon returns scene
        // points closed by repeating the first, Geometry returns the four nodes unclosed, and
        // Width is the 100-unit span.
        outline.setPos(50, 20);
        AddNodes(outline, {QPointF(50, 20), QPointF(150, 20), QPointF(150, 120), QPointF(50, 120)});
        QCOMPARE(outline.ToPolygon(), Polygon({QPointF(50, 20), QPointF(150, 20), QPointF(150, 120),
                                               QPointF(50, 120), QPointF(50, 20)}));
        QCOMPARE(outline.Width(), 100.0);
        QCOMPARE(outline.BottomLeft(), QPointF(50, 120));
        QCOMPARE(outline.Geometry(), Polygon({QPointF(50, 20), QPointF(150, 20), QPointF(150, 120), QPointF(50, 120)}));
    }

    void contourDropsPointsCloserThanHalfAUnit()
    {
        TGraphicsOutlineItem outline;
        // (100.2, 0.2) lies about 0.28 from (100, 0), under half a unit, so it is dropped and the
        // contour keeps five points.
        AddNodes(outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100.2, 0.2), QPointF(100, 100), QPointF(0, 100)});
        const QPolygonF contour = outline.ToPolygon();
        QCOMPARE(contour.size(), 5);
        QVERIFY(!contour.contains(QPointF(100.2, 0.2)));
    }

    void arcContourIsFlattened()
    {
        TGraphicsOutlineItem outline;
        // The arc at node 3, around (50, 150), becomes many short lines. The contour still closes
        // and reaches within 0.1 of that node's y.
        AddNodes(outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(50, 150), QPointF(0, 100)});
        outline.SetArcNode(3, true);
        const QPolygonF contour = outline.ToPolygon();
        QVERIFY(contour.size() > 8);
        QCOMPARE(contour.first(), contour.last());
        QVERIFY(contour.boundingRect().bottom() >= 149.9);
    }

    void removeLastSegment()
    {
        // When node 0 is an arc node, removing the last segment leaves only the last node and
        // reports NoNodeLeft.
        TGraphicsOutlineItem arcFirst;
        AddNodes(arcFirst, {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)});
        arcFirst.SetArcNode(0, true);
        QCOMPARE(arcFirst.RemoveLastSegment(), TGraphicsOutlineItem::NoNodeLeft());
        QCOMPARE(Nodes(arcFirst), QStringLiteral("20,0"));

        // With a corner first node and the item at (5, 5), the node at scene (10, 0) goes and (0,
        // 0) is returned. Two nodes drop to one and report NoNodeLeft.
        TGraphicsOutlineItem cornerFirst;
        cornerFirst.setPos(5, 5);
        AddNodes(cornerFirst, {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)});
        QCOMPARE(cornerFirst.RemoveLastSegment(), QPointF(0, 0));
        QCOMPARE(Nodes(cornerFirst), QStringLiteral("-5,-5 15,-5"));

        TGraphicsOutlineItem two;
        AddNodes(two, {QPointF(0, 0), QPointF(10, 0)});
        QCOMPARE(two.RemoveLastSegment(), TGraphicsOutlineItem::NoNodeLeft());
        QCOMPARE(two.NodeCount(), 1);
    }

    void drawingMovesTheFloatingNodes()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(5, 5), QPointF(10, 0)});
        // SetLastPoint moves the last node and SetPreLastPoint moves the one before it, which then
        // shows as an arc node. Index 7 is past the end, so SetPoint, SetArcNode and DeletePoint
        // leave the nodes as they were.
        outline.SetLastPoint(QPointF(20, 0));
        outline.SetPreLastPoint(QPointF(10, 10));
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,10a 20,0"));
        outline.SetPoint(7, QPointF(1, 1));
        outline.SetArcNode(7, true);
        outline.DeletePoint(7);
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,10a 20,0"));
    }

    void optimizeDropsRepeatedNodes()
    {
        TGraphicsOutlineItem outline;
        // (0.00001, 0) next to (0, 0) and the repeated (10, 0) are dropped. The final (0, 0) stays
        // because it follows (10, 0).
        AddNodes(outline, {QPointF(0, 0), QPointF(0.00001, 0), QPointF(10, 0), QPointF(10, 0), QPointF(0, 0)});
        outline.Optimize();
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,0 0,0"));
    }

    void geometryOfAnotherSizeIsIgnored()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // A polygon with a different node count is ignored, while one with the same count replaces
        // every node.
        outline.SetGeometry(Polygon({QPointF(1, 1)}));
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,0 10,10"));
        outline.SetGeometry(Polygon({QPointF(1, 1), QPointF(2, 2), QPointF(3, 3)}));
        QCOMPARE(Nodes(outline), QStringLiteral("1,1 2,2 3,3"));
    }

    void xmlRoundTrip()
    {
        TGraphicsOutlineItem outline;
        // Points are written in millimetres with y negated, and an arc node gets arc="y".
        const double mm = TXmlFunc::sceneUnitsPerMm;
        AddNodes(outline, {QPointF(0, 0), QPointF(10 * mm, 0), QPointF(10 * mm, 10 * mm)});
        outline.SetArcNode(1, true);
        const QString xml = outline.ToXml();
        QCOMPARE(xml, QStringLiteral("<outline>\n<point x=\"0\" y=\"0\"/>\n<point x=\"10\" y=\"0\" arc=\"y\"/>\n"
                                     "<point x=\"10\" y=\"-10\"/>\n</outline>"));
        QStringList lines = xml.split(QLatin1Char('\n'));
        // An unrelated line follows the outline. Reading stops after the closing tag at index 5
        // and leaves that line alone.
        lines << QStringLiteral("<via x=\"0\" y=\"0\"/>");
        TGraphicsOutlineItem read;
        int index = 1;
        QVERIFY(read.FromXml(lines[0], lines, index));
        QCOMPARE(index, 5);
        QCOMPARE(read.ToXml(), xml);
        QVERIFY(read.IsArcNode(1));
    }

    void onlyYMakesAnArcNode()
    {
        // Only arc="y" exactly marks an arc, so "yes" and "Y" do not, and an unknown line is
        // skipped without ending the read. With no closing tag the read runs to the end of the
        // list.
        const QStringList lines = {QStringLiteral("<outline>"), QStringLiteral("<point x=\"0\" y=\"0\" arc=\"yes\"/>"),
                                   QStringLiteral("<junk/>"), QStringLiteral("<point x=\"1\" y=\"0\" arc=\"y\"/>"),
                                   QStringLiteral("<point x=\"1\" y=\"1\" arc=\"Y\"/>")};
        TGraphicsOutlineItem outline;
        QString first = lines[0];
        int index = 1;
        QVERIFY(outline.FromXml(first, lines, index));
        QCOMPARE(index, lines.size());
        QCOMPARE(outline.NodeCount(), 3);
        QVERIFY(!outline.IsArcNode(0));
        QVERIFY(outline.IsArcNode(1));
        QVERIFY(!outline.IsArcNode(2));
    }

    void recordRoundTrip()
    {
        TGraphicsOutlineItem outline;
        outline.setPos(3, 4);
        AddNodes(outline, {QPointF(0, 0), QPointF(30, 0), QPointF(30, 30), QPointF(0, 30)});
        outline.SetArcNode(2, true);
        // The record keeps nodes, arc flags and position, writes back byte for byte and rebuilds
        // the same path.
        const QByteArray bytes = ItemRecords::Write(&outline);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemOutline));
        auto* copy = static_cast<TGraphicsOutlineItem*>(read.get());
        QCOMPARE(Nodes(*copy), Nodes(outline));
        QCOMPARE(copy->pos(), QPointF(3, 4));
        QCOMPARE(ItemRecords::Write(copy), bytes);
        QCOMPARE(copy->path, outline.path);
    }

    void damagedRecordGivesNoItem()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(30, 0), QPointF(30, 30)});
        const QByteArray bytes = ItemRecords::Write(&outline);
        // Each cut of the record, from empty to one byte short, must leave a status other than Ok.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            QDataStream::Status status;
            std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes.left(cut), &status);
            QVERIFY(!read || status != QDataStream::Ok);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void copyKeepsNodes()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(30, 0), QPointF(30, 30)});
        outline.SetArcNode(1, true);
        // A copy has the same nodes, arc flags, path and layer.
        std::unique_ptr<TGraphicsItem> copy(outline.CreateCopy());
        auto* other = static_cast<TGraphicsOutlineItem*>(copy.get());
        QCOMPARE(Nodes(*other), Nodes(outline));
        QCOMPARE(other->path, outline.path);
        QCOMPARE(other->layer, int(Selvane::Outline));
    }

    void deleteCommandRestoresNeighbourArcs()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(20, 20), QPointF(0, 20)});
        outline.SetArcNode(1, true);
        outline.SetArcNode(3, true);
        const QString before = Nodes(outline);
        QUndoStack stack;
        // Deleting node 2, which lies between arc nodes 1 and 3, also clears the arc flag of both
        // neighbours. Undo restores the node and both flags, and it keeps doing so after a redo.
        stack.push(outline.CmdDeletePoint(2));
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,0 20,20 0,20"));
        stack.undo();
        QCOMPARE(Nodes(outline), before);
        stack.redo();
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,0 20,20 0,20"));
        stack.undo();
        QCOMPARE(Nodes(outline), before);
        // An index past the last node gives no command.
        QVERIFY(!outline.CmdDeletePoint(5));
    }

    void deleteCommandOfTheFirstNodeWraps()
    {
        TGraphicsOutlineItem outline;
        AddNodes(outline, {QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(20, 20)});
        outline.SetArcNode(3, true);
        outline.SetArcNode(1, true);
        const QString before = Nodes(outline);
        QUndoStack stack;
        // Deleting node 0 treats node 3 as its neighbour across the wrap, so the arcs at nodes 3
        // and 1 both go. Undo brings them back.
        stack.push(outline.CmdDeletePoint(0));
        QCOMPARE(Nodes(outline), QStringLiteral("10,0 20,0 20,20"));
        stack.undo();
        QCOMPARE(Nodes(outline), before);
    }

    void addAndArcCommands()
    {
        TGraphicsOutlineItem outline;
        outline.setPos(1, 1);
        AddNodes(outline, {QPointF(1, 1), QPointF(11, 1), QPointF(11, 11)});
        QUndoStack stack;
        // The point is in scene terms: with the item at (1, 1), scene (6, 1) becomes stored (5,
        // 0), inserted at index 1.
        stack.push(new TCmdOutlineAddNode(&outline, QPointF(6, 1), 1));
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 5,0 10,0 10,10"));
        stack.push(outline.CmdChangeArcPoint(1));
        QVERIFY(outline.IsArcNode(1));
        stack.undo();
        QVERIFY(!outline.IsArcNode(1));
        stack.undo();
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 10,0 10,10"));
        // The two redos replay the add and then the arc change, in push order.
        stack.redo();
        stack.redo();
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 5,0a 10,0 10,10"));
        // A negative index adds nothing, and undoing that command changes nothing either.
        stack.push(new TCmdOutlineAddNode(&outline, QPointF(0, 0), -1));
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 5,0a 10,0 10,10"));
        stack.undo();
        QCOMPARE(Nodes(outline), QStringLiteral("0,0 5,0a 10,0 10,10"));
    }

    void insertCommandFindsThePieceUnderThePoint()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* outline = new TGraphicsOutlineItem;
        AddNodes(*outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        outline->ToScene(&workspace);
        QUndoStack stack;
        // The new node goes into the piece under the point. (100, 50) lies on the side from node 1
        // to node 2, and (0, 40) lies on the closing side, so that node becomes the last one.
        stack.push(outline->CmdInsertPoint(QPointF(100, 50)));
        QCOMPARE(Nodes(*outline), QStringLiteral("0,0 100,0 100,50 100,100 0,100"));
        stack.push(outline->CmdInsertPoint(QPointF(0, 40)));
        QCOMPARE(outline->NodeCount(), 6);
        QCOMPARE(outline->Point(5), QPointF(0, 40));
        // A point on no piece gives no command.
        QVERIFY(!outline->CmdInsertPoint(QPointF(50, 50)));
        stack.undo();
        stack.undo();
        QCOMPARE(Nodes(*outline), QStringLiteral("0,0 100,0 100,100 0,100"));
        // Clearing deletes the commands before the outline they act on is freed.
        stack.clear();
        outline->FromScene();
        delete outline;
    }

    void itemsInsideTheContour()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* outline = new TGraphicsOutlineItem;
        AddNodes(*outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        outline->ToScene(&workspace);
        auto* inside = new TGraphicsOutlineItem;
        AddNodes(*inside, {QPointF(10, 10), QPointF(20, 10), QPointF(20, 20)});
        inside->ToScene(&workspace);
        auto* outside = new TGraphicsOutlineItem;
        AddNodes(*outside, {QPointF(200, 10), QPointF(220, 10), QPointF(220, 20)});
        outside->ToScene(&workspace);
        // Only the outline lying within the square's contour is listed, not the square itself or
        // the one outside it.
        QCOMPARE(outline->ItemsInside(), QList<TGraphicsItem*>() << inside);
        for (TGraphicsOutlineItem* item : {outline, inside, outside}) {
            item->FromScene();
            delete item;
        }
    }

    void sizeRectanglesFollowTheMovedNode()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* outline = new TGraphicsOutlineItem;
        AddNodes(*outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        outline->ToScene(&workspace);
        // On a placed outline, SetDrawSize(true, false) creates two unframed size rectangles on
        // the Outline layer.
        outline->SetDrawSize(true, false);
        QVERIFY(outline->sizeRect1 && outline->sizeRect2);
        QCOMPARE(outline->sizeRect1->layer, int(Selvane::Outline));
        QVERIFY(!outline->sizeRect1->frame);
        auto far = [](TGraphicsRectSizeItem* r) { return r->mapToScene(r->rect.bottomRight()); };
        // Node 2 moves to (110, 120). The first rectangle spans from node 1 to it and the second
        // from it to node 3.
        outline->MoveAnchor(2, QPointF(10, 20));
        QCOMPARE(outline->sizeRect1->pos(), QPointF(100, 0));
        QCOMPARE(far(outline->sizeRect1), QPointF(110, 120));
        QCOMPARE(outline->sizeRect2->pos(), QPointF(110, 120));
        QCOMPARE(far(outline->sizeRect2), QPointF(0, 100));
        // Around an arc node the first rectangle spans the three nodes and the second goes.
        outline->SetArcNode(2, true);
        // With node 2 an arc node, it moves from (110, 120) to (110, 130).
        outline->MoveAnchor(2, QPointF(0, 10));
        QCOMPARE(outline->sizeRect1->pos(), QPointF(0, 0));
        QCOMPARE(far(outline->sizeRect1), QPointF(110, 130));
        QVERIFY(!outline->sizeRect2);
        outline->SetDrawSize(true, false); // a second call removes them
        QVERIFY(!outline->sizeRect1);
        outline->FromScene();
        delete outline;
    }

    void temporaryOutlineShowsOneSizeRectangle()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* outline = new TGraphicsOutlineItem;
        // A temporary outline gets one framed rectangle from SetDrawSize(true, true).
        outline->SetTemp(true);
        AddNodes(*outline, {QPointF(0, 0), QPointF(100, 0)});
        outline->ToScene(&workspace);
        outline->SetDrawSize(true, true);
        QVERIFY(outline->sizeRect1);
        QVERIFY(!outline->sizeRect2);
        QVERIFY(outline->sizeRect1->frame);
        outline->FromScene();
        delete outline; // takes the rectangle along
    }

    void anchorsFollowTheNodes()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* outline = new TGraphicsOutlineItem;
        AddNodes(*outline, {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)});
        outline->ToScene(&workspace);
        // Anchors exist only while the outline is selected. They sit on the nodes and follow
        // MoveAnchor and SetGeometry.
        outline->setSelected(true);
        QVERIFY(outline->Anchor(2));
        QCOMPARE(outline->Anchor(2)->pos(), QPointF(100, 100));
        outline->MoveAnchor(2, QPointF(5, -5));
        QCOMPARE(outline->Point(2), QPointF(105, 95));
        QCOMPARE(outline->Anchor(2)->pos(), QPointF(105, 95));
        outline->SetGeometry(Polygon({QPointF(1, 1), QPointF(2, 2), QPointF(3, 3)}));
        QCOMPARE(outline->Anchor(1)->pos(), QPointF(2, 2));
        outline->setSelected(false);
        QVERIFY(!outline->Anchor(1));
        outline->FromScene();
        delete outline;
    }
};

// Generates main, which runs each private slot in turn with init before it.
QTEST_MAIN(TestOutlineItem)
#include "tst_outlineItem.moc"
