// The resistive divider calculator: solves an unloaded two-resistor divider for its input or
// output voltage, its upper resistor R1 or its lower resistor R2 from the other three.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPalette;
class QRadioButton;

class TDlgResDiv : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgResDiv(QWidget* parent);

    // The field's number (0 when it does not parse); a value of 0 or less clears `ok` and colours
    // the field `invalid`, any other value colours it `valid`.
    double GetValue(QLineEdit* field, bool* ok, const QPalette& valid, const QPalette& invalid);
    // Why the last input could not be computed; empty otherwise.
    QLabel* note = nullptr;

    // The quantity to compute.
    QRadioButton* radioUin = nullptr;
    QRadioButton* radioUout = nullptr;
    QRadioButton* radioR1 = nullptr;
    QRadioButton* radioR2 = nullptr;
    QLineEdit* editR1 = nullptr;
    QLineEdit* editR2 = nullptr;
    QLineEdit* editUin = nullptr;
    QLineEdit* editUout = nullptr;
    QComboBox* unitR1 = nullptr;
    QComboBox* unitR2 = nullptr;

public slots:
    void slotParam();
    void slotReset();
    void slotCalc();

private:
    // How many characters the user may type into a field: 6 for a resistance, 5 for a voltage.
    int TypedLength(const QLineEdit* field) const;
    // Writes a computed resistance into `field` in the unit that suits it.
    static void WriteResistance(double ohms, QComboBox* units, QLineEdit* field);
};
