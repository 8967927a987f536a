// A text that belongs to another item: the "<RefDes>" and "<Value>" placeholders of symbols and
// footprints, from which a part or package item takes its reference designator and value labels.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"

class GRAPHICS_EXPORT TGraphicsLinkedTextItem : public TGraphicsTextItem
{
public:
    TGraphicsLinkedTextItem(TFont const& font, QGraphicsItem* parent = nullptr);
    TGraphicsLinkedTextItem(TGraphicsLinkedTextItem const& other);

    int type() const override { return Selvane::ItemLinkedText; }

    TGraphicsItem* CreateCopy() override;

    // The part or package item whose text this shows; set and cleared by that item, not owned.
    TGraphicsItem* linkedItem = nullptr;
};

// The record block is the displayed text only: font, alignment and line width are not carried.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsLinkedTextItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsLinkedTextItem* item);
