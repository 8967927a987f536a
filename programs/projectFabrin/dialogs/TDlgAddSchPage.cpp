/*
 * Builds the new-page form and keeps its read-only size line in step with the format and
 * orientation boxes. The constructor fills both boxes, wires their index changes to slotSize and
 * calls it once, so the size line is already filled when the dialog first appears. slotSize only
 * formats what PageSize derives from the two current indexes.
 */
#include "programs/projectFabrin/dialogs/TDlgAddSchPage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgAddSchPage::TDlgAddSchPage(QString const& name)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("New schematic page"));
    nameEdit = new QLineEdit(name, this);
    formatBox = new QComboBox(this);
    formatBox->addItems({QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                         QStringLiteral("A4")});
    // Index 4 is the fifth entry, A4, so a new page starts as A4. The order of this list must
    // match the rows of the portrait table in PageSize.
    formatBox->setCurrentIndex(4);
    orientationBox = new QComboBox(this);
    orientationBox->addItems({tr("Portrait"), tr("Landscape")});
    // Index 1 is Landscape. PageSize swaps width and height for any index other than 0.
    orientationBox->setCurrentIndex(1);
    sizeEdit = new QLineEdit(this);
    sizeEdit->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* form = new QFormLayout();
    form->addRow(tr("Name:"), nameEdit);
    form->addRow(tr("Format:"), formatBox);
    form->addRow(tr("Orientation:"), orientationBox);
    form->addRow(tr("Size:"), sizeEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    connect(formatBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotSize()));
    connect(orientationBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotSize()));
    slotSize();
    nameEdit->setFocus();
}

TDlgAddSchPage::~TDlgAddSchPage() = default;

QSize TDlgAddSchPage::PageSize() const
{
    // ISO 216 A series in portrait, millimetres.
    static const QSize portrait[] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
    const int format = formatBox->currentIndex();
    // Indexes 0 to 3 pick their own row, while 4 and anything outside, such as -1 from an empty
    // box, give A4. Example: A3 landscape is format 3, portrait 297 x 420, which the transpose
    // below turns into 420 x 297.
    QSize size = format >= 0 && format < 4 ? portrait[format] : portrait[4];
    if (orientationBox->currentIndex() != 0)
        size.transpose();
    return size;
}

void TDlgAddSchPage::slotSize()
{
    const QSize size = PageSize();
    sizeEdit->setText(QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height())
                      + tr(" mm"));
}
