/*
 * Sets the font family of texts; Read records each family for undo, and Apply sets the new one and
 * rebuilds the path.
 */
#include "properties/commands/TCmdTextFontName.h"

TCmdTextFontName::TCmdTextFontName(QList<TGraphicsTextItem*> const& texts, QString const& family)
    : TCmdProperty(family)
{
    TakeAll(texts);
}

QString TCmdTextFontName::Read(TGraphicsTextItem* text)
{
    return text->font.font.family();
}

void TCmdTextFontName::Apply(TGraphicsTextItem* text, QString const& family)
{
    text->font.font.setFamily(family);
    text->UpdatePath(false);
}
