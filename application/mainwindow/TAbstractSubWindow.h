// The interface of every editor window shown as a tab of the main window: what the main window
// merges into itself while the editor is active, and the reloads it asks of every editor.
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVector>

class QDockWidget;
class QMenu;
class QToolBar;
class QWidget;

class APPLICATION_EXPORT TAbstractSubWindow
{
public:
    explicit TAbstractSubWindow(Selvane::Program program);
    virtual ~TAbstractSubWindow();

    virtual void UpdateTranslate();
    virtual void UpdateTheme();
    virtual void UpdateColorFromReg();
    virtual void UpdateGridsFromReg();
    virtual void UpdateToolsFromReg();
    virtual void UpdateFonts();
    virtual void UpdateHotkeys(const QStringList& hotkeys);
    virtual Selvane::SubWindow SubWindowKind() = 0;
    virtual void SubWindowActivated();
    virtual void SubWindowDeactivated();
    virtual void Print() = 0;
    virtual void Export() = 0;
    virtual void Save() = 0;
    virtual void SetObjectActive(bool active);

    Selvane::Program program;
    bool active = false;
    // Owned by the editor; the main window only places and removes them.
    QList<QMenu*> menus;
    QList<QToolBar*> toolbars;
    QList<QDockWidget*> docks;
    QList<QWidget*> statusWidgets;
    // Written at each deactivation: one entry per dock, then one per toolbar.
    QVector<bool> shownState;
    QVector<QByteArray> dockGeometry;
    bool hasChanges = false;
};
