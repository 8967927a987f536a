// Opening, creating, saving and closing projects in the project program's main window, the
// questions about unsaved changes, and the window's end.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/DiagnosticLog.h"
#include "objects/TDocumentSaver.h"
#include "programs/projectFabrin/TProjectBackup.h"
#include "programs/projectFabrin/TProjectLock.h"

#include "application/Selvane.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/dialogs/TDlgUnsavedTabs.h"
#include "application/mainwindow/TBusyStatus.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "platform/tools/TDlgNotes.h"
#include "platform/tools/TDlgTags.h"
#include "programs/projectFabrin/dialogs/TDlgImportProject.h"
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace {

QString const programTitle = QStringLiteral("Project Fabrin");

// Files named in a box, one a line, as the system spells them.
QString FileLines(QStringList const& files)
{
    QStringList lines;
    for (QString const& file : files)
        lines << QDir::toNativeSeparators(file);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TProjectFabrin::~TProjectFabrin()
{
    qCDebug(lcDiagnostic) << "Projects count" << projects.size();
    slotCloseAll();
    // The tree outlives this part of the window: its last changes of node must not reach it.
    disconnect(navigator, nullptr, this, nullptr);
    // Whatever the answer, the window goes: the editors refer to the projects, so they go first.
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder))
        CloseEditorWindow(window);
    while (!projects.isEmpty())
        delete projects.takeLast();
}

void TProjectFabrin::CloseEditorWindow(QMdiSubWindow* window)
{
    if (!window)
        return;
    slotCloseSubWindow(dynamic_cast<TAbstractSubWindow*>(window->widget()));
    mdiArea->removeSubWindow(window);
    delete window;
}

QList<TProjectEditor*> TProjectFabrin::ProjectEditors(TProject* project) const
{
    QList<TProjectEditor*> editors;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* editor = qobject_cast<TProjectEditor*>(window->widget());
        if (editor && (!project || editor->Project() == project))
            editors << editor;
    }
    return editors;
}

void TProjectFabrin::SetTreeChanged(TProject* project)
{
    if (project && !treeChanged.contains(project))
        treeChanged << project;
    UpdateFileActions();
}

bool TProjectFabrin::WriteProject(TProject* project, bool all)
{
    if (project->SaveProject(all, false))
        return true;
    QMessageBox::warning(nullptr, programTitle,
                         tr("The project \"%1\" was not saved:\n%2").arg(project->treeItem.text(0), project->ErrorString()),
                         QMessageBox::Ok);
    return false;
}

bool TProjectFabrin::SaveProject(TProject* project)
{
    if (!project || !WriteProject(project, true))
        return false;
    TProjectBackup::Of(project)->Saved();
    treeChanged.removeAll(project);
    for (TProjectEditor* editor : ProjectEditors(project))
        editor->hasChanges = false;
    UpdateFileActions();
    return true;
}

QString TProjectFabrin::CanonicalPath(QString const& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(QDir::fromNativeSeparators(path));
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty()) {
        // A file not written yet: its folder, if there is one, spelt as the system knows it.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        canonical = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
    }
    return QDir::toNativeSeparators(canonical);
}

bool TProjectFabrin::HasUnsavedChanges(TProject* project) const
{
    if (treeChanged.contains(project))
        return true;
    for (TProjectEditor* editor : ProjectEditors(project)) {
        if (editor->hasChanges)
            return true;
    }
    return false;
}

QString TProjectFabrin::QuotedSetName(QString const& setPath, QString const& asPath)
{
    return TProjectBackup::NamingFiles(setPath, asPath).join(QStringLiteral("\", \""));
}

// A backup that holds unsaved work is shown to the user before any tick can write over it: kept
// under a name of its own, which no tick writes, and taken up from there when the user wants it.
TProject* TProjectFabrin::TakeUpNewerBackup(TProject* project)
{
    const QString path = project->FilePath();
    const QString backup = CanonicalPath(TProjectBackup::BackupPath(path));
    // Already open as a project: the user has it. No tick writes over it while it is open, and
    // once it is closed the first tick keeps it aside.
    if (FindProject(backup))
        return project;
    // Judged by what it holds against the project as just read from its files: a crash's backup
    // that holds nothing more goes, unasked and untold; other work, and what may be the user's
    // own, waits for the first tick to keep it aside.
    TProjectBackup* keeper = TProjectBackup::Of(project);
    if (keeper->JudgeFound(*project) != TProjectBackup::THolds::NewerWork)
        return project;
    const QString aside = CanonicalPath(TProjectBackup::AsidePath(path));
    // Named by the files it has, before the move: under the names it is kept as, and under those
    // it keeps should the move fail.
    const QString keptAs = QuotedSetName(backup, aside);
    const QString stays = QuotedSetName(backup);
    const QString text = tr("The autosave of the project \"%1\" holds changes that were not saved; it is newer than "
                            "the project:\n%2\n\nIt is kept as \"%3\". Open the project with these changes? They "
                            "stay unsaved until the project is saved.")
                             .arg(project->treeItem.text(0), FileLines(TProjectBackup::NamingFiles(backup)), keptAs);
    const bool takeUp = QMessageBox::question(nullptr, programTitle, text, QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::Yes)
        == QMessageBox::Yes;
    QString error;
    if (!keeper->MoveAside(aside, &error)) {
        // Left where the autosave writes, the backup is taken up by nobody and written by no tick.
        keeper->Hold();
        // Asked for, the changes are not taken up from where the autosave writes: the user is told
        // where they still are.
        const QString told = takeUp
            ? tr("The backup cannot be kept aside:\n%1\n\nIts changes were not taken up: the project is opened as "
                 "it was saved. They are still in \"%2\", and the project's autosave is off until the project is "
                 "closed.")
            : tr("The backup cannot be kept aside:\n%1\n\nIt stays as \"%2\", and the project's autosave is off "
                 "until the project is closed.");
        QMessageBox::warning(nullptr, programTitle, told.arg(error, stays), QMessageBox::Ok);
        return project;
    }
    if (takeUp) {
        if (TProject* restored = TakeUpBackup(project, aside))
            return restored;
    }
    statusBar()->showMessage(tr("The backup is kept as \"%1\".").arg(keptAs), 10000);
    return project;
}

TProject* TProjectFabrin::TakeUpBackup(TProject* project, QString const& aside)
{
    // A document of the backup that did not read, or that the backup lacks, is no work to take
    // up: the project keeps its own as last saved, so that no save writes its absence, or a
    // default stack, over the project's file.
    QStringList unread;
    QString reason;
    const QString keptAs = QuotedSetName(aside);
    auto* restored = TProjectBackup::ReadSet(*project, aside, &unread, &reason);
    if (!restored) {
        QMessageBox::warning(nullptr, programTitle,
                             tr("The backup kept as \"%1\" cannot be read:\n%2\n\nThe project is opened as it was "
                                "saved.")
                                 .arg(keptAs, reason),
                             QMessageBox::Ok);
        return nullptr;
    }
    const bool withoutProjectFile = !QFileInfo::exists(aside);
    // The project itself, with the backup's content: its saves write the project's own files,
    // and its ticks its own backup.
    restored->SetFilePath(project->FilePath());
    // Files of the project that a save must not write over stay protected: those that did not
    // read, and binary ones, which the first save keeps under "bin" names.
    restored->KeepDamaged(project->DamagedFiles());
    restored->fromBinary = project->fromBinary;
    // What the program keeps on the project (its backup's keeper among it) goes along to the
    // project that takes its place.
    const QObjectList kept = project->children();
    for (QObject* child : kept)
        child->setParent(restored);
    TProjectBackup* keeper = TProjectBackup::Of(restored);
    keeper->TakenUp(aside, unread.isEmpty());
    projects.replace(projects.indexOf(project), restored);
    delete project;
    navigator->AddProjectItem(&restored->treeItem);
    SetTreeChanged(restored);
    // Backed up under the project's own names at once, the work taken up is found by the next
    // opening should the program end before its first tick; those files are this run's own.
    if (!keeper->Write()) {
        const QString error = restored->ErrorString();
        autoSaveFailures.insert(restored->FilePath(), error);
        statusBar()->showMessage(
            tr("The autosave of the project \"%1\" failed: %2").arg(restored->treeItem.text(0), error));
    }
    if (withoutProjectFile)
        QMessageBox::warning(nullptr, programTitle,
                             tr("The backup kept as \"%1\" has no project file. Only its sheets and board are "
                                "taken up; the project keeps its notes, tags and library cache as they were saved.")
                                 .arg(keptAs),
                             QMessageBox::Ok);
    if (!unread.isEmpty())
        QMessageBox::warning(nullptr, programTitle,
                             tr("These files of the backup kept as \"%1\" cannot be read:\n%2\n\nIn their place "
                                "the project keeps its documents as they were saved. The backup stays where it is "
                                "when the project is saved.")
                                 .arg(keptAs, FileLines(unread)),
                             QMessageBox::Ok);
    return restored;
}

TProject* TProjectFabrin::OpenProject(QString const& filePath)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile() || TProjectLock::IsLockFile(filePath))
        return nullptr;
    // One spelling per project, so that no project opens twice and the session works from anywhere.
    const QString path = CanonicalPath(filePath);
    const QString name = QFileInfo(path).completeBaseName();
    if (FindProject(path)) {
        QMessageBox::information(nullptr, programTitle, tr("Project '") + name + tr("' is already open"),
                                 QMessageBox::Ok);
        return nullptr;
    }
    // The backup of a project open here, opened as a project of its own: this program's to give.
    TProjectBackup::LetNameGo(projects, path);
    // Before anything is read or asked: a project another program has open is left to it whole.
    std::unique_ptr<TProjectLock> lock = TProjectLock::Take(path, programTitle);
    if (!lock)
        return nullptr;
    qCDebug(lcDiagnostic) << "OpenProject" << path;
    TProject* project = nullptr;
    {
        const TBusyStatus busy(statusBar(), tr("Opening of the project \"") + name + QLatin1Char('"'));
        project = new TProject(path);
    }
    statusBar()->clearMessage();
    // A project read in part would write that part over its files at the next save.
    if (project->LoadFailed()) {
        QMessageBox::warning(nullptr, programTitle,
                             tr("The project \"%1\" cannot be read:\n%2").arg(name, project->ErrorString()),
                             QMessageBox::Ok);
        delete project;
        return nullptr;
    }
    projects << project;
    navigator->AddProjectItem(&project->treeItem);
    TProjectLock::Attach(project, std::move(lock), programTitle);
    TProjectBackup::OpenedAsProject(path);
    // The backup is held along with the project, unless another program has it open as a project:
    // then it is that program's, neither asked about nor moved here.
    const bool backupHere = BackupOpen(project) || TProjectBackup::Of(project)->HoldName();
    // Each box below runs an event loop in which the timer ticks: the backup stays as found until
    // the opening is over.
    TProjectBackup::Of(project)->BeginOpening();
    // Told once here: the parts and packages of what the cache lacks are kept, but not drawn.
    const QStringList components = project->MissingComponents();
    const QStringList packages = project->MissingPackages();
    if (!components.isEmpty() || !packages.isEmpty()) {
        QString text = tr("The library cache of the project \"%1\" lacks what some of its parts and packages are "
                          "drawn from. They are kept as they are in the files.").arg(name);
        if (!components.isEmpty())
            text += QLatin1Char('\n') + tr("Components: %1").arg(components.join(QStringLiteral(", ")));
        if (!packages.isEmpty())
            text += QLatin1Char('\n') + tr("Packages: %1").arg(packages.join(QStringLiteral(", ")));
        QMessageBox::warning(nullptr, programTitle, text, QMessageBox::Ok);
    }
    // A schematic or board file that did not read leaves its document out; the project keeps it.
    if (!project->LeftOutFiles().isEmpty())
        QMessageBox::warning(nullptr, programTitle,
                             tr("The project \"%1\" is opened without these files, which cannot be read:\n%2\n\n"
                                "They are kept: before the project's files are saved, they are renamed with "
                                "\"bin\" added to their names.")
                                 .arg(name, FileLines(project->LeftOutFiles())),
                             QMessageBox::Ok);
    // The board opens with the default stack; the file keeps the stack the user had.
    if (!project->UnreadStackFile().isEmpty())
        QMessageBox::warning(nullptr, programTitle,
                             tr("The layer stack of the board of the project \"%1\" cannot be read:\n%2\n\nThe "
                                "board is opened with the default two-layer stack. The file is kept: before the "
                                "project's files are saved, it is renamed with \"bin\" added to its name.")
                                 .arg(name, QDir::toNativeSeparators(project->UnreadStackFile())),
                             QMessageBox::Ok);
    if (backupHere)
        project = TakeUpNewerBackup(project);
    TProjectBackup::Of(project)->EndOpening();
    ShowListed(project);
    return project;
}

void TProjectFabrin::slotOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        nullptr, tr("Select one or more files to open"),
        TDlgDirectories::FromRelativePath(QStringLiteral("&PROJECTS")), QStringLiteral("Selvane project files (*.kpr)"));
    for (QString const& path : paths)
        OpenProject(QDir::toNativeSeparators(path));
}

void TProjectFabrin::slotNew()
{
    TDlgNewProject dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.folderEdit->text();
    const QString name = dialog.nameEdit->text();
    const QString projectFolder = QDir(folder).filePath(name);
    if (QFileInfo::exists(projectFolder)) {
        if (QMessageBox::question(nullptr, programTitle,
                                  tr("There may be files of another project in the directory.\nThose with the names "
                                     "of the new project's files are kept, renamed with \"bin\" added to their "
                                     "names.\n\nContinue?"),
                                  QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
    } else if (!QDir(folder).mkdir(name)) {
        QMessageBox::warning(nullptr, programTitle, tr("The directory cannot be created."), QMessageBox::Ok);
        return;
    }
    const QString path = CanonicalPath(QDir(projectFolder).filePath(name + QStringLiteral(".kpr")));
    // The files of a project open in another program are neither renamed nor written over.
    std::unique_ptr<TProjectLock> lock = TProjectLock::Take(path, programTitle);
    if (!lock)
        return;
    // The new project's files take these names: what stands there is kept under a "bin" name.
    const QString base = TProject::BasePathOf(path);
    for (QString const& suffix : {QStringLiteral(".ksc"), QStringLiteral(".kbo"), QStringLiteral("_bkp.kpr"),
                                  QStringLiteral("_bkp.ksc"), QStringLiteral("_bkp.kbo")}) {
        const QString taken = base + suffix;
        if (QFileInfo::exists(taken) && !QFile::rename(taken, TDocumentSaver::BackupPath(taken))) {
            QMessageBox::warning(nullptr, programTitle,
                                 tr("The file \"%1\" cannot be renamed.").arg(QDir::toNativeSeparators(taken)),
                                 QMessageBox::Ok);
            return;
        }
    }
    auto* project = new TProject(path);
    project->sync = quint32(dialog.Annotation());
    project->tags = TDlgTags::DefaultTags();
    if (project->sync == 1)
        project->CreateSchPage(tr("Page 1"), QSize(297, 210));
    project->CreateBoard(tr("PCB"));
    // Only a project written whole is listed: one never saved would be lost without a word.
    if (!SaveProject(project)) {
        delete project;
        return;
    }
    projects << project;
    navigator->AddProjectItem(&project->treeItem);
    TProjectLock::Attach(project, std::move(lock), programTitle);
    ShowListed(project);
}

void TProjectFabrin::slotSave()
{
    TProject* project = FileActionsProject();
    if (project && SaveProject(project))
        statusBar()->showMessage(tr("Saved"), 3000);
}

void TProjectFabrin::slotSaveAll()
{
    // Every project with unsaved work, in an editor or not (a backup taken up, a sheet renamed in
    // the tree), and only those: a project without changes keeps its files as they are.
    QList<TProject*> unsaved;
    for (TProject* project : qAsConst(projects)) {
        if (HasUnsavedChanges(project))
            unsaved << project;
    }
    bool saved = !unsaved.isEmpty();
    for (TProject* project : qAsConst(unsaved))
        saved = SaveProject(project) && saved;
    if (saved)
        statusBar()->showMessage(tr("Saved"), 3000);
}

void TProjectFabrin::slotSaveOnClose(QString projectPath)
{
    SaveProject(FindProject(projectPath));
}

bool TProjectFabrin::SaveProjectAs(TProject* project, QString const& path)
{
    if (path.isEmpty())
        return false;
    const QString oldPath = project->FilePath();
    // A name typed without the extension gets it, as the other files take their names from it.
    QString typed = path;
    if (!typed.endsWith(QLatin1String(".kpr"), Qt::CaseInsensitive))
        typed += QStringLiteral(".kpr");
    const QString newPath = CanonicalPath(typed);
    if (newPath == QDir::toNativeSeparators(oldPath))
        return false;
    // Two open projects of one path would leave later commands finding the wrong one.
    if (FindProject(newPath)) {
        QMessageBox::information(nullptr, programTitle,
                                 tr("Project '") + QFileInfo(newPath).completeBaseName() + tr("' is already open"),
                                 QMessageBox::Ok);
        return false;
    }
    // Another program's project is not written over; the lock goes with the project to its new path.
    // A backup of a project open here is this program's to give.
    TProjectBackup::LetNameGo(projects, newPath);
    std::unique_ptr<TProjectLock> lock = TProjectLock::Take(newPath, programTitle);
    if (!lock)
        return false;
    project->SetFilePath(newPath);
    if (!SaveProject(project)) {
        project->SetFilePath(oldPath);
        return false;
    }
    TProjectLock::Attach(project, std::move(lock), programTitle);
    TProjectBackup::OpenedAsProject(newPath);
    // The work is in the new files: what the autosave wrote under the old name would only ask
    // about it again at the old project's next opening.
    if (!FindProject(QDir::toNativeSeparators(BackupPath(oldPath))))
        TProjectBackup::Of(project)->RemoveWritten();
    // The old name's backup is no longer this project's: a program that opens the old project now
    // backs it up itself. The new name's is held from the next tick on.
    TProjectBackup::LetNameGo(projects, BackupPath(oldPath));
    for (TProjectEditor* editor : ProjectEditors(project)) {
        if (auto* schematic = qobject_cast<TSchematicEditor*>(editor))
            schematic->UpdateWindowTitle();
        else if (auto* board = qobject_cast<TBoardEditor*>(editor))
            board->UpdateWindowTitle();
    }
    UpdateTitle();
    UpdateFileActions();
    // Files that did not read stay under the old name, and what they hold is not in the new files.
    if (!project->DamagedFiles().isEmpty())
        QMessageBox::information(nullptr, programTitle,
                                 tr("The project \"%1\" is saved as \"%2\". These files of it cannot be read, so "
                                    "what they hold is not in the new files; they stay where they are:\n%3")
                                     .arg(QFileInfo(oldPath).completeBaseName(), newPath,
                                          FileLines(project->DamagedFiles())),
                                 QMessageBox::Ok);
    return true;
}

void TProjectFabrin::slotSaveAs()
{
    TProject* project = FileActionsProject();
    if (!project)
        return;
    QFileDialog dialog(nullptr, tr("Save project"), project->FilePath(), tr("Selvane Projects (*.kpr)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kpr"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveProjectAs(project, dialog.selectedFiles().first());
}

void TProjectFabrin::slotProjectInfo(QString projectPath)
{
    TProject* project = FindProject(projectPath);
    if (!project)
        return;
    TDlgNotes dialog(project->description, nullptr);
    if (dialog.exec() != 1)
        return;
    project->description = dialog.edit->toPlainText();
    // The project file carries the library cache of the sheets as they are now: with unsaved
    // edits it is written only with them.
    SaveNotes(project, true);
}

void TProjectFabrin::slotCloseProject(QString projectPath)
{
    TProject* project = FindProject(projectPath);
    if (!project)
        return;
    const QList<TProjectEditor*> editors = ProjectEditors(project);
    if (HasUnsavedChanges(project)) {
        // Only an explicit No lets the work go: Esc and the box's close button answer Cancel.
        const QMessageBox::StandardButton answer = QMessageBox::question(
            nullptr, programTitle,
            tr("Project has changed \n Do you want to save the changes?") + QStringLiteral("\n\n")
                + project->treeItem.text(0),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        if (answer == QMessageBox::Yes && !SaveProject(project))
            return;
    }
    for (TProjectEditor* editor : editors)
        CloseEditorWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    ForgetProject(project);
    slotActiveProjectChanged();
}

void TProjectFabrin::ForgetProject(TProject* project)
{
    TProjectBackup* backup = TProjectBackup::Of(project);
    if (!BackupOpen(project))
        backup->RemoveWritten();
    backup->RemoveDeadLocks();
    projects.removeAll(project);
    treeChanged.removeAll(project);
    autoSaveFailures.remove(project->FilePath());
    delete project;
}

void TProjectFabrin::slotClose()
{
    if (TProject* project = FileActionsProject())
        slotCloseProject(project->FilePath());
}

bool TProjectFabrin::TestChangesBeforeChanges()
{
    QList<TProjectEditor*> changed;
    QList<TProject*> changedProjects;
    QStringList titles;
    for (TProjectEditor* editor : ProjectEditors(nullptr)) {
        if (!editor->hasChanges)
            continue;
        changed << editor;
        titles << editor->windowTitle();
        if (editor->Project() && !changedProjects.contains(editor->Project()))
            changedProjects << editor->Project();
    }
    // Sheets and boards changed in the tree are named by their project.
    for (TProject* project : qAsConst(treeChanged)) {
        if (!changedProjects.contains(project)) {
            changedProjects << project;
            titles << project->treeItem.text(0);
        }
    }
    if (titles.isEmpty())
        return true;
    TDlgUnsavedTabs dialog(titles, windowTitle());
    const int answer = dialog.exec();
    if (answer == QMessageBox::Yes) {
        // A project that could not be written keeps the window and its work open.
        for (int i = changedProjects.size() - 1; i >= 0; --i) {
            if (!SaveProject(changedProjects.at(i)))
                return false;
        }
        return true;
    }
    if (answer == QMessageBox::No) {
        for (TProjectEditor* editor : qAsConst(changed))
            editor->hasChanges = false;
        treeChanged.clear();
        return true;
    }
    return false;
}

void TProjectFabrin::slotCloseAll()
{
    qCDebug(lcDiagnostic) << "TProjectFabrin::slotCloseAll";
    if (TestChangesBeforeChanges()) {
        for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder))
            CloseEditorWindow(window);
        while (!projects.isEmpty())
            ForgetProject(projects.last());
    }
    UpdateFileActions();
}

void TProjectFabrin::slotQuit()
{
    if (TestChangesBeforeChanges())
        qApp->quit();
}

void TProjectFabrin::closeEvent(QCloseEvent* event)
{
    if (!TestChangesBeforeChanges()) {
        event->ignore();
        return;
    }
    SaveSession();
    SaveMainWindowState(regProjFabrin);
    event->accept();
}

void TProjectFabrin::slotImport()
{
    TDlgImportProject dialog(nullptr);
    if (dialog.exec() == QDialog::Accepted)
        OpenProject(dialog.ProjectName());
}
