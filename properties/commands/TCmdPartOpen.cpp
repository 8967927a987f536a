/*
 * Records a part switch as a history step carrying the PartOpen flag.
 */
#include "properties/commands/TCmdPartOpen.h"

#include "properties/commands/TCmdFlags.h"

TCmdPartOpen::TCmdPartOpen(TPart* from, TPart* to)
    : to(to)
    , from(from)
{
    flags |= TCmdFlags::PartOpen;
}
