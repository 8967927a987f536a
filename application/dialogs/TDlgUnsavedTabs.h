// The question asked when the main window closes with editors that hold unsaved changes:
// lists their tabs and answers with the value of the standard button pressed (Yes, No, Cancel).
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>
#include <QStringList>

class QTreeWidget;

class APPLICATION_EXPORT TDlgUnsavedTabs : public QDialog
{
    Q_OBJECT
public:
    TDlgUnsavedTabs(const QStringList& tabs, const QString& title);
    ~TDlgUnsavedTabs() override;

    QTreeWidget* tree = nullptr;
};
