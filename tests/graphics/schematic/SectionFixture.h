// Test stand-ins for the kinds of items a section meets: net, bus and trace sections and a bus entry.
#pragma once

#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"

// A section whose type() reports the template argument Kind, so one class stands in for net, bus
// and trace sections; the constructor sets both ends and the pen width, and an unlinked section
// results.
template <int Kind>
class KindSection : public TGraphicsSectionItem
{
public:
    explicit KindSection(QPointF const& a = QPointF(), QPointF const& b = QPointF(), float w = 1)
        : TGraphicsSectionItem(nullptr)
    {
        SetPoint1(a);
        SetPoint2(b);
        SetPenWidth(w);
    }
    int type() const override { return Kind; }
    // The copy is built by the same template, so it reports the same Kind as the original.
    TGraphicsItem* CreateCopy() override { return new KindSection(*this); }
};

using NetSection = KindSection<Selvane::ItemNet>;
using BusSection = KindSection<Selvane::ItemBus>;
using TraceSection = KindSection<Selvane::ItemWire>;

// A bus entry with one bus slot and one wire slot, filled by the linking section's layer; its
// destructor calls ClearLink on each partner it still holds.
class FakeBusEntry : public TGraphicsItem, public TSectionLinkTarget
{
public:
    ~FakeBusEntry() override
    {
        if (bus)
            bus->ClearLink(this);
        if (wire)
            wire->ClearLink(this);
    }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, QStyleOptionGraphicsItem const*, QWidget*) override {}
    int type() const override { return Selvane::ItemBusEntry; }
    bool AddSectionLink(TGraphicsSectionItem* s) override
    {
        // A section on any other layer is accepted (true) but kept in neither slot.
        if (s->layer == Selvane::SchBus)
            bus = s;
        else if (s->layer == Selvane::SchNet)
            wire = s;
        return true;
    }
    void RemoveSectionLink(TGraphicsSectionItem* s) override
    {
        if (bus == s)
            bus = nullptr;
        if (wire == s)
            wire = nullptr;
    }
    // Whatever the old section was, the new one always lands in the wire slot.
    void ReplaceSectionLink(TGraphicsSectionItem*, TGraphicsSectionItem* s) override { wire = s; }
    TGraphicsSectionItem* bus = nullptr;
    TGraphicsSectionItem* wire = nullptr;
};
