/*
 * Mirrors texts horizontally or takes the mirror off; Read tests FlagMirrorH for undo and Apply
 * calls SetMirrorH.
 */
#include "properties/commands/TCmdTextMirrH.h"

TCmdTextMirrH::TCmdTextMirrH(QList<TGraphicsTextItem*> const& texts, bool mirrored)
    : TCmdProperty(mirrored)
{
    TakeAll(texts);
}

bool TCmdTextMirrH::Read(TGraphicsTextItem* text)
{
    return text->IsFlag(TGraphicsItem::FlagMirrorH);
}

void TCmdTextMirrH::Apply(TGraphicsTextItem* text, bool mirrored)
{
    text->SetMirrorH(mirrored);
}
