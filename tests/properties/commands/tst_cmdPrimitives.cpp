/*
 * Tests the primitive property commands on a fixed mixed selection. Each command is built from a
 * list of items and keeps only the kinds it accepts. It must change nothing until redo, set its
 * one value on redo, and give every item its own earlier value on undo. Read functions pull one
 * property out of any item as a QVariant, and Make functions build a command from a list, so each
 * data row pairs them with an expected value and the names of the items that should change.
 * Further slots cover scene units, merging on a QUndoStack by id, resizing about the centre,
 * keepout layer switches and a centring command that leaves no step.
 */
#include "properties/commands/TCmdBrushStyle.h"
#include "properties/commands/TCmdItemPos.h"
#include "properties/commands/TCmdKeepoutLayEn.h"
#include "properties/commands/TCmdLayerPrim.h"
#include "properties/commands/TCmdLineLength.h"
#include "properties/commands/TCmdPenStyle.h"
#include "properties/commands/TCmdPenWidth.h"
#include "properties/commands/TCmdPrimCenter.h"
#include "properties/commands/TCmdRectSize.h"
#include "properties/commands/TCmdUserColor.h"

#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Scene units per millimetre as the expectations use it: 0.25 mm gives 0.25 * 11.811023622047244 =
// 2.952755905511811, which is the value the pen width row and lengthsAreHeldInSceneUnits expect,
// and 2 mm gives about 23.622.
constexpr double mm = 11.811023622047244;

// One item of every kind a selection may hold, each with its own values, plus a line and a text
// inside a part-like owner that is not selected itself.
struct Selection
{
    TGraphicsLineItem line;
    TGraphicsRectItem rect;
    TGraphicsEllipseItem ellipse;
    TGraphicsPolylineItem polyline;
    TGraphicsPolygonItem polygon;
    TGraphicsArcItem arc;
    TGraphicsTextItem text;
    TGraphicsHoleItem hole;
    // The owner is declared before innerLine and innerText, so it already exists when their
    // initialisers make it their parent; it is left out of All(), so commands reach only the two
    // items inside it.
    TGraphicsRectItem owner;
    TGraphicsLineItem* innerLine = new TGraphicsLineItem(&owner);
    TGraphicsTextItem* innerText = new TGraphicsTextItem(&owner);

    // n counts 1 to 10 in All() order, so each item gets its own position, colour and, for pen
    // items, width and style: line gets pos (10, -1), layer SchPart, colour (1, 2, 3), width 0.25
    // and a solid pen, while rect gets (20, -2), SchPrimitive, width 0.5 and a dotted pen;
    // primCenterLeavesNoStep relies on these two positions.
    Selection()
    {
        // Non-zero ends, so LineLength reads 50 for line (30, 40) and 5 for innerLine (3, 4),
        // neither equal to the 2 mm a length command sets.
        line.point2 = QPointF(30, 40);
        innerLine->point2 = QPointF(3, 4);
        rect.rect = QRectF(0, 0, 20, 10);
        ellipse.rect = QRectF(0, 0, 8, 6);
        polyline.points = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0)});
        polygon.points = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)});
        hole.SetSize(10, 10);
        int n = 0;
        for (TGraphicsItem* item : All()) {
            ++n;
            item->setPos(n * 10, -n);
            item->SetLayer(n % 2 ? Selvane::SchPart : Selvane::SchPrimitive);
            item->SetAltColor(QColor(n, 2 * n, 3 * n));
            if (auto* pen = dynamic_cast<TGraphicsPenItem*>(item)) {
                pen->SetPenWidth(float(n) / 4);
                pen->pen.setStyle(n % 2 ? Qt::SolidLine : Qt::DotLine);
            }
        }
        // BrushStyle reads the hole as a rect item, so its solid brush is visible to the fill row
        // and must survive it unchanged; the other items keep the brush they are built with.
        rect.brush.setStyle(Qt::SolidPattern);
        arc.brush.setStyle(Qt::CrossPattern);
        hole.brush.setStyle(Qt::SolidPattern);
    }

    // The order must match the names list in the tests and the numbering in the constructor; the
    // owner itself is never included.
    QList<TGraphicsItem*> All()
    {
        return {&line, &rect, &ellipse, &polyline, &polygon, &arc, &text, &hole, innerLine, innerText};
    }
};

using Read = std::function<QVariant(TGraphicsItem*)>;
using Make = std::function<QUndoCommand*(QList<TGraphicsItem*> const&)>;

// Gives a null QVariant for items without a pen, so for those the values before and after compare
// equal and never count as changed.
QVariant PenWidth(TGraphicsItem* item)
{
    auto* pen = dynamic_cast<TGraphicsPenItem*>(item);
    return pen ? QVariant(pen->width) : QVariant();
}

QVariant PenStyle(TGraphicsItem* item)
{
    auto* pen = dynamic_cast<TGraphicsPenItem*>(item);
    return pen ? QVariant(int(pen->pen.style())) : QVariant();
}

// Ellipses and holes are rect items too, since rectSize builds both through a TGraphicsRectItem
// pointer, so their brushes are read here as well; in the fill row the hole must keep its own
// solid style while rect, ellipse and polygon take the new one.
QVariant BrushStyle(TGraphicsItem* item)
{
    if (auto* polygon = dynamic_cast<TGraphicsPolygonItem*>(item))
        return int(polygon->brush.style());
    if (auto* rect = dynamic_cast<TGraphicsRectItem*>(item))
        return int(rect->brush.style());
    return QVariant();
}

QVariant LineLength(TGraphicsItem* item)
{
    auto* line = dynamic_cast<TGraphicsLineItem*>(item);
    return line ? QVariant(float(QLineF(QPointF(0, 0), line->point2).length())) : QVariant();
}

} // namespace

Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(Make)

class TestCmdPrimitives : public QObject
{
    Q_OBJECT
private slots:
    // Each command built from the whole selection takes the items its filter accepts, gives them
    // the new value and leaves the others alone; undo gives every item its own value back.
    void redoUndoOnASelection_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Read>("read");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QStringList>("taken");

        // drawn holds the items that pen-like commands take; text and hole appear only in
        // topLevel, and the inner items are in neither, so every row except position leaves them
        // as they were.
        QStringList const drawn{"line", "rect", "ellipse", "polyline", "polygon", "arc"};
        QStringList const topLevel = drawn + QStringList{"text", "hole"};

        QTest::newRow("pen width 0.25 mm, passed as a float")
            << Make([](auto const& s) { return new TCmdPenWidth(s, 0.25); }) << Read(PenWidth)
            << QVariant(float(2.952755905511811)) << drawn;
        QTest::newRow("pen style") << Make([](auto const& s) { return new TCmdPenStyle(s, Qt::DashDotLine); })
                                   << Read(PenStyle) << QVariant(int(Qt::DashDotLine)) << drawn;
        // The hole reads as a rect item with a brush but is not listed, so it must keep its solid
        // style.
        QTest::newRow("fill style: rectangles, ellipses and polygons only")
            << Make([](auto const& s) { return new TCmdBrushStyle(s, Qt::Dense3Pattern); }) << Read(BrushStyle)
            << QVariant(int(Qt::Dense3Pattern)) << QStringList{"rect", "ellipse", "polygon"};
        QTest::newRow("layer")
            << Make([](auto const& s) { return new TCmdLayerPrim(s, Selvane::TopSilk); })
            << Read([](TGraphicsItem* i) { return QVariant(i->layer); }) << QVariant(int(Selvane::TopSilk)) << drawn;
        QTest::newRow("user colour: every top-level item")
            << Make([](auto const& s) { return new TCmdUserColor(s, QColor(200, 10, 20)); })
            << Read([](TGraphicsItem* i) { return QVariant(i->altColor); }) << QVariant(QColor(200, 10, 20))
            << topLevel;
        QTest::newRow("line length 2 mm")
            << Make([](auto const& s) { return new TCmdLineLength(s, 2); }) << Read(LineLength)
            << QVariant(float(2 * mm)) << QStringList{"line"};
        // This is the only row in which the items inside the owner change as well.
        QTest::newRow("position: every item, inner ones too")
            << Make([](auto const& s) { return new TCmdItemPos(s, 12.5, -7.25); })
            << Read([](TGraphicsItem* i) { return QVariant(i->pos()); }) << QVariant(QPointF(12.5, -7.25))
            << topLevel + QStringList{"inner line", "inner text"};
    }

    void redoUndoOnASelection()
    {
        QFETCH(Make, make);
        QFETCH(Read, read);
        QFETCH(QVariant, expected);
        QFETCH(QStringList, taken);

        Selection s;
        QList<TGraphicsItem*> const all = s.All();
        QStringList const names{"line", "rect",  "ellipse", "polyline",   "polygon",
                                "arc",  "text",  "hole",    "inner line", "inner text"};
        QVariantList before;
        for (TGraphicsItem* item : all)
            before << read(item);

        // The command is not pushed on a stack, so the unique_ptr owns it and redo and undo are
        // called directly.
        std::unique_ptr<QUndoCommand> cmd(make(all));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(read(all.at(i)), before.at(i)); // building changes nothing

        // Two rounds show that redo after an undo applies the value again and that a second undo
        // still restores the first snapshot.
        for (int round = 0; round < 2; ++round) {
            cmd->redo();
            for (int i = 0; i < all.size(); ++i) {
                QVariant const want = taken.contains(names.at(i)) ? expected : before.at(i);
                if (read(all.at(i)) != want)
                    QFAIL(qPrintable(names.at(i) + " after redo"));
            }
            cmd->undo();
            for (int i = 0; i < all.size(); ++i) {
                if (read(all.at(i)) != before.at(i))
                    QFAIL(qPrintable(names.at(i) + " after undo"));
            }
        }
    }

    void lengthsAreHeldInSceneUnits()
    {
        QCOMPARE(TCmdPenWidth({}, 0.25).value, 2.952755905511811);
        QCOMPARE(TCmdLineLength({}, 0.25).value, 2.952755905511811);
        // Sizes and positions come in scene units already.
        QCOMPARE(TCmdRectSize({}, 1.5, 2.5).value, QSizeF(1.5, 2.5));
        QCOMPARE(TCmdItemPos({}, 1.5, -2.5).value, QPointF(1.5, -2.5));
    }

    void selectionWithoutAcceptedItemsGivesAnEmptyCommand()
    {
        // Rect items are not line items and a polyline takes no fill, so both commands end up with
        // no items at all.
        TGraphicsRectItem a, b;
        TCmdLineLength length({&a, &b}, 3);
        QVERIFY(length.items.isEmpty());
        TGraphicsPolylineItem polyline;
        TCmdBrushStyle fill({&polyline}, Qt::SolidPattern);
        QVERIFY(fill.items.isEmpty());
    }

    // Pushes two commands on the same items; the rule and id of each kind decide whether the
    // second becomes its own step.
    void mergeRules_data()
    {
        QTest::addColumn<Make>("first");
        QTest::addColumn<Make>("second");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("steps");

        auto width = [](double w) { return Make([w](auto const& s) { return new TCmdPenWidth(s, w); }); };
        auto style = [](Qt::PenStyle v) { return Make([v](auto const& s) { return new TCmdPenStyle(s, v); }); };
        auto colour = [](QColor c) { return Make([c](auto const& s) { return new TCmdUserColor(s, c); }); };
        auto layer = Make([](auto const& s) { return new TCmdLayerPrim(s, Selvane::TopSilk); });
        auto fill = Make([](auto const& s) { return new TCmdBrushStyle(s, Qt::SolidPattern); });
        auto length = Make([](auto const& s) { return new TCmdLineLength(s, 2); });
        auto pos = Make([](auto const& s) { return new TCmdItemPos(s, 1, 2); });
        // TCmdRectSize takes rect items only, so the selection is narrowed first; rect, ellipse
        // and hole pass this cast.
        auto size = Make([](auto const& s) {
            QList<TGraphicsRectItem*> rects;
            for (TGraphicsItem* item : s)
                if (auto* r = dynamic_cast<TGraphicsRectItem*>(item))
                    rects << r;
            return new TCmdRectSize(rects, 30, 30);
        });

        // QUndoStack calls mergeWith only when both ids are equal and not -1. Width merges even
        // with a different value, while style and colour merge only with the same one. Layer
        // reports an id but still adds a second step, and fill, with id -1, never merges.
        QTest::newRow("width, taking") << width(0.5) << width(0.75) << 1234 << 1;
        QTest::newRow("style, same") << style(Qt::DashLine) << style(Qt::DashLine) << 1235 << 1;
        QTest::newRow("style, other") << style(Qt::DashLine) << style(Qt::DotLine) << 1235 << 2;
        QTest::newRow("colour, same") << colour(Qt::red) << colour(Qt::red) << 1244 << 1;
        QTest::newRow("colour, other") << colour(Qt::red) << colour(Qt::blue) << 1244 << 2;
        QTest::newRow("layer") << layer << layer << 1264 << 2;
        QTest::newRow("fill") << fill << fill << -1 << 2;
        QTest::newRow("length") << length << length << 1285 << 1;
        QTest::newRow("position") << pos << pos << 1283 << 1;
        QTest::newRow("size") << size << size << 1282 << 1;
    }

    void mergeRules()
    {
        QFETCH(Make, first);
        QFETCH(Make, second);
        QFETCH(int, id);
        QFETCH(int, steps);

        Selection s;
        QList<TGraphicsItem*> const all = s.All();
        QList<QPointF> positions;
        for (TGraphicsItem* item : all)
            positions << item->pos();
        QUndoStack stack;
        QUndoCommand* older = first(all);
        QCOMPARE(older->id(), id);
        stack.push(older);
        stack.push(second(all));
        QCOMPARE(stack.count(), steps);
        // Going back to index 0 undoes every step, merged or not, and each item must return to the
        // position it had before the first command; this covers the position row, whose commands
        // move the items.
        stack.setIndex(0);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i)->pos(), positions.at(i));
    }

    // Two width commands on the same lines merge into one step that holds the later value, 0.75 *
    // mm = 8.858267716535433, while a single undo still restores the widths 1 and 2 that the lines
    // had before the first command.
    void mergedWidthKeepsTheLaterWidthAndUndoesToTheFirst()
    {
        TGraphicsLineItem a, b;
        a.SetPenWidth(1);
        b.SetPenWidth(2);
        QUndoStack stack;
        stack.push(new TCmdPenWidth({&a, &b}, 0.5));
        stack.push(new TCmdPenWidth({&a, &b}, 0.75));
        QCOMPARE(stack.count(), 1);
        auto const* merged = static_cast<TCmdPenWidth const*>(stack.command(0));
        QCOMPARE(merged->value, 0.75 * mm);
        QCOMPARE(a.width, float(0.75 * mm));
        stack.undo();
        QCOMPARE(a.width, 1.0f);
        QCOMPARE(b.width, 2.0f);
    }

    // Scene corners of the local rectangle before, after the resize and after undo.
    void rectSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPointF>("ownerPos"); // the item's parent, when not null
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("topLeft");
        QTest::addColumn<QPointF>("bottomRight");

        // Worked row: pos (90, 45) and rect (0, 0, 20, 10) put the centre at (100, 50); a 30 x 30
        // rect about that centre runs from (85, 35) to (115, 65).
        QTest::newRow("rectangle keeps its centre")
            << "rect" << QPointF() << QPointF(90, 45) << QRectF(0, 0, 20, 10) << QSizeF(30, 30) << QPointF(85, 35)
            << QPointF(115, 65);
        // Same centre (100, 50), with x running from 110 down to 90; the new width of 30 keeps its
        // sign, so topLeft lands at x 115 and bottomRight at x 85.
        QTest::newRow("negative width stays negative")
            << "rect" << QPointF() << QPointF(110, 45) << QRectF(0, 0, -20, 10) << QSizeF(30, 30)
            << QPointF(115, 35) << QPointF(85, 65);
        // Centre (100, 50) again; the new 4 x 2 keeps both signs, so topLeft (102, 51) lies right
        // of and below bottomRight (98, 49).
        QTest::newRow("both sides negative, shrinking")
            << "rect" << QPointF() << QPointF(110, 55) << QRectF(0, 0, -20, -10) << QSizeF(4, 2) << QPointF(102, 51)
            << QPointF(98, 49);
        QTest::newRow("ellipse") << "ellipse" << QPointF() << QPointF(0, 0) << QRectF(-5, -5, 10, 10)
                                 << QSizeF(20, 4) << QPointF(-10, -2) << QPointF(10, 2);
        QTest::newRow("inside another item")
            << "rect" << QPointF(1000, 500) << QPointF(90, 45) << QRectF(0, 0, 20, 10) << QSizeF(30, 30)
            << QPointF(1085, 535) << QPointF(1115, 565);
        // The hole is resized about its own origin: rect (-5, -5, 10, 10) at (50, 50) becomes 20 x
        // 20, spanning (40, 40) to (60, 60), and rectSize checks that its pos has not moved.
        QTest::newRow("hole about its origin")
            << "hole" << QPointF() << QPointF(50, 50) << QRectF(-5, -5, 10, 10) << QSizeF(20, 20)
            << QPointF(40, 40) << QPointF(60, 60);
    }

    void rectSize()
    {
        QFETCH(QString, kind);
        QFETCH(QPointF, ownerPos);
        QFETCH(QPointF, pos);
        QFETCH(QRectF, rect);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, topLeft);
        QFETCH(QPointF, bottomRight);

        TGraphicsRectItem owner;
        owner.setPos(ownerPos);
        std::unique_ptr<TGraphicsRectItem> item(kind == "hole"      ? new TGraphicsHoleItem
                                                : kind == "ellipse" ? new TGraphicsEllipseItem
                                                                    : new TGraphicsRectItem);
        // A null ownerPos means no parent; the unparented owner then sits at the origin, so
        // owner.mapToScene below acts as the identity.
        if (!ownerPos.isNull())
            item->setParentItem(&owner);
        item->setPos(pos);
        item->rect = rect;
        QPointF const centre = item->mapToScene(rect.center());

        TCmdRectSize cmd({item.get()}, size.width(), size.height());
        QCOMPARE(cmd.oldValues, QList<QSizeF>{rect.size()});
        cmd.redo();
        QCOMPARE(item->mapToScene(item->rect.topLeft()), topLeft);
        QCOMPARE(item->mapToScene(item->rect.bottomRight()), bottomRight);
        QCOMPARE(item->mapToScene(item->rect.center()), centre);
        if (kind == "hole")
            QCOMPARE(item->pos(), pos);

        cmd.undo();
        QCOMPARE(item->rect.size(), rect.size());
        QCOMPARE(item->mapToScene(item->rect.topLeft()), owner.mapToScene(pos + rect.topLeft()));
        QCOMPARE(item->mapToScene(item->rect.bottomRight()), owner.mapToScene(pos + rect.bottomRight()));
    }

    void keepoutLayerSwitch_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("changes");

        QTest::newRow("top off") << int(Selvane::Top) << false << true;
        QTest::newRow("bottom off") << int(Selvane::Bottom) << false << true;
        QTest::newRow("top on again") << int(Selvane::Top) << true << true;
        QTest::newRow("not a copper layer") << int(Selvane::TopSilk) << false << false;
    }

    void keepoutLayerSwitch()
    {
        QFETCH(int, layer);
        QFETCH(bool, on);
        QFETCH(bool, changes);

        // b starts with Top and Bottom off and a with its defaults, so each switch is checked
        // against both starting states.
        TGraphicsKeepoutItem a, b;
        b.SetLayerEnable(Selvane::Top, false);
        b.SetLayerEnable(Selvane::Bottom, false);
        QVector<bool> const beforeA = a.layerEnable;
        QVector<bool> const beforeB = b.layerEnable;
        TCmdKeepoutLayEn cmd({&a, &b}, Selvane::Layer(layer), on);
        QCOMPARE(cmd.id(), -1);
        cmd.redo();
        for (TGraphicsKeepoutItem* k : {&a, &b}) {
            // layerEnable is indexed from Top, so layer l sits at l - Top; only the row's layer
            // may change, and TopSilk changes nothing.
            for (int l = Selvane::Top; l <= Selvane::Bottom; ++l) {
                bool const before = (k == &a ? beforeA : beforeB).at(l - Selvane::Top);
                QCOMPARE(k->IsLayerEnable(Selvane::Layer(l)), changes && l == layer ? on : before);
            }
        }
        cmd.undo();
        QCOMPARE(a.layerEnable, beforeA);
        QCOMPARE(b.layerEnable, beforeB);
    }

    void primCenterLeavesNoStep()
    {
        Selection s;
        QList<TGraphicsItem*> const all = s.All();
        QUndoStack stack;
        auto* cmd = new TCmdPrimCenter(all, 100, 100);
        QCOMPARE(cmd->id(), 1284);
        QVERIFY(cmd->items.isEmpty());
        // After the push the stack owns cmd; the test expects no step and the line still at (10,
        // -1) from the constructor.
        stack.push(cmd);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(s.line.pos(), QPointF(10, -1));

        // A second command on the same selection is run by hand: redo then undo must leave rect at
        // its constructor position (20, -2).
        TCmdPrimCenter kept(all, 1, 2);
        kept.redo();
        kept.undo();
        QCOMPARE(s.rect.pos(), QPointF(20, -2));
    }
};

QTEST_MAIN(TestCmdPrimitives)
#include "tst_cmdPrimitives.moc"
