/*
 * Checks the undo conventions that property commands share. Each small subclass of TCmdProperty
 * names its item type, value type and merge id, and supplies static Read and Apply. The base uses
 * Read to record old values when the command is built, and Apply to write values on redo and undo.
 * The tests push commands onto a QUndoStack and count its steps to see the rule TCmdMerge::RuleOf
 * gives each id. Taking merges the same items in the same order, Equality merges only an equal
 * value, Emptiness merges only a newer command with no items, and None never merges.
 */
#include "properties/commands/TCmdMerge.h"
#include "properties/commands/TCmdProperty.h"

#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>

// Small commands on the shared shape, one per merge rule, as the command families fill it in.
namespace {

class WidthCmd : public TCmdProperty<WidthCmd, TGraphicsPenItem, double, TCmdMerge::PenWidth>
{
public:
    // A list of pen items is taken whole; the general-list constructor below keeps only top-level
    // line and rect items.
    WidthCmd(QList<TGraphicsPenItem*> const& list, double w) : TCmdProperty(w) { TakeAll(list); }
    WidthCmd(QList<TGraphicsItem*> const& list, double w) : TCmdProperty(w)
    {
        TakeTopLevel(list, {Selvane::ItemLine, Selvane::ItemRect});
    }
    static double Read(TGraphicsPenItem* item) { return item->width; }
    // The value is held as a double but written through SetPenWidth as a float, which is why the
    // tests compare widths with float literals such as 7.0f.
    static void Apply(TGraphicsPenItem* item, double w) { item->SetPenWidth(float(w)); }
};

class ColorCmd : public TCmdProperty<ColorCmd, TGraphicsItem, QColor, TCmdMerge::UserColor>
{
public:
    ColorCmd(QList<TGraphicsItem*> const& list, QColor const& c) : TCmdProperty(c) { TakeAll(list); }
    static QColor Read(TGraphicsItem* item) { return item->color; }
    static void Apply(TGraphicsItem* item, QColor const& c) { item->color = c; }
};

// An id without a rule, and a command without an id.
template <int MergeId>
class LayerCmd : public TCmdProperty<LayerCmd<MergeId>, TGraphicsItem, int, MergeId>
{
public:
    // The base is named with its full template arguments and TakeAll is reached through this,
    // because unqualified lookup inside a class template does not search a dependent base.
    LayerCmd(QList<TGraphicsItem*> const& list, int l) : TCmdProperty<LayerCmd, TGraphicsItem, int, MergeId>(l)
    {
        this->TakeAll(list);
    }
    static int Read(TGraphicsItem* item) { return item->layer; }
    static void Apply(TGraphicsItem* item, int l) { item->layer = l; }
};

// Apply does nothing and the value is always 0, so this command only shows which merges its rule
// accepts or refuses.
class EmptinessCmd
    : public TCmdProperty<EmptinessCmd, TGraphicsItem, int, TCmdMerge::BusEntryDisconnect>
{
public:
    explicit EmptinessCmd(QList<TGraphicsItem*> const& list) : TCmdProperty(0) { TakeAll(list); }
    static int Read(TGraphicsItem* item) { return item->layer; }
    static void Apply(TGraphicsItem*, int) {}
};

} // namespace

class TestCmdConventions : public QObject
{
    Q_OBJECT
private slots:
    void takingMergesSameItemsInSameOrder()
    {
        TGraphicsLineItem a, b;
        a.SetPenWidth(1);
        b.SetPenWidth(2);
        QUndoStack stack;
        // Trace: a=1 and b=2; pushing 5 and then 7 gives one step. Undo restores 1 and 2, so the
        // merged step keeps the older command's recorded values and the newer command's value.
        stack.push(new WidthCmd(QList<TGraphicsPenItem*>{&a, &b}, 5));
        stack.push(new WidthCmd(QList<TGraphicsPenItem*>{&a, &b}, 7));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(a.width, 7.0f);
        QCOMPARE(b.width, 7.0f);
        stack.undo();
        QCOMPARE(a.width, 1.0f);
        QCOMPARE(b.width, 2.0f);
        stack.redo();
        QCOMPARE(a.width, 7.0f);

        // The same items in another order, or fewer of them, stay separate steps.
        stack.push(new WidthCmd(QList<TGraphicsPenItem*>{&b, &a}, 9));
        // [b,a] is the same set in another order and [b] is a subset; neither merges, so the stack
        // holds 3 steps.
        stack.push(new WidthCmd(QList<TGraphicsPenItem*>{&b}, 11));
        QCOMPARE(stack.count(), 3);
        stack.undo();
        QCOMPARE(b.width, 9.0f);
        stack.undo();
        QCOMPARE(a.width, 7.0f);
        QCOMPARE(b.width, 7.0f);
    }

    void takingMergesTwoEmptyLists()
    {
        // Two empty lists count as the same items under Taking, so they merge and the value
        // becomes the newer 4. Redo and undo then run over no items.
        WidthCmd older(QList<TGraphicsPenItem*>{}, 3);
        WidthCmd newer(QList<TGraphicsPenItem*>{}, 4);
        QVERIFY(older.mergeWith(&newer));
        QCOMPARE(older.value, 4.0);
        older.redo();
        older.undo();
    }

    void equalityMergesOnlyTheSameValue()
    {
        TGraphicsLineItem a;
        a.color = Qt::red;
        QUndoStack stack;
        stack.push(new ColorCmd({&a}, QColor(Qt::green)));
        stack.push(new ColorCmd({&a}, QColor(Qt::green)));
        QCOMPARE(stack.count(), 1);
        stack.push(new ColorCmd({&a}, QColor(Qt::blue)));
        QCOMPARE(stack.count(), 2);
        QCOMPARE(a.color, QColor(Qt::blue));
        stack.undo();
        QCOMPARE(a.color, QColor(Qt::green));
        stack.undo();
        QCOMPARE(a.color, QColor(Qt::red));
    }

    void emptinessDropsANewerCommandWithNothingToDo()
    {
        TGraphicsLineItem a;
        EmptinessCmd older({&a});
        EmptinessCmd emptyNewer({});
        EmptinessCmd fullNewer({&a});
        // Called directly without a stack, so only the rule is checked and no item changes.
        QVERIFY(older.mergeWith(&emptyNewer));
        QVERIFY(!older.mergeWith(&fullNewer));
    }

    void noRuleAndNoIdNeverMerge()
    {
        TGraphicsLineItem a;
        QUndoStack stack;
        stack.push(new LayerCmd<TCmdMerge::LayerPrim>({&a}, 3));
        stack.push(new LayerCmd<TCmdMerge::LayerPrim>({&a}, 3));
        stack.push(new LayerCmd<TCmdMerge::NoId>({&a}, 3));
        stack.push(new LayerCmd<TCmdMerge::NoId>({&a}, 3));
        QCOMPARE(stack.count(), 4);
        // An id of -1 is the one QUndoStack never compresses, so both NoId pushes stay separate.
        QCOMPARE(LayerCmd<TCmdMerge::NoId>({}, 1).id(), -1);
    }

    void differentIdsNeverMerge()
    {
        TGraphicsLineItem a;
        QUndoStack stack;
        stack.push(new WidthCmd(QList<TGraphicsPenItem*>{&a}, 5));
        stack.push(new ColorCmd({&a}, QColor(Qt::green)));
        QCOMPARE(stack.count(), 2);
        // Asked directly, a command refuses one of another class.
        WidthCmd width(QList<TGraphicsPenItem*>{&a}, 5);
        ColorCmd colour({&a}, QColor(Qt::green));
        QVERIFY(!width.mergeWith(&colour));
        QVERIFY(!colour.mergeWith(&width));
    }

    void buildingChangesNoItem()
    {
        TGraphicsLineItem a;
        a.SetPenWidth(2);
        a.color = Qt::red;
        {
            WidthCmd width(QList<TGraphicsPenItem*>{&a}, 5);
            ColorCmd colour({&a}, QColor(Qt::green));
            // Building sets no flags, text or children and calls no Apply, so the item keeps its
            // width and colour.
            QCOMPARE(width.flags, quint16(0));
            QCOMPARE(width.text(), QString());
            QCOMPARE(width.childCount(), 0);
        }
        QCOMPARE(a.width, 2.0f);
        QCOMPARE(a.color, QColor(Qt::red));
    }

    void itemListedTwiceIsRestored()
    {
        TGraphicsLineItem a;
        a.SetPenWidth(2);
        WidthCmd cmd(QList<TGraphicsPenItem*>{&a, &a}, 5);
        // One old value is recorded for each occurrence in the list. Undo writes 2 twice and ends
        // at 2.
        QCOMPARE(cmd.oldValues, (QList<double>{2, 2}));
        cmd.redo();
        QCOMPARE(a.width, 5.0f);
        cmd.undo();
        QCOMPARE(a.width, 2.0f);
    }

    void generalListTakesTopLevelItemsOfAcceptedTypes()
    {
        TGraphicsLineItem line, inner;
        TGraphicsRectItem rect;
        TGraphicsTextItem text;
        TGraphicsLineItem parent;
        inner.setParentItem(&parent); // a primitive inside another item is skipped
        inner.SetPenWidth(4);
        // Of text, a child line, rect, null and a top-level line, only rect and line are kept, in
        // list order.
        WidthCmd cmd(QList<TGraphicsItem*>{&text, &inner, &rect, nullptr, &line}, 6);
        QCOMPARE(cmd.items, (QList<TGraphicsPenItem*>{&rect, &line}));
        QCOMPARE(cmd.oldValues.size(), 2);
        cmd.redo();
        QCOMPARE(inner.width, 4.0f);
        QCOMPARE(rect.width, 6.0f);
        // Locals are destroyed in reverse order, so parent goes before inner. A graphics item
        // deletes its children, so inner, a stack object, is unparented first.
        inner.setParentItem(nullptr);

        WidthCmd none(QList<TGraphicsItem*>{&text}, 6);
        QVERIFY(none.items.isEmpty());
        none.redo();
        none.undo();
    }

    void mergeTableRules_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("rule");
        // Ids are given as raw numbers so the table is checked against fixed values rather than
        // against its own constants.
        QTest::addRow("pen width") << 1234 << int(TCmdMerge::Rule::Taking);
        QTest::addRow("pen style") << 1235 << int(TCmdMerge::Rule::Equality);
        QTest::addRow("gap") << 1236 << int(TCmdMerge::Rule::None);
        QTest::addRow("wire width") << 1277 << int(TCmdMerge::Rule::Taking);
        QTest::addRow("bus entry") << 1262 << int(TCmdMerge::Rule::Emptiness);
        QTest::addRow("layer prim") << 1264 << int(TCmdMerge::Rule::None);
        QTest::addRow("line length") << 1285 << int(TCmdMerge::Rule::Taking);
        QTest::addRow("package position") << 1287 << int(TCmdMerge::Rule::Taking);
        QTest::addRow("prim centre") << 1284 << int(TCmdMerge::Rule::None);
        // The last row checks that an id of -1 maps to no rule.
        QTest::addRow("no id") << -1 << int(TCmdMerge::Rule::None);
    }

    void mergeTableRules()
    {
        QFETCH(int, id);
        QFETCH(int, rule);
        QCOMPARE(int(TCmdMerge::RuleOf(id)), rule);
    }
};

QTEST_MAIN(TestCmdConventions)
#include "tst_cmdConventions.moc"
