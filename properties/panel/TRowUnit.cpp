/*
 * Converts lengths between scene units, millimetres and the unit a view shows, and sets up spin
 * boxes in that unit. Without a view everything is in millimetres, with scene values divided by
 * TWorkspace::SceneUnitsPerMm.
 */
#include "properties/panel/TRowUnit.h"

#include "graphics/base/TGraphicsItem.h"
#include "workspace/TWorkspace.h"

#include <QDoubleSpinBox>

#include <cmath>

TRowUnit::TRowUnit(TWorkspace* workspace)
    : workspace(workspace)
{
}

TRowUnit::TRowUnit(QList<TGraphicsItem*> const& items)
    : workspace(items.isEmpty() || !items.first() ? nullptr : items.first()->workspace)
{
}

double TRowUnit::FromScene(double scene) const
{
    return workspace ? workspace->ValueFromScene(scene) : scene / TWorkspace::SceneUnitsPerMm;
}

double TRowUnit::ToMm(double shown) const
{
    // The shown value goes to scene units through the view, then to millimetres.
    return workspace ? workspace->ValueToScene(shown) / TWorkspace::SceneUnitsPerMm : shown;
}

double TRowUnit::FromMm(double mm) const
{
    return FromScene(mm * TWorkspace::SceneUnitsPerMm);
}

QString TRowUnit::Name() const
{
    return workspace ? workspace->CurrentUnitStr() : TWorkspace::tr("mm");
}

int TRowUnit::Decimals(int mmDecimals) const
{
    // A mil is 0.0254 mm and an inch 25.4 mm: one place fewer, two more.
    if (!workspace)
        return mmDecimals;
    switch (workspace->unit) {
    // With 2 millimetre decimals, mils show 1 and inches 4; qMax keeps a 0 from turning negative.
    case TWorkspace::UnitMil: return qMax(0, mmDecimals - 1);
    case TWorkspace::UnitInch: return mmDecimals + 2;
    default: return mmDecimals;
    }
}

void TRowUnit::SetRange(QDoubleSpinBox* box, double minMm, double maxMm, double stepMm, int mmDecimals) const
{
    if (!box)
        return;
    const int decimals = Decimals(mmDecimals);
    const double scale = std::pow(10.0, decimals);
    // The small allowance keeps a bound that is already round from moving a whole place.
    const double minimum = std::ceil(FromMm(minMm) * scale - 1e-6) / scale;
    const double maximum = std::floor(FromMm(maxMm) * scale + 1e-6) / scale;
    // The step is rounded to the shown decimals but never falls below one unit in the last place.
    const double step = qMax(1 / scale, std::round(FromMm(stepMm) * scale) / scale);
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
}
