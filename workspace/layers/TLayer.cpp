/*
 * Wraps one layer around a TLayerCheckBox created here, which holds its colour, visibility and
 * availability; a QPointer copy lets the destructor skip deletion when the widget was already
 * destroyed elsewhere.
 */
#include "workspace/layers/TLayer.h"

#include "workspace/layers/TLayerCheckBox.h"

TLayer::TLayer(TWorkspace* workspace, QString name, QColor color, bool checked, TLayer* opposite, int order)
    : name(std::move(name))
    , workspace(workspace)
    , opposite(opposite)
    , order(order)
{
    checkBox = new TLayerCheckBox(QColor(), nullptr);
    ownCheckBox = checkBox;
    checkBox->color = color;
    checkBox->update();
    checkBox->setChecked(checked);
}

TLayer::~TLayer()
{
    delete ownCheckBox.data();
}

void TLayer::SetTransparency(int percent)
{
    if (percent < 0 || percent > 100)
        return;
    // For example, 50 percent gives alpha 127.
    checkBox->color.setAlpha(percent * 255 / 100);
    checkBox->update();
}

void TLayer::SetEnabled(bool enabled)
{
    checkBox->setEnabled(enabled);
    if (enabled)
        checkBox->setChecked(true);
}
