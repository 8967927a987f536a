/*
 * Sets the font size of texts: the points form of Apply converts through
 * TFontSize::PixelsFromPoints and forwards to the pixel form, which undo calls with the pixel
 * sizes Read recorded.
 */
#include "properties/commands/TCmdTextFontSize.h"

#include "application/fonts/TFontSize.h"

TCmdTextFontSize::TCmdTextFontSize(QList<TGraphicsTextItem*> const& texts, int points)
    : TCmdProperty(points)
{
    TakeAll(texts);
}

TCmdTextFontSize::TCmdTextFontSize(QList<TGraphicsItem*> const& items, int points)
    : TCmdProperty(points)
{
    TakeTopLevel(items, {Selvane::ItemText});
}

TTextPixelSize TCmdTextFontSize::Read(TGraphicsTextItem* text)
{
    return {text->font.font.pixelSize()};
}

void TCmdTextFontSize::Apply(TGraphicsTextItem* text, int points)
{
    Apply(text, TTextPixelSize{TFontSize::PixelsFromPoints(points)});
}

void TCmdTextFontSize::Apply(TGraphicsTextItem* text, TTextPixelSize const& size)
{
    // QFont::pixelSize() gives -1 for a font sized in points, so such a recorded size is never
    // written back.
    if (size.pixels > 0)
        text->font.font.setPixelSize(size.pixels);
    text->UpdatePath(false);
}
