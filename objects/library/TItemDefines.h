// The graphics items of a symbol part or a footprint: copying and replacing the owned item list, and
// the definition lines (the items' XML lines in the library text file, placeholders as "<attr" lines).
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"

#include <QList>
#include <initializer_list>
#include <QString>
#include <QStringList>

class QTextStream;
class TGraphicsItem;
class TGraphicsLinkedTextItem;

class OBJECTS_EXPORT TItemDefines
{
public:
    TItemDefines() = delete;

    // A copy of each item (`CreateCopy`), in order; the caller owns them.
    static QList<TGraphicsItem*> CopyItems(QList<TGraphicsItem*> const& items);
    // Deletes the owned items (front to back, or last first) except those handed in again, then
    // takes the new list.
    static void ReplaceItems(QList<TGraphicsItem*>& items, QList<TGraphicsItem*> const& newItems, bool lastFirst);

    // The lines of the items in order: a linked text gives its "<attr" line, any other item its
    // own XML cut at line feeds (empty pieces kept).
    static QStringList FromItems(QList<TGraphicsItem*> const& items);

    // `<attr name="refdes" x=".." y=".." rot=".."/>` for "<RefDes>", name "value" for "<Value>".
    // Any other linked text is kept as name "text" with its layer, alignment and text, so that
    // it is not lost when the part or package is saved.
    static QString AttrLine(TGraphicsLinkedTextItem* text);
    // The linked text of an "<attr" line on the given placeholder layers, in the default font;
    // an "<attr" of name "text" without its own layer goes on `otherLayer`. Null for another name.
    static TGraphicsLinkedTextItem* FromAttrLine(QString& line, Selvane::Layer refDesLayer,
                                                 Selvane::Layer valueLayer, Selvane::Layer otherLayer);

    // An element a container holds: its first line begins with `start`; a multi-line element runs
    // to the first line that ends with `end` (null for one-line elements).
    struct Element {
        char const* start;
        char const* end;
    };
    enum Take { NoElement, Taken, StreamEnded };
    // Appends the element that begins on `line` (reading its further lines from the stream) when
    // the line begins one of `elements`, tested in order.
    static Take TakeElement(QString const& line, QTextStream* stream, std::initializer_list<Element> elements,
                            QStringList& defines);

    // Libraries of format 5 stored the angles of arcs in sixteenths of a degree.
    static void AdjustForFormat(TGraphicsItem* item, int format);

private:
    // Appends `line` and, when it does not end with `endTag`, the following lines of the stream
    // up to and including the first that does. False when the stream ended first (what was read
    // stays appended).
    static bool CollectElement(QString const& line, QTextStream* stream, QLatin1String endTag,
                               QStringList& defines);
};
