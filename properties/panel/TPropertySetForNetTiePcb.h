// Properties of board net ties: name and its visibility, pad size, bridge width, layer and the
// component number; the name rows reach the schematic ties through the net-tie commands.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TPropertySet.h"

#include <QList>

class TGraphicsNetTiePcbItem;
class TProject;
class TPropertyFloatSpin;
class TPropertyLayer;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForNetTiePcb : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForNetTiePcb(QList<TGraphicsItem*> const& items, TProject* project);

    TProject* project;
    QList<TGraphicsNetTiePcbItem*> ties;
    TPropertyText* nameRow = nullptr;
    TPropertyFloatSpin* padRow = nullptr;
    TPropertyFloatSpin* wireRow = nullptr;
    TPropertyLayer* layerRow = nullptr;
    TPropertyText* idRow = nullptr;

public slots:
    void SetName(QString const& name);
    void SetNameVis(bool visible);
    void SetLayer(Selvane::Layer layer);
    // Millimetres.
    void SetPadSz(double size);
    void SetWireWidth(double width);
};
