// The component and package editors of the library program, shown as tabs of the main window:
// one tab per object, wired to the window's commands.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QDebug>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace {

struct Link
{
    const char* signal;
    const char* slot;
};

// What every library editor asks of the window, and what only the component editor asks.
const Link editorLinks[] = {
    {SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), SLOT(slotCloseSubWindow(TAbstractSubWindow*))},
    {SIGNAL(sigUpdGrids()), SLOT(slotUpdGridsOnTabs())},
    {SIGNAL(sigNewComponent()), SLOT(slotCreateComponent())},
    {SIGNAL(sigNewPackage()), SLOT(slotCreatePackage())},
    {SIGNAL(sigCopyComponent()), SLOT(slotAddComponent())},
    {SIGNAL(sigCopyPackage()), SLOT(slotAddPackage())},
};
const Link componentLinks[] = {
    {SIGNAL(sigCopySymbol()), SLOT(slotCopySymbol())},
    {SIGNAL(sigStatistics()), SLOT(slotStatistics())},
    {SIGNAL(sigOpenPackage(QString)), SLOT(OpenPackage(QString))},
};
const Link packageLinks[] = {
    {SIGNAL(sigStatistics()), SLOT(slotStatistics())},
};

// The first tab, in creation order, whose editor of that kind edits `object`.
template <class Editor, class Object>
QMdiSubWindow* EditorWindow(TMdiArea* area, Object* object, Object* (Editor::*edited)() const)
{
    if (!object)
        return nullptr;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        auto* editor = qobject_cast<Editor*>(window->widget());
        if (editor && (editor->*edited)() == object)
            return window;
    }
    return nullptr;
}

template <std::size_t N>
void Connect(QObject* editor, QObject* window, const Link (&links)[N])
{
    for (const Link& link : links) {
        // A command the window does not have leaves its editor signal unanswered.
        if (window->metaObject()->indexOfSlot(link.slot + 1) >= 0)
            QObject::connect(editor, link.signal, window, link.slot);
    }
}

} // namespace

QMdiSubWindow* TLibraryFabrin::ComponentEditorWindow(TComponent* component) const
{
    return EditorWindow(mdiArea, component, &TComponentEditor::EditedComponent);
}

QMdiSubWindow* TLibraryFabrin::PackageEditorWindow(TPackage* package) const
{
    return EditorWindow(mdiArea, package, &TPackageEditor::EditedPackage);
}

TLibrary* TLibraryFabrin::EditorLibrary(QWidget* widget)
{
    auto* editor = qobject_cast<TAbstractEditor*>(widget);
    return editor ? editor->Library() : nullptr;
}

void TLibraryFabrin::ShowEditor(QWidget* editor, const QString& statusText, bool component)
{
    statusBar()->showMessage(statusText);
    // Save also stays offered while the editor's library holds a write that failed.
    if (auto* changing = qobject_cast<TAbstractEditor*>(editor))
        connect(changing, &TAbstractEditor::sigHasChanges, this, [this] { UpdateSaveActions(); });
    Connect(editor, this, editorLinks);
    editor->installEventFilter(this);
    if (component)
        Connect(editor, this, componentLinks);
    else
        Connect(editor, this, packageLinks);

    actSave->setEnabled(false);
    actPrint->setEnabled(true);
    OpenSubWindow(editor);
    mdiArea->setActiveSubWindow(mdiArea->subWindowList(QMdiArea::CreationOrder).last());
    if (!component)
        qCDebug(lcDiagnostic) << "Package opened";
    statusBar()->clearMessage();
}

void TLibraryFabrin::OpenComponent(TComponent* component)
{
    if (!component)
        return;
    if (QMdiSubWindow* window = ComponentEditorWindow(component)) {
        mdiArea->setActiveSubWindow(window);
        return;
    }
    const QString status = TMainWindow::tr("Opening of the component \"%1\"").arg(component->treeItem.text(0));
    ShowEditor(new TComponentEditor(Selvane::ProgramLibrary, component), status, true);
    UpdateFileActions();
}

void TLibraryFabrin::OpenPackage(TPackage* package)
{
    if (!package)
        return;
    if (QMdiSubWindow* window = PackageEditorWindow(package)) {
        mdiArea->setActiveSubWindow(window);
        return;
    }
    const QString status = TMainWindow::tr("Opening of the package \"%1\"").arg(package->treeItem.text(0));
    ShowEditor(new TPackageEditor(Selvane::ProgramLibrary, package), status, false);
    UpdateFileActions();
}

void TLibraryFabrin::slotOpenComponent()
{
    if (!activeLibrary)
        return;
    TComponent* component = activeLibrary->FindComponent(navigator->CurrentItemText());
    if (!component)
        return;
    // The tree's own double-click expansion turns it back, so a double click keeps the aliases
    // as they were while the keyboard's activation shows or hides them.
    if (component->treeItem.childCount() > 0)
        component->treeItem.setExpanded(!component->treeItem.isExpanded());
    OpenComponent(component);
}

void TLibraryFabrin::slotOpenPackage()
{
    if (activeLibrary)
        OpenPackage(activeLibrary->FindPackage(navigator->CurrentItemText()));
}

void TLibraryFabrin::OpenPackage(QString name)
{
    QMdiSubWindow* window = mdiArea->activeSubWindow();
    auto* editor = window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    if (editor && editor->Library())
        OpenPackage(editor->Library()->FindPackage(name));
}
