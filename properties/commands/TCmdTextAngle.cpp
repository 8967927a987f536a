/*
 * Turns texts: the constructor takes whole degrees, while Read and Apply use the item's own
 * rotation as a double.
 */
#include "properties/commands/TCmdTextAngle.h"

TCmdTextAngle::TCmdTextAngle(QList<TGraphicsTextItem*> const& texts, int degrees)
    : TCmdProperty(degrees)
{
    TakeAll(texts);
}

double TCmdTextAngle::Read(TGraphicsTextItem* text)
{
    return text->rotation();
}

void TCmdTextAngle::Apply(TGraphicsTextItem* text, double degrees)
{
    text->setRotation(degrees);
}
