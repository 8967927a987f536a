// The component editor stand-in: shows one symbol part of a working copy of the component at a
// time, follows the library program's changes of the component and saves the copy back into it.
#pragma once

#include "application/fonts/TFont.h"
#include "objects/library/TComponent.h"
#include "platform/editor/TLibraryEditor.h"

class QComboBox;
class QToolBar;

class EDITOR_EXPORT TComponentEditor : public TLibraryEditor
{
    Q_OBJECT
public:
    // Sets the component's open mark while the editor lives; a null component edits an empty one.
    TComponentEditor(Selvane::Program program, TComponent* component);
    ~TComponentEditor() override;

    // The component in its library, and the working copy that the editor shows and saves.
    TComponent* EditedComponent() const;
    TComponent* WorkingComponent() const;

    // Edits that component from now on, with a fresh working copy of it.
    void SetComponent(TComponent* component);
    // Shows the working copy again after it was changed from outside.
    void RefreshComponent();
    void RenameComponent(QString const& oldName, QString const& newName);
    void DeletePackageAssignation(QString const& name);
    void RenamePackageAssignation(QString const& oldName, QString const& newName);
    // The part shown, by index into the working copy's parts.
    int CurrentPart() const;
    void ShowPart(int index);
    void UpdateWindowTitle();

    // Writes the working copy into the edited component; the library file is the caller's.
    void Save() override;
    void UpdateTranslate() override;
    void UpdateFonts() override;
    void SetObjectActive(bool on) override;

    // The fonts the shown part's pins are drawn in, from the default fonts; never saved.
    TFont pinNameFont;
    TFont pinNumberFont;

signals:
    void sigCopySymbol();
    void sigOpenPackage(QString name);

private slots:
    void slotPartChosen(int index);
    void slotPackageChosen(QAction* action);

private:
    void FillPackagesMenu();
    // Gives the shown part's pins the two pin fonts.
    void ApplyPinFonts();

    QPointer<TComponent> edited;
    TComponent* working = nullptr;
    int currentPart = 0;
    QToolBar* partsBar = nullptr;
    QComboBox* partsBox = nullptr;
    QAction* actCopySymbol = nullptr;
    QMenu* menuPackages = nullptr;
};
