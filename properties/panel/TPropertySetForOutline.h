// Properties of the board outline: the size of its contour, shown read-only.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsOutlineItem;
class TPropertySize;

class PROPERTIES_EXPORT TPropertySetForOutline : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForOutline(QList<TGraphicsItem*> const& items);

    TGraphicsOutlineItem* outline = nullptr; // the last one given
    TPropertySize* sizeRow = nullptr;
};
