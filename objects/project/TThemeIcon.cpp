/*
 * Builds the resource paths of the navigator icons; Path reads the theme on each call, so a theme
 * change shows at the next call.
 */
#include "objects/project/TThemeIcon.h"

#include "application/TApplication.h"

QString TThemeIcon::Path(QString const& name)
{
    return QStringLiteral(":/objects/") + name
        + (TApplication::DarkTheme() ? QStringLiteral("Dark.png") : QStringLiteral(".png"));
}

QString TThemeIcon::ActivePath()
{
    return QStringLiteral(":/objects/activeTreeItem.png");
}
