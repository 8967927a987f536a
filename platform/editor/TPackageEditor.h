// The package editor stand-in: shows a working copy of the footprint on the board layers and
// saves it back into the package of the library.
#pragma once

#include "objects/library/TPackage.h"
#include "platform/editor/TLibraryEditor.h"

class EDITOR_EXPORT TPackageEditor : public TLibraryEditor
{
    Q_OBJECT
public:
    // Sets the package's open mark while the editor lives; a null package edits an empty one.
    TPackageEditor(Selvane::Program program, TPackage* package);
    ~TPackageEditor() override;

    // The package in its library, and the working copy that the editor shows and saves.
    TPackage* EditedPackage() const;
    TPackage* WorkingPackage() const;

    // Shows the working copy again after it was changed from outside.
    void RefreshPackage();
    void UpdateWindowTitle();

    // Writes the working copy into the edited package; the library file is the caller's.
    void Save() override;
    void SetObjectActive(bool on) override;

private:
    QPointer<TPackage> edited;
    TPackage* working = nullptr;
};
