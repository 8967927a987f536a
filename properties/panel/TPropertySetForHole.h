// Properties of non-plated holes: the diameter and, for one placed hole, its position (Y up).
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QList>

class TPropertyFloatSpin;
class TPropertySize;

class PROPERTIES_EXPORT TPropertySetForHole : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForHole(QList<TGraphicsItem*> const& items);

    // Millimetres, Y up; only a set of exactly one hole moves it, through a command.
    void SetPos(double x, double y);

    QList<TGraphicsItem*> holes;
    TPropertyFloatSpin* diameterRow = nullptr;
    TPropertySize* positionRow = nullptr; // only for one placed hole

public slots:
    void slotDiam(double diameter);
    void SetX(double x);
    void SetY(double y);
};
