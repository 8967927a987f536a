// The package commands of the library program: each change is made on the library's objects and
// on the open editors, then written to the library file at once; a write that fails leaves the
// library counted as unsaved.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "programs/libraryFabrin/dialogs/TDlgComponentsWithPackage.h"
#include "programs/libraryFabrin/dialogs/TDlgRenamePackage.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRadioButton>

// Needs an active library and a name from AskNewName, which is also given the package names the
// library already holds. An empty answer cancels and nothing is created or saved.
void TLibraryFabrin::slotCreatePackage()
{
    if (!activeLibrary)
        return;
    const QString name = AskNewName(TMainWindow::tr("New package"),
                                    TMainWindow::tr("The package will be added to the library: ")
                                        + activeLibrary->treeItem.text(0) + QStringLiteral(".\n\n")
                                        + TMainWindow::tr("Enter the name of package:"),
                                    activeLibrary->PackageNames());
    if (name.isEmpty())
        return;
    // A name that is already a package opens that package's editor, or brings its tab forward,
    // instead of adding a second package with the same name.
    if (TPackage* existing = activeLibrary->FindPackage(name)) {
        OpenPackage(existing);
        return;
    }
    // Written at once, as every other change of the library, so that closing cannot lose it.
    activeLibrary->CreatePackage(name);
    SaveLibrary(activeLibrary);
}

void TLibraryFabrin::slotAddPackage()
{
    if (activeLibrary)
        AddPackageCopy(ChoosePackage());
}

// Copies a package into the active library under the package's own name. Returns true only when
// the copy was added and the library file written. It refuses a null or unnamed package, and a
// name the library already has; in the last case the user is told why.
bool TLibraryFabrin::AddPackageCopy(const TPackage* package)
{
    TLibrary* library = activeLibrary;
    if (!library || !package)
        return false;
    const QString name = package->treeItem.text(0);
    if (name.isEmpty())
        return false;
    if (library->FindPackage(name)) {
        QMessageBox::information(nullptr, LibraryTitle(library),
                                 TMainWindow::tr("The library already contains a package with this name"),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // The library receives its own TPackage built from the given one, and the count labels are
    // updated before the write.
    library->AddPackage(new TPackage(*package), false);
    library->UpdateCountLabels();
    // If the write fails, no confirmation is shown and false is returned. The copy stays in the
    // library, which is then counted as unsaved.
    if (!SaveLibrary(library))
        return false;
    QMessageBox::information(nullptr, LibraryTitle(library),
                             TMainWindow::tr("Package '") + name + TMainWindow::tr("' added to library"),
                             QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

// Duplicates the navigator's current package inside the library of that item. CopyObject gets a
// test for names already taken and a maker that adds a renamed copy; how the new name is picked
// lies with CopyObject.
void TLibraryFabrin::slotCopyPackage()
{
    TLibrary* library = ItemLibrary();
    TPackage* package = library ? library->FindPackage(navigator->CurrentItemText()) : nullptr;
    if (!package)
        return;
    CopyObject(
        library, package->treeItem.text(0), TMainWindow::tr("A copy of package "), TMainWindow::tr("Package "),
        [library](const QString& name) { return library->FindPackage(name) != nullptr; },
        [library, package](const QString& name) {
            auto* copy = new TPackage(*package);
            copy->treeItem.setText(0, name);
            library->AddPackage(copy, false);
        });
}

void TLibraryFabrin::slotRenamePackage()
{
    TLibrary* library = ItemLibrary();
    if (!library)
        return;
    const QString oldName = navigator->CurrentItemText();
    TDlgRenamePackage dialog(oldName, nullptr);
    dialog.takenNames = library->PackageNames();
    // The users are collected by the old name before the dialog opens. With no users, both
    // reference choices are disabled.
    const QList<TComponent*> users = library->Components(oldName);
    dialog.renameReferences->setEnabled(!users.isEmpty());
    dialog.keepReferences->setEnabled(!users.isEmpty());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.edit->text();
    // The package is looked up again after the dialog closes; if the old name no longer finds one,
    // nothing is renamed or saved.
    TPackage* package = library->FindPackage(oldName);
    if (!package)
        return;
    package->treeItem.setText(0, newName);
    const bool renameReferences = dialog.IsRenameConnected();
    // When references are renamed, each open editor of a component gets the same rename as the
    // component itself.
    for (TComponent* component : users) {
        if (renameReferences) {
            component->RenamePackageAssignation(oldName, newName);
            if (component->open) {
                for (TComponentEditor* editor : ComponentEditors(component))
                    editor->RenamePackageAssignation(oldName, newName);
            }
        }
        // Left behind, the assignation keeps the old name: the status tells of the missing package.
        component->UpdateStatus();
    }
    // One write covers the package's new name and every component changed above.
    SaveLibrary(library);
}

// Asks first, with No as the default answer. It then drops the assignation from every component
// that uses the package and from their open editors, closes the package's tabs, removes the
// package and writes the file.
void TLibraryFabrin::slotDeletePackage()
{
    TLibrary* library = ItemLibrary();
    TPackage* package = library ? library->FindPackage(navigator->CurrentItemText()) : nullptr;
    if (!package)
        return;
    const QString name = package->treeItem.text(0);
    if (QMessageBox::question(nullptr, LibraryTitle(library),
                              TMainWindow::tr("Delete package '") + name + QStringLiteral("'?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    for (TComponent* component : library->Components(name)) {
        component->DeletePackageAssignation(name);
        for (TComponentEditor* editor : ComponentEditors(component))
            editor->DeletePackageAssignation(name);
        component->UpdateStatus();
    }
    // PackageEditorWindow returns only the first matching tab, so the loop repeats until none is
    // left. The tabs are closed before DeletePackage, so no tab is left editing a package the
    // library no longer holds.
    if (package->open) {
        while (QMdiSubWindow* window = PackageEditorWindow(package))
            CloseEditorWindow(window);
        package->SetOpen(false);
    }
    library->DeletePackage(package);
    library->UpdateCountLabels();
    SaveLibrary(library);
}

// The navigator's current text is taken as a package name. Accepting the dialog with a component
// chosen opens that component's editor.
void TLibraryFabrin::slotCompsByPackage()
{
    if (!activeLibrary)
        return;
    const QString name = navigator->CurrentItemText();
    QStringList names;
    for (TComponent* component : activeLibrary->Components(name))
        names << component->Name();
    TDlgComponentsWithPackage dialog(name, names, nullptr);
    if (dialog.exec() == QDialog::Accepted && !dialog.ComponentName().isEmpty())
        OpenComponent(activeLibrary->FindComponent(dialog.ComponentName()));
}
