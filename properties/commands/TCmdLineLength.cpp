#include "properties/commands/TCmdLineLength.h"

#include "graphics/primitives/TGraphicsLineItem.h"
#include "workspace/TWorkspace.h"

#include <QLineF>

TCmdLineLength::TCmdLineLength(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeTopLevel(items, {Selvane::ItemLine});
}

double TCmdLineLength::Read(TGraphicsLineItem* line)
{
    // The line's setter takes a float, so the length it is given back is one.
    return float(QLineF(QPointF(0, 0), line->point2).length());
}

void TCmdLineLength::Apply(TGraphicsLineItem* line, double length)
{
    line->SetLength(float(length));
}
