// The rows shown for parts of a sheet, and the two lock boxes: a floating part is changed at once.
#include "application/fonts/TFont.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "properties/commands/TCmdLinkedTextLock.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertySetForPart.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"

#include <QLabel>
#include <QtTest>

namespace {

// A part with its two linked texts, as placed from a library symbol.
TGraphicsPartItem* NewPart(QString const& refDes, QString const& value, QString const& package, int swap)
{
    // Locks and the lock tests read part->refDesText and part->valueText, so the drawn list holds
    // exactly these two linked texts with the placeholders "<RefDes>" and "<Value>", in that
    // order.
    QList<TGraphicsItem*> drawn;
    for (char const* placeholder : {"<RefDes>", "<Value>"}) {
        auto* text = new TGraphicsLinkedTextItem(TFont());
        text->text = QString::fromLatin1(placeholder);
        drawn << text;
    }
    auto* part = new TGraphicsPartItem();
    part->SetGraphicsItems(drawn, false);
    part->SetRefDes(refDes);
    part->SetValue(value);
    part->packageName = package;
    // The swap level is kept as one unsigned byte; a part with swap 0 gets no swap row in rows(),
    // which the data marks with -1.
    part->swapLevel = quint8(swap);
    return part;
}

QString Label(TPropertyText* row)
{
    // The text a read-only row shows sits in the label of its line edit, not in an editor, so
    // rows() compares these labels.
    return row->lineEdit->label->text();
}

// The lock fields and the lock flags of the linked texts, as one text.
QString Locks(TGraphicsPartItem* part)
{
    // The result has the layout of before and after in locks_data: a part with its RefDes field
    // and flag set and Value clear gives "11 00". prepare in locks() reads the same layout at
    // indexes 0, 1, 3 and 4, because index 2 is the space.
    return QStringLiteral("%1%2 %3%4")
        .arg(int(part->refDesLocked))
        .arg(int(part->refDesText->IsFlag(TGraphicsItem::FlagLocked)))
        .arg(int(part->valueLocked))
        .arg(int(part->valueText->IsFlag(TGraphicsItem::FlagLocked)));
}

} // namespace

class TestPropertySetPart : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QStringList>("parts"); // refdes|value|package|swap, one per part
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("texts"); // RefDes, Value and Package rows
        QTest::addColumn<int>("swap");
        // The Swap row is listed only in the first case, a single part with a non-zero swap group,
        // and it is marked "(off)" there.
        const QStringList four{"RefDes:", "Value:", "Package:", "Lock:"};
        // "SO8@narrow" shows as "SO8": the Package row drops the text from '@' on. For the same
        // reason "SO8@a" and "SO8@b" agree in the two-component case, while U1 and U2 differ and
        // leave RefDes empty.
        QTest::addRow("one part of swap group 2")
            << QStringList{"U1|LM358|SO8@narrow|2"} << "Part" << (QStringList(four) << "Swap: (off)")
            << QStringList{"U1", "LM358", "SO8"} << 2;
        QTest::addRow("one part of no swap group")
            << QStringList{"R4|10k|R0805|0"} << "Part" << four << QStringList{"R4", "10k", "R0805"} << -1;
        // Two parts with equal fields still get no swap row, so the expected swap is -1 although
        // both are in group 2.
        QTest::addRow("two parts of one component")
            << QStringList{"U1|LM358|SO8|2", "U1|LM358|SO8|2"} << "Parts" << four
            << QStringList{"U1", "LM358", "SO8"} << -1;
        QTest::addRow("two parts of two components")
            << QStringList{"U1|LM358|SO8@a|1", "U2|LM358|SO8@b|1"} << "Parts" << four
            << QStringList{"", "LM358", "SO8"} << -1;
        // An empty selection still names the set "Parts", in the plural, and leaves every text row
        // empty.
        QTest::addRow("no part") << QStringList{} << "Parts" << four << QStringList{"", "", ""} << -1;
    }
    void rows()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, texts);
        QFETCH(int, swap);
        Items items;
        for (QString const& line : parts) {
            const QStringList f = line.split('|');
            // Each line has exactly four '|' fields; toInt turns the swap field into the level
            // handed to NewPart.
            items.list << NewPart(f.at(0), f.at(1), f.at(2), f.at(3).toInt());
        }
        TPropertySetForPart set(items.list);
        QCOMPARE(set.name, name);
        QCOMPARE(PanelRows::Captions(set, PanelRows::HiddenRows | PanelRows::DisabledRows), captions);
        QCOMPARE((QStringList{Label(set.refDesRow), Label(set.valueRow), Label(set.packageRow)}), texts);
        for (TPropertyText* row : {set.refDesRow, set.valueRow, set.packageRow})
            QVERIFY(!row->lineEdit->editable);
        // swapRow is null when no swap row is built, and -1 stands for that case.
        QCOMPARE(set.swapRow ? set.swapRow->CurrentValue() : -1, swap);
    }

    // Each box shows the lock only when all parts agree on it.
    void lockPresets()
    {
        Items items;
        // Both parts share the refdes U1; only a has its Value locked.
        items.list << NewPart("U1", "", "", 0) << NewPart("U1", "", "", 0);
        auto* a = static_cast<TGraphicsPartItem*>(items.list.at(0));
        auto* b = static_cast<TGraphicsPartItem*>(items.list.at(1));
        a->SetRefDesLocked(true);
        b->SetRefDesLocked(true);
        a->SetValueLocked(true);
        TPropertySetForPart set(items.list);
        // Box 1 is checked because both parts lock RefDes; box 2 stays unchecked because only a
        // locks Value.
        QVERIFY(set.lockRow->IsChecked1());
        QVERIFY(!set.lockRow->IsChecked2());
    }

    void locks_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("before"); // field and text flag of RefDes, then of Value
        QTest::addColumn<QString>("after");
        QTest::addRow("lock refdes") << 1 << true << "00 00" << "11 00";
        QTest::addRow("lock value") << 2 << true << "00 00" << "00 11";
        QTest::addRow("unlock refdes") << 1 << false << "11 11" << "00 11";
        // A field and a flag that disagree come back as they were.
        QTest::addRow("unlock value held twice apart") << 2 << false << "10 11" << "10 00";
    }
    void locks()
    {
        QFETCH(int, box);
        QFETCH(bool, checked);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Both parts get the same lock bits from before. floating sets FlagTemp on each part,
        // which marks the parts that the set changes at once.
        auto prepare = [&before](Items& items, bool floating) {
            items.list << NewPart("U1", "", "", 0) << NewPart("U2", "", "", 0);
            for (TGraphicsItem* item : items.list) {
                auto* part = static_cast<TGraphicsPartItem*>(item);
                part->refDesLocked = before.at(0) == '1';
                part->refDesText->SetTFlag(TGraphicsItem::FlagLocked, before.at(1) == '1');
                part->valueLocked = before.at(3) == '1';
                part->valueText->SetTFlag(TGraphicsItem::FlagLocked, before.at(4) == '1');
                item->SetTFlag(TGraphicsItem::FlagTemp, floating);
            }
        };
        auto states = [](Items const& items) {
            QStringList states;
            for (TGraphicsItem* item : items.list)
                states << Locks(static_cast<TGraphicsPartItem*>(item));
            return states;
        };
        auto click = [box, checked](TPropertySetForPart& set) {
            // Start from the other state, so that the box changes whatever it showed.
            const QSignalBlocker blocker(set.lockRow);
            if (box == 1)
                set.lockRow->SetChecked1(!checked);
            else
                set.lockRow->SetChecked2(!checked);
        };
        // Unlike click, tick is not blocked, so it is the change the set reacts to.
        auto tick = [box, checked](TPropertySetForPart& set) {
            if (box == 1)
                set.lockRow->SetChecked1(checked);
            else
                set.lockRow->SetChecked2(checked);
        };

        // Placed parts: one command that undo takes back exactly, field and flag alike.
        Items placed;
        prepare(placed, false);
        TPropertySetForPart set(placed.list);
        click(set);
        // The command watcher is attached only after click, so it counts nothing but tick's
        // change.
        SetCommands emitted(&set);
        tick(set);
        QCOMPARE(emitted.Count(), 1);
        auto* lock = dynamic_cast<TCmdLinkedTextLock*>(emitted.At(0));
        QVERIFY(lock);
        QCOMPARE(lock->text, box == 1 ? TCmdLinkedTextLock::RefDes : TCmdLinkedTextLock::Value);
        QCOMPARE(lock->value, checked);
        // Emitting the command does not apply it: the parts keep the before state until redo runs.
        QCOMPARE(states(placed), (QStringList{before, before}));
        lock->redo();
        QCOMPARE(states(placed), (QStringList{after, after}));
        lock->undo();
        QCOMPARE(states(placed), (QStringList{before, before}));
        // A second redo after undo must reach the same after state, so undo leaves the parts
        // exactly as before, including a field and flag that disagree.
        lock->redo();
        QCOMPARE(states(placed), (QStringList{after, after}));

        // Floating parts: changed at once, nothing emitted.
        Items floating;
        prepare(floating, true);
        TPropertySetForPart direct(floating.list);
        click(direct);
        SetCommands none(&direct);
        tick(direct);
        QCOMPARE(none.Count(), 0);
        // With no command to undo, the floating parts already hold the after state.
        QCOMPARE(states(floating), (QStringList{after, after}));
    }
};

QTEST_MAIN(TestPropertySetPart)
#include "tst_propertySetPart.moc"
