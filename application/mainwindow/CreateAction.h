// Makes the main window's plain actions: parent, checkable state and an icon from ":/menu/".
#pragma once

#include "application/ApplicationExport.h"

#include <QString>

class QAction;
class QObject;

namespace CreateAction {

APPLICATION_EXPORT QAction* Create(QObject* parent, const QString& icon = QString(), bool checkable = false);

} // namespace CreateAction
