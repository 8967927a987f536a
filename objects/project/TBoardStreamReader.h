// Readers of the board records of the older binary project: the board and its layer stack. Each
// fills an object that already exists; a record that does not read whole leaves the stream's
// status failed, never a half-made item in use.
#pragma once

#include "objects/ObjectsExport.h"

class QDataStream;
class TBoard;
class TLayerStack;

// The board reader needs the project link already set: it takes the version from the project's
// format and the footprints from its library cache. The header is read by the project.
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TBoard* board);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TLayerStack* layerStack);
