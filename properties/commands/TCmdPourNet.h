// Ties pours to another net; the pour refills itself when its net is set.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class TGraphicsPourItem;

class PROPERTIES_EXPORT TCmdPourNet
    : public TCmdProperty<TCmdPourNet, TGraphicsPourItem, QString, TCmdMerge::PourNet>
{
public:
    TCmdPourNet(QList<TGraphicsPourItem*> const& pours, QString const& net);

    static QString Read(TGraphicsPourItem* pour);
    static void Apply(TGraphicsPourItem* pour, QString const& net);
};
