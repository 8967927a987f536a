// Contour of a board: a closed ring of corner nodes and arc middle nodes on the Outline layer,
// edited node by node while drawn and reshaped, and turned into the board's contour polygon.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QVector>

class TGraphicsRectSizeItem;
class TUndoCommand;

// One node of the ring: a corner, or the middle point of an arc through its two neighbours.
struct OutlinePointStruct {
    QPointF point;
    bool arc = false;
};

class GRAPHICS_EXPORT TGraphicsOutlineItem : public TGraphicsPenItem
{
public:
    // What RemoveLastSegment gives when no node is left to continue drawing from.
    static QPointF NoNodeLeft() { return QPointF(9999999999.0, 999999999.0); }

    explicit TGraphicsOutlineItem(QGraphicsItem* parent = nullptr);
    TGraphicsOutlineItem(TGraphicsOutlineItem const& other);
    ~TGraphicsOutlineItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemOutline; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    bool HasLayer(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // Node access; indices at or past the node count give neutral values or change nothing.
    QPointF Point(int i) const;
    bool IsArcNode(int i) const;
    bool IsCanArc(int i) const;
    int NodeCount() const { return nodes.size(); }
    void AddPoint(QPointF const& scene);
    void InsertPoint(int i, bool arc, QPointF const& point);
    void SetPoint(int i, QPointF const& scene);
    void SetLastPoint(QPointF const& scene);
    void SetPreLastPoint(QPointF const& scene);
    void SetArcNode(int i, bool arc);
    void DeletePoint(int i);
    QPointF RemoveLastSegment();
    void Optimize();
    void UpdatePath();
    double Width() const;
    QPointF BottomLeft() const;

    // The closed contour in scene coordinates, arcs flattened; empty without a contour.
    QPolygonF ToPolygon() const;
    // Items of the workspace's scene that reach into the contour (needs a workspace).
    QList<TGraphicsItem*> ItemsInside() const;

    // Shows (or, on a second call, removes) the two size rectangles of the segments being drawn.
    void SetDrawSize(bool on, bool frame);

    // New node commands, owned and run by the caller; null when nothing applies.
    TUndoCommand* CmdInsertPoint(QPointF const& scene);
    TUndoCommand* CmdDeletePoint(int i);
    TUndoCommand* CmdChangeArcPoint(int i);

    QVector<OutlinePointStruct> nodes;
    QPainterPath path;
    TGraphicsRectSizeItem* sizeRect1 = nullptr;
    TGraphicsRectSizeItem* sizeRect2 = nullptr;

private:
    // Half the pick band: five view pixels and two scene units.
    double PickHalfWidth() const;
    void AddArc(QPointF const& p, QPointF const& b, QPointF const& n);
    void DrawGeometry(QPainter* painter);
    static void DeleteSizeRect(TGraphicsRectSizeItem*& rect);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsOutlineItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsOutlineItem* item);
