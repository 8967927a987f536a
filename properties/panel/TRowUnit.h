// The unit a length row shows: the display unit of the view the edited items stand in, millimetres
// without a view. Ranges written in millimetres are shown in it, and a value typed in it reaches
// the setters as millimetres, through the view's own conversions.
#pragma once

#include "properties/PropertiesExport.h"

#include <QList>
#include <QString>

class QDoubleSpinBox;
class TGraphicsItem;
class TWorkspace;

class PROPERTIES_EXPORT TRowUnit
{
public:
    explicit TRowUnit(TWorkspace* workspace);
    // The view of the first of the selected items.
    explicit TRowUnit(QList<TGraphicsItem*> const& items);

    // A length in scene units as the row shows it.
    double FromScene(double scene) const;
    // A value the row shows, in millimetres.
    double ToMm(double shown) const;
    double FromMm(double mm) const;
    // The unit's name, translated by the view.
    QString Name() const;
    // Decimals that keep a step at least as fine as the given millimetre decimals.
    int Decimals(int mmDecimals) const;
    TWorkspace* Workspace() const { return workspace; }
    // Range, step and decimals given in millimetres, set in the shown unit; the range is rounded
    // inwards, so that every value the field accepts lies within the millimetre range.
    void SetRange(QDoubleSpinBox* box, double minMm, double maxMm, double stepMm, int mmDecimals) const;

private:
    TWorkspace* workspace = nullptr;
};
