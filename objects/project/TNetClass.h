// One net class of a schematic: its name and the trace width, minimum width, clearance and
// minimum drill (millimetres) of the nets that name it.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class OBJECTS_EXPORT TNetClass
{
public:
    explicit TNetClass(QString const& name)
        : name(name)
    {
    }
    TNetClass(TNetClass const& other) = default;

    QString name;
    float defWidth = 0.5f;
    float width = 0.0f;
    float clearance = 0.0f;
    float drill = 0.0f;
};
