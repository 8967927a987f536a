#include "properties/panel/TPropertyLayer.h"

#include "workspace/TWorkspace.h"
#include "workspace/layers/LayerName.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QComboBox>
#include <QSignalBlocker>

TPropertyLayer::TPropertyLayer(QString const& caption, QList<Selvane::Layer> layers, TWorkspace* workspace)
    : TAbstractProperty(caption, nullptr)
{
    auto* combo = new QComboBox();
    combo->setMaxVisibleItems(32);
    combo->setIconSize(QSize(18, 18));
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
    SetLayers(workspace, layers);
}

void TPropertyLayer::SetLayers(TWorkspace* workspace, QList<Selvane::Layer> layers)
{
    this->workspace = workspace;
    this->layers = layers;
    QComboBox* combo = Combo();
    if (!combo)
        return;
    combo->clear();
    combo->setIconSize(QSize(18, 18));
    for (int i = 0; i < layers.size(); ++i)
        InsertEntry(i, layers.at(i));
}

void TPropertyLayer::InsertEntry(int position, Selvane::Layer layer)
{
    // Items not yet on a scene have no workspace, and a view may lack a layer: such a layer
    // is shown by its name alone.
    const TLayer* object = workspace && workspace->layerManager ? workspace->layerManager->layers.value(layer)
                                                                : nullptr;
    QString name = object ? object->name : Selvane::LayerName(layer);
    if (name.isEmpty())
        name = QString::number(int(layer));
    if (object && object->checkBox)
        Combo()->insertItem(position, QIcon(Swatch(object->checkBox->color, 17)), name);
    else
        Combo()->insertItem(position, name);
}

Selvane::Layer TPropertyLayer::CurrentLayer() const
{
    QComboBox* combo = Combo();
    if (!combo)
        return Selvane::LayerNone;
    const int index = combo->currentIndex();
    return index >= 0 && index < layers.size() ? layers.at(index) : Selvane::LayerNone;
}

void TPropertyLayer::SetCurrentLayer(Selvane::Layer layer)
{
    QComboBox* combo = Combo();
    if (!combo || combo->count() == 0)
        return;
    int index = layers.indexOf(layer);
    if (index < 0) {
        // The entry going in first moves the current one without selecting anything new.
        const QSignalBlocker blocker(combo);
        layers.prepend(layer);
        InsertEntry(0, layer);
        combo->setCurrentIndex(-1);
        index = 0;
    }
    combo->setCurrentIndex(index);
}

void TPropertyLayer::slotRowChanged(int index)
{
    QComboBox* combo = Combo();
    // A row of items on several layers shows none until the user picks one.
    if (!combo || combo->count() == 0 || index < 0)
        return;
    emit sigLayerChanged(index < layers.size() ? layers.at(index) : Selvane::LayerNone);
}
