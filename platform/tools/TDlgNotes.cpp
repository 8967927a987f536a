/*
 * Shows the given text in a plain text editor with Ok and Cancel buttons. Text reads the edited
 * text back; accepting or rejecting only closes the dialog, so keeping or dropping the edit is
 * left to the caller.
 */
#include "platform/tools/TDlgNotes.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TDlgNotes::TDlgNotes(QString const& text, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Notes"));
    resize(480, 320);

    edit = new QPlainTextEdit(this);
    edit->setPlainText(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    edit->setFocus();
}

TDlgNotes::~TDlgNotes() = default;

QString TDlgNotes::Text() const
{
    return edit->toPlainText();
}
