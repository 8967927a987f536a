// The property set of sheet ports: the port name, which is the name of the net the port joins,
// with its visibility.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsPortItem;
class TPropertyText;
class TSchematic;

class PROPERTIES_EXPORT TPropertySetForPort : public TPropertySet
{
    Q_OBJECT
public:
    // The schematic goes to the rename command, which renames the net in its net table.
    TPropertySetForPort(QList<TGraphicsItem*> items, TSchematic* schematic);

    TSchematic* schematic;
    QList<TGraphicsPortItem*> ports;
    TPropertyText* nameRow = nullptr;

public slots:
    void SetName(QString const& name);
    void SetNameVis(bool vis);
};
