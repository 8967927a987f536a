// The rows shown for texts and tags, the font lists offered for each kind, and what each row's
// change does: one command for placed texts, which runs and undoes exactly, a direct change of
// floating ones, and nothing at all while the set is built.
#include "application/TApplication.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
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
#include "properties/commands/TCmdUserColor.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySetForText.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "tests/support/TestCommands.h"
#include "workspace/TWorkspace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using PanelRows::Combo;
using PanelRows::Texts;

namespace {

constexpr double mm = TWorkspace::SceneUnitsPerMm;
const QList<Selvane::Layer> twoLayers{Selvane::TopSilk, Selvane::BotSilk};

// The families a test offers in place of the installed ones.
QStringList offeredTrueType;
QStringList offeredVector;
QStringList Offered(bool trueType)
{
    return trueType ? offeredTrueType : offeredVector;
}

// A vector text of 12 points in "Simple", left aligned, upright, on the top silk.
TGraphicsTextItem* NewText(bool floating = false, bool tag = false)
{
    // A tag selection builds a TGraphicsTagItem instead of a plain text item, and every other
    // setting below is the same, so the rows test can mix both kinds in one set.
    TGraphicsTextItem* text = tag ? new TGraphicsTagItem() : new TGraphicsTextItem();
    text->text = "T";
    text->font.vector = true;
    text->font.font.setFamily("Simple");
    // The text's size is held in pixels: 50 here, which the presets test expects the size row to
    // show as 12 points.
    text->font.font.setPixelSize(50);
    text->align = Qt::AlignLeft;
    text->SetLayer(Selvane::TopSilk);
    // FlagTemp marks the text as floating; the changes test expects such texts to be changed
    // directly, with no command emitted.
    if (floating)
        text->SetTFlag(TGraphicsItem::FlagTemp, true);
    return text;
}

// Each new text is appended to the list, and the Items holder keeps it for the length of the test.
void MakeTexts(Items& items, int count, bool floating)
{
    for (int i = 0; i < count; ++i)
        items.list << NewText(floating);
}

// What the set may change on one text, as one text.
QString State(TGraphicsItem* item)
{
    // Every item passed in must be a text item, because the cast is not checked; pins are never
    // passed here.
    auto* t = static_cast<TGraphicsTextItem*>(item);
    // The two mirror flags are written side by side as %8%9, so "m=10" means mirrored horizontally
    // only and "m=01" vertically only.
    return QStringLiteral("%1 %2 px=%3 b=%4 i=%5 a=%6 r=%7 m=%8%9 l=%10 c=%11 w=%12")
        .arg(t->font.vector ? "vector" : "truetype", t->font.font.family())
        .arg(t->font.font.pixelSize())
        .arg(int(t->font.font.weight() > 57))
        .arg(int(t->font.font.style() != QFont::StyleNormal))
        .arg(t->align)
        .arg(t->rotation())
        .arg(int(t->IsFlag(TGraphicsItem::FlagMirrorH)))
        .arg(int(t->IsFlag(TGraphicsItem::FlagMirrorV)))
        .arg(t->layer)
        .arg(t->altColor.isValid() ? t->altColor.name() : "none")
        .arg(QString::number(t->lineWidth / mm, 'f', 2));
}

QStringList States(Items const& items)
{
    return StatesOf(items.list, State);
}

// A command of the text family as its class and value.
QString Describe(TUndoCommand* command)
{
    // Each command class is tried in turn by dynamic_cast, and the first match names the command.
    // Any other command prints as "other", so an unexpected command fails the string comparison
    // instead of crashing.
    if (auto* c = dynamic_cast<TCmdTextTrueType*>(command))
        return QStringLiteral("TCmdTextTrueType %1 %2").arg(c->value.trueType).arg(c->value.family);
    if (auto* c = dynamic_cast<TCmdTextFontName*>(command))
        return "TCmdTextFontName " + c->value;
    if (auto* c = dynamic_cast<TCmdTextFontSize*>(command))
        return QStringLiteral("TCmdTextFontSize %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextAlign*>(command))
        return QStringLiteral("TCmdTextAlign %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextAngle*>(command))
        return QStringLiteral("TCmdTextAngle %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextMirrH*>(command))
        return QStringLiteral("TCmdTextMirrH %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextMirrV*>(command))
        return QStringLiteral("TCmdTextMirrV %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextBold*>(command))
        return QStringLiteral("TCmdTextBold %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextItalic*>(command))
        return QStringLiteral("TCmdTextItalic %1").arg(c->value);
    if (auto* c = dynamic_cast<TCmdTextLayer*>(command))
        return QStringLiteral("TCmdTextLayer %1").arg(int(c->value));
    if (auto* c = dynamic_cast<TCmdUserColor*>(command))
        return "TCmdUserColor " + c->value.name();
    if (auto* c = dynamic_cast<TCmdTextLineWidth*>(command))
        return "TCmdTextLineWidth " + QString::number(c->value / mm, 'f', 2);
    return QStringLiteral("other");
}

// Types a size into the editable size box and presses Return, as a user does.
void TypeSize(TPropertySetForText& set, QString const& size)
{
    QLineEdit* edit = Combo(set.fontSizeRow)->lineEdit();
    // The existing size is selected first so the typed characters replace it rather than being
    // appended to it.
    edit->selectAll();
    QTest::keyClicks(edit, size);
    // Return is pressed to commit the typed size in the editable box; ignoredSizes also types an
    // empty string this way.
    QTest::keyClick(edit, Qt::Key_Return);
}

// The user's change of one row, as a user makes it.
void Change(TPropertySetForText& set, QString const& row, QString const& value)
{
    // The row names match the "row" column of changes_data. An unknown name changes nothing, so a
    // misspelt row would leave no command and fail the count check.
    if (row == "type")
        Combo(set.fontTypeRow)->setCurrentText(value);
    else if (row == "name")
        Combo(set.fontNameRow)->setCurrentText(value);
    else if (row == "size")
        TypeSize(set, value);
    else if (row == "align")
        Combo(set.alignRow)->setCurrentText(value);
    else if (row == "angle")
        Combo(set.angleRow)->setCurrentText(value + QChar(0x00B0));
    else if (row == "mirror h")
        set.mirrorRow->SetChecked1(true);
    else if (row == "mirror v")
        set.mirrorRow->SetChecked2(true);
    else if (row == "bold")
        set.boldRow->SetCurrentState(true);
    else if (row == "italic")
        set.italicRow->SetCurrentState(true);
    else if (row == "layer")
        set.layerRow->SetCurrentLayer(Selvane::Layer(value.toInt()));
    else if (row == "color")
        Combo(set.colorRow)->setCurrentText(value);
    else if (row == "width")
        set.lineWidthRow->spinBox->setValue(value.toDouble());
}

} // namespace

class TestPropertySetText : public QObject
{
    Q_OBJECT
private slots:
    // The fonts must load before init reads CharSetNames, or the offered vector list would be
    // empty.
    void initTestCase() { QVERIFY(TApplication::Instance()->LoadFonts()); }

    void init()
    {
        // The hook is installed before any set is built, so every set in these tests offers the
        // test's own lists. The lists are refilled on each run because some tests overwrite them.
        TPropertySetForText::fontFamilies = &Offered;
        offeredTrueType = QStringList{"DejaVu Sans", "Arial", "Helvetica"};
        offeredVector = TApplication::Instance()->CharSetNames();
    }

    // The installed-family lookup is put back after each test, so no other code keeps the test's
    // hook.
    void cleanup() { TPropertySetForText::fontFamilies = &TPropertySetForText::InstalledFamilies; }

    void rows_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("layers");
        QTest::addColumn<QStringList>("captions");
        // These eight captions head the set for any selection without pin texts; the rows below
        // add the layer, colour and width rows.
        const QStringList head{"Font Type:", "Font Name:", "Font Size:", "Alignment:", "Mirror:", "Bold:", "Italic:",
                               "Angle:"};
        QTest::addRow("one text") << "text" << 2 << (head + QStringList{"Layer:", "Color:", "Line width:"});
        // With only one layer offered (twoLayers.mid(0, 1)), the expected captions leave out
        // "Layer:".
        QTest::addRow("one text, one layer offered") << "text" << 1 << (head + QStringList{"Color:", "Line width:"});
        // A pin's text, alone or mixed with a plain text, is expected to show only the angle and
        // line width rows.
        QTest::addRow("pin name text") << "pin name" << 2 << QStringList{"Angle:", "Line width:"};
        QTest::addRow("text and pin number text") << "text,pin number" << 2 << QStringList{"Angle:", "Line width:"};
        QTest::addRow("text and tag") << "tag,text" << 2 << (head + QStringList{"Layer:", "Color:", "Line width:"});
        // An empty selection still shows the full set of rows.
        QTest::addRow("no text") << "" << 2 << (head + QStringList{"Layer:", "Color:", "Line width:"});
    }
    void rows()
    {
        QFETCH(QString, selection);
        QFETCH(int, layers);
        QFETCH(QStringList, captions);
        Items owned;
        QList<TGraphicsItem*> given;
        // SkipEmptyParts makes the empty selection string give no items at all, rather than one
        // item of an empty kind.
        for (QString const& kind : selection.split(',', QString::SkipEmptyParts)) {
            if (kind == "text" || kind == "tag") {
                owned.list << NewText(false, kind == "tag");
                given << owned.list.last();
                continue;
            }
            // The whole pin is owned and freed by the test, but only its name or number text is
            // handed to the set.
            auto* pin = new TGraphicsPinItem();
            owned.list << pin;
            given << (kind == "pin name" ? pin->nameText : pin->numberText);
        }
        TPropertySetForText set(given, twoLayers.mid(0, layers));
        QCOMPARE(set.name, QString("Text"));
        // The captions are compared as PanelRows::Captions returns them when given the HiddenRows
        // and DisabledRows flags.
        QCOMPARE(PanelRows::Captions(set, PanelRows::HiddenRows | PanelRows::DisabledRows), captions);
        // The set keeps every item it was given, pin texts included, even when most rows do not
        // apply to them.
        QCOMPARE(set.items.size(), given.size());
    }

    // One vector text of 12 points in "Simple": the rows show it, the name row lists the loaded
    // vector fonts.
    void presets()
    {
        Items items;
        MakeTexts(items, 1, false);
        auto* text = static_cast<TGraphicsTextItem*>(items.list.at(0));
        // Each value is moved off NewText's default, so every row must read it from the text
        // rather than show a default.
        text->align = Qt::AlignCenter;
        text->setRotation(270);
        text->SetMirrorV(true);
        text->font.font.setWeight(63);
        text->lineWidth = float(0.3 * mm);
        TPropertySetForText set(items.list, twoLayers);
        QCOMPARE(Combo(set.fontTypeRow)->currentText(), QString("Vector"));
        QCOMPARE(Texts(set.fontNameRow), TApplication::Instance()->CharSetNames());
        QCOMPARE(set.fontNameRow->CurrentText(), QString("Simple"));
        QCOMPARE(Combo(set.fontSizeRow)->currentText(), QString("12"));
        // The size box is expected to offer 25 preset sizes.
        QCOMPARE(Texts(set.fontSizeRow).size(), 25);
        QCOMPARE(Combo(set.alignRow)->currentText(), QString("Center"));
        QCOMPARE(Combo(set.angleRow)->currentText(), QString("270") + QChar(0x00B0));
        QVERIFY(!set.mirrorRow->IsChecked1());
        QVERIFY(set.mirrorRow->IsChecked2());
        QVERIFY(set.boldRow->CurrentState());
        QVERIFY(!set.italicRow->CurrentState());
        QCOMPARE(set.layerRow->CurrentLayer(), Selvane::TopSilk);
        // The width was stored as 0.3 * mm scene units and is expected to show as 0.3 mm.
        QCOMPARE(set.lineWidthRow->spinBox->value(), 0.3);

        // A width below 0.1 scene units shows as 0; rotations 0 and 90 leave the angle unset.
        Items two;
        MakeTexts(two, 2, false);
        // 0.05 scene units is below the 0.1 limit named above, so the width row shows 0.
        static_cast<TGraphicsTextItem*>(two.list.at(0))->lineWidth = 0.05f;
        static_cast<TGraphicsTextItem*>(two.list.at(1))->lineWidth = 0.05f;
        // The two texts have rotations 0 and 90, which differ, so the angle box has no current
        // index.
        two.list.at(1)->setRotation(90);
        TPropertySetForText mixed(two.list, twoLayers);
        QCOMPARE(mixed.lineWidthRow->spinBox->value(), 0.0);
        QCOMPARE(Combo(mixed.angleRow)->currentIndex(), -1);
        SetCommands emitted(&mixed);
        // Even with no common angle shown, choosing 180 gives one command that covers both texts.
        Change(mixed, "angle", "180");
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), QString("TCmdTextAngle 180"));
        QCOMPARE(static_cast<TCmdTextAngle*>(emitted.At(0))->items.size(), 2);
    }

    // The family shown for a kind: the text's own when offered, else the fallbacks.
    void fontFallbacks_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("vector");
        QTest::addColumn<QString>("shown");
        QTest::addRow("loaded") << "GOST Type B" << QStringList{"Simple", "GOST Type B"} << "GOST Type B";
        QTest::addRow("unknown, Simple loaded") << "Gone" << QStringList{"GOST Type B", "Simple"} << "Simple";
        // When the text's family is not offered and "Simple" is not offered either, this row
        // expects the first offered family.
        QTest::addRow("unknown, no Simple") << "Gone" << QStringList{"GOST Type B", "Other"} << "GOST Type B";
        QTest::addRow("case matters") << "simple" << QStringList{"Other", "Simple"} << "Simple";
    }
    void fontFallbacks()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, vector);
        QFETCH(QString, shown);
        offeredVector = vector;
        Items items;
        // The text is floating, so the fallback name is written straight into the text, which the
        // last check reads back.
        MakeTexts(items, 1, true);
        static_cast<TGraphicsTextItem*>(items.list.at(0))->font.font.setFamily(family);
        TPropertySetForText set(items.list, twoLayers);
        QCOMPARE(Texts(set.fontNameRow), vector);
        QCOMPARE(set.fontNameRow->CurrentText(), shown);
        // A floating text takes the name shown at once.
        QCOMPARE(static_cast<TGraphicsTextItem*>(items.list.at(0))->font.font.family(), shown);
    }

    // Building a set for placed texts whose family must be replaced builds no command at all: the
    // serial counter moves by one between two probes.
    void buildingEmitsNothing()
    {
        offeredVector = QStringList{"Other", "Simple"};
        Items items;
        MakeTexts(items, 2, false);
        // Only the first text has a family that is not offered; the second keeps "Simple".
        static_cast<TGraphicsTextItem*>(items.list.at(0))->font.font.setFamily("Gone");
        const QStringList before = States(items);
        TCountingCommand::Counts counts;
        // The first probe takes the serial before the set is built. If the set built a command of
        // this kind, the second probe's serial would be further ahead.
        const qint32 start = TCountingCommand(counts).serial;
        TPropertySetForText set(items.list, twoLayers);
        QCOMPARE(TCountingCommand(counts).serial, start + 1);
        QCOMPARE(set.fontNameRow->CurrentText(), QString("Simple"));
        // The placed texts keep their own families even though the name row shows the fallback.
        QCOMPARE(States(items), before);
    }

    void trueTypeFamily_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        QTest::addRow("Arial installed") << QStringList{"DejaVu Sans", "Arial", "Helvetica"} << "Arial";
        QTest::addRow("Helvetica only") << QStringList{"DejaVu Sans", "Helvetica"} << "Helvetica";
        // With neither Arial nor Helvetica offered, the first offered family is expected.
        QTest::addRow("neither") << QStringList{"DejaVu Sans", "Nimbus Sans"} << "DejaVu Sans";
    }
    // Switching placed texts to TrueType is one command with kind and family; one undo gives both
    // back.
    void trueTypeFamily()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        offeredTrueType = installed;
        Items items;
        MakeTexts(items, 2, false);
        // The second text gets a different vector family, so the undo must put back each text's
        // own family, not one shared value.
        static_cast<TGraphicsTextItem*>(items.list.at(1))->font.font.setFamily("GOST Type B");
        const QStringList before = States(items);
        TPropertySetForText set(items.list, twoLayers);
        SetCommands emitted(&set);
        Change(set, "type", "True Type");
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), "TCmdTextTrueType 1 " + family);
        QCOMPARE(Texts(set.fontNameRow), installed);
        QCOMPARE(set.fontNameRow->CurrentText(), family);
        // Emitting the command leaves the texts untouched; only redo applies it.
        QCOMPARE(States(items), before);
        emitted.At(0)->redo();
        // After redo, both texts are TrueType in the chosen family, whatever family each had
        // before.
        for (TGraphicsItem* item : items.list) {
            QVERIFY(!static_cast<TGraphicsTextItem*>(item)->font.vector);
            QCOMPARE(static_cast<TGraphicsTextItem*>(item)->font.font.family(), family);
        }
        emitted.At(0)->undo();
        QCOMPARE(States(items), before);
    }

    // An editor refilling the list after the loaded fonts changed: a placed text whose font is
    // gone gets one command for the new name; one still offered gets none.
    void updateFonts()
    {
        Items items;
        MakeTexts(items, 1, false);
        TPropertySetForText set(items.list, twoLayers);
        SetCommands emitted(&set);
        // Nothing about the fonts has changed yet, so refilling the list emits nothing.
        set.UpdateFonts();
        QCOMPARE(emitted.Count(), 0);
        // "Simple" is no longer offered, so the text's font is gone and the only offered family is
        // chosen for it.
        offeredVector = QStringList{"GOST Type B"};
        set.UpdateFonts();
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), QString("TCmdTextFontName GOST Type B"));
    }

    void changes_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        // Each text starts vector "Simple", 50 pixels, plain, left, upright, top silk.
        const QString start = "vector Simple px=50 b=0 i=0 a=1 r=0 m=00 l=66 c=none w=0.00";
        // WithField gives the start state with one named field replaced, so each row states only
        // what its change touches.
        auto with = [&start](QString const& field, QString const& value) { return WithField(start, field, value); };
        QTest::addRow("true type") << "type" << "True Type" << "TCmdTextTrueType 1 Arial"
                                   << "truetype Arial px=50 b=0 i=0 a=1 r=0 m=00 l=66 c=none w=0.00";
        QTest::addRow("font name") << "name" << "GOST Type B" << "TCmdTextFontName GOST Type B"
                                   << "vector GOST Type B px=50 b=0 i=0 a=1 r=0 m=00 l=66 c=none w=0.00";
        // 15 points is expected to become 62 pixels, in line with the 50 pixels that show as 12
        // points.
        QTest::addRow("size 15") << "size" << "15" << "TCmdTextFontSize 15" << with("px", "62");
        QTest::addRow("align right") << "align" << "Right" << "TCmdTextAlign 2" << with("a", "2");
        QTest::addRow("align center") << "align" << "Center" << "TCmdTextAlign 132" << with("a", "132");
        QTest::addRow("angle") << "angle" << "180" << "TCmdTextAngle 180" << with("r", "180");
        QTest::addRow("mirror h") << "mirror h" << "" << "TCmdTextMirrH 1" << with("m", "10");
        QTest::addRow("mirror v") << "mirror v" << "" << "TCmdTextMirrV 1" << with("m", "01");
        QTest::addRow("bold") << "bold" << "" << "TCmdTextBold 1" << with("b", "1");
        QTest::addRow("italic") << "italic" << "" << "TCmdTextItalic 1" << with("i", "1");
        QTest::addRow("layer") << "layer" << "77" << "TCmdTextLayer 77" << with("l", "77");
        // The colour is typed in upper case, but QColor::name returns lower-case hex, so both the
        // command and the state expect "#00ff99".
        QTest::addRow("colour") << "color" << "#00FF99" << "TCmdUserColor #00ff99" << with("c", "#00ff99");
        // The width is typed in millimetres, stored multiplied by mm, and shown again in
        // millimetres by State and Describe.
        QTest::addRow("line width") << "width" << "0.5" << "TCmdTextLineWidth 0.50" << with("w", "0.50");
    }
    void changes()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        QFETCH(QString, command);
        QFETCH(QString, after);

        // Placed texts: one command; run, it gives the new state, undone the old one exactly.
        Items placed;
        MakeTexts(placed, 2, false);
        const QStringList before = States(placed);
        TPropertySetForText set(placed.list, twoLayers);
        SetCommands emitted(&set);
        Change(set, row, value);
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), command);
        // Emitting the command alone must not change the placed texts.
        QCOMPARE(States(placed), before);
        emitted.At(0)->redo();
        QCOMPARE(States(placed), (QStringList{after, after}));
        emitted.At(0)->undo();
        QCOMPARE(States(placed), before);
        // A second redo after the undo checks that the command can be run again with the same
        // result.
        emitted.At(0)->redo();
        QCOMPARE(States(placed), (QStringList{after, after}));

        // Floating texts: changed at once, nothing emitted.
        Items floating;
        MakeTexts(floating, 2, true);
        TPropertySetForText direct(floating.list, twoLayers);
        SetCommands none(&direct);
        // The same change on floating texts must reach them directly with no command, leaving both
        // in the same "after" state.
        Change(direct, row, value);
        QCOMPARE(none.Count(), 0);
        QCOMPARE(States(floating), (QStringList{after, after}));
    }

    // Sizes of 1 or less, or no number, are ignored.
    void ignoredSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("one") << "1";
        QTest::addRow("empty") << "";
    }
    void ignoredSizes()
    {
        QFETCH(QString, typed);
        // Both placed and floating texts are checked, since the two take different paths for a
        // change.
        for (bool floating : {false, true}) {
            Items items;
            MakeTexts(items, 1, floating);
            const QStringList before = States(items);
            TPropertySetForText set(items.list, twoLayers);
            SetCommands emitted(&set);
            // The size is tried both by typing into the box and by calling SetFontSize directly,
            // and neither may emit a command or change the text.
            TypeSize(set, typed);
            set.SetFontSize(typed);
            QCOMPARE(emitted.Count(), 0);
            QCOMPARE(States(items), before);
        }
    }

    // The stroke width of pin texts: one command for a placed pin, undone exactly.
    void pinTextWidth()
    {
        // The pin lives on the stack and is not held by an Items list, so its texts are freed with
        // it.
        TGraphicsPinItem pin;
        // 0.7 is a raw scene-unit width, not millimetres, so undo must restore exactly 0.7f.
        pin.nameText->lineWidth = 0.7f;
        TPropertySetForText set({pin.nameText}, twoLayers);
        SetCommands emitted(&set);
        // Setting the spin box value directly stands for the user's edit, as in Change for the
        // "width" row.
        set.lineWidthRow->spinBox->setValue(0.25);
        QCOMPARE(emitted.Count(), 1);
        QCOMPARE(Describe(emitted.At(0)), QString("TCmdTextLineWidth 0.25"));
        emitted.At(0)->redo();
        QCOMPARE(pin.nameText->lineWidth, float(0.25 * mm));
        emitted.At(0)->undo();
        QCOMPARE(pin.nameText->lineWidth, 0.7f);
        emitted.At(0)->redo();
        QCOMPARE(pin.nameText->lineWidth, float(0.25 * mm));
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before the tests run, because initTestCase and init reach
    // it through TApplication::Instance.
    TApplication app(argc, argv);
    TestPropertySetText test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_propertySetText.moc"
