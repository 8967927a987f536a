// The project tree: shows the navigator nodes of the open projects (project, schematic, sheets,
// board), offers a menu per kind of node and turns the choices into signals carrying the
// project's path and the node's text. It owns no documents.
#pragma once

#include <QTreeWidget>

class QAction;
class QContextMenuEvent;
class QMenu;

class TProjectNavigatorWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TProjectNavigatorWidget(QWidget* parent = nullptr);
    ~TProjectNavigatorWidget() override;

    void UpdateTranslate();
    // The path of the bold (active) project node; empty when none.
    QString ActiveProjectPath() const;
    // The path of the project holding the current node; empty without a current node.
    QString CurrentProjectPath() const;
    // Appends a project's node at the end and expands it.
    void AddProjectItem(QTreeWidgetItem* item);
    // The menu a right click on a node of that kind shows (empty: no node).
    QMenu* MenuForKind(QString const& kind) const;

    QAction* actNewProject = nullptr;
    QAction* actOpenProject = nullptr;
    QAction* actRenameProject = nullptr;
    QAction* actProjectNotes = nullptr;
    QAction* actCloseProject = nullptr;
    QAction* actAddSchPage = nullptr;
    QAction* actOpenSchPage = nullptr;
    QAction* actRenameSchPage = nullptr;
    QAction* actDeleteSchPage = nullptr;
    QAction* actNotesSchPage = nullptr;
    QAction* actAddBoard = nullptr;
    QAction* actOpenBoard = nullptr;
    QAction* actRenameBoard = nullptr;
    QAction* actDeleteBoard = nullptr;
    QAction* actNotesBoard = nullptr;

    QMenu* menuEmpty = nullptr;
    QMenu* menuProject = nullptr;
    QMenu* menuSchematic = nullptr;
    QMenu* menuSchPage = nullptr;
    QMenu* menuBoard = nullptr;

signals:
    void sigNewProject();
    void sigOpenProject();
    void sigRenameProject(QString projectPath);
    void sigProjectInfo(QString projectPath);
    void sigCloseProject(QString projectPath);
    void sigAddSchPage(QString projectPath);
    void sigOpenSchPage(QString projectPath, QString name);
    void sigRenameSchPage(QString projectPath, QString name);
    void sigDeleteSchPage(QString projectPath, QString name);
    void sigNotesSchematic(QString projectPath, QString name);
    void sigAddBoard(QString projectPath);
    void sigOpenBoard(QString projectPath, QString name);
    void sigRenameBoard(QString projectPath, QString name);
    void sigDeleteBoard(QString projectPath, QString name);
    void sigNotesBoard(QString projectPath, QString name);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void slotProjectInfo();
    void slotCloseProject();
    void slotAddSchPage();
    void slotOpenSchPage();
    void slotRenameSchPage();
    void slotDeleteSchPage();
    void slotNotesSchematic();
    void slotAddBoard();
    void slotOpenBoard();
    void slotRenameBoard();
    void slotDeleteBoard();
    void slotNotesBoard();
    void slotClickItem(QTreeWidgetItem* item, int column);
    void slotDoubleClickItem(QTreeWidgetItem* item, int column);

private:
    // The current node's display text.
    QString CurrentName() const;
};
