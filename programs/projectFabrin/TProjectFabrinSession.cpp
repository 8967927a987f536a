// The session and the autosave of the project program's main window.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/SessionGroups.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgAutoSave.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectBackup.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace {

QString const sessionGroup = QStringLiteral("Session");
QString const projectGroup = QStringLiteral("Project_");

} // namespace

QString TProjectFabrin::BackupPath(QString const& path)
{
    return TProjectBackup::BackupPath(path);
}

bool TProjectFabrin::BackupOpen(TProject* project) const
{
    return FindProject(QDir::toNativeSeparators(BackupPath(project->FilePath()))) != nullptr;
}

void TProjectFabrin::SaveSession()
{
    QSettings* settings = TSettings::Store();
    settings->beginGroup(regProjFabrin);
    settings->beginGroup(sessionGroup);
    settings->remove(QString());
    for (int i = 0; i < projects.size(); ++i) {
        TProject* project = projects.at(i);
        settings->beginGroup(projectGroup + QString::number(i));
        settings->setValue(QStringLiteral("FilePath"), project->FilePath());
        if (project->editorSchematic && project->editorSchematic->CurrentPage())
            settings->setValue(QStringLiteral("Schematic"), project->editorSchematic->CurrentPage()->treeItem.text(0));
        if (project->board && project->board->open)
            settings->setValue(QStringLiteral("PCB"), project->board->treeItem.text(0));
        settings->endGroup();
    }
    settings->endGroup();
    settings->endGroup();
}

void TProjectFabrin::LoadSession(QSplashScreen* splash)
{
    QStringList paths;
    QSettings* settings = TSettings::Store();
    settings->beginGroup(regProjFabrin);
    settings->beginGroup(sessionGroup);
    QStringList groups = settings->childGroups();
    // The projects come back in the order they were written, the stored keys unchanged.
    SortSessionGroups(groups, projectGroup);
    for (QString const& group : qAsConst(groups)) {
        const QString path = settings->value(group + QStringLiteral("/FilePath"), QString()).toString();
        if (!path.isEmpty())
            paths << path;
    }
    settings->endGroup();
    settings->endGroup();

    // A project that cannot be opened is told by OpenProject and left out; start-up goes on.
    int count = 0;
    for (QString const& path : qAsConst(paths)) {
        ShowSplashMessage(splash, tr(" Project: ") + QFileInfo(path).completeBaseName());
        if (OpenProject(path))
            ++count;
    }
    qCDebug(lcDiagnostic).nospace() << "Loaded " << count << " projects";
}

void TProjectFabrin::slotAutoSaveTimeout()
{
    statusBar()->showMessage(tr("Autosave..."));
    QStringList news;
    for (TProject* project : qAsConst(projects)) {
        TProjectBackup* backup = TProjectBackup::Of(project);
        // Not while the project is opening, nor over a backup left in place holding unsaved work,
        // nor over a backup open as a project: once that is closed, its files go aside first.
        if (!backup->MayWrite() || BackupOpen(project))
            continue;
        QString holder;
        if (!backup->HoldName(&holder)) {
            news << tr("The backup of the project \"%1\" is open in another program: %2. The autosave leaves it "
                       "alone.")
                        .arg(project->treeItem.text(0), holder);
            continue;
        }
        const QString path = project->FilePath();
        QString aside;
        QString error;
        const bool free = backup->KeepOthersAside(&aside, &error);
        if (!aside.isEmpty())
            news << tr("The backup is kept as \"%1\".").arg(QuotedSetName(aside));
        if (free && backup->Write()) {
            autoSaveFailures.remove(path);
            continue;
        }
        if (error.isEmpty())
            error = project->ErrorString();
        qCDebug(lcDiagnostic) << "Autosave failed -" << path << error;
        // Each failure is told once; the timer goes on, and a later success forgets it.
        if (autoSaveFailures.value(path) == error)
            continue;
        autoSaveFailures.insert(path, error);
        news << tr("The autosave of the project \"%1\" failed: %2").arg(project->treeItem.text(0), error);
    }
    // Each reason told once a run: the autosave still knows the backups it wrote, and removes none
    // it does not.
    for (QString failure = TBackupRecord::UntoldFailure(); !failure.isEmpty(); failure = TBackupRecord::UntoldFailure())
        news << tr("The record of the autosave's backups cannot be written: %1. The autosave goes on and keeps "
                   "every backup it does not know as its own.")
                    .arg(failure);
    if (news.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(news.join(QStringLiteral("  ")));
}

void TProjectFabrin::slotDlgAutoSave()
{
    TDlgAutoSave dialog(TSettings::LoadProjectsAutoSave(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int minutes = dialog.TimeMinutes();
    TSettings::SaveProjectsAutoSave(minutes);
    if (minutes < 1)
        autoSaveTimer->stop();
    else
        autoSaveTimer->start(minutes * 60000);
}
