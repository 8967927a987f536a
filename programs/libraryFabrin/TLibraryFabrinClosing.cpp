// Closing one library, all libraries, an editor tab and the window (or quitting), with the
// questions about unsaved editor changes and libraries whose write failed. Work that could not be
// written is never dropped: the failure is told and the work stays counted as unsaved, so that the
// user decides again.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/dialogs/TDlgUnsavedTabs.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

const QString boxTitle = QStringLiteral("Library Fabrin");

// The question before a library or an editor tab with unsaved changes closes: Yes, No or Cancel.
int AskToSaveChanges(QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(nullptr, boxTitle,
                                 TMainWindow::tr("Library has changed \n Do you want to save the changes?"),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, defaultButton);
}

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
    if (!silent && (AnyChanged(windows) || IsUnsaved(library))) {
        const int answer = AskToSaveChanges(QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            QList<TAbstractEditor*> saved;
            for (QMdiSubWindow* window : windows) {
                if (Editor(window)->hasChanges) {
                    Editor(window)->Save();
                    saved << Editor(window);
                }
            }
            // What could not be written stays open, its editors still changed.
            if (!SaveLibrary(library)) {
                for (TAbstractEditor* editor : qAsConst(saved))
                    editor->slotSetChanged(true);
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
    unsavedLibraries.removeAll(library);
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
    if (AnyChanged(windows) || !unsavedLibraries.isEmpty()) {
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
            if (!SaveEditors(windows, unsavedLibraries).isEmpty() && !final)
                return false;
        } else {
            return false;
        }
    }
    for (QMdiSubWindow* window : windows)
        CloseEditorWindow(window);
    unsavedLibraries.clear();
    while (!libraries.isEmpty())
        delete libraries.takeLast();
    SetActiveLibrary(nullptr);
    return true;
}

bool TLibraryFabrin::SettleUnsavedWork()
{
    QList<QMdiSubWindow*> windows;
    QStringList titles;
    for (QMdiSubWindow* window : EditorWindows(nullptr)) {
        if (Editor(window)->hasChanges) {
            windows << window;
            titles << window->widget()->windowTitle();
        }
    }
    // A library whose last write failed is listed by itself when none of its editors is.
    for (TLibrary* library : qAsConst(unsavedLibraries)) {
        bool listed = false;
        for (QMdiSubWindow* window : qAsConst(windows))
            listed = listed || Editor(window)->Library() == library;
        if (!listed)
            titles << LibraryTitle(library);
    }
    if (titles.isEmpty())
        return true;
    TDlgUnsavedTabs dialog(titles, windowTitle());
    const int answer = dialog.exec();
    if (answer == QMessageBox::Yes) {
        // The window stays open when a library could not be written.
        return SaveEditors(windows, unsavedLibraries).isEmpty();
    }
    if (answer == QMessageBox::No) {
        DiscardChanges(windows);
        unsavedLibraries.clear();
        return true;
    }
    return false;
}

void TLibraryFabrin::closeEvent(QCloseEvent* event)
{
    if (!SettleUnsavedWork()) {
        event->ignore();
        return;
    }
    SaveSession();
    SaveMainWindowState(regLibFabrin);
    event->accept();
}

void TLibraryFabrin::Quit()
{
    // Once the work is settled the window going away finds nothing left to ask about.
    if (SettleUnsavedWork())
        qApp->quit();
}

bool TLibraryFabrin::MayCloseEditor(QMdiSubWindow* window)
{
    const int answer = AskToSaveChanges(QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveEditors({window}).isEmpty();
    if (answer == QMessageBox::No) {
        DiscardChanges({window});
        return true;
    }
    return false;
}

bool TLibraryFabrin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        auto* editor = qobject_cast<TAbstractEditor*>(watched);
        auto* window = editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr;
        // Refused here, the close event never reaches the editor, which would announce its going.
        if (window && editor->hasChanges && !MayCloseEditor(window)) {
            event->ignore();
            return true;
        }
    }
    return TMainWindow::eventFilter(watched, event);
}
