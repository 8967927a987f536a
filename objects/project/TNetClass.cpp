/*
 * Only the name is set here; the widths keep their declared defaults.
 */
#include "objects/project/TNetClass.h"

TNetClass::TNetClass(QString const& name)
    : name(name)
{
}
