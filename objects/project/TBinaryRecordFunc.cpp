/*
 * Reads the placements and item lists shared by the older binary sheet and board records.
 * ReadPlace reads a point and an angle and checks that all three numbers are finite;
 * ReadTextPlaces and ReadNamePlace build on it. ReadItems reads a count, then for each item the
 * item record followed by the caller's fields, and stops at the first failure.
 */
#include "objects/project/TBinaryRecordFunc.h"

#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TGraphicsPackageItem.h"

#include <QDataStream>

bool TBinaryRecordFunc::ReadPlace(QDataStream& stream, QPointF& position, double& angle)
{
    // The point is read before the angle, and CheckFinite is given x, y and the angle together.
    stream >> position >> angle;
    return TGraphicsItemRecord::CheckFinite(stream, {position.x(), position.y(), angle});
}

bool TBinaryRecordFunc::ReadTextPlaces(QDataStream& stream, TGraphicsPackageItem* item)
{
    QPointF refDesPos;
    QPointF valuePos;
    double refDesAngle = 0;
    double valueAngle = 0;
    // The value place is read only when the RefDes place read, and the item is changed only when
    // both have.
    if (!ReadPlace(stream, refDesPos, refDesAngle) || !ReadPlace(stream, valuePos, valueAngle))
        return false;
    item->SetRefDesPos(refDesPos);
    item->SetRefDesAngle(refDesAngle);
    item->SetValuePos(valuePos);
    item->SetValueAngle(valueAngle);
    return true;
}

bool TBinaryRecordFunc::ReadNamePlace(QDataStream& stream, QGraphicsItem* text)
{
    QPointF position;
    double angle = 0;
    if (!ReadPlace(stream, position, angle))
        return false;
    if (text) {
        // The rotation is set before the position, as the header states.
        text->setRotation(angle);
        text->setPos(position);
    }
    return true;
}

QList<TGraphicsItem*> TBinaryRecordFunc::ReadItems(QDataStream& stream,
                                                   std::function<bool(TGraphicsItem*)> const& readFields)
{
    quint32 count = 0;
    stream >> count;
    QList<TGraphicsItem*> items;
    // The loop stops as soon as the stream fails, so a damaged count does not keep it reading.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        TGraphicsItem* item = nullptr;
        stream >> &item;
        if (!item || stream.status() != QDataStream::Ok) {
            delete item;
            // The record reader fails the stream itself; an unknown item must fail it all the same.
            if (stream.status() == QDataStream::Ok)
                stream.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        items << item;
        // An item whose fields fail stays in the returned list, and the stream is marked so the
        // caller sees the failure.
        if (!readFields(item) && stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
    }
    return items;
}

void TBinaryRecordFunc::DeleteItems(QList<TGraphicsItem*>& items)
{
    while (!items.isEmpty())
        delete items.takeLast();
}
