#include "graphics/schematic/TMirrorTurn.h"

#include "graphics/base/TGraphicsItem.h"

namespace {

// Swaps the rotation between a and b when it is one of them and the flag changes.
bool Turn(TGraphicsItem* item, bool on, TGraphicsItem::TFlag flag, int a, int b)
{
    if (on == item->IsFlag(flag))
        return false;
    const int r = item->RotationInt();
    if (r == a)
        item->setRotation(b);
    else if (r == b)
        item->setRotation(a);
    else
        return false;
    return true;
}

} // namespace

bool TMirrorTurn::TurnH(TGraphicsItem* item, bool on)
{
    return Turn(item, on, TGraphicsItem::FlagMirrorH, 0, 180);
}

bool TMirrorTurn::TurnV(TGraphicsItem* item, bool on)
{
    return Turn(item, on, TGraphicsItem::FlagMirrorV, 90, 270);
}
