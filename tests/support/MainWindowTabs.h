// Shared by the tests of the project program's window: the window shown and active, its editor
// tabs in the order they were opened, and the editor of a kind among them.
#pragma once

#include "application/mainwindow/TMdiArea.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include <QMdiSubWindow>
#include <QtTest>

namespace MainWindowTabs {

// Shows the window at a usual size and waits until it is the active one.
inline bool ShowActive(TProjectFabrin& window)
{
    window.resize(900, 600);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline QList<QMdiSubWindow*> Tabs(TProjectFabrin& window)
{
    return window.mdiArea->subWindowList(QMdiArea::CreationOrder);
}

// The first tab's editor of that kind, or null.
template <class Editor>
Editor* TabEditor(TProjectFabrin& window)
{
    for (QMdiSubWindow* tab : Tabs(window))
        if (auto* editor = qobject_cast<Editor*>(tab->widget()))
            return editor;
    return nullptr;
}

// Double-clicks the tree's node of that name, as the user opens a sheet or a board.
inline void DoubleClickNode(TProjectFabrin& window, QString const& name)
{
    const QList<QTreeWidgetItem*> found =
        window.navigator->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    QCOMPARE(found.size(), 1);
    QTreeWidgetItem* node = found.first();
    for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    window.navigator->scrollToItem(node);
    const QPoint centre = window.navigator->visualItemRect(node).center();
    QTest::mouseClick(window.navigator->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(window.navigator->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Opens the project without a library model, shows the window and double-clicks the tree's node
// of that name; false with a failed check when any of it fails.
inline bool OpenNode(TProjectFabrin& window, QString const& path, QString const& name)
{
    window.SetLibModel(nullptr);
    [&] {
        QVERIFY(window.OpenProject(path));
        QVERIFY(ShowActive(window));
        DoubleClickNode(window, name);
    }();
    return !QTest::currentTestFailed();
}

} // namespace MainWindowTabs
