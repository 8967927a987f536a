/*
 * Builds a captioned row with a stretching line edit and a "Show" check box that starts hidden and
 * checked; the line edit's text changes and the box's clicks are passed on as the row's own
 * signals.
 */
#include "properties/panel/TPropertyText.h"

#include "properties/panel/TLineEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>

TPropertyText::TPropertyText(QString const& caption, QString const& text, bool highlightEmpty)
    : TAbstractProperty(caption, nullptr)
{
    auto* box = new QWidget();
    lineEdit = new TLineEdit(text, highlightEmpty, box);
    checkBox = new QCheckBox(tr("Show"), box);
    checkBox->hide();
    checkBox->setChecked(true);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineEdit, 1);
    layout->addWidget(checkBox, 0);
    editor = box;

    connect(lineEdit, SIGNAL(textChanged(QString)), this, SIGNAL(sigTextChanged(QString)));
    connect(checkBox, SIGNAL(clicked(bool)), this, SIGNAL(sigVisibleChanged(bool)));
}
