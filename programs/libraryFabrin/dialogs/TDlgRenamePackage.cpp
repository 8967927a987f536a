/*
 * Dialog that asks for a package's new name, starting from the current one, and asks whether the
 * components' references to the package are renamed with it. The line edit's validator limits what
 * can be typed. Every user edit goes to slotEdit, which passes the OK button, the text and
 * takenNames to CheckNewName, together with the messages for a name that is already taken.
 * IsRenameConnected reads the reference choice after exec().
 */
#include "programs/libraryFabrin/dialogs/TDlgRenamePackage.h"

#include "application/dialogs/NewNameCheck.h"
#include "application/dialogs/TNameValidator.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgRenamePackage::TDlgRenamePackage(const QString& packageName, QWidget* parent)
    : QDialog(parent)
    , packageName(packageName)
{
    setWindowTitle(tr("Rename"));

    auto* label = new QLabel(tr("Enter a new package name:"), this);

    edit = new QLineEdit(this);
    edit->setValidator(new TNameValidator(this));
    edit->setWhatsThis(tr("Name of the package to be added"));
    edit->setText(packageName);
    // Selected so that the first keystroke replaces the whole old name.
    edit->selectAll();
    edit->setFocus();
    // textEdited fires only for user changes, not for the setText above, which is why the
    // constructor calls slotEdit itself at its end.
    connect(edit, SIGNAL(textEdited(QString)), this, SLOT(slotEdit(QString)));

    auto* references = new QGroupBox(tr("Rename references in components"), this);
    renameReferences = new QRadioButton(tr("Yes (recommended)"), references);
    renameReferences->setWhatsThis(tr("The components contain references to packages. \nThey must be valid for the library to work correctly. \n"
                                      "This option rename the references along with the package name"));
    // Renaming references is the default; both buttons sit in one group box, so exactly one of
    // them is checked at a time.
    renameReferences->setChecked(true);
    keepReferences = new QRadioButton(tr("No"), references);
    keepReferences->setWhatsThis(tr("The components contain references to packages. \nThey must be valid for the library to work correctly. \n"
                                    "This option DOES NOT rename the references along with the package name"));
    auto* referencesLayout = new QVBoxLayout(references);
    referencesLayout->addWidget(renameReferences);
    referencesLayout->addWidget(keepReferences);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = box->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addSpacing(10);
    layout->addWidget(references);
    layout->addSpacing(10);
    layout->addWidget(box);

    // Runs the name check once on the starting text, so the OK button is set before any key is
    // pressed.
    slotEdit(packageName);
}

TDlgRenamePackage::~TDlgRenamePackage() = default;

bool TDlgRenamePackage::IsRenameConnected() const
{
    return renameReferences->isEnabled() && renameReferences->isChecked();
}

void TDlgRenamePackage::slotEdit(QString text)
{
    CheckNewName(ok, text, takenNames, tr("Package with this name already exists in the library"), tr("Rename package"),
                 tr("Enter new name"));
}
