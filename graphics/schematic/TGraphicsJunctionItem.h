// The dot where more than two section ends meet (a net junction, an invisible bus cross or a
// board trace joint); moving it moves every end linked to it, and net fragments pass through it.
#pragma once

#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"

#include <QList>

class TGraphicsSectionItem;

class GRAPHICS_EXPORT TGraphicsJunctionItem : public TGraphicsEllipseItem, public TSectionLinkTarget
{
public:
    // 1 mm in scene units.
    static constexpr float DefaultSize = 11.811024f;

    explicit TGraphicsJunctionItem(QGraphicsItem* parent = nullptr);
    TGraphicsJunctionItem(TGraphicsJunctionItem const& other);
    // The linked sections are left with open ends.
    ~TGraphicsJunctionItem() override;

    int type() const override { return Selvane::ItemJunction; }

    TGraphicsItem* CreateCopy() override;
    void CreateAnchors() override;
    void Move(QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    // Lies just above the sections of its layer.
    void UpdateLayer() override;
    QString Net() const override;
    void ChangeNet(QString const& name, QColor const& colour) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;

    bool AddSectionLink(TGraphicsSectionItem* section) override;
    void RemoveSectionLink(TGraphicsSectionItem* section) override;
    void ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection) override;

    void AddLinkedSection(TGraphicsSectionItem* section);
    bool RemoveLinkedSection(TGraphicsSectionItem* section);
    void ReplaceLinkedSection(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection);
    // As wide as the widest linked trace; schematic junctions and crosses keep 1 mm.
    void UpdateDiameter();

    QList<TGraphicsSectionItem*> linkedSections;
};

// The ellipse block, then whether the item draws nothing (a bus cross).
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsJunctionItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsJunctionItem* item);
