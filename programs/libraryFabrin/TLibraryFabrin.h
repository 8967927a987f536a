// The main window of the library program: the open library files and the active one, the library
// navigator, the browsers, the file commands, the session and the component and package editor tabs.
#pragma once

#include "application/mainwindow/TMainWindow.h"

#include <QList>
#include <QString>

class QMdiSubWindow;
class QSplashScreen;
class TComponent;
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
    // Writes the library file; on failure tells the user and gives false.
    bool SaveLibrary(TLibrary* library);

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

public slots:
    void UpdateTitle();
    void slotRenameLibrary();
    void slotNotesLibrary();
    void slotOpenComponent();
    void slotOpenPackage();
    void slotActiveLibraryChanged(QString path);
    void slotNew();
    void slotOpen();
    void slotSave();
    void slotSaveAs();
    void slotSaveAll();
    void slotPrint();
    void slotExport();
    // A package named by the active component editor, looked up in the editor's library.
    void OpenPackage(QString name);

private:
    // Lists a library just created or read and makes it the active one.
    void AddLibrary(TLibrary* library, unsigned char state);
    // Shows a new editor as the active, maximized tab, wired to the window.
    void ShowEditor(QWidget* editor, const QString& statusText, bool component);
};
