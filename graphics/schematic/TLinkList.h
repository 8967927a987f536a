// The link lists that Connect and Disconnect of ports, bus entries and net ties return and take:
// item pointers with small integer codes (a section end, what happened to a bus link) standing in
// pointer slots, so that an edit command can keep one list to undo and redo a connection.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QPointF>
#include <QVector>

#include <cstdint>

class TGraphicsItem;
class TGraphicsPinItem;
class TGraphicsSectionItem;

class GRAPHICS_EXPORT TLinkList
{
public:
    using List = QVector<TGraphicsItem*>;

    // Codes above this are item pointers; no object lives in the first page of memory.
    static constexpr int MaxCode = 255;

    static TGraphicsItem* Code(int code) { return reinterpret_cast<TGraphicsItem*>(std::uintptr_t(code)); }
    // The code in a slot, or -1 when the slot holds an item.
    static int CodeOf(TGraphicsItem const* slot)
    {
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(slot);
        return value <= std::uintptr_t(MaxCode) ? int(value) : -1;
    }
    // The slot as an item, or null when it holds a code.
    static TGraphicsItem* ItemOf(TGraphicsItem* slot) { return CodeOf(slot) < 0 ? slot : nullptr; }

    // How far two points are for the touch tests: the sum of both axis distances.
    static double Distance(QPointF const& a, QPointF const& b);

    // Joins a pin and a section's first (end 0) or last (end 1) end on both sides, and repaints.
    static void LinkPin(TGraphicsPinItem* pin, TGraphicsSectionItem* section, int end);
    // Parts them again; a side that points elsewhere by now is left as it is.
    static void UnlinkPin(TGraphicsPinItem* pin, TGraphicsSectionItem* section, int end);
};
