// Renames tags; each tag takes the value that its new name has in the project's tags, looked up
// again at every run, so a value changed in the project meanwhile is the one shown.
#pragma once

#include "graphics/schematic/TGraphicsTagItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class TProject;

class PROPERTIES_EXPORT TCmdTagName : public TCmdProperty<TCmdTagName, TGraphicsTagItem, QString>
{
public:
    // Without a project every name has an empty value.
    TCmdTagName(QList<TGraphicsTagItem*> const& tags, QString const& name, TProject* project);

    static QString Read(TGraphicsTagItem* tag);
    void Apply(TGraphicsTagItem* tag, QString const& name) { SetName(tag, name); }

    // The value first, quietly, then the name: a tag showing its name shows the new one at once,
    // a tag showing its value keeps the text it showed.
    void SetName(TGraphicsTagItem* tag, QString const& name);

    TProject* project; // not owned
};
