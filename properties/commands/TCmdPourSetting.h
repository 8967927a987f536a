// Shape shared by the pour commands that set one plain setting of each pour and then refill it,
// so that the board shows the copper for the new setting at once.
#pragma once

#include "graphics/board/TGraphicsPourItem.h"
#include "properties/commands/TCmdProperty.h"

template <class Cmd, class Value, Value TGraphicsPourItem::*Field, int MergeId = TCmdMerge::NoId>
class TCmdPourSetting : public TCmdProperty<Cmd, TGraphicsPourItem, Value, MergeId>
{
public:
    static Value Read(TGraphicsPourItem* pour) { return pour->*Field; }
    static void Apply(TGraphicsPourItem* pour, Value const& v)
    {
        pour->*Field = v;
        pour->Fill();
    }

protected:
    // The command takes its pours itself, once it is built (Read goes through it).
    explicit TCmdPourSetting(Value const& v) : TCmdProperty<Cmd, TGraphicsPourItem, Value, MergeId>(v) {}
};
