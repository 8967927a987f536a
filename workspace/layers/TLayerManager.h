// The per-view table of drawing layers, keyed by layer value and iterated in ascending order.
#pragma once

#include "application/Selvane.h"
#include "workspace/WorkspaceExport.h"

#include <QList>
#include <QMap>
#include <QObject>

class TLayer;
class TWorkspace;

class WORKSPACE_EXPORT TLayerManager : public QObject
{
    Q_OBJECT
public:
    explicit TLayerManager(TWorkspace* workspace);
    ~TLayerManager() override;

    // Adds a layer with its stored colour; a layer already in the table stays as it is.
    void CreateLayer(Selvane::Layer layer, int order, bool enabled);
    // In the table and available (check box enabled).
    bool HasLayer(Selvane::Layer layer) const;
    // The copper layers from Top through the inner ones to Bottom that HasLayer accepts, in that order.
    QList<Selvane::Layer> CopperLayers() const;
    bool IsLayerVisible(Selvane::Layer layer) const;
    // A disabled layer cannot be made visible here.
    void SetLayerVisible(Selvane::Layer layer, bool visible);
    // Makes two layers each other's opposite side, when both are in the table.
    void SetInversLayers(Selvane::Layer a, Selvane::Layer b);
    TLayer* Layer(const QString& name) const;
    Selvane::Layer LayerId(const QString& name) const;
    Selvane::Layer LayerId(TLayer* layer) const;
    // Frees every layer with its check box and empties the table.
    void ClearLayers();

    TWorkspace* workspace = nullptr;
    QMap<Selvane::Layer, TLayer*> layers;
};
