#include "objects/project/TThemeIcon.h"

#include "application/TApplication.h"

bool TThemeIcon::Dark()
{
    TApplication* app = TApplication::Instance();
    return app && app->darkTheme;
}

QString TThemeIcon::Path(QString const& name)
{
    return QStringLiteral(":/objects/") + name + (Dark() ? QStringLiteral("Dark.png") : QStringLiteral(".png"));
}

QString TThemeIcon::ActivePath()
{
    return QStringLiteral(":/objects/activeTreeItem.png");
}
