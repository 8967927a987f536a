// The icons of the navigator nodes, each read from the resources once and then shared: every
// component, part and package made (an import makes thousands) would otherwise decode its file.
#pragma once

#include "objects/ObjectsExport.h"

#include <QIcon>
#include <QString>

class OBJECTS_EXPORT TTreeIcons
{
public:
    // The icon of a resource path; safe from any thread.
    static QIcon Icon(QString const& path);
};
