#include "platform/tools/TSearchLine.h"

TSearchLine::TSearchLine(QWidget* parent)
    : QLineEdit(parent)
{
    // The clear button reports its clearing as an edit, so a filter bound to textEdited follows it.
    setClearButtonEnabled(true);
    UpdateTranslate();
}

TSearchLine::~TSearchLine() = default;

void TSearchLine::UpdateTranslate()
{
    setPlaceholderText(tr("Search"));
    setToolTip(tr("Search by name"));
}
