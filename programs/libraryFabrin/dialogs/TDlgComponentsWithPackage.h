// Lists the components that refer to a package and gives back the one the user chose to open.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TDlgComponentsWithPackage : public QDialog
{
    Q_OBJECT
public:
    TDlgComponentsWithPackage(const QString& packageName, const QStringList& componentNames, QWidget* parent = nullptr);
    ~TDlgComponentsWithPackage() override;

    // The list's current name; empty when there is none.
    QString ComponentName() const;

public slots:
    void slotSelect();

private:
    QListWidget* list = nullptr;
    QPushButton* open = nullptr;
};
