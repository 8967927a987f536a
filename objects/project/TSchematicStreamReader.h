// Readers of the schematic records of the older binary project: the schematic with its sheets,
// net classes, net table and component table. Each fills an object that already exists; a record
// that does not read whole leaves the stream's status failed, never a half-made item in use.
#pragma once

#include "objects/ObjectsExport.h"

class QDataStream;
class TCmpModel;
class TCmpModelItem;
class TNetClass;
class TNetModel;
class TSchPage;
class TSchematic;

// The schematic and sheet readers need the project link already set: they take the version from
// the project's format and the symbols from its library cache.
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TSchematic* schematic);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TSchPage* page);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TNetClass* netClass);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TNetModel* netModel);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TCmpModel* cmpModel);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TCmpModelItem* record);
