// Rows whose editor is a list to choose from: texts, angles, layers, colours, pad shapes, line styles.
#include "application/Selvane.h"
#include "application/TSettings.h"
#include "properties/panel/TPropertyAngleEnum.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyPadShape.h"
#include "properties/panel/TPropertyPenStyle.h"
#include "tests/support/PanelRows.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/LayerName.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// These declarations let QVariant hold the enums, so spy arguments can be read with value<T>();
// initTestCase also registers them by the names the string-based SIGNAL() signatures use.
Q_DECLARE_METATYPE(Selvane::Layer)
Q_DECLARE_METATYPE(TGraphicsPadItem::TypePadShape)
Q_DECLARE_METATYPE(Qt::PenStyle)

using PanelRows::Combo;
using PanelRows::Texts;

namespace {

// Renders the entry's icon at the given size and reads one pixel, to check a swatch's fill or
// outline.
QColor IconPixel(QComboBox* combo, int index, QSize size, QPoint at)
{
    return combo->itemIcon(index).pixmap(size).toImage().pixelColor(at);
}

} // namespace

class TestChoiceRows : public QObject
{
    Q_OBJECT
private slots:
    // Settings are cleared once for the whole class, here rather than before each slot.
    void initTestCase()
    {
        qRegisterMetaType<Selvane::Layer>("Selvane::Layer");
        qRegisterMetaType<TGraphicsPadItem::TypePadShape>("TGraphicsPadItem::TypePadShape");
        qRegisterMetaType<Qt::PenStyle>("Qt::PenStyle");
        TSettings::Store()->clear();
    }

    // call picks SetCurrentEnum or SetCurrentText; emitted is the count for each of the two
    // signals. An unknown value 7 leaves index 0 and emits nothing; a new text, and "B" which
    // differs from "b" only in case, is inserted at the front and selected.
    void enumSelection_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("emitted");
        const QStringList abc{"a", "b", "c"};
        QTest::addRow("known value") << "enum" << "2" << abc << 2 << 2 << 1;
        QTest::addRow("unknown value") << "enum" << "7" << abc << 0 << 0 << 0;
        QTest::addRow("known text") << "text" << "b" << abc << 1 << 1 << 1;
        QTest::addRow("new text") << "text" << "d" << QStringList{"d", "a", "b", "c"} << 0 << 0 << 1;
        QTest::addRow("text differing in case") << "text" << "B" << QStringList{"B", "a", "b", "c"} << 0 << 0 << 1;
    }
    void enumSelection()
    {
        QFETCH(QString, call);
        QFETCH(QString, argument);
        QFETCH(QStringList, texts);
        QFETCH(int, current);
        QFETCH(int, value);
        QFETCH(int, emitted);
        TPropertyEnum row("Style", {"a", "b", "c"});
        // Each choice row's box is 20 pixels high.
        QCOMPARE(Combo(&row)->height(), 20);
        QSignalSpy values(&row, SIGNAL(sigEnumChanged(int)));
        QSignalSpy names(&row, SIGNAL(sigTextChanged(QString)));
        if (call == "enum")
            row.SetCurrentEnum(argument.toInt());
        else
            row.SetCurrentText(argument);
        QCOMPARE(Texts(&row), texts);
        QCOMPARE(Combo(&row)->currentIndex(), current);
        QCOMPARE(row.CurrentEnum(), value);
        QCOMPARE(row.CurrentText(), texts.at(current));
        QCOMPARE(values.count(), emitted);
        QCOMPARE(names.count(), emitted);
        // The last emission carries the new current entry's value and text.
        if (emitted) {
            QCOMPARE(values.last().first().toInt(), value);
            QCOMPARE(names.last().first().toString(), texts.at(current));
        }
    }

    // A row built without a list has no entries and CurrentEnum 0.
    void enumAddedItemsAndLists()
    {
        TPropertyEnum row("Net");
        QCOMPARE(Combo(&row)->count(), 0);
        QCOMPARE(row.CurrentEnum(), 0);
        {
            TPropertyEnum empty("Net");
            QSignalSpy texts(&empty, SIGNAL(sigTextChanged(QString)));
            // On an empty row, setting a text adds it and emits it once.
            empty.SetCurrentText("GND");
            QCOMPARE(texts.count(), 1);
            QCOMPARE(texts.first().first().toString(), QString("GND"));
        }
        // AddItem attaches a value to each entry; the first one added becomes current, so
        // CurrentEnum is 10, and picking index 1 in the box emits 20.
        row.AddItem("GND", 10);
        row.AddItem("VCC", 20);
        QCOMPARE(row.CurrentEnum(), 10);
        QSignalSpy values(&row, SIGNAL(sigEnumChanged(int)));
        Combo(&row)->setCurrentIndex(1);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first().first().toInt(), 20);

        values.clear();
        row.SetStringList({"N1", "N2", "N3"}, "N2");
        QCOMPARE(Texts(&row), QStringList({"N1", "N2", "N3"}));
        QCOMPARE(row.CurrentText(), QString("N2"));
        // An emptied box has no entry to report; the entries have no values.
        for (const QList<QVariant>& signal : values)
            QCOMPARE(signal.first().toInt(), 0);
        // A requested text missing from the new list leaves the first entry, N1, current.
        row.SetStringList({"N1"}, "N9");
        QCOMPARE(row.CurrentText(), QString("N1"));
    }

    // SetCurrentInt makes the box editable with a validator accepting 1 to 99: 0 is not
    // acceptable, 100 is invalid, 99 is acceptable.
    void enumTakesNumber()
    {
        TPropertyEnum row("Size", {"8", "10", "12"});
        row.SetCurrentInt(12);
        QComboBox* combo = Combo(&row);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->currentText(), QString("12"));
        const QValidator* validator = combo->validator();
        QVERIFY(validator);
        int pos = 0;
        QString text = "0";
        QVERIFY(validator->validate(text, pos) != QValidator::Acceptable);
        text = "100";
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
        text = "99";
        QCOMPARE(validator->validate(text, pos), QValidator::Acceptable);
        combo->lineEdit()->clear();
        // The third keystroke would make 100, which the validator rejects, so the text stays "10".
        QTest::keyClicks(combo->lineEdit(), "100");
        QCOMPARE(combo->currentText(), QString("10"));

        // In an editable box a number missing from the new list is still shown as its text.
        row.SetStringList({"6", "7"}, "33");
        QCOMPARE(combo->currentText(), QString("33"));
    }

    void angles_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("emitted");
        // Only 0, 90, 180 and 270 select an entry; 45 and -90 leave index 0 and emit nothing, and
        // 0 emits nothing because it is already shown.
        QTest::addRow("90") << 90.0f << 1 << 1;
        QTest::addRow("270") << 270.0f << 3 << 1;
        QTest::addRow("0, already shown") << 0.0f << 0 << 0;
        QTest::addRow("45") << 45.0f << 0 << 0;
        QTest::addRow("-90") << -90.0f << 0 << 0;
    }
    void angles()
    {
        QFETCH(float, angle);
        QFETCH(int, index);
        QFETCH(int, emitted);
        TPropertyAngleEnum row("Angle");
        QCOMPARE(Texts(&row),
                 QStringList({QString::fromUtf8("0°"), QString::fromUtf8("90°"), QString::fromUtf8("180°"),
                              QString::fromUtf8("270°")}));
        QSignalSpy spy(&row, SIGNAL(sigAngleChanged(float)));
        row.SetCurrentAngle(angle);
        QCOMPARE(Combo(&row)->currentIndex(), index);
        QCOMPARE(row.CurrentAngle(), index * 90.0f);
        QCOMPARE(spy.count(), emitted);
        if (emitted)
            QCOMPARE(spy.first().first().toFloat(), angle);
    }

    // The row offers the given layers in order under the manager's layer names, shows up to 32
    // entries with 18 × 18 icons, and starts on the first layer.
    void layerNotOfferedGoesFirst()
    {
        TWorkspace view(Selvane::WorkspaceBoard);
        TLayerManager* manager = view.layerManager;
        TPropertyLayer row("Layer", {Selvane::Top, Selvane::Bottom}, &view);
        QComboBox* combo = Combo(&row);
        QCOMPARE(combo->maxVisibleItems(), 32);
        QCOMPARE(combo->iconSize(), QSize(18, 18));
        QCOMPARE(Texts(combo), QStringList({manager->layers.value(Selvane::Top)->name,
                                            manager->layers.value(Selvane::Bottom)->name}));
        QCOMPARE(row.CurrentLayer(), Selvane::Top);

        QSignalSpy spy(&row, SIGNAL(sigLayerChanged(Selvane::Layer)));
        // TopSilk is not offered, so it is inserted at index 0 of both the box and row.layers,
        // then selected, with one signal.
        row.SetCurrentLayer(Selvane::TopSilk);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), manager->layers.value(Selvane::TopSilk)->name);
        QCOMPARE(row.CurrentLayer(), Selvane::TopSilk);
        QCOMPARE(row.layers, QList<Selvane::Layer>({Selvane::TopSilk, Selvane::Top, Selvane::Bottom}));
        // The swatch is the layer's colour, outlined darker, up to pixel 17.
        const QColor colour = manager->layers.value(Selvane::TopSilk)->checkBox->color;
        QCOMPARE(IconPixel(combo, 0, QSize(18, 18), QPoint(8, 8)).rgba(), colour.rgba());
        QCOMPARE(IconPixel(combo, 0, QSize(18, 18), QPoint(17, 17)).rgba(), colour.darker(200).rgba());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<Selvane::Layer>(), Selvane::TopSilk);

        // A change made in the box itself also emits, carrying the layer at that index.
        spy.clear();
        combo->setCurrentIndex(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<Selvane::Layer>(), Selvane::Top);
        // Offered once: setting it again only selects it.
        row.SetCurrentLayer(Selvane::TopSilk);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // A layer the view does not hold, or no view at all, shows the layer's name without a swatch.
    void layerWithoutViewShowsName_data()
    {
        QTest::addColumn<int>("view");
        QTest::addRow("no workspace") << -1;
        QTest::addRow("schematic workspace") << int(Selvane::WorkspaceSchematic);
        QTest::addRow("workspace gone") << int(Selvane::WorkspaceBoard);
    }
    // The three rows: no workspace, a schematic workspace, and a board workspace handed in through
    // SetLayers then deleted.
    void layerWithoutViewShowsName()
    {
        QFETCH(int, view);
        TWorkspace* workspace = view < 0 ? nullptr : new TWorkspace(Selvane::Workspace(view));
        TPropertyLayer row("Layer", {Selvane::Top}, view == Selvane::WorkspaceBoard ? nullptr : workspace);
        if (view == Selvane::WorkspaceBoard) {
            row.SetLayers(workspace, {Selvane::Top});
            delete workspace;
            workspace = nullptr;
        }
        // Layers not offered go in front in turn: Bottom first, then 250, so 250 ends at index 0,
        // Bottom at 1 and Top at 2; a layer with no name shows its number.
        row.SetCurrentLayer(Selvane::Bottom);
        row.SetCurrentLayer(Selvane::Layer(250));
        QComboBox* combo = Combo(&row);
        QCOMPARE(Texts(combo).mid(1), QStringList({Selvane::LayerName(Selvane::Bottom), Selvane::LayerName(Selvane::Top)}));
        QCOMPARE(combo->itemText(0), QString("250"));
        // Icons are checked for no swatch only in the no-view and schematic cases.
        if (view != Selvane::WorkspaceBoard) {
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY(combo->itemIcon(i).isNull());
        }
        QCOMPARE(row.CurrentLayer(), Selvane::Layer(250));
        // Deletes the schematic workspace; in the other two cases the pointer is null by now.
        delete workspace;
    }

    // With an empty list, setting Top adds nothing, the current layer is LayerNone, and a row
    // index past the end emits no signal.
    void layerRowEmpty()
    {
        TPropertyLayer row("Layer", {}, nullptr);
        QSignalSpy spy(&row, SIGNAL(sigLayerChanged(Selvane::Layer)));
        row.SetCurrentLayer(Selvane::Top);
        QCOMPARE(Combo(&row)->count(), 0);
        QCOMPARE(row.CurrentLayer(), Selvane::LayerNone);
        row.slotRowChanged(3);
        QCOMPARE(spy.count(), 0);
    }

    // An invalid colour shows Default among 23 entries; a colour off the palette adds a 24th shown
    // as lowercase hex. Red also gives 24 entries with current text "#ff0000", while the palette's
    // own entry reads "#FF0000".
    void colours_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("current");
        QTest::addRow("invalid") << QColor() << 23 << "Default";
        QTest::addRow("off the palette") << QColor(0x12, 0x34, 0x56) << 24 << "#123456";
        QTest::addRow("on the palette") << QColor(Qt::red) << 24 << "#ff0000";
    }
    void colours()
    {
        QFETCH(QColor, colour);
        QFETCH(int, count);
        QFETCH(QString, current);
        TPropertyColor row("Color", colour);
        QComboBox* combo = Combo(&row);
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentText(), current);
        QCOMPARE(combo->itemText(1), QString("#FF5511"));
        QCOMPARE(combo->itemText(22), QString("#444444"));
        // Entry 0 is the Default entry and has no swatch.
        QVERIFY(combo->itemIcon(0).isNull());
        QCOMPARE(combo->iconSize(), QSize(18, 18));
        // Swatches span pixels 0 to 16 of 18.
        QCOMPARE(IconPixel(combo, 17, QSize(18, 18), QPoint(8, 8)).rgba(), QColor(Qt::red).rgba());
        QCOMPARE(IconPixel(combo, 17, QSize(18, 18), QPoint(16, 16)).rgba(), QColor(Qt::red).darker(200).rgba());
        QCOMPARE(IconPixel(combo, 17, QSize(18, 18), QPoint(17, 17)).alpha(), 0);

        // Picking the palette red emits QColor(255, 0, 0); picking entry 0 emits an invalid colour
        // for Default.
        QSignalSpy spy(&row, SIGNAL(sigColorChanged(QColor)));
        combo->setCurrentIndex(combo->findText("#FF0000"));
        combo->setCurrentIndex(0);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).first().value<QColor>(), QColor(255, 0, 0));
        QVERIFY(!spy.at(1).first().value<QColor>().isValid());
    }

    // Entries run Round to Octangle(long), Round first; a shape value of 9, outside the list, is
    // ignored and emits nothing, leaving Rectangle current.
    void padShapes()
    {
        TPropertyPadShape row("Shape");
        QCOMPARE(Texts(&row),
                 QStringList({"Round", "Square", "Octangle", "Obround", "Rectangle", "Octangle(long)"}));
        QCOMPARE(row.CurrentPadShape(), TGraphicsPadItem::PadRound);
        QSignalSpy spy(&row, SIGNAL(sigPadShapeChanged(TGraphicsPadItem::TypePadShape)));
        row.SetCurrentPadShape(TGraphicsPadItem::PadRect);
        row.SetCurrentPadShape(TGraphicsPadItem::TypePadShape(9));
        QCOMPARE(row.CurrentPadShape(), TGraphicsPadItem::PadRect);
        QCOMPARE(Combo(&row)->currentText(), QString("Rectangle"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<TGraphicsPadItem::TypePadShape>(), TGraphicsPadItem::PadRect);
    }

    // Five styles are offered; CustomDashLine is not among them, so setting it leaves DashDotLine
    // current with a single signal.
    void penStyles()
    {
        TPropertyPenStyle row("Style");
        QComboBox* combo = Combo(&row);
        QCOMPARE(combo->count(), 5);
        QCOMPARE(row.CurrentPenStyle(), Qt::SolidLine);
        QSignalSpy spy(&row, SIGNAL(sigPenStyleChanged(Qt::PenStyle)));
        row.SetCurrentPenStyle(Qt::DashDotLine);
        row.SetCurrentPenStyle(Qt::CustomDashLine);
        QCOMPARE(row.CurrentPenStyle(), Qt::DashDotLine);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<Qt::PenStyle>(), Qt::DashDotLine);

        // Each entry shows its style drawn as a black line along the middle.
        const QList<Qt::PenStyle> styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine};
        for (int i = 0; i < styles.size(); ++i) {
            // Entries carry no text, only the icon, with the style as int item data.
            QVERIFY(combo->itemText(i).isEmpty());
            QCOMPARE(combo->itemData(i).toInt(), int(styles.at(i)));
            const QImage icon = TPropertyPenStyle::StyleIcon(styles.at(i)).toImage();
            QCOMPARE(icon.size(), QSize(150, 18));
            // Pixel 1 of the middle row and the top of the centre column are transparent, so the
            // line starts at x = 2 on row 9.
            QCOMPARE(icon.pixelColor(1, 9).alpha(), 0);
            QCOMPARE(icon.pixelColor(75, 2).alpha(), 0);
            QCOMPARE(icon.pixelColor(2, 9), QColor(Qt::black));
            // Counting transparent pixels along row 9 from x = 2 tells the solid line, which has
            // none, from every dashed or dotted one.
            int gaps = 0;
            for (int x = 2; x < 150; ++x)
                gaps += icon.pixelColor(x, 9).alpha() == 0;
            QCOMPARE(gaps == 0, styles.at(i) == Qt::SolidLine);
        }
        QCOMPARE(combo->iconSize(), QSize(150, 18));
    }

    // Each row's editor is deleted through its pointer; afterwards every getter answers its
    // default (-1, empty, 0, LayerNone, Round, SolidLine) even where a value was set before.
    void rowsWithoutEditorAnswerDefaults()
    {
        TPropertyEnum list("E", {"a"});
        TPropertyAngleEnum angle("A");
        TPropertyLayer layer("L", {Selvane::Top}, nullptr);
        TPropertyPadShape shape("P");
        TPropertyPenStyle style("S");
        TPropertyColor colour("C", QColor());
        angle.SetCurrentAngle(90);
        shape.SetCurrentPadShape(TGraphicsPadItem::PadSquare);
        style.SetCurrentPenStyle(Qt::DotLine);
        for (TAbstractProperty* row : QList<TAbstractProperty*>{&list, &angle, &layer, &shape, &style, &colour})
            delete row->editor.data();
        QCOMPARE(list.CurrentEnum(), -1);
        QVERIFY(list.CurrentText().isEmpty());
        QCOMPARE(angle.CurrentAngle(), 0.0f);
        QCOMPARE(layer.CurrentLayer(), Selvane::LayerNone);
        QCOMPARE(shape.CurrentPadShape(), TGraphicsPadItem::PadRound);
        QCOMPARE(style.CurrentPenStyle(), Qt::SolidLine);
        // These setters and slots then run on rows with no editor; the test passes if they return.
        list.SetCurrentText("b");
        list.SetCurrentInt(3);
        list.SetStringList({"x"}, "x");
        list.AddItem("y", 1);
        angle.SetCurrentAngle(180);
        layer.SetLayers(nullptr, {Selvane::Bottom});
        layer.SetCurrentLayer(Selvane::Top);
        colour.slotRowChanged(1);
        list.slotRowChanged(0);
    }
};

QTEST_MAIN(TestChoiceRows)
#include "tst_choiceRows.moc"
