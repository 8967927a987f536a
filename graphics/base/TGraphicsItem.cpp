/*
 * Base behaviour shared by every drawable item: attaching to and detaching from a workspace's
 * scene, choosing the layer object, z value, visibility and colour, and passing flags, colours and
 * layer updates down to graphics children while leaving anchor children out. The pointers
 * workspace and layerObject are set together by ToScene and SetLayer, and cleared together by
 * FromScene, the destructor and CopyBaseParam. Selection stacks the item above its layer and
 * creates or deletes its edit anchors. The remaining helpers round rotations and points and format
 * millimetre and Gerber text.
 */
#include "graphics/base/TGraphicsItem.h"

#include "application/DiagnosticLog.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineF>

#include <cmath>

namespace {

// Grey of a colour as the item colour knows it (weights 11:16:5 over 32).
QColor GreyForItem(QColor const& c)
{
    // The weights sum to 32, so the shift divides by 32: white gives (11+16+5)*255 >> 5 = 255.
    const int v = (11 * c.red() + 16 * c.green() + 5 * c.blue()) >> 5;
    return QColor(v, v, v, 255);
}

// Grey of a drawing colour (weights 3:4:1 over 8).
QColor GreyForDrawing(QColor const& c)
{
    // The weights sum to 8: pure red (255,0,0) gives 765 >> 3 = 95.
    const int v = (3 * c.red() + 4 * c.green() + c.blue()) >> 3;
    return QColor(v, v, v, 255);
}

// Halves go upward: -2.5 gives -2.
double RoundHalfUp(double v)
{
    // floor(v + 0.5) maps 2.5 to 3 and -2.5 to -2.
    return std::floor(v + 0.5);
}

// One Gerber coordinate: thousandths of a millimetre, the fraction truncated.
QString GerberValue(double v)
{
    // Far outside any board; keeps the integer parts in range.
    const double limit = 1e15;
    v = qBound(-limit, v, limit);
    // The cast truncates toward zero, and the fraction comes from the absolute remainder: -1.2345
    // gives whole -1 and fraction 234, written "-1234".
    const qint64 whole = qint64(v);
    const qint64 fraction = qint64(std::fabs((v - double(whole)) * 1000.0));
    QString text;
    // The sign is tested on v and not on whole, because -0.5 has whole 0 and must still give
    // "-0500".
    if (v < 0)
        text += QLatin1Char('-');
    text += QString::number(whole < 0 ? -whole : whole);
    // Padded to three digits, so a fraction of 5 is written "005".
    text += QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
    return text;
}

} // namespace

TGraphicsItem::TGraphicsItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
}

TGraphicsItem::~TGraphicsItem()
{
    // Detaching here may not repaint nor take the item off its scene: the derived class and its
    // geometry are gone already. Qt's own teardown removes it and frees the anchors.
    if (!workspace)
        return;
    // Runs only for an attached item; the flags are cleared so that no descendant or later reader
    // sees a selection left behind.
    ForgetWorkspaceBelow();
    flags &= quint16(~(FlagSelected | FlagHighlighted));
    workspace = nullptr;
    layerObject = nullptr;
}

void TGraphicsItem::ForgetWorkspaceBelow()
{
    // The whole subtree, so that no descendant keeps a view that may be gone.
    for (TGraphicsItem* child : GraphicsChildItems()) {
        child->workspace = nullptr;
        child->layerObject = nullptr;
        child->ForgetWorkspaceBelow();
    }
}

TGraphicsItem* TGraphicsItem::CreateCopy()
{
    return nullptr;
}

void TGraphicsItem::ToScene(TWorkspace* ws)
{
    // A null workspace or an item that is already attached is ignored, so calling twice never adds
    // the item to the scene twice.
    if (!ws || workspace)
        return;
    // Children are attached first, so the UpdateLayer below reaches them with a workspace set;
    // otherwise it would return early for them.
    for (TGraphicsItem* child : GraphicsChildItems())
        child->ToScene(ws);
    workspace = ws;
    // A layer that is missing from the manager gives a null layerObject, and UpdateLayer then
    // leaves z, visibility and colour as they are.
    layerObject = ws->layerManager ? ws->layerManager->layers.value(Selvane::Layer(layer), nullptr) : nullptr;
    // Only top-level items are added; Qt brings children into the scene with their parent.
    if (IsTopLevel() && ws->scene())
        ws->scene()->addItem(this);
    UpdateLayer();
    ScaleChanged();
}

void TGraphicsItem::FromScene()
{
    if (!workspace)
        return;
    ForgetWorkspaceBelow();
    // Selection and highlight are cleared only on the top-level item; both use SetTFlag, which
    // also clears every graphics child.
    if (IsTopLevel()) {
        if (scene())
            scene()->removeItem(this);
        setSelected(false);
        SetHighlighted(false);
    }
    workspace = nullptr;
    layerObject = nullptr;
}

QPainterPath TGraphicsItem::shapeExact(double) const
{
    return QPainterPath();
}

QPolygonF TGraphicsItem::Hull(float) const
{
    return QPolygonF();
}

void TGraphicsItem::Draw(QPainter*, TypeColorMode)
{
}

void TGraphicsItem::SetTemp(bool on)
{
    SetTFlag(FlagTemp, on);
}

void TGraphicsItem::SetHighlighted(bool on)
{
    // Setting the current value does nothing; turning the highlight on needs FlagHighlightable,
    // which InitialFlags includes.
    if (on == IsFlag(FlagHighlighted))
        return;
    if (on && !IsFlag(FlagHighlightable))
        return;
    SetTFlag(FlagHighlighted, on);
}

double TGraphicsItem::AnchorHint()
{
    return 8.0;
}

void TGraphicsItem::CreateAnchors()
{
}

void TGraphicsItem::MoveAnchor(int, QPointF const&)
{
}

void TGraphicsItem::SetMirrorH(bool on)
{
    // Only this item's flag changes, never its children's; with H on and V off, UpdateMirror sets
    // scale(-1, 1).
    SetSingleFlag(FlagMirrorH, on);
    UpdateMirror();
}

void TGraphicsItem::SetMirrorV(bool on)
{
    SetSingleFlag(FlagMirrorV, on);
    UpdateMirror();
}

void TGraphicsItem::UpdateMirror()
{
    SetTransformIfChanged(QTransform::fromScale(IsFlag(FlagMirrorH) ? -1 : 1, IsFlag(FlagMirrorV) ? -1 : 1));
}

// Items told of geometry changes may answer a change of the same value: they go through Qt as always.
void TGraphicsItem::SetRotationIfChanged(double angle)
{
    // When the angle is unchanged, prepareGeometryChange still announces a change without giving
    // the item a transform record.
    if (angle != rotation() || (QGraphicsItem::flags() & ItemSendsGeometryChanges))
        setRotation(angle);
    else
        prepareGeometryChange();
}

void TGraphicsItem::SetTransformIfChanged(QTransform const& matrix)
{
    if (matrix != transform() || (QGraphicsItem::flags() & (ItemSendsGeometryChanges | ItemSendsScenePositionChanges)))
        setTransform(matrix);
}

void TGraphicsItem::SetTransformOriginIfChanged(QPointF const& origin)
{
    if (origin != transformOriginPoint() || (QGraphicsItem::flags() & ItemSendsGeometryChanges))
        setTransformOriginPoint(origin);
    else
        prepareGeometryChange();
}

void TGraphicsItem::Move(QPointF const& offset)
{
    if (IsTopLevel()) {
        setPos(pos() + offset);
        return;
    }
    // The scene offset is mapped into item coordinates and turned back by the item's rotation
    // before it is added to pos.
    const QPointF p = mapFromScene(scenePos() + offset);
    qCDebug(lcDiagnostic) << "Angle" << int(RoundHalfUp(rotation()));
    QLineF turned(QPointF(0, 0), p);
    turned.setAngle(turned.angle() - rotation());
    setPos(pos() + turned.p2());
}

void TGraphicsItem::ScaleChanged()
{
}

QPolygonF TGraphicsItem::Geometry()
{
    return QPolygonF();
}

void TGraphicsItem::SetGeometry(QPolygonF const&)
{
}

void TGraphicsItem::SnapToGrid()
{
}

bool TGraphicsItem::HasLayer(Selvane::Layer l) const
{
    return l == layer;
}

void TGraphicsItem::UpdateLayer()
{
    if (!workspace)
        return;
    // Without a layer object, z, visibility and colour keep their values, but the children are
    // still updated and the item is repainted.
    if (layerObject) {
        setZValue(layerObject->order);
        UpdateVisible();
        UpdateColor();
    }
    for (TGraphicsItem* child : GraphicsChildItems())
        child->UpdateLayer();
    update();
}

void TGraphicsItem::UpdateColor()
{
    if (!workspace)
        return;
    // The alternate colour comes first, then the layer checkbox colour; otherwise the previous
    // colour stays. Grey and the workspace transparency are applied after that.
    if (altColor.isValid())
        color = altColor;
    else if (layerObject && layerObject->checkBox)
        color = layerObject->checkBox->color;
    if (IsFlag(FlagGrey))
        color = GreyForItem(color);
    SetTransparent(workspace->transparency);
}

QString TGraphicsItem::Net() const
{
    return QString();
}

void TGraphicsItem::SetNet(QString const&)
{
}

void TGraphicsItem::ChangeNet(QString const&, QColor const&)
{
}

QString TGraphicsItem::Aperture(Selvane::Layer) const
{
    return QString();
}

QString TGraphicsItem::Gerber(Selvane::Layer) const
{
    return QString();
}

QString TGraphicsItem::ToXml()
{
    return QString();
}

bool TGraphicsItem::FromXml(QString&, QStringList const&, int&)
{
    return true;
}

QString TGraphicsItem::CreateTooltip() const
{
    return QString();
}

void TGraphicsItem::SetLayer(Selvane::Layer l)
{
    // Layer values 0 and 1, and values above LayerLast, are ignored. On a detached item only the
    // number is stored, and ToScene looks up its layer object later.
    if (l <= 1 || l > Selvane::LayerLast)
        return;
    layer = l;
    if (!workspace)
        return;
    layerObject = workspace->layerManager ? workspace->layerManager->layers.value(l, nullptr) : nullptr;
    UpdateLayer();
}

void TGraphicsItem::ToInverseLayer()
{
    if (!workspace || !layerObject || !layerObject->opposite || !workspace->layerManager)
        return;
    const Selvane::Layer opposite = workspace->layerManager->LayerId(layerObject->opposite);
    // LayerNone means the manager does not know the opposite layer, so the item stays on its
    // current layer.
    if (opposite != Selvane::LayerNone)
        SetLayer(opposite);
}

void TGraphicsItem::SetTransparent(int t)
{
    // The percentage becomes an alpha value: 50 gives 12750/100 = 127, and 150 is bounded to 255.
    color.setAlpha(qBound(0, t * 255 / 100, 255));
    update();
}

QColor TGraphicsItem::ColorByMode(TypeColorMode mode, QColor const& colour) const
{
    // An invalid colour argument falls back to the item's own colour; ColorGrey and any unknown
    // mode reach the default branch.
    const QColor own = colour.isValid() ? colour : color;
    switch (mode) {
    case ColorOwn:
        return own;
    case ColorSelected:
        return workspace ? workspace->colors[TWorkspace::ColorSelected] : own;
    case ColorHighlighted:
        return workspace ? workspace->colors[TWorkspace::ColorHighlighted] : own;
    case ColorBlack:
        return QColor(0, 0, 0, 255);
    default:
        return GreyForDrawing(own);
    }
}

void TGraphicsItem::SetTFlag(TFlag f, bool on)
{
    SetSingleFlag(f, on);
    update();
    // Recurses through GraphicsChildItems, so anchors never receive the flag.
    for (TGraphicsItem* child : GraphicsChildItems())
        child->SetTFlag(f, on);
}

void TGraphicsItem::SetSingleFlag(TFlag f, bool on)
{
    if (on)
        flags |= f;
    else
        flags &= quint16(~f);
}

void TGraphicsItem::setSelected(bool on)
{
    if (on == IsFlag(FlagSelected))
        return;
    SetTFlag(FlagSelected, on);
    // A selected item is raised 100 above its layer's order; an item without a layer object gets z
    // 0 in both states.
    setZValue(layerObject ? layerObject->order + (on ? 100 : 0) : 0);
    // Only top-level items with FlagAnchors have anchors, and temporary items never create them.
    if (!IsTopLevel() || !IsFlag(FlagAnchors))
        return;
    if (!on)
        DeleteAnchors();
    else if (!IsFlag(FlagTemp) && workspace) // anchors live on a workspace only
        CreateAnchors();
}

void TGraphicsItem::UpdateVisible()
{
    // The item is hidden when it has no layer object or checkbox, or when the checkbox is
    // unchecked; hiding also drops its highlight and selection.
    const bool visible = layerObject && layerObject->checkBox && layerObject->checkBox->isChecked();
    setVisible(visible);
    if (visible)
        return;
    if (IsFlag(FlagHighlighted))
        SetHighlighted(false);
    if (IsFlag(FlagSelected))
        setSelected(false);
}

void TGraphicsItem::SetAltColor(QColor const& c)
{
    altColor = c;
    UpdateColor();
    update();
    for (TGraphicsItem* child : GraphicsChildItems())
        child->SetAltColor(c);
}

void TGraphicsItem::CopyBaseParam(TGraphicsItem* other)
{
    if (!other)
        return;
    SetRotationIfChanged(other->rotation());
    setPos(other->pos());
    SetTransformIfChanged(other->transform());
    SetNet(other->Net());
    SetAltColor(other->altColor);
    // The copy is detached and must go through ToScene again; the temporary, selection and
    // highlight states are not copied.
    workspace = nullptr;
    layerObject = nullptr;
    layer = other->layer;
    flags = other->flags & quint16(~(FlagTemp | FlagSelected | FlagHighlighted));
}

QList<TGraphicsItem*> TGraphicsItem::GraphicsChildItems() const
{
    QList<TGraphicsItem*> result;
    // dynamic_cast leaves out children that are not TGraphicsItem; anchors are excluded by their
    // type.
    for (QGraphicsItem* child : childItems())
        if (child->type() != Selvane::ItemAnchor)
            if (auto* item = dynamic_cast<TGraphicsItem*>(child))
                result << item;
    return result;
}

QGraphicsItem* TGraphicsItem::Anchor(int id)
{
    for (QGraphicsItem* child : childItems())
        if (child->type() == Selvane::ItemAnchor)
            if (auto* anchor = static_cast<TGraphicsAnchorItem*>(child); anchor->id == id)
                return anchor;
    return nullptr;
}

void TGraphicsItem::DeleteAnchors()
{
    // childItems() returns a list by value, so deleting anchors does not disturb the loop.
    for (QGraphicsItem* child : childItems()) {
        if (child->type() != Selvane::ItemAnchor)
            continue;
        auto* anchor = static_cast<TGraphicsAnchorItem*>(child);
        anchor->FromScene();
        delete anchor;
    }
}

int TGraphicsItem::RotationInt() const
{
    // Rounding comes before the wrap: -90.4 gives -90 and then 270, and 359.6 gives 360 and then
    // 0.
    const double r = RoundHalfUp(rotation());
    int degrees = int(std::fmod(r, 360.0));
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

void TGraphicsItem::RoundPoint(QPointF* p)
{
    if (!p)
        return;
    // Rounds to four decimals: 1.23456 becomes floor(12346.1) / 10000 = 1.2346.
    p->setX(RoundHalfUp(p->x() * 10000.0) / 10000.0);
    p->setY(RoundHalfUp(p->y() * 10000.0) / 10000.0);
}

bool TGraphicsItem::IsEqualPoints(QPointF a, QPointF b)
{
    RoundPoint(&a);
    RoundPoint(&b);
    // After rounding, the tiny tolerance only absorbs representation error from the division, so
    // points that differ by 0.0001 still count as different.
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

QString TGraphicsItem::FloatToMM(double v) const
{
    // A detached item always reads "0 mm".
    const QString number = workspace ? QString::number(workspace->ValueFromScene(v), 'f', 2) : QStringLiteral("0");
    return number + QLatin1Char(' ') + QCoreApplication::translate("QObject", "mm");
}

QString TGraphicsItem::PointToGerber(QPointF const& p) const
{
    // Scene units are divided into millimetres, and y is negated so that the scene's downward y
    // points upward in the Gerber output.
    return QLatin1Char('X') + GerberValue(p.x() / sceneUnitsPerMm) + QLatin1Char('Y')
         + GerberValue(-p.y() / sceneUnitsPerMm);
}

TGraphicsItem::TypeColorMode TGraphicsItem::PaintMode() const
{
    // Selection outranks highlight; otherwise the stored colorMode is used.
    if (IsFlag(FlagSelected))
        return ColorSelected;
    if (IsFlag(FlagHighlighted))
        return ColorHighlighted;
    return TypeColorMode(colorMode);
}
