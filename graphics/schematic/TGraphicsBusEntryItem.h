// The short diagonal stroke that branches a net wire off a bus: its origin lies on the bus, its
// far end meets the free end of a net wire. Connect and Disconnect give undoable link lists.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"

#include <QVector>

class TGraphicsBusItem;
class TGraphicsSectionItem;

class GRAPHICS_EXPORT TGraphicsBusEntryItem : public TGraphicsPenItem, public TSectionLinkTarget
{
public:
    // Codes of the link lists, each after the item it concerns.
    enum TypeLinkCode {
        LinkWireFirst = 0, // the net wire's first end is at the entry
        LinkWireLast = 1,  // the net wire's last end is at the entry
        LinkBus = 2,       // the entry was linked to the bus
        UnlinkBus = 3      // the entry was unlinked from the bus
    };

    // 0.35 mm in scene units.
    static constexpr float EntryWidth = 4.133858f;
    // The wire end in item coordinates is (WireEnd, WireEnd): 2.5 mm on both axes.
    static constexpr double WireEnd = 29.52755905511811;

    explicit TGraphicsBusEntryItem(QGraphicsItem* parent = nullptr);
    // Without links.
    TGraphicsBusEntryItem(TGraphicsBusEntryItem const& other);
    // Leaves its bus and its wire.
    ~TGraphicsBusEntryItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemBusEntry; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double clearance) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    // An entry mirrors by turning: 0 and 180 degrees horizontally, 90 and 270 vertically.
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    // No mirroring transform: the turn is the whole mirror, and the stored rotation says it all.
    void UpdateMirror() override;
    // Takes an unselected wire along first, so the joint stays where the entry's end is.
    void Move(QPointF const& delta) override;
    QString Net() const override;
    void ChangeNet(QString const& name, QColor const& colour) override;
    // Left open: the sheet writer adds the bus reference and closes it.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // A bus section fills the bus link, a net section the wire link; other layers are refused.
    bool AddSectionLink(TGraphicsSectionItem* section) override;
    void RemoveSectionLink(TGraphicsSectionItem* section) override;
    void ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection) override;

    void UnlinkFromBus();
    void UnlinkFromNet();
    // An empty list links what touches the entry on its scene; a list applies exactly its pairs.
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links);
    // An empty list unlinks everything; a list undoes its pairs, last pair first.
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links);
    QPointF ControlPos();

    // Neither is owned; null while free.
    TGraphicsBusItem* bus = nullptr;
    TGraphicsSectionItem* wire = nullptr;

private:
    void SetBus(TGraphicsBusItem* b);
    // Joins the wire's first (end 0) or last (end 1) end to the entry.
    void SetWire(TGraphicsSectionItem* section, int end);
    // Lets the wire held before go of the entry, unless it is the one coming next.
    void ReleaseWire(TGraphicsSectionItem* next);
};

// The pen block; the width read is replaced by the entry width.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsBusEntryItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsBusEntryItem* item);
