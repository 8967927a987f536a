/*
 * Builds, draws and stores a text item in two modes: vector text, whose strokes come from the
 * glyph polylines of a loaded character set, and TrueType text, which Qt lays out and draws.
 * UpdatePath is the one rebuild step. It clears the strokes, then either fills polygons and bound
 * from the glyphs or takes bound from the font metrics. In both cases it puts the transform origin
 * at the box centre, which rotation and mirroring turn about. It returns at once while the item
 * has no workspace unless forced, so ToScene runs it again after attaching. Drawing, picking,
 * Gerber output, the text XML element and the stream block all read the same text, font, align and
 * line width fields, and the static CreateTextPath builders reuse the glyph scaling without any
 * item.
 */
#include "graphics/primitives/TGraphicsTextItem.h"

#include "application/TApplication.h"
#include "application/fonts/TCharSet.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

// The initializer runs during static initialization and only its side effect matters; the flag
// itself is never read.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsTextItem>(Selvane::ItemText);

// Stays null until something assigns it; Aperture checks for null before calling it.
bool (*TGraphicsTextItem::packageLabelShown)(QGraphicsItem const*, bool) = nullptr;

namespace {

// tan(18 degrees): the slant of an italic vector text.
const double italicSlant = 0.3249196962329;
// Points per pixel of a font (a point is 0.3528 mm).
const double pixelsPerPoint = 4.166929133858268;

// The glyph of a character; a code the font lacks draws nothing and advances by 130.
TChar const& GlyphOf(TCharSet const* charSet, QChar c)
{
    // Function-local static, so the reference returned for a missing code stays valid after the
    // call.
    static const TChar empty;
    const auto it = charSet->chars.constFind(c.unicode());
    return it == charSet->chars.constEnd() ? empty : it.value();
}

// Glyph units per scene unit for a pixel size: the 500-unit cell is 1.25 pixel sizes high.
double GlyphScale(double size)
{
    // Example: pixel size 50 gives 500 / 62.5 = 8, so a glyph coordinate of 400 lands 50 scene
    // units from the glyph origin.
    return 500.0 / (size * 1.25);
}

TCharSet const* LoadedCharSet(QString const& name)
{
    TApplication* app = TApplication::Instance();
    // Null when there is no application instance, the name is unknown or the set is not loaded
    // yet; every caller turns null into an empty result.
    TCharSet const* charSet = app ? app->CharSet(name) : nullptr;
    return charSet && charSet->loaded ? charSet : nullptr;
}

// Appends the glyph's polylines as subpaths at (x, y), in scene units.
void AddGlyph(QPainterPath& path, TChar const& glyph, double k, double x, double y)
{
    for (const QPolygonF& polyline : glyph.polylines) {
        if (polyline.isEmpty())
            continue;
        // Dividing by k turns glyph units into scene units before the offset is added.
        path.moveTo(polyline.first().x() / k + x, polyline.first().y() / k + y);
        for (int i = 1; i < polyline.size(); ++i)
            path.lineTo(polyline[i].x() / k + x, polyline[i].y() / k + y);
    }
}

// The end of the opening tag: the first ">" outside quoted attribute values; -1 when none.
int OpeningTagEnd(QString const& line)
{
    // Each double quote toggles the flag, so in <text font="a>b">X the ">" inside the value is
    // skipped and the index of the following ">" is returned.
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('>') && !quoted)
            return i;
    }
    return -1;
}

} // namespace

TGraphicsTextItem::TGraphicsTextItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // Round caps and joins give the vector strokes rounded ends and corners.
    font.font.setPixelSize(DefaultPixelSize);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    SetSingleFlag(FlagClassB, true);
    // Does nothing unless a workspace is already set, because it is not forced.
    UpdatePath(false);
}

TGraphicsTextItem::TGraphicsTextItem(TGraphicsTextItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // The cast only satisfies the non-const parameter; the override below only reads from the
    // source.
    CopyBaseParam(const_cast<TGraphicsTextItem*>(&other));
}

TGraphicsItem* TGraphicsTextItem::CreateCopy()
{
    return new TGraphicsTextItem(*this);
}

void TGraphicsTextItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsPenItem::CopyBaseParam(other);
    if (auto* source = dynamic_cast<TGraphicsTextItem*>(other)) {
        // Called before bound changes, because boundingRect is derived from bound.
        prepareGeometryChange();
        text = source->text;
        font.font = source->font.font;
        font.vector = source->font.vector;
        lineWidth = source->lineWidth;
        align = source->align;
        antialias = source->antialias;
        bound = source->bound;
        // The strokes and box are copied rather than rebuilt, so the copy is complete even while
        // detached, where UpdatePath(false) would return without building anything.
        polygons = source->polygons;
        aboveLines = source->aboveLines;
        SetTransformOriginIfChanged(source->transformOriginPoint());
    }
    // Set after the base copy, so these caps, joins and flag hold whatever the base step set.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    SetSingleFlag(FlagClassB, true);
}

void TGraphicsTextItem::ToScene(TWorkspace* ws)
{
    TGraphicsPenItem::ToScene(ws);
    // Runs after the base call because UpdatePath(false) does nothing while workspace is null.
    UpdatePath(false);
}

void TGraphicsTextItem::UpdatePath(bool force)
{
    if (!workspace && !force)
        return;
    // The scene has to learn of the old box before polygons and bound change.
    prepareGeometryChange();
    polygons.clear();
    if (font.vector)
        BuildVectorPath();
    else
        BuildTrueTypePath();
}

void TGraphicsTextItem::BuildVectorPath()
{
    TCharSet const* charSet = font.CharSet();
    // Without a loaded set the strokes stay cleared and bound keeps its previous value.
    if (!charSet || !charSet->loaded)
        return;
    // Qt reports -1 when the font size was given in points, so the default pixel size is used
    // instead.
    const int p = font.font.pixelSize() > 0 ? font.font.pixelSize() : DefaultPixelSize;
    // Integer division: pixel size 50 gives a default pen width of 7.
    SetPenWidth(lineWidth > 0 ? lineWidth : float(p / 7));
    // The threshold agrees with ToXml, which writes bold for any weight above 57.
    if (font.font.weight() >= 58)
        width *= 2; // the drawn width follows at the next zoom change
    const bool slanted = font.font.style() != QFont::StyleNormal;
    const double k = GlyphScale(p);
    // Gap between characters, a tenth of the pixel size: 5 for size 50.
    const float gap = float(p) * 0.1f;

    const QStringList lines = text.split(QLatin1Char('\n'));
    // Top of the first line. Two lines at size 50 start at -125, or -62.5 when centred; each
    // following line is only p lower.
    double y = -(double(lines.size()) * p) * 1.25;
    if (align == int(Qt::AlignCenter))
        y /= 2;
    for (const QString& raw : lines) {
        // Leading and trailing spaces are dropped from every line before layout.
        const QString line = raw.trimmed();
        QVector<QPolygonF> strokes;
        double x = 0;
        for (const QChar c : line) {
            TChar const& glyph = GlyphOf(charSet, c);
            for (const QPolygonF& polyline : glyph.polylines) {
                QPolygonF stroke;
                stroke.reserve(polyline.size());
                for (const QPointF& g : polyline) {
                    // Slant about the glyph line y = 500: points there stay put, and a point at y
                    // = 0 moves right by 500 * tan(18°), about 162 glyph units.
                    const double gx = slanted ? g.x() + (500 - g.y()) * italicSlant : g.x();
                    stroke << QPointF(gx / k + x, g.y() / k);
                }
                strokes << stroke;
            }
            // The advance includes the pen width, so wider strokes spread the characters apart.
            x += glyph.width / k + width + gap;
        }
        // The trailing gap after the last character is not counted; an empty line has length 0.
        const double lineLength = x != 0 ? x - gap : 0;
        double shift = 0;
        // Left-aligned text begins AlignGap right of the origin, and right-aligned text ends
        // AlignGap left of it.
        if (align == int(Qt::AlignLeft))
            shift = AlignGap;
        else if (align == int(Qt::AlignCenter))
            shift = -lineLength / 2;
        else if (align == int(Qt::AlignRight))
            shift = -lineLength - AlignGap;
        else
            shift = lineLength;
        TranslateVec(strokes, shift, y);
        polygons += strokes;
        y += p;
    }
    // The box spans the raw stroke points; the half pen width is added later in boundingRect
    // through Margin.
    CalcBound(polygons);
    // Mirroring and rotation turn about this centre, so the text stays in place when it is turned.
    SetTransformOriginIfChanged(bound.center());
}

void TGraphicsTextItem::BuildTrueTypePath()
{
    const QFontMetricsF metrics(font.font);
    // The metrics rectangle is relative to the baseline at the origin; a quarter of the line
    // height is added to its width.
    bound = metrics.boundingRect(text);
    bound.setWidth(bound.width() + metrics.height() / 4);
    if (align == int(Qt::AlignLeft)) {
        bound.translate(AlignGap, -metrics.descent());
    } else if (align == int(Qt::AlignRight)) {
        // Moves the right edge to where the left edge was, minus AlignGap, so the text ends left
        // of the origin.
        bound.moveLeft(bound.left() - bound.width() - AlignGap);
        bound.translate(0, -metrics.descent());
    } else if (align == int(Qt::AlignCenter)) {
        // Centred text is centred on the origin both ways.
        bound.moveTopLeft(QPointF(-bound.width() / 2, -bound.height() / 2));
    }
    SetTransformOriginIfChanged(bound.center());
}

void TGraphicsTextItem::SetLineWidth(float w)
{
    // Tiny, NaN and infinite widths become 0, which BuildVectorPath reads as "use the default of
    // pixel size / 7".
    lineWidth = w < 0.01f || !std::isfinite(w) ? 0.0f : w;
    UpdatePath(false);
}

void TGraphicsTextItem::SetBoundCenter(QPointF const& p)
{
    // Shifts the position by the distance from the box centre, mapped to the scene, to the target
    // point.
    setPos(pos() + p - mapToScene(bound.center()));
}

void TGraphicsTextItem::CalcBound(QVector<QPolygonF> const& polys)
{
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const QPolygonF& polygon : polys) {
        for (const QPointF& p : polygon) {
            // The first point seeds all four edges, so negative coordinates are measured
            // correctly.
            if (!any) {
                left = right = p.x();
                top = bottom = p.y();
                any = true;
                continue;
            }
            left = qMin(left, p.x());
            right = qMax(right, p.x());
            top = qMin(top, p.y());
            bottom = qMax(bottom, p.y());
        }
    }
    // With no points at all the box is empty at the origin.
    bound = any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF(0, 0, 0, 0);
}

void TGraphicsTextItem::TranslateVec(QVector<QPolygonF>& polys, double dx, double dy)
{
    for (QPolygonF& polygon : polys)
        polygon.translate(dx, dy);
}

double TGraphicsTextItem::Margin() const
{
    // Half the pen width for vector strokes; a fixed 2 units for TrueType.
    return font.vector ? 0.5 * double(width) : 2.0;
}

QRectF TGraphicsTextItem::boundingRect() const
{
    const double m = Margin() + PickMargin();
    return bound.adjusted(-m, -m, m, m);
}

QPainterPath TGraphicsTextItem::shape() const
{
    QPainterPath path;
    // The whole padded box counts as the item, so a click between letters still picks it;
    // shapeExact gives the stroke outline.
    path.addRect(boundingRect());
    return path;
}

QPainterPath TGraphicsTextItem::shapeExact(double d) const
{
    // TrueType text has no strokes, so it has no exact shape.
    if (!font.vector || polygons.isEmpty())
        return QPainterPath();
    QPainterPath strokes;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        strokes.moveTo(polygon.first());
        for (int i = 1; i < polygon.size(); ++i)
            strokes.lineTo(polygon[i]);
    }
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // d is added on each side of the stroke: d = 5 with pen width 7 gives a stroke 17 wide.
    stroker.setWidth(2 * d + width);
    // The outline is built in item coordinates, then mapped into the scene.
    return sceneTransform().map(stroker.createStroke(strokes).simplified());
}

void TGraphicsTextItem::DrawContent(QPainter* painter)
{
    painter->setPen(pen);
    if (font.vector) {
        for (const QPolygonF& polygon : polygons)
            painter->drawPolyline(polygon);
    } else {
        painter->setFont(font.font);
        // bound already carries the alignment offset, and align places the text inside it.
        painter->drawText(bound, align, text);
    }
    if (!aboveLines.isEmpty()) {
        // Overlines are drawn 2 units wide, and the pen's own width is put back afterwards.
        const qreal kept = pen.widthF();
        pen.setWidthF(2.0);
        painter->setPen(pen);
        painter->drawLines(aboveLines);
        pen.setWidthF(kept);
        painter->setPen(pen);
    }
}

void TGraphicsTextItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    // No brush, so the closed glyph polylines are never filled.
    painter->setBrush(Qt::NoBrush);
    if (antialias)
        painter->setRenderHint(QPainter::Antialiasing, true);
    DrawContent(painter);
    // Antialiasing is switched off afterwards rather than restored to its earlier state.
    if (antialias)
        painter->setRenderHint(QPainter::Antialiasing, false);
}

void TGraphicsTextItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // The highlight pass redraws the same content dashed in the workspace's highlight colour over
    // the normal drawing.
    if (IsFlag(FlagSelected) && IsFlag(FlagHighlighted) && workspace) {
        pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        DrawContent(painter);
    }
    // The cap and style changed for the highlight pass go back to the item's usual round, solid
    // stroke.
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::SolidLine);
}

void TGraphicsTextItem::UpdateMirror()
{
    const QPointF c = bound.center();
    SetTransformOriginIfChanged(c);
    const double sx = IsFlag(FlagMirrorH) ? -1 : 1;
    const double sy = IsFlag(FlagMirrorV) ? -1 : 1;
    // Qt applies the leftmost factor first: the centre moves to the origin, gets scaled, then
    // moves back. With c = (10, 0) and a horizontal mirror, x = 0 maps to 20.
    SetTransformIfChanged(QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(sx, sy)
                 * QTransform::fromTranslate(c.x(), c.y()));
}

void TGraphicsTextItem::ScaleChanged()
{
    if (!workspace)
        return;
    const double z = Zoom();
    // Rounds the drawn width down to whole device pixels: width 7 at zoom 0.5 gives 3.5, trunc 3,
    // drawn width 6. At zoom 0.1 it becomes 0, which Qt draws as a cosmetic pen.
    pen.setWidthF(std::trunc(double(width) * z) / z);
}

QPolygonF TGraphicsTextItem::Geometry()
{
    // The geometry of a text is its single anchor point in the scene.
    return QPolygonF() << scenePos();
}

void TGraphicsTextItem::SetGeometry(QPolygonF const& points)
{
    // Any point count other than one is ignored.
    if (points.size() == 1)
        setPos(points.first());
}

void TGraphicsTextItem::SnapToGrid()
{
    if (workspace)
        setPos(workspace->SnapToGrid(scenePos(), 0));
}

QPainterPath TGraphicsTextItem::CreateTextPath(QString const& text, QString const& fontName, float size, float lineWidth)
{
    QPainterPath path;
    TCharSet const* charSet = LoadedCharSet(fontName);
    // The negated test also rejects a NaN size.
    if (text.isEmpty() || !charSet || !(size > 0))
        return path;
    const double k = GlyphScale(size);
    double x = 0;
    for (const QChar c : text) {
        TChar const& glyph = GlyphOf(charSet, c);
        AddGlyph(path, glyph, k, x, 0);
        // Example at size 50 (k = 8): a glyph 400 wide advances 50 + 6.25 + lineWidth.
        x += glyph.width / k + 0.125 * size + lineWidth;
    }
    if (x != 0)
        path.translate(-path.boundingRect().center());
    return path;
}

QPainterPath TGraphicsTextItem::CreateTextPath(QString const& text, QString const& fontName, float size, int width, int& lines)
{
    QPainterPath result;
    TCharSet const* charSet = LoadedCharSet(fontName);
    if (text.isEmpty() || !charSet || !(size > 0))
        return result;
    const double k = GlyphScale(size);
    // The width limit is given in millimetres and converted to scene units here.
    const double limit = width * TXmlFunc::sceneUnitsPerMm;
    double x = 0;
    double y = 0;
    double lineStart = 0;
    // Each word is drawn with a leading space that advances a quarter of the space glyph's width.
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString spaced = QLatin1Char(' ') + word;
        QPainterPath path;
        // Starts at the word's start, so a word without glyph points does not count as
        // overflowing.
        double widest = x;
        for (int i = 0; i < spaced.size(); ++i) {
            const QChar c = spaced.at(i);
            TChar const& glyph = GlyphOf(charSet, c);
            AddGlyph(path, glyph, k, x, y);
            for (const QPolygonF& polyline : glyph.polylines)
                for (const QPointF& g : polyline)
                    widest = qMax(widest, g.x() / k + x);
            double advance = glyph.width;
            if (c == QLatin1Char(' '))
                advance = i == 0 ? advance / 4 : advance / 2;
            x += advance / k + 0.125 * size;
        }
        // An overflowing word is moved down one size and left by where it began, so it starts the
        // next line. Later words continue on that line.
        if (widest > limit) {
            path.translate(-lineStart, size);
            // Only incremented, so the caller sets the starting count.
            ++lines;
            y += size;
            x = widest - lineStart;
        }
        if (!path.isEmpty())
            result.addPath(path);
        lineStart = x;
    }
    return result;
}

QString TGraphicsTextItem::Aperture(Selvane::Layer) const
{
    QGraphicsItem const* parent = parentItem();
    // Placeholder labels of a package that hides them get no aperture, and an empty string is
    // returned for them.
    if (parent && parent->type() == Selvane::ItemPackage && packageLabelShown) {
        if (text == QLatin1String("<RefDes>") && !packageLabelShown(parent, true))
            return QString();
        if (text == QLatin1String("<Value>") && !packageLabelShown(parent, false))
            return QString();
    }
    // A Gerber circle aperture whose diameter is the pen width in millimetres, with three
    // decimals.
    return QStringLiteral("C,") + QString::number(double(width) / sceneUnitsPerMm, 'f', 3);
}

QString TGraphicsTextItem::Gerber(Selvane::Layer) const
{
    // The strokes are rebuilt from the glyphs here rather than taken from polygons.
    TCharSet const* charSet = LoadedCharSet(font.font.family());
    if (!charSet)
        return QString();
    const int p = font.font.pixelSize() > 0 ? font.font.pixelSize() : DefaultPixelSize;
    const double k = GlyphScale(p);
    const bool mirrorH = IsFlag(FlagMirrorH);
    const bool mirrorV = IsFlag(FlagMirrorV);
    QVector<QPolygonF> strokes;
    double x = 0;
    for (const QChar c : text) {
        TChar const& glyph = GlyphOf(charSet, c);
        for (const QPolygonF& polyline : glyph.polylines) {
            QPolygonF stroke;
            for (const QPointF& g : polyline) {
                // A vertical mirror negates y, and the block is then moved down by p to sit where
                // it was before.
                const double gy = mirrorV ? -g.y() : g.y();
                // A horizontal mirror lays the glyphs out leftward. The shift by the total advance
                // then brings them back to start at 0.
                stroke << (mirrorH ? QPointF(-g.x() / k - x, gy / k) : QPointF(g.x() / k + x, gy / k));
            }
            strokes << stroke;
        }
        // Integer division: size 50 adds 6 to each advance.
        x += glyph.width / k + p / 8;
    }
    if (mirrorH)
        TranslateVec(strokes, x, 0);
    if (mirrorV)
        TranslateVec(strokes, 0, p);
    QString gerber;
    for (const QPolygonF& stroke : strokes) {
        for (int i = 0; i < stroke.size(); ++i)
            gerber += PointToGerber(mapToScene(stroke[i])) + (i == 0 ? QLatin1String("D02*\r\n") : QLatin1String("D01*\r\n"));
    }
    return gerber;
}

QString TGraphicsTextItem::ToXml()
{
    // Attributes that hold their defaults are left out: vector font, the GOST Type B family, left
    // alignment, default line width, normal weight and style, no rotation and no mirror.
    QString xml = QStringLiteral("<text") + PointToXml(pos(), QString());
    if (!font.vector)
        xml += StrToXml(QStringLiteral("vector"), QStringLiteral("n"));
    if (font.font.family() != QLatin1String("GOST Type B"))
        xml += StrToXml(QStringLiteral("font"), font.font.family());
    // Stored in whole points: pixel size 50 / 4.1669 rounds to 12.
    xml += IntToXml(QStringLiteral("size"), int(std::floor(font.font.pixelSize() / pixelsPerPoint + 0.5)));
    if (align == int(Qt::AlignCenter))
        xml += StrToXml(QStringLiteral("align"), QStringLiteral("c"));
    else if (align == int(Qt::AlignRight))
        xml += StrToXml(QStringLiteral("align"), QStringLiteral("r"));
    if (font.vector && lineWidth > 0)
        xml += RealToXml(QStringLiteral("line"), lineWidth, true);
    if (font.font.weight() > 57)
        xml += StrToXml(QStringLiteral("bold"), QStringLiteral("y"));
    if (font.font.style() != QFont::StyleNormal)
        xml += StrToXml(QStringLiteral("italic"), QStringLiteral("y"));
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    QString mirror;
    if (IsFlag(FlagMirrorH))
        mirror += QLatin1Char('h');
    if (IsFlag(FlagMirrorV))
        mirror += QLatin1Char('v');
    if (!mirror.isEmpty())
        xml += StrToXml(QStringLiteral("mirror"), mirror);
    xml += LayerToXml(Selvane::Layer(layer));
    // Escaped so that "<" and "&" in a text cannot end or break the element.
    const QString content = TextToXml(text);
    // Multi-line content goes between the tags on lines of its own, which is the form FromXml
    // reads line by line.
    if (text.contains(QLatin1Char('\n')))
        return xml + QStringLiteral(">\n") + content + QStringLiteral("\n</text>");
    return xml + QLatin1Char('>') + content + QStringLiteral("</text>");
}

bool TGraphicsTextItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const QList<QStringRef> list = XmlParams(&line);
    const QPointF position = XmlPoint(list, "");
    // The attribute marks TrueType whatever its value; only its presence is tested.
    const bool trueType = !XmlStrRef(list, "vector").isEmpty();
    const QString family = XmlStr(list, "font");
    const int size = XmlInt(list, "size");
    const QStringRef alignment = XmlStrRef(list, "align");
    const float line_ = XmlFloat(list, "line", true);
    const bool bold = !XmlStrRef(list, "bold").isEmpty();
    const bool italic = !XmlStrRef(list, "italic").isEmpty();
    const int rot = XmlInt(list, "rot");
    const QString mirror = XmlStr(list, "mirror");
    layer = XmlLayer(list);

    QString content;
    // Single-line form: the content runs from the end of the opening tag to the next "<". Escaping
    // keeps a "<" out of the content itself.
    if (line.endsWith(QLatin1String("</text>"))) {
        const int start = OpeningTagEnd(line);
        if (start >= 0) {
            const int end = line.indexOf(QLatin1Char('<'), start + 1);
            content = line.mid(start + 1, end < 0 ? -1 : end - start - 1);
        }
    } else {
        // Every line up to the closing one is a line of the text, an empty first one too: a
        // text that is a line break alone is written as two empty lines.
        bool first = true;
        // index advances past the closing line, so the caller goes on after the element; a missing
        // closing line ends at the last line.
        while (index >= 0 && index < lines.size()) {
            const QString& next = lines.at(index++);
            if (next.startsWith(QLatin1String("</text>")))
                break;
            if (!first)
                content += QLatin1Char('\n');
            content += next;
            first = false;
        }
    }
    // Turns the escaped form written by ToXml back into text.
    text = Unescape(content);

    font.vector = !trueType;
    if (!family.isEmpty())
        font.font.setFamily(family);
    // Points to millimetres (0.3528 mm each), then to scene units; a result of 0 or less keeps the
    // current pixel size.
    const int pixels = int(size * 0.3528 * sceneUnitsPerMm);
    if (pixels > 0)
        font.font.setPixelSize(pixels);
    // Bold, italic, alignment and mirror flags are only ever set here, never cleared, so an
    // attribute left out keeps whatever the item already had.
    if (bold)
        font.font.setWeight(QFont::Bold);
    if (italic)
        font.font.setStyle(QFont::StyleItalic);
    // A line width below 0.01 turns into 0, the "default width" value.
    if (font.vector)
        lineWidth = line_ >= 0.01f ? line_ : 0.0f;
    if (alignment == QLatin1String("c"))
        align = Qt::AlignCenter;
    else if (alignment == QLatin1String("r"))
        align = Qt::AlignRight;

    setPos(position);
    if (rot != 0)
        setRotation(rot);
    if (mirror.contains(QLatin1Char('h')))
        SetSingleFlag(FlagMirrorH, true);
    if (mirror.contains(QLatin1Char('v')))
        SetSingleFlag(FlagMirrorV, true);
    // Builds the mirror transform around the current box centre after the flags are set.
    UpdateMirror();
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsTextItem* item)
{
    // The reader expects this exact order: text, font string, line width, antialias flag, TrueType
    // flag, align.
    s << item->text;
    s << item->font.toString();
    s << item->lineWidth;
    s << item->antialias;
    s << !item->font.vector;
    s << qint16(item->align);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsTextItem* item)
{
    QString text;
    QString font;
    float lineWidth = 0;
    bool antialias = true;
    bool trueType = false;
    qint16 align = 0;
    s >> text >> font >> lineWidth >> antialias >> trueType >> align;
    // If the line width read is not finite, the item is left unchanged.
    if (!TGraphicsItemRecord::CheckFinite(s, {lineWidth}))
        return s;
    item->text = text;
    item->UpdatePath(false);
    // The font comes before SetLineWidth so that its rebuild uses the new font.
    item->font.fromString(font);
    item->UpdatePath(false);
    item->SetLineWidth(lineWidth);
    item->align = quint16(align);
    item->UpdatePath(false);
    return s;
}
