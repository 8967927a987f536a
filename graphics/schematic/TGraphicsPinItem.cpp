/*
 * Implements the schematic pin: a line path cached per style and length, two child texts for the
 * name and the number, and one link to the wire section joined at its connection end. The texts
 * are placed and mirrored from the pin's rotation and from the rotation and mirroring of a part or
 * net-tie parent. Changes to the name, the fonts, the style, the length or the rotation rebuild
 * the path and place the texts again. ToScene places them once more after their boxes exist. A pin
 * that takes a new section, is assigned over or is destroyed tells its old section to clear the
 * link. The XML and stream forms save the type, style, length, texts and swap.
 */
#include "graphics/schematic/TGraphicsPinItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "workspace/TWorkspace.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

// Registers the pin with TGraphicsItemRecord under Selvane::ItemPin; the flag is kept only so that
// the call runs during static initialisation.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPinItem>(Selvane::ItemPin);

namespace {

// Words of the `type` attribute, by pin type.
const char* const typeWords[] = {"pas", "in", "out", "io", "hiz", "oc", "pow", "noconn"};
// Must equal the number of words above. ToXml indexes typeWords by pinType and FromXml turns a
// word's index back into pinType, so the words follow the TypePinType order.
const int typeCount = 8;

// Half a millimetre: the half side of the open-end square and cross.
const double endMark = 5.905511811023622;
// 0.7 mm around the line: the pick area.
const double pickMargin = 8.267716;
// 2.5 mm around the line: the box.
const double boxMargin = 29.527559;
// Diameter of the inversion circle (1.5 mm).
const double circle = 17.716535568237305;

// The line, with the circle of an inverted pin, for each length code: every pin of one style and
// length draws the same path, so they share one made once. Unknown codes have no length.
QPainterPath PinPath(bool inverse, int lengthCode)
{
    // Built on the first call: four plain paths, then four with the circle, one for each length
    // code from PinZero to PinLong.
    static const QVector<QPainterPath> paths = [] {
        QVector<QPainterPath> made;
        for (bool circled : {false, true})
            for (int code = TGraphicsPinItem::PinZero; code <= TGraphicsPinItem::PinLong; ++code) {
                QPainterPath path;
                if (circled) {
                    // The circle spans x from 0 to its diameter and its top sits at minus half the
                    // diameter, so it is centred on the line; the line then starts at its far
                    // side.
                    path.addEllipse(QRectF(0, -8.858267784118652, circle, circle));
                    path.moveTo(circle, 0);
                } else {
                    path.moveTo(0, 0);
                }
                path.lineTo(TGraphicsPinItem::LengthOf(code), 0);
                made << path;
            }
        return made;
    }();
    // Out-of-range codes fall back to PinZero. Index example: an inverted PinLong pin takes 4 + 3
    // = 7.
    const int code = lengthCode >= TGraphicsPinItem::PinZero && lengthCode <= TGraphicsPinItem::PinLong
        ? lengthCode
        : int(TGraphicsPinItem::PinZero);
    return paths.at((inverse ? 4 : 0) + code);
}

// Rounds to the nearest integer, with halves going up: 89.6 gives 90 and -0.5 gives 0. Rotations
// are rounded this way before they are compared with exact right angles.
int RoundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

} // namespace

QPen const& TGraphicsPinItem::PinPen()
{
    // Built once on the first call, as the round pen of PinPenWidth.
    static const QPen prototype = RoundPen(PinPenWidth);
    return prototype;
}

TGraphicsPinItem::TGraphicsPinItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // SetName dereferences nameText, so both texts are created before any Set or Update call.
    pen = PinPen();
    SetPenWidth(PinPenWidth);
    SetLayer(Selvane::SchPin);
    nameText = CreateChildText(Selvane::SchPinName);
    SetName(QString());
    numberText = CreateChildText(Selvane::SchPinNumber);
    numberText->UpdatePath(false);
    UpdateNumberPos();
    UpdatePath();
    UpdateNamePos();
    UpdateNumberPos();
    flags |= FlagClassA | FlagClassB;
}

// A copy starts without a parent item; SetupFromCopy builds its own texts and leaves it unlinked.
TGraphicsPinItem::TGraphicsPinItem(TGraphicsPinItem const& other)
    : TGraphicsPenItem(nullptr)
{
    SetupFromCopy(other);
}

TGraphicsPinItem& TGraphicsPinItem::operator=(TGraphicsPinItem const& other)
{
    if (this == &other)
        return *this;
    // Releases the section this pin held and deletes the old texts before SetupFromCopy creates
    // new ones, so the old child texts and the old link do not remain.
    if (linkedSection)
        linkedSection->ClearLink(this);
    linkedSection = nullptr;
    delete nameText;
    delete numberText;
    nameText = numberText = nullptr;
    SetupFromCopy(other);
    return *this;
}

TGraphicsPinItem::~TGraphicsPinItem()
{
    if (linkedSection)
        linkedSection->ClearLink(this);
    linkedSection = nullptr;
}

TGraphicsItem* TGraphicsPinItem::CreateCopy()
{
    return new TGraphicsPinItem(*this);
}

TGraphicsTextItem* TGraphicsPinItem::CreateChildText(Selvane::Layer l)
{
    // Child texts are centred, marked inner and not highlightable on their own.
    auto* text = new TGraphicsTextItem(this);
    text->align = Qt::AlignCenter;
    text->UpdatePath(false);
    text->SetLayer(l);
    text->SetTFlag(FlagInner, true);
    text->SetSingleFlag(FlagHighlightable, false);
    return text;
}

void TGraphicsPinItem::SetupFromCopy(TGraphicsPinItem const& other)
{
    auto* source = const_cast<TGraphicsPinItem*>(&other);
    TGraphicsPenItem::CopyBaseParam(source);
    SharePen(PinPen());
    // Style and length are copied before the texts are built, because UpdateNumberPos reads
    // pinStyle.
    pinType = other.pinType;
    pinStyle = other.pinStyle;
    pinLength = other.pinLength;
    swap = other.swap;
    UpdatePath();

    nameText = CreateChildText(Selvane::SchPinName);
    SetName(other.name);
    SetNameFont(other.nameText->font);
    SetNameVisible(other.nameVisible);
    UpdateNamePos();

    numberText = CreateChildText(Selvane::SchPinNumber);
    numberText->text = other.numberText->text;
    numberText->UpdatePath(false);
    UpdateNumberPos();
    SetNumberFont(other.numberText->font);
    SetNumberVisible(other.numberVisible);
    UpdateNumberPos();
    flags |= FlagClassA | FlagClassB;
    // The copy does not join the source's section.
    linkedSection = nullptr;
}

// ---- Texts ----

void TGraphicsPinItem::SetName(QString const& text)
{
    name = text;
    // Example: "!RST!" is kept in name but shown as "RST"; GetAboveLinesFromName then turns the
    // marks into an overline.
    nameText->text = QString(text).remove(QLatin1Char('!'));
    nameText->UpdatePath(false);
    GetAboveLinesFromName();
    UpdateNamePos();
}

void TGraphicsPinItem::SetNameFont(TFont const& font)
{
    // Only the face and the vector switch are taken from the given font.
    nameText->font.font = font.font;
    nameText->font.vector = font.vector;
    nameText->UpdatePath(false);
    GetAboveLinesFromName();
    UpdateNamePos();
}

void TGraphicsPinItem::SetNumberFont(TFont const& font)
{
    numberText->font.font = font.font;
    numberText->font.vector = font.vector;
    numberText->UpdatePath(false);
    UpdateNumberPos();
}

void TGraphicsPinItem::SetFonts(QList<TGraphicsPinItem*> const& pins, TFont const& nameFont, TFont const& numberFont)
{
    for (TGraphicsPinItem* pin : pins) {
        pin->SetNameFont(nameFont);
        pin->SetNumberFont(numberFont);
    }
}

void TGraphicsPinItem::SetNameVisible(bool on)
{
    nameVisible = on;
    nameText->setVisible(on);
}

void TGraphicsPinItem::SetNumberVisible(bool on)
{
    numberVisible = on;
    numberText->setVisible(on);
}

void TGraphicsPinItem::SetNumber(QString const& text)
{
    numberText->text = text;
    numberText->UpdatePath(false);
    UpdateNumberPos();
}

QString TGraphicsPinItem::Number() const
{
    return numberText->text;
}

void TGraphicsPinItem::UpdateNameAndNumVisible()
{
    // Reapplies the stored visibility. ToScene calls this after placing the texts, and either text
    // may be missing.
    if (nameText)
        nameText->setVisible(nameVisible);
    if (numberText)
        numberText->setVisible(numberVisible);
}

void TGraphicsPinItem::TextMirror(bool* mirrorH, bool* mirrorV) const
{
    // The angle is the pin's rotation plus, for a part or net-tie parent, the parent's rotation,
    // reduced to 0..359. Example: a pin at 270 in a part at 180 that is mirrored horizontally
    // gives r = 450 % 360 = 90, row 2, column 1, so the texts get horizontal mirroring only.
    int r = RoundHalfUp(rotation());
    bool pH = false;
    bool pV = false;
    QGraphicsItem* parent = parentItem();
    if (parent && (parent->type() == Selvane::ItemPart || parent->type() == Selvane::ItemNetTieSch)) {
        r += RoundHalfUp(parent->rotation());
        if (auto* item = dynamic_cast<TGraphicsItem*>(parent)) {
            pH = item->IsFlag(FlagMirrorH);
            pV = item->IsFlag(FlagMirrorV);
        }
    }
    r %= 360;
    if (r < 0)
        r += 360;
    // Columns: 0, 90, 180, 270, other angles; rows by (pH, pV); each entry horizontal, vertical.
    static const bool table[4][5][2] = {
        {{false, false}, {true, true}, {true, true}, {false, false}, {false, false}},
        {{false, true}, {false, true}, {true, false}, {true, false}, {false, true}},
        {{true, false}, {true, false}, {false, true}, {false, true}, {false, true}},
        {{true, true}, {false, false}, {false, false}, {true, true}, {false, false}},
    };
    // Rows: 0 is no parent mirroring, 1 vertical only, 2 horizontal only, 3 both. Angles that are
    // not right angles use column 4.
    const int row = (pH ? 2 : 0) + (pV ? 1 : 0);
    const int column = r == 0 ? 0 : r == 90 ? 1 : r == 180 ? 2 : r == 270 ? 3 : 4;
    *mirrorH = table[row][column][0];
    *mirrorV = table[row][column][1];
}

void TGraphicsPinItem::UpdateNamePos()
{
    if (!nameText)
        return;
    const float w = float(nameText->bound.width());
    // The name sits on the body side, on the line's axis: its centre is half its width plus 5
    // units left of the origin.
    nameText->setPos(-5.0f - w / 2, 0);
    bool h = false;
    bool v = false;
    TextMirror(&h, &v);
    nameText->SetMirrorH(h);
    nameText->SetMirrorV(v);
}

void TGraphicsPinItem::PlaceTexts()
{
    UpdateNamePos();
    UpdateNumberPos();
}

void TGraphicsPinItem::UpdateNumberPos()
{
    if (!numberText)
        return;
    const float w = float(numberText->bound.width()) / 2;
    const float h = float(numberText->bound.height()) / 2;
    bool mh = false;
    bool mv = false;
    TextMirror(&mh, &mv);
    // The number's centre is half its width plus 7 units along the line, or 14 units for an
    // inverted pin so that it clears the circle. It sits half its height above the line, and the
    // sign flips under vertical mirroring. Example: a 20 by 10 box on a normal pin goes to (17,
    // -5).
    const float x = w + (pinStyle == PinInverse ? 14 : 7);
    numberText->setPos(x, mv ? h : -h);
    numberText->SetMirrorH(mh);
    numberText->SetMirrorV(mv);
}

void TGraphicsPinItem::GetAboveLinesFromName()
{
    // Without a workspace or a name text, the overline points stay as they were; ToScene calls
    // this again.
    if (!workspace || !nameText)
        return;
    const TFont font = nameText->font;
    const double x0 = nameText->bound.left();
    // For vector fonts the line sits twice the text's width value above the top of the box;
    // otherwise it sits a fixed distance below the top.
    const double y = font.vector ? nameText->bound.top() - 2 * double(nameText->width)
                                 : nameText->bound.top() + 1.7716535433070866;
    QVector<QPointF> points;
    QString visible;
    // Each '!' records x at the width of the text shown so far, and consecutive points pair into
    // overline segments. Example: "!RST!" gives x0 and x0 plus the width of "RST".
    for (const QChar c : name) {
        if (c == QLatin1Char('!'))
            points << QPointF(x0 + font.TextWidth(visible), y);
        else
            visible += c;
    }
    // An unclosed overline runs to the end: "!EN" gets a second point at the width of "EN".
    if (points.size() % 2)
        points << QPointF(x0 + font.TextWidth(visible), y);
    nameText->aboveLines = points;
    nameText->update();
}

QGraphicsItem* TGraphicsPinItem::ParentPartItem() const
{
    QGraphicsItem* parent = parentItem();
    return parent && parent->type() == Selvane::ItemPart ? parent : nullptr;
}

QGraphicsItem* TGraphicsPinItem::ParentPortItem() const
{
    QGraphicsItem* parent = parentItem();
    return parent && parent->type() == Selvane::ItemPort ? parent : nullptr;
}

QString TGraphicsPinItem::PinTypeStr() const
{
    // Codes outside the enum give "Unknown".
    switch (pinType) {
    case PinPassive:
        return QCoreApplication::translate("QObject", "Passive");
    case PinInput:
        return QCoreApplication::translate("QObject", "Input");
    case PinOutput:
        return QCoreApplication::translate("QObject", "Output");
    case PinInOut:
        return QCoreApplication::translate("QObject", "In-Out");
    case PinHiZ:
        return QCoreApplication::translate("QObject", "Hi-Z");
    case PinOpenCollector:
        return QCoreApplication::translate("QObject", "Open collector");
    case PinPower:
        return QCoreApplication::translate("QObject", "Power");
    case PinNoConnect:
        return QCoreApplication::translate("QObject", "No connect");
    default:
        return QCoreApplication::translate("QObject", "Unknown");
    }
}

QString TGraphicsPinItem::CreateTooltip() const
{
    // The number and net lines appear only when they are non-empty; the type line is always there.
    QString tip;
    const QString number = Number();
    if (!number.isEmpty())
        tip += QCoreApplication::translate("QObject", "Number: ") + number + QLatin1Char('\n');
    tip += QCoreApplication::translate("QObject", "Type: ") + PinTypeStr() + QLatin1Char('\n');
    const QString net = Net();
    if (!net.isEmpty())
        tip += QCoreApplication::translate("QObject", "Net: ") + net;
    return tip;
}

// ---- Geometry and drawing ----

float TGraphicsPinItem::LengthOf(int code)
{
    // Short, middle and long are 2.5, 5 and 7.5 mm in scene units; PinZero and unknown codes give
    // 0.
    switch (code) {
    case PinShort:
        return 29.527559f;
    case PinMiddle:
        return 59.055119f;
    case PinLong:
        return 88.582680f;
    default:
        return 0;
    }
}

void TGraphicsPinItem::UpdatePath()
{
    // prepareGeometryChange comes first because boundingRect and shape depend on length.
    prepareGeometryChange();
    length = LengthOf(pinLength);
    path = PinPath(pinStyle == PinInverse, pinLength);
}

QRectF TGraphicsPinItem::boundingRect() const
{
    // The box reaches boxMargin beyond both ends and both sides of the line, which covers the
    // circle and the open-end mark.
    return QRectF(-boxMargin, -boxMargin, length + 2 * boxMargin, 2 * boxMargin);
}

QPainterPath TGraphicsPinItem::shape() const
{
    QPainterPath area;
    // Picking uses a thinner band than the bounding box: pickMargin around the line.
    area.addRect(QRectF(-pickMargin, -pickMargin, length + 2 * pickMargin, 2 * pickMargin));
    return area;
}

QPainterPath TGraphicsPinItem::shapeExact(double) const
{
    // The argument is ignored. The stroke width equals the pin pen width, and the result is in
    // scene coordinates.
    QPainterPathStroker stroker;
    stroker.setWidth(4.133858267716535);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return sceneTransform().map(stroker.createStroke(path));
}

void TGraphicsPinItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    // A linked pin shows only its line; the open-end mark is drawn only while no section joins it.
    if (linkedSection)
        return;
    // An open connection end: a cross for a pin that is meant to stay open, a square otherwise.
    const qreal kept = pen.widthF();
    // Width 0 draws the mark with a cosmetic pen. The member pen is restored at the end because
    // later drawing reuses it.
    pen.setWidthF(0);
    painter->setPen(pen);
    // The background fill hides the line's end under the square.
    painter->setBrush(workspace ? workspace->colors[TWorkspace::ColorBackground] : QColor(Qt::white));
    const double l = length;
    if (pinType == PinNoConnect) {
        // The cross's x range is truncated to whole units, while y spans a fixed plus and minus 5.
        const int left = int(l - endMark);
        const int right = int(l + endMark);
        painter->drawLine(left, 5, right, -5);
        painter->drawLine(left, -5, right, 5);
    } else {
        painter->drawRect(QRectF(l - endMark, -endMark, 2 * endMark, 2 * endMark));
    }
    pen.setWidthF(kept);
    painter->setPen(pen);
}

void TGraphicsPinItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // The dashed overlay is drawn only for a pin that is both selected and highlighted in a
    // workspace; the pen's style and cap are set back afterwards.
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
}

void TGraphicsPinItem::SetMirrorH(bool on)
{
    if (IsFlag(FlagMirrorH) == on)
        return;
    // Mirroring horizontally turns the pin by 180 degrees, between 0 and 180. At any other angle
    // it returns without setting the flag.
    const int r = RotationInt();
    if (r == 0)
        setRotation(180);
    else if (r == 180)
        setRotation(0);
    else
        return;
    TGraphicsItem::SetMirrorH(on);
}

void TGraphicsPinItem::SetMirrorV(bool on)
{
    if (IsFlag(FlagMirrorV) == on)
        return;
    // Vertical mirroring turns the pin between 90 and 270; at any other angle the flag stays
    // unset.
    const int r = RotationInt();
    if (r == 90)
        setRotation(270);
    else if (r == 270)
        setRotation(90);
    else
        return;
    TGraphicsItem::SetMirrorV(on);
}

void TGraphicsPinItem::UpdateMirror()
{
    // Only the texts' placement follows here; the turn itself was made in SetMirrorH or
    // SetMirrorV.
    PlaceTexts();
}

void TGraphicsPinItem::Move(QPointF const& offset)
{
    // A pin on its own moves as an item. A pin inside a symbol is moved with its parent and only
    // drags its joined wire section along, unless that section is selected.
    if (IsTopLevel()) {
        TGraphicsItem::Move(offset);
        return;
    }
    if (linkedSection && !linkedSection->IsFlag(FlagSelected))
        linkedSection->Move(offset);
}

void TGraphicsPinItem::ToScene(TWorkspace* ws)
{
    TGraphicsPenItem::ToScene(ws);
    // The texts have their boxes only now: placed before, from boxes of no or another font, the
    // name would straddle the body end and the number would sit on the line over it.
    PlaceTexts();
    GetAboveLinesFromName();
    UpdateNameAndNumVisible();
}

QPolygonF TGraphicsPinItem::Geometry()
{
    // A single point: the pin's origin, its body end, in scene coordinates.
    return QPolygonF() << scenePos();
}

void TGraphicsPinItem::SetGeometry(QPolygonF const& points)
{
    // Any other point count is ignored.
    if (points.size() == 1)
        setPos(points.first());
}

void TGraphicsPinItem::SnapToGrid()
{
    if (workspace)
        setPos(workspace->SnapToGrid(scenePos(), 0));
}

// ---- Net and links ----

QString TGraphicsPinItem::Net() const
{
    // An unlinked pin has no net.
    return linkedSection ? linkedSection->Net() : QString();
}

void TGraphicsPinItem::ChangeNet(QString const& netName, QColor const& colour)
{
    if (linkedSection)
        linkedSection->ChangeNet(netName, colour);
}

bool TGraphicsPinItem::AddSectionLink(TGraphicsSectionItem* section)
{
    // A pin keeps one section: the one it held before lets go of it.
    if (linkedSection && linkedSection != section)
        linkedSection->ClearLink(this);
    // Always reports success.
    linkedSection = section;
    update();
    return true;
}

void TGraphicsPinItem::RemoveSectionLink(TGraphicsSectionItem* section)
{
    // A call for a section the pin no longer holds leaves the current link in place.
    if (linkedSection != section)
        return;
    linkedSection = nullptr;
    update();
}

void TGraphicsPinItem::ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection)
{
    // A third section, neither the old one nor the new one, is told to release the pin.
    if (linkedSection && linkedSection != oldSection && linkedSection != newSection)
        linkedSection->ClearLink(this);
    linkedSection = newSection;
    update();
}

// ---- Stored forms ----

QString TGraphicsPinItem::ToXml()
{
    // The position is written without an attribute prefix. vis is written only when a text is
    // hidden: "name" means only the name shows, "num" only the number, "off" neither.
    QString xml = QStringLiteral("<pin") + StrToXml(QStringLiteral("num"), Number())
                + StrToXml(QStringLiteral("name"), name) + PointToXml(pos(), QString());
    if (!nameVisible || !numberVisible) {
        const char* vis = nameVisible ? "name" : numberVisible ? "num" : "off";
        xml += StrToXml(QStringLiteral("vis"), QLatin1String(vis));
    }
    // Out-of-range types are written as passive.
    const char* word = pinType >= 0 && pinType < typeCount ? typeWords[pinType] : typeWords[PinPassive];
    xml += StrToXml(QStringLiteral("type"), QLatin1String(word));
    if (pinStyle == PinInverse)
        xml += StrToXml(QStringLiteral("dot"), QStringLiteral("y"));
    // PinShort writes no len, and FromXml reads a missing len as short.
    if (pinLength == PinZero)
        xml += StrToXml(QStringLiteral("len"), QStringLiteral("zero"));
    else if (pinLength == PinMiddle)
        xml += StrToXml(QStringLiteral("len"), QStringLiteral("mid"));
    else if (pinLength == PinLong)
        xml += StrToXml(QStringLiteral("len"), QStringLiteral("long"));
    // A zero swap and a zero rotation are left out.
    if (swap != 0)
        xml += IntToXml(QStringLiteral("swap"), quint8(swap));
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml + QStringLiteral("/>");
}

bool TGraphicsPinItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    // SetNumber and SetName place the texts before the rotation is known; UpdateMirror at the end
    // places them again.
    SetNumber(XmlStr(list, "num"));
    SetName(XmlStr(list, "name"));
    setPos(XmlPoint(list, ""));
    // A missing or unknown vis leaves the current visibility as it is.
    const QStringRef vis = XmlStrRef(list, "vis");
    if (vis == QLatin1String("off")) {
        SetNameVisible(false);
        SetNumberVisible(false);
    } else if (vis == QLatin1String("num")) {
        SetNameVisible(false);
    } else if (vis == QLatin1String("name")) {
        SetNumberVisible(false);
    }
    const QStringRef type = XmlStrRef(list, "type");
    // An unknown type word keeps the current pinType.
    for (int i = 0; i < typeCount; ++i)
        if (type == QLatin1String(typeWords[i]))
            pinType = i;
    // Any non-empty dot value marks an inverted pin; a missing one keeps the current style.
    if (!XmlStrRef(list, "dot").isEmpty())
        pinStyle = PinInverse;
    const QStringRef len = XmlStrRef(list, "len");
    pinLength = len == QLatin1String("mid") ? PinMiddle
              : len == QLatin1String("long") ? PinLong
              : len == QLatin1String("zero") ? PinZero
                                             : PinShort;
    UpdatePath();
    // Only the low byte is kept, and it is read as signed: 200 becomes -56.
    swap = qint8(quint8(XmlInt(list, "swap") & 0xFF));
    // A zero or missing rot leaves the rotation unchanged.
    if (const int r = XmlInt(list, "rot"))
        setRotation(r);
    // The number's place depends on the style and both texts' mirroring on the rotation read last.
    UpdateMirror();
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPinItem* item)
{
    // The field order must match operator>>.
    s << qint8(item->pinType) << qint8(item->pinStyle) << qint8(item->pinLength);
    s << item->name << item->nameVisible;
    s << item->Number() << item->numberVisible;
    s << qint8(item->swap);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPinItem* item)
{
    qint8 type = 0;
    qint8 style = 0;
    qint8 length = 0;
    QString name;
    bool nameVisible = true;
    QString number;
    bool numberVisible = true;
    qint8 swap = 0;
    // Every field is read into locals first and applied only when the stream is Ok, so a short or
    // broken record leaves the item as it was.
    s >> type >> style >> length >> name >> nameVisible >> number >> numberVisible >> swap;
    if (s.status() != QDataStream::Ok)
        return s;
    item->pinType = quint8(type);
    item->update();
    item->pinStyle = quint8(style);
    item->UpdatePath();
    item->UpdateNumberPos();
    item->pinLength = quint8(length);
    item->UpdatePath();
    item->SetName(name);
    item->SetNameVisible(nameVisible);
    item->SetNumber(number);
    item->SetNumberVisible(numberVisible);
    item->swap = swap;
    return s;
}
