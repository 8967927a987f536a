// Asks for a new name and refuses one that is already taken; the caller reads `edit` after OK.
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class APPLICATION_EXPORT TDlgRename : public QDialog
{
    Q_OBJECT
public:
    TDlgRename(const QString& name, const QStringList& taken, QWidget* parent = nullptr);
    ~TDlgRename() override;

    QLineEdit* edit = nullptr;

private slots:
    void slotEdit(QString text);

private:
    QString name;
    QStringList taken;
    QLabel* label = nullptr;
    QPushButton* ok = nullptr;
};
