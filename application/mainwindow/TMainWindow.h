// The multi-document main window that both working programs derive theirs from: tabbed editors,
// the common menus and actions, hotkeys, and the merging of the active editor's widgets.
#pragma once

#include "application/ApplicationExport.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QDockWidget;
class QMdiSubWindow;
class QMenu;
class QSignalMapper;
class QToolBar;
class TAbstractSubWindow;
class TDlgNewVersion;
class TMdiArea;

class APPLICATION_EXPORT TMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    // Subclasses override both and call these first.
    virtual void UpdateTranslate();
    virtual void UpdateTheme();

    void UpdateHotkeys();
    void OpenSubWindow(QWidget* widget);

    // Installs the dark or light style sheet, then re-themes the window and every editor.
    void SetTheme(bool dark);

    // The window's geometry, maximized state and toolbar toggles under a program's settings group
    // (regLibFabrin or regProjFabrin). Loading is what first shows the window.
    void SaveMainWindowState(const QString& group);
    void LoadMainWindowState(const QString& group);

    // The editors among the tabs, in the order the tabs were created.
    QList<TAbstractSubWindow*> SubWindows() const;

    TMdiArea* mdiArea = nullptr;
    TAbstractSubWindow* activeSubWindow = nullptr;
    QSignalMapper* windowMapper = nullptr;
    QMdiSubWindow* currentTab = nullptr;
    QMdiSubWindow* previousTab = nullptr;
    TDlgNewVersion* dlgNewVersion = nullptr;
    QDockWidget* navigatorDock = nullptr;

    QMenu* menuFile = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuToolbars = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* menuUtilities = nullptr;
    QMenu* menuWindow = nullptr;
    QMenu* menuHelp = nullptr;

    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actSaveAll = nullptr;
    QAction* actPrint = nullptr;
    QAction* actImport = nullptr;
    QAction* actExport = nullptr;
    QAction* actClose = nullptr;
    QAction* actCloseAll = nullptr;
    QAction* actQuit = nullptr;

    QToolBar* tbFile = nullptr;
    QAction* actNavigator = nullptr;
    QAction* actTbFile = nullptr;
    QAction* actTbEdit = nullptr;
    QAction* actTbView = nullptr;
    QAction* actTbTools = nullptr;

    QMenu* menuLanguage = nullptr;
    QAction* actEnglish = nullptr;
    QAction* actRussian = nullptr;
    QMenu* menuTheme = nullptr;
    QAction* actDark = nullptr;
    QAction* actLight = nullptr;
    QMenu* menuScale = nullptr;
    QAction* actScaleX1 = nullptr;
    QAction* actScaleX2 = nullptr;

    QAction* actToolsSetup = nullptr;
    QAction* actDirectories = nullptr;
    QAction* actColors = nullptr;
    QAction* actFonts = nullptr;
    QAction* actHelp = nullptr;
    QAction* actSupport = nullptr;
    QAction* actUpdate = nullptr;
    QAction* actAbout = nullptr;
    QAction* actHotkeys = nullptr;
    QAction* actNextTab = nullptr;
    QAction* actPrevTab = nullptr;
    QAction* actLastTab = nullptr;

signals:
    void sigSubWindowChanged(QString);

public slots:
    // Settings, help and update entries (TMainWindowSettings.cpp).
    void slotToolsSetup();
    void slotDirectories();
    void slotColors();
    void slotFonts();
    void slotHotkeys();
    void slotHelp();
    void slotSupport();
    void slotUpdate();
    void slotAbout();

    // Tabs and the Window menu.
    void slotCloseSubWindow(TAbstractSubWindow* editor);
    void slotSubWindowActivated(QMdiSubWindow* window);
    void slotLastTabActivate();
    void slotSelectSubWindowFromMenu(QWidget* window);
    void slotUpdateMenuWindow();
    void slotUpdGridsOnTabs();

    void slotLang();
    void slotTheme();
    void slotInterfaceScale();

    void slotSetStatusText(QString text);
    void slotClearStatusText();

protected:
    void changeEvent(QEvent* event) override;

private:
    void TakeUpActiveTab();
    void DeactivateSubWindow();
    void RemoveSubWindowWidgets(TAbstractSubWindow* editor);
    void PlaceSubWindowWidgets(TAbstractSubWindow* editor);
    // The triggered entry of a two-entry choice stays checked and the other is unchecked, so the
    // menu shows the choice in force even when the checked entry is chosen again.
    static void CheckChoice(QAction* chosen, QAction* other);
};
