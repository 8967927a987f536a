// Copper pour of a board: a polygon on one etch layer, tied to a net, flooded with copper drawn as
// round-capped fill lines and thermal spokes, grouped into islands by its fill.
#pragma once

#include "graphics/primitives/TGraphicsPolygonItem.h"

#include <QPainter>
#include <QVector>

class TGraphicsViaItem;
class TPourIsland;

class GRAPHICS_EXPORT TGraphicsPourItem : public TGraphicsPolygonItem
{
public:
    // One obstacle of a fill run: the item with its outlines grown by its clearance plus half
    // the line width, and the bounding box of the hull.
    struct ObstacleItem {
        TGraphicsItem* item = nullptr;
        QPolygonF hull;
        QPolygonF shape;
        QPolygonF innerShape;
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    // Scene units per mm; the pour's lengths are stored in scene units.
    static constexpr double mm = 11.811023622047244;

    explicit TGraphicsPourItem(QGraphicsItem* parent = nullptr);
    // The copy is unfilled and draws in the default composition mode and alpha.
    TGraphicsPourItem(TGraphicsPourItem const& other);
    ~TGraphicsPourItem() override;

    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPour; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    QPolygonF Hull(float d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetGeometry(QPolygonF const& g) override;
    QString Net() const override;
    void SetNet(QString const& name) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;

    // Recomputes the islands and the lines to draw; needs a workspace (otherwise only clears).
    void Fill();
    // Rebuilds the drawn lines from the islands, leaving out those below the minimum area.
    void CollectLines();
    void ResetFill();
    // Drawn lines in scene coordinates.
    QVector<QLineF> Lines() const;
    QVector<QLineF> ThermalLines() const;
    // The copper as one path, scene coordinates.
    QPainterPath FillPath() const;
    // Pads and vias of the pour's net that the pour's shape meets.
    QList<TGraphicsViaItem*> IntersectedPadVias() const;
    bool IsConnectedToPadVia(TGraphicsViaItem* v) const;

    double toEtch = 1.0;
    double toBorder = 4.0;
    double toPour = 2.0;
    double lineWidth = 3.543307086614173;
    // Square millimetres.
    double minArea = 0;
    bool onlyConnected = false;
    quint8 priority = 0;
    bool thermal = true;
    double thermalLine = 2.0;
    double thermalIsolation = 2.0;
    QString net;
    bool areaInShape = false;
    bool contour = false;
    int compositionMode = QPainter::RasterOp_SourceOrDestination;
    int alpha = 130;
    QVector<TPourIsland*> islands;
    QVector<QLineF> fillLines;
    QVector<QLineF> thermalLines;

private:
    // The closed outline through the points, item coordinates.
    QPainterPath ClosedOutline() const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPourItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPourItem* item);
