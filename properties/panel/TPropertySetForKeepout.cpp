/*
 * Gathers the keepout items and offers one check row for each layer, from Top on and up to
 * LayerCount, that the workspace's layer table has. Each row starts from the last keepout's state.
 * A toggle finds its layer from the sending row's slot and goes through Apply, which changes
 * floating items at once or otherwise emits one TCmdKeepoutLayEn.
 */
#include "properties/panel/TPropertySetForKeepout.h"

#include "graphics/board/TGraphicsKeepoutItem.h"
#include "properties/commands/TCmdKeepoutLayEn.h"
#include "properties/panel/TPropertyCheck.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerManager.h"

TPropertySetForKeepout::TPropertySetForKeepout(QList<TGraphicsItem*> const& items)
    : TPropertySet(QString())
    , layerRows(TGraphicsKeepoutItem::LayerCount, nullptr)
{
    name = tr("Keepout polygons");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemKeepout)
            keepouts << static_cast<TGraphicsKeepoutItem*>(item);
    if (keepouts.isEmpty())
        return;

    TGraphicsKeepoutItem* last = keepouts.last();
    TWorkspace* workspace = keepouts.first()->workspace;
    TLayerManager* table = workspace ? workspace->layerManager : nullptr;
    if (!table)
        return;
    for (int k = 0; k < TGraphicsKeepoutItem::LayerCount; ++k) {
        const auto layer = Selvane::Layer(Selvane::Top + k);
        if (!table->HasLayer(layer))
            continue;
        auto* row = new TPropertyCheck(table->layers.value(layer)->name);
        row->SetCurrentState(last->IsLayerEnable(layer));
        connect(row, SIGNAL(sigStateChanged(bool)), this, SLOT(SetEn(bool)));
        layerRows[k] = row;
        AddProperty(row);
    }
}

TPropertyCheck* TPropertySetForKeepout::LayerRow(Selvane::Layer layer) const
{
    const int k = layer - Selvane::Top;
    return k >= 0 && k < layerRows.size() ? layerRows.at(k) : nullptr;
}

void TPropertySetForKeepout::SetEn(bool enabled)
{
    auto* row = qobject_cast<TPropertyCheck*>(sender());
    // Every row shares this slot, so sender() tells which one toggled; a call that does not come
    // from a row gives -1 and is ignored.
    const int k = row ? layerRows.indexOf(row) : -1;
    if (k < 0)
        return;
    const auto layer = Selvane::Layer(Selvane::Top + k);
    Apply(keepouts, [&](TGraphicsKeepoutItem* keepout) { keepout->SetLayerEnable(layer, enabled); },
          [&] { return new TCmdKeepoutLayEn(keepouts, layer, enabled); });
}
