// The main window of the project program: the open projects, the project tree in its dock, the
// browsers, the autosave timer, the menus and the file actions, and the schematic and board tabs.
#pragma once

#include "application/mainwindow/TMainWindow.h"

#include <QHash>
#include <QList>
#include <QString>

class QCloseEvent;
class QMdiSubWindow;
class QSplashScreen;
class QTimer;
class TBoard;
class TCalculators;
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
    // The File actions' texts and enabled states, after what is open and what is unsaved.
    void UpdateFileActions();
    // The project the File actions work on: that of the current editor tab, else the active
    // one, else, with no editor tab, the project of the tree's current node; null when none.
    TProject* FileActionsProject() const;
    // Creates the component and package browsers; the model is not used.
    void SetLibModel(TLibModel* model);
    // The open project whose node's tool tip is exactly the path, or null.
    TProject* FindProject(QString const& path) const;
    TSchPage* FindSchPage(QString const& projectPath, QString const& name) const;
    TBoard* FindBoard(QString const& projectPath, QString const& name) const;

    // Opens a project file and lists it, locked for this program; null for an empty or missing path,
    // a project already open here or in another running program, or one whose files cannot be read
    // whole (said in a box).
    TProject* OpenProject(QString const& path);
    // Asks about the editors with unsaved changes and the projects changed in the tree; true when
    // closing may go on (nothing unsaved, all saved, or discarded).
    bool TestChangesBeforeChanges();
    // Writes all three files; a failure is told in a box naming the project and the reason. After
    // a success the project's editors no longer count as changed.
    bool SaveProject(TProject* project);
    // Saves the project under a new path, its lock going along; refused for the path of another open
    // project, here or in another running program, and a failed write keeps the old path. True when
    // saved; files that did not read and stay under the old name are told in a box.
    bool SaveProjectAs(TProject* project, QString const& path);
    // The project editors of a project (of all projects for null), in tab creation order.
    QList<TProjectEditor*> ProjectEditors(TProject* project) const;
    // Marks a project changed through the tree; it counts as changed until it is saved.
    void SetTreeChanged(TProject* project);

    // The session: the open projects under "ProjectFabrin/Session".
    void SaveSession();
    void LoadSession(QSplashScreen* splash);
    // The backup path of a project file: "_bkp" before ".kpr".
    static QString BackupPath(QString const& path);
    // True when the project's backup is open as a project of its own: no autosave of the project
    // writes or removes its files then.
    bool BackupOpen(TProject* project) const;
    // A project file's path, absolute, with the folders as the system spells them and native
    // separators: the one form under which a project is found, listed and kept in the session.
    static QString CanonicalPath(QString const& path);
    // True when an editor of the project has unsaved changes or its tree was changed.
    bool HasUnsavedChanges(TProject* project) const;

    // Editor tabs (sheets, board and pairing).
    void SetupNewEditor(TProjectEditor* editor, TProjectEditor* partner);
    QWidget* CreateBoardEditor(TBoard* board, TProjectEditor* partner);
    QWidget* CreateSchematicEditor(TSchematic* schematic, TProjectEditor* partner, QString const& name);

    // The open projects in the order they were opened or created; the window owns them.
    QList<TProject*> projects;
    // Projects whose sheets or board were added, renamed or deleted since their last save.
    QList<TProject*> treeChanged;
    // The last autosave failure told for each project path, so that it is told only once.
    QHash<QString, QString> autoSaveFailures;
    QTimer* autoSaveTimer = nullptr;
    TDlgCmpBrowser* cmpBrowser = nullptr;
    TDlgPkgBrowser* pkgBrowser = nullptr;
    QAction* actDefTags = nullptr;
    QAction* actAutoSave = nullptr;
    QDockWidget* projectDock = nullptr;
    TProjectNavigatorWidget* navigator = nullptr;
    // The four calculators of the Utilities menu, owned through the window.
    TCalculators* calculators = nullptr;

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

    // File > Quit: ends the program unless the user cancels the unsaved-changes question.
    void slotQuit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The project of the current editor tab, or null.
    TProject* EditorProject() const;
    // A project just listed becomes the tree's current node while no editor tab is open, so that
    // the File actions work on it; they follow at once.
    void ShowListed(TProject* project);
    // Takes an editor tab out of the window and deletes it, without asking.
    void CloseEditorWindow(QMdiSubWindow* window);
    // Tells of a backup that holds unsaved work and keeps it aside; with the user's "Yes" the
    // project is opened again with its content, as unsaved work, and given in place of `project`.
    TProject* TakeUpNewerBackup(TProject* project);
    // The project read from the backup kept as `aside`, listed in place of `project` under its
    // path and backed up under its own names at once; null, told in a box, when that backup does
    // not read. Its sheets or board that do not read are told, and the project's own take their place.
    TProject* TakeUpBackup(TProject* project, QString const& aside);
    // A set of backup files named in the quotes of a message by the files it has, under the names
    // of `asPath` (by default its own; see TProjectBackup::NamingFiles): several files read as
    // several quoted names.
    static QString QuotedSetName(QString const& setPath, QString const& asPath = QString());
    // Takes a project out of the window and deletes it once nothing of it is left unsaved (saved,
    // or let go by the user's answer); the files its autosave wrote go too.
    void ForgetProject(TProject* project);
    // Writes the project file and, with `all`, its other files; a failure is told in a box.
    bool WriteProject(TProject* project, bool all);
    // Writes notes changed in the tree: at once when nothing else is unsaved (the project file
    // alone with `projectFileOnly`), else as the user says.
    void SaveNotes(TProject* project, bool projectFileOnly = false);
};
