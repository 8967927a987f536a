// The net table of a schematic. Until its rows are modelled it keeps its `netmodel` element as
// read and writes it back unchanged; a new table writes the element of an empty table.
#pragma once

#include "objects/project/TKeptElement.h"

class OBJECTS_EXPORT TNetModel : public TKeptElement
{
public:
    TNetModel();
    // `line` is the element's first line; the net lines follow, and the first other line ends it.
    bool FromXml(QString& line, QTextStream* stream);
};
