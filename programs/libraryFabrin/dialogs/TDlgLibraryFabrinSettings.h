// A small settings form of the library program: unit, library folder, loading the last session and
// the autosave interval. It keeps its values only while it lives and stores nothing.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TDlgLibraryFabrinSettings : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgLibraryFabrinSettings(QWidget* parent = nullptr);
    ~TDlgLibraryFabrinSettings() override;

    QComboBox* unit = nullptr;
    QLineEdit* libraryPath = nullptr;
    QCheckBox* loadSession = nullptr;
    QComboBox* autoSaveTime = nullptr;

public slots:
    void slotApply();
    void slotDefault();
    void slotOpenLibraryPathDialog();
};
