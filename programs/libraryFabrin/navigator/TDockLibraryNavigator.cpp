/*
 * A library-navigator dock: a tree of libraries, each with folders of elements and aliases, plus a
 * search line that hides what does not match. Twenty-three actions are created once, labelled from
 * one table by position, and shared by six context menus. Clicks, context menus and activation
 * report the library's file path, kept in the top-level item's tooltip, through
 * sigActiveLibraryChanged. The menu, Delete key and activation choose their action from the item's
 * parent text or its UserRole kind, then trigger it.
 */
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include "platform/tools/TSearchLine.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The labels of the actions in member order; the navigator's texts live in QDockWidget's context.
const char* const actionLabels[] = {
    QT_TRANSLATE_NOOP("QDockWidget", "Rename/remove..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Statistics..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Close"),
    QT_TRANSLATE_NOOP("QDockWidget", "Close all"),
    QT_TRANSLATE_NOOP("QDockWidget", "Notes..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Create new component..."),
    QT_TRANSLATE_NOOP("QDockWidget", "New alias..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Create new package..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Add existing component..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Add existing package..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Edit"),
    QT_TRANSLATE_NOOP("QDockWidget", "Edit..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Edit"),
    QT_TRANSLATE_NOOP("QDockWidget", "Rename..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Rename..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Rename..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Copy..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Copy..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Delete..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Delete..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Components..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Delete..."),
    QT_TRANSLATE_NOOP("QDockWidget", "Aliases..."),
};

// Uses the same context as the QDockWidget::tr calls below, so one translation catalogue covers
// them all.
QString Translated(const char* text)
{
    return QCoreApplication::translate("QDockWidget", text);
}

// Walks up to the library item; null in gives null out.
QTreeWidgetItem* TopLevelOf(QTreeWidgetItem* item)
{
    while (item && item->parent())
        item = item->parent();
    return item;
}

QString KindOf(QTreeWidgetItem const* item)
{
    // The kind is stored as a string in column 0 under Qt::UserRole, such as "Component",
    // "Package" or "Alias".
    return item->data(0, Qt::UserRole).toString();
}

// Capitalised containment: the search ignores case in both texts.
bool Matches(QTreeWidgetItem const* item, QString const& upperText)
{
    // The caller passes text that is already upper-case.
    return item->text(0).toUpper().contains(upperText);
}

} // namespace

TDockLibraryNavigator::TDockLibraryNavigator(QWidget* parent)
    : QDockWidget(parent)
{
    // With no features the dock can be neither closed, moved nor floated.
    setFeatures(QDockWidget::NoDockWidgetFeatures);

    tree = new QTreeWidget();
    tree->header()->hide();
    // String-based connections are checked only at run time, so a mistyped signature fails
    // silently.
    connect(tree, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this, SLOT(slotItemClicked(QTreeWidgetItem*, int)));
    connect(tree, SIGNAL(itemActivated(QTreeWidgetItem*, int)), this,
            SLOT(slotItemActivated(QTreeWidgetItem*, int)));

    searchLine = new TSearchLine(this);
    // textEdited fires only on user edits, not on clear(), which is why AddLibraryItem calls the
    // slot itself.
    connect(searchLine, SIGNAL(textEdited(QString)), this, SLOT(slotSearchTextChanged(QString)));

    auto* container = new QWidget();
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    layout->addWidget(searchLine);
    setWidget(container);

    // Without a main window the dock keeps its actions itself.
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;
    QAction** members[] = {&actRenameLibrary, &actStatistics, &actCloseLibrary, &actCloseAll,
                         &actNotesLibrary, &actCreateComponent, &actCreateAlias, &actCreatePackage,
                         &actAddComponent, &actAddPackage, &actOpenComponent, &actOpenAlias,
                         &actOpenPackage, &actRenameComponent, &actRenameAlias, &actRenamePackage,
                         &actCopyComponent, &actCopyPackage, &actDeleteComponent, &actDeletePackage,
                         &actCompsByPackage, &actDeleteAlias, &actAliases};
    // Each action is made once; several menus below share the same action object.
    for (QAction** member : members)
        *member = new QAction(owner);

    menuLibrary = new QMenu(this);
    menuLibrary->addActions({actCreateComponent, actAddComponent});
    menuLibrary->addSeparator();
    menuLibrary->addActions({actCreatePackage, actAddPackage});
    menuLibrary->addSeparator();
    menuLibrary->addActions({actStatistics, actNotesLibrary});
    menuLibrary->addSeparator();
    menuLibrary->addActions({actRenameLibrary, actCloseLibrary, actCloseAll});

    menuComponents = new QMenu(this);
    menuComponents->addActions({actCreateComponent, actAddComponent});

    menuComponent = new QMenu(this);
    menuComponent->addActions({actOpenComponent, actRenameComponent, actCopyComponent, actDeleteComponent});
    menuComponent->addSeparator();
    menuComponent->addActions({actCreateAlias, actAliases});

    menuPackages = new QMenu(this);
    menuPackages->addActions({actCreatePackage, actAddPackage});

    menuPackage = new QMenu(this);
    menuPackage->addActions({actOpenPackage, actCompsByPackage, actRenamePackage, actCopyPackage, actDeletePackage});

    menuAlias = new QMenu(this);
    menuAlias->addActions({actOpenAlias, actRenameAlias, actDeleteAlias});

    // Called last, since it needs both the search line and every action in place.
    UpdateTranslate();
}

TDockLibraryNavigator::~TDockLibraryNavigator() = default;

QList<QAction*> TDockLibraryNavigator::Actions() const
{
    return {actRenameLibrary, actStatistics, actCloseLibrary, actCloseAll, actNotesLibrary,
            actCreateComponent, actCreateAlias, actCreatePackage, actAddComponent, actAddPackage,
            actOpenComponent, actOpenAlias, actOpenPackage, actRenameComponent, actRenameAlias,
            actRenamePackage, actCopyComponent, actCopyPackage, actDeleteComponent, actDeletePackage,
            actCompsByPackage, actDeleteAlias, actAliases};
}

void TDockLibraryNavigator::UpdateTranslate()
{
    setWindowTitle(QDockWidget::tr("Libraries"));
    searchLine->UpdateTranslate();
    const QList<QAction*> actions = Actions();
    // Expects Actions() to hold exactly as many entries as actionLabels, which is 23.
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setText(Translated(actionLabels[i]));
}

QString TDockLibraryNavigator::CurrentItemText() const
{
    QTreeWidgetItem* item = tree->currentItem();
    return item ? item->text(0) : QString();
}

QString TDockLibraryNavigator::ParentItemText() const
{
    QTreeWidgetItem* item = tree->currentItem();
    return item && item->parent() ? item->parent()->text(0) : QString();
}

QString TDockLibraryNavigator::CurrentLibraryFileName() const
{
    QTreeWidgetItem* top = TopLevelOf(tree->currentItem());
    // The library's file path is stored as the tooltip of its top-level item.
    return top ? top->toolTip(0) : QString();
}

void TDockLibraryNavigator::AddLibraryItem(QTreeWidgetItem* item, unsigned char state)
{
    if (!item)
        return;
    tree->addTopLevelItem(item);
    tree->setCurrentItem(item);
    // For example, state 5 expands the library and Packages but leaves Components collapsed.
    item->setExpanded(state & 1);
    // The folders are found by position: child 0 is taken as Components and child 1 as Packages.
    if (QTreeWidgetItem* components = item->child(0)) {
        components->setExpanded(state & 2);
        for (int i = 0; i < components->childCount(); ++i) {
            QTreeWidgetItem* component = components->child(i);
            // Components that have aliases always start collapsed, whatever the state bits say.
            if (component->childCount() > 0)
                component->setExpanded(false);
        }
    }
    if (QTreeWidgetItem* packages = item->child(1))
        packages->setExpanded(state & 4);
    emit sigActiveLibraryChanged(item->toolTip(0));
    searchLine->clear();
    // Resets the filter, so items hidden by an earlier search in other libraries show again.
    slotSearchTextChanged(QString());
    tree->setFocus();
}

void TDockLibraryNavigator::slotItemClicked(QTreeWidgetItem* item, int)
{
    if (QTreeWidgetItem* top = TopLevelOf(item))
        emit sigActiveLibraryChanged(top->toolTip(0));
}

void TDockLibraryNavigator::slotItemActivated(QTreeWidgetItem* item, int)
{
    // Library items are ignored; folder items have no matching kind, so nothing is triggered for
    // them.
    if (!item || !item->parent())
        return;
    const QString kind = KindOf(item);
    if (kind == QLatin1String("Component"))
        actOpenComponent->trigger();
    else if (kind == QLatin1String("Package"))
        actOpenPackage->trigger();
    else if (kind == QLatin1String("Alias"))
        actOpenAlias->trigger();
}

void TDockLibraryNavigator::slotSearchTextChanged(QString text)
{
    const QString upper = text.toUpper();
    const bool all = upper.isEmpty();
    // Library items are never hidden; folders, elements and aliases are.
    for (int l = 0; l < tree->topLevelItemCount(); ++l) {
        QTreeWidgetItem* library = tree->topLevelItem(l);
        for (int f = 0; f < library->childCount(); ++f) {
            QTreeWidgetItem* folder = library->child(f);
            bool folderMatch = false;
            for (int e = 0; e < folder->childCount(); ++e) {
                QTreeWidgetItem* element = folder->child(e);
                // For example, searching "smd" hides element "C0805", shows its alias "CAP_SMD",
                // and then shows the element and its folder again through that alias.
                bool match = all || Matches(element, upper);
                for (int a = 0; a < element->childCount(); ++a) {
                    QTreeWidgetItem* alias = element->child(a);
                    const bool aliasMatch = all || Matches(alias, upper);
                    alias->setHidden(!aliasMatch);
                    match = match || aliasMatch;
                }
                element->setHidden(!match);
                folderMatch = folderMatch || match;
            }
            folder->setHidden(!folderMatch);
        }
    }
}

void TDockLibraryNavigator::keyPressEvent(QKeyEvent* event)
{
    // Every other key stops here.
    if (event->key() != Qt::Key_Delete)
        return;
    QTreeWidgetItem* item = tree->currentItem();
    if (!item || !item->parent())
        return;
    const QString parentText = item->parent()->text(0);
    // "Components" contains "Component", so an element under the Components folder triggers the
    // component delete.
    if (parentText.contains(QDockWidget::tr("Component")))
        actDeleteComponent->trigger();
    else if (parentText.contains(QDockWidget::tr("Packages")))
        actDeletePackage->trigger();
}

QMenu* TDockLibraryNavigator::MenuFor(QTreeWidgetItem* item) const
{
    // Only library items have no parent.
    if (!item->parent())
        return menuLibrary;
    const QString components = QDockWidget::tr("Components");
    const QString packages = QDockWidget::tr("Packages");
    const QString text = item->text(0);
    const QString parentText = item->parent()->text(0);
    // Folder texts are checked before parent texts, so a folder item gets the folder menu rather
    // than an element menu.
    if (text.contains(components))
        return menuComponents;
    if (parentText.contains(components))
        return menuComponent;
    if (text.contains(packages))
        return menuPackages;
    if (parentText.contains(packages))
        return menuPackage;
    // Reached only by items whose parent text names neither folder, such as aliases under a
    // component.
    if (KindOf(item) == QLatin1String("Alias"))
        return menuAlias;
    return nullptr;
}

void TDockLibraryNavigator::contextMenuEvent(QContextMenuEvent* event)
{
    // The tree's rectangle in the dock's coordinates; clicks on the title bar or the search line
    // go to the base class.
    const QRect treeRect(tree->mapTo(this, QPoint(0, 0)), tree->size());
    if (!treeRect.contains(event->pos())) {
        QDockWidget::contextMenuEvent(event);
        return;
    }
    // itemAt takes viewport coordinates, so the point is mapped from the dock to the viewport.
    QTreeWidgetItem* item = tree->itemAt(tree->viewport()->mapFrom(this, event->pos()));
    if (!item)
        return;
    // The library becomes active even when the item has no menu.
    emit sigActiveLibraryChanged(TopLevelOf(item)->toolTip(0));
    QMenu* menu = MenuFor(item);
    if (!menu)
        return;
    // The commands read the current item.
    tree->setCurrentItem(item);
    // Blocks until the menu closes; the chosen action fires its own signal.
    menu->exec(event->globalPos());
}
