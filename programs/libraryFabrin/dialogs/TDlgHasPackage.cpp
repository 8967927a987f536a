/*
 * Offers three choices when the active library already holds a package of the same name. The name
 * field is enabled only for the rename choice. The OK button follows slotEdit: it is always on for
 * the two reuse choices, and for renaming only while the text is non-empty and not among
 * takenNames, which the caller fills before exec().
 */
#include "programs/libraryFabrin/dialogs/TDlgHasPackage.h"

#include "application/dialogs/DialogFlags.h"
#include "application/dialogs/TNameValidator.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgHasPackage::TDlgHasPackage(const QString& packageName, QWidget* parent)
    : QDialog(parent, SmallDialogFlags())
    , packageName(packageName)
{
    setWindowTitle(tr("Library Fabrin"));

    auto* label = new QLabel(tr("The package \"") + packageName + tr("\" is already exist in the active library!"), this);

    useOnce = new QRadioButton(tr("Use package from current library (only one)"), this);
    useOnce->setWhatsThis(tr("If this option is set, the existing package in \nthe library will be added to the component"));
    // Reusing once is preselected, so pressing OK without any change leaves useOnce checked.
    useOnce->setChecked(true);
    useForAll = new QRadioButton(tr("Use package from current library (and for all of the following)"), this);
    useForAll->setWhatsThis(tr("If this option is set, the existing package in \nthe library will be added to the component.\n"
                               "This action will be performed for all the following existing packages."));
    addRenamed = new QRadioButton(tr("Add package and rename it:"), this);
    addRenamed->setWhatsThis(tr("If this option is set, the selected package \nwith the specified name will be added to the library, \n"
                                "then it will be added to the component"));
    options = new QButtonGroup(this);
    options->addButton(useOnce, 0);
    options->addButton(useForAll, 1);
    options->addButton(addRenamed, 2);
    connect(options, SIGNAL(idClicked(int)), this, SLOT(slotRadChanged(int)));

    edit = new QLineEdit(this);
    edit->setValidator(new TNameValidator(this));
    edit->setWhatsThis(tr("Name of the package to be added"));
    // The field starts with the clashing name. textEdited does not fire for this setText, so OK is
    // rechecked only when the user edits the text or changes the choice.
    edit->setText(packageName);
    edit->setEnabled(false);
    connect(edit, SIGNAL(textEdited(QString)), this, SLOT(slotEdit(QString)));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok = box->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addSpacing(10);
    layout->addWidget(useOnce);
    layout->addWidget(useForAll);
    layout->addWidget(addRenamed);
    layout->addWidget(edit);
    layout->addSpacing(10);
    layout->addWidget(box);
}

TDlgHasPackage::~TDlgHasPackage() = default;

void TDlgHasPackage::slotRadChanged(int id)
{
    edit->setEnabled(id == 2);
    if (id == 2)
        edit->selectAll();
    // Rechecks OK for the new choice against the field's current text. For example, switching to
    // rename while the field still holds "DIP8", and takenNames contains "DIP8", disables OK until
    // the text is changed.
    slotEdit(edit->text());
    edit->setFocus();
}

void TDlgHasPackage::slotEdit(QString text)
{
    // Only the rename choice is checked against the text. QStringList::contains compares
    // case-sensitively here, so "dip8" counts as free when only "DIP8" is taken.
    if (!addRenamed->isChecked())
        ok->setEnabled(true);
    else
        ok->setEnabled(!text.isEmpty() && !takenNames.contains(text));
}
