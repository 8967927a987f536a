// The four calculators of the project window's Utilities menu: the modeless dialogs, built once
// with the window as parent so that they keep their entries while hidden, and their actions.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TDlgFilter;
class TDlgResColor;
class TDlgResDiv;
class TDlgResPar;

class TCalculators : public QObject
{
    Q_OBJECT
public:
    // Builds the dialogs and then the actions, in the order parallel resistors, resistive
    // divider, colour marking, RC filter; all are children of `window`.
    explicit TCalculators(QWidget* window);

    // Appends the four actions to `menu` (the Utilities menu) in that order.
    void AddActions(QMenu* menu) const;
    // Sets the action texts again in the current language.
    void UpdateTranslate();

    TDlgResPar* dlgResPar = nullptr;
    TDlgResDiv* dlgResDiv = nullptr;
    TDlgResColor* dlgResColor = nullptr;
    TDlgFilter* dlgFilter = nullptr;

    QAction* actResPar = nullptr;
    QAction* actResDiv = nullptr;
    QAction* actResColor = nullptr;
    QAction* actFilter = nullptr;

public slots:
    // Each shows its dialog without modality; an open one is left as it is.
    void slotDlgResPar();
    void slotDlgResDiv();
    void slotDlgResColor();
    void slotDlgFilter();
};
