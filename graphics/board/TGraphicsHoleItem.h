// Non-plated hole of a board or footprint: a filled circle with a cross through its centre, its
// diameter (the width of its rectangle) and an optional clearance ring.
#pragma once

#include "graphics/primitives/TGraphicsEllipseItem.h"

class GRAPHICS_EXPORT TGraphicsHoleItem : public TGraphicsEllipseItem
{
public:
    explicit TGraphicsHoleItem(QGraphicsItem* parent = nullptr);
    TGraphicsHoleItem(TGraphicsHoleItem const& other);

    int type() const override { return Selvane::ItemHole; }

    TGraphicsItem* CreateCopy() override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& p) override;
    void SnapToGrid() override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // The clearance ring's outer outline in the scene; empty without a clearance.
    QPainterPath Keepout() const;

    // Scene units; 0 means none.
    float clearance = 0;
};
