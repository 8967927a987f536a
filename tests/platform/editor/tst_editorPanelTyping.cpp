// The property panel of the project editors as the user works it: numbers typed key by key into
// the focused field with the event loop running between keys, rows left with Return or Tab,
// entries taken from lists with the keyboard, and Edit > Undo taken from the menu bar.
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TFontSize.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySetForPackage.h"
#include "properties/panel/TPropertySetForPad.h"
#include "properties/panel/TPropertySetForPort.h"
#include "properties/panel/TPropertySetForText.h"
#include "properties/panel/TPropertySetForWire.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"
#include "properties/panel/TPropertyWidget.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EditorWindow.h"
#include "tests/support/PanelRows.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/TWorkspace.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Scene units per millimetre as these tests use it: a length in mm times this gives the stored
// value, so 0.3 mm is about 3.543 units.
constexpr double mm = 11.811023622047244;

// Keeps the items whose type() equals the given number, in their order, and casts them without a
// further check, so the caller must pass the type number that goes with Item.
template <class Item>
QList<Item*> OfType(QList<TGraphicsItem*> const& items, int type)
{
    QList<Item*> found;
    for (TGraphicsItem* item : items) {
        if (item->type() == type)
            found << static_cast<Item*>(item);
    }
    return found;
}

// The project of the editor tests, in a folder that goes with it.
struct AmpProject
{
    // Declared before project so it exists when project is built from its path, and is destroyed
    // only after project, since members go in reverse order.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
};

} // namespace

using namespace PanelRows;

// Each slot builds its own project in a fresh folder and its own editor window, so no state passes
// from one test to the next.
class TestEditorPanelTyping : public QObject
{
    Q_OBJECT
private slots:
    // The whole number reaches the traces, the field keeps the focus, and one undo gives the
    // width back.
    void traceWidth_data()
    {
        // Keys are typed into the already focused width field; the last key decides how the field
        // is left.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("width");
        QTest::addRow("typed, Return") << "0.25\n" << 0.25;
        QTest::addRow("typed, Tab") << "0.25\t" << 0.25;
        // The comma is taken as the decimal point: 1,35 must give 1.35 mm.
        QTest::addRow("typed with a comma") << "1,35\n" << 1.35;
        // From the 0.3 mm set in the test, two of these presses must reach 0.4 mm.
        QTest::addRow("two arrow presses") << "^^" << 0.4;
    }
    void traceWidth()
    {
        QFETCH(QString, keys);
        QFETCH(double, width);
        AmpProject amp;
        QVERIFY(amp.project && amp.project->board);
        EditorWindow shown(new TBoardEditor(Selvane::ProgramProject, amp.project->board, nullptr));
        QVERIFY(shown.Active());
        auto* board = static_cast<TBoardEditor*>(shown.editor.data());
        QList<TGraphicsWireItem*> traces = OfType<TGraphicsWireItem>(board->Items(), Selvane::ItemWire);
        QVERIFY(!traces.isEmpty());
        TGraphicsWireItem* trace = traces.first();
        // A known start width, so that both the stepped and the undone values can be checked.
        trace->SetPenWidth(float(0.3 * mm));
        board->SetSelection({trace});
        // Watched, not compared by address: a set made afresh may take the address of the one it replaces.
        QPointer<TPropertySetForWire> set = Shown<TPropertySetForWire>(*board);
        QVERIFY(set);
        // Kept to read the field after the change and to see whether the row's editor still has
        // the focus.
        QPointer<TDoubleSpinBox> field = set->widthRow->spinBox.data();

        ClickInto(field);
        Keys(keys);
        // Checked with a tolerance because the width is stored as a float: 0.25 mm must give about
        // 2.953 units.
        QVERIFY(qAbs(trace->width - width * mm) < 1e-3);
        // The whole number is one command, not one per key typed.
        QCOMPARE(board->UndoStack()->count(), 1);
        // Tab moves the focus on to the next row, so the focus and the shown value are checked
        // only when Return or the arrows were used.
        if (!keys.endsWith(QLatin1Char('\t'))) {
            // The row the user typed in is still there, with the focus.
            QCOMPARE(Shown<TPropertySetForWire>(*board), set.data());
            QVERIFY(field->hasFocus());
            QCOMPARE(field->value(), width);
        }

        shown.Undo();
        QVERIFY(qAbs(trace->width - 0.3 * mm) < 1e-3);
        // The index is checked, not the count: the undone command stays on the stack, so the count
        // is still 1.
        QCOMPARE(board->UndoStack()->index(), 0);
        // Fetched again rather than reusing set, because the set shown after the undo may be a new
        // one.
        auto* again = Shown<TPropertySetForWire>(*board);
        QVERIFY(again);
        // The field shows millimetres, so the 0.3 mm set above reads back as exactly 0.3.
        QCOMPARE(again->widthRow->spinBox->value(), 0.3);
    }

    void packagePosition_data()
    {
        // True types into the row's width box, which holds X; false types into its height box,
        // which holds Y.
        QTest::addColumn<bool>("x");
        QTest::addRow("x") << true;
        QTest::addRow("y") << false;
    }
    void packagePosition()
    {
        QFETCH(bool, x);
        AmpProject amp;
        QVERIFY(amp.project && amp.project->board);
        EditorWindow shown(new TBoardEditor(Selvane::ProgramProject, amp.project->board, nullptr));
        QVERIFY(shown.Active());
        auto* board = static_cast<TBoardEditor*>(shown.editor.data());
        QList<TGraphicsPackageItem*> packages = OfType<TGraphicsPackageItem>(board->Items(), Selvane::ItemPackage);
        QVERIFY(!packages.isEmpty());
        TGraphicsPackageItem* package = packages.first();
        // Kept so that the coordinate not typed into can be checked unchanged and the undo
        // compared exactly.
        const QPointF before = package->scenePos();
        board->SetSelection({package});
        QPointer<TPropertySetForPackage> set = Shown<TPropertySetForPackage>(*board);
        QVERIFY(set && set->positionRow);

        ClickInto(x ? set->positionRow->widthBox : set->positionRow->heightBox);
        Keys("12.5\n");
        // Y is shown pointing up.
        if (x)
            QCOMPARE(package->scenePos(), QPointF(12.5 * mm, before.y()));
        else
            QCOMPARE(package->scenePos(), QPointF(before.x(), -12.5 * mm));
        // The typed value is one command, and the set shown for the package stays the same one.
        QCOMPARE(board->UndoStack()->count(), 1);
        QCOMPARE(Shown<TPropertySetForPackage>(*board), set.data());

        shown.Undo();
        // Compared exactly: the undo must restore the stored position, not a value near it.
        QCOMPARE(package->scenePos(), before);
        QCOMPARE(board->UndoStack()->index(), 0);
    }

    // A round pad's width is one step; its undo gives back exactly the size before.
    void roundPadWidth()
    {
        // The fixture's items are written into fixture.board and then deleted, so the editor below
        // works only from what the board holds.
        BoardFixture::Board fixture;
        QList<TGraphicsItem*> items;
        BoardFixture::MakeFixture(fixture, items);
        fixture.Write(items);
        qDeleteAll(items);
        EditorWindow shown(new TBoardEditor(Selvane::ProgramProject, fixture.board, nullptr));
        QVERIFY(shown.Active());
        auto* board = static_cast<TBoardEditor*>(shown.editor.data());
        QList<TGraphicsPadItem*> pads = OfType<TGraphicsPadItem>(board->Items(), Selvane::ItemPad);
        QVERIFY(!pads.isEmpty());
        TGraphicsPadItem* pad = pads.first();
        // The test rests on a round pad, for which one typed width sets both sides.
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRound));
        const QSizeF before = pad->rect.size();
        // The pad must not already be 2.5 mm wide, or the check below would pass with no change
        // made.
        QVERIFY(qAbs(before.width() - 2.5 * mm) > 1e-3);
        board->SetSelection({pad});
        auto* set = Shown<TPropertySetForPad>(*board);
        QVERIFY(set);

        ClickInto(set->sizeRow->widthBox);
        Keys("2.5\n");
        // Only the width was typed, yet the height follows: 2.5 by 2.5 mm.
        QCOMPARE(pad->rect.size(), QSizeF(2.5 * mm, 2.5 * mm));
        QCOMPARE(board->UndoStack()->count(), 1);

        shown.Undo();
        QCOMPARE(pad->rect.size(), before);
        QCOMPARE(board->UndoStack()->index(), 0);
    }

    // Traces on two layers show no layer; the user's pick, whichever, moves them all in one step.
    void mixedLayerRow()
    {
        AmpProject amp;
        QVERIFY(amp.project && amp.project->board);
        EditorWindow shown(new TBoardEditor(Selvane::ProgramProject, amp.project->board, nullptr));
        QVERIFY(shown.Active());
        auto* board = static_cast<TBoardEditor*>(shown.editor.data());
        TGraphicsWireItem* top = nullptr;
        TGraphicsWireItem* bottom = nullptr;
        // Takes the first trace on each layer, so the selection below really mixes two layers.
        for (TGraphicsWireItem* trace : OfType<TGraphicsWireItem>(board->Items(), Selvane::ItemWire)) {
            if (!top && trace->layer == Selvane::Top)
                top = trace;
            if (!bottom && trace->layer == Selvane::Bottom)
                bottom = trace;
        }
        QVERIFY(top && bottom);
        // The layer of the trace listed last is the one the row used to show.
        board->SetSelection({top, bottom});
        auto* set = Shown<TPropertySetForWire>(*board);
        QVERIFY(set);
        auto* combo = qobject_cast<QComboBox*>(set->layerRow->editor.data());
        QVERIFY(combo);
        // An index of -1 is how the combo shows that the selection has no single layer.
        QCOMPARE(combo->currentIndex(), -1);

        // Opens the layer row by its caption; the key B must then land on the Bottom entry.
        ClickCaption(board->PropertyPanel(), set->layerRow);
        Keys("B");
        QCOMPARE(int(top->layer), int(Selvane::Bottom));
        QCOMPARE(int(bottom->layer), int(Selvane::Bottom));
        // Both traces move in one command.
        QCOMPARE(board->UndoStack()->count(), 1);

        shown.Undo();
        // The undo gives each trace back its own layer, not one shared value.
        QCOMPARE(int(top->layer), int(Selvane::Top));
        QCOMPARE(int(bottom->layer), int(Selvane::Bottom));
    }

    // Texts of two alignments: the first entry, which the row used to show, now reaches both.
    void mixedAlignmentRow()
    {
        AmpProject amp;
        QVERIFY(amp.project);
        TSchPage* page = amp.project->schematic->pages.first();
        {
            // Adds a note to the page's stored lines. Items are built from the lines, the note is
            // appended, the lines are written back from the whole list, and then these items are
            // deleted, since the editor builds its own from the page.
            QList<TGraphicsItem*> items = page->CreateItemsFromDefines();
            auto* note = new TGraphicsTextItem(nullptr);
            note->text = QStringLiteral("Note");
            note->layer = Selvane::SchPrimitive;
            // The note is centred so that its alignment can differ from the title's, which is
            // checked below.
            note->align = Qt::AlignCenter;
            note->setPos(40 * mm, -20 * mm);
            items << note;
            page->CreateItemDefines(items);
            qDeleteAll(items);
        }
        EditorWindow shown(new TSchematicEditor(Selvane::ProgramProject, page, nullptr));
        QVERIFY(shown.Active());
        auto* schematic = static_cast<TSchematicEditor*>(shown.editor.data());
        QList<TGraphicsTextItem*> texts;
        // Only the title and the note are kept, so that exactly two texts are selected.
        for (TGraphicsTextItem* text : OfType<TGraphicsTextItem>(schematic->CurrentPage()->items, Selvane::ItemText)) {
            if (text->text == ProjectFixture::TitleText() || text->text == QLatin1String("Note"))
                texts << text;
        }
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0)->align != texts.at(1)->align);
        schematic->SetSelection({texts.at(0), texts.at(1)});
        auto* set = Shown<TPropertySetForText>(*schematic);
        QVERIFY(set);
        // -1 shows that the two texts share no alignment.
        QCOMPARE(qobject_cast<QComboBox*>(set->alignRow->editor.data())->currentIndex(), -1);

        ClickCaption(schematic->PropertyPanel(), set->alignRow);
        // The key L must pick the Left entry for both texts.
        Keys("L");
        QCOMPARE(texts.at(0)->align, int(Qt::AlignLeft));
        QCOMPARE(texts.at(1)->align, int(Qt::AlignLeft));
        QCOMPARE(schematic->UndoStack()->count(), 1);
        shown.Undo();
        // The undo restores two differing alignments.
        QVERIFY(texts.at(0)->align != texts.at(1)->align);
    }

    // A size in the list that is the first entry is taken; one the texts refuse is not left shown.
    void fontSize()
    {
        AmpProject amp;
        QVERIFY(amp.project);
        EditorWindow shown(new TSchematicEditor(Selvane::ProgramProject, amp.project->schematic->pages.first(), nullptr));
        QVERIFY(shown.Active());
        auto* schematic = static_cast<TSchematicEditor*>(shown.editor.data());
        TGraphicsTextItem* title = ProjectFixture::Title(schematic->CurrentPage()->items);
        QVERIFY(title);
        // Stored as a pixel size and compared in points.
        const int before = TFontSize::PointsFromPixels(title->font.font.pixelSize());
        // The size typed below must be a change, so it must not be 2 already.
        QVERIFY(before != 2);
        schematic->SetSelection({title});
        auto* set = Shown<TPropertySetForText>(*schematic);
        QVERIFY(set);
        auto* combo = qobject_cast<QComboBox*>(set->fontSizeRow->editor.data());
        // The size row must take typed text, not only picks from its list.
        QVERIFY(combo && combo->isEditable());

        ClickCaption(schematic->PropertyPanel(), set->fontSizeRow);
        // Selects the text already in the field so that the keys replace it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Keys("2\n");
        QCOMPARE(TFontSize::PointsFromPixels(title->font.font.pixelSize()), 2);
        QCOMPARE(schematic->UndoStack()->count(), 1);

        // The list completes "1" to "10"; Delete takes the completion away again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Keys("1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        // After Delete the field holds only the typed "1", with no completion left.
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("1"));
        Keys("\n");
        // The size 1 is refused: the title keeps 2 points, no command is added, the combo shows 2
        // again, and 1 has not been added to its list.
        QCOMPARE(TFontSize::PointsFromPixels(title->font.font.pixelSize()), 2);
        QCOMPARE(schematic->UndoStack()->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("2"));
        QCOMPARE(combo->findText(QStringLiteral("1")), -1);
    }

    // Passing through the name row of two ports of different names, which shows none, changes
    // nothing: no name, no sheet line, no net.
    void untouchedNameRow_data()
    {
        // The key that leaves the name field without any typing.
        QTest::addColumn<int>("leave");
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("Tab") << int(Qt::Key_Tab);
    }
    void untouchedNameRow()
    {
        QFETCH(int, leave);
        AmpProject amp;
        QVERIFY(amp.project);
        // Fills the net table so that its row count can be compared after leaving the field.
        amp.project->schematic->UpdateNetModel();
        TSchPage* page = amp.project->schematic->pages.first();
        EditorWindow shown(new TSchematicEditor(Selvane::ProgramProject, page, nullptr));
        QVERIFY(shown.Active());
        auto* schematic = static_cast<TSchematicEditor*>(shown.editor.data());
        QList<TGraphicsPortItem*> ports = OfType<TGraphicsPortItem>(schematic->CurrentPage()->items, Selvane::ItemPort);
        QVERIFY(ports.size() >= 2);
        // The two ports must be on different nets, so that the name row shows no name.
        QVERIFY(ports.at(0)->Net() != ports.at(1)->Net());
        // Names, stored sheet lines and the number of nets are taken first, to prove afterwards
        // that none of them changed.
        const QStringList names{ports.at(0)->Net(), ports.at(1)->Net()};
        const QStringList lines = page->defines;
        const int nets = schematic->WorkingSchematic()->netModel->rowCount();
        schematic->SetSelection({ports.at(0), ports.at(1)});
        auto* set = Shown<TPropertySetForPort>(*schematic);
        QVERIFY(set);
        TLineEdit* name = set->nameRow->lineEdit;
        // An empty label is how the row shows that the two ports have different names.
        QCOMPARE(name->label->text(), QString());

        // A double click on the label opens the line edit; the focus comes later, so it is waited
        // for.
        QTest::mouseDClick(name->label, Qt::LeftButton);
        QTRY_VERIFY(name->lineEdit->hasFocus());
        QTest::keyClick(name->lineEdit, Qt::Key(leave));
        // Lets queued work from leaving the field run before the checks.
        QTest::qWait(1);
        QCOMPARE(schematic->UndoStack()->count(), 0);
        QCOMPARE((QStringList{ports.at(0)->Net(), ports.at(1)->Net()}), names);
        QCOMPARE(page->defines, lines);
        QCOMPARE(schematic->WorkingSchematic()->netModel->rowCount(), nets);
        QVERIFY(!schematic->hasChanges);
    }
};

QTEST_MAIN(TestEditorPanelTyping)
#include "tst_editorPanelTyping.moc"
