/*
 * Sets the alignment flags of texts; Read records each text's own align value for undo, and Apply
 * stores the new value and rebuilds the text's path.
 */
#include "properties/commands/TCmdTextAlign.h"

TCmdTextAlign::TCmdTextAlign(QList<TGraphicsTextItem*> const& texts, int align)
    : TCmdProperty(align)
{
    TakeAll(texts);
}

TCmdTextAlign::TCmdTextAlign(QList<TGraphicsItem*> const& items, int align)
    : TCmdProperty(align)
{
    TakeTopLevel(items, {Selvane::ItemText});
}

int TCmdTextAlign::Read(TGraphicsTextItem* text)
{
    return text->align;
}

void TCmdTextAlign::Apply(TGraphicsTextItem* text, int align)
{
    text->align = align;
    text->UpdatePath(false);
}
