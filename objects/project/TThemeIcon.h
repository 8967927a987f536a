// The navigator icons of the project documents, chosen for the application's current theme.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class OBJECTS_EXPORT TThemeIcon
{
public:
    TThemeIcon() = delete;

    // ":/objects/<name>.png", or ":/objects/<name>Dark.png" with the dark theme.
    static QString Path(QString const& name);
    // The icon of an active document, whatever the theme.
    static QString ActivePath();
};
