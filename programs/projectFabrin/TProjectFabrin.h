// The main window of the project program: the open projects, the project tree in its dock, the
// browsers, the autosave timer, the menus and the file actions, and the schematic and board tabs.
#pragma once

#include "application/mainwindow/TMainWindow.h"

#include <QList>
#include <QString>

class QCloseEvent;
class QTimer;
class TBoard;
class TDlgCmpBrowser;
class TDlgPkgBrowser;
class TLibModel;
class TProject;
class TProjectEditor;
class TProjectNavigatorWidget;
class TSchPage;
class TSchematic;

class TProjectFabrin : public TMainWindow
{
    Q_OBJECT
public:
    explicit TProjectFabrin(QWidget* parent = nullptr);
    ~TProjectFabrin() override;

    void UpdateTranslate() override;
    void UpdateTheme() override;
    void UpdateFileActions();
    // Creates the component and package browsers; the model is not used.
    void SetLibModel(TLibModel* model);
    // The open project whose node's tool tip is exactly the path, or null.
    TProject* FindProject(QString const& path) const;
    TSchPage* FindSchPage(QString const& projectPath, QString const& name) const;
    TBoard* FindBoard(QString const& projectPath, QString const& name) const;

    // Editor tabs (sheets, board and pairing).
    void SetupNewEditor(TProjectEditor* editor, TProjectEditor* partner);
    QWidget* CreateBoardEditor(TBoard* board, TProjectEditor* partner);
    QWidget* CreateSchematicEditor(TSchematic* schematic, TProjectEditor* partner, QString const& name);

    // The open projects in the order they were opened or created; the window owns them.
    QList<TProject*> projects;
    QTimer* autoSaveTimer = nullptr;
    TDlgCmpBrowser* cmpBrowser = nullptr;
    TDlgPkgBrowser* pkgBrowser = nullptr;
    QAction* actDefTags = nullptr;
    QAction* actAutoSave = nullptr;
    QDockWidget* projectDock = nullptr;
    TProjectNavigatorWidget* navigator = nullptr;

public slots:
    void UpdateTitle();
    void slotRenameProject(QString projectPath);
    void slotProjectInfo(QString projectPath);
    void slotCloseProject(QString projectPath);
    void slotAddSchPage(QString projectPath);
    void slotOpenSchPage(QString projectPath, QString name);
    void slotRenameSchPage(QString projectPath, QString name);
    void slotDeleteSchPage(QString projectPath, QString name);
    void slotNotesSchPage(QString projectPath, QString name);
    void slotAddBoard(QString projectPath);
    void slotOpenBoard(QString projectPath, QString name);
    void slotRenameBoard(QString projectPath, QString name);
    void slotDeleteBoard(QString projectPath, QString name);
    void slotNotesBoard(QString projectPath, QString name);
    void slotActiveProjectChanged();
    void slotShowOnPcb(TProject* project);
    void slotNew();
    void slotOpen();
    void slotSave();
    void slotSaveAs();
    void slotSaveAll();
    void slotPrint();
    void slotExport();
    void slotImport();
    void slotClose();
    void slotCloseAll();
    void slotDlgResPar();
    void slotDlgResDiv();
    void slotDlgResColor();
    void slotDlgFilter();
    void slotDlgAutoSave();
    void slotAutoSaveTimeout();
    void slotDefTags();
    void slotSaveOnClose(QString projectPath);
    void slotTabClosed(TAbstractSubWindow* tasw);

protected:
    void closeEvent(QCloseEvent* event) override;
};
