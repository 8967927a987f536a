// Asks for the name, folder and synchronisation mode of a new project and shows the path of the
// project file it will make, refusing a missing folder, an existing project and unsafe names.
#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgNewProject : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgNewProject(QWidget* parent = nullptr);
    ~TDlgNewProject() override;

    // 1 when the board follows the schematic ("On"), else 0.
    int Annotation() const;

    QRadioButton* rbOff = nullptr;
    QRadioButton* rbOn = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QLineEdit* resultEdit = nullptr;
    // The warning of the result field, in red and wrapped, shown while there is one.
    QLabel* warningLabel = nullptr;
    QCheckBox* saveFolder = nullptr;
    QDialogButtonBox* buttons = nullptr;

private slots:
    void slotOpenFolderDialog();
    void slotTextChanged();
    void slotSaveFolder();

private:
    // Puts a warning in the result field and, readable whole, below it.
    void Warn(QString const& text);
};
