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
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The program's name titles its message boxes untranslated.
const QString boxTitle = QStringLiteral("Library Fabrin");
const QString libraryFilter = QStringLiteral("Selvane library (*.klb *.klt)");

// An editor whose changes did not reach the file keeps them counted as unsaved.
void KeepChanged(QWidget* widget)
{
    if (auto* editor = qobject_cast<TAbstractEditor*>(widget))
        editor->slotSetChanged(true);
}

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

void TLibraryFabrin::HoldBack(TLibrary* library)
{
    // Kept for a reload, the library is read again from its file; otherwise its changes wait for
    // the next write, and closing asks about them.
    if (keptFiles.contains(library) || unsavedLibraries.contains(library))
        return;
    unsavedLibraries.append(library);
    UpdateSaveActions();
}

bool TLibraryFabrin::MayWriteOver(TLibrary* library)
{
    // A library waiting to be read again was already given up to the other program's file.
    if (!library || keptFiles.contains(library))
        return false;
    const TFileStamp::Change change = library->FileChange();
    if (change == TFileStamp::Change::None)
        return true;
    const QString path = library->FilePath();
    QMessageBox box(QMessageBox::Warning, boxTitle, QString(), QMessageBox::Save | QMessageBox::Cancel);
    if (change == TFileStamp::Change::Removed) {
        box.setText(TMainWindow::tr("The library file \"%1\" was deleted or moved by another program.\n\n"
                                    "Write again: the file is made anew with the library as it is here.\n"
                                    "Cancel: nothing is written.")
                        .arg(path));
        box.button(QMessageBox::Save)->setText(TMainWindow::tr("Write again"));
    } else {
        box.setText(TMainWindow::tr("The library file \"%1\" was changed by another program after this program "
                                    "read or wrote it.\n\n"
                                    "Write over: the library as it is here replaces the file; the other "
                                    "program's changes are lost.\n"
                                    "Keep the file and reload: the library is read again from the file; the "
                                    "changes made here and not written, those of its open editors included, "
                                    "are dropped.\n"
                                    "Cancel: nothing is written.")
                        .arg(path));
        box.button(QMessageBox::Save)->setText(TMainWindow::tr("Write over"));
        box.addButton(QMessageBox::Discard)->setText(TMainWindow::tr("Keep the file and reload"));
    }
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return true;
    if (box.clickedButton() && box.clickedButton() == box.button(QMessageBox::Discard)) {
        keptFiles << library;
        QTimer::singleShot(0, this, &TLibraryFabrin::ReloadKeptLibraries);
    }
    return false;
}

void TLibraryFabrin::ReloadKeptLibraries()
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(50, this, &TLibraryFabrin::ReloadKeptLibraries);
        return;
    }
    const QList<QPointer<TLibrary>> kept = keptFiles;
    keptFiles.clear();
    for (TLibrary* library : kept) {
        const int index = libraries.indexOf(library);
        if (index < 0)
            continue;
        // The file is read before the library leaves the window: when it does not read, the
        // library here may be the only whole copy, and it stays to be written over the file.
        const QString path = library->FilePath();
        auto* reread = new TLibrary(path);
        if (!reread->LoadFromFile()) {
            const QString reason = Reason(reread);
            delete reread;
            HoldBack(library);
            QMessageBox::warning(nullptr, boxTitle,
                                 TMainWindow::tr("The library file \"%1\" is damaged and was not read again:%2\n\n"
                                                 "The library stays open as it is here and counts as unsaved; "
                                                 "\"Write over\" at its next save puts it back into the file.")
                                     .arg(path, reason),
                                 QMessageBox::Ok);
            continue;
        }
        TLibrary* active = activeLibrary == library ? nullptr : activeLibrary;
        const quint8 state = library->TreeItemState();
        CloseLibrary(library, true);
        AddLibrary(reread, state);
        // Back in its place in the list and the tree, expanded as it was.
        libraries.move(libraries.indexOf(reread), index);
        QTreeWidget* tree = navigator->tree;
        QTreeWidgetItem* item = tree->takeTopLevelItem(tree->indexOfTopLevelItem(&reread->treeItem));
        tree->insertTopLevelItem(index, item);
        item->setExpanded(state & 1);
        reread->componentsNode.setExpanded(state & 2);
        reread->packagesNode.setExpanded(state & 4);
        tree->setCurrentItem(item);
        if (active)
            SetActiveLibrary(active);
    }
    UpdateFileActions();
}

bool TLibraryFabrin::SaveLibrary(TLibrary* library)
{
    if (!library)
        return false;
    if (!MayWriteOver(library)) {
        HoldBack(library);
        return false;
    }
    return WriteLibraryTold(library);
}

bool TLibraryFabrin::WriteLibraryTold(TLibrary* library)
{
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
    QList<TLibrary*> heldBack; // another program changed the file, and the user did not write over it
    for (int i = targets.size() - 1; i >= 0; --i) {
        TLibrary* library = targets.at(i);
        if (!MayWriteOver(library)) {
            HoldBack(library);
            heldBack.prepend(library);
        } else if (!WriteLibrary(library)) {
            failed.prepend(library);
        }
    }
    if (failed.isEmpty() && heldBack.isEmpty())
        return failed;
    // An editor whose library was not written keeps its changes for the next decision.
    for (TAbstractEditor* editor : qAsConst(saved)) {
        if (failed.contains(editor->Library()) || heldBack.contains(editor->Library()))
            editor->slotSetChanged(true);
    }
    if (failed.isEmpty())
        return heldBack;
    QStringList lines;
    for (TLibrary* library : qAsConst(failed))
        lines << library->FilePath() + Reason(library);
    QMessageBox::warning(nullptr, boxTitle, TMainWindow::tr("Error saving the libraries:\n") + lines.join('\n'),
                         QMessageBox::Ok);
    return failed + heldBack;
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
        KeepChanged(window->widget());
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

    // Another program's change to the file is not carried off under the new name unasked.
    if (!MayWriteOver(library))
        return false;
    // The file moves when it can; the library is then written at the new path so that it holds
    // the current content either way.
    const bool wasUnsaved = IsUnsaved(library);
    const bool moved = QFile::rename(oldPath, newPath);
    library->treeItem.setToolTip(0, newPath);
    const bool saved = WriteLibraryTold(library);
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
    dialog.saveLibrary = [this](TLibrary* shown) { return SaveLibrary(shown); };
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
