// The main window of the library program: the open library files and the active one, the library
// navigator, the browsers, the file commands, the session and the component and package editor tabs.
#pragma once

#include "application/mainwindow/TMainWindow.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QCloseEvent;
class QMdiSubWindow;
class QSplashScreen;
class TComponent;
class TComponentEditor;
class TDlgCmpBrowser;
class TDlgPkgBrowser;
class TDockLibraryNavigator;
class TLibModel;
class TLibrary;
class TPackage;

class TLibraryFabrin : public TMainWindow
{
    Q_OBJECT
public:
    explicit TLibraryFabrin(QWidget* parent = nullptr);
    ~TLibraryFabrin() override;

    void UpdateTranslate() override;
    void UpdateTheme() override;
    void UpdateFileActions();

    // The open library whose file is exactly `path`, or null.
    TLibrary* FindLibrary(const QString& path) const;
    // The library holding the navigator's current item, or null.
    TLibrary* ItemLibrary() const;
    void SetActiveLibrary(TLibrary* library);
    // Creates the component and package browsers; the model is already the window's child.
    void SetLibModel(TLibModel* model);

    // Opens a library file and lists it with that navigator state (1 library, 2 components,
    // 4 packages expanded). Null for a library already open (said in a box), a missing file, or
    // one that cannot be read (said in a box; never kept, so no save can overwrite the file).
    TLibrary* OpenLibrary(const QString& path, unsigned char state);
    // The file commands without their file dialogs. Each reports its refusal or failure itself.
    TLibrary* NewLibrary(QString path);
    bool RenameLibrary(TLibrary* library, const QString& newPath);
    bool SetLibraryNotes(TLibrary* library, const QString& notes);
    // Writes the library file; on failure tells the user why and gives false. False as well when
    // another program changed the file and the user did not choose to write over it; the library
    // then stays counted as unsaved.
    bool SaveLibrary(TLibrary* library);
    // Whether the library holds changes that its file does not: its last write failed or was held
    // back, or a symbol was copied into its components.
    bool IsUnsaved(TLibrary* library) const;
    // Whether the library may be written over its file now: yes when the file is still what this
    // program read or last wrote, or when the user, told that another program changed or removed
    // it, chose to write over it. "Keep the file and reload" reads the library again from its file
    // once the running command is over, its unwritten changes dropped; it and Cancel give false.
    bool MayWriteOver(TLibrary* library);

    // Takes an editor tab out of the window and deletes it, without asking about its changes.
    void CloseEditorWindow(QMdiSubWindow* window);
    // Opens the files in order; the first library actually opened becomes active and is returned.
    TLibrary* OpenLibraries(const QStringList& paths);

    // Editor tabs: the tab of an object that has one is brought to the front, else one is made.
    void OpenComponent(TComponent* component);
    void OpenPackage(TPackage* package);
    // The first tab, in creation order, whose editor edits that object; null when none.
    QMdiSubWindow* ComponentEditorWindow(TComponent* component) const;
    QMdiSubWindow* PackageEditorWindow(TPackage* package) const;
    // The library of an editor's object; null for another widget.
    static TLibrary* EditorLibrary(QWidget* widget);

    // Opens the libraries an import wrote, behind a window-modal progress dialog with "Abort". An
    // open library of the same path is replaced only when the user agrees.
    void ReopenImportedLibraries(const QStringList& paths);
    // Adds a component chosen in the browser to the active library (the window takes `copy`), with
    // the packages it brings; refused when its name is a component or alias name there. True
    // when the library was written.
    bool AddComponentCopy(TComponent* copy);
    // Adds a copy of a package chosen in the browser to the active library; true when written.
    bool AddPackageCopy(const TPackage* package);
    // "Library '<name>'", the title of the boxes about one library's contents.
    static QString LibraryTitle(const TLibrary* library);
    // Names one a line after "- " when fewer than 15, else joined with ", ".
    static QString NameList(const QStringList& names);
    // The component editors, in creation order, whose edited object is that component.
    QList<TComponentEditor*> ComponentEditors(TComponent* component) const;

    // Closes a library with its editor tabs, asking about their changes unless `silent` (which
    // drops them). False when nothing was closed: cancelled, or the library could not be written.
    bool CloseLibrary(TLibrary* library, bool silent);
    // Closes every editor tab and library; `final` when the window is going away, so that the
    // question cannot be cancelled. False when nothing was closed.
    bool CloseAll(bool final);
    // File > Quit: asks about the unsaved work as closing the window does, and ends the program
    // only when nothing of it is left unwritten against the user's answer.
    void Quit();

    // The session: the open libraries with their navigator states under "LibraryFabrin/Session".
    void SaveSession();
    void LoadSession(QSplashScreen* splash);
    // A start-up message at the splash screen's bottom left; no splash, no message.
    static void ShowSplashMessage(QSplashScreen* splash, const QString& text);

    // The open libraries in opening order; the window owns them.
    QList<TLibrary*> libraries;
    TLibrary* activeLibrary = nullptr;
    // Where the open and new-library dialogs start.
    QString libraryFolder;
    TDockLibraryNavigator* navigator = nullptr;
    TDlgCmpBrowser* cmpBrowser = nullptr;
    TDlgPkgBrowser* pkgBrowser = nullptr;
    // The open libraries whose last write failed, so that Save and Save All write them again and
    // closing asks about them.
    QList<TLibrary*> unsavedLibraries;

public slots:
    void UpdateTitle();
    void slotRenameLibrary();
    void slotStatistics();
    void slotNotesLibrary();
    void slotCloseLibrary();
    void slotCreateComponent();
    void slotCreateAlias();
    void slotCreatePackage();
    void slotAddComponent();
    void slotAddPackage();
    void slotOpenComponent();
    void slotOpenAlias();
    void slotOpenPackage();
    void slotRenameComponent();
    void slotRenameAlias();
    void slotRenamePackage();
    void slotCopyComponent();
    void slotCopyPackage();
    void slotDeleteComponent();
    void slotDeleteAlias();
    void slotDeletePackage();
    void slotCompsByPackage();
    void slotAliases();
    void slotActiveLibraryChanged(QString path);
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
    void slotCopySymbol();
    // A package named by the active component editor, looked up in the editor's library.
    void OpenPackage(QString name);

protected:
    void closeEvent(QCloseEvent* event) override;
    // An editor tab with unsaved changes asks before it closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor of the component while its open flag is set; null when none.
    TComponentEditor* OpenComponentEditor(TComponent* component) const;
    // The browsers' choice: a new copy the caller owns, or a package it does not own; null when
    // nothing was chosen.
    TComponent* ChooseComponentCopy();
    const TPackage* ChoosePackage();
    // Asks for the name of a new object in the rename dialog; empty when cancelled.
    static QString AskNewName(const QString& title, const QString& prompt, const QStringList& taken);
    // Asks for the name of a copy of the object `name`, refuses an empty or `taken` one, lets `add`
    // make the copy, writes the library and announces the copy. `prompt` and `kind` begin the texts.
    void CopyObject(TLibrary* library, const QString& name, const QString& prompt, const QString& kind,
                    const std::function<bool(const QString&)>& taken,
                    const std::function<void(const QString&)>& add);
    // The editor tabs of a library (of every library for null), in creation order.
    QList<QMdiSubWindow*> EditorWindows(const TLibrary* library) const;
    // Writes the library file and keeps count of a library whose write failed; tells nothing and
    // asks nothing.
    bool WriteLibrary(TLibrary* library);
    // WriteLibrary, telling the user why when the write fails.
    bool WriteLibraryTold(TLibrary* library);
    // A library holding changes its file does not (another program's change kept them from being
    // written, or a command made them without writing) stays counted as unsaved, unless it is to be
    // read again from its file.
    void HoldBack(TLibrary* library);
    // Saves the changed editors of these tabs, then writes their libraries and `more`, each once.
    // Tells of the libraries that could not be written, with the reasons, and gives them with those
    // held back for another program's change; their saved editors keep their changes.
    QList<TLibrary*> SaveEditors(const QList<QMdiSubWindow*>& windows, QList<TLibrary*> more = {});
    // Save follows the current tab's changes, or the active library when no tab is shown; Save
    // All is offered with a tab or with any library whose write failed.
    void UpdateSaveActions();
    void DiscardChanges(const QList<QMdiSubWindow*>& windows);
    // The question of the closing window about every unsaved editor and library: true when the
    // window may go, the work written or dropped as the user answered; false when the user
    // cancelled or a library could not be written.
    bool SettleUnsavedWork();
    // Whether an editor tab may close: asks Save, Discard or Cancel about its changes; a save
    // whose library could not be written keeps the tab.
    bool MayCloseEditor(QMdiSubWindow* window);
    // Lists a library just created or read and makes it the active one.
    void AddLibrary(TLibrary* library, unsigned char state);
    // Reads again, each in its place, the libraries whose files the user kept; waits while a box or
    // dialog is up, since the command that asked may still use their elements.
    void ReloadKeptLibraries();
    // Whether the user lets an open library, its editors' changes included, give way to the
    // imported file of the same path.
    bool AgreeToReplace(TLibrary* library) const;
    // Shows a new editor as the active, maximized tab, wired to the window.
    void ShowEditor(QWidget* editor, const QString& statusText, bool component);

    // The libraries to read again from their files, kept by the user over this program's changes.
    QList<QPointer<TLibrary>> keptFiles;
};
