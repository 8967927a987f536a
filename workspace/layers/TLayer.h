// One drawing layer of a view: its translated name, the check box with colour and
// visibility, the stacking order of its items and the same layer on the other board side.
#pragma once

#include "workspace/WorkspaceExport.h"

#include <QColor>
#include <QPointer>
#include <QString>

class TLayerCheckBox;
class TWorkspace;

class WORKSPACE_EXPORT TLayer
{
public:
    TLayer(TWorkspace* workspace, QString name, QColor color, bool checked, TLayer* opposite, int order);
    // Frees the check box unless an editor panel that adopted it has already freed it.
    ~TLayer();
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    // Alpha of the check box colour as percent 0..100; other values change nothing.
    void SetTransparency(int percent);
    // Enabling also makes the layer visible; disabling keeps the checked state.
    void SetEnabled(bool enabled);

    QString name;
    TWorkspace* workspace = nullptr;
    TLayer* opposite = nullptr;
    TLayerCheckBox* checkBox = nullptr;
    int order = 0;

private:
    QPointer<TLayerCheckBox> ownCheckBox;
};
