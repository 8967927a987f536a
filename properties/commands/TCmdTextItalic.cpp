/*
 * Makes texts italic or upright: the bool form of Apply picks QFont::StyleItalic or
 * QFont::StyleNormal and forwards to the style form, which undo calls with the styles Read
 * recorded.
 */
#include "properties/commands/TCmdTextItalic.h"

TCmdTextItalic::TCmdTextItalic(QList<TGraphicsTextItem*> const& texts, bool italic)
    : TCmdProperty(italic)
{
    TakeAll(texts);
}

bool TCmdTextItalic::IsItalic(TGraphicsTextItem* text)
{
    return text->font.font.style() != QFont::StyleNormal;
}

QFont::Style TCmdTextItalic::Read(TGraphicsTextItem* text)
{
    return text->font.font.style();
}

void TCmdTextItalic::Apply(TGraphicsTextItem* text, bool italic)
{
    Apply(text, italic ? QFont::StyleItalic : QFont::StyleNormal);
}

void TCmdTextItalic::Apply(TGraphicsTextItem* text, QFont::Style style)
{
    text->font.font.setStyle(style);
    text->UpdatePath(false);
}
