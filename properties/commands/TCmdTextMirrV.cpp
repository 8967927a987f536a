/*
 * Mirrors texts vertically or takes the mirror off; Read tests FlagMirrorV for undo and Apply
 * calls SetMirrorV.
 */
#include "properties/commands/TCmdTextMirrV.h"

TCmdTextMirrV::TCmdTextMirrV(QList<TGraphicsTextItem*> const& texts, bool mirrored)
    : TCmdProperty(mirrored)
{
    TakeAll(texts);
}

bool TCmdTextMirrV::Read(TGraphicsTextItem* text)
{
    return text->IsFlag(TGraphicsItem::FlagMirrorV);
}

void TCmdTextMirrV::Apply(TGraphicsTextItem* text, bool mirrored)
{
    text->SetMirrorV(mirrored);
}
