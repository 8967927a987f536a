#include "objects/library/TStringListStream.h"
#include "graphics/base/TStreamFunc.h"

#include <QDataStream>

bool TStringListStream::Read(QDataStream& stream, QStringList& list)
{
    // Each string takes at least its 4-byte length.
    return TStreamFunc::ReadContainer(stream, 4, list);
}
