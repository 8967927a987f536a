// Shared by the tests of the project editors' property panel: the editor in a window as the
// program shows it, with its panel docked beside the view and its menus in the menu bar, so that
// a test clicks rows and takes Edit > Undo from the menu as the user does.
#pragma once

#include "platform/editor/TProjectEditor.h"
#include "properties/panel/TPropertyWidget.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

// The set the editor's panel shows now, when it is of that class.
template <class Set>
Set* Shown(TProjectEditor& editor)
{
    return qobject_cast<Set*>(editor.PropertyPanel()->current);
}

class EditorWindow
{
public:
    explicit EditorWindow(TProjectEditor* editor)
        : editor(editor)
    {
        window.setCentralWidget(editor);
        for (QDockWidget* dock : editor->docks)
            window.addDockWidget(Qt::RightDockWidgetArea, dock);
        for (QMenu* menu : editor->menus)
            window.menuBar()->addMenu(menu);
        window.resize(1000, 700);
        window.show();
        window.activateWindow();
    }

    // The editor goes first, while the docks of its panel are still there.
    ~EditorWindow() { delete editor.data(); }

    bool Active() { return QTest::qWaitForWindowActive(&window); }

    // Clicks the menu bar's Edit and then its first entry, Undo.
    void Undo()
    {
        QMenu* edit = editor->menus.first();
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        QAction* undo = edit->actions().first();
        QVERIFY(undo->isEnabled());
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(undo).center());
        QTRY_VERIFY(!edit->isVisible());
    }

    QMainWindow window;
    QPointer<TProjectEditor> editor;
};
