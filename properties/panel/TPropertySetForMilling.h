// Properties of milling: the line width of the polylines on the Milling layer.
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QList>

class TPropertyFloatSpin;

class PROPERTIES_EXPORT TPropertySetForMilling : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForMilling(QList<TGraphicsItem*> items);

    QList<TGraphicsItem*> millings;
    TPropertyFloatSpin* widthRow = nullptr;

public slots:
    // Millimetres.
    void slotSetLineWidth(double width);
};
