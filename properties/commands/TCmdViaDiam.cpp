/*
 * Sets the land size of vias: Diameter turns millimetres into scene units, rounded through float,
 * as a square size, and Read and Apply use the via's rect size and SetSize.
 */
#include "properties/commands/TCmdViaDiam.h"

#include "properties/commands/TItemTypeFilter.h"
#include "workspace/TWorkspace.h"

namespace {

QSizeF Diameter(double mm)
{
    const double d = double(float(mm * TWorkspace::SceneUnitsPerMm));
    return QSizeF(d, d);
}

} // namespace

TCmdViaDiam::TCmdViaDiam(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(Diameter(mm))
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia});
}

QSizeF TCmdViaDiam::Read(TGraphicsViaItem* item)
{
    return item->rect.size();
}

void TCmdViaDiam::Apply(TGraphicsViaItem* item, QSizeF const& size)
{
    item->SetSize(size.width(), size.height());
}
