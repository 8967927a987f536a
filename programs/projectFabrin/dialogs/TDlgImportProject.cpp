/*
 * Lays out one tab with a schematic path row and a PCB path row, each with Browse and Clear
 * buttons, plus an open-after check box and Import and Close buttons. Every Browse or Clear click
 * first runs its own file choice or clear, then slotBtnTest. slotBtnTest enables Import only while
 * at least one of the two paths is filled. ProjectName passes projectPath on only when the check
 * box is ticked.
 */
#include "programs/projectFabrin/dialogs/TDlgImportProject.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A file chosen in the open-file dialog replaces the field's text; a cancelled choice keeps it.
void ChooseFile(QLineEdit* edit)
{
    // No parent widget and no filter are given, so files of every type are listed.
    const QString path = QFileDialog::getOpenFileName(nullptr, TDlgImportProject::tr("Open File"));
    if (!path.isEmpty())
        edit->setText(path);
}

} // namespace

TDlgImportProject::TDlgImportProject(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Import project"));

    auto* page = new QWidget(this);
    schEdit = new QLineEdit(page);
    pcbEdit = new QLineEdit(page);
    schBrowse = new QPushButton(tr("Browse..."), page);
    schClear = new QPushButton(tr("Clear"), page);
    pcbBrowse = new QPushButton(tr("Browse..."), page);
    pcbClear = new QPushButton(tr("Clear"), page);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(tr("Schematic:"), page), 0, 0);
    grid->addWidget(schEdit, 0, 1);
    grid->addWidget(schBrowse, 0, 2);
    grid->addWidget(schClear, 0, 3);
    grid->addWidget(new QLabel(tr("PCB:"), page), 1, 0);
    grid->addWidget(pcbEdit, 1, 1);
    grid->addWidget(pcbBrowse, 1, 2);
    grid->addWidget(pcbClear, 1, 3);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(grid);
    pageLayout->addStretch();
    tabs = new QTabWidget(this);
    tabs->addTab(page, QStringLiteral("PCAD ASCII"));

    openAfter = new QCheckBox(tr("Open the project after import"), this);
    importButton = new QPushButton(tr("Import..."), this);
    // Off at first, because both fields start empty. Only slotBtnTest turns it on.
    importButton->setEnabled(false);
    closeButton = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(importButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addSpacing(5);
    layout->addWidget(openAfter);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    resize(640, 330);

    // Each button's own action is connected before slotBtnTest, and Qt runs a signal's slots in
    // connection order. So the test sees the field after it has been filled or cleared, not
    // before.
    connect(schBrowse, SIGNAL(clicked()), this, SLOT(slotSch()));
    connect(schBrowse, SIGNAL(clicked()), this, SLOT(slotBtnTest()));
    connect(pcbBrowse, SIGNAL(clicked()), this, SLOT(slotPcb()));
    connect(pcbBrowse, SIGNAL(clicked()), this, SLOT(slotBtnTest()));
    connect(schClear, SIGNAL(clicked()), schEdit, SLOT(clear()));
    connect(schClear, SIGNAL(clicked()), this, SLOT(slotBtnTest()));
    connect(pcbClear, SIGNAL(clicked()), pcbEdit, SLOT(clear()));
    connect(pcbClear, SIGNAL(clicked()), this, SLOT(slotBtnTest()));
    connect(importButton, SIGNAL(clicked()), this, SLOT(slotImport()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));
}

TDlgImportProject::~TDlgImportProject() = default;

QString TDlgImportProject::ProjectName() const
{
    // With the box unticked the caller gets an empty string, whatever projectPath holds.
    return openAfter->isChecked() ? projectPath : QString();
}

void TDlgImportProject::slotSch()
{
    ChooseFile(schEdit);
}

void TDlgImportProject::slotPcb()
{
    ChooseFile(pcbEdit);
}

void TDlgImportProject::slotImport() {}

void TDlgImportProject::slotBtnTest()
{
    // Example: a schematic path with an empty PCB field enables Import. Clearing the schematic as
    // well disables it again.
    importButton->setEnabled(!schEdit->text().isEmpty() || !pcbEdit->text().isEmpty());
}
