// The board following the schematic: packages and net ties made, renamed and deleted by id, pad
// nets through the package assignations, trace nets from the pads, and the shelf packer that
// places what is new beside the origin.
#include "objects/project/TBoard.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "objects/library/TPackageAssignation.h"
#include "tests/support/ItemLists.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/RatLists.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using ProjectGenerator::mm;

// Name of the four-pad package that ProjectGenerator builds; OnePinParts assigns it, and Part
// gives it to each part unless a test passes another name.
QString const quadPackage = ProjectGenerator::PackageName(4);

// A component of `parts` parts of one pin each, pin n wired to pad n of the package of four pads.
TComponent* OnePinParts(TLibrary& library, QString const& name, int parts)
{
    // The RefDes prefix is "DA", so the parts that Part draws carry "DA" followed by their
    // component id.
    auto* component = new TComponent(name);
    component->refDes = QStringLiteral("DA");
    library.AddComponent(component, false);
    // Part n is created with one pin numbered n, so part 1 holds pin "1", part 2 holds pin "2",
    // and so on.
    for (int n = 1; n <= parts; ++n) {
        auto* pin = new TGraphicsPinItem();
        pin->SetNumber(QString::number(n));
        component->CreatePart(QString())->SetGraphicsItems({pin});
    }
    // Pin n is joined to pad n only for n up to `parts`. With fewer than four parts, the higher
    // pads get no pin at all.
    auto* assignation = new TPackageAssignation(component, quadPackage);
    for (int n = 1; n <= parts; ++n)
        assignation->ConnectPad(QString::number(n), QString::number(n));
    // The assignation is added only after every pad is connected, so the component never holds a
    // half-filled one.
    component->AddPackageAssignation(assignation);
    return component;
}

// A project whose cache holds the four-pad package and the four-part component "QUAD", with a
// schematic open in a schematic editor (unless `schematicEditor` is false) and the board open.
struct Synced {
    // Declared first so that it is destroyed last. The project file inside it outlives the
    // project, board and editors declared after it.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    TBoard* board = nullptr;
    std::unique_ptr<TSchematicEditorStandIn> sheet;
    std::unique_ptr<TBoardEditorStandIn> editor;

    explicit Synced(bool schematicEditor = true)
    {
        // The project file sits inside the temporary directory, so each Synced gets a fresh
        // project.
        project.reset(new TProject(dir.filePath("s.kpr")));
        // Builds the four-pad package so that quadPackage names a package the board can find when
        // it makes packages for QUAD.
        ProjectGenerator::BoardPackage(*project, 4);
        OnePinParts(*project->cacheLibrary, "QUAD", 4);
        project->CreateSchPage("A", QSize(297, 210));
        board = project->CreateBoard("PCB");
        // Without a schematic editor, `sheet` stays null and Draw puts items straight into the
        // first page. This is how withoutTheSchematicEditorNothingChanges checks that the board
        // does not follow the sheet.
        if (schematicEditor)
            sheet.reset(new TSchematicEditorStandIn(project.get()));
        editor.reset(new TBoardEditorStandIn(board));
    }

    // The board editor is released first, then the schematic editor, both before the project they
    // show is destroyed.
    ~Synced()
    {
        editor.reset();
        sheet.reset();
    }

    // Part `number` of QUAD with the id, its pin on a wire of the net.
    TGraphicsPartItem* Part(int number, quint16 id, QString const& net, QString const& package = quadPackage)
    {
        // Part looks up the QUAD component made in the constructor. `number` must lie between 1
        // and 4, because it picks the part at index number - 1.
        TComponent* quad = project->cacheLibrary->FindComponent("QUAD");
        TGraphicsPartItem* part = quad->parts.at(number - 1)->CreatePartItem();
        part->componentName = "QUAD";
        // Parts that share a componentId make up one component, so four parts with id 2 give one
        // package. Id 0 stands for no component.
        part->componentId = id;
        part->packageName = package;
        // The RefDes is "DA" followed by the id, so id 2 gives "DA2". The tests compare the board
        // package's RefDes against this.
        part->SetRefDes(QStringLiteral("DA%1").arg(id));
        part->SetValue("quad");
        // Spreads the parts so they do not overlap: 20 mm per part number in x and 20 mm per id in
        // y. Part 1 with id 3 lands at (20 mm, 60 mm).
        part->setPos(number * 20 * mm, id * 20 * mm);
        // Each QUAD part has exactly one pin, so the first pin is the one wired to the net.
        TGraphicsPinItem* pin = part->PinItems().first();
        auto* wire = new TGraphicsNetItem(nullptr);
        wire->SetPoint1(pin->scenePos());
        wire->SetPoint2(pin->scenePos() + QPointF(5 * mm, 0));
        // Linking the wire to the pin is what gives the pin the wire's net. An unlinked wire would
        // leave the pin without a net.
        wire->LinkToFirst(pin);
        wire->SetNet(net);
        Draw(part);
        Draw(wire);
        return part;
    }

    void Draw(TGraphicsItem* item)
    {
        // The item goes through the schematic editor when there is one, otherwise straight into
        // the first page's item list.
        if (sheet)
            sheet->Draw(item);
        else
            project->schematic->pages.first()->items << item;
    }

    TGraphicsNetTieSchItem* SheetTie(int id, QString const& net1, QString const& net2)
    {
        auto* tie = new TGraphicsNetTieSchItem(nullptr);
        // `cid` is the id the board matches against a board tie's `cid`. A sheet tie with id 0
        // gets no board tie.
        tie->cid = id;
        Draw(tie);
        int k = 0;
        // `k` picks net1 for the first pin and net2 for the second. Each wire runs 5 mm down from
        // its pin and is linked to it.
        for (TGraphicsPinItem* pin : {tie->pin1, tie->pin2}) {
            auto* wire = new TGraphicsNetItem(nullptr);
            wire->SetPoint1(pin->scenePos());
            wire->SetPoint2(pin->scenePos() + QPointF(0, 5 * mm));
            wire->LinkToFirst(pin);
            wire->SetNet(k++ == 0 ? net1 : net2);
            Draw(wire);
        }
        return tie;
    }

    TGraphicsPackageItem* BoardPackage(quint16 id, QPointF const& at = QPointF())
    {
        // Asks ProjectGenerator for the four-pad package again and makes an unparented item from
        // it. The caller then sets the component id; id 0 marks a package placed straight on the
        // board.
        TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(*project, 4)->CreatePackageItem(nullptr);
        package->componentId = id;
        package->setPos(at);
        editor->Draw(package);
        return package;
    }

    TGraphicsNetTiePcbItem* BoardTie(int id)
    {
        auto* tie = new TGraphicsNetTiePcbItem(nullptr);
        tie->cid = id;
        editor->Draw(tie);
        return tie;
    }

    QList<TGraphicsPackageItem*> Packages() const
    {
        QList<TGraphicsPackageItem*> found;
        // Only items the editor shows as packages are listed, which makes the static_cast to a
        // package item valid.
        for (TGraphicsItem* item : editor->Shown(Selvane::ItemPackage))
            found << static_cast<TGraphicsPackageItem*>(item);
        return found;
    }

    TGraphicsPackageItem* PackageOf(quint16 id) const
    {
        // Returns the first shown package with the id, or null. The tests use null to check that a
        // package was deleted or never made.
        for (TGraphicsPackageItem* package : Packages())
            if (package->componentId == id)
                return package;
        return nullptr;
    }

    int Ties(int id) const
    {
        int n = 0;
        // The comparison adds 1 for each shown board tie with the id, so the result counts
        // duplicates too.
        for (TGraphicsItem* item : editor->Shown(Selvane::ItemNetTiePcb))
            n += static_cast<TGraphicsNetTiePcbItem*>(item)->cid == id;
        return n;
    }
};

// A rectangle item of the size with its bounding rectangle at its origin.
TGraphicsRectItem* Box(double w, double h, QList<TGraphicsItem*>& items)
{
    auto* box = new TGraphicsRectItem(nullptr);
    // A zero pen width keeps the box's scene bounding rectangle at w by h, which the packer checks
    // measure.
    box->SetPenWidth(0);
    box->SetSize(float(w), float(h));
    items << box;
    return box;
}

QString Rect(QRectF const& r)
{
    // Gives the edges with two decimals. A 100 by 100 box whose top-left corner is at (-100, -215)
    // prints as "x -100.00..0.00 y -215.00..-115.00".
    return QStringLiteral("x %1..%2 y %3..%4").arg(r.left(), 0, 'f', 2).arg(r.right(), 0, 'f', 2).arg(r.top(), 0, 'f', 2).arg(r.bottom(), 0, 'f', 2);
}

} // namespace

class TestBoardSync : public QObject
{
    Q_OBJECT
private slots:
    // The pad nets of one component: rat lines that come back the same stay (the same lines), and
    // after a pin changes net the board's lines are those a fresh build makes, pad by pad.
    void padNetsKeepUnchangedLinesAndMatchAFreshBuild()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("g.kpr"));
        TSchPage* page = ProjectGenerator::FillSyncProject(project, 30, 7);
        // The board only follows a schematic that is set as the edited one. It is cleared again
        // after the board editor's scope ends.
        project.editorSchematic = project.schematic;
        TBoard* board = project.CreateBoard("PCB");
        {
            TBoardEditorStandIn editor(board);
            QGraphicsScene* scene = editor.workspace.scene();
            // An empty id list makes the board sync every component.
            board->SynchronizeComponents({});
            const QList<TGraphicsRatLineItem*> before = RatLinesOf(scene);
            const QStringList lists = RatLists(scene);
            QVERIFY(!before.isEmpty());
            // Every rat line is marked, so a later list of marks shows whether the same objects
            // survived or were replaced.
            MarkItems(before);

            // The schematic has not changed, so updating component 1 must keep every marked line,
            // 1 to n, and give the same line listing.
            board->UpdatePadNets({1}, false);
            QCOMPARE(Sorted(MarksOf(RatLinesOf(scene))), AllMarks(before.size()));
            QCOMPARE(RatLists(scene), lists);

            auto* part = First<TGraphicsPartItem>(page->items, Selvane::ItemPart);
            QCOMPARE(part->componentId, quint16(1));
            TGraphicsPinItem* pin = part->PinItems().first();
            // Picks whichever of S0 and S1 the pin is not on, so the net always really changes.
            const QString moved = pin->Net() == "S0" ? "S1" : "S0";
            // A pin's net comes from the wire section linked to it, so the net is set on that
            // section.
            pin->linkedSection->SetNet(moved);
            board->UpdatePadNets({1}, false);
            TGraphicsPadItem* pad = nullptr;
            for (TGraphicsItem* item : editor.Shown(Selvane::ItemPackage))
                if (static_cast<TGraphicsPackageItem*>(item)->componentId == 1)
                    pad = static_cast<TGraphicsPackageItem*>(item)->PadItem(pin->Number());
            QVERIFY(pad);
            QCOMPARE(pad->Net(), moved);
            const QStringList updated = RatLists(scene);
            // Dropping every rat line and rebuilding them with UpdateRats gives a fresh build. The
            // incremental update must match it line for line.
            DeleteRatLines(scene);
            board->UpdateRats();
            QCOMPARE(updated, RatLists(scene));
        }
        project.editorSchematic = nullptr;
    }

    // QtTest calls cleanup after each test function and after each data row. Removing the tie
    // settings written by netTieSizesFromTheSettings leaves the defaults for whatever runs next.
    void cleanup()
    {
        QSettings* store = TSettings::Store();
        store->remove("ProjectFabrin/SchematicEditor/Tools/TieSize");
        store->remove("ProjectFabrin/SchematicEditor/Tools/TieWire");
    }

    void itemsWithoutAPartOrTieAreDeleted()
    {
        Synced synced;
        synced.Part(1, 1, "N1");
        synced.BoardPackage(5);
        synced.BoardPackage(0);
        synced.BoardTie(9);
        synced.BoardTie(0);
        synced.SheetTie(3, "N1", "N2");
        // Package 5 and board tie 9 have nothing on the sheet and go. Package 1 is made for part
        // 1, and board tie 3 for sheet tie 3. Items of id 0 stay because they belong to no
        // component.
        synced.board->SynchronizeComponents({});
        QVERIFY(synced.PackageOf(1));
        QVERIFY(!synced.PackageOf(5));
        QVERIFY(synced.PackageOf(0));
        QCOMPARE(synced.Ties(9), 0);
        QCOMPARE(synced.Ties(0), 1);
        QCOMPARE(synced.Ties(3), 1);
    }

    void aListLimitsTheWork()
    {
        Synced synced;
        synced.Part(1, 8, "N1");
        TGraphicsPackageItem* other = synced.BoardPackage(8);
        other->SetRefDes("KEPT");
        MarkItem(other);
        synced.BoardPackage(7);
        synced.BoardPackage(6);
        // Only id 7 is looked at. Package 7 goes, but package 6 stays even though it has no part
        // either. Package 8 keeps both its object and its RefDes "KEPT" instead of becoming "DA8".
        synced.board->SynchronizeComponents({7});
        QVERIFY(!synced.PackageOf(7));
        QCOMPARE(MarkOf(synced.PackageOf(8)), 1);
        QCOMPARE(other->refDes, QString("KEPT"));
        QVERIFY(synced.PackageOf(6));
    }

    void withoutTheSchematicEditorNothingChanges()
    {
        Synced synced(false);
        synced.Part(1, 1, "N1");
        TGraphicsPackageItem* package = synced.BoardPackage(1);
        synced.BoardPackage(5);
        // The schematic is not open in an editor, so syncing neither deletes package 5 nor sets
        // pad nets.
        synced.board->SynchronizeComponents({});
        QCOMPARE(synced.Packages().size(), 2);
        QVERIFY(package->PadItem("1")->Net().isEmpty());
        // With its second argument true, UpdatePadNets brings the net and the RefDes across even
        // without the schematic editor.
        synced.board->UpdatePadNets({1}, true);
        QCOMPARE(package->PadItem("1")->Net(), QString("N1"));
        QCOMPARE(package->refDes, QString("DA1"));
    }

    void fourPartsMakeOnePackage()
    {
        Synced synced;
        // All four parts share id 2, so they add up to one component. Part n's pin reaches pad n
        // through the assignation and carries net Nn.
        for (int n = 1; n <= 4; ++n)
            synced.Part(n, 2, QStringLiteral("N%1").arg(n));
        synced.board->SynchronizeComponents({});
        QCOMPARE(synced.Packages().size(), 1);
        TGraphicsPackageItem* package = synced.PackageOf(2);
        QVERIFY(package);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(package->PadItem(QString::number(n))->Net(), QStringLiteral("N%1").arg(n));
        QCOMPARE(package->refDes, QString("DA2"));
        QCOMPARE(package->value, QString("quad"));
    }

    void missingPackageMakesNoneAndAnExistingOneIsRenamed()
    {
        Synced synced;
        synced.Part(1, 3, "N1", "NOWHERE");
        // "NOWHERE" names no package, so the board has nothing to draw and makes no package.
        synced.board->SynchronizeComponents({});
        QVERIFY(synced.Packages().isEmpty());

        TGraphicsPackageItem* existing = synced.BoardPackage(3);
        existing->PadItem("2")->SetNet("KEEP");
        const int children = existing->childItems().size();
        MarkItem(existing);
        // The existing package of id 3 takes the new name but stays the same object (its mark is
        // 1). It keeps the same number of children, so its pads were not rebuilt, and pad 2 keeps
        // "KEEP".
        synced.board->SynchronizeComponents({});
        QCOMPARE(MarkOf(synced.PackageOf(3)), 1);
        QCOMPARE(existing->packageName, QString("NOWHERE"));
        QCOMPARE(existing->childItems().size(), children);
        QCOMPARE(existing->PadItem("2")->Net(), QString("KEEP"));
    }

    // A package placed straight on the board (id 0, a mounting hole) belongs to no component: a
    // part without a component id neither takes it over nor gets a package of its own.
    void packageOfIdZeroIsNeverMatched()
    {
        Synced synced;
        synced.Part(1, 0, "N1");
        TGraphicsPackageItem* hole = synced.BoardPackage(0);
        hole->SetRefDes("H1");
        const QString name = hole->packageName;
        MarkItem(hole);
        // A second sync must not change anything the first one left.
        for (int round = 0; round < 2; ++round)
            synced.board->SynchronizeComponents({});
        synced.board->UpdatePadNets({0}, true);
        // The only package is the marked hole, so no package was made for the part of id 0.
        QCOMPARE(MarksOf(synced.Packages()), QList<int>({1}));
        QCOMPARE(hole->refDes, QString("H1"));
        QCOMPARE(hole->packageName, name);
        // Updating the pad nets of id 0 leaves every pad of the hole without a net.
        for (TGraphicsPadItem* pad : hole->PadItems(false))
            QVERIFY(pad->Net().isEmpty());
    }

    // A net tie of id 0 has no partner: a board tie of id 0 (placed straight on the board) keeps
    // its pads' nets whatever sheet ties of id 0 there are, and a sheet tie of id 0 gets no board
    // tie of its own.
    void netTieOfIdZeroIsNeverMatched_data()
    {
        QTest::addColumn<bool>("boardTie");
        QTest::addColumn<int>("sheetTies");
        QTest::newRow("board tie and sheet tie") << true << 1;
        QTest::newRow("board tie and two sheet ties") << true << 2;
        QTest::newRow("two sheet ties, no board tie") << false << 2;
    }
    void netTieOfIdZeroIsNeverMatched()
    {
        QFETCH(bool, boardTie);
        QFETCH(int, sheetTies);
        Synced synced;
        TGraphicsNetTiePcbItem* tie = boardTie ? synced.BoardTie(0) : nullptr;
        if (tie) {
            tie->pad1->SetNet("OWN1");
            tie->pad2->SetNet("OWN2");
        }
        for (int k = 0; k < sheetTies; ++k)
            synced.SheetTie(0, QStringLiteral("S%1A").arg(k), QStringLiteral("S%1B").arg(k));
        // Two sync rounds, then an update of id 0's pad nets. The board tie count of id 0 must
        // stay as it was, 1 or 0, whatever the number of sheet ties of id 0.
        for (int round = 0; round < 2; ++round)
            synced.board->SynchronizeComponents({});
        synced.board->UpdatePadNets({0}, true);
        QCOMPARE(synced.Ties(0), boardTie ? 1 : 0);
        if (tie) {
            QCOMPARE(tie->pad1->Net(), QString("OWN1"));
            QCOMPARE(tie->pad2->Net(), QString("OWN2"));
        }
    }

    // A package redrawn because its component's footprint changed shows its RefDes and value as
    // it did, whatever the board's defaults.
    void redrawnPackageKeepsItsTextVisibility_data()
    {
        QTest::addColumn<bool>("refDesShown");
        QTest::addColumn<bool>("valueShown");
        QTest::newRow("RefDes hidden, value shown") << false << true;
        QTest::newRow("both shown") << true << true;
        QTest::newRow("both hidden") << false << false;
    }
    void redrawnPackageKeepsItsTextVisibility()
    {
        QFETCH(bool, refDesShown);
        QFETCH(bool, valueShown);
        Synced synced;
        // Builds a two-pad package. The part of id 3 switches to it from the four pads the board
        // package was drawn with.
        ProjectGenerator::BoardPackage(*synced.project, 2);
        const QString twoPads = ProjectGenerator::PackageName(2);
        TGraphicsPackageItem* package = synced.BoardPackage(3);
        package->SetRefDesVisible(refDesShown);
        package->SetValueVisible(valueShown);
        synced.Part(1, 3, "N1", twoPads);
        MarkItem(package);
        // The package stays the same object (its mark is 1), but it is redrawn with two pads. The
        // visibility flags and the shown text items must still match what was set before.
        synced.board->SynchronizeComponents({});
        QCOMPARE(MarkOf(synced.PackageOf(3)), 1);
        QCOMPARE(package->packageName, twoPads);
        QCOMPARE(package->PadItems(false).size(), 2);
        QCOMPARE(package->refDesVisible, refDesShown);
        QCOMPARE(package->valueVisible, valueShown);
        // The text items are checked only where the redrawn package has them.
        if (package->refDesText)
            QCOMPARE(package->refDesText->isVisible(), refDesShown);
        if (package->valueText)
            QCOMPARE(package->valueText->isVisible(), valueShown);
    }

    void padsWithoutAnAssignedPinKeepTheirNets()
    {
        Synced synced;
        // Only part 1 of QUAD is drawn, so no pin on the sheet reaches pad 4, and pad 4's own net
        // "OWN" survives the sync.
        synced.Part(1, 4, "N1");
        TGraphicsPackageItem* package = synced.BoardPackage(4);
        package->PadItem("4")->SetNet("OWN");
        synced.board->SynchronizeComponents({});
        QCOMPARE(package->PadItem("1")->Net(), QString("N1"));
        QCOMPARE(package->PadItem("4")->Net(), QString("OWN"));
    }

    void netTieSizesFromTheSettings_data()
    {
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<double>("pad");
        QTest::addColumn<double>("bridge");
        // Pads are 1 mm by default. The rows expect 0.1 mm for a setting below that and 100 mm for
        // one above, while the bridge width stays at 0.5 mm in every row.
        QTest::newRow("defaults") << QVariant() << mm << 0.5 * mm;
        QTest::newRow("too small") << QVariant(0.05) << 0.1 * mm << 0.5 * mm;
        QTest::newRow("too large") << QVariant(250) << 100 * mm << 0.5 * mm;
    }

    void netTieSizesFromTheSettings()
    {
        QFETCH(QVariant, size);
        QFETCH(double, pad);
        QFETCH(double, bridge);
        // The defaults row writes nothing. cleanup clears the key after each row, so that row sees
        // an empty store.
        if (size.isValid())
            TSettings::Store()->setValue("ProjectFabrin/SchematicEditor/Tools/TieSize", size);
        Synced synced;
        synced.SheetTie(5, "A", "B");
        synced.board->SynchronizeComponents({});
        QList<TGraphicsItem*> ties = synced.editor->Shown(Selvane::ItemNetTiePcb);
        QCOMPARE(ties.size(), 1);
        auto* tie = static_cast<TGraphicsNetTiePcbItem*>(ties.first());
        // The sizes are compared within 1e-4 because they are floating point.
        QVERIFY(std::fabs(tie->PadSize() - pad) < 1e-4);
        QVERIFY(std::fabs(tie->width - bridge) < 1e-4);
        QCOMPARE(tie->pad1->Net(), QString("A"));
        QCOMPARE(tie->pad2->Net(), QString("B"));
    }

    void packerExamples_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("side");
        QTest::addColumn<QStringList>("places");
        // The places are read from the packed block's bottom-right corner. Two boxes stack in one
        // column with a 15-unit gap; with three, the second sits 15 left of the first and the
        // third goes below.
        QTest::newRow("two") << 2 << 212.13 << QStringList{"x -100.00..0.00 y -215.00..-115.00", "x -100.00..0.00 y -100.00..0.00"};
        QTest::newRow("three") << 3 << 259.81
                               << QStringList{"x -100.00..0.00 y -215.00..-115.00", "x -215.00..-115.00 y -215.00..-115.00",
                                              "x -100.00..0.00 y -100.00..0.00"};
    }

    void packerExamples()
    {
        QFETCH(int, count);
        QFETCH(double, side);
        QFETCH(QStringList, places);
        TBoard board("PCB");
        Items items;
        for (int i = 0; i < count; ++i)
            Box(100, 100, items.list);
        // Placement moves the items in place and returns the rectangle they cover. Only its width
        // is checked against `side`.
        const QRectF r = board.Placement(items.list);
        QVERIFY(std::fabs(r.width() - side) < 0.01);
        // Moves the returned rectangle's bottom-right corner to the origin, so `places` do not
        // depend on where the packer put the block.
        const QPointF shift(-(r.x() + r.width()), -(r.y() + r.height()));
        QStringList placed;
        for (TGraphicsItem* item : items.list)
            placed << Rect(item->sceneBoundingRect().translated(shift));
        QCOMPARE(placed, places);
    }

    void packerStartsARowForAWideItem()
    {
        TBoard board("PCB");
        Items items;
        TGraphicsRectItem* wide = Box(1000, 10, items.list);
        Box(10, 20, items.list);
        // The returned rectangle is ignored; the test reads the items' own new positions.
        board.Placement(items.list);
        const QRectF small = items.list.at(1)->sceneBoundingRect();
        const QRectF big = wide->sceneBoundingRect();
        QCOMPARE(small.right(), 0.0);
        QCOMPARE(big.right(), 0.0);
        // The wide one opens a new row below the small one, which was higher and went first.
        QVERIFY(big.top() >= small.bottom() + 15 - 1e-3);
    }

    void packerEndsOnItemsWithoutAHeight_data()
    {
        QTest::addColumn<double>("height");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }

    void packerEndsOnItemsWithoutAHeight()
    {
        QFETCH(double, height);
        TBoard board("PCB");
        Items items;
        Box(50, 50, items.list);
        TGraphicsRectItem* flat = Box(30, 30, items.list);
        // Sets the rectangle directly to give the middle box a height of zero, NaN or infinity,
        // bypassing SetSize.
        flat->rect = QRectF(0, 0, 30, height);
        Box(20, 20, items.list);
        const QRectF r = board.Placement(items.list);
        // The packer must still finish with finite numbers for the rectangle and for every item
        // position.
        QVERIFY(std::isfinite(r.x()) && std::isfinite(r.height()));
        for (TGraphicsItem* item : items.list)
            QVERIFY(std::isfinite(item->pos().x()) && std::isfinite(item->pos().y()));
        // The flat box must still be placed and not left at the origin.
        QVERIFY(flat->pos() != QPointF());
    }

    // Moved by the user, a package keeps its place; the untouched ones are packed with the new.
    void aMovedPackageKeepsItsPlace()
    {
        Synced synced;
        synced.Part(1, 1, "N1");
        // All three parts are part 1 of QUAD, but their ids differ, so each gets its own package.
        synced.Part(1, 2, "N2");
        synced.Part(1, 3, "N3");
        synced.board->SynchronizeComponents({});
        TGraphicsPackageItem* moved = synced.PackageOf(1);
        QVERIFY(moved->isNew);
        // Moving a package clears its isNew flag. That is what keeps it out of later packing.
        moved->Move(QPointF(500 * mm, 500 * mm) - moved->scenePos());
        QVERIFY(!moved->isNew);
        const QPointF put = moved->scenePos();
        synced.Part(1, 4, "N4");
        // Syncing again for the new id 4 must leave the moved package where it was. Packages 2, 3
        // and 4, all still new, are packed together at x ≤ 0 and y ≤ 0, away from it.
        synced.board->SynchronizeComponents({});
        QCOMPARE(moved->scenePos(), put);
        QRectF block;
        for (quint16 id : {2, 3, 4}) {
            TGraphicsPackageItem* package = synced.PackageOf(id);
            QVERIFY(package->isNew);
            block = block.united(package->sceneBoundingRect());
        }
        QVERIFY(block.right() <= 1e-3 && block.bottom() <= 1e-3);
        QVERIFY(!block.contains(put));

        TGraphicsPackageItem* set = synced.PackageOf(2);
        // Setting a package's geometry also clears isNew, just as a move does.
        set->SetGeometry(QPolygonF() << QPointF(-700 * mm, 0));
        QVERIFY(!set->isNew);
    }

    void fragmentNetsComeFromThePads()
    {
        Synced synced;
        auto* lonely = new TGraphicsWireItem(nullptr);
        lonely->SetPoint2({10 * mm, 0});
        lonely->SetNet("STALE");
        // This wire is linked to no pad, so its net "STALE" must be cleared.
        synced.editor->Draw(lonely);
        auto* via = new TGraphicsViaItem(nullptr);
        via->SetNet("VIA");
        // A via keeps its own net "VIA", since fragment nets change only wires here.
        synced.editor->Draw(via);
        TGraphicsPackageItem* package = synced.BoardPackage(0, {50 * mm, 50 * mm});
        package->PadItem("1")->SetNet("P");
        auto* joined = new TGraphicsWireItem(nullptr);
        joined->SetPoint1(package->PadItem("1")->scenePos());
        joined->SetPoint2({0, 50 * mm});
        // This wire is linked to pad 1, so it takes the pad's net "P".
        joined->LinkToFirst(package->PadItem("1"));
        synced.editor->Draw(joined);
        synced.board->UpdateFragmentNets();
        QVERIFY(lonely->Net().isEmpty());
        QCOMPARE(via->Net(), QString("VIA"));
        QCOMPARE(joined->Net(), QString("P"));
    }
};

int main(int argc, char** argv)
{
    // The application object is made before the tests run. QTest::qExec then runs each private
    // slot, with each _data slot feeding rows to its test.
    TApplication app(argc, argv);
    TestBoardSync test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boardSync.moc"
