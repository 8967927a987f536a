/*
 * Tests for the import post-processing step that tidies imported packages and symbols. Each test
 * builds a one-element library from hand-made items, runs TestPackages or TestComponents on it,
 * and checks the resulting positions, layers and counts in millimetres converted to scene units.
 * The helpers create items in millimetres with zero-width pens and find results by layer or by
 * placeholder text. The expected numbers show one pattern: the drawing is moved so that the
 * top-left of its bounds lands on (30, 20) mm, RefDes goes on that corner, and Value goes 4 mm
 * below the bottom edge.
 */
#include "programs/libraryFabrin/import/TImportPostProcess.h"

#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "workspace/TWorkspace.h"

#include <QtTest>

#include <memory>

namespace {

// Scene units per millimetre, so every expected value here reads in millimetres.
constexpr double k = TWorkspace::SceneUnitsPerMm;

// Compares each axis on its own against the tolerance. The default 1e-6 suits exact moves, and the
// grid tests pass 1e-3.
bool Near(QPointF const& a, QPointF const& b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

QPointF Mm(double x, double y)
{
    // Converts a millimetre point to scene units; Mm(30, 20) is the corner the processed drawings
    // are expected to start at.
    return QPointF(x * k, y * k);
}

// A rectangle with the corners given in millimetres, drawn with a zero-width pen.
TGraphicsRectItem* Rect(Selvane::Layer layer, QRectF const& mm)
{
    auto* item = new TGraphicsRectItem();
    item->SetLayer(layer);
    item->SetPenWidth(0);
    item->rect = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
    return item;
}

TGraphicsLinkedTextItem* Text(QString const& text, QPointF const& pos)
{
    // Starts at TopSilk and a 90 degree rotation, so the tests can tell whether the processing
    // moved, re-placed or rotated an existing text.
    auto* item = new TGraphicsLinkedTextItem(TFont());
    item->text = text;
    item->SetLayer(Selvane::TopSilk);
    item->setPos(pos);
    item->setRotation(90);
    return item;
}

QList<TGraphicsItem*> OnLayer(QList<TGraphicsItem*> const& items, int layer)
{
    QList<TGraphicsItem*> found;
    for (TGraphicsItem* item : items)
        if (item->layer == layer)
            found << item;
    return found;
}

TGraphicsLinkedTextItem* Placeholder(QList<TGraphicsItem*> const& items, QString const& text)
{
    for (TGraphicsItem* item : items)
        if (item->type() == Selvane::ItemLinkedText && static_cast<TGraphicsLinkedTextItem*>(item)->text == text)
            return static_cast<TGraphicsLinkedTextItem*>(item);
    return nullptr;
}

QRectF SceneRect(TGraphicsItem* item)
{
    // Maps the local bounding rect through the item's position and transform, so the result shows
    // where the processing moved the item.
    return item->mapToParent(item->boundingRect()).boundingRect();
}

// A library with one package holding the items.
std::unique_ptr<TLibrary> PackageLibrary(QList<TGraphicsItem*> const& items)
{
    // The library is returned as a unique_ptr, so each test frees it when it ends.
    auto library = std::make_unique<TLibrary>(QString());
    auto* package = new TPackage(QStringLiteral("P"));
    package->items = items;
    // The items list is handed over as it stands.
    library->AddPackage(package, false);
    return library;
}

// A library with one component of one part holding the items.
std::unique_ptr<TLibrary> SymbolLibrary(QList<TGraphicsItem*> const& items)
{
    auto library = std::make_unique<TLibrary>(QString());
    auto* component = new TComponent(QStringLiteral("C"));
    auto* part = new TPart(component, QStringLiteral("Part 1"));
    part->items = items;
    component->AddPart(part);
    library->AddComponent(component, false);
    return library;
}

TGraphicsPinItem* Pin(QPointF const& pos)
{
    auto* pin = new TGraphicsPinItem();
    pin->setPos(pos);
    return pin;
}

} // namespace

class TestImportPostProcess : public QObject
{
    Q_OBJECT
private slots:
    void packageMovedWithTextsCourtyardAndAssembly()
    {
        // Silk from (-2,-1) to (2,1) mm, 4 by 2 mm. Its top-left corner lands on (30,20), which
        // means a shift of (32,21) mm.
        auto* silk = Rect(Selvane::TopSilk, QRectF(-2, -1, 4, 2));
        auto library = PackageLibrary({silk});
        TImportPostProcess().TestPackages(library.get());
        TPackage* package = library->packages.first();

        QVERIFY(Near(SceneRect(silk).topLeft(), Mm(30, 20)));
        QVERIFY(Near(SceneRect(silk).bottomRight(), Mm(34, 22)));
        TGraphicsLinkedTextItem* refDes = Placeholder(package->items, "<RefDes>");
        TGraphicsLinkedTextItem* value = Placeholder(package->items, "<Value>");
        QVERIFY(refDes && value);
        QCOMPARE(refDes->layer, int(Selvane::TopSilk));
        QCOMPARE(value->layer, int(Selvane::TopSilk));
        // RefDes sits on the moved corner. Value is at 20 + 2 mm height + 4 = 26 mm.
        QVERIFY(Near(refDes->pos(), Mm(30, 20)));
        QVERIFY(Near(value->pos(), Mm(30, 26)));

        const QList<TGraphicsItem*> courtyard = OnLayer(package->items, Selvane::TopCourtyard);
        QCOMPARE(courtyard.size(), 1);
        QCOMPARE(courtyard.first()->type(), int(Selvane::ItemRect));
        // The courtyard gets the same bounds as the silk it was built from, from (30,20) to
        // (34,22).
        QVERIFY(Near(SceneRect(courtyard.first()).topLeft(), Mm(30, 20)));
        QVERIFY(Near(SceneRect(courtyard.first()).bottomRight(), Mm(34, 22)));
        const QList<TGraphicsItem*> assembly = OnLayer(package->items, Selvane::TopAssembly);
        QCOMPARE(assembly.size(), 1);
        QVERIFY(Near(SceneRect(assembly.first()).topLeft(), Mm(30, 20)));
        // With both layers now filled, neither missing-layer flag may remain in the status.
        QVERIFY(!(package->status & (TPackage::NoAssembly | TPackage::NoCourtyard)));
    }

    void bottomSilkCopiedToBottomAssembly()
    {
        auto library = PackageLibrary({Rect(Selvane::BotSilk, QRectF(0, 0, 1, 1))});
        TImportPostProcess().TestPackages(library.get());
        const QList<TGraphicsItem*> items = library->packages.first()->items;
        // Assembly copies follow the side of the silk: bottom silk gives bottom assembly only.
        QCOMPARE(OnLayer(items, Selvane::BotAssembly).size(), 1);
        QCOMPARE(OnLayer(items, Selvane::TopAssembly).size(), 0);
        // The courtyard goes on the top side all the same.
        QCOMPARE(OnLayer(items, Selvane::TopCourtyard).size(), 1);
    }

    void existingRefDesKeptUnlessAutoPosition_data()
    {
        QTest::addColumn<bool>("autoPosition");
        QTest::addRow("kept") << false;
        QTest::addRow("auto position") << true;
    }

    void existingRefDesKeptUnlessAutoPosition()
    {
        QFETCH(bool, autoPosition);
        // Starts at (-5,-5) mm with 90 degree rotation, so both branches can see which path was
        // taken.
        auto* refDes = Text("<RefDes>", Mm(-5, -5));
        auto library = PackageLibrary({Rect(Selvane::TopSilk, QRectF(-2, -1, 4, 2)), refDes});
        TImportPostProcess process;
        process.autoPosition = autoPosition;
        process.TestPackages(library.get());
        const QList<TGraphicsItem*> items = library->packages.first()->items;

        // Counts every RefDes text to prove that none was added next to the existing one.
        int refDesCount = 0;
        for (TGraphicsItem* item : items)
            refDesCount += item->type() == Selvane::ItemLinkedText
                           && static_cast<TGraphicsLinkedTextItem*>(item)->text == QLatin1String("<RefDes>");
        QCOMPARE(refDesCount, 1);
        QVERIFY(Placeholder(items, "<Value>"));
        if (autoPosition) {
            QVERIFY(Near(refDes->pos(), Mm(30, 20)));
            QCOMPARE(refDes->rotation(), 0.0);
        } else {
            // Moved with the drawing, not placed.
            QVERIFY(Near(refDes->pos(), Mm(-5 + 32, -5 + 21)));
            QCOMPARE(refDes->rotation(), 90.0);
        }
    }

    void presentAssemblyOrCourtyardNotAdded_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("courtyards");
        // An existing bottom layer counts as present: bottom assembly stops the top assembly copy,
        // and bottom courtyard stops the top courtyard.
        QTest::addRow("bottom assembly") << int(Selvane::BotAssembly) << 0 << 1;
        QTest::addRow("bottom courtyard") << int(Selvane::BotCourtyard) << 1 << 0;
    }

    void presentAssemblyOrCourtyardNotAdded()
    {
        QFETCH(int, layer);
        QFETCH(int, copies);
        QFETCH(int, courtyards);
        auto library = PackageLibrary(
            {Rect(Selvane::TopSilk, QRectF(0, 0, 2, 2)), Rect(Selvane::Layer(layer), QRectF(0, 0, 3, 3))});
        TImportPostProcess().TestPackages(library.get());
        const QList<TGraphicsItem*> items = library->packages.first()->items;
        QCOMPARE(OnLayer(items, Selvane::TopAssembly).size(), copies);
        QCOMPARE(OnLayer(items, Selvane::TopCourtyard).size(), courtyards);
    }

    void optionsOffAddNeitherCourtyardNorAssembly()
    {
        auto library = PackageLibrary({Rect(Selvane::TopSilk, QRectF(0, 0, 2, 2))});
        TImportPostProcess process;
        process.addAssembly = false;
        process.addCourtyard = false;
        process.TestPackages(library.get());
        // Silk plus the two placeholders only, so neither extra layer was added.
        QCOMPARE(library->packages.first()->items.size(), 3);
    }

    void emptyPackage()
    {
        auto library = PackageLibrary({});
        TImportPostProcess().TestPackages(library.get());
        const QList<TGraphicsItem*> items = library->packages.first()->items;
        // RefDes, Value and the courtyard. With no drawing the courtyard is built from empty
        // bounds.
        QCOMPARE(items.size(), 3);
        QVERIFY(Near(Placeholder(items, "<RefDes>")->pos(), Mm(30, 20)));
        // With zero height, Value is 4 mm below the corner: 20 + 0 + 4 = 24.
        QVERIFY(Near(Placeholder(items, "<Value>")->pos(), Mm(30, 24)));
        const QList<TGraphicsItem*> courtyard = OnLayer(items, Selvane::TopCourtyard);
        QCOMPARE(courtyard.size(), 1);
        QCOMPARE(SceneRect(courtyard.first()), QRectF());
    }

    void symbolPinPutOnGrid_data()
    {
        QTest::addColumn<double>("pinX");
        QTest::addColumn<double>("shift");
        // Expected shifts go to the nearest 2.5 mm line: 1 mm goes to 0 (shift -1 mm), and 1.3 mm
        // goes to 2.5 (shift +1.2 mm).
        QTest::addRow("1 mm right of a grid line") << 1.0 * k << -1.0 * k;
        QTest::addRow("1.3 mm right of a grid line") << 1.3 * k << 1.2 * k;
        QTest::addRow("on the grid") << 0.0 << 0.0;
        // 0.005 is in scene units, not millimetres, and the test expects no shift for it.
        QTest::addRow("below the threshold") << 0.005 << 0.0;
    }

    void symbolPinPutOnGrid()
    {
        QFETCH(double, pinX);
        QFETCH(double, shift);
        // The outline starts at x = 0, so any grid shift shows directly in its left edge after the
        // move to (30,20).
        auto* outline = Rect(Selvane::SchPart, QRectF(0, 0, 10, 5));
        auto* pin = Pin(QPointF(pinX, 0));
        auto library = SymbolLibrary({outline, pin});
        TImportPostProcess().TestComponents(library.get());

        // The grid lattice is whole scene units apart from the exact 2.5 mm.
        QVERIFY(std::abs(SceneRect(outline).topLeft().x() - (Mm(30, 20).x() + shift)) < 1e-3);
        // The pin keeps its offset from the outline plus the same grid shift, so outline and pin
        // move together.
        QVERIFY(Near(pin->pos(), QPointF(Mm(30, 20).x() + pinX + shift, Mm(30, 20).y()), 1e-3));
        TPart* part = library->components.first()->parts.first();
        TGraphicsLinkedTextItem* refDes = Placeholder(part->items, "<RefDes>");
        TGraphicsLinkedTextItem* value = Placeholder(part->items, "<Value>");
        QVERIFY(refDes && value);
        // Symbols get schematic layers for their placeholders, unlike the silk layer used for
        // packages.
        QCOMPARE(refDes->layer, int(Selvane::SchRefDes));
        QCOMPARE(value->layer, int(Selvane::SchValue));
        QVERIFY(Near(refDes->pos(), Mm(30, 20) + QPointF(shift, 0), 1e-3));
        // Value at 20 + 5 mm outline height + 4 = 29 mm, shifted with the grid like everything
        // else.
        QVERIFY(Near(value->pos(), Mm(30, 29) + QPointF(shift, 0), 1e-3));
    }

    void symbolOfPinsOnlyMovedByTheFixedPlace()
    {
        auto* first = Pin(Mm(0, 0));
        auto* second = Pin(Mm(5, 0));
        // With no outline, the pins alone are expected to take the fixed place. The first is at
        // the origin and needs no grid shift.
        auto library = SymbolLibrary({first, second});
        TImportPostProcess().TestComponents(library.get());
        QVERIFY(Near(first->pos(), Mm(30, 20)));
        // Both pins move by the same (30,20) mm, so the 5 mm spacing stays.
        QVERIFY(Near(second->pos(), Mm(35, 20)));
    }

    void componentsPrefixWidthAndPartless()
    {
        auto library = SymbolLibrary({Rect(Selvane::SchPart, QRectF(0, 0, 10, 5)), Pin(Mm(0, 0))});
        auto* named = new TComponent(QStringLiteral("Named"));
        named->refDes = QStringLiteral("U");
        named->AddPart(new TPart(named, QStringLiteral("Part 1")));
        library->AddComponent(named, false);
        // A component with no parts at all. The test expects it gone from the names afterwards.
        library->AddComponent(new TComponent(QStringLiteral("Empty")), false);

        TImportPostProcess process;
        process.setRefDes = true;
        process.refDes = QStringLiteral("R");
        process.fixedWidth = true;
        // A fixed width of zero, checked below on the outline pen.
        process.width = 0;
        process.TestComponents(library.get());

        // Only components that have parts remain.
        QCOMPARE(library->ComponentNames(), QStringList({"C", "Named"}));
        QCOMPARE(library->FindComponent("C")->refDes, QStringLiteral("R"));
        // The component that already had a prefix keeps "U"; "R" shows only on "C".
        QCOMPARE(library->FindComponent("Named")->refDes, QStringLiteral("U"));
        TPart* part = library->FindComponent("C")->parts.first();
        // Relies on the outline staying first in the part's items after the placeholders are
        // added.
        auto* outline = static_cast<TGraphicsPenItem*>(part->items.first());
        QCOMPARE(outline->width, 0.0f);
        // Every part gets its own placeholders.
        QVERIFY(Placeholder(library->FindComponent("Named")->parts.first()->items, "<Value>"));
    }

    void fixedWidthAppliedToPrimitivesOnly()
    {
        auto* line = new TGraphicsLineItem();
        line->SetLayer(Selvane::SchPart);
        line->point2 = Mm(5, 0);
        auto* pin = Pin(Mm(0, 0));
        auto library = SymbolLibrary({line, pin});
        TImportPostProcess process;
        process.fixedWidth = true;
        process.width = 0.5;
        process.TestComponents(library.get());
        // The width is given in millimetres and stored in scene units as a float.
        QCOMPARE(line->width, float(0.5 * k));
    }
};

// QTEST_MAIN supplies main() and runs every private slot, in declaration order.
QTEST_MAIN(TestImportPostProcess)
#include "tst_importPostProcess.moc"
