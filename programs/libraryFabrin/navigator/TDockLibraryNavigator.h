// The dock on the left of the library program: the open libraries as a tree with a search line,
// the commands on libraries, components, aliases and packages as actions and context menus.
// It only triggers actions; the main window runs every command on the current item.
#pragma once

#include <QDockWidget>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TSearchLine;

class TDockLibraryNavigator : public QDockWidget
{
    Q_OBJECT
public:
    explicit TDockLibraryNavigator(QWidget* parent = nullptr);
    ~TDockLibraryNavigator() override;

    void UpdateTranslate();
    // Column-0 text of the current item, of its parent, and the file path of its library;
    // empty when there is no such item.
    QString CurrentItemText() const;
    QString ParentItemText() const;
    QString CurrentLibraryFileName() const;
    // Lists a newly opened library; `state` bits: 1 library item, 2 Components, 4 Packages expanded.
    void AddLibraryItem(QTreeWidgetItem* item, unsigned char state);

    QTreeWidget* tree = nullptr;
    TSearchLine* searchLine = nullptr;

    QAction* actRenameLibrary = nullptr;
    QAction* actStatistics = nullptr;
    QAction* actCloseLibrary = nullptr;
    QAction* actCloseAll = nullptr;
    QAction* actNotesLibrary = nullptr;
    QAction* actCreateComponent = nullptr;
    QAction* actCreateAlias = nullptr;
    QAction* actCreatePackage = nullptr;
    QAction* actAddComponent = nullptr;
    QAction* actAddPackage = nullptr;
    QAction* actOpenComponent = nullptr;
    QAction* actOpenAlias = nullptr;
    QAction* actOpenPackage = nullptr;
    QAction* actRenameComponent = nullptr;
    QAction* actRenameAlias = nullptr;
    QAction* actRenamePackage = nullptr;
    QAction* actCopyComponent = nullptr;
    QAction* actCopyPackage = nullptr;
    QAction* actDeleteComponent = nullptr;
    QAction* actDeletePackage = nullptr;
    QAction* actCompsByPackage = nullptr;
    QAction* actDeleteAlias = nullptr;
    QAction* actAliases = nullptr;

    QMenu* menuLibrary = nullptr;
    QMenu* menuComponents = nullptr;
    QMenu* menuComponent = nullptr;
    QMenu* menuPackages = nullptr;
    QMenu* menuPackage = nullptr;
    QMenu* menuAlias = nullptr;

signals:
    void sigActiveLibraryChanged(QString path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

public slots:
    void slotItemClicked(QTreeWidgetItem* item, int column);
    void slotItemActivated(QTreeWidgetItem* item, int column);
    void slotSearchTextChanged(QString text);

private:
    // The menu of an item's context: library, folder, element or alias; null for none.
    QMenu* MenuFor(QTreeWidgetItem* item) const;
    QList<QAction*> Actions() const;
};
