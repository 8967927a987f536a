// One fill run of a copper pour: finds the obstacles around the pour, scans the pour's area in
// rows and columns of sample points, lays contours along every edge, groups the lines into
// islands and gives same-net pads and vias their thermal spokes. The islands go to the pour.
#pragma once

#include "graphics/board/TGraphicsPourItem.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QVector>

#include <memory>

class TGraphicsOutlineItem;
class TPourLine;

class GRAPHICS_EXPORT TPourFillRun
{
public:
    // Work beyond this many sample points is refused: the pour stays empty rather than hang.
    static constexpr double MaxSamples = 1e8;

    explicit TPourFillRun(TGraphicsPourItem* pour);
    ~TPourFillRun();
    TPourFillRun(TPourFillRun const&) = delete;
    TPourFillRun& operator=(TPourFillRun const&) = delete;

    // Adds the run's islands to the pour's (empty) island list; the pour must be on a workspace
    // and hold at least three points.
    void Run();

    // Off: islands are searched one by one instead of through the spatial index, the plain way
    // the index must agree with.
    bool indexed = true;

private:
    struct Grid;

    void Classify();
    void AddObstacle(TGraphicsItem* item, double clearance);
    void Test(QPointF const& p);
    void EndRun();
    void Merge(QLineF const& l);
    void WalkEdges(QPolygonF const& polygon);
    void Thermals();
    TPourIsland* FirstIslandAt(QPointF const& p, float t);
    int Root(int island);

    TGraphicsPourItem* pour;
    Selvane::Layer pourLayer;
    double w;
    double e;
    double i;
    QPolygonF outline;
    QPolygonF inner;
    QPolygonF board;
    TGraphicsOutlineItem* boardOutline = nullptr;
    QList<TGraphicsPourItem::ObstacleItem*> obstacles;
    QList<TGraphicsViaItem*> thermalList;
    QLineF line;
    bool open = false;
    bool testInner = true;
    TGraphicsItem* excluded = nullptr;
    float step = 0;
    float spacing = 0;

    // Spatial indexes of the obstacles and of the lines laid so far, and the island each island
    // was united into (itself while it holds its own lines).
    std::unique_ptr<Grid> obstacleGrid;
    std::unique_ptr<Grid> lineGrid;
    QVector<TPourLine*> indexedLines;
    QVector<int> lineIsland;
    QVector<int> islandParent;
};
