/*
 * Makes and writes the drawn items of sheet and board definition lines. A table maps each opening
 * tag to a factory and to the documents where that tag is allowed. Read tries the entries in
 * order, creates the first allowed match and lets the item read itself. For format 1, Read divides
 * arc angles by 16 after reading, and Write multiplies the written start and span by 16.
 */
#include "objects/project/TDefinesPrimitive.h"

#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "graphics/measure/TGraphicsDimensionItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "graphics/base/TXmlFunc.h"

#include <QRegularExpression>

namespace {

template <class T>
TGraphicsItem* Make()
{
    // Items are made without a parent; whoever calls Read owns the result.
    return new T(nullptr);
}

// In the order they are tested, so that no prefix hides a longer one.
struct Primitive {
    char const* prefix;
    TGraphicsItem* (*make)();
    bool sheet;
    bool board;
};
// The two flags say whether the tag is read on a sheet and on a board: "<tag" is sheet only, and
// hole, keepout, outline and dimension are board only.
Primitive const primitives[] = {
    {"<line", Make<TGraphicsLineItem>, true, true},
    {"<rect", Make<TGraphicsRectItem>, true, true},
    {"<text", Make<TGraphicsTextItem>, true, true},
    {"<tag", Make<TGraphicsTagItem>, true, false},
    {"<ellipse", Make<TGraphicsEllipseItem>, true, true},
    {"<arc", Make<TGraphicsArcItem>, true, true},
    {"<polygon", Make<TGraphicsPolygonItem>, true, true},
    {"<polyline", Make<TGraphicsPolylineItem>, true, true},
    {"<hole", Make<TGraphicsHoleItem>, false, true},
    {"<keepout", Make<TGraphicsKeepoutItem>, false, true},
    {"<outline", Make<TGraphicsOutlineItem>, false, true},
    {"<dimension", Make<TGraphicsDimensionItem>, false, true},
};

} // namespace

bool TDefinesPrimitive::Begins(QString const& line, char const* prefix)
{
    return line.startsWith(QLatin1String(prefix));
}

TGraphicsItem* TDefinesPrimitive::Read(Document document, QString& line, QStringList const& lines, int& index, int format)
{
    for (Primitive const& primitive : primitives) {
        // A tag not allowed in this document is skipped, so "<hole" on a sheet gives null.
        if (!(document == Sheet ? primitive.sheet : primitive.board) || !Begins(line, primitive.prefix))
            continue;
        TGraphicsItem* item = primitive.make();
        // lines and index are passed so that an item spread over several lines can advance index
        // past them.
        item->FromXml(line, lines, index);
        if (format == 1 && item->type() == Selvane::ItemArc) {
            // Those files kept the angles in sixteenths of a degree, which the arc's reader scales again.
            auto* arc = static_cast<TGraphicsArcItem*>(item);
            // A start of 1440 read from such a file becomes 90.
            arc->SetStartAngle(arc->startAngle / 16);
            arc->SetSpanAngle(arc->spanAngle / 16);
        }
        return item;
    }
    return nullptr;
}

QString TDefinesPrimitive::Write(TGraphicsItem* item, int format)
{
    QString line = item->ToXml();
    if (format != 1 || item->type() != Selvane::ItemArc)
        return line;
    // The project keeps its older format, so its arcs go on in sixteenths of a degree.
    static const QRegularExpression angle(QStringLiteral(" (start|span)=\"([^\"]*)\""));
    QString scaled;
    int from = 0;
    for (auto it = angle.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        scaled += line.midRef(from, match.capturedStart() - from);
        // start="90" is written as 1440, the reverse of the division in Read.
        scaled += TXmlFunc::RealToXml(match.captured(1), match.captured(2).toDouble() * 16, false);
        from = match.capturedEnd();
    }
    // The text after the last angle is appended.
    return scaled + line.midRef(from);
}
