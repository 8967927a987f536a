/*
 * Shows project nodes built elsewhere and turns menu choices and double clicks into signals. Each
 * node carries a kind word in its first user role, and the top-level project node's tooltip holds
 * the project path. CurrentProjectPath climbs to that node from whatever node is current. A right
 * click picks one menu per kind through MenuForKind. Its actions run slots that emit the matching
 * signal with the path and, for sheets and boards, the current node's text.
 */
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFont>
#include <QMenu>

namespace {

// The kind words the project objects put in their nodes' first user role.
QString const kindProject = QStringLiteral("Project");
QString const kindSchematic = QStringLiteral("Schematics");
QString const kindSheet = QStringLiteral("Schematic");
QString const kindBoard = QStringLiteral("Board");

// A missing node and a node without that role both give an empty kind, which MenuForKind maps to
// the empty-area menu.
QString KindOf(QTreeWidgetItem const* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Bold starts above the half-way weight between normal (50) and demi-bold (63).
constexpr int BoldFrom = 57;

} // namespace

TProjectNavigatorWidget::TProjectNavigatorWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);

    // The string may name a signal as well as a slot. SIGNAL(...) chains triggered straight to the
    // widget's own signal, while SLOT(...) calls a slot that adds the path first. A null string
    // leaves the action unconnected.
    auto make = [this](char const* slot) {
        auto* action = new QAction(this);
        if (slot)
            connect(action, SIGNAL(triggered()), this, slot);
        return action;
    };
    actNewProject = make(SIGNAL(sigNewProject()));
    actOpenProject = make(SIGNAL(sigOpenProject()));
    // Renaming a project is not offered: the action is in no menu and reaches nothing.
    actRenameProject = make(nullptr);
    actProjectNotes = make(SLOT(slotProjectInfo()));
    actCloseProject = make(SLOT(slotCloseProject()));
    actAddSchPage = make(SLOT(slotAddSchPage()));
    actOpenSchPage = make(SLOT(slotOpenSchPage()));
    actRenameSchPage = make(SLOT(slotRenameSchPage()));
    actDeleteSchPage = make(SLOT(slotDeleteSchPage()));
    actNotesSchPage = make(SLOT(slotNotesSchematic()));
    actAddBoard = make(SLOT(slotAddBoard()));
    actOpenBoard = make(SLOT(slotOpenBoard()));
    actRenameBoard = make(SLOT(slotRenameBoard()));
    actDeleteBoard = make(SLOT(slotDeleteBoard()));
    actNotesBoard = make(SLOT(slotNotesBoard()));

    menuEmpty = new QMenu(this);
    menuEmpty->addActions({actNewProject, actOpenProject});
    menuProject = new QMenu(this);
    // Add PCB always sits in the project menu. contextMenuEvent disables it for a project that
    // already has a board.
    menuProject->addActions({actAddSchPage, actAddBoard});
    menuProject->addSeparator();
    menuProject->addActions({actProjectNotes, actCloseProject});
    menuSchematic = new QMenu(this);
    menuSchematic->addAction(actAddSchPage);
    menuSchPage = new QMenu(this);
    menuSchPage->addActions({actOpenSchPage, actRenameSchPage, actNotesSchPage, actDeleteSchPage});
    menuBoard = new QMenu(this);
    menuBoard->addActions({actOpenBoard, actNotesBoard, actDeleteBoard});

    connect(this, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this, SLOT(slotClickItem(QTreeWidgetItem*, int)));
    connect(this, SIGNAL(itemDoubleClicked(QTreeWidgetItem*, int)), this,
            SLOT(slotDoubleClickItem(QTreeWidgetItem*, int)));
    // Called once here so the actions and titles have their texts before any menu can be shown.
    UpdateTranslate();
}

// Each top-level node is taken out, always from index 0 because the rest shift down.
// takeTopLevelItem detaches a node and its children without deleting them, whereas the tree would
// delete every node it still holds.
TProjectNavigatorWidget::~TProjectNavigatorWidget()
{
    // The nodes belong to the project objects, which may outlive the tree.
    while (topLevelItemCount() > 0)
        takeTopLevelItem(0);
}

void TProjectNavigatorWidget::UpdateTranslate()
{
    // Only the dock takes the title: before the tree is put in it the parent is the main window.
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->setWindowTitle(tr("Projects"));
    // The tree's own title is set too, whether or not it sits in a dock.
    setWindowTitle(tr("Projects"));
    actNewProject->setText(tr("New project..."));
    actOpenProject->setText(tr("Open project..."));
    actRenameProject->setText(tr("Rename..."));
    actProjectNotes->setText(tr("Notes..."));
    actCloseProject->setText(tr("Close"));
    actAddSchPage->setText(tr("Add schematic page..."));
    actOpenSchPage->setText(tr("Open"));
    actRenameSchPage->setText(tr("Rename..."));
    actDeleteSchPage->setText(tr("Delete..."));
    actNotesSchPage->setText(tr("Notes..."));
    actAddBoard->setText(tr("Add PCB..."));
    actOpenBoard->setText(tr("Open"));
    actRenameBoard->setText(tr("Rename..."));
    actDeleteBoard->setText(tr("Delete..."));
    actNotesBoard->setText(tr("Notes..."));
}

QString TProjectNavigatorWidget::ActiveProjectPath() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        // The first top-level node heavier than BoldFrom is taken as the active one. Later bold
        // nodes are not looked at.
        if (item->font(0).weight() > BoldFrom)
            return item->toolTip(0);
    }
    return QString();
}

QString TProjectNavigatorWidget::CurrentProjectPath() const
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return QString();
    // Climbs from a sheet or board node through its parents to the top-level project node, whose
    // tooltip holds the path. A project node stops here at once.
    while (item->parent())
        item = item->parent();
    return item->toolTip(0);
}

void TProjectNavigatorWidget::AddProjectItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    addTopLevelItem(item);
    item->setExpanded(true);
}

QMenu* TProjectNavigatorWidget::MenuForKind(QString const& kind) const
{
    if (kind == kindProject)
        return menuProject;
    if (kind == kindSchematic)
        return menuSchematic;
    if (kind == kindSheet)
        return menuSchPage;
    if (kind == kindBoard)
        return menuBoard;
    return menuEmpty;
}

void TProjectNavigatorWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The viewport hands the event on with its own coordinates.
    QTreeWidgetItem* item = itemAt(event->pos());
    const QString kind = KindOf(item);
    if (kind == kindProject) {
        actAddBoard->setEnabled(true);
        // Add PCB is re-enabled for each project menu, then turned off if any child is a board. So
        // this menu offers a board only to a project without one.
        for (int i = 0; i < item->childCount(); ++i) {
            if (KindOf(item->child(i)) == kindBoard)
                actAddBoard->setEnabled(false);
        }
    }
    // Any other kind, including a click on empty space, shows the empty-area menu with New and
    // Open project.
    MenuForKind(kind)->exec(event->globalPos());
}

QString TProjectNavigatorWidget::CurrentName() const
{
    QTreeWidgetItem* item = currentItem();
    return item ? item->text(0) : QString();
}

void TProjectNavigatorWidget::slotProjectInfo()
{
    // The path is read when the action fires, from whatever node is current then. With no current
    // node the signal carries an empty path.
    emit sigProjectInfo(CurrentProjectPath());
}

void TProjectNavigatorWidget::slotCloseProject()
{
    emit sigCloseProject(CurrentProjectPath());
}

void TProjectNavigatorWidget::slotAddSchPage()
{
    emit sigAddSchPage(CurrentProjectPath());
}

void TProjectNavigatorWidget::slotOpenSchPage()
{
    // The sheet is named only by its displayed text. Two sheets with the same text in one project
    // therefore send the same signal.
    emit sigOpenSchPage(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotRenameSchPage()
{
    emit sigRenameSchPage(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotDeleteSchPage()
{
    emit sigDeleteSchPage(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotNotesSchematic()
{
    emit sigNotesSchematic(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotAddBoard()
{
    emit sigAddBoard(CurrentProjectPath());
}

void TProjectNavigatorWidget::slotOpenBoard()
{
    emit sigOpenBoard(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotRenameBoard()
{
    emit sigRenameBoard(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotDeleteBoard()
{
    emit sigDeleteBoard(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotNotesBoard()
{
    emit sigNotesBoard(CurrentProjectPath(), CurrentName());
}

void TProjectNavigatorWidget::slotClickItem(QTreeWidgetItem*, int) {}

void TProjectNavigatorWidget::slotDoubleClickItem(QTreeWidgetItem* item, int column)
{
    const QString kind = KindOf(item);
    // Only sheet and board nodes react to a double click. The name sent is the clicked node's text
    // in the clicked column, while the path comes from the current node.
    if (kind == kindSheet)
        emit sigOpenSchPage(CurrentProjectPath(), item->text(column));
    else if (kind == kindBoard)
        emit sigOpenBoard(CurrentProjectPath(), item->text(column));
}
