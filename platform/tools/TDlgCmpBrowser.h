// The component browser: every component and alias of the library folder, filtered by library
// and search text, with a preview of the chosen component's first part.
#pragma once

#include "platform/tools/TDlgLibBrowser.h"

class TComponent;
class TLibCmpModelFilter;
class TPartPreview;

class TOOLS_EXPORT TDlgCmpBrowser : public TDlgLibBrowser
{
    Q_OBJECT
public:
    explicit TDlgCmpBrowser(QWidget* parent = nullptr);
    ~TDlgCmpBrowser() override;

    void UpdateTranslate() override;
    // A new copy of the chosen component (of an alias row: its component), owned by the caller
    // and still tied to its source library; null when nothing is chosen or it cannot be read.
    TComponent* CurrentComponentCopy();

    TPartPreview* preview = nullptr;

protected:
    QAbstractItemModel* SourceModel(TLibModel* model) const override;
    QSortFilterProxyModel* Filter() const override;
    void SetFilter(QString const& text, QList<unsigned int> const& libraryIds) override;
    void ShowRow(QModelIndex const& sourceIndex) override;
    void ClearPreview() override;

private:
    // The chosen row's component in the browser's copy of its library.
    TComponent* CurrentComponent();

    TLibCmpModelFilter* filter = nullptr;
};
