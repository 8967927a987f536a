// Asks for the project autosave interval in minutes; 0 means no autosave.
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>

class QComboBox;
class QGroupBox;

class APPLICATION_EXPORT TDlgAutoSave : public QDialog
{
    Q_OBJECT
public:
    TDlgAutoSave(int minutes, QWidget* parent = nullptr);
    ~TDlgAutoSave() override;

    int TimeMinutes() const;

    QComboBox* combo = nullptr;
    QGroupBox* enable = nullptr;
};
