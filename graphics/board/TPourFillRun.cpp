/*
 * Lays a pour's copper as straight lines gathered into islands. Classify picks the scene items the
 * pour must avoid or connect to, and AddObstacle grows each into a hull and outlines. Run scans
 * the outline, shrunk by half a line width, in rows and/or columns of sample points. Test turns
 * each stretch of unblocked samples into a line, which Merge adds to the pour's islands, joining
 * any it touches through a union-find array. After that Run walks obstacle, pour and possibly
 * board edges the same way, and Thermals adds spokes to thermal vias. Run sets the scan state
 * (open, line, testInner, excluded) before each pass, and Test, EndRun and WalkEdges share it.
 */
#include "graphics/board/TPourFillRun.h"

#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TPourIsland.h"
#include "graphics/board/TPourLine.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

// A uniform grid of buckets over an area, each listing the entries whose box meets it, so that
// a point or a small box is compared with the few entries near it only. Boxes outside the area
// fall into the border buckets; entries covering very many buckets are kept in one list
// that every query sees.
struct TPourFillRun::Grid {
    // At most about a million buckets; an entry spanning more than 4096 buckets goes to big
    // instead.
    static constexpr int maxCells = 1 << 20;
    static constexpr int maxCellsPerEntry = 4096;

    Grid(QRectF const& r, double cellSize)
    {
        // A non-positive or non-finite cell becomes 1. When the area would need more than maxCells
        // buckets, the cell grows to sqrt(area / maxCells) + 1: a 10000 by 10000 area at cell 1
        // gets cell 10.77 and 929 by 929 buckets. The negated test also catches NaN.
        area = r;
        cell = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.0;
        const double areaCells = (r.width() / cell + 1) * (r.height() / cell + 1);
        if (!(areaCells <= maxCells))
            cell = std::sqrt(r.width() * r.height() / maxCells) + 1.0;
        if (!std::isfinite(cell) || cell <= 0)
            cell = 1.0;
        cols = Count(r.width());
        rows = Count(r.height());
        cells.resize(cols * rows);
    }

    int Count(double extent) const
    {
        // NaN, infinite or oversized counts fall back to 1.
        const double n = std::floor(extent / cell) + 1;
        return n >= 1 && n <= maxCells ? int(n) : 1;
    }

    int Col(double x) const { return Index(x - area.left(), cols); }
    int Row(double y) const { return Index(y - area.top(), rows); }

    int Index(double offset, int count) const
    {
        // Offsets before the area, and NaN, go to bucket 0; offsets past it go to the last bucket,
        // so every point maps to a valid bucket.
        const double k = std::floor(offset / cell);
        if (!(k > 0))
            return 0;
        return k >= count - 1 ? count - 1 : int(k);
    }

    void Insert(int entry, double left, double top, double right, double bottom)
    {
        const int c0 = Col(left);
        const int c1 = Col(right);
        const int r0 = Row(top);
        const int r1 = Row(bottom);
        // The product is taken in 64 bits, so a huge box cannot overflow before the comparison.
        if (qint64(c1 - c0 + 1) * (r1 - r0 + 1) > maxCellsPerEntry) {
            big << entry;
            return;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells[r * cols + c] << entry;
    }

    // Calls f once for every entry whose bucket meets the box, until f returns false.
    template <class F>
    void Visit(double left, double top, double right, double bottom, F f)
    {
        // A fresh stamp per visit marks entries already reported, so an entry found in many
        // buckets reaches f once without clearing the array; stamps grows on demand.
        ++now;
        auto seen = [&](int entry) {
            if (entry >= stamps.size())
                stamps.resize(entry + 1);
            if (stamps[entry] == now)
                return true;
            stamps[entry] = now;
            return false;
        };
        for (int entry : big)
            if (!seen(entry) && !f(entry))
                return;
        const int c0 = Col(left);
        const int c1 = Col(right);
        const int r0 = Row(top);
        const int r1 = Row(bottom);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int entry : cells[r * cols + c])
                    if (!seen(entry) && !f(entry))
                        return;
    }

    // The entries of the point's bucket (each once) followed by the big ones.
    template <class F>
    bool AnyAt(QPointF const& p, F f) const
    {
        // No stamps are needed here, because no entry repeats within one bucket and big entries
        // are never stored in buckets.
        for (int entry : cells[Row(p.y()) * cols + Col(p.x())])
            if (f(entry))
                return true;
        for (int entry : big)
            if (f(entry))
                return true;
        return false;
    }

    QRectF area;
    double cell = 1;
    int cols = 1;
    int rows = 1;
    // Buckets are stored row by row, at index row * cols + col.
    QVector<QVector<int>> cells;
    QVector<int> big;
    QVector<quint32> stamps;
    quint32 now = 0;
};

namespace {

bool IsFinite(QRectF const& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool DiffersFrom(QPointF const& a, QPointF const& b)
{
    return std::fabs(a.x() - b.x()) > 1e-12 || std::fabs(a.y() - b.y()) > 1e-12;
}

// Area enclosed by a polygon, whatever its direction.
double Area(QPolygonF const& polygon)
{
    // Shoelace sum: the unit square (0,0),(1,0),(1,1),(0,1) gives twice = 2, so the area is 1.
    double twice = 0;
    for (int k = 0; k < polygon.size(); ++k) {
        QPointF const& a = polygon[k];
        QPointF const& b = polygon[(k + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2;
}

// A path less its own stroke of the given width: the area shrunk by half the width. Empty when
// no area is left, so that a flat outline gives no copper along its line.
QPolygonF Shrunk(QPolygonF const& polygon, double width)
{
    // The stroke is centred on the outline, so subtracting it removes half the width from each
    // side; miter joins keep the corners sharp. An area of 1e-6 or less, or NaN, counts as
    // nothing: a strip 1 high shrunk by width 2 vanishes.
    QPainterPath path;
    path.addPolygon(polygon);
    QPainterPathStroker stroker;
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setWidth(width);
    const QPainterPath area = path.subtracted(stroker.createStroke(path));
    double enclosed = 0;
    for (QPolygonF const& piece : area.toSubpathPolygons(QTransform()))
        enclosed += Area(piece);
    if (!(enclosed > 1e-6))
        return QPolygonF();
    return area.toFillPolygon(QTransform());
}

} // namespace

// w is the line width, e the clearance to foreign copper and i the thermal isolation gap.
TPourFillRun::TPourFillRun(TGraphicsPourItem* pour)
    : pour(pour), pourLayer(Selvane::Layer(pour->layer)), w(pour->lineWidth), e(pour->toEtch),
      i(pour->thermalIsolation)
{
}

TPourFillRun::~TPourFillRun()
{
    // The run owns its obstacles.
    qDeleteAll(obstacles);
}

void TPourFillRun::Run()
{
    // A line width of 0.1 or less leaves no room between rows: there is nothing to fill.
    if (!(w > 0.1) || !std::isfinite(w) || !std::isfinite(e) || !std::isfinite(i))
        return;
    outline = pour->ScenePoints();
    const QRectF bounds = outline.boundingRect();
    // The search box reaches one clearance beyond the outline, so items just outside it still
    // count; a non-finite box stops the fill.
    const QRectF search = bounds.adjusted(-e, -e, e, e);
    if (!IsFinite(search))
        return;
    if (DiffersFrom(outline.first(), outline.last()))
        outline << outline.first();

    // Classify must come first, because it sets boardOutline and the obstacles that the grids and
    // samples below use.
    Classify();
    inner = Shrunk(outline, w);
    if (inner.isEmpty())
        return;
    if (boardOutline) {
        // The board's own stroke is narrower: copper may reach 0.05 closer to the board edge.
        board = Shrunk(boardOutline->ToPolygon(), w - 0.1);
    }

    const QRectF box = inner.boundingRect();
    const float x0 = float(box.left());
    const float x1 = float(box.left() + box.width());
    const float y0 = float(box.top());
    const float y1 = float(box.top() + box.height());
    // Samples are 0.4 widths apart along a row. Solid fills space rows w − 0.1 apart so neighbours
    // overlap by 0.1; hatches space them 2w apart, leaving a gap one width wide. With w = 10, the
    // step is 4 and rows are 9.9 or 20 apart.
    step = float(0.4 * w);
    spacing = pour->brush.style() == Qt::SolidPattern ? float(w - 0.1) : float(2 * w);
    if (!(step > 0) || !(spacing > 0) || !IsFinite(box))
        return;
    // Samples are estimated for both a row pass and a column pass, even when only one runs; too
    // many stops the fill.
    const double samples = (double(x1 - x0) / step + 1) * (double(y1 - y0) / spacing + 1)
                         + (double(x1 - x0) / spacing + 1) * (double(y1 - y0) / step + 1);
    if (!(samples <= MaxSamples))
        return;

    // Buckets about the size of the obstacles, lines bucketed a few widths wide.
    double obstacleCell = std::sqrt(search.width() * search.height() / (4.0 * qMax(1, obstacles.size())));
    obstacleCell = qMax(obstacleCell, double(step));
    obstacleGrid.reset(new Grid(search, obstacleCell));
    for (int k = 0; k < obstacles.size(); ++k) {
        TGraphicsPourItem::ObstacleItem const* o = obstacles[k];
        obstacleGrid->Insert(k, o->left, o->top, o->right, o->bottom);
    }
    // Lines are bucketed in cells four widths wide over the fill box grown by one width.
    lineGrid.reset(new Grid(box.adjusted(-w, -w, w, w), 4 * w));

    open = false;
    testInner = true;
    excluded = nullptr;
    const Qt::BrushStyle style = pour->brush.style();
    // Rows run for every style except vertical hatch, and columns for vertical and cross hatch;
    // each run is closed at the end of its row.
    if (style != Qt::VerPattern) {
        for (float y = y0; y < y1;) {
            for (float x = x0; x < x1;) {
                Test(QPointF(x, y));
                const float next = x + step;
                // At large float coordinates a step may not change the value; the loop then stops
                // instead of testing the same point forever.
                if (!(next > x))
                    break;
                x = next;
            }
            EndRun();
            const float next = y + spacing;
            if (!(next > y))
                break;
            y = next;
        }
    }
    if (style == Qt::VerPattern || style == Qt::CrossPattern) {
        for (float x = x0; x < x1;) {
            for (float y = y0; y < y1;) {
                Test(QPointF(x, y));
                const float next = y + step;
                if (!(next > y))
                    break;
                y = next;
            }
            EndRun();
            const float next = x + spacing;
            if (!(next > x))
                break;
            x = next;
        }
    }

    // Lines are laid along each obstacle's own outline. That obstacle is then tested with its
    // shape 0.2 smaller, so its own edge points are not blocked by it, while other obstacles still
    // block them.
    for (TGraphicsPourItem::ObstacleItem const* o : obstacles) {
        excluded = o->item;
        WalkEdges(o->shape);
    }
    excluded = nullptr;

    // Points on inner's own edge may test as outside it, so the inner check is off while that edge
    // is walked.
    testInner = false;
    WalkEdges(inner);
    testInner = true;

    // The board edge is walked only when a vertex of inner lies outside the board region.
    // boardOutline is cleared first so points on that edge pass the board test, and it stays
    // cleared.
    if (boardOutline) {
        bool outside = false;
        for (QPointF const& p : inner)
            if (!board.containsPoint(p, Qt::OddEvenFill)) {
                outside = true;
                break;
            }
        if (outside) {
            boardOutline = nullptr;
            WalkEdges(board);
        }
    }

    // Thermals comes last, because it looks up the islands built above.
    Thermals();
}

void TPourFillRun::Classify()
{
    QGraphicsScene* scene = pour->workspace->scene();
    if (!scene)
        return;
    const QRectF search = outline.boundingRect().adjusted(-e, -e, e, e);
    const QList<QGraphicsItem*> found =
        scene->items(search, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* g : found) {
        if (g == pour)
            continue;
        const int t = g->type();
        // Rat lines, junctions, DRC marks and dimensions never count.
        if (t == Selvane::ItemJunction || t == Selvane::ItemRatLine || t == Selvane::ItemDrc
            || t == Selvane::ItemDimension)
            continue;
        auto* q = dynamic_cast<TGraphicsItem*>(g);
        if (!q)
            continue;
        // Keepouts on the keepout layer of the pour's side block at zero clearance, whatever
        // HasLayer says below.
        if ((pourLayer == Selvane::Top && q->layer == Selvane::TopKeepout)
            || (pourLayer == Selvane::Bottom && q->layer == Selvane::BotKeepout))
            AddObstacle(q, 0);
        if (!q->HasLayer(pourLayer))
            continue;
        // An outline on the pour's layer is taken as the board edge; when there are several, the
        // last one found is kept.
        if (t == Selvane::ItemOutline) {
            boardOutline = static_cast<TGraphicsOutlineItem*>(q);
            continue;
        }
        // Items on the pour's own net join the copper and are not avoided. The exceptions are pads
        // and vias with thermal relief set to always, or left to the pour when the pour wants
        // thermals: these are held off by the isolation gap and get spokes later. An empty pour
        // net skips this branch.
        if (!pour->net.isEmpty() && q->Net() == pour->net) {
            if (t == Selvane::ItemPad || t == Selvane::ItemVia) {
                auto* v = static_cast<TGraphicsViaItem*>(q);
                if (v->thermal == TGraphicsViaItem::ThermalAlways
                    || (v->thermal == TGraphicsViaItem::ThermalByPour && pour->thermal)) {
                    thermalList << v;
                    AddObstacle(q, i);
                }
            }
            continue;
        }
        // Other pours block only when their priority value is lower. Keepouts block only on layers
        // they enable, at zero clearance, and anything else blocks at the etch clearance.
        if (t == Selvane::ItemPour) {
            if (static_cast<TGraphicsPourItem*>(q)->priority < pour->priority)
                AddObstacle(q, e);
        } else if (t == Selvane::ItemKeepout) {
            if (static_cast<TGraphicsKeepoutItem*>(q)->IsLayerEnable(pourLayer))
                AddObstacle(q, 0);
        } else {
            AddObstacle(q, e);
        }
    }
}

void TPourFillRun::AddObstacle(TGraphicsItem* item, double clearance)
{
    // Samples are line centres, so the growth is the clearance plus half a width: with e = 8 and w
    // = 10, centres stay 13 from the item and line edges stay 8.
    const double grow = clearance + w / 2;
    QPolygonF hull = item->Hull(float(grow));
    if (hull.isEmpty())
        return;
    const QRectF box = hull.boundingRect();
    if (!IsFinite(box))
        return; // a damaged item blocks nothing rather than everything
    auto* o = new TGraphicsPourItem::ObstacleItem;
    o->item = item;
    o->hull = hull;
    // Contours are laid along this outline: merged into plain rings first, so that the bridges
    // Qt draws between overlapping pieces of a stroke do not lay copper through the obstacle.
    o->shape = item->shapeExact(grow).simplified().toFillPolygon(QTransform());
    // innerShape is 0.2 smaller and is used only while the item's own edge is walked.
    o->innerShape = item->shapeExact(grow - 0.2).toFillPolygon(QTransform());
    o->left = float(box.x());
    o->top = float(box.y());
    o->right = float(box.x() + box.width());
    o->bottom = float(box.y() + box.height());
    obstacles << o;
}

void TPourFillRun::Test(QPointF const& p)
{
    // A sample is blocked outside inner (when testInner is set), outside the board region when one
    // is known, or inside a nearby obstacle. The box test is strict, so points on a box edge pass
    // it.
    bool blocked = testInner && !inner.containsPoint(p, Qt::OddEvenFill);
    if (!blocked && boardOutline)
        blocked = !board.containsPoint(p, Qt::OddEvenFill);
    if (!blocked) {
        const float px = float(p.x());
        const float py = float(p.y());
        blocked = obstacleGrid->AnyAt(p, [&](int k) {
            TGraphicsPourItem::ObstacleItem const* o = obstacles[k];
            if (excluded && o->item == excluded)
                return false;
            if (!(o->left < px && px < o->right && o->top < py && py < o->bottom))
                return false;
            // Winding: outlines made of overlapping strokes (joins, edges over an area) are
            // inside wherever any piece of them is.
            return (excluded ? o->innerShape : o->shape).containsPoint(p, Qt::WindingFill);
        });
    }
    // A blocked sample closes the open run, which is merged at any length; an unblocked one starts
    // a run or extends it.
    if (blocked) {
        if (open) {
            open = false;
            Merge(line);
        }
        return;
    }
    if (open) {
        line.setP2(p);
    } else {
        line = QLineF(p, p);
        open = true;
    }
}

void TPourFillRun::EndRun()
{
    // A run closed at the end of a row or edge is merged only when its x and y extents add up to
    // more than 0.5, so single points are dropped.
    if (!open)
        return;
    open = false;
    if (std::fabs(line.x1() - line.x2()) + std::fabs(line.y1() - line.y2()) > 0.5)
        Merge(line);
}

int TPourFillRun::Root(int island)
{
    // Path halving: each island visited is pointed at its grandparent, which keeps later lookups
    // short.
    while (islandParent[island] != island) {
        islandParent[island] = islandParent[islandParent[island]];
        island = islandParent[island];
    }
    return island;
}

void TPourFillRun::Merge(QLineF const& l)
{
    // Lines touch when an end of one lies within a line width of the other. With an index, the
    // grid is searched one width plus 0.01 around the line and each root is counted once; sorting
    // makes the lowest root the target. Without one, every island is tested in order.
    const float t = float(w);
    QVector<TPourIsland*>& islands = pour->islands;
    QVector<int> touching;
    if (indexed) {
        const TPourLine own(l);
        const double m = double(t) + 0.01;
        lineGrid->Visit(own.minX - m, own.minY - m, own.maxX + m, own.maxY + m, [&](int k) {
            const int root = Root(lineIsland[k]);
            if (touching.contains(root))
                return true;
            TPourLine const* s = indexedLines[k];
            if (s->Contains(l.p1(), t) || s->Contains(l.p2(), t) || own.Contains(s->line.p1(), t)
                || own.Contains(s->line.p2(), t))
                touching << root;
            return true;
        });
        std::sort(touching.begin(), touching.end());
    } else {
        for (int k = 0; k < islands.size(); ++k)
            if (islands[k]->Contains(l, t))
                touching << k;
    }
    auto* added = new TPourLine(l);
    int target;
    // With no touching island, a new one is created as its own root; otherwise the other touched
    // islands are united into the first and pointed at it.
    if (touching.isEmpty()) {
        target = islands.size();
        islands << new TPourIsland;
        islandParent << target;
    } else {
        target = touching.first();
        for (int k = 1; k < touching.size(); ++k) {
            islands[target]->Unite(islands[touching[k]]);
            islandParent[touching[k]] = target;
        }
    }
    islands[target]->AddLine(added, true);
    // Each indexed line remembers the island it joined, and Root resolves that index after later
    // unions.
    if (indexed) {
        lineGrid->Insert(indexedLines.size(), added->minX, added->minY, added->maxX, added->maxY);
        indexedLines << added;
        lineIsland << target;
    }
}

void TPourFillRun::WalkEdges(QPolygonF const& polygon)
{
    // Each edge is sampled from its end back toward its start, then at the start itself, and
    // closed as its own run. An edge of length 10 with step 4 is tested at 10, 6 and 2, then 0.
    for (int k = 1; k < polygon.size(); ++k) {
        QLineF edge(polygon[k - 1], polygon[k]);
        const float l = float(edge.length());
        if (l > 0) {
            for (float t = l; t > 0;) {
                edge.setLength(t);
                Test(edge.p2());
                const float next = t - step;
                if (!(next < t))
                    break;
                t = next;
            }
        }
        Test(polygon[k - 1]);
        EndRun();
    }
}

TPourIsland* TPourFillRun::FirstIslandAt(QPointF const& p, float t)
{
    QVector<TPourIsland*>& islands = pour->islands;
    if (!indexed) {
        for (TPourIsland* island : islands)
            if (!island->lines.isEmpty() && island->Contains(p, t))
                return island;
        return nullptr;
    }
    // Returns the island with the lowest root that has a line within t of p, or null. Without an
    // index, it returns the first non-empty island in order that contains p.
    int first = -1;
    const double m = double(t) + 0.01;
    lineGrid->Visit(p.x() - m, p.y() - m, p.x() + m, p.y() + m, [&](int k) {
        const int root = Root(lineIsland[k]);
        if ((first == -1 || root < first) && indexedLines[k]->Contains(p, t))
            first = root;
        return true;
    });
    return first == -1 ? nullptr : islands[first];
}

void TPourFillRun::Thermals()
{
    // A spoke end counts as on an island when it lies within two thirds of a line width. Vias
    // whose centre lies outside inner get no spokes.
    const float tolerance = float(2 * w / 3);
    for (TGraphicsViaItem* v : thermalList) {
        const QVector<QPointF> ends = v->ThermalPoints(i, 0);
        const QPointF centre = v->scenePos();
        if (!inner.containsPoint(centre, Qt::OddEvenFill))
            continue;
        // Points 0 and 2 are the inner ends of the right and left spokes, and 4 and 6 those of the
        // up and down spokes. When both ends of a pair meet the same island, one line crosses the
        // via between them; otherwise each end that meets an island gets a line to the centre.
        for (int pair = 0; pair < 2; ++pair) {
            const QPointF first = ends[pair == 0 ? 0 : 4];
            const QPointF second = ends[pair == 0 ? 2 : 6];
            TPourIsland* a = FirstIslandAt(first, tolerance);
            TPourIsland* b = FirstIslandAt(second, tolerance);
            if (a && a == b) {
                a->thermalLines << QLineF(first, second);
                continue;
            }
            if (a)
                a->thermalLines << QLineF(first, centre);
            if (b)
                b->thermalLines << QLineF(centre, second);
        }
    }
}
