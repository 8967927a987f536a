// The parallel-resistor calculator: the resistance of R1 and R2 in parallel and the nearest
// standard value of the E12 or E24 series.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

class TDlgResPar : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgResPar(QWidget* parent);

    // The value of the series (E24 when `e24`, else E12) nearest to `value`, in the same unit: a
    // mantissa on the mean of two neighbours goes up, one past the last mean goes to the next decade.
    static double NearestStandard(double value, bool e24);

    QLineEdit* editR1 = nullptr;
    QComboBox* unitR1 = nullptr;
    QLineEdit* editR2 = nullptr;
    QComboBox* unitR2 = nullptr;
    QLineEdit* editExact = nullptr;
    QComboBox* unitExact = nullptr;
    QLineEdit* editStandard = nullptr;
    // Why the last input could not be computed; empty otherwise.
    QLabel* note = nullptr;
    QComboBox* series = nullptr;

public slots:
    void slotReset();
    void slotCalc();
};
