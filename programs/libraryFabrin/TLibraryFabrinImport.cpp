// The Import command of the library program: the import dialog, then the libraries it wrote
// opened in the window.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TLibrary.h"
#include "programs/libraryFabrin/import/TDlgImportLib.h"

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressDialog>

void TLibraryFabrin::slotImport()
{
    QStringList paths;
    {
        TDlgImportLib dialog(libraries);
        dialog.exec();
        paths = dialog.ImportedLibraryPaths();
    }
    ReopenImportedLibraries(paths);
}

void TLibraryFabrin::ReopenImportedLibraries(const QStringList& paths)
{
    // The questions come first, so that none has to stand beside the progress dialog.
    QStringList kept;
    for (const QString& path : paths)
        if (TLibrary* open = FindLibrary(path))
            if (!AgreeToReplace(open))
                kept << path;

    const int n = paths.size();
    QProgressDialog progress(TMainWindow::tr("Opening libraries..."), TMainWindow::tr("Abort"), 0, n, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    for (int i = 0; i < n; ++i) {
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
        const QString& path = paths.at(i);
        if (kept.contains(path))
            continue;
        if (TLibrary* open = FindLibrary(path))
            CloseLibrary(open, true);
        OpenLibrary(path, 0);
    }
    progress.setValue(n);
}

bool TLibraryFabrin::AgreeToReplace(TLibrary* library) const
{
    bool unsaved = false;
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (EditorLibrary(window->widget()) == library)
            if (auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget()))
                unsaved = unsaved || editor->hasChanges;
    // Saving the editors now would write over the file just imported, so their changes can only
    // be kept by leaving the open library as it is.
    const QString name = library->treeItem.text(0);
    // A write that failed or was held back leaves the changes in the library alone, with no editor
    // to show them.
    const QString question =
        unsaved ? TMainWindow::tr("The library \"%1\" is open and its editors have unsaved changes.\n"
                                  "Close it without saving and open the imported library in its place?")
                      .arg(name)
        : IsUnsaved(library)
            ? TMainWindow::tr("The library \"%1\" is open and holds unsaved changes, which will be lost.\n"
                              "Close it without saving and open the imported library in its place?")
                  .arg(name)
            : TMainWindow::tr("The library \"%1\" is open.\nClose it and open the imported library in its place?")
                  .arg(name);
    return QMessageBox::question(nullptr, QStringLiteral("Library Fabrin"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

