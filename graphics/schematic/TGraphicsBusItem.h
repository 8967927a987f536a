// One section of a schematic bus: carries the bus name and the bus entries that branch off it,
// and keeps its joints square while it is dragged, taking its entries and their wires along.
#pragma once

#include "graphics/schematic/TGraphicsSectionItem.h"

#include <QList>

class TGraphicsBusEntryItem;

class GRAPHICS_EXPORT TGraphicsBusItem : public TGraphicsSectionItem
{
public:
    // 1 mm in scene units.
    static constexpr float BusWidth = 11.811024f;

    explicit TGraphicsBusItem(QGraphicsItem* parent = nullptr);
    // Geometry, pen and layer; neither the name nor the entries.
    TGraphicsBusItem(TGraphicsBusItem const& other);
    // Its entries are left without a bus.
    ~TGraphicsBusItem() override;

    int type() const override { return Selvane::ItemBus; }

    TGraphicsItem* CreateCopy() override;
    void Move(QPointF const& delta) override;
    // Left open: the sheet writer appends the links and closes it.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // The caller sets the entry's bus link.
    void AddLinkedBusEntry(TGraphicsBusEntryItem* entry);
    bool DelLinkedBusEntry(TGraphicsBusEntryItem* entry);

    // Not owned.
    QList<TGraphicsBusEntryItem*> linkedBusEntries;
};

// The section block, then the bus name.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsBusItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsBusItem* item);
