/*
 * Same command as the reference designator one, but it reads and writes the package's value text.
 */
#include "properties/commands/TCmdPackageValue.h"

TCmdPackageValue::TCmdPackageValue(QString const& value, TProject* project)
    : TCmdPackageRefDes(value, project, Text::Value)
{
}
