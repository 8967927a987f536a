// The session of the library program: the open libraries and their navigator states, written when
// the window closes and reopened at start-up.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/SessionGroups.h"
#include "application/TSettings.h"
#include "objects/library/TLibrary.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QSplashScreen>

namespace {

const QString sessionGroup = QStringLiteral("Session");
const QString libraryGroup = QStringLiteral("Library");

} // namespace

void TLibraryFabrin::ShowSplashMessage(QSplashScreen* splash, const QString& text)
{
    ::ShowSplashMessage(splash, text);
}

void TLibraryFabrin::SaveSession()
{
    QSettings* settings = TSettings::Store();
    settings->beginGroup(regLibFabrin);
    settings->beginGroup(sessionGroup);
    settings->remove(QString());
    for (int i = 0; i < libraries.size(); ++i) {
        settings->beginGroup(libraryGroup + QString::number(i));
        settings->setValue("FileName", libraries.at(i)->FilePath());
        settings->setValue("State", int(libraries.at(i)->TreeItemState()));
        settings->endGroup();
    }
    settings->endGroup();
    settings->endGroup();
}

void TLibraryFabrin::LoadSession(QSplashScreen* splash)
{
    struct Entry
    {
        QString path;
        unsigned char state;
    };
    QList<Entry> entries;

    QSettings* settings = TSettings::Store();
    settings->beginGroup(regLibFabrin);
    settings->beginGroup(sessionGroup);
    QStringList groups = settings->childGroups();
    // The libraries come back in the order they were written.
    SortSessionGroups(groups, libraryGroup);
    for (const QString& group : qAsConst(groups)) {
        settings->beginGroup(group);
        const QString path = settings->value("FileName", QString()).toString();
        const unsigned char state = static_cast<unsigned char>(settings->value("State", 0).toUInt() & 0xFF);
        settings->endGroup();
        entries.append({path, state});
    }
    settings->endGroup();
    settings->endGroup();

    // Opening may ask the user (a library open twice, one that cannot be read); the settings
    // groups are closed by then. A library that fails is left out, and start-up goes on.
    for (const Entry& entry : qAsConst(entries)) {
        ShowSplashMessage(splash, QStringLiteral(" Library: ") + QFileInfo(entry.path).completeBaseName());
        if (!QFileInfo(entry.path).isFile()) {
            qCDebug(lcDiagnostic) << "Session library not found -" << entry.path;
            continue;
        }
        OpenLibrary(entry.path, entry.state);
    }
    if (!libraries.isEmpty())
        SetActiveLibrary(libraries.first());
    UpdateFileActions();
}
