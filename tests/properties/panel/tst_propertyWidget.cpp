// The property panel played the way an editor uses it: a panel in a dock, sets handed to it,
// their commands received, owned and run by the test.
#include "application/TApplication.h"
#include "application/TUndoCommand.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyAngleEnum.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyPadShape.h"
#include "properties/panel/TPropertyPenStyle.h"
#include "properties/panel/TPropertySeparator.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"
#include "properties/panel/TPropertyWidget.h"
#include "properties/panel/TTreeWidget.h"
#include "tests/support/PanelRows.h"

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

using PanelRows::Combo;

namespace {

// The smallest command an editor could receive: it sets one colour on the items it was built for.
class TColorCommand : public TUndoCommand
{
public:
    // Each item's altColor is saved when the command is built. The command must therefore be built
    // before the new colour is applied, or undo would restore the new colour.
    TColorCommand(QList<TGraphicsItem*> items, QColor color)
        : items(items)
        , color(color)
    {
        for (TGraphicsItem* item : items)
            old << item->altColor;
    }
    void redo() override
    {
        for (TGraphicsItem* item : items)
            item->SetAltColor(color);
    }
    void undo() override
    {
        // old is parallel to items, so the colours are restored by index.
        for (int i = 0; i < items.size(); ++i)
            items.at(i)->SetAltColor(old.at(i));
    }

    QList<TGraphicsItem*> items;
    QColor color;
    QList<QColor> old;
};

// A set as the per-kind sets are written: rows preset from the first item, then connected.
class TColorSet : public TPropertySet
{
    Q_OBJECT
public:
    // The row is preset from the first item's colour only; the other items do not affect what is
    // shown.
    explicit TColorSet(QList<TGraphicsItem*> items)
        : TPropertySet(QStringLiteral("Lines"))
        , items(items)
    {
        colorRow = new TPropertyColor(QStringLiteral("Color"), items.first()->altColor);
        AddProperty(colorRow);
        // The connection is made after the row already holds its preset colour, so presetting
        // emits nothing. changeBecomesCommandUnlessFloating checks that no command arrives when
        // the set is shown.
        connect(colorRow, SIGNAL(sigColorChanged(QColor)), this, SLOT(slotColor(QColor)));
    }

    TPropertyColor* colorRow = nullptr;
    QList<TGraphicsItem*> items;

private slots:
    void slotColor(QColor const& color)
    {
        // Apply receives both a direct change and a factory for the command. In the test, a
        // floating first item led to the direct change on both items, and a placed one led to a
        // single emitted command.
        Apply(items, [&](TGraphicsItem* item) { item->SetAltColor(color); },
              [&] { return new TColorCommand(items, color); });
    }
};

// The editor's side: takes every command it receives and runs it by pushing it.
struct TEditorStandIn
{
    QDockWidget dock;
    TPropertyWidget* panel = nullptr;
    QUndoStack stack;
    // received counts the commands taken from sigCmd, so a test can tell an emitted command from a
    // direct change.
    int received = 0;

    TEditorStandIn()
    {
        // The panel is a child of the dock, so Qt deletes it together with the dock.
        panel = new TPropertyWidget(&dock);
        dock.setWidget(panel);
        dock.resize(420, 640);
    }

    void Show(TPropertySet* set)
    {
        // QUndoStack::push takes ownership of the command and calls its redo. A received command
        // is therefore applied the moment it arrives.
        QObject::connect(set, &TPropertySet::sigCmd, [this](TUndoCommand* command) {
            ++received;
            stack.push(command);
        });
        // The connection is made before the set reaches the panel, so no command emitted from then
        // on is missed.
        panel->SetPropertySet(set);
    }
};

} // namespace

class TestPropertyWidget : public QObject
{
    Q_OBJECT
private slots:
    void nullSetEmptiesPanel()
    {
        TEditorStandIn editor;
        QCOMPARE(editor.panel->windowTitle(), QString("Properties"));
        // The bare panel has a fixed size hint and three columns with the first hidden. The editor
        // widget of each row sits in column 2.
        QCOMPARE(editor.panel->sizeHint(), QSize(220, 185));
        QCOMPARE(editor.panel->tree->columnCount(), 3);
        QVERIFY(editor.panel->tree->isColumnHidden(0));
        QVERIFY(editor.panel->tree->isHeaderHidden());

        // QPointer lets the test see that the panel deleted the set and its row.
        QPointer<TPropertySet> set = new TPropertySet(QStringLiteral("Line"));
        QPointer<TAbstractProperty> row = new TPropertyCheck(QStringLiteral("Locked"));
        set->AddProperty(row);
        set->AddProperty(new TPropertySeparator(QStringLiteral("Geometry")));
        editor.Show(set);
        QCOMPARE(editor.dock.windowTitle(), QString("Properties - Line"));
        QCOMPARE(editor.panel->tree->topLevelItemCount(), 2);
        QCOMPARE(set->panel, editor.panel);
        QCOMPARE(editor.panel->tree->itemWidget(&row->item, 2), row->editor.data());

        // Setting a null set deletes the set that was shown, together with its rows. It also
        // clears the tree and resets the dock title.
        editor.panel->SetPropertySet(nullptr);
        QVERIFY(set.isNull());
        QVERIFY(row.isNull());
        QCOMPARE(editor.panel->tree->topLevelItemCount(), 0);
        QCOMPARE(editor.dock.windowTitle(), QString("Properties"));
    }

    void titlesInRussian()
    {
        QTranslator russian;
        QVERIFY(russian.load(QString::fromLatin1(qmRussian)));
        QCoreApplication::installTranslator(&russian);
        TEditorStandIn editor;
        // With the translator installed before construction, the panel's title comes up in
        // Russian, and the dock title combines it with the set's name.
        QCOMPARE(editor.panel->windowTitle(), QString::fromUtf8("Свойства"));
        editor.Show(new TPropertySet(QString::fromUtf8("Линия")));
        QCOMPARE(editor.dock.windowTitle(), QString::fromUtf8("Свойства - Линия"));
        editor.panel->SetPropertySet(nullptr);
        QCOMPARE(editor.dock.windowTitle(), QString::fromUtf8("Свойства"));
        QCoreApplication::removeTranslator(&russian);
        // After the translator is removed, the title returns to English once UpdateTranslate
        // re-reads it.
        editor.panel->UpdateTranslate();
        QCOMPARE(editor.panel->windowTitle(), QString("Properties"));
    }

    // Showing the set already shown used to delete it first and then keep the freed pointer.
    void sameSetAgainStaysShown()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Line"));
        auto* row = new TPropertyIntSpin(QStringLiteral("Width"), 0, 100, 1);
        set->AddProperty(row);
        editor.Show(set);
        // The set already on display is handed in again. It must stay current and keep its row,
        // which is then read and written to prove it is still alive.
        editor.panel->SetPropertySet(set);
        QCOMPARE(editor.panel->current.data(), set);
        QCOMPARE(editor.panel->tree->topLevelItemCount(), 1);
        QCOMPARE(editor.dock.windowTitle(), QString("Properties - Line"));
        row->SetCurrentValue(7);
        QCOMPARE(row->CurrentValue(), 7);
        editor.panel->SetPropertySet(new TPropertySet(QStringLiteral("Next")));
        QCOMPARE(editor.dock.windowTitle(), QString("Properties - Next"));
    }

    void hiddenRowStaysHiddenUntilShown()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Text"));
        auto* shown = new TPropertyCheck(QStringLiteral("Bold"));
        auto* hidden = new TPropertyCheck(QStringLiteral("Italic"));
        hidden->SetVisible(false);
        set->AddProperty(shown);
        set->AddProperty(hidden);
        editor.Show(set);
        QVERIFY(!shown->item.isHidden());
        QVERIFY(hidden->item.isHidden());
        hidden->SetVisible(true);
        QVERIFY(!hidden->item.isHidden());
        // SetVisible(true) shows the item and also clears the row's hidden field.
        QVERIFY(!hidden->hidden);
        shown->SetVisible(false);
        QVERIFY(shown->item.isHidden());
    }

    void rowAddedTwiceShowsOnce()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Via"));
        auto* row = new TPropertyCheck(QStringLiteral("Mask"));
        set->AddProperty(row);
        // A second add of the same row and an add of null are both ignored, so the set holds one
        // row and the tree shows one item.
        set->AddProperty(row);
        set->AddProperty(nullptr);
        QCOMPARE(set->rows.size(), 1);
        editor.Show(set);
        QCOMPARE(editor.panel->tree->topLevelItemCount(), 1);
    }

    void editorsTakeHeightOfFirstEditorRow()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Pad"));
        auto* separator = new TPropertySeparator(QStringLiteral("Pad"));
        QList<TAbstractProperty*> rows{new TPropertyEnum(QStringLiteral("Shape"), {"a", "b"}),
                                       new TPropertyFloatSpin(QStringLiteral("Drill"), 0, 10, 0.1, 2),
                                       new TPropertyCheck2(QStringLiteral("Open"), "Top", "Bottom"),
                                       new TPropertyText(QStringLiteral("Number"), "1", false)};
        set->AddProperty(separator);
        for (TAbstractProperty* row : rows)
            set->AddProperty(row);
        editor.Show(set);
        // The reference height is taken from the first editor row, the Shape enum. The separator
        // is left out because it has no editor.
        const QRect first = editor.panel->tree->visualItemRect(&rows.first()->item);
        QVERIFY(first.height() > 0);
        for (TAbstractProperty* row : rows) {
            QCOMPARE(row->editor->minimumHeight(), first.height());
            QCOMPARE(row->editor->maximumHeight(), first.height());
            // Editor rows are enabled but not selectable. The separator, in contrast, stays
            // selectable.
            QCOMPARE(row->item.flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        }
        QVERIFY(!separator->editor);
        QVERIFY(separator->item.flags() & Qt::ItemIsSelectable);
    }

    // A row disabled before its set is shown keeps a disabled caption; enabling it later brings
    // the caption back.
    void rowDisabledBeforeShowingLooksDisabled()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Pad"));
        auto* off = new TPropertyEnum(QStringLiteral("Side"), {"Top", "Bottom"});
        auto* on = new TPropertyCheck(QStringLiteral("Mask"));
        off->SetEnabled(false);
        set->AddProperty(off);
        set->AddProperty(on);
        editor.Show(set);
        // The row disabled before showing gets no item flags, and its editor is disabled. Enabling
        // it restores Qt::ItemIsEnabled and the editor.
        QCOMPARE(off->item.flags(), Qt::ItemFlags(Qt::NoItemFlags));
        QVERIFY(!off->editor->isEnabled());
        QCOMPARE(on->item.flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        off->SetEnabled(true);
        QCOMPARE(off->item.flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        QVERIFY(off->editor->isEnabled());
    }

    void setNeverShownFreesRowsAndEditors()
    {
        auto* set = new TPropertySet(QStringLiteral("Line"));
        QPointer<TAbstractProperty> row = new TPropertyText(QStringLiteral("Name"), "R1", false);
        QPointer<QWidget> widget = row->editor.data();
        set->AddProperty(row);
        // Deleting a set that was never shown removes its rows and their editor widgets at once.
        delete set;
        QVERIFY(row.isNull());
        QVERIFY(widget.isNull());
    }

    void replacedSetFreesRowsAndEditors()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Line"));
        QPointer<TAbstractProperty> row = new TPropertyLayer(QStringLiteral("Layer"), {}, nullptr);
        QPointer<QWidget> widget = row->editor.data();
        set->AddProperty(row);
        editor.Show(set);
        editor.panel->SetPropertySet(new TPropertySet(QStringLiteral("Arc")));
        // The row is gone as soon as the set is replaced. Its editor widget, however, goes only
        // once deferred deletions are delivered, which is why the posted DeferredDelete events are
        // sent before that check.
        QVERIFY(row.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(widget.isNull());
    }

    void panelDestroyedWhileEditing()
    {
        auto* editor = new TEditorStandIn;
        auto* set = new TPropertySet(QStringLiteral("Text"));
        auto* text = new TPropertyText(QStringLiteral("Text"), "A", false);
        set->AddProperty(text);
        editor->Show(set);
        editor->dock.show();
        // The dock must be exposed so that the double-click reaches a visible label and starts
        // editing.
        QVERIFY(QTest::qWaitForWindowExposed(&editor->dock));
        QTest::mouseDClick(text->lineEdit->label, Qt::LeftButton);
        // The whole structure, panel included, is deleted while the line is still being edited.
        // The test requires that this deletion completes.
        delete editor;
    }

    void clickOnCaptionFocusesEditor()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("Pin"));
        auto* first = new TPropertyIntSpin(QStringLiteral("Length"), 0, 10, 1);
        auto* second = new TPropertyEnum(QStringLiteral("Type"), {"In", "Out"});
        set->AddProperty(first);
        set->AddProperty(second);
        editor.Show(set);
        editor.dock.show();
        // The window has to be active before focus can move between the editors.
        QApplication::setActiveWindow(&editor.dock);
        QVERIFY(QTest::qWaitForWindowActive(&editor.dock));
        first->editor->setFocus();
        QVERIFY(first->editor->hasFocus());

        TTreeWidget* tree = editor.panel->tree;
        const QRect r = tree->visualItemRect(&second->item);
        // The click lands three pixels into column 1, the caption column, on the second row's
        // centre line. It must move focus to that row's editor.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          QPoint(tree->columnViewportPosition(1) + 3, r.center().y()));
        QVERIFY(second->editor->hasFocus());
    }

    // The rule of the sets: a floating item is changed directly, a placed one by a command.
    void changeBecomesCommandUnlessFloating_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addRow("placed") << false;
        QTest::addRow("floating") << true;
    }
    void changeBecomesCommandUnlessFloating()
    {
        QFETCH(bool, floating);
        // Only the first line may be floating. The second keeps a default QColor, which undo must
        // hand back.
        TGraphicsLineItem first, second;
        first.SetTFlag(TGraphicsItem::FlagTemp, floating);
        first.SetAltColor(QColor("#00ff00"));
        TEditorStandIn editor;
        auto* set = new TColorSet({&first, &second});
        editor.Show(set);
        // Building and showing the set emits nothing, because the row was preset before it was
        // connected.
        QCOMPARE(editor.received, 0); // presetting emitted nothing
        QCOMPARE(Combo(set->colorRow)->currentText(), QString("#00ff00"));

        // Picking "#FF0000" in the combo emits the row's colour signal, as a user's choice would.
        Combo(set->colorRow)->setCurrentIndex(Combo(set->colorRow)->findText("#FF0000"));
        if (floating) {
            QCOMPARE(editor.received, 0);
            QCOMPARE(editor.stack.count(), 0);
        } else {
            QCOMPARE(editor.received, 1);
            QCOMPARE(editor.stack.count(), 1);
            editor.stack.undo();
            QCOMPARE(first.altColor, QColor("#00ff00"));
            QCOMPARE(second.altColor, QColor());
            // Redo reapplies red after the undo check, so the final checks hold for placed and
            // floating items alike.
            editor.stack.redo();
        }
        QCOMPARE(first.altColor, QColor(Qt::red));
        QCOMPARE(second.altColor, QColor(Qt::red));
    }

    void paintsGreyLinesAroundVisibleRows()
    {
        TEditorStandIn editor;
        auto* set = new TPropertySet(QStringLiteral("All"));
        QList<TAbstractProperty*> rows{
            new TPropertySeparator(QStringLiteral("Rows")),
            new TPropertyText(QStringLiteral("Text"), "R1", true),
            new TPropertyIntSpin(QStringLiteral("Integer"), 0, 9, 1),
            new TPropertyFloatSpin(QStringLiteral("Length"), 0, 9, 0.1, 2),
            new TPropertySize(QStringLiteral("Size"), 0, 9, 0.1, 2),
            new TPropertyCheck(QStringLiteral("Check")),
            new TPropertyCheck2(QStringLiteral("Checks"), "A", "B"),
            new TPropertyEnum(QStringLiteral("Enum"), {"a", "b"}),
            new TPropertyAngleEnum(QStringLiteral("Angle")),
            new TPropertyLayer(QStringLiteral("Layer"), {Selvane::Top}, nullptr),
            new TPropertyColor(QStringLiteral("Colour"), QColor()),
            new TPropertyPadShape(QStringLiteral("Shape")),
            new TPropertyPenStyle(QStringLiteral("Style"))};
        // Entry 8 is the angle enum. It is hidden before the set is shown, and its item must get
        // an empty rect.
        TAbstractProperty* hidden = rows.at(8);
        hidden->SetVisible(false);
        for (TAbstractProperty* row : rows)
            set->AddProperty(row);
        editor.Show(set);
        editor.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor.dock));

        TTreeWidget* tree = editor.panel->tree;
        // The viewport is grabbed as an image, and a copy is saved under test-output.
        const QImage image = tree->viewport()->grab().toImage();
        QDir().mkpath(QStringLiteral("test-output"));
        image.save(QStringLiteral("test-output/propertyPanel.png"));

        const QColor grey(Qt::lightGray);
        // The sampling x is two pixels into column 1, just inside each row's left edge.
        const int x = tree->columnViewportPosition(1) + 2;
        int total = 0;
        for (TAbstractProperty* row : rows) {
            const QRect r = tree->visualItemRect(&row->item);
            if (row == hidden) {
                QVERIFY(r.isEmpty());
                continue;
            }
            // The top pixel of each visible row must be grey, which is the line drawn at the top
            // of the row.
            QCOMPARE(image.pixelColor(x, r.top()), grey);
            // The hidden row is skipped, so total adds up only the visible rows. It then serves as
            // the y where they end.
            total += r.height();
        }
        // Column 0 is hidden, so column 1 starts at x 0, and its width minus one is its last pixel
        // column. The right-hand line is checked there.
        const int boundary = tree->columnWidth(1) - 1;
        // The image must reach at least five pixels past the rows, so the checks at total + 2 fall
        // inside it.
        QVERIFY(total + 4 < image.height());
        QCOMPARE(image.pixelColor(boundary, total / 2), grey);
        QCOMPARE(image.pixelColor(boundary, total - 1), grey);
        // The line ends with the visible rows: the hidden one adds nothing below them.
        QVERIFY(image.pixelColor(boundary, total + 2) != grey);
        QVERIFY(image.pixelColor(x, total + 2) != grey);
    }
};

QTEST_MAIN(TestPropertyWidget)
#include "tst_propertyWidget.moc"
