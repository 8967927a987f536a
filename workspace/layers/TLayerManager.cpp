/*
 * Owns a QMap from layer value to a heap-allocated TLayer, freed by ClearLayers or the destructor;
 * the manager itself is a child of the workspace and is destroyed with it. Queries read each
 * entry's check box: enabled means the layer is available, checked means it is visible. Name
 * lookups compare translated names by scanning the map.
 */
#include "workspace/layers/TLayerManager.h"

#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/LayerName.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"

TLayerManager::TLayerManager(TWorkspace* workspace)
    : QObject(workspace)
    , workspace(workspace)
{
}

TLayerManager::~TLayerManager()
{
    // The layers go with the view; items must have left its scene by then.
    ClearLayers();
}

void TLayerManager::CreateLayer(Selvane::Layer layer, int order, bool enabled)
{
    if (layers.contains(layer))
        return;
    TLayer* object = new TLayer(workspace, Selvane::LayerName(layer), QColor(), true, nullptr, 0);
    object->order = order;
    // setChecked comes first, then SetEnabled: a disabled layer is left unchecked, so it starts
    // hidden, while for an enabled one SetEnabled checks it again.
    object->checkBox->setChecked(enabled);
    object->SetEnabled(enabled);
    object->checkBox->color = TSettings::LoadColor(layer);
    object->checkBox->update();
    layers.insert(layer, object);
}

bool TLayerManager::HasLayer(Selvane::Layer layer) const
{
    const TLayer* object = layers.value(layer);
    return object && object->checkBox->isEnabled();
}

QList<Selvane::Layer> TLayerManager::CopperLayers() const
{
    QList<Selvane::Layer> copper;
    // Walks every integer from Top to Bottom; values absent from the table or disabled are skipped
    // by HasLayer.
    for (int l = Selvane::Top; l <= Selvane::Bottom; ++l)
        if (HasLayer(Selvane::Layer(l)))
            copper << Selvane::Layer(l);
    return copper;
}

bool TLayerManager::IsLayerVisible(Selvane::Layer layer) const
{
    const TLayer* object = layers.value(layer);
    return object && object->checkBox->isChecked();
}

void TLayerManager::SetLayerVisible(Selvane::Layer layer, bool visible)
{
    if (TLayer* object = layers.value(layer))
        object->checkBox->setChecked(visible && object->checkBox->isEnabled());
}

void TLayerManager::SetInversLayers(Selvane::Layer a, Selvane::Layer b)
{
    TLayer* first = layers.value(a);
    TLayer* second = layers.value(b);
    if (!first || !second)
        return;
    first->opposite = second;
    second->opposite = first;
}

TLayer* TLayerManager::Layer(const QString& name) const
{
    for (TLayer* object : layers) {
        // Compares against the translated name, so the match depends on the interface language;
        // when two layers share a name, the first in ascending key order wins.
        if (object->name == name)
            return object;
    }
    return nullptr;
}

Selvane::Layer TLayerManager::LayerId(const QString& name) const
{
    return LayerId(Layer(name));
}

Selvane::Layer TLayerManager::LayerId(TLayer* layer) const
{
    if (!layer)
        return Selvane::LayerNone;
    for (auto it = layers.cbegin(); it != layers.cend(); ++it) {
        if (it.value() == layer)
            return it.key();
    }
    return Selvane::LayerNone;
}

void TLayerManager::ClearLayers()
{
    qDeleteAll(layers);
    layers.clear();
}
