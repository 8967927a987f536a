/*
 * Tests the property commands for pads and vias: width, height, shape, side, type, mask and paste
 * openings and clearances, pad name and number. The Pad helper makes a pad of a given shape and
 * size in millimetres, single-layer on top when asked; Size reads a rect back in millimetres. Each
 * command is built on a selection, keeps only the items it applies to and records their old values
 * when built. The tests check that filter, then redo, undo and merging on a QUndoStack.
 */
#include "properties/commands/TCmdMaskClearance.h"
#include "properties/commands/TCmdMaskEn.h"
#include "properties/commands/TCmdPadHeight.h"
#include "properties/commands/TCmdPadName.h"
#include "properties/commands/TCmdPadNumber.h"
#include "properties/commands/TCmdPadShape.h"
#include "properties/commands/TCmdPadSide.h"
#include "properties/commands/TCmdPadType.h"
#include "properties/commands/TCmdPadWidth.h"
#include "properties/commands/TCmdPasteClearance.h"
#include "properties/commands/TCmdPasteEn.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "application/TApplication.h"
#include "tests/support/ApplicationFonts.h"
#include "application/TSettings.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Scene units per millimetre; sizes and clearances are written as n * mm.
constexpr double mm = 11.811023622047244;

// Without smd the pad keeps its default through-hole layers; smd puts both layers on Top.
std::unique_ptr<TGraphicsPadItem> Pad(int shape, double w, double h, bool smd = false)
{
    auto pad = std::make_unique<TGraphicsPadItem>();
    pad->padShape = shape;
    pad->SetSize(w * mm, h * mm);
    if (smd)
        pad->fromLayer = pad->toLayer = Selvane::Top;
    return pad;
}

// Pads are passed here as well as vias; dividing the rect by mm turns a 2 × 1 mm pad back into
// QSizeF(2, 1).
QSizeF Size(TGraphicsViaItem const& item)
{
    return item.rect.size() / mm;
}

} // namespace

class TestPadCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ApplicationFonts::Load()); }
    void init() { TSettings::Store()->clear(); }

    // Commands take millimetres: width 1.5 is stored as 1.5 * mm = 17.7165…, while oldValues keeps
    // the scene width 2 * mm. Clearances are floats, so expected values are cast to float before
    // comparing.
    void lengthsAreTakenInMillimetres()
    {
        auto pad = Pad(TGraphicsPadItem::PadRect, 2, 1);
        TCmdPadWidth width({pad.get()}, 1.5);
        QCOMPARE(width.value, 17.716535433070867);
        QCOMPARE(width.oldValues, QList<double>{2 * mm});
        TCmdMaskClearance mask({pad.get()}, 0.1);
        mask.redo();
        QCOMPARE(pad->maskClearance, float(0.1 * mm));
        TCmdPasteClearance paste({pad.get()}, 0.07);
        paste.redo();
        QCOMPARE(pad->pasteClearance, float(0.07 * mm));
        paste.undo();
        mask.undo();
        QCOMPARE(pad->maskClearance, TGraphicsPadItem::DefaultClearance);
        QCOMPARE(pad->pasteClearance, TGraphicsPadItem::DefaultClearance);
    }

    // Rows: a rectangle's height or width changes alone; a round pad takes the new value on both
    // sides; an obround 1 × 2 given width 1.5 becomes 1.5 × 3, the height scaled with the width.
    void sizeFollowsTheShapeRuleAndUndoRestoresIt_data()
    {
        QTest::addColumn<bool>("height");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QSizeF>("before");
        QTest::addColumn<double>("value");
        QTest::addColumn<QSizeF>("after");
        QTest::addRow("height of a rectangle") << true << int(TGraphicsPadItem::PadRect) << QSizeF(2, 1) << 3.0 << QSizeF(2, 3);
        QTest::addRow("height of a round pad") << true << int(TGraphicsPadItem::PadRound) << QSizeF(2, 2) << 3.0 << QSizeF(3, 3);
        QTest::addRow("width of a rectangle") << false << int(TGraphicsPadItem::PadRect) << QSizeF(2, 1) << 3.0 << QSizeF(3, 1);
        QTest::addRow("width of an obround pad") << false << int(TGraphicsPadItem::PadObround) << QSizeF(1, 2) << 1.5 << QSizeF(1.5, 3);
    }

    void sizeFollowsTheShapeRuleAndUndoRestoresIt()
    {
        QFETCH(bool, height);
        QFETCH(int, shape);
        QFETCH(QSizeF, before);
        QFETCH(double, value);
        QFETCH(QSizeF, after);
        auto pad = Pad(shape, before.width(), before.height());
        std::unique_ptr<QUndoCommand> cmd;
        if (height)
            cmd.reset(new TCmdPadHeight({pad.get()}, value));
        else
            cmd.reset(new TCmdPadWidth({pad.get()}, value));
        QCOMPARE(Size(*pad), before); // building changes nothing
        cmd->redo();
        QCOMPARE(Size(*pad), after);
        cmd->undo();
        QCOMPARE(Size(*pad), before);
    }

    // Rect 2 × 1 made round becomes 2 × 2; undo restores the exact 2 × 1 in both the rect and the
    // drawn path's bounds, and redo goes back to 2 × 2.
    void shapeUndoGivesBackTheExactSize()
    {
        auto pad = Pad(TGraphicsPadItem::PadRect, 2, 1);
        TCmdPadShape cmd({pad.get()}, TGraphicsPadItem::PadRound);
        cmd.redo();
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRound));
        QCOMPARE(Size(*pad), QSizeF(2, 2));
        cmd.undo();
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRect));
        QCOMPARE(Size(*pad), QSizeF(2, 1));
        QCOMPARE(pad->padPath.boundingRect().size() / mm, QSizeF(2, 1));
        cmd.redo();
        QCOMPARE(Size(*pad), QSizeF(2, 2));
    }

    // A second width command on the same pads in the same order merges into the first step,
    // leaving one step with the latest value; the round pad takes 4 on both sides.
    void widthCommandsOnTheSamePadsMerge()
    {
        auto a = Pad(TGraphicsPadItem::PadRect, 2, 1);
        auto b = Pad(TGraphicsPadItem::PadRound, 1, 1);
        QUndoStack stack;
        stack.push(new TCmdPadWidth({a.get(), b.get()}, 3));
        stack.push(new TCmdPadWidth({a.get(), b.get()}, 4));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(Size(*a), QSizeF(4, 1));
        QCOMPARE(Size(*b), QSizeF(4, 4));
        // Another order is another selection: a step of its own.
        stack.push(new TCmdPadWidth({b.get(), a.get()}, 5));
        QCOMPARE(stack.count(), 2);
        // After the merge one undo is enough to reach the sizes from before the first push: 2 × 1
        // and 1 × 1.
        stack.undo();
        stack.undo();
        QCOMPARE(Size(*a), QSizeF(2, 1));
        QCOMPARE(Size(*b), QSizeF(1, 1));
    }

    // Only the top pad is kept: the bottom pad is already on the requested side and the
    // through-hole pad is not single-layer.
    void sideSkipsThroughHolePadsAndPadsAlreadyThere()
    {
        auto top = Pad(TGraphicsPadItem::PadRect, 2, 1, true);
        auto bottom = Pad(TGraphicsPadItem::PadRect, 2, 1, true);
        bottom->fromLayer = bottom->toLayer = Selvane::Bottom;
        auto through = Pad(TGraphicsPadItem::PadRound, 2, 2);
        TCmdPadSide cmd({top.get(), bottom.get(), through.get()}, Selvane::Bottom);
        QCOMPARE(cmd.items, QList<TGraphicsPadItem*>{top.get()});
        cmd.redo();
        QCOMPARE(top->fromLayer, int(Selvane::Bottom));
        QCOMPARE(top->toLayer, int(Selvane::Bottom));
        // The through-hole pad keeps its Top to Bottom span.
        QCOMPARE(through->fromLayer, int(Selvane::Top));
        QCOMPARE(through->toLayer, int(Selvane::Bottom));
        cmd.undo();
        QCOMPARE(top->fromLayer, int(Selvane::Top));
        QCOMPARE(top->toLayer, int(Selvane::Top));
        QCOMPARE(bottom->fromLayer, int(Selvane::Bottom));
    }

    // Each recorded pair differs for the through-hole pad and is equal for the top-only pad; undo
    // sets the through-hole pad back to Top to Bottom, and the pad that was single-layer stays so.
    void typeRecordsWhetherEachPadWasSingleLayer()
    {
        auto through = Pad(TGraphicsPadItem::PadRound, 2, 2);
        auto smd = Pad(TGraphicsPadItem::PadRect, 2, 1, true);
        TCmdPadType cmd({through.get(), smd.get()}, true);
        QCOMPARE(cmd.oldValues.size(), 2);
        QVERIFY(cmd.oldValues.at(0).first != cmd.oldValues.at(0).second);
        QVERIFY(cmd.oldValues.at(1).first == cmd.oldValues.at(1).second);
        cmd.redo();
        QVERIFY(through->IsSMD());
        cmd.undo();
        QCOMPARE(through->fromLayer, int(Selvane::Top));
        QCOMPARE(through->toLayer, int(Selvane::Bottom));
        QVERIFY(smd->IsSMD());
    }

    // A single-layer pad on the side away from its package's, made through-hole and undone, comes
    // back on its own side; so do the layers of a pad that spans inner layers only.
    void typeUndoGivesBackThePadsOwnLayers_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("smd");
        QTest::addRow("bottom pad made through-hole") << int(Selvane::Bottom) << int(Selvane::Bottom) << false;
        QTest::addRow("inner pad made single-layer") << int(Selvane::Inner1) << int(Selvane::Inner2) << true;
    }

    // The pad is a child of a package on the top side; rows check that a bottom-only pad made
    // through-hole, and an Inner1 to Inner2 pad made single-layer, each come back to their own
    // layers on undo, not the package's side.
    void typeUndoGivesBackThePadsOwnLayers()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, smd);
        auto package = std::make_unique<TGraphicsPackageItem>(); // on the top side
        auto* pad = new TGraphicsPadItem(package.get());
        pad->fromLayer = from;
        pad->toLayer = to;
        QUndoStack stack;
        stack.push(new TCmdPadType({pad}, smd));
        QCOMPARE(pad->IsSMD(), smd);
        stack.undo();
        QCOMPARE(pad->fromLayer, from);
        QCOMPARE(pad->toLayer, to);
    }

    // The mask command keeps the via and the pad and drops the text; the paste command keeps only
    // the pad.
    void maskAndPasteOpenings()
    {
        TGraphicsViaItem via;
        auto pad = Pad(TGraphicsPadItem::PadRound, 2, 2);
        TGraphicsTextItem text;
        QList<TGraphicsItem*> selection{&via, pad.get(), &text};

        TCmdMaskEn mask(selection, false);
        QCOMPARE(mask.items, (QList<TGraphicsViaItem*>{&via, pad.get()}));
        // The via's mask is switched on after the first command is built, so the second records
        // true for both items, the pad's own default being on.
        via.maskEnabled = true;
        TCmdMaskEn open(selection, false);
        QCOMPARE(open.oldValues, (QList<bool>{true, true}));
        open.redo();
        QVERIFY(!via.maskEnabled);
        QVERIFY(!pad->maskEnabled);
        open.undo();
        QVERIFY(via.maskEnabled);
        QVERIFY(pad->maskEnabled);

        TCmdPasteEn paste(selection, false);
        QCOMPARE(paste.items, QList<TGraphicsPadItem*>{pad.get()});
        paste.redo();
        QVERIFY(!pad->pasteEnabled);
        paste.undo();
        QVERIFY(pad->pasteEnabled);

        // Clearance is also given in millimetres and stored as float on both the via and the pad.
        TCmdMaskClearance clearance(selection, 0.2);
        QCOMPARE(clearance.items.size(), 2);
        clearance.redo();
        QCOMPARE(via.maskClearance, float(0.2 * mm));
        QCOMPARE(pad->maskClearance, float(0.2 * mm));
    }

    // A via or a text handed to the name or number command is not a pad and is left alone.
    void nameAndNumberKeepPadsOnly_data()
    {
        QTest::addColumn<bool>("number");
        QTest::addRow("name") << false;
        QTest::addRow("number") << true;
    }

    void nameAndNumberKeepPadsOnly()
    {
        QFETCH(bool, number);
        TGraphicsViaItem via;
        // The via carries a net so the test can show the name and number commands leave it
        // untouched.
        via.net = QStringLiteral("GND");
        auto pad = Pad(TGraphicsPadItem::PadRound, 2, 2);
        pad->number = QStringLiteral("1");
        pad->name = QStringLiteral("A");
        TGraphicsTextItem text;
        QList<TGraphicsItem*> selection{&via, pad.get(), &text};
        std::unique_ptr<QUndoCommand> cmd;
        if (number)
            cmd.reset(new TCmdPadNumber(selection, QStringLiteral("7")));
        else
            cmd.reset(new TCmdPadName(selection, QStringLiteral("B")));
        cmd->redo();
        QCOMPARE(number ? pad->number : pad->name, number ? QStringLiteral("7") : QStringLiteral("B"));
        QCOMPARE(via.net, QStringLiteral("GND"));
        // Undo restores both texts, not only the one the row changed.
        cmd->undo();
        QCOMPARE(pad->number, QStringLiteral("1"));
        QCOMPARE(pad->name, QStringLiteral("A"));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPadCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_padCommands.moc"
