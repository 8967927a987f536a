// The colour-code calculator: the user picks the colours of the 4 or 5 rings of a resistor and
// reads its resistance and tolerance, beside a drawing of the resistor with those rings.
#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;
class TColorButton;

class TDlgResColor : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgResColor(QWidget* parent);

    // Turns the selections into the result text and repaints the resistor.
    void Calc();

    QRadioButton* rings4 = nullptr;
    QRadioButton* rings5 = nullptr;
    QLabel* result = nullptr;
    // The selected button of each column.
    TColorButton* selDg1 = nullptr;
    TColorButton* selDg2 = nullptr;
    TColorButton* selDg3 = nullptr;
    TColorButton* selMul = nullptr;
    TColorButton* selPrec = nullptr;
    // The third-digit column is shown with 5 rings only: its header and blank cells go with it.
    QLabel* headerDg3 = nullptr;
    TColorButton* blankDg3[2] = {};
    TColorButton* dg1[10] = {};
    TColorButton* dg2[10] = {};
    TColorButton* dg3[10] = {};
    TColorButton* mul[12] = {};
    TColorButton* prec[8] = {};

public slots:
    void slotDg1_0();
    void slotDg1_1();
    void slotDg1_2();
    void slotDg1_3();
    void slotDg1_4();
    void slotDg1_5();
    void slotDg1_6();
    void slotDg1_7();
    void slotDg1_8();
    void slotDg1_9();
    void slotDg2_0();
    void slotDg2_1();
    void slotDg2_2();
    void slotDg2_3();
    void slotDg2_4();
    void slotDg2_5();
    void slotDg2_6();
    void slotDg2_7();
    void slotDg2_8();
    void slotDg2_9();
    void slotDg3_0();
    void slotDg3_1();
    void slotDg3_2();
    void slotDg3_3();
    void slotDg3_4();
    void slotDg3_5();
    void slotDg3_6();
    void slotDg3_7();
    void slotDg3_8();
    void slotDg3_9();
    void slotMul_0();
    void slotMul_1();
    void slotMul_2();
    void slotMul_3();
    void slotMul_4();
    void slotMul_5();
    void slotMul_6();
    void slotMul_7();
    void slotMul_8();
    void slotMul_9();
    void slotMul_10();
    void slotMul_11();
    void slotPrec_0();
    void slotPrec_1();
    void slotPrec_2();
    void slotPrec_3();
    void slotPrec_4();
    void slotPrec_5();
    void slotPrec_6();
    void slotPrec_7();
    void slotRings();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Select(TColorButton** selection, TColorButton* button);
};
