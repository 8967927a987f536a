// The component table of a schematic. Until its records are modelled it keeps its `cmpmodel`
// element as read and writes it back unchanged; a new table writes the element of an empty table.
#pragma once

#include "objects/project/TKeptElement.h"

class OBJECTS_EXPORT TCmpModel : public TKeptElement
{
public:
    TCmpModel();
    // `line` is the element's first line; the record lines follow, and the first other line ends it.
    bool FromXml(QString& line, QTextStream* stream);
};
