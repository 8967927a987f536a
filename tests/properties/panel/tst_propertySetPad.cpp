// The pad rows: which rows a selection shows, how the Type and Shape rows show, hide and enable the
// others, the command of every edit (run and undone), the direct change of a pad being placed, and
// the lengths in each display unit.
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "properties/commands/TCmdPadHeight.h"
#include "properties/commands/TCmdPadNumber.h"
#include "properties/commands/TCmdPadShape.h"
#include "properties/commands/TCmdPadType.h"
#include "properties/commands/TCmdPadWidth.h"
#include "properties/commands/TCmdViaDrill.h"
#include "properties/commands/TCmdViaTherm.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySetForPad.h"
#include "properties/panel/TPropertySize.h"
#include "tests/support/BoardScene.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"

#include <QtTest>

using namespace PanelRows;

namespace {

// Scene units per millimetre; every length in these tests is written as a count of mm times this
// factor.
constexpr double mm = TWorkspace::SceneUnitsPerMm;

// A loose pad of 1.5 x 1.5 mm with a 0.8 mm drill, single-layer on Top when smd.
TGraphicsPadItem* MakePad(Board& board, bool smd, QString const& number, QGraphicsItem* parent = nullptr)
{
    // With a parent, the pad belongs to that package and is not added to the board on its own.
    // Loose pads are added directly. The drill is stored as a float, so later compares cast to
    // float as well.
    auto* pad = new TGraphicsPadItem(parent);
    pad->number = number;
    pad->drill = float(0.8 * mm);
    pad->SetSize(1.5 * mm, 1.5 * mm);
    pad->SetTypeSMD(smd);
    if (!parent)
        board.Add(pad);
    return pad;
}

// A snapshot of every pad field an edit can touch; comparing two snapshots checks that undo
// restores a pad exactly.
struct PadState {
    QString number;
    QSizeF size;
    float drill;
    int from, to, shape, thermal;
    bool mask, paste;
    // QCOMPARE needs operator== to compare two snapshots.
    bool operator==(PadState const& o) const
    {
        return number == o.number && size == o.size && drill == o.drill && from == o.from && to == o.to
               && shape == o.shape && thermal == o.thermal && mask == o.mask && paste == o.paste;
    }
};

PadState StateOf(TGraphicsPadItem* pad)
{
    return {pad->number, pad->rect.size(), pad->drill, pad->fromLayer, pad->toLayer, pad->padShape, pad->thermal,
            pad->maskEnabled, pad->pasteEnabled};
}

} // namespace

class TestPropertySetPad : public QObject
{
    Q_OBJECT
private slots:
    // s: a single-layer pad, t: a through-hole pad, p: a pad of a placed package, v: a via.
    void rows_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("numberEditable");
        QTest::addColumn<bool>("typeEnabled");
        // Captions are listed in row order. Drill: and Side: carry a leading '-' depending on the
        // type: Drill for SMT, Side for through-hole, and both when the types are mixed.
        const QStringList smt{"Number:", "Size (W x H):", "Type:", "-Drill:", "Side:", "Shape:", "Thermal:", "Mask:", "Paste:"};
        const QStringList tht{"Number:", "Size (W x H):", "Type:", "Drill:", "-Side:", "Shape:", "Thermal:", "Mask:", "Paste:"};
        const QStringList mixed{"Number:", "Size (W x H):", "Type:", "-Drill:", "-Side:", "Shape:", "Thermal:", "Mask:", "Paste:"};
        QStringList placed = tht;
        // Pads of a placed package get an extra Name: row right after Number:.
        placed.insert(1, "Name:");
        QTest::addRow("one SMT pad") << "s" << "Pad" << smt << "SMT" << true << true;
        QTest::addRow("one through-hole pad") << "t" << "Pad" << tht << "THT" << true << true;
        // Pads of both types show no type, so that either choice reaches them all.
        QTest::addRow("SMT and through-hole") << "st" << "Pads" << mixed << "" << true << true;
        QTest::addRow("through-hole and SMT") << "ts" << "Pads" << mixed << "" << true << true;
        // Pads inside a placed package show THT, but their number cannot be edited and the Type
        // and Side rows are disabled.
        QTest::addRow("pads of a placed package") << "pp" << "Pads" << placed << "THT" << false << false;
        // A via is no pad, so the set gets no rows and the singular name.
        QTest::addRow("a via only") << "v" << "Pad" << QStringList() << "" << false << false;
    }
    void rows()
    {
        QFETCH(QString, selection);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(QString, type);
        QFETCH(bool, numberEditable);
        QFETCH(bool, typeEnabled);
        Board board;
        auto* package = board.Add(new TGraphicsPackageItem);
        QList<TGraphicsItem*> items;
        int n = 0;
        // Each character adds one item, numbered 1, 2, ... in selection order. The p pads are
        // children of the one package.
        for (QChar c : selection) {
            const QString number = QString::number(++n);
            if (c == 'v')
                items << board.Via({0, 0}, "N1", 0);
            else if (c == 'p')
                items << MakePad(board, false, number, package);
            else
                items << MakePad(board, c == 's', number);
        }
        TPropertySetForPad set(items);
        QCOMPARE(set.name, name);
        QCOMPARE(Captions(set), rows);
        // Without rows there is no typeRow to read, so the checks stop here.
        if (rows.isEmpty())
            return;
        QCOMPARE(set.typeRow->CurrentText(), type);
        QCOMPARE(set.numberRow->lineEdit->editable, numberEditable);
        QCOMPARE(set.typeRow->editor->isEnabled(), typeEnabled);
        // The Side row follows the Type row's enabled state.
        QCOMPARE(set.sideRow->editor->isEnabled(), typeEnabled);
        // nameRow exists only when package pads are selected, and even then it cannot be edited.
        if (set.nameRow)
            QVERIFY(!set.nameRow->lineEdit->editable);
    }

    void differentNumbersShowNoneAndTypedOneGoesToAll()
    {
        Board board;
        TGraphicsPadItem* a = MakePad(board, true, "1");
        TGraphicsPadItem* b = MakePad(board, true, "2");
        TPropertySetForPad set({a, b});
        SetCommands taken(&set);
        // Two different numbers leave the label empty.
        QCOMPARE(set.numberRow->lineEdit->label->text(), QString());
        Type(set.numberRow, "7");
        // One command carries the typed number to both pads, and undo gives each pad its own
        // number back.
        QVERIFY(taken.Single<TCmdPadNumber>());
        taken.RedoAll();
        QCOMPARE(a->number, QString("7"));
        QCOMPARE(b->number, QString("7"));
        taken.UndoAll();
        QCOMPARE(a->number, QString("1"));
        QCOMPARE(b->number, QString("2"));
    }

    // Each edit of placed pads: the commands in order, their values, and the rows it shows, hides
    // or enables; every command is run and undone.
    void editsOfPlacedPads_data()
    {
        // smd is the pads' starting type, so the THT row starts from SMT pads and the drill row
        // from THT pads.
        QTest::addColumn<bool>("smd");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("shown");
        const QStringList smtRows{"Number:", "Size (W x H):", "Type:", "-Drill:", "Side:", "Shape:", "Thermal:", "Mask:", "Paste:"};
        const QStringList thtRows{"Number:", "Size (W x H):", "Type:", "Drill:", "-Side:", "Shape:", "Thermal:", "Mask:", "Paste:"};
        // The type command's flag is read as 1 for SMT and 0 for THT.
        QTest::addRow("THT") << true << "type" << "THT" << QStringList{"type 0"} << thtRows;
        QTest::addRow("SMT") << false << "type" << "SMT" << QStringList{"type 1"} << smtRows;
        QTest::addRow("drill") << false << "drill" << "0.5" << QStringList{"drill 0.5"} << thtRows;
        QTest::addRow("side") << true << "side" << "Bottom" << QStringList{"side"} << smtRows;
        QTest::addRow("Rectangle") << true << "shape" << "Rectangle" << QStringList{"shape 5"} << smtRows;
        // Obround doubles the height of the 1.5 mm round pad: a shape command comes first, then a
        // height command of 3 mm.
        QTest::addRow("Obround") << true << "shape" << "Obround" << QStringList{"shape 4", "height 3"} << smtRows;
        // On a round pad a width of 1.2 mm is sent as the height too, keeping the pad round.
        QTest::addRow("width of a round pad") << true << "width" << "1.2" << QStringList{"width 1.2", "height 1.2"}
                                              << smtRows;
        // The Thermal entry No is sent as the value 2.
        QTest::addRow("thermal No") << true << "thermal" << "No" << QStringList{"thermal 2"} << smtRows;
        // Unchecking Mask or Paste emits a command of a type not named below, counted as other.
        QTest::addRow("mask") << true << "mask" << "" << QStringList{"other"} << smtRows;
        QTest::addRow("paste") << true << "paste" << "" << QStringList{"other"} << smtRows;
    }
    void editsOfPlacedPads()
    {
        QFETCH(bool, smd);
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, shown);
        Board board;
        QList<TGraphicsPadItem*> pads{MakePad(board, smd, "1"), MakePad(board, smd, "2")};
        const QList<PadState> before{StateOf(pads[0]), StateOf(pads[1])};
        TPropertySetForPad set({pads[0], pads[1]});
        SetCommands taken(&set);
        // Type, Shape, Thermal and Side are chosen by entry text; drill, width and mask or paste
        // are set through their own widgets.
        if (row == "type" || row == "shape" || row == "thermal")
            QVERIFY(Choose(row == "type" ? set.typeRow : row == "shape" ? set.shapeRow : set.thermalRow, value));
        else if (row == "drill")
            set.drillRow->spinBox->setValue(value.toDouble());
        else if (row == "side")
            QVERIFY(Choose(set.sideRow, value));
        else if (row == "width")
            set.sizeRow->widthBox->setValue(value.toDouble());
        else
            (row == "mask" ? set.maskRow : set.pasteRow)->SetCurrentState(false);

        // The emitted commands are turned into text in order, with values converted back to mm; a
        // drill of 0.5 * mm, for example, reads "drill 0.5". A command of no listed type is named
        // side on the side row and other elsewhere.
        QStringList got;
        for (TUndoCommand* command : taken.emitted) {
            if (auto* c = dynamic_cast<TCmdPadType*>(command))
                got << QString("type %1").arg(c->value ? 1 : 0);
            else if (auto* c = dynamic_cast<TCmdViaDrill*>(command))
                got << QString("drill %1").arg(c->value / mm);
            else if (auto* c = dynamic_cast<TCmdPadShape*>(command))
                got << QString("shape %1").arg(c->value.shape);
            else if (auto* c = dynamic_cast<TCmdPadWidth*>(command))
                got << QString("width %1").arg(c->value / mm);
            else if (auto* c = dynamic_cast<TCmdPadHeight*>(command))
                got << QString("height %1").arg(c->value / mm);
            else if (auto* c = dynamic_cast<TCmdViaTherm*>(command))
                got << QString("thermal %1").arg(c->value);
            else if (row == "side")
                got << "side";
            else
                got << "other";
        }
        QCOMPARE(got, commands);
        // The captions after the edit follow the new type: choosing THT takes the '-' off Drill:
        // and puts it on Side:.
        QCOMPARE(Captions(set), shown);
        if (row == "shape") {
            // Only Rectangle enables the height box. Obround shows the doubled 3 mm, while the
            // other shapes keep 1.5.
            QCOMPARE(set.sizeRow->heightBox->isEnabled(), value == "Rectangle");
            QCOMPARE(set.sizeRow->heightBox->value(), value == "Obround" ? 3.0 : 1.5);
        }

        // RedoAll applies every captured command in order so each pad shows the edit, and UndoAll
        // must then restore both snapshots exactly.
        taken.RedoAll();
        for (TGraphicsPadItem* pad : pads) {
            if (row == "type")
                QCOMPARE(pad->IsSMD(), value == "SMT");
            else if (row == "drill")
                QCOMPARE(pad->drill, float(0.5 * mm));
            else if (row == "side")
                QCOMPARE(pad->fromLayer, int(Selvane::Bottom));
            else if (row == "shape")
                QCOMPARE(pad->padShape, value == "Obround" ? 4 : 5);
            else if (row == "width")
                QCOMPARE(pad->rect.size(), QSizeF(1.2 * mm, 1.2 * mm));
            else if (row == "thermal")
                QCOMPARE(pad->thermal, 2);
            else
                QVERIFY(row == "mask" ? !pad->maskEnabled : !pad->pasteEnabled);
        }
        taken.UndoAll();
        QCOMPARE(StateOf(pads[0]), before[0]);
        QCOMPARE(StateOf(pads[1]), before[1]);
    }

    // The height box follows the shape of the pads shown, and showing it sends nothing.
    void shapeShown_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("heightEnabled");
        QTest::addColumn<bool>("doubled");
        QTest::addRow("round") << int(TGraphicsPadItem::PadRound) << "Round" << false << false;
        QTest::addRow("rectangle") << int(TGraphicsPadItem::PadRect) << "Rectangle" << true << false;
        QTest::addRow("obround") << int(TGraphicsPadItem::PadObround) << "Obround" << false << true;
        // Square has no entry in the Shape row, so it shows as Round.
        QTest::addRow("square, not offered") << int(TGraphicsPadItem::PadSquare) << "Round" << false << false;
    }
    void shapeShown()
    {
        QFETCH(int, shape);
        QFETCH(QString, text);
        QFETCH(bool, heightEnabled);
        QFETCH(bool, doubled);
        Board board;
        TGraphicsPadItem* pad = MakePad(board, true, "1");
        pad->SetPadShape(shape);
        const PadState before = StateOf(pad);
        TPropertySetForPad set({pad});
        SetCommands taken(&set);
        QCOMPARE(set.shapeRow->CurrentText(), text);
        QCOMPARE(set.sizeRow->heightBox->isEnabled(), heightEnabled);
        // doubleHeight is set for Obround only, matching the doubled height sent when Obround is
        // chosen.
        QCOMPARE(set.sizeRow->doubleHeight, doubled);
        // The height box shows the stored height converted to mm.
        QCOMPARE(set.sizeRow->heightBox->value(), pad->rect.height() / mm);
        // Loading the pad into the rows changes neither the pad nor the command list.
        QCOMPARE(StateOf(pad), before);
        QCOMPARE(taken.Count(), 0);
    }

    void floatingPadChangesAtOnce()
    {
        Board board;
        TGraphicsPadItem* pad = MakePad(board, true, "1");
        // FlagTemp makes every edit below write the pad directly, so the command list stays empty.
        pad->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForPad set({pad});
        SetCommands taken(&set);
        Type(set.numberRow, "A1");
        QCOMPARE(pad->number, QString("A1"));
        // Rectangle comes first so that width and height can differ, giving 2 x 0.5 mm; on a round
        // pad the width would set the height too.
        QVERIFY(Choose(set.shapeRow, "Rectangle"));
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRect));
        set.sizeRow->widthBox->setValue(2);
        set.sizeRow->heightBox->setValue(0.5);
        QCOMPARE(pad->rect.size(), QSizeF(2 * mm, 0.5 * mm));
        QVERIFY(Choose(set.typeRow, "THT"));
        QVERIFY(!pad->IsSMD());
        set.drillRow->spinBox->setValue(0.3);
        QCOMPARE(pad->drill, float(0.3 * mm));
        QVERIFY(Choose(set.thermalRow, "Yes"));
        // Thermal Yes is stored as 1.
        QCOMPARE(pad->thermal, 1);
        set.pasteRow->SetCurrentState(false);
        QVERIFY(!pad->pasteEnabled);
        QCOMPARE(taken.Count(), 0);
    }

    // Drill and size are shown and typed in the view's unit and reach the commands as millimetres.
    void displayUnits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("sizeShown");
        QTest::addColumn<double>("drillShown");
        QTest::addColumn<double>("sizeMaximum");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("typedMm");
        // Each unit shows the 1.5 mm pad and the 0.8 mm drill in its own terms. 1.5 / 0.0254 =
        // 59.06 mil, shown as 59.1, or 0.0591 inch. 0.8 mm is 31.5 mil or 0.0315 inch. The 100 mm
        // height limit becomes 3937.0 mil or 3.937 inch.
        QTest::addRow("mm") << int(TWorkspace::UnitMm) << "mm" << 1.5 << 0.8 << 100.0 << 1.3 << 1.3;
        // A typed 40 mil is 40 * 0.0254 = 1.016 mm, and 0.05 inch is 1.27 mm; the commands must
        // carry these values in scene units.
        QTest::addRow("mil") << int(TWorkspace::UnitMil) << "mil" << 59.1 << 31.5 << 3937.0 << 40.0 << 1.016;
        QTest::addRow("inch") << int(TWorkspace::UnitInch) << "inch" << 0.0591 << 0.0315 << 3.937 << 0.05 << 1.27;
    }
    void displayUnits()
    {
        QFETCH(int, unit);
        QFETCH(QString, suffix);
        QFETCH(double, sizeShown);
        QFETCH(double, drillShown);
        QFETCH(double, sizeMaximum);
        QFETCH(double, typed);
        QFETCH(double, typedMm);
        Board board;
        board.workspace.unit = unit;
        TGraphicsPadItem* pad = MakePad(board, false, "1");
        // A rectangle keeps the height box enabled and independent, so width and height each send
        // exactly one command.
        pad->SetPadShape(TGraphicsPadItem::PadRect);
        const PadState before = StateOf(pad);
        TPropertySetForPad set({pad});
        SetCommands taken(&set);
        QCOMPARE(set.drillRow->spinBox->suffix(), suffix);
        QCOMPARE(set.sizeRow->widthBox->suffix(), suffix);
        QCOMPARE(set.sizeRow->widthBox->value(), sizeShown);
        QCOMPARE(set.sizeRow->heightBox->value(), sizeShown);
        QCOMPARE(set.drillRow->spinBox->value(), drillShown);
        QCOMPARE(set.sizeRow->heightBox->maximum(), sizeMaximum);

        set.sizeRow->widthBox->setValue(typed);
        set.sizeRow->heightBox->setValue(typed);
        set.drillRow->spinBox->setValue(typed / 2);
        // Three edits give three commands in the order typed: width, height, drill. The drill was
        // typed as half the size.
        QCOMPARE(taken.Count(), 3);
        TCmdPadWidth* width = taken.At<TCmdPadWidth>(0);
        TCmdPadHeight* height = taken.At<TCmdPadHeight>(1);
        TCmdViaDrill* drill = taken.At<TCmdViaDrill>(2);
        QVERIFY(width && height && drill);
        QVERIFY(qAbs(width->value - typedMm * mm) < 1e-9);
        QVERIFY(qAbs(height->value - typedMm * mm) < 1e-9);
        QVERIFY(qAbs(drill->value - typedMm / 2 * mm) < 1e-9);
        taken.RedoAll();
        QVERIFY(qAbs(pad->rect.width() - typedMm * mm) < 1e-9);
        // The drill is stored as a float, so its check allows 1e-4 instead of 1e-9.
        QVERIFY(qAbs(pad->drill - typedMm / 2 * mm) < 1e-4);
        taken.UndoAll();
        QCOMPARE(StateOf(pad), before);
    }
};

// QTEST_MAIN creates the Qt application and runs every private slot of TestPropertySetPad.
QTEST_MAIN(TestPropertySetPad)
#include "tst_propertySetPad.moc"
