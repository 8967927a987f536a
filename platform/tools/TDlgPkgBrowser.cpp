/*
 * Fills the shared library browser with the package list and previews the chosen package in a
 * board workspace without interaction. ShowRow puts the package's items on the preview's scene and
 * fits the view; the items stay owned by the package in the browser's kept library. ClearPreview
 * takes them off the scene without freeing them, before each new row is shown and before the
 * library or the browser goes.
 */
#include "platform/tools/TDlgPkgBrowser.h"

#include "objects/library/TLibModel.h"
#include "objects/library/TLibPkgModel.h"
#include "objects/library/TLibPkgModelFilter.h"
#include "objects/library/TLibPkgModelItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/tools/SceneItems.h"
#include "workspace/TWorkspace.h"

#include <QHBoxLayout>

TDlgPkgBrowser::TDlgPkgBrowser(QWidget* parent)
    : TDlgLibBrowser(parent)
{
    filter = new TLibPkgModelFilter(this);
    preview = new TWorkspace(Selvane::WorkspaceBoard, this);
    preview->editorKind = Selvane::SubWindowPackage;
    preview->showSceneBorder = false;
    preview->setInteractive(false);
    preview->setMinimumSize(200, 200);
    previewRow->addWidget(preview);
    // ConnectModel runs after the filter exists because it hands the source model to Filter();
    // with no folder model yet it waits for exec.
    ConnectModel();
    TDlgPkgBrowser::UpdateTranslate();
}

TDlgPkgBrowser::~TDlgPkgBrowser()
{
    // The package's items are taken off the scene before the base destructor deletes the library
    // that owns them.
    ClearPreview();
}

void TDlgPkgBrowser::UpdateTranslate()
{
    TDlgLibBrowser::UpdateTranslate();
    setWindowTitle(tr("Packages"));
}

QAbstractItemModel* TDlgPkgBrowser::SourceModel(TLibModel* model) const
{
    return model->pkgModel;
}

QSortFilterProxyModel* TDlgPkgBrowser::Filter() const
{
    return filter;
}

void TDlgPkgBrowser::SetFilter(QString const& text, QList<unsigned int> const& libraryIds)
{
    filter->filterText = text;
    filter->libraryIds = libraryIds;
}

TPackage* TDlgPkgBrowser::CurrentPackage()
{
    const QModelIndex index = CurrentSourceIndex();
    if (!index.isValid())
        return nullptr;
    auto const* row = static_cast<TLibPkgModelItem const*>(index.internalPointer());
    TLibrary* library = SourceLibrary(row->libraryPath);
    // The package is looked up by the row's name in the library read from the row's path.
    return library ? library->FindPackage(row->name) : nullptr;
}

void TDlgPkgBrowser::ShowRow(QModelIndex const& sourceIndex)
{
    // Cleared first so that the old package's items leave the scene even when the new row yields
    // no package.
    ClearPreview();
    TPackage* package = sourceIndex.isValid() ? CurrentPackage() : nullptr;
    if (!package)
        return;
    ShowItems(preview, package->items);
    // Fitting after the items are added frames each package whatever its size.
    FitItems(preview);
}

void TDlgPkgBrowser::ClearPreview()
{
    // DetachItems leaves the items alive, since they belong to the package and not to the preview.
    DetachItems(preview);
}
