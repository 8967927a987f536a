#include "properties/commands/TCmdTextItalic.h"

TCmdTextItalic::TCmdTextItalic(QList<TGraphicsTextItem*> const& texts, bool italic)
    : TCmdProperty(italic)
{
    TakeAll(texts);
}

bool TCmdTextItalic::Read(TGraphicsTextItem* text)
{
    return text->font.font.style() != QFont::StyleNormal;
}

void TCmdTextItalic::Apply(TGraphicsTextItem* text, bool italic)
{
    text->font.font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    text->UpdatePath(false);
}
