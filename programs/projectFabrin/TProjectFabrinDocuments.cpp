// Opening, creating, saving and closing projects in the project program's main window, and the
// window's end.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TProject.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

TProjectFabrin::~TProjectFabrin()
{
    // The editors refer to the projects' documents, so they go first.
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget()))
            slotCloseSubWindow(editor);
        mdiArea->removeSubWindow(window);
        delete window;
    }
    while (!projects.isEmpty())
        delete projects.takeLast();
}

void TProjectFabrin::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void TProjectFabrin::slotNew() {}

void TProjectFabrin::slotOpen() {}

void TProjectFabrin::slotSave() {}

void TProjectFabrin::slotSaveAs() {}

void TProjectFabrin::slotSaveAll() {}

void TProjectFabrin::slotSaveOnClose(QString) {}

void TProjectFabrin::slotProjectInfo(QString) {}

void TProjectFabrin::slotCloseProject(QString) {}

void TProjectFabrin::slotClose() {}

void TProjectFabrin::slotCloseAll() {}

void TProjectFabrin::slotImport() {}
