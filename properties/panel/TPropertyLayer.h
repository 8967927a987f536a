// A choice row of layers, named and coloured as in the workspace's layer table.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TAbstractProperty.h"

#include <QList>
#include <QPointer>

class TWorkspace;

class PROPERTIES_EXPORT TPropertyLayer : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertyLayer(QString const& caption, QList<Selvane::Layer> layers, TWorkspace* workspace);

    void SetLayers(TWorkspace* workspace, QList<Selvane::Layer> layers);
    // 0 when the row has no box or no current entry.
    Selvane::Layer CurrentLayer() const;
    // A layer not offered yet is put first and offered from then on.
    void SetCurrentLayer(Selvane::Layer layer);

    QList<Selvane::Layer> layers;
    QPointer<TWorkspace> workspace;

signals:
    void sigLayerChanged(Selvane::Layer layer);

public slots:
    void slotRowChanged(int index);

private:
    void InsertEntry(int position, Selvane::Layer layer);
};
