// Typed accessors of the settings values that several libraries share.
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QColor>
#include <QMap>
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
    // Lowest transparency a workspace view accepts; the colours dialog offers no lower value.
    static constexpr int MinViewTransparency = 20;
    // The transparency a view of that kind uses: the stored value within MinViewTransparency..100,
    // else the kind's default (100 schematic, 50 otherwise); views other than the schematic read
    // the board's value. The view and the colours dialog share it so that both show the same.
    static int LoadViewTransparency(Selvane::Workspace workspace);

    // A net-tie length of the project program's schematic tools ("TieSize", "TieWire") in scene
    // units: the stored millimetres, else the default, held within 0.1 to 100 mm.
    static double LoadNetTieLength(const QString& key, double defaultMm);

    static int LoadProjectsAutoSave();
    static void SaveProjectsAutoSave(int minutes);

    // The tags a new project takes, name to value; kept as name and value pairs.
    static QMap<QString, QString> LoadDefaultTags();
    static void SaveDefaultTags(const QMap<QString, QString>& tags);

    static QStringList LoadLibrarySession();
    static void SaveLibrarySession(const QStringList& session);
    static int LoadLibraryAutosave();
    static void SaveLibraryAutosave(int minutes);
    static QRect LoadLibraryGeometry();
    static void SaveLibraryGeometry(const QRect& rect);
    static bool LoadLibraryMaximized();
    static void SaveLibraryMaximized(bool maximized);
};
