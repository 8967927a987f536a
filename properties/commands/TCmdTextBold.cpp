#include "properties/commands/TCmdTextBold.h"

TCmdTextBold::TCmdTextBold(QList<TGraphicsTextItem*> const& texts, bool bold)
    : TCmdProperty(bold)
{
    TakeAll(texts);
}

bool TCmdTextBold::Read(TGraphicsTextItem* text)
{
    return text->font.font.weight() > 57;
}

void TCmdTextBold::Apply(TGraphicsTextItem* text, bool bold)
{
    text->font.font.setWeight(bold ? QFont::Bold : QFont::Normal);
    text->UpdatePath(false);
}
