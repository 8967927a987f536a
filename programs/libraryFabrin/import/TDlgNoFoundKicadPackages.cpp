/*
 * Dialog listing the names of the KiCad footprints an import run did not find. A double click
 * copies the item's text to the clipboard and shows "Copied" in the status label. A single-shot
 * timer then calls slotTimer, which brings the hint back after CopiedMs.
 */
#include "programs/libraryFabrin/import/TDlgNoFoundKicadPackages.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TDlgNoFoundKicadPackages::TDlgNoFoundKicadPackages(QStringList const& names)
    : QDialog(nullptr)
{
    setWindowTitle(tr("Import"));
    resize(800, 600);

    list = new QListWidget(this);
    list->addItems(names);
    status = new QLabel(tr("Double click to copy to clipboard"), this);
    timer = new QTimer(this);
    // A coarse timer may fire up to 5 % early; the notice is meant to stay its full time.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    auto* close = new QPushButton(tr("Close"), this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The following patterns (KiCad) were not found:"), this));
    layout->addWidget(list, 1);
    layout->addLayout(bottom);

    connect(list, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this, SLOT(slotCopy(QListWidgetItem*)));
    connect(timer, SIGNAL(timeout()), this, SLOT(slotTimer()));
    connect(close, SIGNAL(clicked()), this, SLOT(close()));
}

void TDlgNoFoundKicadPackages::slotCopy(QListWidgetItem* item)
{
    if (!item)
        return;
    // Each copy restarts the countdown, so after several quick double clicks "Copied" stays for
    // CopiedMs after the latest one.
    timer->stop();
    QApplication::clipboard()->setText(item->text());
    status->setText(tr("Copied"));
    timer->start(CopiedMs);
}

void TDlgNoFoundKicadPackages::slotTimer()
{
    timer->stop();
    status->setText(tr("Double click to copy to clipboard"));
}
