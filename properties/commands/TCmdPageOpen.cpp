/*
 * Records a sheet switch as a history step carrying the PageOpen flag, and OpeningPageId hands the
 * editor the sheet to open.
 */
#include "properties/commands/TCmdPageOpen.h"

#include "properties/commands/TCmdFlags.h"

TCmdPageOpen::TCmdPageOpen(unsigned char from, unsigned char to)
    : to(to)
    , from(from)
{
    flags |= TCmdFlags::PageOpen;
}

unsigned char TCmdPageOpen::OpeningPageId()
{
    const unsigned char answer = firstQuery ? 0 : current;
    firstQuery = false;
    return answer;
}
