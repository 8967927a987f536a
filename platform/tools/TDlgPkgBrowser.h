// The package browser: every package of the library folder, filtered by library and search
// text, with a preview of the chosen footprint.
#pragma once

#include "platform/tools/TDlgLibBrowser.h"

class TLibPkgModelFilter;
class TPackage;
class TWorkspace;

class TOOLS_EXPORT TDlgPkgBrowser : public TDlgLibBrowser
{
    Q_OBJECT
public:
    explicit TDlgPkgBrowser(QWidget* parent = nullptr);
    ~TDlgPkgBrowser() override;

    void UpdateTranslate() override;
    // The chosen package in the browser's copy of its library: not the caller's, valid until the
    // browser runs again; null when nothing is chosen or it cannot be read.
    TPackage* CurrentPackage();

    TWorkspace* preview = nullptr;

protected:
    QAbstractItemModel* SourceModel(TLibModel* model) const override;
    QSortFilterProxyModel* Filter() const override;
    void SetFilter(QString const& text, QList<unsigned int> const& libraryIds) override;
    void ShowRow(QModelIndex const& sourceIndex) override;
    void ClearPreview() override;

private:
    TLibPkgModelFilter* filter = nullptr;
};
