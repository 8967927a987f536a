// A caption-only row that heads a group of rows, its caption in bold.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class PROPERTIES_EXPORT TPropertySeparator : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertySeparator(QString const& caption);
};
