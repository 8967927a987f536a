// The pin of a schematic symbol: a line from the body end to the connection end where net wires
// join, with its electrical type, style, length, overlined name and number texts.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"

#include <QPainterPath>

class TFont;
class TGraphicsSectionItem;
class TGraphicsTextItem;

class GRAPHICS_EXPORT TGraphicsPinItem : public TGraphicsPenItem, public TSectionLinkTarget
{
public:
    enum TypePinType {
        PinPassive = 0,
        PinInput = 1,
        PinOutput = 2,
        PinInOut = 3,
        PinHiZ = 4,
        PinOpenCollector = 5,
        PinPower = 6,
        PinNoConnect = 7
    };
    enum TypePinStyle { PinNormal = 0, PinInverse = 1 };
    enum TypePinLength { PinZero = 0, PinShort = 1, PinMiddle = 2, PinLong = 3 };

    // 0.35 mm in scene units.
    static constexpr float PinPenWidth = 4.133858f;

    explicit TGraphicsPinItem(QGraphicsItem* parent = nullptr);
    TGraphicsPinItem(TGraphicsPinItem const& other);
    TGraphicsPinItem& operator=(TGraphicsPinItem const& other);
    // Clears the link its section holds to it.
    ~TGraphicsPinItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPin; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    // A pin mirrors by turning: only at 0 and 180 degrees (horizontal) or 90 and 270 (vertical).
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    void UpdateMirror() override;
    void Move(QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    QString Net() const override;
    void ChangeNet(QString const& name, QColor const& colour) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;

    bool AddSectionLink(TGraphicsSectionItem* section) override;
    void RemoveSectionLink(TGraphicsSectionItem* section) override;
    void ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection) override;

    void SetupFromCopy(TGraphicsPinItem const& other);
    // The name as entered; every "!" switches the overline on or off and is not shown.
    void SetName(QString const& text);
    void SetNameFont(TFont const& font);
    void SetNumberFont(TFont const& font);
    // Gives every pin of the list the two fonts: wherever a symbol is shown, its pins' texts are
    // drawn in the pin fonts of that place, which no file keeps.
    static void SetFonts(QList<TGraphicsPinItem*> const& pins, TFont const& nameFont, TFont const& numberFont);
    void SetNameVisible(bool on);
    void SetNumberVisible(bool on);
    // The number is the number text's text; this sets it, rebuilds it and places it.
    void SetNumber(QString const& text);
    QString Number() const;
    void UpdateNameAndNumVisible();
    void UpdatePath();
    void UpdateNamePos();
    void UpdateNumberPos();
    // Places the name and the number by their boxes, which a text has only while on a scene:
    // whatever gives the texts a font or a size places them again after.
    void PlaceTexts();
    void GetAboveLinesFromName();
    QGraphicsItem* ParentPartItem() const;
    QGraphicsItem* ParentPortItem() const;
    QString PinTypeStr() const;

    static float LengthOf(int code);

    int pinType = PinPassive;
    int pinStyle = PinNormal;
    int pinLength = PinMiddle;
    QString name;
    TGraphicsTextItem* nameText = nullptr;
    TGraphicsTextItem* numberText = nullptr;
    bool nameVisible = true;
    bool numberVisible = true;
    qint8 swap = 0;
    TGraphicsSectionItem* linkedSection = nullptr;
    float length = 0;
    QPainterPath path;

private:
    // The pen pins are made with, shared by every pin drawn with it.
    static QPen const& PinPen();
    TGraphicsTextItem* CreateChildText(Selvane::Layer l);
    // The angle and parent mirror state the texts are placed for, and the mirror flags they get.
    void TextMirror(bool* mirrorH, bool* mirrorV) const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPinItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPinItem* item);
