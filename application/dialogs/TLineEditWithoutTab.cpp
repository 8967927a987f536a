#include "application/dialogs/TLineEditWithoutTab.h"

#include <QEvent>

TLineEditWithoutTab::TLineEditWithoutTab(QWidget* parent)
    : QLineEdit(parent)
{
}

bool TLineEditWithoutTab::event(QEvent* e)
{
    // Unhandled, the key press goes on to the parent dialog.
    if (e->type() == QEvent::KeyPress)
        return false;
    return QLineEdit::event(e);
}
