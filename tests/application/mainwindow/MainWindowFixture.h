// The main window and editor stand-ins shared by the main-window tests: an editor records every call
// the main window makes on it, and the window is set up as the two programs set up theirs.
#pragma once

#include "application/Selvane.h"
#include "application/TSettings.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMainWindow.h"
#include "application/mainwindow/TMdiArea.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {

// Every call the main window makes on an editor, in order, shared by all editors of a test.
QStringList calls;

// An editor as the editor library builds one: a widget with its own menus, toolbars, docks and
// status-bar widgets.
class TTestEditor : public QWidget, public TAbstractSubWindow
{
    Q_OBJECT
public:
    TTestEditor(const QString& name, int docks, int toolbars, int statusWidgets,
                Qt::DockWidgetAreas areas = Qt::AllDockWidgetAreas)
        : QWidget(nullptr)
        , TAbstractSubWindow(Selvane::ProgramProject)
    {
        setObjectName(name);
        setWindowTitle(name);
        menus << new QMenu(name + " Edit", this) << new QMenu(name + " Tools", this);
        for (int i = 0; i < docks; ++i) {
            auto* dock = new QDockWidget(QString("%1 dock %2").arg(name).arg(i), this);
            dock->setObjectName(dock->windowTitle());
            dock->setAllowedAreas(areas);
            dock->setWidget(new QLabel(dock->windowTitle(), dock));
            this->docks << dock;
        }
        for (int i = 0; i < toolbars; ++i) {
            auto* toolbar = new QToolBar(QString("%1 toolbar %2").arg(name).arg(i), this);
            toolbar->setObjectName(toolbar->windowTitle());
            toolbar->addAction("x");
            this->toolbars << toolbar;
        }
        for (int i = 0; i < statusWidgets; ++i)
            this->statusWidgets << new QLabel(QString("%1 status %2").arg(name).arg(i), this);
    }

    // The editor owns its widgets wherever the main window placed them.
    ~TTestEditor() override
    {
        qDeleteAll(this->docks);
        qDeleteAll(this->toolbars);
        qDeleteAll(this->statusWidgets);
        qDeleteAll(menus);
    }

    void UpdateTranslate() override { calls << objectName() + " translate"; }
    void UpdateTheme() override { calls << objectName() + " theme"; }
    void UpdateGridsFromReg() override { calls << objectName() + " grids"; }
    void UpdateColorFromReg() override { calls << objectName() + " colors"; }
    void UpdateToolsFromReg() override { calls << objectName() + " tools"; }
    void UpdateFonts() override { calls << objectName() + " fonts"; }
    void UpdateHotkeys(const QStringList& hotkeys) override
    {
        calls << objectName() + " hotkeys";
        received = hotkeys;
    }
    Selvane::SubWindow SubWindowKind() override { return kind; }
    void SubWindowActivated() override { calls << objectName() + " activated"; }
    void SubWindowDeactivated() override
    {
        TAbstractSubWindow::SubWindowDeactivated();
        calls << objectName() + " deactivated";
    }
    void Print() override {}
    void Export() override {}
    void Save() override {}
    void SetObjectActive(bool on) override { calls << objectName() + (on ? " object on" : " object off"); }

    QStringList received;
    Selvane::SubWindow kind = Selvane::SubWindowSchematic;

signals:
    void sigCloseSubWindow(TAbstractSubWindow*);

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit sigCloseSubWindow(this);
        QWidget::closeEvent(event);
    }
};

// A program's main window as the two programs derive theirs.
class TTestMainWindow : public TMainWindow
{
    Q_OBJECT
public:
    TTestMainWindow()
    {
        navigatorDock = new QDockWidget("Navigator", this);
        navigatorDock->setObjectName("navigator");
        addDockWidget(Qt::LeftDockWidgetArea, navigatorDock);
        actNavigator = navigatorDock->toggleViewAction();
        menuFile->addAction(actNew);
        tbFile->addAction(actNew);
        addToolBar(tbFile);
        menuSettings->addMenu(menuLanguage);
        UpdateHotkeys();
        UpdateTranslate();
        resize(900, 700);
    }

    QMdiSubWindow* Add(TTestEditor* editor)
    {
        connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), this,
                SLOT(slotCloseSubWindow(TAbstractSubWindow*)));
        OpenSubWindow(editor);
        return mdiArea->subWindowList(QMdiArea::CreationOrder).last();
    }

    QStringList MenuBarTitles() const
    {
        QStringList titles;
        for (QAction* action : menuBar()->actions())
            titles << action->text();
        return titles;
    }

    bool InWindow(QWidget* widget) const { return widget->parentWidget() && widget->isVisibleTo(const_cast<TTestMainWindow*>(this)); }
};

// Presses a button of the modal dialog that the next event-loop turn finds open.
inline void PressInModal(QDialogButtonBox::StandardButton which)
{
    QTimer::singleShot(0, [which] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        if (auto* box = modal->findChild<QDialogButtonBox*>())
            box->button(which)->click();
        else
            static_cast<QDialog*>(modal)->done(0);
    });
}

// Shows the window and waits until it is the active window, as the user's desktop makes it.
inline bool ShowActive(TMainWindow& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline QSettings* Store()
{
    return TSettings::Store();
}

} // namespace
