// Base of the editors of a library's objects (component and package editors): the library of the
// edited object and the library commands the editor hands to the library program.
#pragma once

#include "objects/library/TLibrary.h"
#include "platform/editor/TAbstractEditor.h"

class EDITOR_EXPORT TLibraryEditor : public TAbstractEditor
{
    Q_OBJECT
public:
    ~TLibraryEditor() override;

    TLibrary* Library() const override { return library.data(); }

    void UpdateTranslate() override;

signals:
    void sigNewComponent();
    void sigNewPackage();
    void sigCopyComponent();
    void sigCopyPackage();
    void sigStatistics();

protected:
    TLibraryEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind);

    // Guarded: the program closes a library after its editors, but a stray order must not crash.
    QPointer<TLibrary> library;
    QMenu* menuLibrary = nullptr;

private:
    QAction* actNewComponent = nullptr;
    QAction* actNewPackage = nullptr;
    QAction* actCopyComponent = nullptr;
    QAction* actCopyPackage = nullptr;
    QAction* actStatistics = nullptr;
};
