// A port, ground or supply symbol on a sheet: names the net of the wire joined to its pin, with
// its name text standing beside it on the scene.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QPainterPath>
#include <QVector>

class TGraphicsPinItem;
class TGraphicsTextItem;

class GRAPHICS_EXPORT TGraphicsPortItem : public TGraphicsPenItem
{
public:
    // The nine symbols; the tens give the family (PortType).
    enum TypeSymbol {
        SymbolP1 = 0,
        SymbolP2 = 1,
        SymbolP3 = 2,
        SymbolG1 = 10,
        SymbolG2 = 11,
        SymbolG3 = 12,
        SymbolS1 = 20,
        SymbolS3 = 21,
        SymbolS2 = 22
    };
    // Families that PortType returns.
    enum TypeFamily { FamilyPort = 0, FamilyGround = 10, FamilySupply = 20 };
    // Codes of the link lists, after the wire they concern.
    enum TypeLinkCode { LinkWireFirst = 0, LinkWireLast = 1 };

    // 0.35 mm in scene units.
    static constexpr float PortWidth = 4.1338582f;

    explicit TGraphicsPortItem(QGraphicsItem* parent = nullptr);
    // Without links; the name text is copied where it stands.
    TGraphicsPortItem(TGraphicsPortItem const& other);
    // Deletes the name text; the pin goes with the port.
    ~TGraphicsPortItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPort; }
    QVariant itemChange(GraphicsItemChange change, QVariant const& value) override;

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    void FromScene() override;
    QPainterPath shapeExact(double clearance) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetHighlighted(bool on) override;
    // A port mirrors by turning: 0 and 180 degrees horizontally, 90 and 270 vertically.
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    void UpdateMirror() override;
    void Move(QPointF const& delta) override;
    // The name is the net.
    QString Net() const override;
    // Renames the port and the wiring joined to its pin.
    void ChangeNet(QString const& name, QColor const& colour) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // Any value is stored; the nine symbols have an outline, others none.
    void SetPortSymbol(int s);
    int PortType() const;
    // A name standing at its automatic place is placed again for its new width.
    void SetName(QString const& name);
    void SetNameVisible(bool on);
    // Scene position of the name's centre beside the symbol.
    QPointF GetNamePos() const;
    void UpdateNamePos();
    // Whether the port (and its name) can be highlighted.
    void setEnabled(bool on);
    // An empty list links a free wire end at the port's origin; a list applies exactly its pairs.
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links);
    // An empty list unlinks the pin's wire; a list undoes its pairs, last pair first.
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links);

    int symbol = SymbolS3;
    TGraphicsPinItem* pin = nullptr;
    TGraphicsTextItem* nameText = nullptr;
    bool nameVisible = true;
    QPainterPath path;

private:
    void CreatePin();
};

// Symbol, name, name visibility and the net (the name again); the name text's place is not kept.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPortItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPortItem* item);
