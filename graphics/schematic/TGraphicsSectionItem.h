// One straight piece of linked wiring (net wire, bus, board trace): its ends, the items joined at
// them, and the walks over those joins (runs, net fragments, chains, straightening).
#pragma once

#include "graphics/primitives/TGraphicsLineItem.h"

#include <QList>
#include <QVector>

class GRAPHICS_EXPORT TGraphicsSectionItem : public TGraphicsLineItem
{
public:
    explicit TGraphicsSectionItem(QGraphicsItem* parent = nullptr);
    TGraphicsSectionItem(TGraphicsSectionItem const& other);
    // Unlinks both ends, so no item keeps pointing at the section.
    ~TGraphicsSectionItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double clearance) const override;
    QPolygonF Hull(float clearance) const override;
    void MoveAnchor(int id, QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    QString Net() const override;
    // Every item of Fragment() takes the net name (SetNet) and then the colour.
    void ChangeNet(QString const& name, QColor const& colour) override;
    // The items one net name belongs to; FragmentOnLayer() here, traces walk across vias.
    virtual QList<TGraphicsItem*> Fragment() const;

    void CopyBaseParam(TGraphicsItem* other);

    // Geometry: the position is the first end, the rotation the direction, point2 is (length, 0).
    void SetPoint1(QPointF const& p);
    void SetPoint2(QPointF const& p);
    QPointF Point1() const;
    QPointF Point2() const;
    // Direction in whole degrees 0..359, clockwise on screen (the rotation); 0 with no length.
    int Angle() const;
    // 180 when the two continue straight, 90 at a right angle; 180 for a section not joined.
    int AngleWith(TGraphicsSectionItem* other) const;
    bool IsHorizontal() const;
    bool IsVertical() const;
    // 2 near the second end, 1 near the first, 0 elsewhere (five view pixels plus half the width).
    int NodeNumber(QPointF const& p) const;
    // The nearer end, or the foot of the perpendicular onto the section's line.
    QPointF SnapPoint(QPointF const& p) const;
    // Reverses the section: ends and links change places.
    void SwapPoints();

    // Links. Link records this section on the item's side only; the others keep both sides.
    bool Link(TGraphicsItem* item, bool first);
    bool LinkToFirst(TGraphicsItem* item);
    bool LinkToLast(TGraphicsItem* item);
    // Joins the first or the last end to the item, unless the other end holds it already: the item
    // records the section once and would let go of one end only. False when refused or not linked.
    bool LinkOnce(TGraphicsItem* item, bool first);
    bool UnlinkFrom(TGraphicsItem* item);
    bool IsLinkedTo(TGraphicsItem* item) const;
    // On item, the link naming oldSection names newSection instead; this section is unchanged.
    void ReplaceLinkedItem(TGraphicsItem* item, TGraphicsItem* oldSection, TGraphicsItem* newSection);
    // Clears this section's own links naming the item (both ends when both do), nothing on the
    // item's side: for items that are going away.
    void ClearLink(TGraphicsItem* item);
    // Splits at p; the new section (owned by the caller) takes the second part when keepFirst.
    TGraphicsSectionItem* Split(QPointF const& p, bool keepFirst);
    TGraphicsSectionItem* InsertZeroLengthSectionToFirst();
    TGraphicsSectionItem* InsertZeroLengthSectionToLast();

    // Walks over the links; fresh lists, nothing cached.
    QList<TGraphicsSectionItem*> Segment() const;
    QList<TGraphicsItem*> FragmentOnLayer() const;
    QList<TGraphicsItem*> LinkedChain() const;
    QVector<TGraphicsSectionItem*> NormalizeRet();
    // Merged sections are taken off the scene but keep their links; the caller owns them.
    QVector<TGraphicsSectionItem*> OptimizeSegmentRet();
    void OptimizeSegmentVoid();

    // Net wire, bus, board trace or meander.
    static bool IsSection(QGraphicsItem const* item);
    // The item as a section when IsSection, else null.
    static TGraphicsSectionItem* AsSection(TGraphicsItem* item);

    TGraphicsItem* link1 = nullptr;
    TGraphicsItem* link2 = nullptr;
    QString net;

private:
    // Five view pixels plus half the stored width.
    double NodeRadius() const;
};

// The section block is the line block, read back through the section's own end setters.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsSectionItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsSectionItem* item);
