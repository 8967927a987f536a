/*
 * Switches texts between vector and TrueType fonts together with a family; Read derives trueType
 * as the opposite of the font's vector flag, and Apply writes the opposite back.
 */
#include "properties/commands/TCmdTextTrueType.h"

TCmdTextTrueType::TCmdTextTrueType(QList<TGraphicsTextItem*> const& texts, bool trueType, QString const& family)
    : TCmdProperty(TTextFontType{trueType, family})
{
    TakeAll(texts);
}

TTextFontType TCmdTextTrueType::Read(TGraphicsTextItem* text)
{
    return {!text->font.vector, text->font.font.family()};
}

void TCmdTextTrueType::Apply(TGraphicsTextItem* text, TTextFontType const& type)
{
    text->font.vector = !type.trueType;
    text->UpdatePath(false);
    text->font.font.setFamily(type.family);
    text->UpdatePath(false);
}
