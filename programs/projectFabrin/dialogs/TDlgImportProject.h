// Takes a foreign schematic file and board file ("PCAD ASCII") to import as a project, and whether
// the project is opened afterwards. The conversion itself is not built: Import does nothing.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TDlgImportProject : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgImportProject(QWidget* parent = nullptr);
    ~TDlgImportProject() override;

    // The imported project's path when it is to be opened after the import, else empty.
    QString ProjectName() const;

    QTabWidget* tabs = nullptr;
    QLineEdit* schEdit = nullptr;
    QLineEdit* pcbEdit = nullptr;
    QPushButton* schBrowse = nullptr;
    QPushButton* schClear = nullptr;
    QPushButton* pcbBrowse = nullptr;
    QPushButton* pcbClear = nullptr;
    QCheckBox* openAfter = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* closeButton = nullptr;

private slots:
    void slotSch();
    void slotPcb();
    void slotImport();
    void slotBtnTest();

private:
    // Never set while the import is not built.
    QString projectPath;
};
