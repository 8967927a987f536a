#include "properties/panel/LengthSpinBox.h"

#include "application/dialogs/TDoubleSpinBox.h"

TDoubleSpinBox* NewLengthSpinBox(double minimum, double maximum, double step, int decimals)
{
    // The field starts with 2 decimals, a step of 0.05 and " mm"; the row's own values follow.
    auto* box = new TDoubleSpinBox();
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    return box;
}
