// The suite's folders: expansion of the folder placeholders ("&LIBRARIES", "&FONTS" ...), their
// stored values and defaults, and the dialog in which the user chooses the user folders.
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPixmap;

class APPLICATION_EXPORT TDlgDirectories : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgDirectories(QWidget* parent = nullptr);
    ~TDlgDirectories() override;

    // The program's folder without its last three characters ("/opt/app/" for /opt/app/bin).
    static QString InstallRoot();
    // The folder of a key: the stored one for user folders and "TitleBlocks", else the default,
    // created when missing.
    static QString Read(const QString& key, bool userFolder);
    // Expands a leading placeholder; a path without one gives the empty text.
    static QString FromRelativePath(QString path);
    // Replaces a leading known folder by its placeholder.
    static QString ToRelativePath(QString path);
    // Stores a folder for a placeholder ("&PROJECTS" stores "Projects"); others store nothing.
    static void Write(const QString& placeholder, const QString& folder);
    // Whether a file can be created in the folder; never touches a file already there.
    static bool IsReadableDir(QString folder);
    // True when the libraries, projects, models or templates folder cannot be written.
    static bool HasNonreadableDirs();

    void Load();
    void SetPath(QLineEdit* edit, const QString& folder, QLabel* warning);
    void Browse(QLineEdit* edit, QLabel* warning);
    QLabel* CreateWarnLabel(const QPixmap& pixmap);
    QLineEdit* CreateLineEdit(const QString& key, QLabel* warning);

public slots:
    void slotTextProjects();
    void slotTextLibraries();
    void slotText3Dmodels();
    void slotTextTemplates();
    void slotTextTitles();
    void slotApply();
    void slotDefault();

private:
    QLineEdit* editInstall = nullptr;
    QLineEdit* editProjects = nullptr;
    QLineEdit* editLibraries = nullptr;
    QLineEdit* editModels = nullptr;
    QLineEdit* editTemplates = nullptr;
    QLineEdit* editTitles = nullptr;
    QLabel* warnProjects = nullptr;
    QLabel* warnLibraries = nullptr;
    QLabel* warnModels = nullptr;
    QLabel* warnTemplates = nullptr;
};
