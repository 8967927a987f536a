// Plated via of a board: a round land with a drill hole joining the etch layers of a layer pair,
// optionally opened in the solder mask; knows the traces and rat lines that end on it. Base of the pad.
#pragma once

#include "graphics/base/TGraphicsItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"

#include <QList>
#include <QRectF>
#include <QVector>

class TGraphicsWireItem;
class TGraphicsRatLineItem;

class GRAPHICS_EXPORT TGraphicsViaItem : public TGraphicsItem, public TSectionLinkTarget
{
public:
    // Thermal relief towards pours; the numbers are stored in item records.
    enum TypeThermal {
        ThermalByPour = 0,
        ThermalAlways = 1,
        ThermalNever = 2
    };

    // 1.2 mm land, 0.6 mm drill, 0.05 mm mask clearance, in scene units.
    static constexpr float DefaultSize = 14.173228f;
    static constexpr float DefaultDrill = 7.0866141f;
    static constexpr float DefaultMaskClearance = 0.5905512f;

    explicit TGraphicsViaItem(QGraphicsItem* parent = nullptr);
    // Linked traces and rat lines stay with the original.
    TGraphicsViaItem(TGraphicsViaItem const& other);
    ~TGraphicsViaItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemVia; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    QPolygonF Hull(float d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    bool HasLayer(Selvane::Layer l) const override;
    void UpdateColor() override;
    QString Net() const override;
    void SetNet(QString const& name) override;
    void ChangeNet(QString const& name, QColor const& colour) override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    virtual void SetMaskClearance(float c);

    void SetSize(double w, double h);
    // Four spokes as eight scene points: right, left, up, down, each from its inner end.
    QVector<QPointF> ThermalPoints(double gap, double length) const;
    // The enabled etch layers of the span, ascending; empty while detached.
    QList<Selvane::Layer> EtchLayers() const;
    // Drill pair text such as "Top-Bottom"; needs a workspace.
    QString ViaGroup() const;
    void SetViaGroup(QString const& group);

    // The traces linked to the via; sections of other kinds are not recorded.
    bool AddSectionLink(TGraphicsSectionItem* section) override;
    void RemoveSectionLink(TGraphicsSectionItem* section) override;
    void ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection) override;
    void AddLinkedWire(TGraphicsWireItem* wire);
    void RemoveLinkedWire(TGraphicsWireItem* wire);
    void ReplaceLinkedWire(TGraphicsWireItem* old, TGraphicsWireItem* wire);
    // Moves the touching ends of the linked traces here and re-bends a following trace.
    void UpdateLinkedWiresGeometry();
    // Deletes every rat line of the via.
    void ClearRats();

    // Colour and shown flag from a layer that is enabled and visible; false when it is not.
    bool SetColorPath(Selvane::Layer l, QColor* colour, bool* shown) const;

    // Letter of an etch layer in the `layers` attribute ("t", "1".."6", "b"); empty for others.
    static QString LayerLetter(int l);
    static Selvane::Layer LayerFromLetter(QChar c);

    QList<TGraphicsWireItem*> linkedWires;
    QList<TGraphicsRatLineItem*> rats;
    QString net;
    QRectF rect;
    float drill = DefaultDrill;
    int fromLayer = Selvane::Top;
    int toLayer = Selvane::Bottom;
    int thermal = ThermalNever;
    bool maskEnabled = false;
    float maskClearance = DefaultMaskClearance;
    bool maskShown = false;
    QColor maskColor;
    // False while the diameter read from a file was "auto": the board sizes the via then.
    bool viaFlag = true;

protected:
    // The screen-fixed hatch of a selected or highlighted via or pad over the given outline.
    void PaintSelection(QPainter* painter, QPainterPath const& outline);
    // The far end of a linked trace (the end not at this item), and the item linked there.
    QPointF FarEnd(TGraphicsWireItem* wire) const;
    TGraphicsWireItem* FarLink(TGraphicsWireItem* wire) const;
    bool AtFirstEnd(TGraphicsWireItem* wire) const;
    // Scene colour with the workspace's transparency, greyed for a grey item.
    QColor LayerColour(QColor c) const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsViaItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsViaItem* item);
