// Closing one library, all libraries and the window, with the questions about unsaved editor
// changes. Work that could not be written is never dropped: the failure is told and the editors
// keep their changes, so that the user decides again.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/dialogs/TDlgUnsavedTabs.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

const QString boxTitle = QStringLiteral("Library Fabrin");

TAbstractEditor* Editor(QMdiSubWindow* window)
{
    return window ? qobject_cast<TAbstractEditor*>(window->widget()) : nullptr;
}

bool AnyChanged(const QList<QMdiSubWindow*>& windows)
{
    for (QMdiSubWindow* window : windows) {
        if (Editor(window)->hasChanges)
            return true;
    }
    return false;
}

} // namespace

QList<QMdiSubWindow*> TLibraryFabrin::EditorWindows(const TLibrary* library) const
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        TAbstractEditor* editor = Editor(window);
        if (editor && (!library || editor->Library() == library))
            windows << window;
    }
    return windows;
}

QStringList TLibraryFabrin::SaveEditors(const QList<QMdiSubWindow*>& windows)
{
    // Every changed editor hands its copy to its library first; each library is then written once.
    QList<TLibrary*> targets;
    for (QMdiSubWindow* window : windows) {
        TAbstractEditor* editor = Editor(window);
        if (!editor->hasChanges)
            continue;
        editor->Save();
        if (editor->Library() && !targets.contains(editor->Library()))
            targets << editor->Library();
    }
    QStringList failed;
    QStringList heldBack; // the user kept another program's change to the file
    for (int i = targets.size() - 1; i >= 0; --i) {
        if (!MayWriteOver(targets.at(i)))
            heldBack.prepend(targets.at(i)->FilePath());
        else if (!targets.at(i)->SaveToFile())
            failed.prepend(targets.at(i)->FilePath());
    }
    // The editors of a library that was not written keep their changes for the next decision.
    for (QMdiSubWindow* window : windows) {
        TAbstractEditor* editor = Editor(window);
        if (editor->Library()
            && (failed.contains(editor->Library()->FilePath()) || heldBack.contains(editor->Library()->FilePath())))
            editor->slotSetChanged(true);
    }
    if (!failed.isEmpty())
        QMessageBox::warning(nullptr, boxTitle, TMainWindow::tr("Error saving the libraries:\n") + failed.join('\n'),
                             QMessageBox::Ok);
    return failed + heldBack;
}

void TLibraryFabrin::DiscardChanges(const QList<QMdiSubWindow*>& windows)
{
    for (QMdiSubWindow* window : windows)
        Editor(window)->slotSetChanged(false);
}

bool TLibraryFabrin::CloseLibrary(TLibrary* library, bool silent)
{
    if (!library)
        return false;
    const QList<QMdiSubWindow*> windows = EditorWindows(library);
    if (!silent && AnyChanged(windows)) {
        const int answer = QMessageBox::question(nullptr, boxTitle,
                                                 TMainWindow::tr("Library has changed \n Do you want to save the changes?"),
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                 QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            for (QMdiSubWindow* window : windows) {
                if (Editor(window)->hasChanges)
                    Editor(window)->Save();
            }
            // What could not be written stays open, its editors still changed.
            if (!SaveLibrary(library)) {
                for (QMdiSubWindow* window : windows)
                    Editor(window)->slotSetChanged(true);
                return false;
            }
            statusBar()->showMessage(TMainWindow::tr("Saved"), 3000);
        } else if (answer == QMessageBox::No) {
            DiscardChanges(windows);
        } else {
            return false;
        }
    }
    for (QMdiSubWindow* window : windows)
        CloseEditorWindow(window);
    libraries.removeAll(library);
    if (activeLibrary == library)
        activeLibrary = nullptr;
    delete library;
    SetActiveLibrary(libraries.value(0));
    UpdateFileActions();
    return true;
}

void TLibraryFabrin::slotCloseLibrary()
{
    TLibrary* active = activeLibrary;
    TLibrary* library = ItemLibrary();
    if (CloseLibrary(library, false) && library != active)
        SetActiveLibrary(active);
}

void TLibraryFabrin::slotClose()
{
    if (activeLibrary)
        CloseLibrary(activeLibrary, false);
}

void TLibraryFabrin::slotCloseAll()
{
    CloseAll(false);
}

bool TLibraryFabrin::CloseAll(bool final)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : EditorWindows(nullptr)) {
        if (qobject_cast<TComponentEditor*>(window->widget()) || qobject_cast<TPackageEditor*>(window->widget()))
            windows << window;
    }
    if (AnyChanged(windows)) {
        // When the window is going away there is nothing left to cancel into: only an explicit No
        // drops the changes, any other way out of the question keeps them by writing them.
        const QMessageBox::StandardButtons buttons =
            final ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, TMainWindow::tr("Library Fabrin"),
                        TMainWindow::tr("Do you want to save the changes?"), buttons);
        box.setDefaultButton(QMessageBox::Yes);
        if (final)
            box.setEscapeButton(QMessageBox::Yes);
        const int answer = box.exec();
        if (answer == QMessageBox::No) {
            DiscardChanges(windows);
        } else if (answer == QMessageBox::Yes || final) {
            // A write that failed keeps everything open for the user to decide, unless the window
            // is already going away, when telling is all that is left.
            if (!SaveEditors(windows).isEmpty() && !final)
                return false;
        } else {
            return false;
        }
    }
    for (QMdiSubWindow* window : windows)
        CloseEditorWindow(window);
    while (!libraries.isEmpty())
        delete libraries.takeLast();
    SetActiveLibrary(nullptr);
    return true;
}

void TLibraryFabrin::closeEvent(QCloseEvent* event)
{
    QList<QMdiSubWindow*> windows;
    QStringList titles;
    for (QMdiSubWindow* window : EditorWindows(nullptr)) {
        if (Editor(window)->hasChanges) {
            windows << window;
            titles << window->widget()->windowTitle();
        }
    }
    if (!windows.isEmpty()) {
        TDlgUnsavedTabs dialog(titles, windowTitle());
        const int answer = dialog.exec();
        if (answer == QMessageBox::Yes) {
            // The window stays open when a library could not be written.
            if (!SaveEditors(windows).isEmpty()) {
                event->ignore();
                return;
            }
        } else if (answer == QMessageBox::No) {
            DiscardChanges(windows);
        } else {
            event->ignore();
            return;
        }
    }
    SaveSession();
    SaveMainWindowState(regLibFabrin);
    event->accept();
}
