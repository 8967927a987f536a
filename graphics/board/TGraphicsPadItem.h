// Footprint pad: a copper land of one of six shapes, single-layer (SMD) or through-hole, with its
// solder-mask and paste openings, number and name; gives its outlines and Gerber output per layer.
#pragma once

#include "application/fonts/TFont.h"
#include "graphics/board/TGraphicsViaItem.h"

class GRAPHICS_EXPORT TGraphicsPadItem : public TGraphicsViaItem
{
public:
    // Land shapes; the numbers are stored in item records.
    enum TypePadShape {
        PadRound = 1,
        PadSquare = 2,
        PadOctagon = 3,
        PadObround = 4,
        PadRect = 5,
        PadLong8 = 6
    };

    // 2 mm land, 1 mm drill, 0.05 mm clearances, in scene units.
    static constexpr float DefaultPadSize = 23.622047f;
    static constexpr float DefaultPadDrill = 11.811024f;
    static constexpr float DefaultClearance = DefaultMaskClearance;

    explicit TGraphicsPadItem(QGraphicsItem* parent = nullptr);
    TGraphicsPadItem(TGraphicsPadItem const& other);
    TGraphicsPadItem& operator=(TGraphicsPadItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPad; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    QPainterPath shapeExact(double d) const override;
    QPolygonF Hull(float d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    void UpdateMirror() override;
    void Move(QPointF const& offset) override;
    void ScaleChanged() override;
    bool HasLayer(Selvane::Layer l) const override;
    void UpdateColor() override;
    QString Net() const override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    void SetMaskClearance(float m) override;

    void SetupFromCopy(TGraphicsPadItem const& other);
    // Applies the shape: the height rule, the size rectangle and the three outlines, then the texts.
    void SetPadShape(int s);
    void SetSize(double w, double h);
    void SetWidth(double w);
    void SetHeight(double h);
    void SetPasteClearance(float p);
    // Through-hole (Top..Bottom) or single-layer on the side of the parent package.
    void SetTypeSMD(bool smd);
    // Only for a single-layer pad.
    void SetPadSide(Selvane::Layer l);
    // Empty number for n <= 0.
    void SetNumber(int n);
    bool IsSMD() const { return fromLayer == toLayer; }

    void UpdateTextPaths();
    void UpdateTextPos();
    void UpdateTextVisible();

    // Outline of the pad's shape for the rectangle: exact curves or polygons.
    QPainterPath CreatePath(QRectF const& r, bool exact) const;
    // The outline as Gerber region statements, closed, in scene coordinates.
    QString RegionGerber(QRectF const& r) const;
    // XML word of a shape ("round" for values without one) and the shape of a word (1 for unknown).
    static QString ShapeWord(int s);
    static int ShapeFromWord(QStringRef const& word);

    QString number;
    QString name;
    qint8 reservedByte = 0;
    int padShape = PadRound;
    bool pasteEnabled = true;
    float pasteClearance = DefaultClearance;
    TFont nameFont;
    TFont numberFont;
    QPainterPath padPath;
    QPainterPath maskPath;
    QPainterPath pastePath;
    QPainterPath numberPath;
    QPainterPath namePath;
    bool padShown = false;
    bool pasteShown = false;
    bool numberShown = true;
    bool nameShown = false;
    QColor pasteColor;
    QColor textColor;
    int textAngle = 0;

private:
    // The parent item (a package or net tie) when it is a graphics item.
    TGraphicsItem* ParentItem() const;
    bool Mirrored() const;
    // Width and height of the opening on the layer: copper, mask (grown) or paste (shrunk).
    QSizeF LayerSize(Selvane::Layer l) const;
    // floor(own + parent rotation + 0.5) brought into 0..359.
    int GerberAngle() const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPadItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPadItem* item);
