// A text on a symbol, footprint, sheet or board, drawn as strokes of a vector font or through Qt's
// TrueType drawing; also the builders of the short vector labels of pads, traces and sizes.
#pragma once

#include "application/fonts/TFont.h"
#include "graphics/primitives/TGraphicsPenItem.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class GRAPHICS_EXPORT TGraphicsTextItem : public TGraphicsPenItem
{
public:
    // 0.7 mm: the gap between the origin and a left- or right-aligned text.
    static constexpr double AlignGap = 8.26771653543307;
    // Pixel size of a new text (12 points).
    static constexpr int DefaultPixelSize = 50;

    explicit TGraphicsTextItem(QGraphicsItem* parent = nullptr);
    TGraphicsTextItem(TGraphicsTextItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemText; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    // Mirroring turns the text about the centre of its box, so it stays where it was.
    void UpdateMirror() override;
    void ScaleChanged() override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CopyBaseParam(TGraphicsItem* other);
    // Rebuilds strokes, box and transform origin; nothing while detached unless forced.
    void UpdatePath(bool force);
    void SetLineWidth(float w);
    // Moves the item so that the centre of its box falls on the scene point.
    void SetBoundCenter(QPointF const& p);
    void CalcBound(QVector<QPolygonF> const& polys);
    static void TranslateVec(QVector<QPolygonF>& polys, double dx, double dy);

    // One line of vector text centred on the origin; empty for an empty text or an unknown font.
    static QPainterPath CreateTextPath(QString const& text, QString const& fontName, float size, float lineWidth);
    // Vector text wrapped at spaces to a width in whole millimetres; lines counts the breaks made.
    static QPainterPath CreateTextPath(QString const& text, QString const& fontName, float size, int width, int& lines);

    // Set by the package item: whether a package shows its reference designator (refDes true) or
    // its value label. Without it every label counts as shown.
    static bool (*packageLabelShown)(QGraphicsItem const* package, bool refDes);

    QString text;
    TFont font;
    int align = Qt::AlignLeft;
    bool antialias = true;
    float lineWidth = 0;
    QVector<QPolygonF> polygons;
    QRectF bound;
    // Overline segments, consecutive pairs of points; pins fill them from their names.
    QVector<QPointF> aboveLines;

private:
    void BuildVectorPath();
    void BuildTrueTypePath();
    // Strokes or TrueType text, then the overlines, with the current pen.
    void DrawContent(QPainter* painter);
    double Margin() const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsTextItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsTextItem* item);
