// The property set of sheet buses: the bus name. Placed buses are renamed by a command that undo
// takes back; the floating bus of the tool is renamed at once.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsBusItem;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForBus : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForBus(QList<TGraphicsItem*> items);

    // The bus sections among the items on the bus layer; the crosses that join them stand on the
    // same layer and are left out.
    QList<TGraphicsBusItem*> buses;
    TPropertyText* nameRow = nullptr;

public slots:
    void SetName(QString const& name);
};
