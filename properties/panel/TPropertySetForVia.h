// The rows of selected vias: diameter, drill, thermal relief, drill pair, mask opening and, for vias
// no trace reaches, the net.
#pragma once

#include "properties/panel/TPropertySet.h"
#include "properties/panel/TRowUnit.h"

#include <QStringList>

class TPropertyCheck;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForVia : public TPropertySet
{
    Q_OBJECT
public:
    // The drill pairs are those the editor offers for the board.
    TPropertySetForVia(QList<TGraphicsItem*> items, QStringList drillPairs);

    QList<TGraphicsItem*> vias;
    TPropertyFloatSpin* diameterRow = nullptr;
    TPropertyFloatSpin* drillRow = nullptr;
    TPropertyEnum* thermalRow = nullptr;
    TPropertyEnum* pairRow = nullptr;
    TPropertyCheck* maskRow = nullptr;
    TPropertyText* netRow = nullptr;
    // The lengths rows show the view's unit.
    TRowUnit unit;

public slots:
    // Lengths in millimetres.
    void SetDiam(qreal diameter);
    void SetDrill(qreal drill);
    void SetThermal(int mode);
    void SetGroup(QString group);
    void SetMaskEnable(bool on);
    void SetNet(QString net);
};
