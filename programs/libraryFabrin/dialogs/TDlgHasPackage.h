// Asks what to do when a component being added brings a package whose name the active library
// already holds: use the library's package once or for all following, or add it under a new name.
#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgHasPackage : public QDialog
{
    Q_OBJECT
public:
    TDlgHasPackage(const QString& packageName, QWidget* parent = nullptr);
    ~TDlgHasPackage() override;

    // The caller fills the taken names (the library's package names) before exec() and reads the
    // option buttons and the name field afterwards, whether the dialog was accepted or closed.
    QStringList takenNames;
    QRadioButton* useOnce = nullptr;   // id 0
    QRadioButton* useForAll = nullptr; // id 1
    QRadioButton* addRenamed = nullptr; // id 2
    QLineEdit* edit = nullptr;
    QPushButton* ok = nullptr;

public slots:
    void slotRadChanged(int id);
    void slotEdit(QString text);

private:
    QString packageName;
    QButtonGroup* options = nullptr;
};
