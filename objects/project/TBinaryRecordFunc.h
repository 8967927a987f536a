// Small pieces shared by the readers of the older binary sheet and board records.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QPointF>

#include <functional>

class QDataStream;
class QGraphicsItem;
class TGraphicsItem;
class TGraphicsPackageItem;

class OBJECTS_EXPORT TBinaryRecordFunc
{
public:
    TBinaryRecordFunc() = delete;

    // The places and angles of the reference designator and the value of a package or a part.
    static bool ReadTextPlaces(QDataStream& stream, TGraphicsPackageItem* item);
    // A position and an angle given to a name text, rotation first; a missing text reads them only.
    static bool ReadNamePlace(QDataStream& stream, QGraphicsItem* text);
    // A count of items and the items, each an item record followed by the fields `readFields`
    // reads for it. An item the record reader does not deliver, or whose fields do not read
    // whole, ends the reading with the stream failed; the items read before are returned.
    static QList<TGraphicsItem*> ReadItems(QDataStream& stream,
                                           std::function<bool(TGraphicsItem*)> const& readFields);
    // Deletes the items, the last first.
    static void DeleteItems(QList<TGraphicsItem*>& items);

private:
    // A position and an angle; false, with the stream marked corrupt, unless both are finite.
    static bool ReadPlace(QDataStream& stream, QPointF& position, double& angle);
};
