// The rows shown for pins of a symbol being drawn, of a placed part and for a floating pin, and
// what each row's change does: one command for placed pins, a direct change of floating ones.
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "properties/commands/TCmdPinLength.h"
#include "properties/commands/TCmdPinName.h"
#include "properties/commands/TCmdPinNameVis.h"
#include "properties/commands/TCmdPinNumber.h"
#include "properties/commands/TCmdPinNumberVis.h"
#include "properties/commands/TCmdPinStyle.h"
#include "properties/commands/TCmdPinSwap.h"
#include "properties/commands/TCmdPinType.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertySetForPin.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "tests/support/SchematicItems.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QtTest>

#include <memory>

using PanelRows::Combo;

namespace {

// Tests pass a Selection through QTest data as an int and cast it back.
enum Selection { OneSymbolPin, ThreeSymbolPins, PartPins, FloatingPin };

// Pins numbered "1" to "3"; those of a part have the part as their parent.
struct Pins {
    explicit Pins(Selection selection)
    {
        if (selection == PartPins) {
            // For PartPins the part owns the pins, so they go into list but not into owned; part
            // keeps them alive.
            part.reset(SchematicItems::Part(1, 3));
            for (TGraphicsPinItem* pin : part->PinItems())
                list << pin;
            return;
        }
        // ThreeSymbolPins makes pins "1" to "3"; OneSymbolPin and FloatingPin make only pin "1".
        const int count = selection == ThreeSymbolPins ? 3 : 1;
        for (int i = 1; i <= count; ++i) {
            auto* pin = new TGraphicsPinItem();
            pin->SetNumber(QString::number(i));
            if (selection == FloatingPin)
                pin->SetTFlag(TGraphicsItem::FlagTemp, true);
            owned.list << pin;
            list << pin;
        }
    }
    // The static_cast holds because the constructor puts only pins into list.
    TGraphicsPinItem* Pin(int i) const { return static_cast<TGraphicsPinItem*>(list.at(i)); }

    std::unique_ptr<TGraphicsPartItem> part;
    Items owned;
    // list is what the property set receives, in pin order.
    QList<TGraphicsItem*> list;
};

// Every field the set may change, as one text to compare.
QString State(TGraphicsPinItem* pin)
{
    // The layout is type, style, length, swap, name|number, then whether name and number are
    // shown. A default pin numbered 1 gives "0 0 2 0 |1 1 1". Swap goes through quint8, so a byte
    // stored as qint8(200) prints 200. The two-string arg fills %5 and %6.
    return QStringLiteral("%1 %2 %3 %4 %5|%6 %7 %8")
        .arg(pin->pinType)
        .arg(pin->pinStyle)
        .arg(pin->pinLength)
        .arg(int(quint8(pin->swap)))
        .arg(pin->name, pin->Number())
        .arg(int(pin->nameVisible))
        .arg(int(pin->numberVisible));
}

QStringList States(Pins const& pins)
{
    QStringList states;
    for (int i = 0; i < pins.list.size(); ++i)
        states << State(pins.Pin(i));
    return states;
}

// A command of the pin family as its class and value.
QString Describe(TUndoCommand* command)
{
    // Any command outside these eight classes describes as "other", so the comparison in changes()
    // fails on it.
    if (auto* c = dynamic_cast<TCmdPinName*>(command))
        return "TCmdPinName " + c->value;
    if (auto* c = dynamic_cast<TCmdPinNameVis*>(command))
        return QStringLiteral("TCmdPinNameVis %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdPinNumber*>(command))
        return "TCmdPinNumber " + c->value;
    if (auto* c = dynamic_cast<TCmdPinNumberVis*>(command))
        return QStringLiteral("TCmdPinNumberVis %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdPinType*>(command))
        return QStringLiteral("TCmdPinType %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdPinStyle*>(command))
        return QStringLiteral("TCmdPinStyle %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdPinLength*>(command))
        return QStringLiteral("TCmdPinLength %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdPinSwap*>(command))
        return QStringLiteral("TCmdPinSwap %1").arg(c->value);
    return QStringLiteral("other");
}

// The user's change of one row, as a user makes it.
void Change(TPropertySetForPin& set, QString const& row, QString const& value)
{
    // Text rows are driven by emitting the line edit's textChanged. Check boxes use click(), which
    // toggles them, so value is unused for the "show" rows. An unknown row changes nothing and
    // leaves the count at zero.
    if (row == "name")
        emit set.nameRow->lineEdit->textChanged(value);
    else if (row == "name show")
        set.nameRow->checkBox->click();
    else if (row == "number")
        emit set.numberRow->lineEdit->textChanged(value);
    else if (row == "number show")
        set.numberRow->checkBox->click();
    else if (row == "type")
        Combo(set.typeRow)->setCurrentText(value);
    else if (row == "style")
        Combo(set.styleRow)->setCurrentText(value);
    else if (row == "length")
        Combo(set.lengthRow)->setCurrentText(value);
    else if (row == "swap")
        set.swapRow->SetCurrentValue(value.toInt());
}

} // namespace

class TestPropertySetPin : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        // Symbol pins and floating pins show all six rows. Pins of a placed part have no Length
        // row, and their Name, Number and Swap rows are marked "(off)".
        const QStringList all{"Name:", "Number:", "Type:", "Style:", "Length:", "Swap:"};
        QTest::addRow("one pin of a symbol") << int(OneSymbolPin) << "Pin" << all;
        QTest::addRow("three pins of a symbol") << int(ThreeSymbolPins) << "Pins" << all;
        QTest::addRow("pins of a placed part")
            << int(PartPins) << "Pins"
            << QStringList{"Name: (off)", "Number: (off)", "Type:", "Style:", "Swap: (off)"};
        QTest::addRow("floating pin") << int(FloatingPin) << "Pin" << all;
    }
    void rows()
    {
        QFETCH(int, selection);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        Pins pins{Selection(selection)};
        TPropertySetForPin set(pins.list);
        QCOMPARE(set.name, name);
        QCOMPARE(PanelRows::Captions(set, PanelRows::HiddenRows | PanelRows::DisabledRows), captions);
    }

    // Rows show a value only where all pins agree; the swap row always shows the first pin's.
    void presets()
    {
        Pins pins(ThreeSymbolPins);
        for (int i = 0; i < 3; ++i) {
            // Names "A", "B", "B" and numbers "1", "2", "3" disagree, so both text labels are
            // empty. All name flags stay shown, so the name box is checked.
            pins.Pin(i)->SetName(i == 0 ? "A" : "B");
            pins.Pin(i)->pinType = TGraphicsPinItem::PinOutput;
            // The swap levels are 3, 4 and 5, and the row shows 3, the first pin's.
            pins.Pin(i)->swap = qint8(i + 3);
        }
        pins.Pin(2)->SetNumberVisible(false);
        TPropertySetForPin set(pins.list);
        QCOMPARE(set.nameRow->lineEdit->label->text(), QString());
        QCOMPARE(set.numberRow->lineEdit->label->text(), QString());
        QVERIFY(set.nameRow->checkBox->isChecked());
        QCOMPARE(set.typeRow->CurrentEnum(), int(TGraphicsPinItem::PinOutput));
        // Length is never set, so the pins keep their default PinMiddle.
        QCOMPARE(set.lengthRow->CurrentEnum(), int(TGraphicsPinItem::PinMiddle));
        QCOMPARE(set.swapRow->CurrentValue(), 3);

        Pins one(OneSymbolPin);
        one.Pin(0)->SetName("CLK");
        one.Pin(0)->SetNameVisible(false);
        // As a byte, 200 is negative when read signed; the row shows 200, so it reads the swap
        // level as unsigned.
        one.Pin(0)->swap = qint8(200);
        TPropertySetForPin single(one.list);
        QCOMPARE(single.nameRow->lineEdit->label->text(), QString("CLK"));
        QCOMPARE(single.numberRow->lineEdit->label->text(), QString("1"));
        QVERIFY(!single.nameRow->checkBox->isChecked());
        // With a single pin the number box is visible.
        QVERIFY(!single.numberRow->checkBox->isHidden());
        QCOMPARE(single.swapRow->CurrentValue(), 200);
    }

    void noPins()
    {
        // A text item alone yields no pins: the set keeps the name "Pin" and builds no rows.
        auto* text = new TGraphicsTextItem();
        Items items;
        items.list << text;
        TPropertySetForPin set(items.list);
        QCOMPARE(set.name, QString("Pin"));
        QVERIFY(set.rows.isEmpty());
        QVERIFY(set.pins.isEmpty());
    }

    void changes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("state");
        // Each pin starts passive, normal, middle, swap 0, no name, both texts shown.
        QTest::addRow("name") << "name" << "EN" << "TCmdPinName EN" << "0 0 2 0 EN|%1 1 1";
        QTest::addRow("name shown") << "name show" << "" << "TCmdPinNameVis 0" << "0 0 2 0 |%1 0 1";
        QTest::addRow("number") << "number" << "7" << "TCmdPinNumber 7" << "0 0 2 0 |7 1 1";
        QTest::addRow("number shown") << "number show" << "" << "TCmdPinNumberVis 0" << "0 0 2 0 |%1 1 0";
        // Open Collector maps to type 5, Inverse to style 1 and Long to length 3; the default
        // Middle prints as 2.
        QTest::addRow("open collector") << "type" << "Open Collector" << "TCmdPinType 5" << "5 0 2 0 |%1 1 1";
        QTest::addRow("inverse") << "style" << "Inverse" << "TCmdPinStyle 1" << "0 1 2 0 |%1 1 1";
        QTest::addRow("long") << "length" << "Long" << "TCmdPinLength 3" << "0 0 3 0 |%1 1 1";
        QTest::addRow("swap") << "swap" << "12" << "TCmdPinSwap 12" << "0 0 2 12 |%1 1 1";
    }
    void changes()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QString, command);
        QFETCH(QString, state);
        // For pin 2 of the name case, "0 0 2 0 EN|%1 1 1" becomes "0 0 2 0 EN|2 1 1".
        auto expected = [&state](Pins const& pins) {
            QStringList states;
            for (int i = 0; i < pins.list.size(); ++i)
                states << (state.contains("%1") ? state.arg(pins.Pin(i)->Number()) : state);
            return states;
        };

        // Placed pins: one command with the new value; run and undone it changes and restores.
        Pins placed(ThreeSymbolPins);
        const QStringList before = States(placed);
        TPropertySetForPin set(placed.list);
        SetCommands emitted(&set);
        Change(set, row, value);
        // One change on three pins must yield a single command, not one per pin.
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), command);
        // The pins keep their old state until the command's redo runs.
        QCOMPARE(States(placed), before);
        emitted.At(0)->redo();
        QCOMPARE(States(placed), expected(placed));
        emitted.At(0)->undo();
        QCOMPARE(States(placed), before);

        // A floating pin: changed at once, nothing emitted.
        Pins floating(FloatingPin);
        TPropertySetForPin direct(floating.list);
        SetCommands none(&direct);
        Change(direct, row, value);
        QCOMPARE(none.Count(), 0);
        // The floating pin is numbered "1", so expected substitutes "1" for %1.
        QCOMPARE(States(floating), expected(floating));
    }

    // Type and style stay open for the pins of a placed part.
    void partPinType()
    {
        Pins pins(PartPins);
        TPropertySetForPin set(pins.list);
        // The Length row is not built for part pins, so lengthRow is null.
        QVERIFY(!set.lengthRow);
        SetCommands emitted(&set);
        Change(set, "type", "Power");
        QCOMPARE(emitted.Count(), 1);
        // Power maps to type 6; undo must bring all three pins back to PinPassive.
        QCOMPARE(Describe(emitted.At(0)), QString("TCmdPinType 6"));
        emitted.At(0)->redo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pins.Pin(i)->pinType, int(TGraphicsPinItem::PinPower));
        emitted.At(0)->undo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pins.Pin(i)->pinType, int(TGraphicsPinItem::PinPassive));
    }
};

QTEST_MAIN(TestPropertySetPin)
#include "tst_propertySetPin.moc"
