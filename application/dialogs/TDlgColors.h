// The colours dialog: colours of the view items and drawing layers of the schematic or the PCB
// workspace and that workspace's transparency, stored under "Commons"/"Colors".
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

class APPLICATION_EXPORT TDlgColors : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ListCount = 4;

    explicit TDlgColors(QWidget* parent = nullptr);

    // Stores the colours and the transparency of the shown workspace only.
    void SaveToRegistry();
    void SetGroupName(int list, const QString& title);
    void AddColorItem(int list, const QString& label, Selvane::Layer layer);
    void SetItemColor(QTreeWidgetItem* item, const QColor& color);
    // Sets the slider without marking a change.
    void SetTransparency(int value);
    // Colours the first item of that layer; no such item changes nothing.
    void SetColor(Selvane::Layer layer, const QString& name);

public slots:
    void slotClickItem(QTreeWidgetItem* item, int column);
    void slotBeforeWorkspaceChange(int id);
    void slotWorkspaceChanged(int id);
    void slotTransparencyChanged(int value);
    void slotSetDefaultColors();

public:
    bool changed = false;
    int workspace = Selvane::WorkspaceSchematic;
    QRadioButton* rbSchematic = nullptr;
    QRadioButton* rbPcb = nullptr;
    QButtonGroup* workspaceGroup = nullptr;
    QTreeWidget* lists[ListCount] = {};
    QGroupBox* groups[ListCount] = {};
    QSlider* transparencySlider = nullptr;
    QLabel* transparencyLabel = nullptr;
};
