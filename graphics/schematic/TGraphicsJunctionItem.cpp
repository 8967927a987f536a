/*
 * Implements the junction dot, a filled ellipse without an outline that lists, without owning
 * them, the sections whose ends meet at it. SetGeometry moves the dot and each linked end that
 * points at it. Net queries and renames go to the first listed section. The destructor tells each
 * section still listed to clear its link here.
 */
#include "graphics/schematic/TGraphicsJunctionItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "workspace/TWorkspace.h"

#include <QCoreApplication>
#include <QDataStream>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsJunctionItem>(Selvane::ItemJunction);

TGraphicsJunctionItem::TGraphicsJunctionItem(QGraphicsItem* parent)
    : TGraphicsEllipseItem(parent)
{
    width = 0;
    SetSize(DefaultSize, DefaultSize);
    // No outline is drawn; the solid brush fills the dot.
    pen.setStyle(Qt::NoPen);
    update();
    brush.setStyle(Qt::SolidPattern);
}

TGraphicsJunctionItem::TGraphicsJunctionItem(TGraphicsJunctionItem const& other)
    : TGraphicsEllipseItem(nullptr)
{
    // Only base parameters are copied, so linkedSections starts empty and the copy is unlinked.
    TGraphicsRectItem::CopyBaseParam(const_cast<TGraphicsJunctionItem*>(&other));
}

TGraphicsJunctionItem::~TGraphicsJunctionItem()
{
    // Each section leaves the list before ClearLink is called, and null slots are skipped.
    while (!linkedSections.isEmpty())
        if (TGraphicsSectionItem* section = linkedSections.takeLast())
            section->ClearLink(this);
}

TGraphicsItem* TGraphicsJunctionItem::CreateCopy()
{
    return new TGraphicsJunctionItem(*this);
}

void TGraphicsJunctionItem::CreateAnchors()
{
}

void TGraphicsJunctionItem::Move(QPointF const& offset)
{
    // Only the dot moves here; linked ends follow through SetGeometry instead.
    TGraphicsItem::Move(offset);
}

QPolygonF TGraphicsJunctionItem::Geometry()
{
    return QPolygonF() << scenePos();
}

void TGraphicsJunctionItem::SetGeometry(QPolygonF const& points)
{
    // Any list other than exactly one point is ignored.
    if (points.size() != 1)
        return;
    const QPointF p = points.first();
    // p is a scene point; it is mapped into the parent's coordinates when the item has a parent.
    setPos(parentItem() ? parentItem()->mapFromScene(p) : p);
    // Each listed section moves whichever of its ends points at this junction to p.
    for (TGraphicsSectionItem* section : linkedSections) {
        if (section->link1 == this)
            section->SetPoint1(p);
        else if (section->link2 == this)
            section->SetPoint2(p);
    }
}

void TGraphicsJunctionItem::SnapToGrid()
{
    if (workspace)
        SetGeometry(QPolygonF() << workspace->SnapToGrid(scenePos(), 0));
}

void TGraphicsJunctionItem::UpdateLayer()
{
    TGraphicsEllipseItem::UpdateLayer();
    // The junction is raised one step above the base stacking value, but only when a workspace and
    // layer object exist.
    if (workspace && layerObject)
        setZValue(zValue() + 1);
}

QString TGraphicsJunctionItem::Net() const
{
    // An empty list gives an empty name.
    return linkedSections.isEmpty() ? QString() : linkedSections.first()->Net();
}

void TGraphicsJunctionItem::ChangeNet(QString const& name, QColor const& colour)
{
    if (!linkedSections.isEmpty())
        linkedSections.first()->ChangeNet(name, colour);
}

QString TGraphicsJunctionItem::ToXml()
{
    // A net-layer junction is written as junction and any other layer as cross, and the element is
    // closed here.
    const QString element = layer == Selvane::SchNet ? QStringLiteral("<junction") : QStringLiteral("<cross");
    return element + PointToXml(pos(), QString()) + QStringLiteral("/>");
}

bool TGraphicsJunctionItem::FromXml(QString& line, QStringList const&, int&)
{
    setPos(XmlPoint(XmlParams(&line), ""));
    return true;
}

QString TGraphicsJunctionItem::CreateTooltip() const
{
    if (linkedSections.isEmpty())
        return QString();
    return QCoreApplication::translate("QObject", "Sections: ") + QString::number(linkedSections.size());
}

bool TGraphicsJunctionItem::AddSectionLink(TGraphicsSectionItem* section)
{
    AddLinkedSection(section);
    return true;
}

void TGraphicsJunctionItem::RemoveSectionLink(TGraphicsSectionItem* section)
{
    RemoveLinkedSection(section);
}

// Either side may be null: a null old section only adds, and a null new section only removes.
void TGraphicsJunctionItem::ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection)
{
    if (oldSection)
        RemoveLinkedSection(oldSection);
    if (newSection)
        AddLinkedSection(newSection);
}

void TGraphicsJunctionItem::AddLinkedSection(TGraphicsSectionItem* section)
{
    if (section && !linkedSections.contains(section))
        linkedSections.append(section);
}

bool TGraphicsJunctionItem::RemoveLinkedSection(TGraphicsSectionItem* section)
{
    return linkedSections.removeOne(section);
}

void TGraphicsJunctionItem::ReplaceLinkedSection(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection)
{
    linkedSections.removeOne(oldSection);
    AddLinkedSection(newSection);
}

void TGraphicsJunctionItem::UpdateDiameter()
{
    // Net and bus junctions keep their size; others take the widest linked section. Widths 0.2 and
    // 0.5 give d = 0.5, and no sections give 0.
    if (layer == Selvane::SchNet || layer == Selvane::SchBus)
        return;
    float d = 0;
    for (TGraphicsSectionItem* section : linkedSections)
        d = qMax(d, section->width);
    SetSize(d, d);
}

QDataStream& operator<<(QDataStream& s, TGraphicsJunctionItem* item)
{
    s << static_cast<TGraphicsRectItem*>(item);
    // Whether the item draws nothing is stored as a bool after the rect block; operator>> sets the
    // flag only after a read that left the stream Ok.
    s << bool(item->QGraphicsItem::flags() & QGraphicsItem::ItemHasNoContents);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsJunctionItem* item)
{
    s >> static_cast<TGraphicsRectItem*>(item);
    bool noContents = false;
    s >> noContents;
    if (s.status() == QDataStream::Ok)
        item->setFlag(QGraphicsItem::ItemHasNoContents, noContents);
    return s;
}
