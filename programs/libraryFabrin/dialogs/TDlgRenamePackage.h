// Asks for a package's new name and whether the components' references to the package follow it.
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgRenamePackage : public QDialog
{
    Q_OBJECT
public:
    TDlgRenamePackage(const QString& packageName, QWidget* parent = nullptr);
    ~TDlgRenamePackage() override;

    // Whether "Yes (recommended)" is enabled and checked; the caller disables both option
    // buttons when no component refers to the package.
    bool IsRenameConnected() const;

    // Filled by the caller before exec() with the library's package names.
    QStringList takenNames;
    QLineEdit* edit = nullptr;
    QRadioButton* renameReferences = nullptr;
    QRadioButton* keepReferences = nullptr;
    QPushButton* ok = nullptr;

public slots:
    void slotEdit(QString text);

private:
    QString packageName;
};
