// The RC filter calculator: the corner frequency F = 1 / (2*pi*R*C), the resistance or the
// capacitance from the other two, and the filter's time constant R*C.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TDlgFilter : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgFilter(QWidget* parent);

    // Computes the quantity of `computed` (shown in `units`) from the two inputs and writes the
    // time constant.
    void Calc(QComboBox* units, QComboBox* units1, QComboBox* units2, QLineEdit* computed, QLineEdit* input1,
              QLineEdit* input2);

    QRadioButton* radioF = nullptr;
    QRadioButton* radioR = nullptr;
    QRadioButton* radioC = nullptr;
    QLineEdit* editF = nullptr;
    QLineEdit* editR = nullptr;
    QLineEdit* editC = nullptr;
    QComboBox* unitF = nullptr; // Hz, kHz, MHz
    QComboBox* unitR = nullptr; // Ohm, kOhm, MOhm
    QComboBox* unitC = nullptr; // pF, nF, uF
    QLabel* timeConstant = nullptr;

public slots:
    void slotRadio();
    void slotCalc();
};
