/*
 * Offers a fixed list of intervals inside a checkable group. The constructor preselects the given
 * minutes and ticks the group only for a positive value. TimeMinutes reads the choice back after
 * exec, giving 0 while the group is unticked.
 */
#include "application/dialogs/TDlgAutoSave.h"

#include "application/dialogs/DialogFlags.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgAutoSave::TDlgAutoSave(int minutes, QWidget* parent)
    : QDialog(parent, SmallDialogFlags())
{
    setWindowTitle(tr("Autosave"));

    combo = new QComboBox(this);
    for (const char* choice : {"1", "2", "5", "10", "15", "30", "60", "120", "180"})
        combo->addItem(QString::fromLatin1(choice));
    const int index = combo->findText(QString::number(minutes), Qt::MatchExactly);
    // A value not in the list, such as 0 or 7, falls back to index 4, the 15-minute entry, so
    // ticking the group offers that.
    combo->setCurrentIndex(index >= 0 ? index : 4);

    enable = new QGroupBox(tr("Enable"), this);
    enable->setCheckable(true);
    enable->setChecked(minutes > 0);
    enable->setFixedWidth(300);
    auto* row = new QHBoxLayout(enable);
    row->addWidget(combo);
    row->addWidget(new QLabel(tr("minutes"), enable));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(box->button(QDialogButtonBox::Ok), SIGNAL(clicked(bool)), this, SLOT(accept()));
    connect(box->button(QDialogButtonBox::Cancel), SIGNAL(clicked(bool)), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enable);
    layout->addWidget(box);
}

TDlgAutoSave::~TDlgAutoSave() = default;

int TDlgAutoSave::TimeMinutes() const
{
    // Every entry is digits and the box is not editable, so toInt always yields the listed number.
    return enable->isChecked() ? combo->currentText().toInt() : 0;
}
