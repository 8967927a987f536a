/*
 * Builds the component editor around a working copy of the component. SetComponent moves the open
 * mark to the new component, replaces the copy and starts at part 0. RefreshComponent then
 * rebuilds everything from the copy: the parts box, the pin fonts, the shown items, the packages
 * menu and the title. The rename and package calls change only the copy and refresh what they
 * touch. Save writes the copy back and clears the changed state.
 */
#include "platform/editor/TComponentEditor.h"

#include "application/dialogs/ComboBoxFit.h"
#include "application/dialogs/TDlgFonts.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TPart.h"
#include "platform/editor/WorkingCopy.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QToolBar>

TComponentEditor::TComponentEditor(Selvane::Program program, TComponent* component)
    : TLibraryEditor(program, Selvane::WorkspaceSchematic, Selvane::SubWindowComponent)
{
    actCopySymbol = new QAction(this);
    connect(actCopySymbol, SIGNAL(triggered()), this, SIGNAL(sigCopySymbol()));
    menuLibrary->addSeparator();
    menuLibrary->addAction(actCopySymbol);
    menuPackages = new QMenu(this);
    connect(menuPackages, SIGNAL(triggered(QAction*)), this, SLOT(slotPackageChosen(QAction*)));
    menus << menuPackages;

    // Made without a parent so the main window can place it; OwnToolBar lets the editor delete it
    // later.
    partsBar = new QToolBar();
    partsBar->setObjectName(QStringLiteral("partsBar"));
    partsBox = new QComboBox(partsBar);
    // The names tell the parts apart, so neither the box nor its list may cut them: the box fits
    // the names of the component shown now, and its list, as wide as the box at
    // least, draws them as a list does, without the check column of a menu that it cannot fit.
    partsBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    partsBox->setItemDelegate(new QStyledItemDelegate(partsBox));
    partsBar->addWidget(partsBox);
    connect(partsBox, SIGNAL(activated(int)), this, SLOT(slotPartChosen(int)));
    OwnToolBar(partsBar);

    // Read before SetComponent so the first part shown already gets the pin fonts; with no working
    // copy yet, ApplyPinFonts does nothing.
    UpdateFonts();
    SetComponent(component);
    TComponentEditor::UpdateTranslate();
}

TComponentEditor::~TComponentEditor()
{
    // The shown items belong to a part of the working copy, so they leave the view before the copy
    // is released.
    DetachDocumentItems();
    ReleaseWorkingCopy(edited, working);
}

TComponent* TComponentEditor::EditedComponent() const
{
    return edited.data();
}

TComponent* TComponentEditor::WorkingComponent() const
{
    return working;
}

void TComponentEditor::SetComponent(TComponent* component)
{
    // Clears the previous component's open mark only when another takes its place, so setting the
    // same component again keeps it open.
    if (edited && edited != component)
        edited->SetOpen(false);
    edited = component;
    if (component)
        component->SetOpen(true);
    library = component ? component->library : nullptr;

    // The view still holds the old copy's items, so it lets go of them before that copy is
    // deleted.
    DetachDocumentItems();
    delete working;
    // A null component still gets an empty copy, so working is never null after this and the other
    // methods use it unchecked.
    working = component ? new TComponent(*component) : new TComponent(QString());
    currentPart = 0;
    RefreshComponent();
}

void TComponentEditor::RefreshComponent()
{
    partsBox->clear();
    partsBox->addItems(working->PartNames());
    FitComboBoxToTexts(partsBox);
    // Keeps the index valid after the copy lost parts: showing part 2 when only two parts are left
    // falls back to part 0.
    if (currentPart >= working->parts.size())
        currentPart = 0;
    partsBox->setCurrentIndex(currentPart);
    TPart* part = working->PartAt(currentPart);
    // Fonts go on the pins before the items are shown; a missing part shows an empty view.
    ApplyPinFonts();
    ShowDocumentItems(part ? part->items : QList<TGraphicsItem*>());
    FillPackagesMenu();
    UpdateWindowTitle();
}

void TComponentEditor::ShowPart(int index)
{
    // Out-of-range indexes are ignored: index 2 with two parts leaves the shown part as it is.
    if (index < 0 || index >= working->parts.size())
        return;
    currentPart = index;
    RefreshComponent();
}

int TComponentEditor::CurrentPart() const
{
    return currentPart;
}

void TComponentEditor::slotPartChosen(int index)
{
    ShowPart(index);
}

void TComponentEditor::RenameComponent(QString const& oldName, QString const& newName)
{
    // Only a copy carrying the old name is renamed; its value follows only when it equalled the
    // old name, so a value of its own is kept.
    if (working->Name() != oldName)
        return;
    if (working->value == oldName)
        working->value = newName;
    working->treeItem.setText(0, newName);
    UpdateWindowTitle();
}

void TComponentEditor::DeletePackageAssignation(QString const& name)
{
    working->DeletePackageAssignation(name);
    FillPackagesMenu();
}

void TComponentEditor::RenamePackageAssignation(QString const& oldName, QString const& newName)
{
    working->RenamePackageAssignation(oldName, newName);
    FillPackagesMenu();
}

void TComponentEditor::FillPackagesMenu()
{
    menuPackages->clear();
    for (QString const& name : working->PackageNames()) {
        QAction* action = menuPackages->addAction(name);
        action->setData(name);
    }
    // An empty menu is disabled rather than left to open with nothing in it.
    menuPackages->setEnabled(!menuPackages->isEmpty());
}

void TComponentEditor::slotPackageChosen(QAction* action)
{
    if (action)
        emit sigOpenPackage(action->data().toString());
}

void TComponentEditor::UpdateWindowTitle()
{
    const QString name = working->Name();
    setWindowTitle(name);
    setObjectName(name);
}

void TComponentEditor::Save()
{
    WriteWorkingCopy(edited.data(), *working);
    // After the write the copy and the component agree, so the editor counts as unchanged.
    slotSetChanged(false);
}

void TComponentEditor::UpdateTranslate()
{
    TLibraryEditor::UpdateTranslate();
    actCopySymbol->setText(tr("Copy symbol to other components..."));
    menuPackages->setTitle(tr("Packages"));
    partsBar->setWindowTitle(tr("Parts"));
    partsBox->setToolTip(tr("Part shown"));
}

void TComponentEditor::UpdateFonts()
{
    pinNameFont = TDlgFonts::GetFont(QStringLiteral("PinName"));
    pinNumberFont = TDlgFonts::GetFont(QStringLiteral("PinNum"));
    ApplyPinFonts();
    workspace->viewport()->update();
}

void TComponentEditor::ApplyPinFonts()
{
    // Before the first component is set there is nothing shown yet.
    TPart* part = working ? working->PartAt(currentPart) : nullptr;
    if (part)
        TGraphicsPinItem::SetFonts(part->GraphicsPinItems(), pinNameFont, pinNumberFont);
}

void TComponentEditor::SetObjectActive(bool on)
{
    // Nothing happens once the edited component is gone.
    if (edited)
        edited->SetActive(on);
}
