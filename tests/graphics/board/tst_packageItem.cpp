/*
 * Checks the board package item: taking over library footprint items, copies, angle ranges, XML
 * lines with pad override lines, binary records, pad nets, courtyard paths, automatic text
 * placement, side flips, trace linking and geometry moves. Helpers build a small footprint
 * (Library), place a package made from it (Placed), stand that package on a board workspace
 * (OnBoard) and make traces (Trace). Connect and Disconnect take and return flat vectors of
 * triples: a pad, a trace, and the trace end as a small integer carried in a pointer (End).
 * SideState reduces everything a side flip touches to one string, so states before and after can
 * be compared. init clears the stored settings before every test function, so no test sees values
 * left by another.
 */
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"

#include "tests/graphics/ItemRecords.h"
#include "tests/graphics/board/BoardTestUtil.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

using namespace BoardTest;

namespace {

// Every pad is round; an SMD pad gets the top copper as both its from and its to layer, and any
// other pad keeps the layers its constructor gives it, which the flip tests treat as through-hole.
TGraphicsPadItem* Pad(QString const& number, QPointF const& at, bool smd)
{
    auto* pad = new TGraphicsPadItem();
    pad->number = number;
    pad->SetPadShape(TGraphicsPadItem::PadRound);
    if (smd)
        pad->fromLayer = pad->toLayer = Selvane::Top;
    pad->setPos(at);
    return pad;
}

// The texts "<RefDes>" and "<Value>" are how a package finds its reference and value texts among
// taken-over items; takeOverItems shows the RefDes marker being found again after it is handed
// back.
TGraphicsLinkedTextItem* Marker(QString const& text, Selvane::Layer l, QPointF const& at)
{
    auto* marker = new TGraphicsLinkedTextItem(TFont());
    marker->text = text;
    marker->layer = l;
    marker->setPos(at);
    return marker;
}

// A library footprint: SMD pad 1 left, through-hole pad 2 right, a silk line, a courtyard
// rectangle and the two marker texts. The items' box is centred on the origin.
struct Library {
    // Owned by the library: the destructor deletes what is still listed. Items that a package
    // takes over without copying must be removed from here first, or they would be deleted twice.
    QList<TGraphicsItem*> items;
    explicit Library(bool withRefDes = true, bool withValue = true)
    {
        // Pads at -2 mm and +2 mm give pad 1 a local x of -2 mm, which takeOverItems reads back
        // after the package has centred everything.
        items << Pad(QStringLiteral("1"), QPointF(-2 * mm, 0), true);
        items << Pad(QStringLiteral("2"), QPointF(2 * mm, 0), false);
        auto* silk = new TGraphicsLineItem();
        silk->layer = Selvane::TopSilk;
        silk->setPos(-3 * mm, -2 * mm);
        silk->point2 = QPointF(6 * mm, 0);
        items << silk;
        auto* courtyard = new TGraphicsRectItem();
        courtyard->layer = Selvane::TopCourtyard;
        // The courtyard spans -4..4 mm by -3..3 mm; the courtyard test reads exactly this
        // rectangle back, moved with the package.
        courtyard->rect = QRectF(-4 * mm, -3 * mm, 8 * mm, 6 * mm);
        items << courtyard;
        if (withRefDes)
            items << Marker(QStringLiteral("<RefDes>"), Selvane::TopSilk, QPointF(0, -4 * mm));
        if (withValue)
            items << Marker(QStringLiteral("<Value>"), Selvane::TopAssembly, QPointF(0, 4 * mm));
    }
    ~Library() { qDeleteAll(items); }
};

// The Library is local and deletes its items on return, so the package is given true to work on
// copies; the pads and texts of the returned package belong to the package alone.
std::unique_ptr<TGraphicsPackageItem> Placed(bool withRefDes = true, bool withValue = true)
{
    Library library(withRefDes, withValue);
    auto package = std::make_unique<TGraphicsPackageItem>();
    package->packageName = QStringLiteral("SOT");
    package->SetGraphicsItems(library.items, true);
    package->SetRefDes(QStringLiteral("U1"));
    package->SetValue(QStringLiteral("LM358"));
    return package;
}

// A trace from a to b on layer l, not yet in any scene; callers put it into a workspace so that
// Connect can find it there.
std::unique_ptr<TGraphicsWireItem> Trace(QPointF const& a, QPointF const& b, Selvane::Layer l = Selvane::Top)
{
    auto trace = std::make_unique<TGraphicsWireItem>();
    trace->SetPoint1(a);
    trace->SetPoint2(b);
    trace->SetLayer(l);
    return trace;
}

// A placed package standing on a board workspace, with its two pads.
struct OnBoard {
    // Members are built in declaration order: the workspace first, then the package, then the two
    // pad pointers, which need the package to exist. On destruction the package goes before the
    // workspace.
    TWorkspace ws{Selvane::WorkspaceBoard};
    std::unique_ptr<TGraphicsPackageItem> package = Placed();
    TGraphicsPadItem* pad1 = package->PadItem(QStringLiteral("1"));
    TGraphicsPadItem* pad2 = package->PadItem(QStringLiteral("2"));
    // The position is set before ToScene, so the pads already stand at their final scene positions
    // when the package enters the workspace.
    explicit OnBoard(QPointF const& at = QPointF())
    {
        package->setPos(at);
        package->ToScene(&ws);
    }
};

// The third entry of every Connect or Disconnect triple is a trace end number carried as a pointer
// value; End(0) is what appears for a trace whose first point lies on the pad.
TGraphicsItem* End(int e)
{
    return reinterpret_cast<TGraphicsItem*>(quintptr(e));
}

// Returns the first line-type child; the Library has only the silk line of that type, so this is
// the silk line unless a test adds another line.
TGraphicsLineItem* SilkLine(TGraphicsPackageItem& package)
{
    for (TGraphicsItem* child : package.GraphicsChildItems())
        if (child->type() == Selvane::ItemLine)
            return static_cast<TGraphicsLineItem*>(child);
    return nullptr;
}

// What a side flip changes, in one comparable text.
QString SideState(TGraphicsPackageItem& package)
{
    // The state holds the package layer and mirror flag, each pad's number, layer span and scene
    // position, the silk layer, and each text's layer and mirror flag. Missing texts are skipped,
    // so a package without markers gives a shorter but still comparable string.
    QStringList state;
    state << QString::number(package.layer) << QString::number(package.IsFlag(TGraphicsItem::FlagMirrorH));
    for (TGraphicsPadItem* pad : package.PadItems(false))
        state << QStringLiteral("%1:%2-%3@%4,%5").arg(pad->number).arg(pad->fromLayer).arg(pad->toLayer)
                     .arg(pad->scenePos().x()).arg(pad->scenePos().y());
    if (TGraphicsLineItem* silk = SilkLine(package))
        state << QString::number(silk->layer);
    for (TGraphicsLinkedTextItem* text : {package.refDesText, package.valueText})
        if (text)
            state << QStringLiteral("%1/%2").arg(text->layer).arg(text->IsFlag(TGraphicsItem::FlagMirrorH));
    return state.join(QLatin1Char(' '));
}

// Flips to the bottom (where checkBottom looks at the result), updates the layer once more, which
// must change nothing, and flips back to the top state.
void FlipThereAndBack(TGraphicsPackageItem& package, std::function<void()> const& checkBottom)
{
    // A failed QCOMPARE here only returns from this helper, so every caller checks
    // QTest::currentTestFailed() afterwards to see a failure inside it.
    const QString top = SideState(package);
    package.SetLayer(Selvane::BotPackage);
    checkBottom();
    const QString bottom = SideState(package);
    package.UpdateLayer();
    QCOMPARE(SideState(package), bottom);
    package.SetLayer(Selvane::TopPackage);
    QCOMPARE(SideState(package), top);
}

} // namespace

// Each private slot is one test function; the _data slots supply rows that the slot of the same
// name reads with QFETCH.
class TestPackageItem : public QObject
{
    Q_OBJECT
private slots:
    // Loads the application fonts once for all tests; the whole run stops if that fails, since the
    // texts measure themselves with these fonts.
    void initTestCase() { QVERIFY(TApplication::Instance()->LoadFonts()); }
    // Runs before every test function, so settings written by one test cannot change the outcome
    // of the next.
    void init() { TSettings::Store()->clear(); }

    // A package built with no items: top layer, marked new, RefDes shown and Value hidden, with no
    // text positions and an empty tooltip.
    void newPackage()
    {
        TGraphicsPackageItem package;
        QCOMPARE(package.type(), int(Selvane::ItemPackage));
        QCOMPARE(package.layer, int(Selvane::TopPackage));
        QVERIFY(package.IsFlag(TGraphicsItem::FlagClassB));
        // The package's shape includes its children, so the pads and lines count when the package
        // is hit-tested.
        QVERIFY(package.QGraphicsItem::flags() & QGraphicsItem::ItemContainsChildrenInShape);
        QVERIFY(package.isNew);
        QVERIFY(package.refDesVisible);
        QVERIFY(!package.valueVisible);
        QCOMPARE(package.RefDesPos(), QPointF());
        QCOMPARE(package.RefDesAngle(), 0.0);
        QCOMPARE(package.CreateTooltip(), QString());
    }

    // A stored RefDes position of (0,0), positive or negative zero, counts as none, and the marker
    // keeps its library place of (0,-4 mm) after centring; any other stored position replaces the
    // marker's place.
    void takeOverItems_data()
    {
        QTest::addColumn<QPointF>("stored");
        QTest::addColumn<QPointF>("expected");
        QTest::addRow("moved with the children") << QPointF() << QPointF(0, -4 * mm);
        QTest::addRow("negative zero is none") << QPointF(-0.0, -0.0) << QPointF(0, -4 * mm);
        QTest::addRow("stored position") << QPointF(5, 6) << QPointF(5, 6);
    }
    void takeOverItems()
    {
        QFETCH(QPointF, stored);
        QFETCH(QPointF, expected);
        // The footprint is shifted 10 units right before it is taken over, so the centring has
        // something to undo: pad 1 goes from -2 mm + 10 back to -2 mm.
        Library library;
        // The items' box centred at (10, 0): everything moves by (-10, 0).
        for (TGraphicsItem* item : library.items)
            item->setPos(item->pos() + QPointF(10, 0));
        // The stored position and the reference are set before the items arrive; SetGraphicsItems
        // must apply both to the marker it finds.
        TGraphicsPackageItem package;
        package.storedRefDesPos = stored;
        package.SetRefDes(QStringLiteral("R7"));
        package.SetGraphicsItems(library.items, true);

        QCOMPARE(package.PadItems(false).size(), 2);
        QCOMPARE(package.PadItem(QStringLiteral("1"))->pos(), QPointF(-2 * mm, 0));
        // Pads become highlightable children, while the silk line is only marked as an inner item.
        QVERIFY(package.PadItem(QStringLiteral("1"))->IsFlag(TGraphicsItem::FlagHighlightable));
        QVERIFY(!SilkLine(package)->IsFlag(TGraphicsItem::FlagHighlightable));
        QVERIFY(SilkLine(package)->IsFlag(TGraphicsItem::FlagInner));
        QVERIFY(qAbs(package.boundingRect().center().x()) < 1e-9);
        QVERIFY(package.refDesText && package.valueText);
        // The reference text is not a child of the package; it reaches the package only through
        // linkedItem.
        QCOMPARE(package.refDesText->parentItem(), nullptr);
        QCOMPARE(package.refDesText->linkedItem, &package);
        QCOMPARE(package.refDesText->text, QStringLiteral("R7"));
        QCOMPARE(package.RefDesPos(), expected);
        QVERIFY(package.refDesText->isVisible());
        QVERIFY(!package.valueText->isVisible());

        // Handed back and taken again without copying, the markers find their places again.
        package.SetRefDesAngle(90);
        // All six items come back: two pads, the silk line, the courtyard and both markers. The
        // package is then left without children or texts.
        QList<TGraphicsItem*> back = package.RemoveGraphicsItems();
        QCOMPARE(back.size(), 6);
        QVERIFY(package.childItems().isEmpty());
        QVERIFY(!package.refDesText && !package.valueText);
        // Index 4 is the RefDes marker because the items come back in library order; its text has
        // been reset to "<RefDes>" and its link removed.
        auto* marker = static_cast<TGraphicsLinkedTextItem*>(back.at(4));
        QCOMPARE(marker->text, QStringLiteral("<RefDes>"));
        QCOMPARE(marker->linkedItem, nullptr);
        // The angle set earlier is kept as the stored angle, so it survives while the package is
        // empty.
        QCOMPARE(package.storedRefDesAngle, 90.0f);
        package.SetGraphicsItems(back, false);
        // Taken over without copying, the package uses the very marker it handed back and writes
        // the reference into it again.
        QCOMPARE(package.refDesText, marker);
        QCOMPARE(package.refDesText->text, QStringLiteral("R7"));
        QCOMPARE(package.PadItems(true).size(), 2);
    }

    // CreateCopy gives a copy with its own pads and texts; the copied RefDes text is linked to the
    // copy, and the lock, the Value visibility, the component id and the package name are carried
    // over.
    void copies()
    {
        auto package = Placed();
        package->SetRefDesLocked(true);
        package->componentId = 4;
        package->SetValueVisible(true);
        std::unique_ptr<TGraphicsItem> copied(package->CreateCopy());
        auto* copy = static_cast<TGraphicsPackageItem*>(copied.get());
        QCOMPARE(copy->PadItems(true).size(), 2);
        QVERIFY(copy->refDesText != package->refDesText);
        QCOMPARE(copy->refDesText->linkedItem, copy);
        QCOMPARE(copy->refDesText->text, QStringLiteral("U1"));
        QVERIFY(copy->refDesText->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(copy->valueVisible);
        QCOMPARE(copy->componentId, quint16(4));
        QCOMPARE(copy->packageName, QStringLiteral("SOT"));
        // The copy's stored angle reads -1 even though the source package has a reference text.
        QCOMPARE(copy->storedRefDesAngle, -1.0f);
        QCOMPARE(copy->CreateTooltip(), QStringLiteral("U1 LM358"));
    }

    // Angles come back in [0, 360): -90 + 360 = 270, 360 gives 0, -450 + 720 = 270, 725 - 720 = 5.
    void angles_data()
    {
        QTest::addColumn<double>("set");
        QTest::addColumn<double>("read");
        QTest::addRow("-90") << -90.0 << 270.0;
        QTest::addRow("360") << 360.0 << 0.0;
        QTest::addRow("-450") << -450.0 << 270.0;
        QTest::addRow("725") << 725.0 << 5.0;
    }
    void angles()
    {
        QFETCH(double, set);
        QFETCH(double, read);
        auto package = Placed();
        package->SetRefDesAngle(set);
        QCOMPARE(package->RefDesAngle(), read);
        QCOMPARE(double(package->storedRefDesAngle), read);
        // A text turned some other way reads back in range as well.
        package->valueText->setRotation(set);
        QCOMPARE(package->ValueAngle(), read);
    }

    // The rows leave out the closing "/>" because ToXml returns the opening line without it.
    // Attribute order, the escaped "&amp;" and the rotation and lock attributes of the second row
    // must all come back exactly as written.
    void xmlLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("top, new") << QStringLiteral(
            "<package name=\"SOT\" x=\"10\" y=\"-5.5\" new=\"y\" refdes=\"U1\" xr=\"10\" yr=\"-1.5\" value=\"LM358\" "
            "xv=\"10\" yv=\"-9.5\"");
        QTest::addRow("bottom, turned, locked") << QStringLiteral(
            "<package name=\"SOT\" cid=\"12\" x=\"1\" y=\"2\" layer=\"b\" rot=\"90\" refdes=\"R&amp;1\" xr=\"3\" "
            "yr=\"4\" rotr=\"270\" lockr=\"y\" value=\"10'k\" xv=\"0\" yv=\"0\" rotv=\"359\" lockv=\"y\"");
    }
    void xmlLine()
    {
        QFETCH(QString, line);
        auto package = Placed();
        // ReadXml, from the board test utilities, reads the line as a self-closing package
        // element.
        ReadXml(*package, line + QStringLiteral("/>"));
        QCOMPARE(package->ToXml(), line);
    }

    // Component ids are 16-bit: one out of range is reported and not cut into another component's id.
    void componentIdOutOfRange_data()
    {
        // 70000 cut to 16 bits would be 70000 - 65536 = 4464; that row and the negative one both
        // expect the id to stay 0, and only 65535 is taken.
        QTest::addColumn<QString>("cid");
        QTest::addColumn<int>("taken");
        QTest::addRow("largest") << "65535" << 65535;
        QTest::addRow("cut to 4464") << "70000" << 0;
        QTest::addRow("negative") << "-2" << 0;
    }

    void componentIdOutOfRange()
    {
        QFETCH(QString, cid);
        QFETCH(int, taken);
        auto package = Placed();
        // ignoreMessage declares the warning, with the rejected text quoted, as expected, so the
        // test needs it to appear and it is not printed as noise.
        if (taken == 0)
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Package component id out of range, not taken: " + cid));
        ReadXml(*package, QStringLiteral("<package name=\"SOT\" cid=\"%1\" x=\"0\" y=\"0\"/>").arg(cid));
        QCOMPARE(int(package->componentId), taken);
    }

    void xmlReading()
    {
        auto package = Placed();
        // Any layer value is the bottom; an angle below one degree is not written.
        ReadXml(*package, QStringLiteral("<package name=\"SOT\" x=\"0\" y=\"0\" layer=\"t\" refdes=\"U2\" xr=\"0\" "
                                         "yr=\"0\" rotr=\"0.5\" value=\"\" xv=\"0\" yv=\"0\"/>"));
        // The attribute reads "t" but the package still ends up on the bottom layer.
        QCOMPARE(package->layer, int(Selvane::BotPackage));
        QVERIFY(!package->isNew);
        QVERIFY(!package->ToXml().contains(QLatin1String("rotr")));
        package->SetRefDesAngle(359.7);
        // 359.7 is written as "359": the angle is cut rather than rounded, so it never turns into
        // "360".
        QVERIFY(package->ToXml().contains(QLatin1String(" rotr=\"359\"")));
        package->SetValueLocked(true);
        QVERIFY(package->valueText->IsFlag(TGraphicsItem::FlagLocked));
        // A later line with lockv="n" clears both the package's flag and the text's locked flag;
        // reading resets what the line names, not only what it sets.
        ReadXml(*package, QStringLiteral("<package name=\"SOT\" x=\"0\" y=\"0\" refdes=\"U2\" lockv=\"n\"/>"));
        QVERIFY(!package->valueLocked);
        QVERIFY(!package->valueText->IsFlag(TGraphicsItem::FlagLocked));
    }

    void padOverrideLines()
    {
        auto package = Placed();
        TGraphicsPadItem* pad1 = package->PadItem(QStringLiteral("1"));
        TGraphicsPadItem* pad2 = package->PadItem(QStringLiteral("2"));
        pad2->SetNet(QStringLiteral("VCC"));
        // The head is the package line without its closing ">", which is what ToXml writes back
        // after the override lines are read.
        const QString head = QStringLiteral("<package name=\"SOT\" x=\"0\" y=\"0\" refdes=\"U1\" xr=\"0\" yr=\"4\" "
                                            "value=\"LM358\" xv=\"0\" yv=\"-4\"");
        QString line = head + QStringLiteral(">");
        const QStringList lines = {
            line,
            QStringLiteral("<pad num=\"1\" width=\"3\" height=\"1.5\" thermal=\"2\" shape=\"5\" net=\"GND\"/>"),
            QStringLiteral("<pad num=\"2\" drill=\"0.8\"/>"),
            QStringLiteral("<pad num=\"9\" width=\"5\"/>"),
            QStringLiteral("<pad width=\"5\"/>"),
            QStringLiteral("</package>"),
            QStringLiteral("<text/>"),
        };
        // FromXml starts at the line after the opening one and stops one past "</package>": the
        // lines run from 1 to 5 and the index ends at 6, leaving "<text/>" for the caller.
        int index = 1;
        QVERIFY(package->FromXml(line, lines, index));
        QCOMPARE(index, 6);
        // Override lines change the pads but do not become part of the package's own line.
        QCOMPARE(package->ToXml(), head);
        // Widths in the override lines are in millimetres and are stored as that many mm units:
        // width 3 gives 3 * mm.
        QVERIFY(qAbs(pad1->rect.width() - 3 * mm) < 1e-4 && qAbs(pad1->rect.height() - 1.5 * mm) < 1e-4);
        // The lines for pad 9 and for a pad without a number match no pad and are passed over
        // without ending the read.
        QCOMPARE(pad1->padShape, int(TGraphicsPadItem::PadRect));
        QCOMPARE(pad1->thermal, int(TGraphicsViaItem::ThermalAlways));
        QCOMPARE(pad1->Net(), QStringLiteral("GND"));
        QVERIFY(qAbs(pad2->drill - 0.8 * mm) < 1e-4);
        // The net is always taken, also when the line has none.
        QCOMPARE(pad2->Net(), QString());

        // Another element where the closing belongs ends the package with false.
        const QStringList bad = {line, QStringLiteral("<pad num=\"1\"/>"), QStringLiteral("<text/>")};
        // Here "<text/>" at index 2 stands where the closing belongs; the read fails and the index
        // moves past that line to 3.
        index = 1;
        QVERIFY(!package->FromXml(line, bad, index));
        QCOMPARE(index, 3);
        // Running out of lines is a complete package.
        const QStringList cut = {line, QStringLiteral("<pad num=\"1\"/>")};
        // A list that ends after a pad line counts as a complete package.
        index = 1;
        QVERIFY(package->FromXml(line, cut, index));
    }

    // A round library pad stored as a rectangle kept only one side of its stored size.
    void roundLibraryPadKeepsStoredRectangle_data()
    {
        QTest::addColumn<bool>("fromXml");
        QTest::addRow("override line") << true;
        QTest::addRow("binary pad data") << false;
    }
    // Whether the rectangle shape arrives from an override line or from SetupPad, the library's
    // round pad 2 must keep both sides, 4 mm by 1 mm.
    void roundLibraryPadKeepsStoredRectangle()
    {
        QFETCH(bool, fromXml);
        auto package = Placed();
        TGraphicsPadItem* pad = package->PadItem(QStringLiteral("2"));
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRound));
        if (fromXml) {
            QString line = QStringLiteral("<package name=\"SOT\" x=\"0\" y=\"0\" refdes=\"U1\">");
            const QStringList lines = {line, QStringLiteral("<pad num=\"2\" width=\"4\" height=\"1\" shape=\"5\"/>"),
                                       QStringLiteral("</package>")};
            int index = 1;
            QVERIFY(package->FromXml(line, lines, index));
        } else {
            package->SetupPad(QStringLiteral("2"), QSizeF(4 * mm, 1 * mm), 1, 0, QString(), TGraphicsPadItem::PadRect);
        }
        QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRect));
        QVERIFY(qAbs(pad->rect.width() - 4 * mm) < 1e-4);
        QVERIFY(qAbs(pad->rect.height() - 1 * mm) < 1e-4);
    }

    // Writes a binary record and reads it back; every field set here must survive, and reading a
    // record always clears isNew.
    void record()
    {
        auto package = Placed();
        package->componentId = 300;
        package->SetRefDesLocked(true);
        package->SetValueVisible(true);
        package->secondState = true;
        package->isNew = false;
        package->setPos(5, 7);
        // The record keeps the package's own fields; the read package has no footprint items until
        // a library supplies them.
        const QByteArray bytes = ItemRecords::Write(package.get());
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read && read->type() == Selvane::ItemPackage);
        auto* copy = static_cast<TGraphicsPackageItem*>(read.get());
        QCOMPARE(copy->refDes, QStringLiteral("U1"));
        QCOMPARE(copy->value, QStringLiteral("LM358"));
        QCOMPARE(copy->packageName, QStringLiteral("SOT"));
        QCOMPARE(copy->componentId, quint16(300));
        QVERIFY(copy->refDesLocked && !copy->valueLocked);
        QVERIFY(copy->valueVisible && copy->refDesVisible);
        QVERIFY(copy->secondState);
        QVERIFY(!copy->isNew);

        // The read package takes the library items and writes the same bytes again.
        Library library;
        copy->SetGraphicsItems(library.items, true);
        // Once the same library items are taken over, writing the read package gives byte for byte
        // the record of the original.
        QCOMPARE(ItemRecords::Write(copy), bytes);

        // Whatever was stored, a package read from a record has been placed.
        package->isNew = true;
        read = ItemRecords::Read(ItemRecords::Write(package.get()), &status);
        QVERIFY(!static_cast<TGraphicsPackageItem*>(read.get())->isNew);

        // Cut lengths of 4, 11, 18 and so on up to the record size: each cut record must either
        // fail to read or report a status other than Ok, and the second check requires a non-Ok
        // status every time.
        for (int cut = 4; cut < bytes.size(); cut += 7) {
            QVERIFY(!ItemRecords::Read(bytes.left(cut), &status) || status != QDataStream::Ok);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void padNetsAndSetup()
    {
        auto package = Placed();
        auto* pad3 = Pad(QStringLiteral("3"), QPointF(0, 2 * mm), false);
        pad3->setParentItem(package.get());
        package->SetPadNets({QStringLiteral("1  3"), QStringLiteral("GND"), QStringLiteral("2")});
        QCOMPARE(package->PadItem(QStringLiteral("1"))->Net(), QStringLiteral("GND"));
        QCOMPARE(pad3->Net(), QStringLiteral("GND"));
        QCOMPARE(package->PadItem(QStringLiteral("2"))->Net(), QString());
        // SetPadNet returns the pad it changed, or nullptr when no pad has that number.
        QCOMPARE(package->SetPadNet(QStringLiteral("2"), QStringLiteral("A")), package->PadItem(QStringLiteral("2")));
        QCOMPARE(package->SetPadNet(QStringLiteral("7"), QStringLiteral("A")), nullptr);

        package->SetupPad(QStringLiteral("2"), QSizeF(4, 5), 2.5f, 1, QStringLiteral("B"), 2);
        TGraphicsPadItem* pad2 = package->PadItem(QStringLiteral("2"));
        QCOMPARE(pad2->rect.size(), QSizeF(4, 4));
        QCOMPARE(pad2->drill, 2.5f);
        QCOMPARE(pad2->thermal, 1);
        QCOMPARE(pad2->Net(), QStringLiteral("B"));
        QCOMPARE(pad2->padShape, int(TGraphicsPadItem::PadSquare));
        package->SetupPad(QStringLiteral("2"), QSizeF(4, 5), 2.5f, 1, QStringLiteral("B"), 7);
        QCOMPARE(pad2->padShape, int(TGraphicsPadItem::PadSquare));
        package->SetupPad(QStringLiteral("nope"), QSizeF(4, 5), 2.5f, 1, QString(), 1);
    }

    void courtyard()
    {
        auto package = Placed();
        package->setPos(100, 0);
        // The courtyard is given in scene coordinates: the package at x = 100 moves the rectangle
        // to start at 100 - 4 mm.
        QCOMPARE(package->Courtyard().boundingRect(), QRectF(100 - 4 * mm, -3 * mm, 8 * mm, 6 * mm));
        auto* line = new TGraphicsLineItem(package.get());
        // Lines on the bottom courtyard also count: with the line at y = 5 mm, the height grows
        // from -3..3 mm to -3..5 mm, which is 8 mm.
        line->layer = Selvane::BotCourtyard;
        line->setPos(0, 5 * mm);
        line->point2 = QPointF(1 * mm, 0);
        const QPainterPath withLine = package->Courtyard();
        QCOMPARE(withLine.elementCount(), 5);
        QCOMPARE(withLine.boundingRect(), QRectF(100 - 4 * mm, -3 * mm, 8 * mm, 8 * mm));
        TGraphicsPackageItem empty;
        QVERIFY(empty.Courtyard().isEmpty());
    }

    void autoPlacement_data()
    {
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("above");
        // The pad top lies gap mm below the package bound's top edge; 1.26 mm leaves enough room
        // for the RefDes above the package, while 1.24 mm does not, so the text moves to the
        // right.
        QTest::addRow("1.26 mm keeps the top") << 1.26 << true;
        QTest::addRow("1.24 mm clears it") << 1.24 << false;
    }
    void autoPlacement()
    {
        QFETCH(double, gap);
        QFETCH(bool, above);
        TGraphicsPackageItem package;
        QList<TGraphicsItem*> items;
        TGraphicsPadItem* pad = Pad(QStringLiteral("1"), QPointF(), true);
        const QRectF box = pad->boundingRect();
        // Shifting by -box.top() puts the pad's top edge, not its centre, exactly gap mm down.
        pad->setPos(0, gap * mm - box.top());
        items << pad << Marker(QStringLiteral("<RefDes>"), Selvane::TopSilk, QPointF())
              << Marker(QStringLiteral("<Value>"), Selvane::TopSilk, QPointF());
        package.SetGraphicsItems(items, false);
        package.SetRefDes(QStringLiteral("C1"));
        package.SetValue(QStringLiteral("1u"));
        package.bound = QRectF(-5 * mm, 0, 10 * mm, gap * mm + box.height() + 2 * mm);
        package.AutoPlacementRefDesAndValue();
        const double h = float(package.refDesText->bound.height());
        const double hv = float(package.valueText->bound.height());
        if (above) {
            // Above: RefDes at x 0, one text height above the top edge, and Value on the bottom
            // edge of the bound.
            QCOMPARE(package.RefDesPos(), QPointF(0, -h));
            QCOMPARE(package.ValuePos(), QPointF(0, package.bound.height()));
        } else {
            // To the right: RefDes 10 units past the bound's right edge at 5 mm, and Value one
            // text height plus 1 mm down.
            QCOMPARE(package.RefDesPos(), QPointF(5 * mm + 10, 0));
            QCOMPARE(package.ValuePos(), QPointF(0, hv + mm));
        }
        // Automatic placement moves the texts but does not store a position.
        QCOMPARE(package.storedRefDesPos, QPointF());
        // A locked text stays.
        package.SetRefDesLocked(true);
        package.refDesText->setPos(1, 1);
        package.AutoPlacementRefDesAndValue();
        // A locked RefDes text keeps the place it was given.
        QCOMPARE(package.RefDesPos(), QPointF(1, 1));
    }

    void sideFlip()
    {
        OnBoard board(QPointF(20 * mm, 10 * mm));
        auto& [ws, package, pad1, pad2] = board;
        // One trace starts on SMD pad 1 on top; the other ends on through-hole pad 2 and runs on
        // the bottom copper, so it reaches the pad from either side.
        auto onSmd = Trace(pad1->scenePos(), pad1->scenePos() + QPointF(-10 * mm, 0));
        auto onHole = Trace(pad2->scenePos() + QPointF(10 * mm, 0), pad2->scenePos(), Selvane::Bottom);
        onSmd->ToScene(&ws);
        onHole->ToScene(&ws);
        // Six entries are two triples, one for each trace.
        QCOMPARE(package->Connect({}, false).size(), 6);
        const QString top = SideState(*package);
        const QPointF holeEnd = onHole->Point2();
        QCOMPARE(package->refDesText->layer, int(Selvane::TopSilk));

        // The board's side change: SMD pads let go, the side changes, SMD pads link again.
        const QVector<TGraphicsItem*> released = package->Disconnect({}, true);
        QCOMPARE(released, QVector<TGraphicsItem*>({pad1, onSmd.get(), End(0)}));
        package->SetLayer(Selvane::BotPackage);
        // Pad 1, being SMD, moves to the bottom copper; pad 2 keeps Top as its from layer.
        QCOMPARE(pad1->fromLayer, int(Selvane::Bottom));
        QCOMPARE(pad2->fromLayer, int(Selvane::Top));
        QCOMPARE(SilkLine(*package)->layer, int(Selvane::BotSilk));
        QCOMPARE(package->refDesText->layer, int(Selvane::BotSilk));
        QCOMPARE(package->valueText->layer, int(Selvane::BotAssembly));
        QVERIFY(package->IsFlag(TGraphicsItem::FlagMirrorH));
        QVERIFY(package->refDesText->IsFlag(TGraphicsItem::FlagMirrorH));
        // The flip mirrors about the package origin: pad 2 at 20 mm + 2 mm moves to 20 mm - 2 mm =
        // 18 mm, and the still linked bottom trace end follows it.
        QCOMPARE(pad2->scenePos(), QPointF(18 * mm, 10 * mm));
        QCOMPARE(onHole->Point2(), pad2->scenePos());
        // The trace on top does not reach the pad now on the bottom.
        QVERIFY(package->Connect({}, true).isEmpty());
        const QString bottom = SideState(*package);
        // Running the layer update again changes nothing: one flip per change.
        package->UpdateLayer();
        QCOMPARE(SideState(*package), bottom);

        package->Disconnect({}, true);
        package->SetLayer(Selvane::TopPackage);
        // Flipped back, reconnecting gives exactly the released triple, and the bottom trace end
        // is back where it started.
        QCOMPARE(package->Connect({}, true), released);
        QCOMPARE(SideState(*package), top);
        QCOMPARE(onHole->Point2(), holeEnd);
        QCOMPARE(onSmd->link1, pad1);
        QCOMPARE(onHole->link2, pad2);
    }

    void sideFlipWithoutTexts()
    {
        // Without markers there is no RefDes or Value text, and flipping, text setters, automatic
        // placement and records must all cope with that.
        TWorkspace ws(Selvane::WorkspaceBoard);
        auto package = Placed(false, false);
        package->ToScene(&ws);
        FlipThereAndBack(*package, [&package]() {
            QCOMPARE(SilkLine(*package)->layer, int(Selvane::BotSilk));
            QCOMPARE(package->PadItem(QStringLiteral("1"))->fromLayer, int(Selvane::Bottom));
        });
        QVERIFY(!QTest::currentTestFailed());
        // The tooltip is built from the reference and the value, not from the texts.
        QCOMPARE(package->CreateTooltip(), QStringLiteral("U1 LM358"));
        // With no RefDes text the XML line still writes xr and yr, both 0.
        QVERIFY(package->ToXml().contains(QLatin1String(" xr=\"0\" yr=\"0\"")));
        QCOMPARE(package->RefDesAngle(), 0.0);
        package->SetRefDesPos(QPointF(1, 2));
        package->SetFontRefDes(TFont());
        package->SetRefDesVisible(false);
        package->SetTemp(true);
        package->SetHighlighted(true);
        package->SetHighlighted(false);
        package->AutoPlacementRefDesAndValue();
        // RoundTrip comes from the test's record helpers; it must succeed for a package without
        // texts.
        QVERIFY(ItemRecords::RoundTrip(package.get()));
        package->FromScene();
    }

    // The board here has package, copper, courtyard and pad layers, with inverse pairs for the
    // package and copper sides only.
    void workspaceWithoutSilkLayers()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        ws.layerManager->ClearLayers();
        for (Selvane::Layer l : {Selvane::TopPackage, Selvane::BotPackage, Selvane::Top, Selvane::Bottom,
                                 Selvane::TopCourtyard, Selvane::BotCourtyard, Selvane::Pad})
            ws.layerManager->CreateLayer(l, 10, true);
        // Only the layers paired here change on a flip; the silk and assembly layers have no pair
        // in this workspace.
        ws.layerManager->SetInversLayers(Selvane::TopPackage, Selvane::BotPackage);
        ws.layerManager->SetInversLayers(Selvane::Top, Selvane::Bottom);
        auto package = Placed();
        package->ToScene(&ws);
        // The texts and the silk line stay where they are; the pads go to the bottom once.
        FlipThereAndBack(*package, [&package]() {
            QCOMPARE(package->refDesText->layer, int(Selvane::TopSilk));
            QCOMPARE(SilkLine(*package)->layer, int(Selvane::TopSilk));
            QCOMPARE(package->PadItem(QStringLiteral("1"))->fromLayer, int(Selvane::Bottom));
        });
        QVERIFY(!QTest::currentTestFailed());

        package->SetTFlag(TGraphicsItem::FlagMarked, true);
        // Renders a marked package on this reduced workspace; the scene must draw it, and the
        // package must still write an XML line and a record.
        QImage image(200, 200, QImage::Format_ARGB32);
        QPainter painter(&image);
        ws.scene()->render(&painter);
        QVERIFY(package->ToXml().startsWith(QLatin1String("<package")));
        QVERIFY(!ItemRecords::Write(package.get()).isEmpty());
    }

    // A marked package is painted with no scene, option or widget; turning off the highlight also
    // clears the marked flag.
    void paintMarkedDetached()
    {
        auto package = Placed();
        package->SetSingleFlag(TGraphicsItem::FlagMarked, true);
        QImage image(50, 50, QImage::Format_ARGB32);
        QPainter painter(&image);
        package->paint(&painter, nullptr, nullptr);
        package->SetHighlighted(false);
        QVERIFY(!package->IsFlag(TGraphicsItem::FlagMarked));
    }

    void connectThreshold_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("linked");
        // The limit is the Manhattan distance to the pad: 0.05 + 0.0499 = 0.0999 links, while 0.05
        // + 0.05 = 0.1 does not.
        QTest::addRow("0.0999 away") << QPointF(0.05, 0.0499) << int(Selvane::Top) << true;
        QTest::addRow("0.1 away") << QPointF(0.05, 0.05) << int(Selvane::Top) << false;
        QTest::addRow("on another layer") << QPointF() << int(Selvane::Inner1) << false;
        // The SMD pad is on top, so a trace on an inner layer or on the bottom is not linked even
        // when it touches the pad.
        QTest::addRow("on the other side") << QPointF() << int(Selvane::Bottom) << false;
    }
    void connectThreshold()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, layer);
        QFETCH(bool, linked);
        OnBoard board;
        auto& [ws, package, pad1, pad2] = board;
        auto trace = Trace(pad1->scenePos() + offset, pad1->scenePos() + QPointF(-5 * mm, 0), Selvane::Layer(layer));
        trace->ToScene(&ws);
        const QVector<TGraphicsItem*> made = package->Connect({}, false);
        // A link is one triple of three entries; no link means an empty vector.
        QCOMPARE(made.size(), linked ? 3 : 0);
        QCOMPARE(trace->link1, linked ? pad1 : nullptr);
        QCOMPARE(pad1->linkedWires.contains(trace.get()), linked);
    }

    void connectRules()
    {
        OnBoard board;
        auto& [ws, package, pad1, pad2] = board;
        pad1->SetNet(QStringLiteral("GND"));
        // Both ends on pad 1: only the first end is linked.
        auto stub = Trace(pad1->scenePos(), pad1->scenePos() + QPointF(0.01, 0));
        // Pad 2 is linked at the second end; already linked ends are not linked again.
        auto wire = Trace(pad2->scenePos() + QPointF(5 * mm, 0), pad2->scenePos());
        stub->ToScene(&ws);
        wire->ToScene(&ws);
        // Two triples: the stub's first end on pad 1 and the wire's second end on pad 2.
        const QVector<TGraphicsItem*> made = package->Connect({}, false);
        QCOMPARE(made.size(), 6);
        QCOMPARE(stub->link1, pad1);
        QCOMPARE(stub->link2, nullptr);
        QCOMPARE(wire->link2, pad2);
        // A linked trace takes the net of its pad.
        QCOMPARE(stub->Net(), QStringLiteral("GND"));
        // Already linked ends give no new triples, and pad 1 lists the stub only once.
        QVERIFY(package->Connect({}, false).isEmpty());
        QCOMPARE(pad1->linkedWires.size(), 1);

        // With smdOnly the through-hole pad keeps its link.
        QCOMPARE(package->Disconnect({}, true).size(), 3);
        QCOMPARE(wire->link2, pad2);
        QCOMPARE(stub->link1, nullptr);
    }

    void connectDisconnectConnect()
    {
        OnBoard board(QPointF(3 * mm, 4 * mm));
        auto& [ws, package, pad1, pad2] = board;
        auto a = Trace(pad1->scenePos() + QPointF(-5 * mm, 0), pad1->scenePos());
        auto b = Trace(pad2->scenePos(), pad2->scenePos() + QPointF(5 * mm, 0));
        // Trace c runs on the bottom copper and still reaches through-hole pad 2, giving three
        // links and nine entries.
        auto c = Trace(pad2->scenePos() + QPointF(0, 5 * mm), pad2->scenePos(), Selvane::Bottom);
        for (auto* t : {a.get(), b.get(), c.get()})
            t->ToScene(&ws);
        // The lambda records both ends of every trace and, in order, the traces each pad lists, so
        // a reconnect must also restore the order of the pad lists.
        auto links = [&]() {
            QStringList state;
            for (auto* t : {a.get(), b.get(), c.get()})
                state << QStringLiteral("%1/%2").arg(quintptr(t->link1)).arg(quintptr(t->link2));
            for (auto* pad : {pad1, pad2})
                for (auto* t : pad->linkedWires)
                    state << QString::number(quintptr(t));
            return state;
        };
        const QVector<TGraphicsItem*> made = package->Connect({}, false);
        QCOMPARE(made.size(), 9);
        const QStringList connected = links();

        const QVector<TGraphicsItem*> removed = package->Disconnect({}, false);
        QCOMPARE(removed.size(), 9);
        QVERIFY(pad1->linkedWires.isEmpty() && pad2->linkedWires.isEmpty());
        // Connecting with the triples from Disconnect returns the same triples and restores the
        // same links.
        QCOMPARE(package->Connect(removed, false), removed);
        QCOMPARE(links(), connected);

        // Undoing and redoing with the given triples.
        QCOMPARE(package->Disconnect(made, false), made);
        QVERIFY(a->link2 == nullptr && b->link1 == nullptr && c->link2 == nullptr);
        QCOMPARE(package->Connect(made, false), made);
        QCOMPARE(links(), connected);
    }

    void detachedPadInLinks()
    {
        OnBoard board;
        auto& [ws, package, pad1, pad2] = board;
        auto trace = Trace(pad1->scenePos(), pad1->scenePos() + QPointF(5 * mm, 0));
        trace->ToScene(&ws);
        const QVector<TGraphicsItem*> made = package->Connect({}, false);
        QCOMPARE(made.size(), 3);

        // A trace that the pad lists but that names another item gives no broken triple.
        auto stale = Trace(QPointF(50, 50), QPointF(60, 50));
        pad1->AddLinkedWire(stale.get());
        const QVector<TGraphicsItem*> removed = package->Disconnect({}, false);
        QCOMPARE(removed, made);
        QVERIFY(pad1->linkedWires.isEmpty());

        // A pad taken out of the package is not touched by triples that name it; a short vector
        // is taken up to its last whole triple.
        std::unique_ptr<TGraphicsPadItem> detached(pad1);
        pad1->setParentItem(nullptr);
        // Triples that name a pad no longer in the package are left alone, and so is a vector of
        // two entries, which holds no whole triple.
        QVERIFY(package->Connect(made, false).isEmpty());
        QCOMPARE(trace->link1, nullptr);
        QVERIFY(package->Disconnect(made, false).isEmpty());
        QVERIFY(package->Connect(made.mid(0, 2), false).isEmpty());
        package->UpdateLayer();
        package->SetLayer(Selvane::BotPackage);
        // The geometry holds only the package position, because no trace is linked any more.
        QCOMPARE(package->Geometry().size(), 1);
    }

    void movesDragTraces()
    {
        OnBoard board;
        auto& [ws, package, pad1, pad2] = board;
        package->isNew = false;
        const QPointF p = pad2->scenePos();
        auto first = Trace(p, p + QPointF(5 * mm, 0));
        auto second = Trace(p + QPointF(5 * mm, 0), p + QPointF(10 * mm, 5 * mm));
        // The two traces are chained both ways, so moving the far end of first also moves second's
        // first point.
        QVERIFY(first->LinkToLast(second.get()));
        second->link1 = first.get();
        first->ToScene(&ws);
        second->ToScene(&ws);
        package->Connect({}, false);
        QCOMPARE(first->link1, pad2);

        const QPolygonF before = package->Geometry();
        // The geometry is the package position followed by the far end of each linked trace: here
        // the origin and first's second point.
        QCOMPARE(before, QPolygonF(QVector<QPointF>{QPointF(), p + QPointF(5 * mm, 0)}));
        const QPointF refDes = package->RefDesPos();
        package->SetRefDesLocked(true);
        package->SetGeometry(QPolygonF(QVector<QPointF>{QPointF(0, 2 * mm), p + QPointF(6 * mm, 1 * mm)}));
        QCOMPARE(package->scenePos(), QPointF(0, 2 * mm));
        QCOMPARE(package->RefDesPos(), refDes);
        QCOMPARE(package->ValuePos(), QPointF(0, 6 * mm));
        QCOMPARE(first->Point1(), pad2->scenePos());
        QCOMPARE(first->Point2(), p + QPointF(6 * mm, 1 * mm));
        QCOMPARE(second->Point1(), p + QPointF(6 * mm, 1 * mm));
        // Restored from the captured geometry.
        package->SetGeometry(before);
        QCOMPARE(package->Geometry(), before);
        QCOMPARE(second->Point2(), p + QPointF(10 * mm, 5 * mm));

        // Snapping moves the origin onto the grid, the trace ends follow.
        package->SetGeometry(QPolygonF(QVector<QPointF>{QPointF(0.3, 0.2)}));
        package->SnapToGrid();
        const QPointF snapped = package->scenePos();
        QVERIFY(ws.OffsetToGrid(snapped, 0).manhattanLength() < 1e-9);
        QCOMPARE(first->Point1(), pad2->scenePos());
        QVERIFY(package->RatItems().isEmpty());
    }

    void ordering()
    {
        TGraphicsPackageItem a;
        TGraphicsPackageItem b;
        a.SetRefDes(QStringLiteral("U10"));
        b.SetRefDes(QStringLiteral("U2"));
        // The order compares references as strings: "U10" comes before "U2" because '1' < '2'. No
        // package is less than itself.
        QVERIFY(PackagesLessThan(&a, &b));
        QVERIFY(!PackagesLessThan(&b, &a));
        QVERIFY(!PackagesLessThan(&a, &a));
    }

    void labelAperture()
    {
        auto package = Placed();
        // A plain text child whose text is a marker gives an aperture only when the package shows
        // that text and has a reference or a value to print.
        auto* text = new TGraphicsTextItem(package.get());
        text->text = QStringLiteral("<Value>");
        QCOMPARE(text->Aperture(Selvane::TopSilk), QString());
        package->SetValueVisible(true);
        QVERIFY(!text->Aperture(Selvane::TopSilk).isEmpty());
        text->text = QStringLiteral("<RefDes>");
        QVERIFY(!text->Aperture(Selvane::TopSilk).isEmpty());
        TGraphicsPackageItem bare;
        text->setParentItem(&bare);
        // The bare package has no reference, so even the RefDes marker gives no aperture.
        QCOMPARE(text->Aperture(Selvane::TopSilk), QString());
    }
};

int main(int argc, char** argv)
{
    // The application must exist before the test object, because the tests use its fonts, settings
    // and workspaces.
    TApplication app(argc, argv);
    TestPackageItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_packageItem.moc"
