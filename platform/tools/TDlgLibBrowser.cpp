/*
 * Builds the dialog shared by the component and package browsers and routes choices through it.
 * The folder tree supplies library ids and the search line supplies text; Refilter feeds both to
 * the subclass's filter and then treats the current row as chosen again. A chosen row enables Ok
 * and asks the subclass to show it. The subclass reaches the row's library file through
 * SourceLibrary, which keeps one read library at a time and clears the preview before replacing
 * it. ConnectModel attaches the folder model lazily, from a subclass constructor or at each exec.
 */
#include "platform/tools/TDlgLibBrowser.h"

#include "objects/library/TLibModel.h"
#include "objects/library/TLibModelItem.h"
#include "objects/library/TLibrary.h"
#include "platform/tools/TSearchLine.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

TDlgLibBrowser::TDlgLibBrowser(QWidget* parent)
    : QDialog(parent)
{
    // This default size holds only for the first run; exec then restores the size the dialog had
    // when last closed.
    resize(900, 560);

    folders = new QTreeView(this);
    folders->setHeaderHidden(true);
    searchLine = new TSearchLine(this);
    connect(searchLine, SIGNAL(textChanged(QString)), this, SLOT(slotSearch(QString)));

    list = new QTreeView(this);
    list->setRootIsDecorated(false);
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click on a row accepts the dialog directly, without going through the Ok button.
    connect(list, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(accept()));

    message = new QLabel(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok stays disabled until slotRowChosen finds a valid current row.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* middle = new QWidget(this);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(searchLine);
    middleLayout->addWidget(list);

    auto* preview = new QWidget(this);
    previewRow = new QHBoxLayout(preview);
    previewRow->setContentsMargins(0, 0, 0, 0);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(folders);
    splitter->addWidget(middle);
    splitter->addWidget(preview);
    // Only the middle pane with the search line and list gets extra width; the folder tree and the
    // preview keep their stretch of zero.
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(message);
    layout->addWidget(buttons);
}

TDlgLibBrowser::~TDlgLibBrowser()
{
    // The browser owns the one library read by SourceLibrary. The subclass destructors have
    // already cleared their previews by the time this runs.
    delete library;
}

TLibModel* TDlgLibBrowser::LibModel() const
{
    return model;
}

void TDlgLibBrowser::ConnectModel()
{
    // Runs its body once: after a model is found, later calls return at once, and without a parent
    // there is nowhere to look.
    if (model || !parent())
        return;
    // Only the parent's direct children are searched, and the TLibModel that findChild returns is
    // taken.
    model = parent()->findChild<TLibModel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!model)
        return;
    folders->setModel(model);
    folders->expandToDepth(0);
    connect(folders->selectionModel(), SIGNAL(currentChanged(QModelIndex, QModelIndex)), this,
            SLOT(slotFolderChosen()));
    // Filter() must already exist here, which is why subclasses call ConnectModel only after
    // creating their filter.
    Filter()->setSourceModel(SourceModel(model));
    list->setModel(Filter());
    list->hideColumn(0);
    list->sortByColumn(1, Qt::AscendingOrder);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    connect(list->selectionModel(), SIGNAL(currentChanged(QModelIndex, QModelIndex)), this,
            SLOT(slotRowChosen()));
}

int TDlgLibBrowser::exec()
{
    ConnectModel();
    // A stored value of -1 marks no earlier run, so the first run keeps the constructor's 900 by
    // 560.
    if (storedWidth >= 0 && storedHeight >= 0)
        resize(storedWidth, storedHeight);
    const int result = QDialog::exec();
    // The size is remembered whether the dialog was accepted or rejected.
    storedWidth = width();
    storedHeight = height();
    return result;
}

void TDlgLibBrowser::UpdateTranslate()
{
    searchLine->UpdateTranslate();
}

void TDlgLibBrowser::slotFolderChosen()
{
    Refilter();
}

void TDlgLibBrowser::slotSearch(QString)
{
    Refilter();
}

void TDlgLibBrowser::Refilter()
{
    if (!model)
        return;
    QList<unsigned int> ids;
    const QModelIndex folder = folders->currentIndex();
    // With no current folder, the id list is handed to the filter empty.
    if (folder.isValid())
        ids = static_cast<TLibModelItem*>(folder.internalPointer())->Idxs();
    SetFilter(searchLine->text(), ids);
    // invalidate makes the proxy filter again with the new text and ids. slotRowChosen then
    // updates Ok and the preview, since the current row may have been filtered away.
    Filter()->invalidate();
    slotRowChosen();
}

QModelIndex TDlgLibBrowser::CurrentSourceIndex() const
{
    if (!model || !list->selectionModel())
        return QModelIndex();
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? Filter()->mapToSource(current) : QModelIndex();
}

void TDlgLibBrowser::slotRowChosen()
{
    const QModelIndex index = CurrentSourceIndex();
    buttons->button(QDialogButtonBox::Ok)->setEnabled(index.isValid());
    message->clear();
    ShowRow(index);
}

TLibrary* TDlgLibBrowser::SourceLibrary(QString const& path)
{
    // A row from the same file reuses the kept library without reading it again. Choosing rows
    // from a.lib and then b.lib reads b.lib and frees a.lib.
    if (library && library->FilePath() == path)
        return library;
    // The preview may show items owned by the old library, so it is cleared before that library is
    // deleted.
    ClearPreview();
    delete library;
    library = new TLibrary(path);
    // On a failed read the message line names the path and null is returned; the next call for
    // that path tries to read the file again.
    if (!library->LoadFromFile()) {
        message->setText(tr("The library cannot be read: ") + path);
        delete library;
        library = nullptr;
    }
    return library;
}
