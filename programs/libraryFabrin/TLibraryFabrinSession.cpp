// The session of the library program: the open libraries and their navigator states, written when
// the window closes and reopened at start-up.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/Selvane.h"
#include "application/TSettings.h"
#include "objects/library/TLibrary.h"

#include <QColor>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSplashScreen>

#include <algorithm>

namespace {

const QString sessionGroup = QStringLiteral("Session");
const QString libraryGroup = QStringLiteral("Library");

// The number of a "Library<n>" group; -1 for any other name.
int GroupNumber(const QString& group)
{
    static const QRegularExpression pattern(QStringLiteral("^Library(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

void TLibraryFabrin::ShowSplashMessage(QSplashScreen* splash, const QString& text)
{
    if (splash)
        splash->showMessage(text, Qt::AlignLeft | Qt::AlignBottom, QColor(230, 200, 80, 255));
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
    // The store lists groups as text ("Library10" before "Library2"); the libraries come back in
    // the order they were written. Foreign groups keep their text order after them.
    std::stable_sort(groups.begin(), groups.end(), [](const QString& a, const QString& b) {
        const int na = GroupNumber(a);
        const int nb = GroupNumber(b);
        if (na < 0 || nb < 0)
            return na >= 0 && nb < 0;
        return na < nb;
    });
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
            qDebug() << "Session library not found -" << entry.path;
            continue;
        }
        OpenLibrary(entry.path, entry.state);
    }
    if (!libraries.isEmpty())
        SetActiveLibrary(libraries.first());
    UpdateFileActions();
}
