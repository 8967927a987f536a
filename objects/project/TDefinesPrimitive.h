// The drawn items that sheet and board definition lines share (lines, rectangles, texts, ellipses,
// arcs, polygons, polylines) and those of one document only, made from the line that begins them.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>
#include <QStringList>

class TGraphicsItem;

class OBJECTS_EXPORT TDefinesPrimitive
{
public:
    enum Document { Sheet, Board };

    static bool Begins(QString const& line, char const* prefix);
    // A new item read from the line and those it consumes, or null when the line begins no drawn
    // item of the document. `format` 1 stores arc angles in sixteenths of a degree.
    static TGraphicsItem* Read(Document document, QString& line, QStringList const& lines, int& index, int format);
    // The item's line for a document of that format: the reverse of Read.
    static QString Write(TGraphicsItem* item, int format);
};
