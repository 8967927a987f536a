/*
 * Reads and writes the suite's stored preferences: layer colours, view transparency, net-tie
 * length, autosave periods, default tags, and the library window's session and geometry. Most
 * calls go through Store, which returns the application object's settings store while a
 * TApplication runs, and otherwise one shared store with the same names made on first use. The
 * library calls other than LoadLibrarySession each open a short-lived QSettings with those names,
 * so they reach the same stored values.
 */
#include "application/TSettings.h"

#include "application/TApplication.h"

#include <QSettings>

#include <cmath>

namespace {

QString ColorsGroup()
{
    return QString(regCommons) + QStringLiteral("/Colors");
}

const char* TransparencyKey(Selvane::Workspace workspace)
{
    switch (workspace) {
    case Selvane::WorkspaceSchematic: return "aSch";
    case Selvane::WorkspaceBoard: return "aPcb";
    default: return nullptr;
    }
}

QString LibraryKey(const char* key)
{
    return QString(regLibFabrin) + '/' + key;
}

} // namespace

QSettings* TSettings::Store()
{
    if (TApplication* app = TApplication::Instance())
        return app->settings;
    // Made once on first use, with no parent because there is no application object to own it; it
    // is never deleted.
    static QSettings* own = new QSettings(regOrgName, regProgName);
    return own;
}

double TSettings::LoadNetTieLength(const QString& key, double defaultMm)
{
    const QString path = QStringLiteral("%1/%2/%3/%4").arg(QLatin1String(regProjFabrin), QLatin1String(regSchEditor),
                                                           QLatin1String(regTools), key);
    bool ok = false;
    double mm = Store()->value(path, defaultMm).toDouble(&ok);
    // A stored text that is not a number, or an infinite or NaN value, falls back to the default
    // before clamping.
    if (!ok || !std::isfinite(mm))
        mm = defaultMm;
    // Clamps to 0.1–100 mm, then multiplies by 11.811…, which equals 300/25.4. So 2 mm gives about
    // 23.62, and a stored 500 is cut to 100 mm, giving about 1181.1.
    return qBound(0.1, mm, 100.0) * 11.811023622047244;
}

QColor TSettings::LoadColor(Selvane::Layer layer)
{
    const QString text = Store()->value(ColorsGroup() + '/' + QString::number(layer)).toString();
    // An absent key gives an empty text and so the factory colour. A text that setNamedColor
    // cannot parse gives an invalid QColor, not the factory one.
    if (text.isEmpty())
        return Selvane::LayerDefColor(layer);
    QColor color;
    color.setNamedColor(text);
    return color;
}

void TSettings::SaveColor(Selvane::Layer layer, const QColor& color)
{
    // Stored as "#rrggbb" through QColor::name, so alpha is not kept.
    Store()->setValue(ColorsGroup() + '/' + QString::number(layer), color.name());
}

int TSettings::LoadTransparency(Selvane::Workspace workspace)
{
    const char* key = TransparencyKey(workspace);
    if (!key)
        return 100;
    // The schematic falls back to 100 and the board to 50. Any stored value is clamped into 0–100,
    // so 140 reads as 100.
    const int fallback = workspace == Selvane::WorkspaceSchematic ? 100 : 50;
    const int value = Store()->value(ColorsGroup() + '/' + key, fallback).toInt();
    return qBound(0, value, 100);
}

int TSettings::LoadViewTransparency(Selvane::Workspace workspace)
{
    const bool schematic = workspace == Selvane::WorkspaceSchematic;
    const int fallback = schematic ? 100 : 50;
    bool ok = false;
    const int value = Store()->value(ColorsGroup() + (schematic ? "/aSch" : "/aPcb")).toInt(&ok);
    // Unlike LoadTransparency, this replaces a non-numeric or out-of-range value with the fallback
    // instead of clamping it, so a value below MinViewTransparency reads as 50 for the board.
    // Every workspace other than the schematic uses the board key.
    return ok && value >= MinViewTransparency && value <= 100 ? value : fallback;
}

void TSettings::SaveTransparency(Selvane::Workspace workspace, int percent)
{
    // Only the schematic and board workspaces have a key; a value for the structure workspace is
    // not saved.
    if (const char* key = TransparencyKey(workspace))
        Store()->setValue(ColorsGroup() + '/' + key, percent);
}

int TSettings::LoadProjectsAutoSave()
{
    const int minutes = Store()->value(QString(regProjFabrin) + "/Autosave", 2).toInt();
    // 0 to 180 minutes are kept; -5 or 200 read as 2.
    return minutes >= 0 && minutes <= 180 ? minutes : 2;
}

void TSettings::SaveProjectsAutoSave(int minutes)
{
    Store()->setValue(QString(regProjFabrin) + "/Autosave", minutes);
}

QMap<QString, QString> TSettings::LoadDefaultTags()
{
    const QStringList pairs = Store()->value(QString(regProjFabrin) + "/DefaultTags").toStringList();
    QMap<QString, QString> tags;
    // A last name without its value is left out.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        // Pairs with an empty name are dropped, and a later duplicate name overwrites the earlier
        // one in the map.
        if (!pairs.at(i).isEmpty())
            tags.insert(pairs.at(i), pairs.at(i + 1));
    }
    return tags;
}

void TSettings::SaveDefaultTags(const QMap<QString, QString>& tags)
{
    QStringList pairs;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        pairs << it.key() << it.value();
    Store()->setValue(QString(regProjFabrin) + "/DefaultTags", pairs);
    // Sync writes the tags out at once instead of at the store's next flush.
    Store()->sync();
}

QStringList TSettings::LoadLibrarySession()
{
    return Store()->value(LibraryKey("Session"), QString()).toStringList();
}

void TSettings::SaveLibrarySession(const QStringList& session)
{
    // A temporary store with the same names, which writes the value out when it is destroyed at
    // the end of the statement.
    QSettings(regOrgName, regProgName).setValue(LibraryKey("Session"), session);
}

int TSettings::LoadLibraryAutosave()
{
    return QSettings(regOrgName, regProgName).value(LibraryKey("Autosave"), 0).toInt();
}

void TSettings::SaveLibraryAutosave(int minutes)
{
    QSettings(regOrgName, regProgName).setValue(LibraryKey("Autosave"), minutes);
}

// "Geometry" of the same group holds the main window's saved geometry bytes; the rectangle has a
// key of its own so that neither writer destroys the other's value.
QRect TSettings::LoadLibraryGeometry()
{
    return QSettings(regOrgName, regProgName).value(LibraryKey("WindowRect"), QRect()).toRect();
}

void TSettings::SaveLibraryGeometry(const QRect& rect)
{
    QSettings(regOrgName, regProgName).setValue(LibraryKey("WindowRect"), rect);
}

bool TSettings::LoadLibraryMaximized()
{
    return QSettings(regOrgName, regProgName).value(LibraryKey("Maximize"), false).toBool();
}

void TSettings::SaveLibraryMaximized(bool maximized)
{
    QSettings(regOrgName, regProgName).setValue(LibraryKey("Maximize"), maximized);
}
