// The text and tag commands: what each sets on texts and tags and gives back exactly, the
// conversions between points and pixels, which texts a general selection gives, the tag values
// looked up in the project, and the lock of the linked texts of parts and packages.
#include "properties/commands/TCmdLinkedTextLock.h"
#include "properties/commands/TCmdTagName.h"
#include "properties/commands/TCmdTextAlign.h"
#include "properties/commands/TCmdTextAngle.h"
#include "properties/commands/TCmdTextBold.h"
#include "properties/commands/TCmdTextFontName.h"
#include "properties/commands/TCmdTextFontSize.h"
#include "properties/commands/TCmdTextItalic.h"
#include "properties/commands/TCmdTextLayer.h"
#include "properties/commands/TCmdTextLineWidth.h"
#include "properties/commands/TCmdTextMirrH.h"
#include "properties/commands/TCmdTextMirrV.h"
#include "properties/commands/TCmdTextTrueType.h"

#include "application/fonts/TFontSize.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "objects/project/TProject.h"

#include "tests/support/BoardScene.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Scene units per millimetre, as in the line width case: a width of 0.25 mm is expected as
// float(0.25 * mm).
constexpr double mm = 11.811023622047244;

using TextList = QList<TGraphicsTextItem*>;

// All digits, so that a comparison of the texts is exact where one of QVariants would be fuzzy.
QString Exact(double v)
{
    // 17 significant digits tell any two doubles apart, so 89.6 and 90, or a float-rounded width
    // and its double, never print alike.
    return QString::number(v, 'g', 17);
}

// Three texts that differ in every value the commands touch, with values that the commands'
// own units could not give back: a rotation of 89.6 degrees, 51 pixels, a weight of 63.
struct Texts
{
    // plain is bold by weight (63 > 57), italic and right aligned; trueType has vector off, Arial
    // and normal weight; tag is a TGraphicsTagItem at weight 57, so the three texts start on
    // opposite sides of the bold test.
    Texts()
    {
        plain.setRotation(89.6);
        plain.font.font.setPixelSize(51);
        plain.font.font.setWeight(63);
        plain.font.font.setStyle(QFont::StyleItalic);
        plain.font.font.setFamily(QStringLiteral("GOST Type B"));
        plain.align = Qt::AlignRight;
        plain.SetMirrorH(true);
        plain.SetLineWidth(float(1.0 / 3));
        plain.SetLayer(Selvane::SchPrimitive);

        trueType.font.vector = false;
        trueType.font.font.setFamily(QStringLiteral("Arial"));
        trueType.font.font.setPixelSize(50);
        trueType.font.font.setWeight(QFont::Normal);
        trueType.align = Qt::AlignLeft;
        trueType.SetMirrorV(true);
        trueType.SetLayer(Selvane::Top);

        tag.setRotation(270);
        tag.font.font.setPixelSize(20);
        tag.font.font.setWeight(57);
        tag.font.font.setFamily(QStringLiteral("Simple"));
        tag.align = Qt::AlignHCenter;
        tag.SetLayer(Selvane::Bottom);
    }

    QList<TGraphicsTextItem*> All() { return {&plain, &trueType, &tag}; }

    TGraphicsTextItem plain;
    TGraphicsTextItem trueType;
    TGraphicsTagItem tag;
};

// One row of the shared table: how to build the command from the texts, how to read the touched
// value, and the value that every text must show after redo.
struct Case
{
    std::function<QUndoCommand*(QList<TGraphicsTextItem*> const&)> make;
    std::function<QVariant(TGraphicsTextItem*)> read;
    QVariant expected;
};

// Built once as a function-local static. Each case's position is its index, which must stay in
// step with the names in setsEachTextAndGivesItsOwnValueBack_data and the indices picked in
// rebuildsWhatTheTextShows_data.
QList<Case> const& Cases()
{
    using T = TGraphicsTextItem;
    using L = QList<T*>;
    // A font size of 12 points is expected as 50 pixels. The to TrueType read joins
    // QString::number of the vector flag with the family, giving for example 0Arial. Line width
    // 0.25 is compared as a float printed with 17 digits.
    static const QList<Case> cases = {
        {[](L const& t) { return new TCmdTextAlign(t, Qt::AlignHCenter); }, [](T* t) { return t->align; },
         int(Qt::AlignHCenter)},
        {[](L const& t) { return new TCmdTextAngle(t, 90); }, [](T* t) { return Exact(t->rotation()); },
         Exact(90)},
        {[](L const& t) { return new TCmdTextBold(t, true); }, [](T* t) { return t->font.font.weight() > 57; },
         true},
        {[](L const& t) { return new TCmdTextBold(t, false); }, [](T* t) { return t->font.font.weight() > 57; },
         false},
        {[](L const& t) { return new TCmdTextItalic(t, true); },
         [](T* t) { return int(t->font.font.style()); }, int(QFont::StyleItalic)},
        {[](L const& t) { return new TCmdTextFontName(t, QStringLiteral("Simplex")); },
         [](T* t) { return t->font.font.family(); }, QStringLiteral("Simplex")},
        {[](L const& t) { return new TCmdTextFontSize(t, 12); }, [](T* t) { return t->font.font.pixelSize(); },
         50},
        {[](L const& t) { return new TCmdTextLayer(t, Selvane::Top); }, [](T* t) { return t->layer; },
         int(Selvane::Top)},
        {[](L const& t) { return new TCmdTextMirrH(t, false); },
         [](T* t) { return t->IsFlag(TGraphicsItem::FlagMirrorH); }, false},
        {[](L const& t) { return new TCmdTextMirrV(t, true); },
         [](T* t) { return t->IsFlag(TGraphicsItem::FlagMirrorV); }, true},
        {[](L const& t) { return new TCmdTextTrueType(t, true, QStringLiteral("Arial")); },
         [](T* t) { return QString::number(t->font.vector) + t->font.font.family(); }, QStringLiteral("0Arial")},
        {[](L const& t) { return new TCmdTextTrueType(t, false, QStringLiteral("Simple")); },
         [](T* t) { return QString::number(t->font.vector) + t->font.font.family(); }, QStringLiteral("1Simple")},
        {[](L const& t) { return new TCmdTextLineWidth(t, 0.25); }, [](T* t) { return Exact(t->lineWidth); },
         Exact(float(0.25 * mm))},
        {[](L const& t) { return new TCmdTextLineWidth(t, 0); }, [](T* t) { return Exact(t->lineWidth); },
         Exact(0)},
    };
    return cases;
}

// A package or a part with both linked texts.
template <class Item>
std::unique_ptr<Item> WithTexts()
{
    // The item receives two linked texts with placeholder contents; Lock and SetLock dereference
    // refDesText and valueText, so they are used only on items made here.
    auto item = std::make_unique<Item>();
    auto* refDes = new TGraphicsLinkedTextItem(TFont());
    refDes->text = QStringLiteral("<RefDes>");
    auto* value = new TGraphicsLinkedTextItem(TFont());
    value->text = QStringLiteral("<Value>");
    item->SetGraphicsItems({refDes, value}, false);
    return item;
}

// field is the item's own locked member and flag is the FlagLocked bit on the linked text; they
// are kept apart so that each can be checked on its own.
struct LockState
{
    bool field;
    bool flag;
};

LockState Lock(TGraphicsPackageItem const* item, TCmdLinkedTextLock::Text text)
{
    if (text == TCmdLinkedTextLock::RefDes)
        return {item->refDesLocked, item->refDesText->IsFlag(TGraphicsItem::FlagLocked)};
    return {item->valueLocked, item->valueText->IsFlag(TGraphicsItem::FlagLocked)};
}

// Writes field and flag independently, so states in which they disagree, such as field false with
// flag true, can be set up.
void SetLock(TGraphicsPackageItem* item, TCmdLinkedTextLock::Text text, LockState s)
{
    (text == TCmdLinkedTextLock::RefDes ? item->refDesLocked : item->valueLocked) = s.field;
    (text == TCmdLinkedTextLock::RefDes ? item->refDesText : item->valueText)
        ->SetSingleFlag(TGraphicsItem::FlagLocked, s.flag);
}

} // namespace

Q_DECLARE_METATYPE(TCmdLinkedTextLock::Text)

class TestCmdText : public QObject
{
    Q_OBJECT
private slots:
    void setsEachTextAndGivesItsOwnValueBack_data()
    {
        QTest::addColumn<int>("index");
        // There must be one label per entry of Cases(), in the same order, since the loop below
        // indexes this array by case.
        const char* names[] = {"alignment", "angle", "bold", "not bold", "italic", "font name", "font size",
                               "layer", "horizontal mirror", "vertical mirror", "to TrueType", "to vector",
                               "line width", "no line width"};
        for (int i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", names[i]) << i;
    }
    void setsEachTextAndGivesItsOwnValueBack()
    {
        QFETCH(int, index);
        Case const& c = Cases().at(index);
        Texts texts;
        const QList<TGraphicsTextItem*> all = texts.All();
        QList<QVariant> before;
        for (TGraphicsTextItem* text : all)
            before << c.read(text);

        // Pushing runs redo; the second round redoes by hand, so the value must come back after an
        // undo too.
        QUndoStack stack;
        QUndoCommand* cmd = c.make(all);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(c.read(all.at(i)), before.at(i)); // building changes nothing
        stack.push(cmd);
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                stack.redo();
            // All three texts must end at the same value, although each started from a different
            // one.
            for (TGraphicsTextItem* text : all)
                QCOMPARE(c.read(text), c.expected);
            stack.undo();
            for (int i = 0; i < all.size(); ++i)
                QCOMPARE(c.read(all.at(i)), before.at(i));
        }
    }

    // A TrueType text on a board: its box follows its font and alignment only when the command
    // rebuilds it, so after each run the box is the one that a fresh rebuild gives.
    void rebuildsWhatTheTextShows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addRow("alignment") << 0;
        QTest::addRow("bold") << 2;
        QTest::addRow("italic") << 4;
        QTest::addRow("font name") << 5;
        QTest::addRow("font size") << 6;
        QTest::addRow("to TrueType") << 10;
    }
    void rebuildsWhatTheTextShows()
    {
        QFETCH(int, index);
        Board board;
        auto* text = new TGraphicsTextItem;
        text->text = QStringLiteral("Amplifier");
        text->font.vector = false;
        text->font.font.setFamily(QStringLiteral("Courier"));
        text->font.font.setPixelSize(120);
        text->SetLayer(Selvane::TopSilk);
        board.Add(text);
        // The box after the board has laid out the text, which undo must bring back.
        const QRectF first = text->bound;

        std::unique_ptr<QUndoCommand> cmd(Cases().at(index).make({text}));
        cmd->redo();
        QRectF shown = text->bound;
        // Rebuilding by hand must not change the box, which shows that the command's redo already
        // rebuilt it; the same holds after undo, whose box must also equal the first one.
        text->UpdatePath(true);
        QCOMPARE(shown, text->bound);
        cmd->undo();
        shown = text->bound;
        text->UpdatePath(true);
        QCOMPARE(shown, text->bound);
        QCOMPARE(shown, first);
    }

    void angleAndSizeComeBackExactly()
    {
        // The whole values the commands set never reach the texts' own ones.
        Texts texts;
        QUndoStack stack;
        // 45 and 20 points are whole values, and 20 points gives 83 pixels; undo must restore the
        // exact 89.6 degrees and 51 pixels, not values rounded to whole degrees or points.
        stack.push(new TCmdTextAngle(TextList{&texts.plain}, 45));
        stack.push(new TCmdTextFontSize(TextList{&texts.plain}, 20));
        QCOMPARE(texts.plain.rotation(), 45.0);
        QCOMPARE(texts.plain.font.font.pixelSize(), 83);
        stack.undo();
        stack.undo();
        // QVERIFY with == is used because QCOMPARE on doubles is fuzzy and would accept a value
        // merely close to 89.6.
        QVERIFY(texts.plain.rotation() == 89.6);
        QCOMPARE(texts.plain.font.font.pixelSize(), 51);
    }

    void pointsToPixels_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels"); // the size the text ends with, from 33 pixels
        // Zero or negative points leave the text's 33 pixels unchanged, and undo returns 33 in
        // every row.
        QTest::addRow("12 points") << 12 << 50;
        QTest::addRow("1 point") << 1 << 4;
        QTest::addRow("100 points") << 100 << 416;
        QTest::addRow("0 points leave the size") << 0 << 33;
        QTest::addRow("negative points leave the size") << -5 << 33;
    }
    void pointsToPixels()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        TGraphicsTextItem text;
        text.font.font.setPixelSize(33);
        TCmdTextFontSize cmd(QList<TGraphicsTextItem*>{&text}, points);
        cmd.redo();
        QCOMPARE(text.font.font.pixelSize(), pixels);
        cmd.undo();
        QCOMPARE(text.font.font.pixelSize(), 33);
    }

    void pixelsToPoints_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("points");
        // Whole points are rounded: 51 pixels gives 12 and 53 gives 13, 1 pixel gives 0, and 50
        // and 416 give back the 12 and 100 points that produced them.
        QTest::addRow("50") << 50 << 12;
        QTest::addRow("4") << 4 << 1;
        QTest::addRow("51 rounds down") << 51 << 12;
        QTest::addRow("53 rounds up") << 53 << 13;
        QTest::addRow("1") << 1 << 0;
        QTest::addRow("416") << 416 << 100;
    }
    void pixelsToPoints()
    {
        QFETCH(int, pixels);
        QFETCH(int, points);
        QCOMPARE(TFontSize::PointsFromPixels(pixels), points);
    }

    void fontSizeMergesOnlyTheSameSizeOnTheSameTexts()
    {
        Texts texts;
        QUndoStack stack;
        // The first two pushes share size and list, so they merge into one step. 16 points on
        // plain then tag adds a step, and 16 on tag then plain adds another, so list order matters
        // as well as size.
        stack.push(new TCmdTextFontSize(TextList{&texts.plain, &texts.tag}, 14));
        stack.push(new TCmdTextFontSize(TextList{&texts.plain, &texts.tag}, 14));
        QCOMPARE(stack.count(), 1);
        stack.push(new TCmdTextFontSize(TextList{&texts.plain, &texts.tag}, 16));
        stack.push(new TCmdTextFontSize(TextList{&texts.tag, &texts.plain}, 16));
        QCOMPARE(stack.count(), 3);
        // Three undos reach index 0 and restore the starting 51 and 20 pixels.
        stack.undo();
        stack.undo();
        stack.undo();
        QCOMPARE(texts.plain.font.font.pixelSize(), 51);
        QCOMPARE(texts.tag.font.font.pixelSize(), 20);
        // The other text commands are steps of their own every time.
        stack.push(new TCmdTextBold(TextList{&texts.plain}, true));
        stack.push(new TCmdTextBold(TextList{&texts.plain}, true));
        QCOMPARE(stack.count(), 2);
    }

    void boldIsAWeightAbove57_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::addRow("63") << 63 << true;
        QTest::addRow("58") << 58 << true;
        QTest::addRow("57") << 57 << false;
        QTest::addRow("normal") << int(QFont::Normal) << false;
    }
    // Bold means a weight above 57. The switch sets QFont::Bold or QFont::Normal, so 58 and 63
    // both become Normal. Undo must still give back 58 or 63.
    void boldIsAWeightAbove57()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        TGraphicsTextItem text;
        text.font.font.setWeight(weight);
        QCOMPARE(TCmdTextBold::IsBold(&text), bold);
        TCmdTextBold cmd(QList<TGraphicsTextItem*>{&text}, !bold);
        cmd.redo();
        QCOMPARE(text.font.font.weight(), bold ? int(QFont::Normal) : int(QFont::Bold));
        // Undo gives back the weight itself, not the one the switch sets.
        cmd.undo();
        QCOMPARE(text.font.font.weight(), weight);
    }

    // tag is a text item too, and inner is a text inside a line, yet neither is taken; the line is
    // not a text at all.
    void generalSelectionGivesOnlyTopLevelPlainTexts()
    {
        TGraphicsTextItem top;
        TGraphicsTagItem tag;
        TGraphicsLineItem line;
        auto* inner = new TGraphicsTextItem(&line); // freed with the line
        const QList<TGraphicsItem*> selection{&tag, inner, &top, &line};
        for (TGraphicsTextItem* text : {&top, static_cast<TGraphicsTextItem*>(&tag), inner})
            text->font.font.setPixelSize(20);

        TCmdTextAlign align(selection, Qt::AlignRight);
        TCmdTextFontSize size(selection, 12);
        // Both commands keep only top, so only it gets the right alignment and 12 points, which is
        // 50 pixels; the tag keeps AlignLeft and inner keeps its 20 pixels.
        QCOMPARE(align.items, QList<TGraphicsTextItem*>{&top});
        QCOMPARE(size.items, QList<TGraphicsTextItem*>{&top});
        align.redo();
        size.redo();
        QCOMPARE(top.align, int(Qt::AlignRight));
        QCOMPARE(top.font.font.pixelSize(), 50);
        QCOMPARE(tag.align, int(Qt::AlignLeft));
        QCOMPARE(inner->font.font.pixelSize(), 20);

        // A selection made only of rejected texts gives a command with no items.
        TCmdTextFontSize none(QList<TGraphicsItem*>{&tag, inner}, 12);
        QVERIFY(none.items.isEmpty());
    }

    void tagTakesTheValueOfItsName_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addRow("known name") << true << "Rev" << "B";
        QTest::addRow("case matters") << true << "rev" << "";
        QTest::addRow("unknown name") << true << "Sheet" << "";
        QTest::addRow("no project") << false << "Rev" << "";
    }
    void tagTakesTheValueOfItsName()
    {
        QFETCH(bool, withProject);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // The project is given a path inside a temporary directory; the test fills only its tags
        // map.
        QTemporaryDir dir;
        TProject project(dir.filePath(QStringLiteral("tags.kpr")));
        project.tags.insert(QStringLiteral("Title"), QStringLiteral("Amplifier"));
        project.tags.insert(QStringLiteral("Rev"), QStringLiteral("B"));

        // Both tags start as Title = Amplifier; one shows its name and the other its value, so
        // their text can be checked against each.
        TGraphicsTagItem showsName, showsValue;
        for (TGraphicsTagItem* tag : {&showsName, &showsValue}) {
            tag->SetName(QStringLiteral("Title"), false);
            tag->SetValue(QStringLiteral("Amplifier"), false);
        }
        showsName.SetShowName(true);
        showsValue.SetShowValue(true);

        QUndoStack stack;
        // The value is looked up by exact, case-sensitive name; a missing name or no project gives
        // an empty value.
        stack.push(new TCmdTagName({&showsName, &showsValue}, name, withProject ? &project : nullptr));
        for (TGraphicsTagItem* tag : {&showsName, &showsValue}) {
            QCOMPARE(tag->name, name);
            QCOMPARE(tag->value, value);
        }
        // Only the text of the name-showing tag follows the change.
        QCOMPARE(showsName.text, name);
        QCOMPARE(showsValue.text, QStringLiteral("Amplifier")); // shown as before

        // Undo looks the old name up again: its value has changed in the meantime.
        project.tags[QStringLiteral("Title")] = QStringLiteral("Preamplifier");
        stack.undo();
        for (TGraphicsTagItem* tag : {&showsName, &showsValue}) {
            QCOMPARE(tag->name, QStringLiteral("Title"));
            // Without a project the old name also finds no value, so undo leaves the value empty
            // instead of Amplifier.
            QCOMPARE(tag->value, withProject ? QStringLiteral("Preamplifier") : QString());
        }
        QCOMPARE(showsName.text, QStringLiteral("Title"));

        // And so does redo.
        project.tags[QStringLiteral("Rev")] = QStringLiteral("C");
        stack.redo();
        // Only the known name row finds Rev, which is now C; every other row redoes to an empty
        // value.
        QCOMPARE(showsName.value, value.isEmpty() ? QString() : QStringLiteral("C"));
    }

    void linkedTextLockKeepsFieldAndFlag_data()
    {
        QTest::addColumn<TCmdLinkedTextLock::Text>("text");
        QTest::addColumn<bool>("locked");
        QTest::addRow("lock RefDes") << TCmdLinkedTextLock::RefDes << true;
        QTest::addRow("unlock RefDes") << TCmdLinkedTextLock::RefDes << false;
        QTest::addRow("lock Value") << TCmdLinkedTextLock::Value << true;
        QTest::addRow("unlock Value") << TCmdLinkedTextLock::Value << false;
    }
    void linkedTextLockKeepsFieldAndFlag()
    {
        QFETCH(TCmdLinkedTextLock::Text, text);
        QFETCH(bool, locked);
        // other is the linked text that the command must leave alone.
        const auto other = text == TCmdLinkedTextLock::RefDes ? TCmdLinkedTextLock::Value : TCmdLinkedTextLock::RefDes;
        auto package = WithTexts<TGraphicsPackageItem>();
        // part.get() converts to TGraphicsPackageItem*, so a part is a package item and shares
        // refDesLocked, valueLocked and the linked texts.
        auto part = WithTexts<TGraphicsPartItem>();
        auto spare = WithTexts<TGraphicsPackageItem>();
        // Field and flag apart on purpose: undo must give back each of them.
        const QList<LockState> before{{false, true}, {true, false}, {!locked, !locked}};
        QList<TGraphicsPackageItem*> items{package.get(), part.get(), spare.get()};
        // Each item gets its own state for the switched text, the third already opposite the
        // target in both field and flag, while other is set to field true and flag false on every
        // item.
        for (int i = 0; i < items.size(); ++i) {
            SetLock(items.at(i), text, before.at(i));
            SetLock(items.at(i), other, {true, false});
        }

        QUndoStack stack;
        stack.push(new TCmdLinkedTextLock(items, text, locked));
        // The first round's redo runs on push and the second round's by hand; each undo must
        // restore field and flag separately for every item.
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                stack.redo();
            for (TGraphicsPackageItem* item : items) {
                QCOMPARE(Lock(item, text).field, locked);
                QCOMPARE(Lock(item, text).flag, locked);
                QCOMPARE(Lock(item, other).field, true);
                QCOMPARE(Lock(item, other).flag, false);
            }
            stack.undo();
            for (int i = 0; i < items.size(); ++i) {
                QCOMPARE(Lock(items.at(i), text).field, before.at(i).field);
                QCOMPARE(Lock(items.at(i), text).flag, before.at(i).flag);
            }
        }
    }

    void linkedTextLockTakesPartsAndPackagesOnly()
    {
        auto package = WithTexts<TGraphicsPackageItem>();
        TGraphicsPartItem bare; // no linked texts at all
        TGraphicsLineItem line;
        TGraphicsTextItem text;
        // Only packages and parts are kept, in selection order; the line and the plain text are
        // dropped.
        TCmdLinkedTextLock cmd(QList<TGraphicsItem*>{&line, package.get(), &text, &bare}, TCmdLinkedTextLock::Value,
                               true);
        QCOMPARE(cmd.items, (QList<TGraphicsPackageItem*>{package.get(), &bare}));
        cmd.redo();
        QVERIFY(package->valueLocked);
        QVERIFY(package->valueText->IsFlag(TGraphicsItem::FlagLocked));
        // bare has no linked texts, yet its field is still set and restored.
        QVERIFY(bare.valueLocked);
        QVERIFY(!line.IsFlag(TGraphicsItem::FlagLocked));
        cmd.undo();
        QVERIFY(!package->valueLocked);
        QVERIFY(!package->valueText->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(!bare.valueLocked);
    }
};

QTEST_MAIN(TestCmdText)
#include "tst_cmdText.moc"
