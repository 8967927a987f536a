/*
 * Fills the shared library browser with the component list. The folder model's component list is
 * the source, and the filter takes the search text and library ids. Choosing a row reads that
 * row's library file through the base class and shows the named component's first part in a part
 * preview.
 */
#include "platform/tools/TDlgCmpBrowser.h"

#include "objects/library/TComponent.h"
#include "objects/library/TLibCmpModel.h"
#include "objects/library/TLibCmpModelFilter.h"
#include "objects/library/TLibCmpModelItem.h"
#include "objects/library/TLibModel.h"
#include "objects/library/TLibrary.h"
#include "platform/tools/TPartPreview.h"

#include <QHBoxLayout>

TDlgCmpBrowser::TDlgCmpBrowser(QWidget* parent)
    : TDlgLibBrowser(parent)
{
    filter = new TLibCmpModelFilter(this);
    preview = new TPartPreview(this);
    previewRow->addWidget(preview);
    // ConnectModel runs only once the filter exists, because it hands the source model to
    // Filter(). With no folder model yet it does nothing, and exec tries again.
    ConnectModel();
    TDlgCmpBrowser::UpdateTranslate();
}

TDlgCmpBrowser::~TDlgCmpBrowser()
{
    // The preview is emptied before the base destructor deletes the kept library, whose part it
    // may still show.
    ClearPreview();
}

void TDlgCmpBrowser::UpdateTranslate()
{
    TDlgLibBrowser::UpdateTranslate();
    setWindowTitle(tr("Components"));
}

QAbstractItemModel* TDlgCmpBrowser::SourceModel(TLibModel* model) const
{
    return model->cmpModel;
}

QSortFilterProxyModel* TDlgCmpBrowser::Filter() const
{
    return filter;
}

void TDlgCmpBrowser::SetFilter(QString const& text, QList<unsigned int> const& libraryIds)
{
    filter->filterText = text;
    filter->libraryIds = libraryIds;
}

TComponent* TDlgCmpBrowser::CurrentComponent()
{
    const QModelIndex index = CurrentSourceIndex();
    if (!index.isValid())
        return nullptr;
    // The source row's internal pointer is taken as a component model item; its library path and
    // component name select the component.
    auto const* row = static_cast<TLibCmpModelItem const*>(index.internalPointer());
    TLibrary* library = SourceLibrary(row->libraryPath);
    // SourceLibrary may free the kept library and read another one when the row's path differs.
    return library ? library->FindComponent(row->componentName) : nullptr;
}

void TDlgCmpBrowser::ShowRow(QModelIndex const& sourceIndex)
{
    TComponent* component = sourceIndex.isValid() ? CurrentComponent() : nullptr;
    // An invalid index, an unreadable library or an unknown name leaves the preview with no part.
    preview->SetPart(component ? component->PartAt(0) : nullptr);
}

void TDlgCmpBrowser::ClearPreview()
{
    preview->SetPart(nullptr);
}

TComponent* TDlgCmpBrowser::CurrentComponentCopy()
{
    TComponent* component = CurrentComponent();
    // The caller owns the new copy. The original stays in the browser's kept library, which is
    // freed once a row from another library file is chosen.
    return component ? new TComponent(*component) : nullptr;
}
