// Sets the value text of the packages selected on a project's board, under the same rule as the
// reference designator.
#pragma once

#include "properties/commands/TCmdPackageRefDes.h"

class PROPERTIES_EXPORT TCmdPackageValue : public TCmdPackageRefDes
{
public:
    TCmdPackageValue(QString const& value, TProject* project);
};
