// The number field of every length row, set up in one place.
#pragma once

class TDoubleSpinBox;

// Millimetres with the given range, step and decimals, after the field's own defaults.
TDoubleSpinBox* NewLengthSpinBox(double minimum, double maximum, double step, int decimals);
