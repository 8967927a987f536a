/*
 * Mirrors the component editor for one footprint: the constructor marks the package open and
 * copies it, RefreshPackage shows the copy's items and title, and Save writes the copy back. The
 * destructor takes the items off the view before the copy is released.
 */
#include "platform/editor/TPackageEditor.h"

#include "platform/editor/WorkingCopy.h"

TPackageEditor::TPackageEditor(Selvane::Program program, TPackage* package)
    : TLibraryEditor(program, Selvane::WorkspaceBoard, Selvane::SubWindowPackage)
    , edited(package)
{
    if (package) {
        package->SetOpen(true);
        library = package->library;
        working = new TPackage(*package);
    } else {
        // A null package still gets an empty copy, so working is never null.
        working = new TPackage(QString());
    }
    RefreshPackage();
}

TPackageEditor::~TPackageEditor()
{
    DetachDocumentItems();
    ReleaseWorkingCopy(edited, working);
}

TPackage* TPackageEditor::EditedPackage() const
{
    return edited.data();
}

TPackage* TPackageEditor::WorkingPackage() const
{
    return working;
}

void TPackageEditor::RefreshPackage()
{
    ShowDocumentItems(working->items);
    UpdateWindowTitle();
}

void TPackageEditor::UpdateWindowTitle()
{
    const QString name = working->treeItem.text(0);
    setWindowTitle(name);
    setObjectName(name);
}

void TPackageEditor::Save()
{
    WriteWorkingCopy(edited.data(), *working);
    slotSetChanged(false);
}

void TPackageEditor::SetObjectActive(bool on)
{
    if (edited)
        edited->SetActive(on);
}
