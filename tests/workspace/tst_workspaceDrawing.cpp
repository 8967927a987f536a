/*
 * Tests how a TWorkspace paints its background and foreground by checking the colours of single
 * pixels. init clears the settings store and writes a distinct colour under each colour key, so
 * every drawn element can be told apart by its pixel colour. DrawingView calls the protected
 * drawBackground and drawForeground on a QPainter over an image, so most tests need no shown
 * window. Each test sets the view's public fields and scale, renders, then counts or samples
 * pixels with ColumnsWith and CountInRow. viewportRender instead grabs a shown widget.
 */
#include "application/Selvane.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <cmath>

using namespace Selvane;

namespace {

// The view's colours, stored under their schematic keys before the view reads them.
const QColor background("#204060");
const QColor border("#00c0c0");
const QColor gridX10("#c00000");
const QColor grid("#00c000");
const QColor crosshairColor("#c0c000");
const QColor rulerFill("#600060");
const QColor rulerFrame("#a05000");
const QColor rulerScale("#f0f0f0");

// Paints the view's background and foreground the way QGraphicsView does, into an image
// whose pixel (0, 0) shows the scene point origin.
class DrawingView : public TWorkspace
{
public:
    DrawingView()
        : TWorkspace(WorkspaceSchematic)
    {
    }

    // Scales before translating, so scene point p lands at pixel (p - origin) * scale. The exposed
    // rect is the image size divided by the scale: 400 by 300 pixels at scale 2 exposes 200 by 150
    // scene units.
    QImage Render(QSize size, QPointF origin)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(-origin);
        const QRectF exposed(origin, QSizeF(size.width() / scale, size.height() / scale));
        drawBackground(&painter, exposed);
        drawForeground(&painter, exposed);
        return image;
    }
};

// Columns of a row band that hold a pixel of one of the colours.
QList<int> ColumnsWith(const QImage& image, const QList<QColor>& colours)
{
    // The result is in ascending x order, and each column appears at most once because of the
    // break.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (colours.contains(image.pixelColor(x, y))) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// Compares colours exactly, so antialiased or blended pixels are not counted.
int CountInRow(const QImage& image, int y, const QColor& colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TestWorkspaceDrawing : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings* store = TSettings::Store();
        // Clearing first keeps values from earlier runs out of the colours the view reads.
        store->clear();
        const QList<QPair<int, QColor>> stored = {{2, background}, {3, border},     {4, gridX10},
                                                  {5, grid},       {6, crosshairColor},  {7, rulerFill},
                                                  {8, rulerFrame}, {9, rulerScale}};
        for (const auto& s : stored)
            store->setValue(QString("Commons/Colors/%1").arg(s.first), s.second.name());
    }

    void backgroundOnlyWithoutGridStep()
    {
        // No grid step is set, and the test expects every pixel to be background even though the
        // rulers are switched on.
        DrawingView view;
        view.showSceneBorder = false;
        view.showRulers = true;
        const QImage image = view.Render(QSize(120, 80), QPointF(-60, -40));
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(CountInRow(image, y, background), image.width());
    }

    void gridSpacing_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("spacing");
        // The expected pixel spacing is step times percent / 100, except in the rows where that
        // product is 7.5 or about 5.9; there the spacing is ten times larger, for example 7.5
        // becomes 75.
        QTest::addRow("1 mm at 100 percent") << TWorkspace::SceneUnitsPerMm << 100 << 11.811023622047244;
        QTest::addRow("1 mm at 50 percent") << TWorkspace::SceneUnitsPerMm << 50 << 59.05511811023622;
        QTest::addRow("25 mil at 100 percent") << 7.5 << 100 << 75.0;
        QTest::addRow("25 mil at 200 percent") << 7.5 << 200 << 15.0;
        QTest::addRow("0.1 inch at 30 percent") << 30.0 << 30 << 9.0;
    }
    void gridSpacing()
    {
        QFETCH(double, step);
        QFETCH(int, percent);
        QFETCH(double, spacing);
        DrawingView view;
        view.showSceneBorder = false;
        view.gridStep = step;
        view.slotSetScale(percent);
        // Negative coordinates on the left and top: the grid must still cover the whole image.
        const QSize size(400, 300);
        // With this origin, scene 0 falls 123.4 pixels right and 77.7 pixels down, so the image
        // starts at negative scene coordinates and has a fractional offset.
        const QImage image = view.Render(size, QPointF(-123.4 / view.scale, -77.7 / view.scale));
        const QList<int> columns = ColumnsWith(image, {grid});
        QVERIFY(columns.size() >= 2);
        for (int i = 1; i < columns.size(); ++i) {
            const int d = columns[i] - columns[i - 1];
            // The gap may differ by one pixel beyond floor and ceil because the grid positions
            // fall between pixels.
            QVERIFY2(d >= std::floor(spacing) - 1 && d <= std::ceil(spacing) + 1, qPrintable(QString::number(d)));
        }
        // The first and last grid columns must lie within one spacing of the image edges, which
        // shows the grid is not clipped at negative coordinates.
        QVERIFY(columns.first() <= spacing);
        QVERIFY(columns.last() >= size.width() - 1 - spacing);
        // Dots, not lines: a grid row holds one pixel per grid column.
        int dotRow = -1;
        // The loop stops at the first row that holds any grid pixel.
        for (int y = 0; y < image.height() && dotRow < 0; ++y)
            dotRow = CountInRow(image, y, grid) > 0 ? y : -1;
        QCOMPARE(CountInRow(image, dotRow, grid), columns.size());
    }

    void tenthPositions()
    {
        DrawingView view;
        view.showSceneBorder = false;
        view.gridStep = 20;
        // At the default scale one scene unit is one pixel here, so scene (0, 0) is pixel (100,
        // 100) and grid points lie every 20 pixels.
        const QImage plain = view.Render(QSize(200, 200), QPointF(-100, -100));
        QVERIFY(ColumnsWith(plain, {gridX10}).isEmpty());
        QCOMPARE(plain.pixelColor(100, 100), grid);

        view.gridX10Marked = true;
        const QImage marked = view.Render(QSize(200, 200), QPointF(-100, -100));
        // Tenth dots lie on every tenth line through the origin: the column and row of 0.
        QCOMPARE(marked.pixelColor(100, 100), gridX10);
        QCOMPARE(marked.pixelColor(100, 140), gridX10);
        QCOMPARE(marked.pixelColor(160, 100), gridX10);
        QCOMPARE(marked.pixelColor(120, 140), grid);
        // Row 140 (scene y 40) is not a tenth line, so its only tenth dot is in column 0. Row 100
        // is scene y 0, so all ten grid points of that row, at x = -100 to 80, are tenth dots.
        QCOMPARE(CountInRow(marked, 140, gridX10), 1);
        QCOMPARE(CountInRow(marked, 100, gridX10), 10);
    }

    void lineStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("dashed");
        QTest::addRow("solid") << 1 << false;
        QTest::addRow("dashed") << 2 << true;
        // A style other than 1 or 2 is expected to draw like solid.
        QTest::addRow("other") << 5 << false;
    }
    void lineStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, dashed);
        DrawingView view;
        view.showSceneBorder = false;
        view.gridStep = 20;
        view.gridStyle = style;
        const QImage image = view.Render(QSize(200, 200), QPointF(-90, -90));
        // Row 110 is scene y 20, which lies on a horizontal grid line.
        const int onLine = CountInRow(image, 110, grid);
        if (dashed) {
            QVERIFY(onLine > 40 && onLine < 190);
        } else {
            QCOMPARE(onLine, 200);
        }
        // Between horizontal lines a row crosses the ten vertical ones.
        if (!dashed)
            QCOMPARE(CountInRow(image, 100, grid), 10);
    }

    void sceneBorderAndAxes()
    {
        DrawingView view;
        // Pixel = scene + 100 here, so the rect's left edge is column 50 and its top edge is row
        // 60.
        view.scene()->setSceneRect(-50, -40, 100, 80);
        view.showAxes = true;
        const QImage image = view.Render(QSize(200, 200), QPointF(-100, -100));
        QCOMPARE(image.pixelColor(50, 120), border);
        QCOMPARE(image.pixelColor(120, 60), border);
        // The axes are drawn in the border colour. Pixel (30, 100) is scene (-70, 0), outside the
        // rect, and stays background, so the axes end at the rect.
        QCOMPARE(image.pixelColor(120, 100), border);
        QCOMPARE(image.pixelColor(100, 120), border);
        QCOMPARE(image.pixelColor(120, 120), background);
        QCOMPARE(image.pixelColor(30, 100), background);

        view.showSceneBorder = false;
        view.showAxes = false;
        const QImage bare = view.Render(QSize(200, 200), QPointF(-100, -100));
        QVERIFY(ColumnsWith(bare, {border}).isEmpty());
    }

    void rulers_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addRow("100 percent") << 100;
        QTest::addRow("200 percent") << 200;
    }
    void rulers()
    {
        QFETCH(int, percent);
        DrawingView view;
        view.showSceneBorder = false;
        view.showRulers = true;
        view.gridStep = TWorkspace::SceneUnitsPerMm;
        view.slotSetScale(percent);
        // Dividing by the scale puts the crosshair at pixel (150, 200) at either zoom.
        view.crosshairX = 150 / view.scale;
        view.crosshairY = 200 / view.scale;
        const QImage image = view.Render(QSize(400, 300), QPointF(0, 0));
        // The bands are 60 pixels wide at any zoom.
        QCOMPARE(image.pixelColor(30, 30), rulerFill);
        QCOMPARE(image.pixelColor(300, 25), rulerFill);
        QCOMPARE(image.pixelColor(20, 250), rulerFill);
        QCOMPARE(image.pixelColor(300, 100), background);
        QCOMPARE(image.pixelColor(0, 150), rulerFrame);
        QCOMPARE(image.pixelColor(200, 0), rulerFrame);
        // The tenth tick of the top band is 10 pixels long, from the band's inner edge.
        const int tick = int(10 * TWorkspace::SceneUnitsPerMm * view.scale);
        // The top band's inner edge is row 60, so a 10-pixel tick covers row 55 but not row 45.
        QCOMPARE(image.pixelColor(tick, 55), rulerScale);
        QCOMPARE(image.pixelColor(tick, 45), rulerFill);
        QCOMPARE(image.pixelColor(55, tick), rulerScale);
        // The crosshair position marked across the bands.
        QCOMPARE(image.pixelColor(150, 10), rulerScale);
        QCOMPARE(image.pixelColor(10, 200), rulerScale);
        // The caption in the corner square.
        QVERIFY(ColumnsWith(image.copy(0, 40, 60, 16), {rulerScale}).size() > 3);
    }

    void crosshair()
    {
        DrawingView view;
        view.showSceneBorder = false;
        view.showCrosshair = true;
        view.crosshairX = 25.7;
        view.crosshairY = -10.2;
        const QImage image = view.Render(QSize(200, 100), QPointF(-100, -50));
        // Scene y -10.2 maps to pixel 39.8, and the horizontal line is expected across all 200
        // pixels of row 40.
        QCOMPARE(CountInRow(image, 40, crosshairColor), 200);
        QCOMPARE(image.pixelColor(125, 0), crosshairColor);
        QCOMPARE(image.pixelColor(125, 99), crosshairColor);
        // Column 126 is background, so the vertical line at pixel 125.7 is one pixel wide.
        QCOMPARE(image.pixelColor(126, 20), background);
        view.showCrosshair = false;
        QCOMPARE(CountInRow(view.Render(QSize(200, 100), QPointF(-100, -50)), 40, crosshairColor), 0);
    }

    // The grid coarsens a tiny step; the ruler, which does not, leaves out its ticks.
    void tinyGridStepDoesNotHang()
    {
        DrawingView view;
        view.showSceneBorder = false;
        view.showRulers = true;
        view.gridStep = 1e-9;
        const QImage image = view.Render(QSize(200, 200), QPointF(0, 0));
        // The copy starts at (60, 60) to skip both ruler bands.
        QVERIFY(!ColumnsWith(image.copy(60, 60, 140, 140), {grid}).isEmpty());
        // This spot in the top band would hold a tick; it is expected to show the band's fill.
        QCOMPARE(image.pixelColor(100, 55), rulerFill);
    }

    void viewportRender()
    {
        TWorkspace view(WorkspaceSchematic);
        view.resize(300, 200);
        view.scene()->setSceneRect(-1000, -1000, 2000, 2000);
        view.showSceneBorder = false;
        view.showCrosshair = true;
        view.show();
        // Qt Test gives the widget time to show before its viewport is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.centerOn(0, 0);
        const QPoint centre = view.mapFromScene(QPointF(0, 0));
        const QImage image = view.viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(centre + QPoint(20, 30)), background);
        // No crosshair position is set here, yet the lines are expected through the scene origin's
        // column and row.
        QCOMPARE(image.pixelColor(centre.x(), 5), crosshairColor);
        QCOMPARE(image.pixelColor(5, centre.y()), crosshairColor);
    }
};

QTEST_MAIN(TestWorkspaceDrawing)
#include "tst_workspaceDrawing.moc"
