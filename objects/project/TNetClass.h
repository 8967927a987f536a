// One net class of a schematic: its name and the trace and drill values in millimetres that the
// nets of the class share. Nets name their class by this name in the net table.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class OBJECTS_EXPORT TNetClass
{
public:
    explicit TNetClass(QString const& name);
    TNetClass(TNetClass const& other) = default;
    TNetClass& operator=(TNetClass const& other) = default;

    // The class every schematic has and every new net gets: "Default".
    static QString DefaultName() { return QStringLiteral("Default"); }

    QString name;
    // The default trace width; the minimum width, the clearance and the minimum drill follow.
    float defWidth = 0.5f;
    float width = 0.0f;
    float clearance = 0.0f;
    float drill = 0.0f;
};
