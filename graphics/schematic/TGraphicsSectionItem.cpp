/*
 * Straight schematic wiring sections: each keeps its first end at the item position and its second
 * end as (length, 0) along the item's rotation, and holds one linked item at each end, which may
 * be another section, a junction or another link target. The link methods keep both sides of a
 * link in step, and Split and the zero-length inserts splice a fresh copy into a run. The walks
 * gather a run of directly joined sections, a fragment spread across junctions, or a chain of one
 * section type. NormalizeRet orients a run so each section's first end faces back and its last end
 * forward. OptimizeSegmentRet relies on that order to merge parallel or zero-length neighbours,
 * and OptimizeSegmentVoid runs both and deletes what was merged.
 */
#include "graphics/schematic/TGraphicsSectionItem.h"

#include "application/DiagnosticLog.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TSectionLinkTarget.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QLineF>
#include <QPainterPathStroker>

#include <cmath>

namespace {

// Sum of absolute coordinates; for a section's point2, which SetPoint2 makes (length, 0), this is
// its length.
double ManhattanLength(QPointF const& p)
{
    return std::fabs(p.x()) + std::fabs(p.y());
}

// The type is checked first so the cast is only tried on junction-typed items; anything else, null
// included, gives null.
TGraphicsJunctionItem* AsJunction(TGraphicsItem* item)
{
    return item && item->type() == Selvane::ItemJunction ? dynamic_cast<TGraphicsJunctionItem*>(item) : nullptr;
}

// The item of the same kind as `kind` as a section, else null.
TGraphicsSectionItem* SameKind(TGraphicsItem* item, int kind)
{
    return item && item->type() == kind ? dynamic_cast<TGraphicsSectionItem*>(item) : nullptr;
}

} // namespace

// New sections start on the primitive layer with pen width 1 and the anchor and class flags off.
TGraphicsSectionItem::TGraphicsSectionItem(QGraphicsItem* parent)
    : TGraphicsLineItem(parent)
{
    SetLayer(Selvane::SchPrimitive);
    SetPenWidth(1);
    SetSingleFlag(FlagAnchors, false);
    SetSingleFlag(FlagClassA, false);
    SetSingleFlag(FlagClassB, false);
}

// The copy has no parent and, through CopyBaseParam, no links, so callers such as Split wire it in
// themselves.
TGraphicsSectionItem::TGraphicsSectionItem(TGraphicsSectionItem const& other)
    : TGraphicsLineItem(nullptr)
{
    CopyBaseParam(const_cast<TGraphicsSectionItem*>(&other));
}

TGraphicsSectionItem::~TGraphicsSectionItem()
{
    // The first link is read into a local because UnlinkFrom clears link1 during the call; if both
    // ends held the same item, both are cleared then and the second test finds null.
    TGraphicsItem* first = link1;
    if (first)
        UnlinkFrom(first);
    link1 = nullptr;
    if (link2)
        UnlinkFrom(link2);
    link2 = nullptr;
}

void TGraphicsSectionItem::CopyBaseParam(TGraphicsItem* other)
{
    // After the base copy the links are dropped so a copy never shares neighbours with its source,
    // and the flags return to the constructor's defaults.
    TGraphicsLineItem::CopyBaseParam(other);
    link1 = nullptr;
    link2 = nullptr;
    SetSingleFlag(FlagAnchors, false);
    SetSingleFlag(FlagClassA, false);
    SetSingleFlag(FlagClassB, false);
}

TGraphicsItem* TGraphicsSectionItem::CreateCopy()
{
    return new TGraphicsSectionItem(*this);
}

bool TGraphicsSectionItem::IsSection(QGraphicsItem const* item)
{
    if (!item)
        return false;
    const int t = item->type();
    // Meanders count as sections here, though Segment leaves them out of its runs.
    return t == Selvane::ItemNet || t == Selvane::ItemBus || t == Selvane::ItemWire || t == Selvane::ItemMeander;
}

TGraphicsSectionItem* TGraphicsSectionItem::AsSection(TGraphicsItem* item)
{
    return IsSection(item) ? dynamic_cast<TGraphicsSectionItem*>(item) : nullptr;
}

// ---- Geometry ----

QPointF TGraphicsSectionItem::Point1() const
{
    // The first end is the item origin, so it follows pos and the parent transform.
    return mapToScene(QPointF(0, 0));
}

QPointF TGraphicsSectionItem::Point2() const
{
    return mapToScene(point2);
}

void TGraphicsSectionItem::SetPoint2(QPointF const& p)
{
    prepareGeometryChange();
    const QLineF line(Point1(), p);
    // The end is stored along local x and the direction goes into the rotation: for p 10 units
    // straight below Point1, angle is 270, rotation 90, and local (10, 0) maps onto p. A rightward
    // line gets rotation 360, which Angle folds to 0.
    point2 = QPointF(line.length(), 0);
    setRotation(360.0 - line.angle());
    UpdateAnchor2();
}

void TGraphicsSectionItem::SetPoint1(QPointF const& p)
{
    // The far end is read before moving, since Point2 depends on the position; SetPoint2 then
    // recomputes length and rotation so that end stays put.
    const QPointF end = Point2();
    prepareGeometryChange();
    setPos(parentItem() ? parentItem()->mapFromScene(p) : p);
    SetPoint2(end);
}

int TGraphicsSectionItem::Angle() const
{
    // Sections shorter than 0.1 count as having no direction.
    if (ManhattanLength(point2) < 0.1)
        return 0;
    // Example: a rotation of 360 gives 0, and -90 gives -90 and then 270.
    int degrees = qRound(rotation()) % 360;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

int TGraphicsSectionItem::AngleWith(TGraphicsSectionItem* other) const
{
    // A null or unlinked section gives 180, the same as a straight continuation.
    if (!other)
        return 180;
    const int a = Angle();
    const int b = other->Angle();
    int c = 0;
    // The difference is signed by which end joins, then folded: equal angles give 180, opposite
    // ones 0; with a=0, b=90 at link1, c=-90, d=90, result 90.
    if (other == link1)
        c = a - b;
    else if (other == link2)
        c = b - a;
    else
        return 180;
    const int d = std::abs(c);
    return d <= 180 ? 180 - d : d - 180;
}

bool TGraphicsSectionItem::IsHorizontal() const
{
    const int a = Angle();
    // A section under 0.01 long is both horizontal and vertical.
    return a == 0 || a == 180 || ManhattanLength(point2) < 0.01;
}

bool TGraphicsSectionItem::IsVertical() const
{
    const int a = Angle();
    return a == 90 || a == 270 || ManhattanLength(point2) < 0.01;
}

double TGraphicsSectionItem::NodeRadius() const
{
    // Pick radius at each end: it grows with the half pen width and shrinks as Zoom rises.
    return 5.0 / Zoom() + double(width) / 2;
}

int TGraphicsSectionItem::NodeNumber(QPointF const& p) const
{
    const double r = NodeRadius();
    // End 2 is tested first, so on a section shorter than twice the radius a point near both ends
    // picks end 2.
    if (QLineF(p, Point2()).length() < r)
        return 2;
    if (QLineF(p, Point1()).length() < r)
        return 1;
    return 0;
}

QPointF TGraphicsSectionItem::SnapPoint(QPointF const& p) const
{
    const int node = NodeNumber(p);
    if (node == 1)
        return Point1();
    if (node == 2)
        return Point2();
    // Away from the ends, the result is the foot of the perpendicular from p to the section's
    // line; unbounded intersections are accepted, so the foot may lie past either end. Example:
    // section (0,0)-(10,0) and p=(4,3) give (4,0).
    const QPointF a = Point1();
    const QPointF d = Point2() - a;
    const QLineF section(a, a + d);
    const QLineF normal(p, p + QPointF(d.y(), -d.x()));
    QPointF foot;
    if (section.intersects(normal, &foot) == QLineF::NoIntersection)
        return p;
    return foot;
}

void TGraphicsSectionItem::SwapPoints()
{
    // The links swap with the ends, so each link stays at the end it touches.
    std::swap(link1, link2);
    const QPointF first = Point1();
    const QPointF second = Point2();
    prepareGeometryChange();
    setPos(parentItem() ? parentItem()->mapFromScene(second) : second);
    SetPoint2(first);
}

QRectF TGraphicsSectionItem::boundingRect() const
{
    // The section runs along local x from 0 to its length; the rect pads it by half the pen width
    // plus PickMargin on every side, and the rotation turns it into place.
    const double h = pen.widthF() / 2 + PickMargin();
    return QRectF(-h, -h, point2.x() + 2 * h, 2 * h);
}

QPainterPath TGraphicsSectionItem::shape() const
{
    QPainterPath path;
    // Picking uses this padded rectangle, which is looser than shapeExact.
    path.addRect(boundingRect());
    return path;
}

QPainterPath TGraphicsSectionItem::shapeExact(double clearance) const
{
    // Built in scene coordinates; the round caps make the stroke reach clearance plus half the
    // width past each end as well.
    QPainterPath line;
    line.moveTo(Point1());
    line.lineTo(Point2());
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setWidth(2 * clearance + width);
    return stroker.createStroke(line);
}

QPolygonF TGraphicsSectionItem::Hull(float clearance) const
{
    // a is the hull's half-height; k sets where each end's three-edge cap meets the long sides, so
    // the eight points wrap both ends in bevelled caps reaching a beyond them. With width 2 and
    // clearance 1, a is 2.
    const float a = 0.5f * width + clearance;
    const float k = 0.38268343f * a;
    const double l = point2.x();
    QPolygonF hull;
    hull << QPointF(-k, a) << QPointF(-a, k) << QPointF(-a, -k) << QPointF(-k, -a) << QPointF(l + k, -a)
         << QPointF(l + a, -k) << QPointF(l + a, k) << QPointF(l + k, a);
    return mapToScene(hull);
}

void TGraphicsSectionItem::MoveAnchor(int id, QPointF const& offset)
{
    // Ids other than 1 and 2 move nothing but still call UpdateAnchor2.
    if (id == 1)
        SetPoint1(Point1() + offset);
    else if (id == 2)
        SetPoint2(Point2() + offset);
    UpdateAnchor2();
}

QPolygonF TGraphicsSectionItem::Geometry()
{
    return QPolygonF() << Point1() << Point2();
}

void TGraphicsSectionItem::SetGeometry(QPolygonF const& points)
{
    // Any other point count is ignored.
    if (points.size() != 2)
        return;
    const QPointF p1 = points.at(0);
    const QPointF p2 = points.at(1);
    if (link1 && link1->type() != type()) {
        // A junction drags every end at it, this one included; other items hold the end.
        if (TGraphicsJunctionItem* junction = AsJunction(link1))
            junction->SetGeometry(QPolygonF() << p1);
    } else {
        // With no link or a same-type neighbour, this end moves and a section neighbour's second
        // end follows; that is the joined end once NormalizeRet has oriented the run.
        SetPoint1(p1);
        if (auto* section = dynamic_cast<TGraphicsSectionItem*>(link1))
            section->SetPoint2(p1);
    }
    if (link2 && link2->type() != type()) {
        if (TGraphicsJunctionItem* junction = AsJunction(link2))
            junction->SetGeometry(QPolygonF() << p2);
    } else {
        SetPoint2(p2);
        if (auto* section = dynamic_cast<TGraphicsSectionItem*>(link2))
            section->SetPoint1(p2);
        UpdateAnchor2();
    }
}

void TGraphicsSectionItem::SnapToGrid()
{
    if (!workspace)
        return;
    // Both ends go through SetGeometry so linked neighbours and junctions follow the snapped ends;
    // without a workspace nothing changes.
    SetGeometry(QPolygonF() << workspace->SnapToGrid(Point1(), 0) << workspace->SnapToGrid(Point2(), 0));
}

QString TGraphicsSectionItem::Net() const
{
    return net;
}

// ---- Links ----

bool TGraphicsSectionItem::Link(TGraphicsItem* item, bool first)
{
    // A null item counts as linked, which lets LinkToFirst and LinkToLast detach an end by passing
    // null.
    if (!item)
        return true;
    if (TGraphicsSectionItem* section = AsSection(item)) {
        // Only the far side is set here: this section's first end meets the other's last end and
        // vice versa; the caller then sets this section's own link.
        TGraphicsItem*& end = first ? section->link2 : section->link1;
        // That end holds one item: the one it held before is let go on both sides.
        if (end && end != this)
            section->UnlinkFrom(end);
        end = this;
        return true;
    }
    // A bus entry keeps a bus link and a wire link only: a section of another layer stays apart.
    if (item->type() == Selvane::ItemBusEntry && layer != Selvane::SchBus && layer != Selvane::SchNet)
        return false;
    // Any other item takes the link only if it accepts it as a TSectionLinkTarget; the rest
    // refuse.
    if (auto* target = dynamic_cast<TSectionLinkTarget*>(item))
        return target->AddSectionLink(this);
    return false;
}

bool TGraphicsSectionItem::LinkToFirst(TGraphicsItem* item)
{
    // Relinking the item already held just reasserts the far side.
    if (item == link1)
        return Link(item, true);
    TGraphicsItem* previous = link1;
    // On failure link1 is left as it was.
    if (!Link(item, true)) {
        qCDebug(lcDiagnostic) << "Error - TGraphicsSectionItem::LinkToFirst";
        return false;
    }
    // The end held another item: it must not keep pointing at this section.
    if (previous && previous != link2)
        UnlinkFrom(previous);
    // Set last, after any unlink, because UnlinkFrom clears link1 while it still holds the
    // previous item; an item also held at link2 is not unlinked, since that would clear both ends.
    link1 = item;
    return true;
}

bool TGraphicsSectionItem::LinkToLast(TGraphicsItem* item)
{
    if (item == link2)
        return Link(item, false);
    TGraphicsItem* previous = link2;
    if (!Link(item, false)) {
        qCDebug(lcDiagnostic) << "Error - TGraphicsSectionItem::LinkToLast";
        return false;
    }
    // Same rule as LinkToFirst; link2 is cleared before UnlinkFrom and set only afterwards.
    if (previous && previous != link1) {
        link2 = nullptr;
        UnlinkFrom(previous);
    }
    link2 = item;
    return true;
}

bool TGraphicsSectionItem::LinkOnce(TGraphicsItem* item, bool first)
{
    // Refuses to put the item already at the other end on this end too; a null item passes on and
    // detaches the end.
    if (item && (first ? link2 : link1) == item)
        return false;
    return first ? LinkToFirst(item) : LinkToLast(item);
}

bool TGraphicsSectionItem::UnlinkFrom(TGraphicsItem* item)
{
    if (!item)
        return false;
    // The far side drops its pointer to this section first, then this side clears every end
    // holding the item; true comes back even when no link existed.
    if (TGraphicsSectionItem* section = AsSection(item)) {
        section->ClearLink(this);
    } else if (auto* target = dynamic_cast<TSectionLinkTarget*>(item)) {
        target->RemoveSectionLink(this);
    }
    ClearLink(item);
    return true;
}

bool TGraphicsSectionItem::IsLinkedTo(TGraphicsItem* item) const
{
    return item && (item == link1 || item == link2);
}

void TGraphicsSectionItem::ClearLink(TGraphicsItem* item)
{
    if (!item)
        return;
    // Both ends are cleared when both hold the item.
    if (link1 == item)
        link1 = nullptr;
    if (link2 == item)
        link2 = nullptr;
}

void TGraphicsSectionItem::ReplaceLinkedItem(TGraphicsItem* item, TGraphicsItem* oldSection, TGraphicsItem* newSection)
{
    if (!item)
        return;
    // A section neighbour changes only its first matching end, link1 before link2, and logs when
    // neither matches.
    if (TGraphicsSectionItem* section = AsSection(item)) {
        if (section->link1 == oldSection)
            section->link1 = newSection;
        else if (section->link2 == oldSection)
            section->link2 = newSection;
        else
            qCDebug(lcDiagnostic) << "Error replace link. Type - ITEM_SECTION";
        return;
    }
    // Non-section targets get the two items cast to sections, null when either is not one.
    if (auto* target = dynamic_cast<TSectionLinkTarget*>(item))
        target->ReplaceSectionLink(dynamic_cast<TGraphicsSectionItem*>(oldSection),
                                   dynamic_cast<TGraphicsSectionItem*>(newSection));
}

TGraphicsSectionItem* TGraphicsSectionItem::Split(QPointF const& p, bool keepFirst)
{
    // With keepFirst, (0,0)-(10,0) split at (4,0) leaves this as (0,0)-(4,0) and the copy starting
    // at (4,0), joined this, copy, old last neighbour; otherwise this keeps the second part and
    // the copy takes the first. The copy is made before any change and has no links yet.
    auto* copy = dynamic_cast<TGraphicsSectionItem*>(CreateCopy());
    if (!copy)
        return nullptr;
    TGraphicsItem* remembered = nullptr;
    if (keepFirst) {
        remembered = link2;
        SetPoint2(p);
        link2 = copy;
        copy->SetPoint1(p);
        copy->link1 = this;
        copy->link2 = remembered;
    } else {
        remembered = link1;
        SetPoint1(p);
        link1 = copy;
        copy->SetPoint2(p);
        copy->link1 = remembered;
        copy->link2 = this;
    }
    // The old neighbour must be repointed, or it would still link to this section at an end that
    // now belongs to the copy.
    ReplaceLinkedItem(remembered, this, copy);
    copy->ToScene(workspace);
    return copy;
}

TGraphicsSectionItem* TGraphicsSectionItem::InsertZeroLengthSectionToFirst()
{
    auto* copy = dynamic_cast<TGraphicsSectionItem*>(CreateCopy());
    if (!copy)
        return nullptr;
    TGraphicsItem* remembered = link1;
    // The copy collapses to its own first point and is spliced between the old first neighbour and
    // this section, giving the joint a zero-length section.
    copy->SetPoint2(copy->Point1());
    copy->link2 = this;
    copy->link1 = remembered;
    link1 = copy;
    ReplaceLinkedItem(remembered, this, copy);
    copy->ToScene(workspace);
    return copy;
}

TGraphicsSectionItem* TGraphicsSectionItem::InsertZeroLengthSectionToLast()
{
    auto* copy = dynamic_cast<TGraphicsSectionItem*>(CreateCopy());
    if (!copy)
        return nullptr;
    TGraphicsItem* remembered = link2;
    // The same splice at the last end.
    copy->SetPoint1(copy->Point2());
    copy->link1 = this;
    copy->link2 = remembered;
    link2 = copy;
    ReplaceLinkedItem(remembered, this, copy);
    copy->ToScene(workspace);
    return copy;
}

// ---- Walks ----
// Runs of sections joined directly never close on themselves in stored drawings; should the
// editor make such a ring, every walk stops where it meets a section it has visited already.

QList<TGraphicsSectionItem*> TGraphicsSectionItem::Segment() const
{
    auto* self = const_cast<TGraphicsSectionItem*>(this);
    // Example: with this section B joined A-B-C, the run grows [B], then [A,B], then [A,B,C],
    // ordered from one far end to the other.
    QList<TGraphicsSectionItem*> run{self};
    // Only net, bus and wire join a run; a meander, junction or other item ends it, as does a
    // failed cast or a section already in the run.
    auto isRunSection = [](TGraphicsItem* item) {
        const int t = item ? item->type() : 0;
        return t == Selvane::ItemNet || t == Selvane::ItemBus || t == Selvane::ItemWire;
    };
    TGraphicsItem* p = link1;
    while (isRunSection(p)) {
        auto* section = dynamic_cast<TGraphicsSectionItem*>(p);
        if (!section || run.contains(section))
            break;
        // The step goes to whichever neighbour link does not lead back to the run's head, so
        // sections drawn in reverse are still walked outwards.
        TGraphicsItem* next = section->link1 == run.first() ? section->link2 : section->link1;
        run.prepend(section);
        p = next;
    }
    TGraphicsItem* q = link2;
    while (isRunSection(q)) {
        auto* section = dynamic_cast<TGraphicsSectionItem*>(q);
        if (!section || run.contains(section))
            break;
        TGraphicsItem* next = section->link1 == run.last() ? section->link2 : section->link1;
        run.append(section);
        q = next;
    }
    return run;
}

QList<TGraphicsItem*> TGraphicsSectionItem::FragmentOnLayer() const
{
    // Result holds sections and the items at run ends; each junction is queued once, since it is
    // queued only when first added to result; runEnds keeps heads and tails so a run met again
    // from a junction is not walked twice.
    QList<TGraphicsItem*> result;
    QList<TGraphicsJunctionItem*> queue;
    QList<TGraphicsSectionItem*> runEnds;

    auto addRun = [&](QList<TGraphicsSectionItem*> const& run) {
        for (TGraphicsSectionItem* section : run)
            if (!result.contains(section))
                result << section;
        TGraphicsSectionItem* head = run.first();
        TGraphicsSectionItem* tail = run.last();
        runEnds << head;
        // The head's link1 and the tail's link2 are taken as the run's outer ends; items there
        // that are not junctions are kept but not spread from.
        if (head->link1 && !result.contains(head->link1)) {
            result << head->link1;
            if (TGraphicsJunctionItem* junction = AsJunction(head->link1))
                queue << junction;
        }
        if (!runEnds.contains(tail))
            runEnds << tail;
        if (tail->link2 && !result.contains(tail->link2)) {
            result << tail->link2;
            if (TGraphicsJunctionItem* junction = AsJunction(tail->link2))
                queue << junction;
        }
    };

    addRun(Segment());
    // An index loop, because addRun appends junctions to the queue while it is walked, spreading
    // breadth-first across junctions.
    for (int i = 0; i < queue.size(); ++i) {
        const QList<TGraphicsSectionItem*> linked = queue.at(i)->linkedSections;
        for (TGraphicsSectionItem* section : linked)
            if (section && !runEnds.contains(section))
                addRun(section->Segment());
    }
    return result;
}

QList<TGraphicsItem*> TGraphicsSectionItem::Fragment() const
{
    return FragmentOnLayer();
}

void TGraphicsSectionItem::ChangeNet(QString const& name, QColor const& colour)
{
    // Every item found, junctions and end items included, takes the net name and alternate colour.
    for (TGraphicsItem* item : Fragment()) {
        item->SetNet(name);
        item->SetAltColor(colour);
    }
}

QList<TGraphicsItem*> TGraphicsSectionItem::LinkedChain() const
{
    // Unlike FragmentOnLayer, only sections of this section's own type join, walked from each
    // section in both directions to the item where they stop; a junction stop adds its sections to
    // the work list.
    const int kind = type();
    QList<TGraphicsItem*> result;
    QList<TGraphicsSectionItem*> work{const_cast<TGraphicsSectionItem*>(this)};
    for (int i = 0; i < work.size(); ++i) {
        TGraphicsSectionItem* d = work.at(i);
        result << d;
        TGraphicsItem* stops[2] = {nullptr, nullptr};
        for (int forward = 0; forward < 2; ++forward) {
            QList<TGraphicsSectionItem*> walked{d};
            TGraphicsItem* e = forward ? d->link2 : d->link1;
            while (TGraphicsSectionItem* section = SameKind(e, kind)) {
                // A revisit clears e, so no junction is taken from that direction.
                if (walked.contains(section)) {
                    e = nullptr;
                    break;
                }
                walked << section;
                if (!result.contains(section))
                    result << section;
                e = forward ? section->link2 : section->link1;
            }
            stops[forward] = e;
        }
        for (TGraphicsItem* stop : stops) {
            if (TGraphicsJunctionItem* junction = AsJunction(stop)) {
                result << junction;
                for (TGraphicsSectionItem* section : junction->linkedSections)
                    if (section && !work.contains(section))
                        work << section;
            }
        }
    }
    // The count serves only the log.
    int count = 0;
    for (TGraphicsItem* item : result)
        if (item->type() == kind)
            ++count;
    qCDebug(lcDiagnostic) << "Linked chain" << count << "sections";
    return result;
}

QVector<TGraphicsSectionItem*> TGraphicsSectionItem::NormalizeRet()
{
    const int kind = type();
    QVector<TGraphicsSectionItem*> reversed;
    // The first pass walks back along link1, flipping each predecessor whose link2 is not the
    // section after it; the second runs from the head along link2, flipping any whose link1 is not
    // the one before. Afterwards each same-type section's link1 faces back and link2 forward; the
    // flipped sections are returned.
    QList<TGraphicsSectionItem*> visited{this};
    TGraphicsSectionItem* q = this;
    TGraphicsSectionItem* p = SameKind(link1, kind);
    while (p && !visited.contains(p)) {
        visited << p;
        if (p->link2 != q) {
            p->SwapPoints();
            reversed << p;
        }
        q = p;
        p = SameKind(p->link1, kind);
    }
    // visited restarts at the head because the forward pass crosses the sections the backward pass
    // saw.
    visited = {q};
    while (TGraphicsSectionItem* r = SameKind(q->link2, kind)) {
        if (visited.contains(r))
            break;
        visited << r;
        if (r->link1 != q) {
            r->SwapPoints();
            reversed << r;
        }
        q = r;
    }
    return reversed;
}

QVector<TGraphicsSectionItem*> TGraphicsSectionItem::OptimizeSegmentRet()
{
    const int kind = type();
    QVector<TGraphicsSectionItem*> merged;
    // Mergeable when either is under 0.01 long, or the angles differ by a multiple of 180 and the
    // widths by under 0.1; 90 and 270 give -180 % 180 = 0.
    auto mergeable = [](TGraphicsSectionItem* cur, TGraphicsSectionItem* other) {
        const double lc = ManhattanLength(cur->point2);
        const double lo = ManhattanLength(other->point2);
        const float dw = std::fabs(cur->width - other->width);
        return lo < 0.01 || lc < 0.01 || ((cur->Angle() - other->Angle()) % 180 == 0 && dw < 0.1f);
    };

    TGraphicsSectionItem* cur = this;
    TGraphicsSectionItem* p = SameKind(link1, kind);
    while (p && p != this && !merged.contains(p)) {
        // next is the far neighbour only when the run has been normalized.
        TGraphicsItem* next = p->link1;
        if (!mergeable(cur, p)) {
            // A neighbour that cannot merge becomes the section to extend next.
            cur = p;
        } else {
            // cur takes p's start, next is repointed from p to cur, and p leaves the scene; p is
            // not deleted but listed for the caller.
            cur->SetPoint1(p->Point1());
            ReplaceLinkedItem(next, p, cur);
            cur->link1 = next;
            p->FromScene();
            merged << p;
        }
        p = SameKind(next, kind);
    }
    cur = this;
    TGraphicsSectionItem* r = SameKind(link2, kind);
    // The same merge forward along link2.
    while (r && r != this && !merged.contains(r)) {
        TGraphicsItem* next = r->link2;
        if (!mergeable(cur, r)) {
            cur = r;
        } else {
            cur->SetPoint2(r->Point2());
            ReplaceLinkedItem(next, r, cur);
            cur->link2 = next;
            r->FromScene();
            merged << r;
        }
        r = SameKind(next, kind);
    }
    qCDebug(lcDiagnostic) << "TGraphicsSectionItem::OptimizeSegmentRet(). Deleted:" << merged.size();
    return merged;
}

void TGraphicsSectionItem::OptimizeSegmentVoid()
{
    // Normalizing first gives OptimizeSegmentRet the link1-back, link2-forward order it follows.
    NormalizeRet();
    for (TGraphicsSectionItem* section : OptimizeSegmentRet()) {
        // The links are cleared so the destructor does not unlink neighbours already repointed to
        // the surviving section.
        section->link1 = nullptr;
        section->link2 = nullptr;
        delete section;
    }
}

// ---- Stream block ----

QDataStream& operator<<(QDataStream& s, TGraphicsSectionItem* item)
{
    // The section writes no fields beyond the line item's.
    return s << static_cast<TGraphicsLineItem*>(item);
}

QDataStream& operator>>(QDataStream& s, TGraphicsSectionItem* item)
{
    // The line reader keeps the rotation; the section's own setter turns the end into (length, 0).
    s >> static_cast<TGraphicsLineItem*>(item);
    // A failed read leaves the geometry as the line reader set it.
    if (s.status() == QDataStream::Ok)
        item->SetPoint2(item->Point2());
    return s;
}
