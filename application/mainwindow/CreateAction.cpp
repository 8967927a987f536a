/*
 * The parent owns the new action, and an empty icon name leaves it without an icon.
 */
#include "application/mainwindow/CreateAction.h"

#include <QAction>
#include <QIcon>

QAction* CreateAction::Create(QObject* parent, const QString& icon, bool checkable)
{
    auto* action = new QAction(parent);
    action->setCheckable(checkable);
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/menu/") + icon));
    return action;
}
