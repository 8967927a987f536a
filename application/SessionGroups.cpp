/*
 * Orders numbered session group names by their number and writes coloured start-up messages onto
 * an optional splash screen.
 */
#include "application/SessionGroups.h"

#include <QColor>
#include <QRegularExpression>
#include <QSplashScreen>

#include <algorithm>

namespace {

// The number of a "<prefix><n>" group; -1 for any other name.
int GroupNumber(const QString& group, const QString& prefix)
{
    // Anchored at both ends, so a name with a trailing suffix or the prefix in its middle gets -1.
    // At most nine digits keeps toInt inside the int range.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix) + QStringLiteral("(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

void SortSessionGroups(QStringList& groups, const QString& prefix)
{
    std::stable_sort(groups.begin(), groups.end(), [&prefix](const QString& a, const QString& b) {
        const int na = GroupNumber(a, prefix);
        const int nb = GroupNumber(b, prefix);
        // Numbered names come before the rest, and two unnumbered names compare equal, so the
        // stable sort keeps their stored order.
        if (na < 0 || nb < 0)
            return na >= 0 && nb < 0;
        return na < nb;
    });
}

void ShowSplashMessage(QSplashScreen* splash, const QString& text)
{
    if (splash)
        splash->showMessage(text, Qt::AlignLeft | Qt::AlignBottom, QColor(230, 200, 80, 255));
}
