// Keepout polygon of a board: forbids copper on each etch layer for which it is enabled, takes the
// colour of the first such layer that is shown, and stores its layers as letters.
#pragma once

#include "graphics/primitives/TGraphicsPolygonItem.h"

#include <QVector>

class GRAPHICS_EXPORT TGraphicsKeepoutItem : public TGraphicsPolygonItem
{
public:
    // Etch layers Top, Inner_1 to Inner_6 and Bottom.
    static constexpr int LayerCount = 8;

    explicit TGraphicsKeepoutItem(QGraphicsItem* parent = nullptr);
    TGraphicsKeepoutItem(TGraphicsKeepoutItem const& other);

    int type() const override { return Selvane::ItemKeepout; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    QPolygonF Hull(float d) const override;
    // True for the etch layers the keepout is enabled for; never for its own Keepout layer.
    bool HasLayer(Selvane::Layer l) const override;
    void UpdateColor() override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    bool IsLayerEnable(Selvane::Layer l) const;
    void SetLayerEnable(Selvane::Layer l, bool on);

    QVector<bool> layerEnable;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsKeepoutItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsKeepoutItem* item);
