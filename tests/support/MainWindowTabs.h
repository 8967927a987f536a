// Shared by the tests of the project program's window: the window shown and active, its editor
// tabs in the order they were opened, and the editor of a kind among them.
#pragma once

#include "application/mainwindow/TMdiArea.h"
#include "programs/projectFabrin/TProjectFabrin.h"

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

} // namespace MainWindowTabs
