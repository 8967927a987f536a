// What the component and package browsers share: the folder tree of the library folder model,
// a search line, the filtered list, a preview place, the remembered size, and the one library
// file the chosen row comes from, read when a row is chosen and kept until another is needed.
#pragma once

#include "platform/tools/ToolsExport.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>

class QAbstractItemModel;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTreeView;
class TLibModel;
class TLibrary;
class TSearchLine;

class TOOLS_EXPORT TDlgLibBrowser : public QDialog
{
    Q_OBJECT
public:
    ~TDlgLibBrowser() override;

    // Restores the size of the last run when there is one, then runs the dialog modally.
    int exec() override;
    virtual void UpdateTranslate();

    // The library folder model: a child of the browser's parent; null when there is none yet.
    TLibModel* LibModel() const;

    QTreeView* folders = nullptr;
    TSearchLine* searchLine = nullptr;
    QTreeView* list = nullptr;
    QDialogButtonBox* buttons = nullptr;
    // The size when the browser was last closed; -1 before the first run.
    int storedWidth = -1;
    int storedHeight = -1;

protected:
    explicit TDlgLibBrowser(QWidget* parent);

    // The list of the model to show through the browser's filter; null while there is no model.
    virtual QAbstractItemModel* SourceModel(TLibModel* model) const = 0;
    virtual QSortFilterProxyModel* Filter() const = 0;
    // Hands the search text and the chosen libraries to the filter.
    virtual void SetFilter(QString const& text, QList<unsigned int> const& libraryIds) = 0;
    // Shows the chosen row (invalid: none) in the preview.
    virtual void ShowRow(QModelIndex const& sourceIndex) = 0;
    // Frees what the preview shows of the library before the library goes.
    virtual void ClearPreview() = 0;

    // The source index of the list's current row; invalid when no row is chosen.
    QModelIndex CurrentSourceIndex() const;
    // The library file at that path, read in full and kept by the browser; null when unreadable.
    TLibrary* SourceLibrary(QString const& path);
    // Takes the model's lists in when the model exists (it may be created after the browser).
    void ConnectModel();

    QHBoxLayout* previewRow = nullptr;
    QLabel* message = nullptr;

private slots:
    void slotFolderChosen();
    void slotSearch(QString text);
    void slotRowChosen();

private:
    void Refilter();

    TLibModel* model = nullptr;
    TLibrary* library = nullptr;
};
