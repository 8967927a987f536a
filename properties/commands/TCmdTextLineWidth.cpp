/*
 * Sets the stroke width of texts; the constructor turns millimetres into scene units as a float,
 * Read gives lineWidth and Apply calls SetLineWidth.
 */
#include "properties/commands/TCmdTextLineWidth.h"

#include "workspace/TWorkspace.h"

TCmdTextLineWidth::TCmdTextLineWidth(QList<TGraphicsTextItem*> const& texts, double mm)
    : TCmdProperty(float(mm * TWorkspace::SceneUnitsPerMm))
{
    TakeAll(texts);
}

float TCmdTextLineWidth::Read(TGraphicsTextItem* text)
{
    return text->lineWidth;
}

void TCmdTextLineWidth::Apply(TGraphicsTextItem* text, float width)
{
    text->SetLineWidth(width);
}
