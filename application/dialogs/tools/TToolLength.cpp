/*
 * Defines four tool lengths, each with key, lower bound, upper bound and default in that order,
 * and reads one from settings with the default as fallback. Read works in whatever group is open,
 * while ReadBoardTool swaps the caller's groups for the board editor's tool groups around a single
 * Read.
 */
#include "application/dialogs/tools/TToolLength.h"

#include "application/Selvane.h"
#include "application/TSettings.h"
#include "application/dialogs/tools/TDlgToolsSetup.h"

#include <QSettings>

TToolLength const TToolLength::ViaDiam{QStringLiteral("ViaDiam"), 0.3, 100, 1.0};
TToolLength const TToolLength::ViaDrill{QStringLiteral("ViaDrill"), 0.1, 100, 0.6};
TToolLength const TToolLength::TieSize{QStringLiteral("TieSize"), 0.3, 100, 1.0};
TToolLength const TToolLength::TieWire{QStringLiteral("TieWire"), 0.1, 100, 0.5};

double TToolLength::Read(QSettings* store) const
{
    if (!store)
        return def;
    bool ok = false;
    // A missing key yields the default itself, which then passes the bound check.
    const double value = store->value(key, def).toDouble(&ok);
    // The comparisons also refuse NaN.
    return ok && value >= min && value <= max ? value : def;
}

double TToolLength::ReadBoardTool() const
{
    QSettings* store = TSettings::Store();
    // Whatever groups the caller has open are closed for the read and opened again after it,
    // one by one as they were.
    QStringList open;
    while (!store->group().isEmpty()) {
        open.prepend(store->group());
        store->endGroup();
    }
    const QStringList groups = TDlgToolsSetup::SettingsGroups(Selvane::ProgramProject, Selvane::SubWindowBoard);
    for (const QString& group : groups)
        store->beginGroup(group);
    const double value = Read(store);
    for (int i = 0; i < groups.size(); ++i)
        store->endGroup();
    QString outer;
    for (const QString& path : open) {
        // Each saved path is the full one, so only its last part is opened: saved a and a/b reopen
        // as a, then b.
        store->beginGroup(outer.isEmpty() ? path : path.mid(outer.size() + 1));
        outer = path;
    }
    return value;
}
