/*
 * Builds a name prompt: the edit starts with the current name fully selected, and TNameValidator
 * filters what can be typed. Each edited text is checked against the taken list through
 * CheckNewName, which receives the OK button and the three messages. The caller reads the accepted
 * text from edit.
 */
#include "application/dialogs/TDlgRename.h"

#include "application/dialogs/DialogFlags.h"
#include "application/dialogs/NewNameCheck.h"
#include "application/dialogs/TNameValidator.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgRename::TDlgRename(const QString& name, const QStringList& taken, QWidget* parent)
    : QDialog(parent, SmallDialogFlags())
    , name(name)
    , taken(taken)
{
    setWindowTitle(tr("Rename"));

    label = new QLabel(tr("Enter new name:"), this);

    edit = new QLineEdit(this);
    edit->setMinimumWidth(300);
    edit->setWhatsThis(tr("New name"));
    // The validator is parented to the dialog, so the dialog deletes it along with the edit that
    // uses it.
    edit->setValidator(new TNameValidator(this));
    edit->setText(name);
    edit->selectAll();
    edit->setFocus();
    // textEdited fires only on user edits and not on setText, so the starting text needs the
    // explicit check at the end of the constructor.
    connect(edit, SIGNAL(textEdited(QString)), this, SLOT(slotEdit(QString)));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Ok, this);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    ok = box->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addSpacing(10);
    layout->addWidget(box);

    // Runs the same check once on the starting name, so the OK button's state is set before the
    // user types anything.
    slotEdit(name);
}

TDlgRename::~TDlgRename() = default;

void TDlgRename::slotEdit(QString text)
{
    CheckNewName(ok, text, taken, tr("This name is already taken"), tr("Click to rename"), tr("Enter new name"));
}
