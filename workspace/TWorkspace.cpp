#include "workspace/TWorkspace.h"

#include "application/TSettings.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {

// Grid arithmetic works on integers of 1/100000 scene unit so that grid positions stay exact.
constexpr double LatticeUnits = 100000.0;

// 2.5 mm on the lattice, truncated at the fifth decimal of a scene unit.
constexpr int Lattice2p5mm = 2952755;

// Room around a held document to pan past its edges: a quarter of its larger side, at least 50 mm.
constexpr double DocumentMarginShare = 0.25;
constexpr double MinDocumentMargin = 50 * TWorkspace::SceneUnitsPerMm;
// Nothing real lies farther from the origin (about 85 m). Held within it, the view's pixel ranges
// stay inside int at the largest zoom, whatever coordinates a damaged file gives an item.
constexpr double FarthestHeld = 1.0e6;

// Zoom to all narrows its scale down in at most this many measures of the items; each falls by
// the share of the view the items' pixel margins take, so a few suffice for any real view.
constexpr int MaxFitMeasures = 32;
// Pixels to spare around what the wheel and Zoom to all show, so that the scroll bars' whole
// pixels never end the scene's area just short of it.
constexpr double SparePixels = 2;

// The scale a whole percent gives, in the single precision slotSetScale works in.
double PercentScale(int percent)
{
    return double(float(percent) / 100.0f);
}

// Saturating conversion: a coordinate beyond the int range must not overflow.
int ToLattice(double value)
{
    const double v = value * LatticeUnits;
    if (!(v == v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// One coordinate moved to the nearest multiple of a; halfway goes toward zero.
double SnapCoordinate(double c, int a)
{
    const qint64 n = ToLattice(c);
    const qint64 r = n % a;
    qint64 m = n - r;
    if (r > 0 && r > a / 2)
        m += a;
    else if (r <= 0 && r < -(a / 2))
        m -= a;
    return double(m) / LatticeUnits;
}

QPointF SnapOnLattice(const QPointF& p, int a)
{
    return QPointF(SnapCoordinate(p.x(), a), SnapCoordinate(p.y(), a));
}

int LatticeStep(double step, double snapStep)
{
    return step > 0 ? ToLattice(step) : ToLattice(snapStep);
}

struct ViewColor {
    Selvane::Layer schKey;
    const char* schDefault;
    Selvane::Layer pcbKey;
    const char* pcbDefault;
};

// The view's own defaults; for the ruler colours they differ from the factory layer colours.
const ViewColor viewColors[TWorkspace::ColorCount] = {
    {Selvane::SchBackground, "#fffff9", Selvane::PcbBackground, "#000000"},
    {Selvane::SchBorder, "#00ffff", Selvane::PcbBorder, "#ffffff"},
    {Selvane::SchGridX10, "#c0c0c0", Selvane::PcbGridX10, "#c0c0c0"},
    {Selvane::SchGrid, "#f1f1f4", Selvane::PcbGrid, "#434345"},
    {Selvane::SchCrosshair, "#0000ff", Selvane::PcbCrosshair, "#0000ff"},
    {Selvane::SchSpare, "#ff0000", Selvane::PcbSpare, "#ffffff"},
    {Selvane::SchRulerFrame, "#0000ff", Selvane::PcbRulerFrame, "#0000ff"},
    {Selvane::SchRulerBackground, "#000080", Selvane::PcbRulerBackground, "#000080"},
    {Selvane::SchRulerScale, "#0000ff", Selvane::PcbRulerScale, "#0000ff"},
    {Selvane::SchHighlighted, "#00ff00", Selvane::PcbHighlighted, "#ffffff"},
    {Selvane::SchSelected, "#ff00ff", Selvane::PcbSelected, "#ff00ff"},
    {Selvane::SchDisabled, "#a0a0a4", Selvane::PcbDisabled, "#a0a0a4"},
};

struct LayerOrder {
    Selvane::Layer layer;
    int order;
};

const LayerOrder schematicLayers[] = {
    {Selvane::SchAnchor, 200},
    {Selvane::SchPrimitive, 20},
    {Selvane::SchNet, 12},
    {Selvane::SchNetTie, 13},
    {Selvane::SchNetTieName, 14},
    {Selvane::SchBusEntry, 16},
    {Selvane::SchBus, 20},
    {Selvane::SchPort, 0},
    {Selvane::SchPortName, 0},
    {Selvane::SchPower, 0},
    {Selvane::SchPowerName, 0},
    {Selvane::SchGround, 0},
    {Selvane::SchGroundName, 0},
    {Selvane::SchPart, 11},
    {Selvane::SchRefDes, 14},
    {Selvane::SchValue, 14},
    {Selvane::SchPin, 13},
    {Selvane::SchPinName, 10},
    {Selvane::SchPinNumber, 10},
    {Selvane::SchTag, 2},
    {Selvane::SchTitle, 1},
    {Selvane::SchErc, 0},
};

const LayerOrder boardLayers[] = {
    {Selvane::PcbAnchor, 200},
    {Selvane::TopKeepout, 40},
    {Selvane::TopCourtyard, 39},
    {Selvane::TopPackage, 38},
    {Selvane::TopFinish, 37},
    {Selvane::TopGlue, 36},
    {Selvane::TopAssembly, 35},
    {Selvane::TopPaste, 34},
    {Selvane::TopSilk, 33},
    {Selvane::TopMask, 32},
    {Selvane::Top, 31},
    {Selvane::Inner1, 30},
    {Selvane::Inner2, 29},
    {Selvane::Inner3, 28},
    {Selvane::Inner4, 27},
    {Selvane::Inner5, 26},
    {Selvane::Inner6, 25},
    {Selvane::Bottom, 24},
    {Selvane::BotMask, 23},
    {Selvane::BotSilk, 22},
    {Selvane::BotPaste, 21},
    {Selvane::BotAssembly, 20},
    {Selvane::BotGlue, 19},
    {Selvane::BotFinish, 18},
    {Selvane::BotPackage, 17},
    {Selvane::BotCourtyard, 16},
    {Selvane::BotKeepout, 15},
    {Selvane::Via, 51},
    {Selvane::Pad, 50},
    {Selvane::PadName, 0},
    {Selvane::PadNumber, 0},
    {Selvane::NonPlatedHole, 52},
    {Selvane::Ratlines, 60},
    {Selvane::Dimension, 53},
    {Selvane::Milling, 54},
    {Selvane::Outline, 55},
    {Selvane::Drc, 56},
    {Selvane::Keepout, 57},
    {Selvane::User0, 70},
    {Selvane::User1, 71},
    {Selvane::User2, 72},
    {Selvane::User3, 73},
    {Selvane::User4, 74},
    {Selvane::User5, 75},
    {Selvane::User6, 76},
    {Selvane::User7, 77},
};

// Pens of the view's drawing: cosmetic for the grid and border, one scene unit wide elsewhere.
QPen CosmeticPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), 0, style, Qt::SquareCap, Qt::BevelJoin);
}

QPen PlainPen(const QColor& color)
{
    QPen pen(color);
    pen.setWidthF(1);
    pen.setCosmetic(false);
    return pen;
}

// Whether a count of steps can be turned into an integer (huge or non-finite values cannot).
bool Countable(double steps)
{
    return std::fabs(steps) < 1e15;
}

// More grid positions or ruler ticks than this along one edge mean a step too small to draw.
constexpr qint64 MaxMarksPerEdge = 100000;

bool IsInnerLayer(Selvane::Layer layer)
{
    return layer >= Selvane::Inner1 && layer <= Selvane::Inner6;
}

bool IsPrimitive(Selvane::Item item)
{
    return item >= Selvane::ItemLine && item <= Selvane::ItemText;
}

} // namespace

TWorkspace::TWorkspace(Selvane::Workspace kind, QWidget* parent)
    : QGraphicsView(parent)
{
    ownScene = new QGraphicsScene();
    ownScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(ownScene);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setMouseTracking(true);
    // DontClipPainter is a no-op in Qt 5.15 but still part of the view's declared flags.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontClipPainter
                         | QGraphicsView::DontAdjustForAntialiasing);
    QT_WARNING_POP

    scaleTimer = new QTimer(this);
    connect(scaleTimer, SIGNAL(timeout()), this, SLOT(slotScaleChanged()));
    // The scene has no fixed area: it reports when its items reach beyond where they ever were.
    connect(ownScene, SIGNAL(sceneRectChanged(QRectF)), this, SLOT(slotSceneGrew()));

    layerManager = new TLayerManager(this);
    this->kind = kind;
    editorKind = 0;

    switch (kind) {
    case Selvane::WorkspaceSchematic: LoadSchematicWorkspaceSettings(); break;
    case Selvane::WorkspaceBoard: LoadPcbWorkspaceSettings(); break;
    default: LoadStructureWorkspaceSettings(); break;
    }
}

TWorkspace::~TWorkspace()
{
    // The scene is ours, its items are not: take the top-level items off (their children go
    // with them) so that deleting the scene leaves the documents' items alive.
    if (ownScene) {
        for (QGraphicsItem* item : ownScene->items()) {
            if (!item->parentItem())
                ownScene->removeItem(item);
        }
        if (scene() == ownScene)
            setScene(nullptr);
        delete ownScene;
    }
}

QColor TWorkspace::Color(Selvane::Layer layer) const
{
    const TLayer* object = layerManager->layers.value(layer);
    return object ? object->checkBox->color : QColor();
}

void TWorkspace::SetLayerVisible(Selvane::Layer layer, bool visible)
{
    if (TLayer* object = layerManager->layers.value(layer))
        object->checkBox->setChecked(visible);
}

QPointF TWorkspace::SnapToGrid(const QPointF& p, double step) const
{
    const int a = LatticeStep(step, snapStep);
    return a == 0 ? p : SnapOnLattice(p, a);
}

QPointF TWorkspace::OffsetToGrid(const QPointF& p, double step) const
{
    const int a = LatticeStep(step, snapStep);
    return a == 0 ? QPointF(0, 0) : SnapOnLattice(p, a) - p;
}

QPointF TWorkspace::OffsetTo2p5mm(const QPointF& p)
{
    return SnapOnLattice(p, Lattice2p5mm) - p;
}

double TWorkspace::ValueToScene(double v) const
{
    switch (unit) {
    case UnitMm: return v * SceneUnitsPerMm;
    case UnitMil: return v * SceneUnitsPerInch / 1000;
    case UnitInch: return v * SceneUnitsPerInch;
    default: return 0;
    }
}

double TWorkspace::ValueFromScene(double v) const
{
    switch (unit) {
    case UnitMm: return v / SceneUnitsPerMm;
    case UnitMil: return v / SceneUnitsPerInch * 1000;
    case UnitInch: return v / SceneUnitsPerInch;
    default: return 0;
    }
}

QString TWorkspace::CurrentUnitStr() const
{
    switch (unit) {
    case UnitMil: return tr("mil");
    case UnitInch: return tr("inch");
    default: return tr("mm");
    }
}

void TWorkspace::slotSetScale(int value)
{
    // Zero or a negative percentage would make the view transform degenerate.
    if (value <= 0)
        return;
    previousScale = float(scale);
    const double newScale = PercentScale(value);
    const float factor = float(newScale) / previousScale;
    scale = newScale;
    QGraphicsView::scale(factor, factor);
    slotScaleChanged();
}

void TWorkspace::slotZoomIn()
{
    // A quarter step, and at least one percent where a quarter of the percent is none.
    int p = qRound(100 * scale);
    if (p < MaxZoomPercent)
        p = qMin(p + qMax(1, p / 4), int(MaxZoomPercent));
    slotSetScale(p);
}

void TWorkspace::slotZoomOut()
{
    int p = qRound(100 * scale);
    const int floor = p > ZoomOutStopPercent ? int(ZoomOutStopPercent) : int(MinZoomPercent);
    p = qMax(p - qMax(1, p / 4), floor);
    slotSetScale(p);
}

void TWorkspace::slotZoomToRegion()
{
}

void TWorkspace::slotZoomToAll()
{
    // The items' boxes carry pick margins of a few pixels, so boxes measured at the scale the
    // view has would fit another scale than their own. The scale taken is the largest at which
    // the boxes measured at it fit: from the largest scale down, each measure takes the scale at
    // which the boxes of the measure before fit. Boxes only grow as the scale falls, so the
    // scales only fall, never below that one, and end on it whatever the view showed before.
    QRectF bounds;
    int percent = MaxZoomPercent;
    if (!ItemsBounds(PercentScale(percent), &bounds))
        return;
    for (int measure = 0; measure < MaxFitMeasures; ++measure) {
        const int fit = FitPercent(bounds);
        if (fit <= 0) {
            // No size to fit to: the view keeps its scale and is centred on the items.
            percent = 0;
            ItemsBounds(scale, &bounds);
            break;
        }
        if (fit >= percent)
            break;
        percent = fit;
        ItemsBounds(PercentScale(percent), &bounds);
    }
    if (percent > 0)
        slotSetScale(percent);
    ShowAt(bounds.center(), QRectF(viewport()->rect()).center());
}

bool TWorkspace::ItemsBounds(double at, QRectF* bounds)
{
    // Every visible item counts, children too: a pin's name and number reach past the pin and
    // its part. Edit handles are no content and keep their size in pixels. The items read their
    // margins from `scale`, which holds `at` only while they are measured.
    const double shown = scale;
    scale = at;
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (QGraphicsItem* item : items()) {
        if (!item->isVisible() || item->type() == Selvane::ItemAnchor)
            continue;
        const QRectF box = item->sceneBoundingRect();
        left = any ? qMin(left, box.left()) : box.left();
        top = any ? qMin(top, box.top()) : box.top();
        right = any ? qMax(right, box.right()) : box.right();
        bottom = any ? qMax(bottom, box.bottom()) : box.bottom();
        any = true;
    }
    scale = shown;
    *bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    return any;
}

void TWorkspace::ShowAt(const QPointF& p, const QPointF& at)
{
    const double sx = transform().m11();
    const double sy = transform().m22();
    const QSizeF viewportSize(viewport()->width(), viewport()->height());
    const QRectF shown(p.x() - at.x() / sx, p.y() - at.y() / sy, viewportSize.width() / sx, viewportSize.height() / sy);
    const double spareX = SparePixels / sx;
    const double spareY = SparePixels / sy;
    ReachOver(shown.adjusted(-spareX, -spareY, spareX, spareY));
    // The bars move by what is left between where p is and where it is to be, as far as they go:
    // a point beyond the held bounds is farther than int counts.
    const QPointF off = viewportTransform().map(p) - at;
    const auto move = [](QScrollBar* bar, double by) {
        bar->setValue(int(qBound(double(bar->minimum()), std::round(bar->value() + by), double(bar->maximum()))));
    };
    move(horizontalScrollBar(), off.x());
    move(verticalScrollBar(), off.y());
}

void TWorkspace::ReachOver(const QRectF& shown)
{
    // Within the bounds a document is held in, so that pixel ranges stay inside int.
    const QRectF reach = shown & QRectF(QPointF(-FarthestHeld, -FarthestHeld), QPointF(FarthestHeld, FarthestHeld));
    if (holdsDocument) {
        const QRectF area = DocumentArea() | reach;
        if (area != sceneRect())
            setSceneRect(area);
        return;
    }
    // A view of no document follows its scene again once the scene's own area holds what it shows.
    const QRectF own = scene()->sceneRect();
    setSceneRect(own.contains(reach) ? QRectF() : own | reach);
}

void TWorkspace::HoldDocument(const QRectF& extent)
{
    holdsDocument = true;
    documentExtent = extent.normalized();
    UpdateDocumentArea(true);
}

QRectF TWorkspace::DocumentArea() const
{
    // The origin is a symbol's and a package's reference point, and where new packages are packed.
    QRectF area(-1, -1, 2, 2);
    if (!documentExtent.isNull())
        area |= documentExtent;
    const QRectF items = scene()->itemsBoundingRect();
    if (!items.isNull())
        area |= items;
    const double margin = qMax(MinDocumentMargin, DocumentMarginShare * qMax(area.width(), area.height()));
    const auto held = [](double v) { return qBound(-FarthestHeld, v, FarthestHeld); };
    return QRectF(QPointF(held(area.left() - margin), held(area.top() - margin)),
                  QPointF(held(area.right() + margin), held(area.bottom() + margin)));
}

void TWorkspace::UpdateDocumentArea(bool fit)
{
    const QRectF needed = DocumentArea();
    const QRectF area = fit ? needed : sceneRect() | needed;
    if (area != sceneRect())
        setSceneRect(area);
}

void TWorkspace::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (holdsDocument)
        UpdateDocumentArea(false);
}

void TWorkspace::slotSceneGrew()
{
    if (holdsDocument)
        UpdateDocumentArea(false);
}

void TWorkspace::slotZoomUndo()
{
    slotSetScale(qRound(100.0f * previousScale));
}

void TWorkspace::slotScaleChanged()
{
}

void TWorkspace::SettleScene()
{
    if (scene())
        QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

void TWorkspace::ZoomToRect(const QRectF& r)
{
    const int percent = FitPercent(r);
    if (percent > 0)
        slotSetScale(percent);
}

int TWorkspace::FitPercent(const QRectF& r) const
{
    // A shown view has laid out its viewport: the rectangle must fit there, not under the scroll bars.
    QRect g = isVisible() ? viewport()->geometry() : geometry();
    int w = g.right() - g.left();
    int h = g.bottom() - g.top();
    if (w < 0 || h < 0) {
        // Not laid out yet: the editor window around the view knows its size.
        QWidget* outer = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        if (!outer)
            return 0;
        g = outer->geometry();
        w = g.right() - g.left();
        h = g.bottom() - g.top();
        if (w < 0 || h < 0)
            return 0;
    }
    const float sx = float(float(w - 4) / r.width());
    const float sy = float(float(h - 4) / r.height());
    const float s = qMin(sx, sy);
    const float percent = std::fabs(100.0f * s);
    // An empty rectangle gives no finite scale; a tiny one is held at the zoom-in limit, and one
    // too large for the smallest scale is shown as far as that scale reaches.
    if (!std::isfinite(percent))
        return 0;
    return int(qBound(float(MinZoomPercent), percent, float(MaxZoomPercent)));
}

void TWorkspace::MoveView(int dx, int dy)
{
    const QRect v = viewport()->rect();
    centerOn(mapToScene(QPoint(dx + (v.right() - v.left()) / 2, dy + (v.bottom() - v.top()) / 2)));
}

void TWorkspace::wheelEvent(QWheelEvent* event)
{
    // The scene point under the cursor stays under it, wherever the document lies. Notches with
    // the mouse held still keep the very point of the first: taken anew at each notch, the half
    // pixels the scroll bars round to would add up, growing with the scale.
    const QPoint cursor = event->position().toPoint();
    QPointF before = mapToScene(cursor);
    if (cursor == wheelCursor && QLineF(viewportTransform().map(wheelPoint), cursor).length() <= 1)
        before = wheelPoint;
    wheelPoint = before;
    wheelCursor = cursor;
    if (event->angleDelta().y() > 0)
        slotZoomIn();
    else
        slotZoomOut();
    ShowAt(before, cursor);
    event->accept();
}

QList<Selvane::Layer> TWorkspace::LayersFor(Selvane::Item item) const
{
    using namespace Selvane;
    QList<Layer> inner;
    for (int l = Inner1; l <= Inner6; ++l) {
        if (const TLayer* object = layerManager->layers.value(Layer(l))) {
            if (object->checkBox->isEnabled())
                inner << Layer(l);
        }
    }

    switch (editorKind) {
    case SubWindowPackage:
        switch (item) {
        case ItemLine:
        case ItemPolyline:
        case ItemArc:
        case ItemText: return {TopSilk, TopAssembly};
        case ItemRect:
        case ItemEllipse:
        case ItemPolygon: return {TopSilk, TopAssembly, TopCourtyard, TopKeepout, TopGlue};
        case ItemPad: return {Top};
        default: return {};
        }
    case SubWindowComponent:
        return IsPrimitive(item) ? QList<Layer>{SchPart} : QList<Layer>();
    case SubWindowSchematic:
        return IsPrimitive(item) ? QList<Layer>{SchPrimitive} : QList<Layer>();
    case SubWindowBoard:
        if (IsPrimitive(item)) {
            return QList<Layer>{Top} + inner
                   + QList<Layer>{Bottom, TopSilk, BotSilk, TopMask, BotMask, TopAssembly, BotAssembly,
                                  TopFinish, BotFinish, TopKeepout, BotKeepout, Dimension};
        }
        if (item == ItemPad)
            return {Top, Bottom};
        if (item == ItemWire || item == ItemPour)
            return QList<Layer>{Top} + inner + QList<Layer>{Bottom};
        return {};
    default:
        return {};
    }
}

QColor TWorkspace::GetColor(QSettings* settings, const QString& name, Selvane::Layer layer)
{
    QColor color;
    color.setNamedColor(settings->value(QString::number(layer), name).toString());
    return color;
}

void TWorkspace::UpdateColors()
{
    const bool schematic = kind == Selvane::WorkspaceSchematic;
    transparency = TSettings::LoadViewTransparency(Selvane::Workspace(kind));

    QSettings* store = TSettings::Store();
    store->beginGroup(regCommons);
    store->beginGroup(QStringLiteral("Colors"));

    for (int i = 0; i < ColorCount; ++i) {
        const ViewColor& c = viewColors[i];
        colors[i] = schematic ? GetColor(store, QLatin1String(c.schDefault), c.schKey)
                              : GetColor(store, QLatin1String(c.pcbDefault), c.pcbKey);
    }

    for (auto it = layerManager->layers.cbegin(); it != layerManager->layers.cend(); ++it) {
        TLayerCheckBox* box = it.value()->checkBox;
        box->color = GetColor(store, box->color.name(), it.key());
        box->update();
    }

    store->endGroup();
    store->endGroup();
}

void TWorkspace::LoadSchematicWorkspaceSettings()
{
    for (const LayerOrder& l : schematicLayers)
        layerManager->CreateLayer(l.layer, l.order, true);
    UpdateColors();
}

void TWorkspace::LoadPcbWorkspaceSettings()
{
    for (const LayerOrder& l : boardLayers)
        layerManager->CreateLayer(l.layer, l.order, !IsInnerLayer(l.layer));
    // Each top-side layer v pairs with the bottom-side layer 143 - v.
    for (int i = 0; i <= 9; ++i)
        layerManager->SetInversLayers(Selvane::Layer(Selvane::Top - i), Selvane::Layer(Selvane::Bottom + i));
    UpdateColors();
}

void TWorkspace::LoadStructureWorkspaceSettings()
{
}

void TWorkspace::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, colors[ColorBackground]);
    if (gridStep > 0)
        DrawGrid(painter, rect);

    const QRectF sr = sceneRect();
    if (showSceneBorder) {
        painter->setPen(CosmeticPen(colors[ColorBorder]));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(sr);
    }
    if (showAxes) {
        painter->setPen(CosmeticPen(colors[ColorBorder]));
        painter->drawLine(QLine(int(sr.left()), 0, int(sr.right()), 0));
        painter->drawLine(QLine(0, int(sr.top()), 0, int(sr.bottom())));
    }
}

void TWorkspace::DrawGrid(QPainter* painter, const QRectF& r)
{
    // Coarsen by tens until grid positions are at least 8 pixels apart.
    double e = gridStep;
    while (e * scale < 8 && std::isfinite(e))
        e *= 10;
    const double latticeStep = e * LatticeUnits;
    if (!(latticeStep >= 1) || latticeStep > double(std::numeric_limits<int>::max()))
        return;

    // Lattice values in 64 bits: far-scrolled scenes exceed the int range at this resolution.
    if (!Countable(r.left() / e) || !Countable(r.right() / e) || !Countable(r.top() / e)
        || !Countable(r.bottom() / e))
        return;
    const qint64 step = qint64(latticeStep);
    const qint64 tenth = 10 * step;
    const qint64 xs = qint64(std::floor(r.left() / e)) * step;
    const qint64 ys = qint64(std::floor(r.top() / e)) * step;
    const qint64 xe = qint64(std::ceil(r.right() / e)) * step;
    const qint64 ye = qint64(std::ceil(r.bottom() / e)) * step;
    if ((xe - xs) / step > MaxMarksPerEdge || (ye - ys) / step > MaxMarksPerEdge)
        return;

    auto scene = [](qint64 v) { return double(v) / LatticeUnits; };
    auto isTenth = [tenth](qint64 v) { return v % tenth == 0; };

    QPen pen = CosmeticPen(colors[ColorGrid], gridStyle == 2 ? Qt::DashLine : Qt::SolidLine);
    if (gridStyle == 0) {
        QVector<QPointF> plain;
        QVector<QPointF> tenths;
        for (qint64 x = xs; x < xe; x += step) {
            for (qint64 y = ys; y < ye; y += step) {
                const QPointF p(scene(x), scene(y));
                if (isTenth(x) || isTenth(y))
                    tenths << p;
                else
                    plain << p;
            }
        }
        painter->setPen(pen);
        painter->drawPoints(plain.constData(), plain.size());
        if (gridX10Marked)
            pen.setColor(colors[ColorGridX10]);
        painter->setPen(pen);
        painter->drawPoints(tenths.constData(), tenths.size());
    } else {
        QVector<QLineF> plain;
        QVector<QLineF> tenths;
        for (qint64 x = xs; x < xe; x += step)
            (isTenth(x) ? tenths : plain) << QLineF(scene(x), scene(ys), scene(x), scene(ye));
        for (qint64 y = ys; y < ye; y += step)
            (isTenth(y) ? tenths : plain) << QLineF(scene(xs), scene(y), scene(xe), scene(y));
        painter->setPen(pen);
        painter->drawLines(plain);
        if (gridX10Marked)
            pen.setColor(colors[ColorGridX10]);
        painter->setPen(pen);
        painter->drawLines(tenths);
    }
}

void TWorkspace::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (showRulers && gridStep > 0)
        DrawRulers(painter, rect);
    if (showCrosshair)
        DrawCrosshair(painter, rect);
}

void TWorkspace::DrawRulers(QPainter* painter, const QRectF& r)
{
    const double px = 1 / scale;
    const float t = float(60 / scale);
    const QTransform sceneTransform = painter->transform();

    // Texts keep their pixel size at every zoom: drawn at a scene point with the zoom undone.
    auto drawPixelText = [&](const QPointF& origin, const QString& text, qreal rotation) {
        painter->translate(origin);
        painter->scale(px, px);
        painter->rotate(rotation);
        painter->drawText(QPointF(0, 0), text);
        painter->setTransform(sceneTransform);
    };

    painter->setPen(PlainPen(colors[ColorRulerFrame]));
    painter->setBrush(QBrush(colors[ColorRulerFill], Qt::SolidPattern));
    painter->drawRect(QRectF(r.left(), r.top(), t, t));
    painter->drawRect(QRectF(r.left() + t, r.top(), r.width() - t, t));
    painter->drawRect(QRectF(r.left(), r.top() + t, t, r.height() - t));

    painter->setPen(PlainPen(colors[ColorRulerScale]));
    drawPixelText(QPointF(r.left() + 3 * px, r.top() + t - 5 * px), tr("mm"), 0);

    auto tickLength = [](qint64 k) { return k % 10 == 0 ? 10 : k % 5 == 0 ? 7 : 5; };
    const QFontMetrics metrics(painter->font());
    const bool countable = Countable((r.left() + t) / gridStep) && Countable(r.right() / gridStep)
                           && Countable((r.top() + t) / gridStep) && Countable(r.bottom() / gridStep);

    // Top band: vertical ticks from its inner edge outward.
    const qint64 kx0 = countable ? qint64(std::ceil((r.left() + t) / gridStep)) : 0;
    const qint64 kx1 = countable ? qint64(std::floor(r.right() / gridStep)) : -1;
    if (kx1 - kx0 <= MaxMarksPerEdge) {
        const double inner = r.top() + t;
        for (qint64 k = kx0; k <= kx1; ++k) {
            const double x = k * gridStep;
            painter->drawLine(QLineF(x, inner, x, inner - tickLength(k) * px));
            if (k % 10 == 0)
                drawPixelText(QPointF(x + 3 * px, inner - 10 * px), QString::number(k - 10), 0);
        }
    }

    // Left band: horizontal ticks, numbers reading from bottom to top.
    const qint64 ky0 = countable ? qint64(std::ceil((r.top() + t) / gridStep)) : 0;
    const qint64 ky1 = countable ? qint64(std::floor(r.bottom() / gridStep)) : -1;
    if (ky1 - ky0 <= MaxMarksPerEdge) {
        const double inner = r.left() + t;
        for (qint64 k = ky0; k <= ky1; ++k) {
            const double y = k * gridStep;
            painter->drawLine(QLineF(inner, y, inner - tickLength(k) * px, y));
            if (k % 10 == 0) {
                const QString text = QString::number(k - 10);
                const int width = metrics.horizontalAdvance(text);
                drawPixelText(QPointF(r.left() + 10 * px, y + (width + 3) * px), text, -90);
            }
        }
    }

    // The crosshair position marked across both bands.
    const int cx = int(crosshairX);
    const int cy = int(crosshairY);
    painter->drawLine(QLineF(cx, r.top(), cx, r.top() + t));
    painter->drawLine(QLineF(r.left(), cy, r.left() + t, cy));
}

void TWorkspace::DrawCrosshair(QPainter* painter, const QRectF& r)
{
    painter->setPen(PlainPen(colors[ColorCrosshair]));
    const int cx = int(crosshairX);
    const int cy = int(crosshairY);
    painter->drawLine(QLine(cx, int(r.top()), cx, int(r.bottom())));
    painter->drawLine(QLine(int(r.left()), cy, int(r.right()), cy));
}
