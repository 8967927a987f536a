// The component and alias commands of the library program: each change is made on the library's
// objects and on the open editors, then written to the library file at once; a write that fails
// leaves the library counted as unsaved.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/dialogs/TDlgRename.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "graphics/base/TGraphicsItem.h"
#include "platform/tools/TPartPreview.h"
#include "workspace/TWorkspace.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"
#include "programs/libraryFabrin/dialogs/TDlgAliases.h"
#include "programs/libraryFabrin/dialogs/TDlgCopySymbol.h"
#include "programs/libraryFabrin/dialogs/TDlgHasPackage.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRadioButton>

// Builds a message-box title from the library's tree label; a library shown as "Parts" gives
// "Library 'Parts'".
QString TLibraryFabrin::LibraryTitle(const TLibrary* library)
{
    return TMainWindow::tr("Library '") + library->treeItem.text(0) + QLatin1Char('\'');
}

// For example, {"A", "B"} gives "- A\n- B\n", with each name on its own line ending in a newline,
// while twenty names give a single line "A, B, …" joined by commas.
QString TLibraryFabrin::NameList(const QStringList& names)
{
    // A short list reads best one name a line; a long one would not fit a message box.
    if (names.size() >= 15)
        return names.join(QStringLiteral(", "));
    QString text;
    for (const QString& name : names)
        text += QStringLiteral("- ") + name + QLatin1Char('\n');
    return text;
}

// Scans the MDI sub-windows in creation order and keeps those whose widget is a component editor
// showing this component. Windows holding other widgets fail the qobject_cast and are skipped. A
// null component gives an empty list.
QList<TComponentEditor*> TLibraryFabrin::ComponentEditors(TComponent* component) const
{
    QList<TComponentEditor*> editors;
    if (!component)
        return editors;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* editor = qobject_cast<TComponentEditor*>(window->widget());
        if (editor && editor->EditedComponent() == component)
            editors << editor;
    }
    return editors;
}

// Gives the first editor of the component, or null. The component's open flag is tested before any
// window is scanned, and value(0) turns an empty list into null.
TComponentEditor* TLibraryFabrin::OpenComponentEditor(TComponent* component) const
{
    return component && component->open ? ComponentEditors(component).value(0) : nullptr;
}

// Reuses the rename dialog with an empty start text and the given taken names, and puts the prompt
// into its first QLabel if it has one. A cancelled dialog returns an empty string, which callers
// read as no choice.
QString TLibraryFabrin::AskNewName(const QString& title, const QString& prompt, const QStringList& taken)
{
    TDlgRename dialog(QString(), taken, nullptr);
    dialog.setWindowTitle(title);
    if (auto* label = dialog.findChild<QLabel*>())
        label->setText(prompt);
    return dialog.exec() == QDialog::Accepted ? dialog.edit->text() : QString();
}

void TLibraryFabrin::slotCreateComponent()
{
    if (!activeLibrary)
        return;
    const QString name = AskNewName(TMainWindow::tr("New component"),
                                    TMainWindow::tr("The component will be added to the library: ")
                                        + activeLibrary->treeItem.text(0) + QStringLiteral(".\n\n")
                                        + TMainWindow::tr("Enter the name of component:"),
                                    activeLibrary->ComponentNames());
    if (name.isEmpty())
        return;
    // A name that already belongs to a component opens that component instead of creating a second
    // one with the same name.
    if (TComponent* existing = activeLibrary->FindComponent(name)) {
        OpenComponent(existing);
        return;
    }
    // Written at once, as every other change of the library, so that closing cannot lose it.
    activeLibrary->CreateComponent(name);
    SaveLibrary(activeLibrary);
}

// Holds the flow shared by the copy commands: `taken` tests a proposed name and `add` creates the
// copy under it. Cancelling returns silently, while an empty or taken name is reported and nothing
// is added. Count labels are refreshed before the save is tried.
void TLibraryFabrin::CopyObject(TLibrary* library, const QString& name, const QString& prompt, const QString& kind,
                                const std::function<bool(const QString&)>& taken,
                                const std::function<void(const QString&)>& add)
{
    const QString title = TMainWindow::tr("Copying");
    bool ok = false;
    const QString copyName = QInputDialog::getText(
        nullptr, title, prompt + name + TMainWindow::tr(" will be created. \nEnter the name of the copy:"),
        QLineEdit::Normal, name, &ok);
    if (!ok)
        return;
    if (copyName.isEmpty()) {
        QMessageBox::information(nullptr, title, TMainWindow::tr("Empty name. Copying aborted."), QMessageBox::Yes,
                                 QMessageBox::Yes);
        return;
    }
    if (taken(copyName)) {
        QMessageBox::information(nullptr, title,
                                 kind + copyName + TMainWindow::tr(" is already in the library. \nCopying aborted."),
                                 QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    add(copyName);
    library->UpdateCountLabels();
    // Only a copy that reached the file is announced.
    if (SaveLibrary(library))
        QMessageBox::information(nullptr, title, kind + copyName + TMainWindow::tr(" was created successfully."),
                                 QMessageBox::Yes, QMessageBox::Yes);
}

// The copy is a new TComponent built from the current one and renamed through its tree item before
// it joins the same library.
void TLibraryFabrin::slotCopyComponent()
{
    TLibrary* library = ItemLibrary();
    TComponent* component = library ? library->FindComponent(navigator->CurrentItemText()) : nullptr;
    if (!component)
        return;
    CopyObject(
        library, component->Name(), TMainWindow::tr("A copy of component "), TMainWindow::tr("Component "),
        [library](const QString& name) { return library->FindComponent(name) != nullptr; },
        [library, component](const QString& name) {
            auto* copy = new TComponent(*component);
            copy->treeItem.setText(0, name);
            library->AddComponent(copy, false);
        });
}

// The taken list holds every component name and every alias name. The old name is also in it, so
// keeping the old name passes only through the newName != oldName test.
void TLibraryFabrin::slotRenameComponent()
{
    TLibrary* library = ItemLibrary();
    const QString oldName = navigator->CurrentItemText();
    TComponent* component = library ? library->FindComponent(oldName) : nullptr;
    if (!component)
        return;
    // An alias name is taken too: a name finds one component, by its own name or an alias's.
    QStringList taken = library->ComponentNames();
    for (TComponent* each : qAsConst(library->components))
        taken += each->AliasNames();
    TDlgRename dialog(oldName, taken, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.edit->text();
    if (newName.isEmpty() || (newName != oldName && taken.contains(newName)))
        return;
    // The value follows the rename only while it still equals the old name; a value that was set
    // apart from the name is left as it is.
    if (component->value == oldName)
        component->value = newName;
    component->treeItem.setText(0, newName);
    // Each open editor is given both names so that its copy follows the rename.
    if (component->open) {
        for (TComponentEditor* editor : ComponentEditors(component))
            editor->RenameComponent(oldName, newName);
    }
    SaveLibrary(library);
}

// Deletes after a confirmation whose default is No. The component's editor windows are closed and
// its open flag cleared before the library deletes it.
void TLibraryFabrin::slotDeleteComponent()
{
    TLibrary* library = ItemLibrary();
    TComponent* component = library ? library->FindComponent(navigator->CurrentItemText()) : nullptr;
    if (!component)
        return;
    const QString name = component->Name();
    if (QMessageBox::question(nullptr, LibraryTitle(library),
                              TMainWindow::tr("Delete component '") + name + QStringLiteral("'?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (component->open) {
        for (TComponentEditor* editor : ComponentEditors(component))
            CloseEditorWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
        component->SetOpen(false);
    }
    library->DeleteComponent(component);
    library->UpdateCountLabels();
    SaveLibrary(library);
}

// The alias commands act on the component named by the current item (or by its parent, for an
// alias item) in the active library, and on the working copy of its open editor.

void TLibraryFabrin::slotRenameAlias()
{
    // The current item is the alias, so the component is looked up by the parent item's text. Only
    // this component's own aliases count as taken names here.
    TComponent* component = activeLibrary ? activeLibrary->FindComponent(navigator->ParentItemText()) : nullptr;
    const QString oldName = navigator->CurrentItemText();
    if (!component || oldName.isEmpty())
        return;
    TDlgRename dialog(oldName, component->AliasNames(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.edit->text();
    const QString title = TMainWindow::tr("Renaming alias");
    if (newName.isEmpty()) {
        QMessageBox::information(nullptr, title, TMainWindow::tr("Empty name. Renaming aborted."), QMessageBox::Yes,
                                 QMessageBox::Yes);
        return;
    }
    if (component->HasAlias(newName)) {
        QMessageBox::information(nullptr, title,
                                 TMainWindow::tr("Alias ") + newName
                                     + TMainWindow::tr(" is already in the component. \nRenaming aborted."),
                                 QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    // Both the library's component and the open editor's working copy are renamed, so they agree
    // when the editor's copy is later handed back to the library.
    component->RenameAlias(oldName, newName);
    if (TComponentEditor* editor = OpenComponentEditor(component))
        editor->WorkingComponent()->RenameAlias(oldName, newName);
    SaveLibrary(component->library);
}

void TLibraryFabrin::slotDeleteAlias()
{
    TComponent* component = activeLibrary ? activeLibrary->FindComponent(navigator->ParentItemText()) : nullptr;
    const QString alias = navigator->CurrentItemText();
    if (!component || alias.isEmpty())
        return;
    // The question has no default button, so the user must choose Yes or No.
    if (QMessageBox::question(nullptr, LibraryTitle(activeLibrary),
                              TMainWindow::tr("Delete alias ") + alias + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    component->DeleteAlias(alias);
    if (TComponentEditor* editor = OpenComponentEditor(component))
        editor->WorkingComponent()->DeleteAlias(alias);
    SaveLibrary(component->library);
}

void TLibraryFabrin::slotCreateAlias()
{
    // Here the current item is the component itself. Taken names are its own aliases plus every
    // component name in the active library.
    TComponent* component = activeLibrary ? activeLibrary->FindComponent(navigator->CurrentItemText()) : nullptr;
    if (!component)
        return;
    TDlgAlias dialog(component, component->AliasNames() + activeLibrary->ComponentNames(), QStringList());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new alias is appended to the library component's list and, separately, to the working
    // copy's own list, each starting from its current aliases.
    const QStringList aliases = component->Aliases() + dialog.Alias();
    component->SetAliases(aliases);
    if (TComponentEditor* editor = OpenComponentEditor(component))
        editor->WorkingComponent()->SetAliases(editor->WorkingComponent()->Aliases() + dialog.Alias());
    SaveLibrary(component->library);
}

// Edits an existing alias. Its own name is removed from the taken list so it can be kept
// unchanged, and the dialog opens with that alias's current data.
void TLibraryFabrin::slotOpenAlias()
{
    TComponent* component = activeLibrary ? activeLibrary->FindComponent(navigator->ParentItemText()) : nullptr;
    const QString oldName = navigator->CurrentItemText();
    if (!component || oldName.isEmpty())
        return;
    QStringList taken = component->AliasNames();
    taken.removeAll(oldName);
    TDlgAlias dialog(component, taken + activeLibrary->ComponentNames(), component->Alias(oldName));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList alias = dialog.Alias();
    if (alias.isEmpty())
        return;
    // The first entry of the dialog's list is the alias name. When that name differs from the old
    // one, the old alias is deleted before SetAlias stores the new one, so a rename leaves only
    // one entry.
    auto apply = [&](TComponent* target) {
        if (alias.first() != oldName)
            target->DeleteAlias(oldName);
        target->SetAlias(alias);
    };
    apply(component);
    SaveLibrary(component->library);
    if (TComponentEditor* editor = OpenComponentEditor(component))
        apply(editor->WorkingComponent());
}

// The dialog, sized to the MDI area, edits the whole alias list. On acceptance its result replaces
// the aliases of both the library's component and the working copy.
void TLibraryFabrin::slotAliases()
{
    TComponent* component = activeLibrary ? activeLibrary->FindComponent(navigator->CurrentItemText()) : nullptr;
    if (!component)
        return;
    TDlgAliases dialog(component);
    dialog.resize(mdiArea->size());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList aliases = dialog.Aliases();
    component->SetAliases(aliases);
    SaveLibrary(component->library);
    if (TComponentEditor* editor = OpenComponentEditor(component))
        editor->WorkingComponent()->SetAliases(aliases);
}

void TLibraryFabrin::slotAddComponent()
{
    if (activeLibrary)
        AddComponentCopy(ChooseComponentCopy());
}

// Takes ownership of the copy: every refusal before AddComponent deletes it, and after
// AddComponent it belongs to the library.
bool TLibraryFabrin::AddComponentCopy(TComponent* copy)
{
    if (!copy)
        return false;
    TLibrary* library = activeLibrary;
    const QString name = copy->Name();
    if (!library || name.isEmpty()) {
        delete copy;
        return false;
    }
    const QString title = LibraryTitle(library);
    // A clash is any component with that name, or any component carrying it as an alias.
    bool clash = library->FindComponent(name);
    for (TComponent* component : qAsConst(library->components))
        clash = clash || component->HasAlias(name);
    if (clash) {
        QMessageBox::information(nullptr, title,
                                 TMainWindow::tr("A component or alias with the same name is already in the library"),
                                 QMessageBox::Ok, QMessageBox::Ok);
        delete copy;
        return false;
    }

    // Its packages are found in its source library, which the copy still knows until it is added.
    const QList<TPackage*> sourcePackages = copy->Packages();
    const QStringList packageNames = copy->PackageNames();
    library->AddComponent(copy, false);

    QString message = TMainWindow::tr("Component '") + name + TMainWindow::tr("' has been added.");
    QStringList added;
    const bool withPackages = !packageNames.isEmpty();
    // The question defaults to Yes. Answering No removes the copy's assignment to each named
    // package, so the component points at none of the packages left behind.
    if (withPackages) {
        message += TMainWindow::tr("\n\nConnected packages found:\n") + NameList(packageNames)
                   + TMainWindow::tr("\nAdd these packages to the library?");
        if (QMessageBox::question(nullptr, title, message, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::No) {
            for (const QString& package : packageNames)
                copy->DeletePackageAssignation(package);
        } else {
            // Each source package is cloned. A name the library lacks is added at once. On a
            // clash, the dialog offers to add the clone renamed, which also renames the
            // component's assignment; otherwise the clone is deleted and the library's existing
            // package is used.
            bool useExistingForAll = false;
            for (TPackage* source : sourcePackages) {
                auto* package = new TPackage(*source);
                const QString packageName = package->treeItem.text(0);
                if (!library->FindPackage(packageName)) {
                    library->AddPackage(package, false);
                    added << packageName;
                    continue;
                }
                if (!useExistingForAll) {
                    TDlgHasPackage dialog(packageName);
                    dialog.setWindowTitle(title);
                    dialog.takenNames = library->PackageNames();
                    dialog.exec();
                    if (dialog.addRenamed->isChecked()) {
                        const QString newName = dialog.edit->text();
                        copy->RenamePackageAssignation(packageName, newName);
                        package->treeItem.setText(0, newName);
                        library->AddPackage(package, false);
                        added << newName;
                        continue;
                    }
                    // Once this is set, later clashes skip the dialog and keep the library's
                    // package.
                    useExistingForAll = dialog.useForAll->isChecked();
                }
                delete package;
            }
        }
    }
    // The status is refreshed only after the package assignments are final.
    copy->UpdateStatus();
    library->UpdateCountLabels();
    // Only what reached the file is announced as added.
    if (!SaveLibrary(library))
        return false;
    // Without packages, the built message is shown. With packages, only the names actually added
    // are listed, and nothing is shown when none were added.
    if (!withPackages)
        QMessageBox::information(nullptr, title, message, QMessageBox::Ok, QMessageBox::Ok);
    else if (!added.isEmpty())
        QMessageBox::information(nullptr, title, TMainWindow::tr("The packages has been added:\n") + NameList(added),
                                 QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void TLibraryFabrin::slotCopySymbol()
{
    QMdiSubWindow* window = mdiArea->currentSubWindow();
    auto* editor = window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    if (!editor)
        return;
    // The selection is cleared and tool 0 is set before the workspace items are copied.
    editor->SelectItems(false, QRectF());
    editor->slotSetTool(0);
    TComponent* source = editor->EditedComponent();
    if (!source)
        return;

    QList<TGraphicsItem*> copies;
    if (editor->workspace) {
        // Only top-level workspace items that are TGraphicsItem get a copy; those copies are
        // handed to the dialog.
        for (QGraphicsItem* item : editor->workspace->items()) {
            auto* graphics = dynamic_cast<TGraphicsItem*>(item);
            if (graphics && !item->parentItem())
                copies << graphics->CreateCopy();
        }
    }
    TDlgCopySymbol dialog(copies, source, nullptr);
    // The preview takes the editor's pin name font and pin number font, and UpdatePinFonts is
    // called after each one is set.
    dialog.preview->pinNameFont = editor->pinNameFont;
    dialog.preview->UpdatePinFonts();
    dialog.preview->pinNumberFont = editor->pinNumberFont;
    dialog.preview->UpdatePinFonts();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The confirmation has no default button; anything but Yes leaves every target untouched.
    if (QMessageBox::question(nullptr, QStringLiteral("Library Fabrin"), TMainWindow::tr("Changes cannot be undone. Continue?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;

    // The targets are written with the source editor's next save, so it counts as changed.
    editor->RefreshComponent();
    editor->slotHasChanges();
    // Each chosen name is looked up in the source's library, and names that match no component are
    // skipped. A found target loses all its parts, receives copies of the source's parts and takes
    // the source's refDes.
    for (const QString& name : dialog.ComponentNames()) {
        TComponent* target = source->library ? source->library->FindComponent(name) : nullptr;
        if (!target)
            continue;
        // The targets change in the library itself: should the source editor's changes be dropped,
        // they are still there, so the library counts as unsaved until it is written.
        HoldBack(source->library);
        while (!target->parts.isEmpty())
            delete target->parts.takeLast();
        for (TPart* part : qAsConst(source->parts))
            target->AddPart(new TPart(*part));
        target->refDes = source->refDes;
        // Every editor already showing the target is pointed at it again, refreshed and marked
        // changed, so the copied symbol shows there and counts as unsaved.
        for (TComponentEditor* targetEditor : ComponentEditors(target)) {
            targetEditor->SetComponent(target);
            targetEditor->RefreshComponent();
            targetEditor->slotHasChanges();
        }
    }
}
