// Properties of keepout polygons: one switch per copper layer the view has and enables.
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QList>
#include <QVector>

class TGraphicsKeepoutItem;
class TPropertyCheck;

class PROPERTIES_EXPORT TPropertySetForKeepout : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForKeepout(QList<TGraphicsItem*> const& items);

    // The row of a copper layer, null when the view offers none for it.
    TPropertyCheck* LayerRow(Selvane::Layer layer) const;

    QList<TGraphicsKeepoutItem*> keepouts;
    QVector<TPropertyCheck*> layerRows; // Top, Inner_1 to Inner_6, Bottom

public slots:
    // Acts on the layer of the row that sent the signal.
    void SetEn(bool enabled);
};
