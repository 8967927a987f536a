// Asks for the name, paper format and orientation of a new schematic sheet.
#pragma once

#include <QDialog>
#include <QSize>

class QComboBox;
class QLineEdit;

class TDlgAddSchPage : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgAddSchPage(QString const& name);
    ~TDlgAddSchPage() override;

    // The chosen format in millimetres, width and height as the orientation turns them.
    QSize PageSize() const;

    QLineEdit* nameEdit = nullptr;
    QComboBox* formatBox = nullptr;
    QComboBox* orientationBox = nullptr;
    QLineEdit* sizeEdit = nullptr;

private slots:
    void slotSize();
};
