// The import dialog: foreign library files (KiCad ".lib", P-CAD ".lia", Eagle ".lbr") gathered in a
// list, each read by its reader, brought to the suite's conventions and written as a ".klb" library,
// with a status per file and the written paths for the main window to open.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QDir;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGraphicsItem;
class TImportPostProcess;
class TLibrary;

class TDlgImportLib : public QDialog
{
    Q_OBJECT
public:
    // Columns of the file list.
    enum Column { ColTarget = 0, ColSource = 1, ColStatus = 2 };

    explicit TDlgImportLib(QList<TLibrary*> const& libraries);

    // The libraries written by the last run with "Open libraries after closing the window"
    // checked, when it is checked now; otherwise none.
    QStringList ImportedLibraryPaths() const;

    // One checked "Ready to import" row per path, at the end of the list.
    void AddFiles(QStringList const& paths);
    // Rows for the foreign libraries of a folder, its sub-folders' first.
    void Start(QDir const& folder);
    // Collects every ".kicad_mod" file below the folder into the footprint file list.
    void GetKicadPackageCount(QDir const& folder);
    // What slotFpBrowse does with the chosen folder.
    void SetFootprintFolder(QString const& folder);
    // Reads, post-processes and writes the library of one row.
    void ImportLib(QTreeWidgetItem* row);

    QList<TGraphicsItem*> FindRefdesAndValue(QList<TGraphicsItem*>& items, bool package);
    void TestPackages(TLibrary* library);
    void TestComponents(TLibrary* library);

    // The ".klb" path for a source path: its last four characters replaced, then moved into the
    // destination folder (into a sub-folder named after the source's folder where that can be had).
    static QString TargetPath(QString const& source, QString const& destination);
    // The target itself when no file has that path or `own` is that path (a row re-importing
    // over what it wrote itself), else the first free "<base>_<n>.klb" beside it.
    static QString FreeTargetPath(QString const& target, QString const& own);

    // Widgets the runs read; public so that the owner (and a test) can preset them.
    QTreeWidget* files = nullptr;
    QLineEdit* destination = nullptr;
    QLineEdit* footprints = nullptr;
    QCheckBox* setRefDes = nullptr;
    QLineEdit* refDes = nullptr;
    QCheckBox* scale = nullptr;
    QCheckBox* fixedWidth = nullptr;
    QDoubleSpinBox* width = nullptr;
    QCheckBox* addAssembly = nullptr;
    QCheckBox* addCourtyard = nullptr;
    QCheckBox* autoPosition = nullptr;
    QCheckBox* openAfter = nullptr;
    QPushButton* addFilesButton = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* replaceButton = nullptr;

    QStringList missingFootprints;
    QStringList footprintFiles;
    QStringList importedPaths;
    bool importing = false;

public slots:
    void slotFile();
    void slotFolder();
    void slotImport();
    void slotImpFolderBrowse();
    void slotFpBrowse();
    void slotReplace();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TImportPostProcess PostProcess() const;
    void SetRunning(bool on);
    // Marks the row as failed; its check box is cleared so that the next run skips it.
    void RowFailed(QTreeWidgetItem* row, QString const& status, QString const& toolTip);
    // The row's library read by the reader of its ending, or null with the reason in `error`;
    // `missing` receives the KiCad footprints that were not found.
    TLibrary* ReadLibrary(QString const& source, QString const& target, QString& error, QStringList& missing);
    void Start(QDir const& folder, QStringList& visited);

    QList<TLibrary*> libraries;
};
