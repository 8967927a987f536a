// A connected group of fill lines of a copper pour, with the thermal spokes that end in it and the
// bounding box that lets searches skip it.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QLineF>
#include <QVector>

class TPourLine;

class GRAPHICS_EXPORT TPourIsland
{
public:
    TPourIsland();
    ~TPourIsland();
    TPourIsland(TPourIsland const&) = delete;
    TPourIsland& operator=(TPourIsland const&) = delete;

    // Takes ownership of the line; `count` adds its length to the island's.
    void AddLine(TPourLine* line, bool count);
    // Takes over every line and spoke of the other island, which is left empty.
    void Unite(TPourIsland* other);
    bool Contains(QPointF const& p, float t) const;
    bool Contains(QLineF const& l, float t) const;
    // Area in square millimetres for fill lines of width w (scene units).
    float Square(float w) const;
    bool IsThermalConnect(QPointF const& p) const;
    QVector<QLineF> Lines(QPointF const& offset) const;
    QVector<QLineF> ThermalLines(QPointF const& offset) const;

    QVector<TPourLine*> lines;
    QVector<QLineF> thermalLines;
    float minX = 999999;
    float maxX = -999999;
    float minY = 999999;
    float maxY = -999999;
    float length = 0;
};
