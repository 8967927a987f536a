// Board footprint of a net tie: two square SMD pads "1" and "2" joined by a copper bridge, a
// silkscreen outline around them and a name; the twin of the schematic net tie of the same cid.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QVector>

class TGraphicsLinkedTextItem;
class TGraphicsPadItem;
class TGraphicsPolylineItem;

class GRAPHICS_EXPORT TGraphicsNetTiePcbItem : public TGraphicsPenItem
{
public:
    // 1 mm of bridge, 2 mm pads, 0.2 mm silkscreen, 0.5 mm outline margin, in scene units.
    static constexpr float DefaultWireWidth = 11.811024f;
    static constexpr double DefaultPadSize = 23.62204724409449;
    static constexpr float OutlineWidth = 2.3622048f;
    static constexpr double OutlineMargin = 5.905511811023622;

    explicit TGraphicsNetTiePcbItem(QGraphicsItem* parent = nullptr);
    TGraphicsNetTiePcbItem(TGraphicsNetTiePcbItem const& other);
    // Deletes the name text; pads and outline go with the tie as its children.
    ~TGraphicsNetTiePcbItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemNetTiePcb; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    void FromScene() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetHighlighted(bool on) override;
    void Move(QPointF const& delta) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    void UpdateLayer() override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void SetPadSize(double s);
    double PadSize() const;
    // The text is not moved.
    void SetName(QString const& name);
    QString Name() const;
    void SetNameVisible(bool on);
    // The name stays where it is.
    void UpdateNamePos();
    void UpdateRatsPos();

    // Link triples (pad, trace, end): end null for the trace's first end, 1 for its last.
    // An empty list links the free trace ends lying on the pads' centres; a list applies exactly
    // its triples. The result is what was linked.
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links);
    // An empty list unlinks every trace of both pads; a list undoes its triples.
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links);

    static TGraphicsItem* LastEnd() { return reinterpret_cast<TGraphicsItem*>(quintptr(1)); }

    int cid = 0;
    TGraphicsPadItem* pad1 = nullptr;
    TGraphicsPadItem* pad2 = nullptr;
    TGraphicsLinkedTextItem* nameText = nullptr;
    TGraphicsPolylineItem* outline = nullptr;
    bool nameVisible = true;
    // Not moved since it was made: the board's placement moves such ties.
    bool isNew = true;
    bool nameLocked = false;

private:
    TGraphicsPadItem* CreatePad(QString const& number);
    // Shown only while its name is visible, and then as its layer says.
    void ApplyNameVisible();
    QList<TGraphicsPadItem*> Pads() const;
    bool IsOwnPad(TGraphicsItem* item) const;
    // Links or unlinks the well-formed triples of the list, in order; returns them.
    QVector<TGraphicsItem*> ApplyTriples(QVector<TGraphicsItem*> const& links, bool link);
};

// Name, its visibility, cid, pad size and wire width; the name's place, new and the locks are not kept.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsNetTiePcbItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsNetTiePcbItem* item);
