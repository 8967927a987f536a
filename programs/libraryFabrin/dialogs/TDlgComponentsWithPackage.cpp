/*
 * Lists, sorted by name, the components that the caller found to refer to a package. The Open
 * button stays disabled until the list has a current row, and a double-click or Open accepts the
 * dialog. After exec() the caller reads ComponentName(), which returns the current row's text.
 */
#include "programs/libraryFabrin/dialogs/TDlgComponentsWithPackage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TDlgComponentsWithPackage::TDlgComponentsWithPackage(const QString& packageName, const QStringList& componentNames,
                                                     QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Components"));

    auto* label = new QLabel(tr("These components refer to the package '") + packageName + tr("':"), this);

    list = new QListWidget(this);
    list->addItems(componentNames);
    list->sortItems(Qt::AscendingOrder);
    connect(list, SIGNAL(itemSelectionChanged()), this, SLOT(slotSelect()));
    connect(list, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this, SLOT(accept()));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);
    open = box->button(QDialogButtonBox::Ok);
    open->setText(tr("Open"));
    // Disabled at the start because the list has no current row yet, so accepting now would give
    // back an empty name.
    open->setEnabled(false);
    box->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addSpacing(10);
    layout->addWidget(box);
}

TDlgComponentsWithPackage::~TDlgComponentsWithPackage() = default;

void TDlgComponentsWithPackage::slotSelect()
{
    // Follows the current item rather than the selection, because the current item is what
    // ComponentName() reads.
    open->setEnabled(list->currentItem() != nullptr);
}

QString TDlgComponentsWithPackage::ComponentName() const
{
    QListWidgetItem* current = list->currentItem();
    return current ? current->text() : QString();
}
