// Length-tuning meander: a board trace segment drawn as a row of trapezoidal bumps with
// 45-degree chamfers between its two ends, shaped by its width, bump height and chamfer factor.
#pragma once

#include "graphics/board/TGraphicsWireItem.h"

#include <QVector>

class GRAPHICS_EXPORT TGraphicsMeanderItem : public TGraphicsWireItem
{
public:
    // Bumps beyond this count make no meander: the run stays straight.
    static constexpr int MaxBumps = 100000;

    explicit TGraphicsMeanderItem(QGraphicsItem* parent = nullptr);
    TGraphicsMeanderItem(TGraphicsMeanderItem const& other);
    ~TGraphicsMeanderItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemMeander; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    // The outline of the bumps, so that copper around keeps clear of all of them.
    QPolygonF Hull(float d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    // The trace's element with the meander's parameters added.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // Rebuilds the polyline, its bounding rectangle and its length from W, H, K and the end.
    void UpdateMeander();
    // Whether a trace element carries a meander's parameters (so the board reads a meander).
    static bool IsMeanderXml(QString line);

    QVector<QPointF> points;
    double meanderWidth = 2.0;
    double meanderHeight = 4.0;
    double spacingFactor = 1.0;
    QRectF rect = QRectF(0, 0, 0, 0);
    float length = 0;
    bool flag = false;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsMeanderItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsMeanderItem* item);
