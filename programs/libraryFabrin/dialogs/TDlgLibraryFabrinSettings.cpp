/*
 * Builds the settings form: unit and autosave interval as combo boxes, a load-session checkbox,
 * and a library folder with a browse button. The fields start at the defaults from slotDefault and
 * are public, so the caller reads them directly. OK and Cancel only accept or reject, and Default
 * refills the fields without closing the dialog.
 */
#include "programs/libraryFabrin/dialogs/TDlgLibraryFabrinSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts a label and its editor side by side. The caller may append more widgets to the returned
// row, as the path row does with its browse button.
QHBoxLayout* Row(QWidget* label, QWidget* editor)
{
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(editor);
    return row;
}

} // namespace

TDlgLibraryFabrinSettings::TDlgLibraryFabrinSettings(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Settings"));

    unit = new QComboBox(this);
    unit->addItems({tr("mm"), tr("mil"), tr("inch")});
    autoSaveTime = new QComboBox(this);
    autoSaveTime->addItems({tr("Do not save"), tr("5 min"), tr("10 min"), tr("15 min"), tr("30 min"), tr("60 min")});
    loadSession = new QCheckBox(this);
    libraryPath = new QLineEdit(this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setMaximumWidth(30);
    connect(browse, SIGNAL(clicked()), this, SLOT(slotOpenLibraryPathDialog()));

    auto* defaults = new QPushButton(tr("Default"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* apply = new QPushButton(tr("Apply"), this);
    connect(defaults, SIGNAL(clicked()), this, SLOT(slotDefault()));
    connect(ok, SIGNAL(clicked()), this, SLOT(accept()));
    connect(cancel, SIGNAL(clicked()), this, SLOT(reject()));
    connect(apply, SIGNAL(clicked()), this, SLOT(slotApply()));

    auto* pathRow = Row(new QLabel(tr("Library path"), this), libraryPath);
    pathRow->addWidget(browse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addSpacing(15);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Row(new QLabel(tr("Unit"), this), unit));
    layout->addLayout(Row(new QLabel(tr("Auto save time"), this), autoSaveTime));
    layout->addLayout(Row(new QLabel(tr("Load session on start"), this), loadSession));
    layout->addSpacing(5);
    layout->addLayout(pathRow);
    layout->addSpacing(15);
    layout->addLayout(buttons);

    // Called last, after every field exists, so the defaults are written into widgets that are
    // already built.
    slotDefault();
}

TDlgLibraryFabrinSettings::~TDlgLibraryFabrinSettings() = default;

void TDlgLibraryFabrinSettings::slotApply()
{
    // Nothing of the program reads these values yet, so there is nothing to apply.
}

void TDlgLibraryFabrinSettings::slotDefault()
{
    // Index 0 is "mm" for the unit and "Do not save" for the autosave interval.
    unit->setCurrentIndex(0);
    autoSaveTime->setCurrentIndex(0);
    loadSession->setChecked(false);
    // Built from the working directory at the moment of the call, so the default depends on where
    // the program was started.
    libraryPath->setText(QDir::currentPath() + QStringLiteral("/Libraries"));
}

void TDlgLibraryFabrinSettings::slotOpenLibraryPathDialog()
{
    // Opens at the path in the field. Cancelling returns an empty string, which leaves the field
    // unchanged.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select the libraries folder"), libraryPath->text(),
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        libraryPath->setText(folder);
}
