// The rows of selected copper pours: fill type, line width, clearance, smallest island, priority,
// thermal spokes, layer and net. Every change is a command, also for the pour being drawn, since
// the commands refill the pours.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TPropertySet.h"

class TGraphicsPourItem;
class TPropertyCheck;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyIntSpin;
class TPropertyLayer;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForPour : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForPour(QList<TGraphicsItem*> items);

    QList<TGraphicsPourItem*> pours;
    TPropertyFloatSpin* clearanceRow = nullptr;
    TPropertyEnum* fillTypeRow = nullptr;
    TPropertyFloatSpin* lineWidthRow = nullptr;
    TPropertyFloatSpin* minAreaRow = nullptr;
    TPropertyIntSpin* priorityRow = nullptr;
    TPropertyCheck* thermalRow = nullptr;
    TPropertyFloatSpin* thermalLineRow = nullptr;
    TPropertyFloatSpin* thermalIsolationRow = nullptr;
    TPropertyLayer* layerRow = nullptr;
    TPropertyText* netRow = nullptr;

public slots:
    // Lengths in millimetres, the area in square millimetres.
    void SetClearanceToEtch(qreal mm);
    void SetClearanceToBorder(qreal mm);
    void SetClearanceToPour(qreal mm);
    void SetFillType(int style);
    void SetLineWidth(qreal mm);
    void SetMinimumArea(qreal area);
    void SetOnlyConnected(bool only);
    void SetPriority(int priority);
    void SetThermalEn(bool on);
    void SetThermalLine(qreal mm);
    void SetThermalIsol(qreal mm);
    void SetLayer(Selvane::Layer layer);
    void SetNet(QString net);
    // Solid copper has no fill lines to size.
    void FillTypeChanged(int style);
    void ThermalTypeChanged(int type);
    // Drawing only, no command: a QPainter::CompositionMode value and an alpha of 0 to 255.
    void SetCompMode(int mode);
    void SetAlpha(int alpha);

private:
    void Emit(TUndoCommand* command);
};
