// The hotkeys dialog: assigns key sequences to the tools and commands, restores the defaults
// and stores the list under "Commons"/"Hotkeys".
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TLineEditWithoutTab;

class APPLICATION_EXPORT TDlgHotkeys : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgHotkeys(QWidget* parent);
    ~TDlgHotkeys() override;

    // The stored hotkey list: pairs of a tool number as decimal text and its key sequence text.
    static QStringList LoadHotkeys();
    static void SaveHotkeys(const QStringList& hotkeys);

    QTreeWidgetItem* AddHead(const QString& title);
    QTreeWidgetItem* AddItem(Selvane::Tool tool, QTreeWidgetItem* parent, bool editable);
    // The rows that carry a tool number, in tree order.
    QList<QTreeWidgetItem*> ToolItems();

    QTreeWidget* tree = nullptr;
    TLineEditWithoutTab* keyEdit = nullptr;
    QPushButton* applyButton = nullptr;
    QStringList storedList;

public slots:
    void SaveToReg();
    void slotTree();
    void slotReplace();
    void slotDefault();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
