// Board trace: one straight copper segment on an etch layer with its net name written along it;
// answers for the piece of copper it belongs to (fragment, net) across junctions, vias and pads.
#pragma once

#include "application/fonts/TFont.h"
#include "graphics/schematic/TGraphicsSectionItem.h"

#include <QList>
#include <QPainterPath>

class TGraphicsRatLineItem;

class GRAPHICS_EXPORT TGraphicsWireItem : public TGraphicsSectionItem
{
public:
    // 2 mm in scene units.
    static constexpr float DefaultWidth = 23.622047f;

    explicit TGraphicsWireItem(QGraphicsItem* parent = nullptr);
    TGraphicsWireItem(TGraphicsWireItem const& other);
    // Rat lines ending here keep only their other end.
    ~TGraphicsWireItem() override;

    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemWire; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    void ScaleChanged() override;
    void SetNet(QString const& name) override;
    // Every item of the fragment but the pads takes the net and the colour.
    void ChangeNet(QString const& name, QColor const& colour) override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    // Left open: the board writer adds the link attributes and closes the element.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    // Traces, junctions, vias, pads and end items joined to this trace through links, on every layer.
    QList<TGraphicsItem*> Fragment() const override;

    // The net and user colour of the fragment's first pad with a net go to every other item of it.
    void UpdateNet();
    void UpdateNetPath();
    void UpdateNetPathVisible();
    void RemoveRatLine(TGraphicsRatLineItem* r);
    // Stadium around the segment grown by d, closed, in scene coordinates.
    QPolygonF Polygon(double d) const;
    // Circle of radius r about the origin in chords of 0.3 scene units, item coordinates, open.
    QPolygonF GetCirclePolygon(double r) const;

    QList<TGraphicsRatLineItem*> ratLines;
    QList<TGraphicsRatLineItem*> ratLines2;
    QPainterPath netPath;
    bool netTextFlipped = false;
    bool netTextVisible = false;
    TFont netFont;
    int compositionMode = 24; // QPainter::RasterOp_SourceOrDestination
};
