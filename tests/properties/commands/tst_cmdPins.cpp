// The pin commands: which pins a general selection gives, what each command changes and restores,
// the flags word of the two kinds of constructor, and which of them merge.
#include "properties/commands/TCmdPinLength.h"
#include "properties/commands/TCmdPinName.h"
#include "properties/commands/TCmdPinNameVis.h"
#include "properties/commands/TCmdPinNumber.h"
#include "properties/commands/TCmdPinNumberVis.h"
#include "properties/commands/TCmdPinStyle.h"
#include "properties/commands/TCmdPinSwap.h"
#include "properties/commands/TCmdPinType.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "tests/support/SchematicItems.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A part with three pins numbered "1" to "3".
struct Part {
    // Reads the pin list from the part it has just made; this works because members are
    // initialised in declaration order and `part` is declared before `pins`.
    Part()
        : part(SchematicItems::Part(1, 3))
        , pins(part->PinItems())
    {
    }

    std::unique_ptr<TGraphicsPartItem> part;
    // Raw pointers taken from the part; this struct deletes only `part`.
    QList<TGraphicsPinItem*> pins;
};

// Stored as int in the data columns; FromSelection knows only Type, Style, Length, Name and
// Number.
enum Kind { Type, Style, Length, Swap, Name, Number, NameVis, NumberVis };

// Each new value differs from the state redoSetsAndUndoRestores sets up (type 6, style 0, length
// 2, swap 7, name "!N!", number "1", both shown), so every redo shows in State; any kind past
// NameVis becomes TCmdPinNumberVis.
std::unique_ptr<TUndoCommand> FromPins(int kind, QList<TGraphicsPinItem*> const& pins)
{
    switch (kind) {
    case Type: return std::make_unique<TCmdPinType>(pins, 2);
    case Style: return std::make_unique<TCmdPinStyle>(pins, 1);
    case Length: return std::make_unique<TCmdPinLength>(pins, 3);
    case Swap: return std::make_unique<TCmdPinSwap>(pins, 4);
    case Name: return std::make_unique<TCmdPinName>(pins, QString("A"));
    case Number: return std::make_unique<TCmdPinNumber>(pins, QString("9"));
    case NameVis: return std::make_unique<TCmdPinNameVis>(pins, false);
    default: return std::make_unique<TCmdPinNumberVis>(pins, false);
    }
}

// Same values through the general-selection constructor; Swap, NameVis and NumberVis have none and
// would fall through to TCmdPinNumber, so the flags test skips them through its -1 rows.
std::unique_ptr<TUndoCommand> FromSelection(int kind, QList<TGraphicsItem*> const& items)
{
    switch (kind) {
    case Type: return std::make_unique<TCmdPinType>(items, 2);
    case Style: return std::make_unique<TCmdPinStyle>(items, 1);
    case Length: return std::make_unique<TCmdPinLength>(items, 3);
    case Name: return std::make_unique<TCmdPinName>(items, QString("A"));
    default: return std::make_unique<TCmdPinNumber>(items, QString("9"));
    }
}

// Every field a pin command may change, as one text to compare.
QString State(TGraphicsPinItem* pin)
{
    // One arg call per marker, except the three-string arg, which fills %5, %6 and %7 at once.
    // Swap goes through quint8 so a stored level above 127 prints as 0 to 255. Example: "6 0 2 7
    // !N!|N|1 1 1" is type 6, style 0, length 2, swap 7, name "!N!", name text "N", number "1",
    // name and number shown.
    return QStringLiteral("%1 %2 %3 %4 %5|%6|%7 %8 %9")
        .arg(pin->pinType)
        .arg(pin->pinStyle)
        .arg(pin->pinLength)
        .arg(int(quint8(pin->swap)))
        .arg(pin->name, pin->nameText->text, pin->Number())
        .arg(int(pin->nameVisible))
        .arg(int(pin->numberVisible));
}

} // namespace

// Each slot builds its own Part, so no pin state carries from one test to the next.
class TestCmdPins : public QObject
{
    Q_OBJECT
private slots:
    void selectionGivesEachPinOnce()
    {
        Part p;
        TGraphicsPinItem *a = p.pins[0], *b = p.pins[1], *c = p.pins[2];
        TGraphicsNetItem wire;

        // A pin and its own name text: one entry.
        TCmdPinLength own(QList<TGraphicsItem*>{a, a->nameText, a->numberText}, 1);
        // Three entries for pin a, from the pin and both its texts, collapse into one.
        QCOMPARE(own.items, QList<TGraphicsPinItem*>{a});
        // oldValues runs parallel to items, one value per kept pin, read at construction.
        QCOMPARE(own.oldValues, QList<int>{a->pinLength});

        // Texts of three pins stand for those pins, in the order met.
        TCmdPinName texts(QList<TGraphicsItem*>{c->numberText, a->nameText, b->nameText}, "X");
        // A number text counts like a name text, and the pin met first leads.
        QCOMPARE(texts.items, (QList<TGraphicsPinItem*>{c, a, b}));
        QCOMPARE(texts.oldValues, (QStringList{QString(), QString(), QString()}));

        // A part body or a wire is no pin: nothing to do.
        TCmdPinType none(QList<TGraphicsItem*>{p.part.get(), &wire, nullptr}, 3);
        // The part body, the wire and the null entry are all dropped, leaving an empty list.
        QVERIFY(none.items.isEmpty());
        // Redo and undo on an empty list must run through without touching any pin.
        none.redo();
        none.undo();
        for (TGraphicsPinItem* pin : p.pins)
            QCOMPARE(pin->pinType, int(TGraphicsPinItem::PinPassive));
    }

    // Each expected string is the before state of redoSetsAndUndoRestores with only the command's
    // own field replaced by the value FromPins gives; for example "length" turns the third field
    // from 2 to 3.
    void redoSetsAndUndoRestores_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("changed");
        QTest::addRow("type") << int(Type) << "2 0 2 7 !N!|N|1 1 1";
        QTest::addRow("style") << int(Style) << "6 1 2 7 !N!|N|1 1 1";
        QTest::addRow("length") << int(Length) << "6 0 3 7 !N!|N|1 1 1";
        QTest::addRow("swap") << int(Swap) << "6 0 2 4 !N!|N|1 1 1";
        QTest::addRow("name") << int(Name) << "6 0 2 7 A|A|1 1 1";
        QTest::addRow("number") << int(Number) << "6 0 2 7 !N!|N|9 1 1";
        QTest::addRow("name shown") << int(NameVis) << "6 0 2 7 !N!|N|1 0 1";
        QTest::addRow("number shown") << int(NumberVis) << "6 0 2 7 !N!|N|1 1 0";
    }

    void redoSetsAndUndoRestores()
    {
        QFETCH(int, kind);
        QFETCH(QString, changed);
        Part p;
        TGraphicsPinItem* pin = p.pins[0];
        // Non-default type and swap and a marked name, so each command's field has something to
        // change away from and undo has something to restore.
        pin->pinType = TGraphicsPinItem::PinPower;
        pin->swap = 7;
        pin->SetName("!N!");
        const QString before = State(pin);
        // SetName keeps "!N!" as the name and shows "N", the text without the '!' marks.
        QCOMPARE(before, QString("6 0 2 7 !N!|N|1 1 1"));
        // The second pin is never listed; it must end as it started.
        const QString other = State(p.pins[1]);

        // Listed twice: both old values were read before any change.
        std::unique_ptr<TUndoCommand> cmd = FromPins(kind, {pin, pin});
        // Building alone changes nothing; only redo writes.
        QCOMPARE(State(pin), before);
        // A second round checks that redo after undo applies the same values again.
        for (int round = 0; round < 2; ++round) {
            cmd->redo();
            QCOMPARE(State(pin), changed);
            cmd->undo();
            QCOMPARE(State(pin), before);
        }
        QCOMPARE(State(p.pins[1]), other);
    }

    // The command reads the stored level unsigned (200, not -56) and writes only the low eight
    // bits of the new one: 256 & 0xFF is 0.
    void swapKeepsTheLowEightBits()
    {
        Part p;
        TGraphicsPinItem* pin = p.pins[0];
        pin->swap = qint8(quint8(200)); // a level above 127 reads back as itself
        TCmdPinSwap cmd({pin}, 256);
        QCOMPARE(cmd.oldValues, QList<int>{200});
        cmd.redo();
        QCOMPARE(int(pin->swap), 0);
        cmd.undo();
        // Undo writes 200 back; read signed it would be -56, hence the cast.
        QCOMPARE(int(quint8(pin->swap)), 200);
    }

    // A longer number must not move the name text, redraw the pin path or touch the name; undo
    // returns the number text to where it stood.
    void numberMovesOnlyItsText()
    {
        Part p;
        TGraphicsPinItem* pin = p.pins[0];
        pin->SetName("CLK");
        const QPointF namePos = pin->nameText->pos();
        const QPointF numberPos = pin->numberText->pos();
        const QPainterPath path = pin->path;
        // Eight characters against "1", so a relayout of the texts or path would show in the
        // positions checked.
        TCmdPinNumber cmd(QList<TGraphicsPinItem*>{pin}, "12345678");
        cmd.redo();
        QCOMPARE(pin->Number(), QString("12345678"));
        QCOMPARE(pin->nameText->pos(), namePos);
        QCOMPARE(pin->path, path);
        QCOMPARE(pin->name, QString("CLK"));
        cmd.undo();
        QCOMPARE(pin->Number(), QString("1"));
        QCOMPARE(pin->numberText->pos(), numberPos);
    }

    void nameKeepsItsOverlineMarks()
    {
        Part p;
        TGraphicsPinItem* pin = p.pins[0];
        // The raw name keeps the '!' marks while the shown text drops them; undo returns the empty
        // name a fresh pin has.
        TCmdPinName cmd(QList<TGraphicsPinItem*>{pin}, "!RST!/EN");
        cmd.redo();
        QCOMPARE(pin->name, QString("!RST!/EN"));
        QCOMPARE(pin->nameText->text, QString("RST/EN"));
        cmd.undo();
        QCOMPARE(pin->name, QString());
    }

    // fromPins is the flags word of the pin-list constructor: 0x0008 for type, name, number and
    // both visibilities, 0 for style, length and swap. Every general-selection constructor gives
    // 0.
    void flagsMarkSymbolChangesFromPinLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fromPins");
        QTest::addColumn<int>("fromSelection"); // -1: no such constructor
        QTest::addRow("type") << int(Type) << 0x0008 << 0;
        QTest::addRow("style") << int(Style) << 0 << 0;
        QTest::addRow("length") << int(Length) << 0 << 0;
        QTest::addRow("swap") << int(Swap) << 0 << -1;
        QTest::addRow("name") << int(Name) << 0x0008 << 0;
        QTest::addRow("number") << int(Number) << 0x0008 << 0;
        QTest::addRow("name shown") << int(NameVis) << 0x0008 << -1;
        QTest::addRow("number shown") << int(NumberVis) << 0x0008 << -1;
    }

    void flagsMarkSymbolChangesFromPinLists()
    {
        QFETCH(int, kind);
        QFETCH(int, fromPins);
        QFETCH(int, fromSelection);
        Part p;
        QCOMPARE(int(FromPins(kind, p.pins)->flags), fromPins);
        if (fromSelection >= 0) {
            // A name text as the selection, so the general constructor has a pin to resolve.
            std::unique_ptr<TUndoCommand> cmd = FromSelection(kind, {p.pins[0]->nameText});
            QCOMPARE(int(cmd->flags), fromSelection);
        }
    }

    // The swap group is typed into a number row: the numbers on the way end as one step.
    void swapGroupsTakeTheLastNumber()
    {
        Part p;
        // QUndoStack::push runs redo and tries to merge with the top command; the second swap
        // merges, so one undo returns to the level read here.
        const int before = int(p.pins.first()->swap);
        QUndoStack stack;
        stack.push(new TCmdPinSwap(p.pins, 1));
        stack.push(new TCmdPinSwap(p.pins, 12));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(int(p.pins.first()->swap), 12);
        stack.undo();
        QCOMPARE(int(p.pins.first()->swap), before);
    }

    void equalLengthsMergeNamesNever()
    {
        Part p;
        QUndoStack stack;
        // Two lengths of 1 merge into one step, a different length 3 starts a new one, and two
        // equal names still stay two steps, giving 4. Undoing all returns every pin to PinMiddle
        // and no name.
        stack.push(new TCmdPinLength(p.pins, 1));
        stack.push(new TCmdPinLength(p.pins, 1));
        QCOMPARE(stack.count(), 1);
        stack.push(new TCmdPinLength(p.pins, 3));
        QCOMPARE(stack.count(), 2);
        stack.push(new TCmdPinName(p.pins, "A"));
        stack.push(new TCmdPinName(p.pins, "A"));
        QCOMPARE(stack.count(), 4);
        while (stack.canUndo())
            stack.undo();
        for (TGraphicsPinItem* pin : p.pins) {
            QCOMPARE(pin->pinLength, int(TGraphicsPinItem::PinMiddle));
            QCOMPARE(pin->name, QString());
        }
    }
};

// Creates the application object QtTest picks and runs the slots in order.
QTEST_MAIN(TestCmdPins)
#include "tst_cmdPins.moc"
