// The schematic symbol of a net tie: a component joining two nets, with pin "1" on the left, pin
// "2" on the right, a body of one of three kinds between them and a name text; its board twin has
// the same component number.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QVector>

class TGraphicsPinItem;
class TGraphicsTextItem;

class GRAPHICS_EXPORT TGraphicsNetTieSchItem : public TGraphicsPenItem
{
public:
    // Codes of the link lists, after the pin and the wire they concern.
    enum TypeLinkCode { LinkWireFirst = 0, LinkWireLast = 1 };

    // 0.35 mm in scene units.
    static constexpr float TieWidth = 4.1338582f;

    explicit TGraphicsNetTieSchItem(QGraphicsItem* parent = nullptr);
    // Without links; the name text is copied where it stands.
    TGraphicsNetTieSchItem(TGraphicsNetTieSchItem const& other);
    // Deletes the name text; the pins go with the tie.
    ~TGraphicsNetTieSchItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemNetTieSch; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    void FromScene() override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetHighlighted(bool on) override;
    void Move(QPointF const& delta) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CreatePins();
    // The text is not moved.
    void SetName(QString const& name);
    QString Name() const;
    void SetNameVisible(bool on);
    // Turns the name along the tie and puts it inside the box (kind 0) or above the line.
    void UpdateNamePos();
    // Whether the tie (and its name) can be highlighted.
    void setEnabled(bool on);
    // An empty list links free wire ends at the pins' ends; a list applies exactly its triples.
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links);
    // An empty list unlinks both pins; a list undoes its triples.
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links);

    // 0, 1 or 2: "Symbol 1" to "Symbol 3"; written directly by the symbol command.
    int symbol = 0;
    // Component number shared with the board twin.
    int cid = 0;
    TGraphicsPinItem* pin1 = nullptr;
    TGraphicsPinItem* pin2 = nullptr;
    TGraphicsTextItem* nameText = nullptr;
    bool nameVisible = true;

private:
    TGraphicsPinItem* CreatePin(QString const& number, double x, double rotation);
    // One of this tie's two pins, or null.
    TGraphicsPinItem* OwnPin(TGraphicsItem* item) const;
    // Links (or unlinks) every well-formed (pin, wire, end) triple in order.
    void ApplyTriples(QVector<TGraphicsItem*> const& links, bool link);
};

// Symbol kind, name, name visibility and component number; the name text's place is not kept.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsNetTieSchItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsNetTieSchItem* item);
