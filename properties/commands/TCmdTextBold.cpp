/*
 * Makes texts bold or normal: the bool form of Apply picks QFont::Bold or QFont::Normal and
 * forwards to the weight form, which undo calls with the weights Read recorded.
 */
#include "properties/commands/TCmdTextBold.h"

TCmdTextBold::TCmdTextBold(QList<TGraphicsTextItem*> const& texts, bool bold)
    : TCmdProperty(bold)
{
    TakeAll(texts);
}

bool TCmdTextBold::IsBold(TGraphicsTextItem* text)
{
    return text->font.font.weight() > 57;
}

int TCmdTextBold::Read(TGraphicsTextItem* text)
{
    return text->font.font.weight();
}

void TCmdTextBold::Apply(TGraphicsTextItem* text, bool bold)
{
    Apply(text, int(bold ? QFont::Bold : QFont::Normal));
}

void TCmdTextBold::Apply(TGraphicsTextItem* text, int weight)
{
    text->font.font.setWeight(weight);
    text->UpdatePath(false);
}
