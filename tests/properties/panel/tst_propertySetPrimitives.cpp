// The rows shown for drawing primitives and what each row's change does: one command for placed
// items, which runs and undoes exactly, and a direct change of floating ones.
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/commands/TCmdBrushStyle.h"
#include "properties/commands/TCmdLayerPrim.h"
#include "properties/commands/TCmdLineLength.h"
#include "properties/commands/TCmdPenStyle.h"
#include "properties/commands/TCmdPenWidth.h"
#include "properties/commands/TCmdRectSize.h"
#include "properties/commands/TCmdUserColor.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyPenStyle.h"
#include "properties/panel/TPropertySetForPrimitives.h"
#include "properties/panel/TPropertySize.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "workspace/TWorkspace.h"

#include <QComboBox>
#include <QtTest>

using PanelRows::Combo;

namespace {

constexpr double mm = TWorkspace::SceneUnitsPerMm;
// The layers offered to the set. rows() passes one of them or both, and with only one offered no
// Layer row appears.
const QList<Selvane::Layer> twoLayers{Selvane::TopSilk, Selvane::BotSilk};

// Items by kind: "line" (10 mm long), "rect" (20 x 10 mm), "rect10" (10 x 4 mm), "rectback"
// (20 x 10 mm drawn right to left), "ellipse", "polygon", "arc", "polyline", "text"; "@" marks
// a floating one. All start 0.25 mm wide, solid, unfilled, on the top silk, default colour.
TGraphicsItem* Make(QString kind)
{
    // A trailing '@' marks a floating item and is removed before the kind is matched, so "rect@"
    // builds an ordinary rectangle with FlagTemp set.
    const bool floating = kind.endsWith('@');
    kind.remove('@');
    TGraphicsItem* item = nullptr;
    if (kind == "line") {
        auto* line = new TGraphicsLineItem();
        // The line starts at the item origin, so an end point of (6, 8) mm gives the 10 mm length
        // of a 6-8-10 triangle.
        line->point2 = QPointF(6 * mm, 8 * mm);
        item = line;
    } else if (kind.startsWith("rect") || kind == "ellipse" || kind == "arc") {
        // Ellipses and arcs are built through the same rect field as rectangles. Any kind that
        // starts with "rect" and is not matched below falls to a plain 20 x 10 mm rectangle.
        auto* shape = kind == "ellipse" ? new TGraphicsEllipseItem()
                      : kind == "arc"   ? new TGraphicsArcItem()
                                        : new TGraphicsRectItem();
        shape->rect = kind == "rect10"     ? QRectF(-5 * mm, -2 * mm, 10 * mm, 4 * mm)
                      : kind == "rectback" ? QRectF(10 * mm, -5 * mm, -20 * mm, 10 * mm)
                                           : QRectF(-10 * mm, -5 * mm, 20 * mm, 10 * mm);
        item = shape;
    } else if (kind == "polygon" || kind == "polyline") {
        auto* poly = kind == "polygon" ? new TGraphicsPolygonItem() : new TGraphicsPolylineItem();
        // Polygon and polyline points are in scene units, not millimetres.
        poly->points = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)});
        item = poly;
    } else {
        // Any kind not matched above, "text" included, becomes a text item.
        item = new TGraphicsTextItem();
    }
    auto* pen = static_cast<TGraphicsPenItem*>(item);
    // Pen width and style are set the same way for every kind, the text item included.
    pen->SetPenWidth(float(0.25 * mm));
    pen->pen.setStyle(Qt::SolidLine);
    item->SetLayer(Selvane::TopSilk);
    if (floating)
        item->SetTFlag(TGraphicsItem::FlagTemp, true);
    return item;
}

void MakeAll(Items& items, QString const& kinds)
{
    // SkipEmptyParts means an empty list or a trailing comma adds no item.
    for (QString const& kind : kinds.split(',', QString::SkipEmptyParts))
        items.list << Make(kind);
}

QString Mm(double sceneUnits)
{
    // Converts scene units to millimetres with two decimals, so 0.6 mm prints as "0.60" and
    // comparisons ignore float noise below that.
    return QString::number(sceneUnits / mm, 'f', 2);
}

// What the set may change on one item, as one text.
QString State(TGraphicsItem* item)
{
    const int type = item->type();
    auto* pen = static_cast<TGraphicsPenItem*>(item);
    // Fields that do not apply to an item's kind print as "-", so one string format fits every
    // kind.
    QString fill = "-", length = "-", size = "-";
    if (type == Selvane::ItemRect || type == Selvane::ItemEllipse || type == Selvane::ItemArc) {
        // Ellipses and arcs are read through TGraphicsRectItem, matching how Make fills their
        // rect.
        auto* shape = static_cast<TGraphicsRectItem*>(item);
        fill = QString::number(shape->brush.style());
        // The centre is mapped to the scene, so the item's position counts: rect10 placed at (30,
        // 40) mm prints "@30.00,40.00".
        const QPointF c = shape->mapToScene(shape->rect.center());
        // Width and height keep their sign, so rectback prints -20.00.
        size = QStringLiteral("%1x%2@%3,%4")
                   .arg(Mm(shape->rect.width()), Mm(shape->rect.height()), Mm(c.x()), Mm(c.y()));
    } else if (type == Selvane::ItemPolygon) {
        fill = QString::number(static_cast<TGraphicsPolygonItem*>(item)->brush.style());
    } else if (type == Selvane::ItemLine) {
        // The length runs from the item origin to point2, the line's start being its origin as
        // Make builds it.
        length = Mm(QLineF(QPointF(), static_cast<TGraphicsLineItem*>(item)->point2).length());
    }
    return QStringLiteral("w=%1 s=%2 f=%3 l=%4 c=%5 len=%6 size=%7")
        .arg(Mm(pen->width))
        .arg(int(pen->pen.style()))
        .arg(fill)
        .arg(item->layer)
        .arg(item->altColor.isValid() ? item->altColor.name() : "none")
        .arg(length, size);
}

QStringList States(Items const& items)
{
    return StatesOf(items.list, State);
}

// A command of the primitive family as its class and value in millimetres where it has one.
QString Describe(TUndoCommand* command)
{
    // Each command class is tried in turn. An unmatched command prints "other", so a wrong class
    // fails the comparison with a readable value.
    if (auto* c = dynamic_cast<TCmdPenWidth*>(command))
        return "TCmdPenWidth " + Mm(c->value);
    if (auto* c = dynamic_cast<TCmdPenStyle*>(command))
        return QStringLiteral("TCmdPenStyle %1").arg(int(c->value));
    if (auto* c = dynamic_cast<TCmdBrushStyle*>(command))
        return QStringLiteral("TCmdBrushStyle %1").arg(int(c->value));
    if (auto* c = dynamic_cast<TCmdLayerPrim*>(command))
        return QStringLiteral("TCmdLayerPrim %1").arg(int(c->value));
    if (auto* c = dynamic_cast<TCmdUserColor*>(command))
        return "TCmdUserColor " + (c->value.isValid() ? c->value.name() : QString("none"));
    if (auto* c = dynamic_cast<TCmdLineLength*>(command))
        return "TCmdLineLength " + Mm(c->value);
    if (auto* c = dynamic_cast<TCmdRectSize*>(command))
        return QStringLiteral("TCmdRectSize %1x%2 items %3").arg(Mm(c->value.width()), Mm(c->value.height())).arg(c->items.size());
    return QStringLiteral("other");
}

// The user's change of one row, as a user makes it; false when the set has no such row.
bool Change(TPropertySetForPrimitives& set, QString const& row, QString const& value)
{
    // Each branch drives the row's widget as a user would, so the set reacts through the same
    // signals as in the panel. A row the set never built is null and ends in the false branch.
    if (row == "width" && set.lineWidthRow)
        set.lineWidthRow->spinBox->setValue(value.toDouble());
    else if (row == "style" && set.lineStyleRow)
        set.lineStyleRow->SetCurrentPenStyle(Qt::PenStyle(value.toInt()));
    else if (row == "fill" && set.fillStyleRow)
        Combo(set.fillStyleRow)->setCurrentText(value);
    else if (row == "layer" && set.layerRow)
        set.layerRow->SetCurrentLayer(Selvane::Layer(value.toInt()));
    else if (row == "color" && set.colorRow)
        Combo(set.colorRow)->setCurrentText(value);
    else if (row == "length" && set.lineLengthRow)
        set.lineLengthRow->spinBox->setValue(value.toDouble());
    else if (row == "height" && set.sizeRow)
        set.sizeRow->heightBox->setValue(value.toDouble());
    else
        return false;
    return true;
}

} // namespace

class TestPropertySetPrimitives : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QString>("kinds");
        // How many of twoLayers are offered, from the front of the list.
        QTest::addColumn<int>("layers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        const QStringList pen{"Line width:", "Line style:"};
        QTest::addRow("one line") << "line" << 2 << "Primitive"
                                  << (pen + QStringList{"Layer:", "Color:", "Line Length:"});
        QTest::addRow("one line, one layer offered")
            << "line" << 1 << "Primitive" << (pen + QStringList{"Color:", "Line Length:"});
        // A floating rectangle gets neither a Color row nor a Size row.
        QTest::addRow("floating rectangle") << "rect@" << 2 << "Primitive"
                                            << (pen + QStringList{"Fill style:", "Layer:"});
        QTest::addRow("line and polygon") << "line,polygon" << 2 << "Primitives"
                                          << (pen + QStringList{"Fill style:", "Layer:", "Color:", "Line Length:"});
        QTest::addRow("rectangle") << "rect" << 2 << "Primitive"
                                   << (pen + QStringList{"Fill style:", "Layer:", "Color:", "Size:"});
        // With one layer offered there is no Layer row, as with the single line above.
        QTest::addRow("ellipse") << "ellipse" << 1 << "Primitive"
                                 << (pen + QStringList{"Fill style:", "Color:", "Size:"});
        // An arc gets neither Fill style nor Size.
        QTest::addRow("arc") << "arc" << 2 << "Primitive" << (pen + QStringList{"Layer:", "Color:"});
        // Polylines and texts give no rows, alone or together.
        QTest::addRow("polylines and texts") << "polyline,text" << 2 << "Primitives" << QStringList();
        QTest::addRow("one polyline") << "polyline" << 2 << "Primitive" << QStringList();
        // A text among lines is dropped, and the rows are those of a line alone.
        QTest::addRow("text among lines keeps out") << "text,line" << 1 << "Primitives"
                                                   << (pen + QStringList{"Color:", "Line Length:"});
    }
    void rows()
    {
        QFETCH(QString, kinds);
        QFETCH(int, layers);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        Items items;
        MakeAll(items, kinds);
        TPropertySetForPrimitives set(items.list, twoLayers.mid(0, layers));
        QCOMPARE(set.name, name);
        QCOMPARE(PanelRows::Captions(set, PanelRows::HiddenRows | PanelRows::DisabledRows), captions);
        // Polylines and texts never reach the set's item list, whatever was passed in.
        for (TGraphicsItem* item : set.items)
            QVERIFY(item->type() != Selvane::ItemPolyline && item->type() != Selvane::ItemText);
    }

    void presets()
    {
        // Rectangles of 10 and 20 mm: the last one's size; different layers and styles: no preset.
        Items items;
        MakeAll(items, "rect10,line,rect");
        // Width, style, layer, colour and fill are each changed on one item only, so each row
        // faces items that differ.
        static_cast<TGraphicsPenItem*>(items.list.at(0))->SetPenWidth(float(0.5 * mm));
        static_cast<TGraphicsPenItem*>(items.list.at(1))->pen.setStyle(Qt::DotLine);
        items.list.at(0)->SetLayer(Selvane::BotSilk);
        items.list.at(2)->SetAltColor(QColor("#00ff00"));
        static_cast<TGraphicsRectItem*>(items.list.at(0))->brush.setStyle(Qt::CrossPattern);
        TPropertySetForPrimitives set(items.list, twoLayers);
        // The size row shows the last rectangle, 20 x 10 mm, not rect10's 10 x 4 mm; the width box
        // text carries its unit suffix.
        QCOMPARE(set.sizeRow->widthBox->text(), QString("20.00 mm"));
        QCOMPARE(set.sizeRow->heightBox->value(), 10.0);
        // The width row shows 0.5 although only the first item has that width.
        QCOMPARE(set.lineWidthRow->spinBox->value(), 0.5);
        // Only the line has a length: the 10 mm that Make gives it.
        QCOMPARE(set.lineLengthRow->spinBox->value(), 10.0);
        // CurrentPenStyle still returns SolidLine while the combo below shows no entry.
        QCOMPARE(set.lineStyleRow->CurrentPenStyle(), Qt::SolidLine);
        // Choices the items differ in show no entry.
        QCOMPARE(Combo(set.lineStyleRow)->currentIndex(), -1);
        QCOMPARE(Combo(set.layerRow)->currentIndex(), -1);
        // A layer row with no entry reports LayerNone.
        QCOMPARE(set.layerRow->CurrentLayer(), Selvane::LayerNone);
        QCOMPARE(Combo(set.fillStyleRow)->currentText(), QString());
        // The colour row shows "Default" here although the last rectangle is green.
        QCOMPARE(Combo(set.colorRow)->currentText(), QString("Default"));

        // Shared values are shown; a rectangle drawn right to left shows a positive width.
        Items back;
        MakeAll(back, "rectback,polygon");
        for (TGraphicsItem* item : back.list) {
            item->SetLayer(Selvane::BotSilk);
            static_cast<TGraphicsPenItem*>(item)->pen.setStyle(Qt::DashDotLine);
        }
        static_cast<TGraphicsRectItem*>(back.list.at(0))->brush.setStyle(Qt::FDiagPattern);
        static_cast<TGraphicsPolygonItem*>(back.list.at(1))->brush.setStyle(Qt::FDiagPattern);
        back.list.at(0)->SetAltColor(QColor("#123456"));
        TPropertySetForPrimitives shared(back.list, twoLayers);
        // rectback's -20 mm width is shown as 20.
        QCOMPARE(shared.sizeRow->widthBox->value(), 20.0);
        QCOMPARE(shared.lineStyleRow->CurrentPenStyle(), Qt::DashDotLine);
        QCOMPARE(shared.layerRow->CurrentLayer(), Selvane::BotSilk);
        QCOMPARE(Combo(shared.fillStyleRow)->currentText(), QString("Diag. Fwd"));
        // The colour row shows the rectangle's #123456 although the polygon keeps the default
        // colour.
        QCOMPARE(Combo(shared.colorRow)->currentText(), QString("#123456"));
    }

    void fillEntries()
    {
        Items items;
        MakeAll(items, "polygon");
        TPropertySetForPrimitives set(items.list, twoLayers);
        QStringList entries;
        QList<int> values;
        for (int i = 0; i < Combo(set.fillStyleRow)->count(); ++i) {
            entries << Combo(set.fillStyleRow)->itemText(i);
            values << Combo(set.fillStyleRow)->itemData(i).toInt();
        }
        QCOMPARE(entries, (QStringList{"No fill", "Solid", "Points", "Horiz.", "Vert.", "Cross", "Diag. Fwd",
                                       "Diag. Bck", "Diag. Cross"}));
        // The item data are Qt::BrushStyle numbers: "Points" is Dense7Pattern (8), and the forward
        // and backward diagonals are 13 and 12, the reverse of their entry order.
        QCOMPARE(values, (QList<int>{0, 1, 8, 9, 10, 11, 13, 12, 14}));
    }

    void changes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("after"); // line, rectangle, polygon
        // Base states of Make's items: 0.25 mm wide, pen style 1 (SolidLine), fill 0 (NoBrush), no
        // alternative colour; the line is 10 mm long and the rectangle 20 x 10 mm around the
        // origin.
        const QString line = "w=0.25 s=1 f=- l=66 c=none len=10.00 size=-";
        const QString rect = "w=0.25 s=1 f=0 l=66 c=none len=- size=20.00x10.00@0.00,0.00";
        const QString poly = "w=0.25 s=1 f=0 l=66 c=none len=- size=-";
        const auto with = WithField;
        QTest::addRow("line width") << "width" << "0.6" << "TCmdPenWidth 0.60"
                                    << QStringList{with(line, "w", "0.60"), with(rect, "w", "0.60"), with(poly, "w", "0.60")};
        // Style 3 is Qt::DotLine.
        QTest::addRow("line style") << "style" << "3" << "TCmdPenStyle 3"
                                    << QStringList{with(line, "s", "3"), with(rect, "s", "3"), with(poly, "s", "3")};
        // A line has no fill, so its state stays as it was.
        QTest::addRow("fill style") << "fill" << "Points" << "TCmdBrushStyle 8"
                                    << QStringList{line, with(rect, "f", "8"), with(poly, "f", "8")};
        QTest::addRow("layer") << "layer" << "77" << "TCmdLayerPrim 77"
                               << QStringList{with(line, "l", "77"), with(rect, "l", "77"), with(poly, "l", "77")};
        // Typed in upper case; the command and the states show QColor::name's lower-case form.
        QTest::addRow("colour") << "color" << "#FF0000" << "TCmdUserColor #ff0000"
                                << QStringList{with(line, "c", "#ff0000"), with(rect, "c", "#ff0000"),
                                               with(poly, "c", "#ff0000")};
        // Only the line has a length, so the rectangle and polygon keep their states.
        QTest::addRow("line length") << "length" << "5" << "TCmdLineLength 5.00"
                                     << QStringList{with(line, "len", "5.00"), rect, poly};
        // Height 5 with the shown width of 20 gives 20 x 5 mm, and only the rectangle joins the
        // command.
        QTest::addRow("height") << "height" << "5" << "TCmdRectSize 20.00x5.00 items 1"
                                << QStringList{line, with(rect, "size", "20.00x5.00@0.00,0.00"), poly};
    }
    void changes()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QString, command);
        QFETCH(QStringList, after);

        // Placed items: one command; run, it gives the new state, undone the old one exactly.
        Items placed;
        MakeAll(placed, "line,rect,polygon");
        const QStringList before = States(placed);
        TPropertySetForPrimitives set(placed.list, twoLayers);
        SetCommands emitted(&set);
        QVERIFY(Change(set, row, value));
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), command);
        // The command is built but not run, so the items are unchanged until redo.
        QCOMPARE(States(placed), before);
        emitted.At(0)->redo();
        QCOMPARE(States(placed), after);
        emitted.At(0)->undo();
        QCOMPARE(States(placed), before);
        // A second redo after undo must reach the same state again.
        emitted.At(0)->redo();
        QCOMPARE(States(placed), after);

        // Floating items: changed at once where the row is offered, nothing emitted.
        Items floating;
        MakeAll(floating, "line@,rect@,polygon@");
        TPropertySetForPrimitives direct(floating.list, twoLayers);
        SetCommands none(&direct);
        // Rows that a floating selection does not offer are skipped; rows() shows that a floating
        // rectangle has no Color or Size row.
        if (!Change(direct, row, value))
            return;
        QCOMPARE(none.Count(), 0);
        // Floating items end in the same state the placed ones reach after redo.
        QCOMPARE(States(floating), after);
    }

    // The colour row is not offered for floating items; the set still changes them directly.
    void floatingColour()
    {
        Items floating;
        // Only the arc floats. The line is placed, yet both take the colour below with no command.
        MakeAll(floating, "arc@,line");
        TPropertySetForPrimitives set(floating.list, twoLayers);
        SetCommands none(&set);
        // The slot is called directly because no colour row exists for this selection.
        set.slotSetColor(QColor(Qt::blue));
        QCOMPARE(none.Count(), 0);
        for (TGraphicsItem* item : floating.list)
            QCOMPARE(item->altColor, QColor(Qt::blue));
        // An invalid QColor puts the item back to the default colour.
        set.slotSetColor(QColor());
        QVERIFY(!floating.list.at(0)->altColor.isValid());
    }

    // Rectangles of 10 and 20 mm: a new height gives one command with 20 x 5 mm for both, each
    // keeping its centre and the direction it was drawn in.
    void rectangleSize()
    {
        Items items;
        MakeAll(items, "rect10,ellipse,rectback,line");
        // rect10 is moved off the origin to show that resizing keeps each item's own centre.
        items.list.at(0)->setPos(30 * mm, 40 * mm);
        TPropertySetForPrimitives set(items.list, twoLayers);
        SetCommands emitted(&set);
        const QStringList before = States(items);
        set.sizeRow->heightBox->setValue(5);
        QCOMPARE(emitted.Count(), 1);
        auto* size = dynamic_cast<TCmdRectSize*>(emitted.At(0));
        QVERIFY(size);
        // The 20 mm width is the size row's shown width, taken from the last rectangle, rectback,
        // whose width is -20 mm.
        QCOMPARE(size->value, QSizeF(20 * mm, 5 * mm));
        // rect10, the ellipse and rectback are in the command; the line is left out.
        QCOMPARE(size->items.size(), 3);
        size->redo();
        QCOMPARE(State(items.list.at(0)), QString("w=0.25 s=1 f=0 l=66 c=none len=- size=20.00x5.00@30.00,40.00"));
        // rectback keeps its negative width and its centre.
        QCOMPARE(State(items.list.at(2)), QString("w=0.25 s=1 f=0 l=66 c=none len=- size=-20.00x5.00@0.00,0.00"));
        size->undo();
        // Undo restores all four items, the ellipse included.
        QCOMPARE(States(items), before);
    }

    // Typing a width digit by digit changes the spin box's value three times: three commands.
    void typedWidth()
    {
        Items items;
        MakeAll(items, "line");
        TPropertySetForPrimitives set(items.list, twoLayers);
        SetCommands emitted(&set);
        TDoubleSpinBox* box = set.lineWidthRow->spinBox;
        box->selectAll();
        // After selectAll, the typed text replaces the value. "1" gives 1.00, "1." leaves 1.00 and
        // emits nothing new, "1.2" gives 1.20 and "1.25" gives 1.25.
        QTest::keyClicks(box, "1.25");
        QStringList values;
        for (int i = 0; i < emitted.Count(); ++i)
            values << Describe(emitted.At(i));
        QCOMPARE(values, (QStringList{"TCmdPenWidth 1.00", "TCmdPenWidth 1.20", "TCmdPenWidth 1.25"}));
    }
};

QTEST_MAIN(TestPropertySetPrimitives)
#include "tst_propertySetPrimitives.moc"
