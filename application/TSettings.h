// Typed accessors of the settings values that several libraries share.
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QColor>
#include <QRect>
#include <QStringList>

class QSettings;

class APPLICATION_EXPORT TSettings
{
public:
    TSettings() = delete;

    // The application object's store; a store of the process's own when the running
    // application is not the suite's (the launcher, tests).
    static QSettings* Store();

    static QColor LoadColor(Selvane::Layer layer);
    static void SaveColor(Selvane::Layer layer, const QColor& color);

    static int LoadTransparency(Selvane::Workspace workspace);
    static void SaveTransparency(Selvane::Workspace workspace, int percent);

    static int LoadProjectsAutoSave();
    static void SaveProjectsAutoSave(int minutes);

    static QStringList LoadLibrarySession();
    static void SaveLibrarySession(const QStringList& session);
    static int LoadLibraryAutosave();
    static void SaveLibraryAutosave(int minutes);
    static QRect LoadLibraryGeometry();
    static void SaveLibraryGeometry(const QRect& rect);
    static bool LoadLibraryMaximized();
    static void SaveLibraryMaximized(bool maximized);
};
