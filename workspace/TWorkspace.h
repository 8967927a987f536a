// The graphics view in which every editor shows its scene: display units, grid and snapping,
// zoom and pan, rulers and crosshair, the workspace colours and the per-view layer table.
#pragma once

#include "application/Selvane.h"
#include "workspace/WorkspaceExport.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>

class QSettings;
class QTimer;
class TLayerManager;

class WORKSPACE_EXPORT TWorkspace : public QGraphicsView
{
    Q_OBJECT
public:
    // Indices of colors.
    enum ColorIndex {
        ColorBackground = 0,
        ColorBorder = 1,
        ColorGridX10 = 2,
        ColorGrid = 3,
        ColorCrosshair = 4,
        ColorSpare = 5,
        ColorRulerFrame = 6,
        ColorRulerFill = 7,
        ColorRulerScale = 8,
        ColorHighlighted = 9,
        ColorSelected = 10,
        ColorDisabled = 11,
        ColorCount = 12
    };

    // Display units of unit.
    enum Unit { UnitMm = 0, UnitMil = 1, UnitInch = 2 };

    // Scene coordinates count 300 units per inch.
    static constexpr double SceneUnitsPerInch = 300.0;
    static constexpr double SceneUnitsPerMm = 11.811023622047244;

    // Zoom limits in percent: the zoom-in steps and Zoom to all stop at the largest; the smallest
    // is what Zoom to all sets for a document too large for the view, and where Zoom out stops.
    static constexpr int MaxZoomPercent = 15000;
    static constexpr int MinZoomPercent = 1;
    // Zoom out from above this scale stops there before going on below it.
    static constexpr int ZoomOutStopPercent = 10;

    explicit TWorkspace(Selvane::Workspace kind, QWidget* parent = nullptr);
    ~TWorkspace() override;

    // Colour of the layer's check box; invalid when the view has no such layer.
    QColor Color(Selvane::Layer layer) const;
    // Checks or unchecks the layer whether or not it is enabled.
    void SetLayerVisible(Selvane::Layer layer, bool visible);

    // Grid arithmetic on a lattice of 1/100000 scene unit; step 0 takes snapStep.
    QPointF SnapToGrid(const QPointF& p, double step = 0) const;
    QPointF OffsetToGrid(const QPointF& p, double step = 0) const;
    // Offset that moves p onto the 2.5 mm lattice (aligning imported symbols).
    static QPointF OffsetTo2p5mm(const QPointF& p);

    // Lengths between the display unit and scene units.
    double ValueToScene(double v) const;
    double ValueFromScene(double v) const;
    QString CurrentUnitStr() const;

    // Runs the scene's queued item work (polish, update bookkeeping) now, as the event loop would.
    // Qt searches its list of items still waiting for it once per removed item, so removing many
    // items before the event loop has run grows with the square of the scene; settled, it does not.
    void SettleScene();

    void ZoomToRect(const QRectF& r);
    // From now on the view holds a document: the scene reaches over the document's own extent (a
    // sheet's frame; null when it has none), the origin and every item with its texts, with a
    // margin around, and grows by itself as items come or move beyond it. Called again when the
    // view shows another document, so that the scene fits that one.
    void HoldDocument(const QRectF& extent);
    // Pans by dx, dy pixels.
    void MoveView(int dx, int dy);

    // Layers offered for a new or changed item of that kind in the current editor.
    QList<Selvane::Layer> LayersFor(Selvane::Item item) const;

    // Rereads the workspace colours, the transparency and the layer colours.
    void UpdateColors();
    // The colour stored under the layer's key in the store's current group, name as default.
    static QColor GetColor(QSettings* settings, const QString& name, Selvane::Layer layer);

    void LoadSchematicWorkspaceSettings();
    void LoadPcbWorkspaceSettings();
    void LoadStructureWorkspaceSettings();

    int kind = Selvane::WorkspaceSchematic;
    int editorKind = 0;
    TLayerManager* layerManager = nullptr;
    double gridStep = 0;
    double snapStep = 0;
    bool gridX10Marked = false;
    int gridStyle = 0;
    int unit = UnitMm;
    double scale = 1.0;
    float previousScale = 1.0f;
    QTimer* scaleTimer = nullptr;
    bool showRulers = false;
    bool showCrosshair = false;
    bool showAxes = false;
    bool showSceneBorder = true;
    double crosshairX = 0;
    double crosshairY = 0;
    int transparency = 100;
    QColor colors[ColorCount];

public slots:
    void slotSetScale(int value);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoomToRegion();
    void slotZoomToAll();
    void slotZoomUndo();

protected:
    void wheelEvent(QWheelEvent* event) override;
    // A hidden view's scene does not report items moved beyond it: a held document is measured
    // again when the view shows.
    void showEvent(QShowEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

protected slots:
    // Empty here; derived editor views react to a zoom change in it.
    virtual void slotScaleChanged();

private slots:
    // The scene's items reached beyond where they ever were: a held document's area grows.
    void slotSceneGrew();

private:
    void DrawGrid(QPainter* painter, const QRectF& r);
    void DrawRulers(QPainter* painter, const QRectF& r);
    void DrawCrosshair(QPainter* painter, const QRectF& r);
    // The area a held document needs: its extent, the origin and the items, with the margin.
    QRectF DocumentArea() const;
    // Widens the view's scene area to the document's; with `fit`, makes it the document's.
    void UpdateDocumentArea(bool fit);
    // The whole percent at which r fits the view with two pixels to spare on each side, held
    // within the zoom limits; 0 when the view has no size yet or r gives no scale.
    int FitPercent(const QRectF& r) const;
    // The scene boxes of the visible items, edit handles left out, as they are at scale `at`:
    // their pick margins are pixels, wider in the scene the smaller the scale. False for none.
    bool ItemsBounds(double at, QRectF* bounds);
    // Shows the scene point p at the viewport point `at`. The scroll bars end with the scene's
    // area and a scene smaller than the viewport is centred, so the area is widened first.
    void ShowAt(const QPointF& p, const QPointF& at);
    // The view's scene area reaches over `shown`: for a held document its own area and `shown`,
    // otherwise the scene's own area, widened only as far as `shown` needs.
    void ReachOver(const QRectF& shown);

    QGraphicsScene* ownScene = nullptr;
    bool holdsDocument = false;
    QRectF documentExtent;
    // The scene point the last wheel notch kept under the cursor, and where the cursor was.
    QPointF wheelPoint;
    QPoint wheelCursor{-1, -1};
};
