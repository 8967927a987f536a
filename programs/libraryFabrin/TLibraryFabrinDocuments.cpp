// The library files of the main window: open, create, save, save all, rename and describe.
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/dialogs/TDlgLibStat.h"

#include "application/DiagnosticLog.h"
#include "application/TApplication.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TAbstractEditor.h"
#include "platform/tools/TDlgNotes.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// The program's name titles its message boxes untranslated.
const QString boxTitle = QStringLiteral("Library Fabrin");
const QString libraryFilter = QStringLiteral("Selvane library (*.klb *.klt)");

// The reason a library operation gave, on a line of its own; nothing when it gave none.
QString Reason(const TLibrary* library)
{
    const QString reason = library->ErrorString();
    return reason.isEmpty() ? QString() : QStringLiteral("\n") + reason;
}

} // namespace

void TLibraryFabrin::AddLibrary(TLibrary* library, unsigned char state)
{
    libraries.append(library);
    // The library's node takes its icon from the theme, which a new library has not seen yet.
    library->SetTheme(TApplication::DarkTheme());
    // The navigator makes the new library active through its signal; made sure of here.
    navigator->AddLibraryItem(&library->treeItem, state);
    if (activeLibrary != library)
        SetActiveLibrary(library);
}

TLibrary* TLibraryFabrin::OpenLibrary(const QString& path, unsigned char state)
{
    const QString name = QFileInfo(path).completeBaseName();
    if (FindLibrary(path)) {
        QMessageBox::information(nullptr, boxTitle, TMainWindow::tr("The library \"%1\" is already open!").arg(name),
                                 QMessageBox::Close, QMessageBox::Close);
        return nullptr;
    }
    if (!QFileInfo(path).isFile())
        return nullptr;

    qCDebug(lcDiagnostic) << "OpenLibrary" << path;
    statusBar()->showMessage(TMainWindow::tr("Opening of the library \"%1\"").arg(name));
    auto* library = new TLibrary(path);
    const bool read = library->LoadFromFile();
    statusBar()->clearMessage();
    if (!read) {
        // A part of a library listed as the whole would be written over the file by the next save.
        QMessageBox::warning(nullptr, boxTitle,
                             TMainWindow::tr("The library \"%1\" cannot be read and is not opened:\n%2")
                                 .arg(name, path) + Reason(library),
                             QMessageBox::Ok);
        delete library;
        return nullptr;
    }
    AddLibrary(library, state);
    return library;
}

TLibrary* TLibraryFabrin::OpenLibraries(const QStringList& paths)
{
    if (!paths.isEmpty()) {
        const QString folder = QFileInfo(paths.first()).canonicalPath();
        if (!folder.isEmpty())
            libraryFolder = folder;
    }
    TLibrary* first = nullptr;
    for (const QString& path : paths) {
        TLibrary* library = OpenLibrary(path, 0);
        if (!first)
            first = library;
    }
    if (first)
        SetActiveLibrary(first);
    UpdateFileActions();
    return first;
}

void TLibraryFabrin::slotOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        nullptr, TMainWindow::tr("Select one or more files to open"), libraryFolder, libraryFilter);
    OpenLibraries(paths);
}

void TLibraryFabrin::slotNew()
{
    // An existing file is refused below, so the dialog's own overwrite question would mislead.
    const QString path = QFileDialog::getSaveFileName(nullptr, TMainWindow::tr("Save new library"), libraryFolder,
                                                      libraryFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        NewLibrary(path);
}

TLibrary* TLibraryFabrin::NewLibrary(QString path)
{
    if (path.isEmpty())
        return nullptr;
    const QString folder = QFileInfo(path).canonicalPath();
    if (!folder.isEmpty())
        libraryFolder = folder;
    if (!path.endsWith(QLatin1String(".klb"), Qt::CaseInsensitive))
        path += QLatin1String(".klb");

    // A new library never takes the place of an existing file, open or not.
    if (QFileInfo::exists(path)) {
        QMessageBox::warning(nullptr, boxTitle,
                             TMainWindow::tr("The file \"%1\" already exists.\nThe new library is not created; "
                                             "choose another name.").arg(path),
                             QMessageBox::Ok);
        return nullptr;
    }
    auto* library = new TLibrary(path);
    if (!library->SaveToFile()) {
        QMessageBox::warning(nullptr, boxTitle, TMainWindow::tr("Error saving the library!") + Reason(library),
                             QMessageBox::Ok);
        delete library;
        return nullptr;
    }
    AddLibrary(library, 0);
    return library;
}

bool TLibraryFabrin::WriteLibrary(TLibrary* library)
{
    const bool written = library->SaveToFile();
    // What did not reach the file stays to be saved, and closing asks about it.
    unsavedLibraries.removeAll(library);
    if (!written)
        unsavedLibraries.append(library);
    UpdateSaveActions();
    return written;
}

bool TLibraryFabrin::IsUnsaved(TLibrary* library) const
{
    return library && unsavedLibraries.contains(library);
}

bool TLibraryFabrin::SaveLibrary(TLibrary* library)
{
    if (!library)
        return false;
    if (WriteLibrary(library))
        return true;
    QMessageBox::warning(nullptr, boxTitle,
                         TMainWindow::tr("Error saving the library:\n") + library->FilePath() + Reason(library),
                         QMessageBox::Ok);
    return false;
}

QList<TLibrary*> TLibraryFabrin::SaveEditors(const QList<QMdiSubWindow*>& windows, QList<TLibrary*> more)
{
    // Every changed editor hands its copy to its library first; each library is then written once,
    // the last one first.
    QList<TAbstractEditor*> saved;
    QList<TLibrary*> targets;
    for (QMdiSubWindow* window : windows) {
        auto* editor = qobject_cast<TAbstractEditor*>(window->widget());
        if (!editor || !editor->hasChanges)
            continue;
        editor->Save();
        saved << editor;
        if (editor->Library() && !targets.contains(editor->Library()))
            targets << editor->Library();
    }
    for (TLibrary* library : more) {
        if (!targets.contains(library))
            targets << library;
    }
    QList<TLibrary*> failed;
    for (int i = targets.size() - 1; i >= 0; --i) {
        if (!WriteLibrary(targets.at(i)))
            failed.prepend(targets.at(i));
    }
    if (failed.isEmpty())
        return failed;
    // An editor whose library could not be written keeps its changes for the next decision.
    for (TAbstractEditor* editor : qAsConst(saved)) {
        if (failed.contains(editor->Library()))
            editor->slotSetChanged(true);
    }
    QStringList lines;
    for (TLibrary* library : qAsConst(failed))
        lines << library->FilePath() + Reason(library);
    QMessageBox::warning(nullptr, boxTitle, TMainWindow::tr("Error saving the libraries:\n") + lines.join('\n'),
                         QMessageBox::Ok);
    return failed;
}

void TLibraryFabrin::slotSave()
{
    QMdiSubWindow* window = mdiArea->activeSubWindow();
    if (!window) {
        if (activeLibrary)
            SaveLibrary(activeLibrary);
        UpdateSaveActions();
        return;
    }
    auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget());
    if (!editor)
        return;
    const bool changed = editor->hasChanges;
    editor->Save();
    TLibrary* library = EditorLibrary(window->widget());
    if (!library)
        return;
    if (SaveLibrary(library))
        statusBar()->showMessage(TMainWindow::tr("Saved"), 3000);
    else if (changed)
        qobject_cast<TAbstractEditor*>(window->widget())->slotSetChanged(true); // still to be saved
}

void TLibraryFabrin::slotSaveAll()
{
    // The changed editors, and the libraries whose last write failed.
    if (SaveEditors(EditorWindows(nullptr), unsavedLibraries).isEmpty())
        statusBar()->showMessage(TMainWindow::tr("Saved"), 3000);
}

void TLibraryFabrin::slotSaveAs()
{
}

void TLibraryFabrin::slotPrint()
{
}

void TLibraryFabrin::slotExport()
{
}

void TLibraryFabrin::slotRenameLibrary()
{
    TLibrary* library = ItemLibrary();
    if (!library)
        return;
    // Another file at the chosen path is refused below, so the dialog does not offer to replace it.
    const QString path = QFileDialog::getSaveFileName(nullptr, TMainWindow::tr("Save library"), library->FilePath(),
                                                      libraryFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    RenameLibrary(library, path);
}

bool TLibraryFabrin::RenameLibrary(TLibrary* library, const QString& newPath)
{
    if (!library)
        return false;
    const QString oldPath = library->FilePath();
    if (newPath.isEmpty() || newPath == oldPath)
        return false;
    if (QFileInfo::exists(newPath)) {
        QMessageBox::warning(nullptr, boxTitle,
                             TMainWindow::tr("The file \"%1\" already exists.\nRenaming aborted.").arg(newPath),
                             QMessageBox::Ok);
        return false;
    }

    // The file moves when it can; the library is then written at the new path so that it holds
    // the current content either way.
    const bool wasUnsaved = IsUnsaved(library);
    const bool moved = QFile::rename(oldPath, newPath);
    library->treeItem.setToolTip(0, newPath);
    const bool saved = SaveLibrary(library);
    if (!saved && !moved) {
        // Nothing is at the new path: the library stays where its file still is, as it was.
        library->treeItem.setToolTip(0, oldPath);
        if (!wasUnsaved)
            unsavedLibraries.removeAll(library);
        UpdateSaveActions();
        return false;
    }
    library->treeItem.setText(0, QFileInfo(newPath).baseName());
    UpdateTitle();
    UpdateFileActions();
    return saved;
}

// Shows the statistics of the navigator's library, even when an editor of another one asked.
void TLibraryFabrin::slotStatistics()
{
    TLibrary* library = ItemLibrary();
    if (!library)
        return;
    TDlgLibStat dialog(library, nullptr);
    dialog.exec();
}

void TLibraryFabrin::slotNotesLibrary()
{
    TLibrary* library = ItemLibrary();
    if (!library)
        return;
    TDlgNotes dialog(library->description, nullptr);
    if (dialog.exec() == 1)
        SetLibraryNotes(library, dialog.Text());
}

bool TLibraryFabrin::SetLibraryNotes(TLibrary* library, const QString& notes)
{
    if (!library)
        return false;
    library->description = notes;
    return SaveLibrary(library);
}
