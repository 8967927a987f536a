/*
 * Tests TPackage. The package status is computed by UpdateStatus from its graphics items, and
 * turned into texts, colours and icons. Also covered are base names, open and active icons, pad
 * lookup, deep copies, and package items built for a board with or without a part. Both storage
 * forms are tested: the text element through ReadElement and WriteElement, and the binary record
 * through ReadRecord and WriteRecord from LibraryTestUtil. The helpers build loose pads, lines and
 * linked texts with no parent, which the tests hand to SetGraphicsItems. Settings are cleared
 * before each test so stored values cannot change results.
 */
#include "objects/library/TPackage.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/library/TLibrary.h"
#include "tests/objects/library/LibraryTestUtil.h"

#include <QSettings>
#include <QtTest>

#include <memory>

using namespace LibraryTestUtil;

namespace {

TGraphicsPadItem* Pad(QString const& number)
{
    // The pad has no parent item; the test passes it to a package through SetGraphicsItems.
    auto* pad = new TGraphicsPadItem(nullptr);
    pad->number = number;
    return pad;
}

TGraphicsLineItem* Line(Selvane::Layer l)
{
    auto* line = new TGraphicsLineItem(nullptr);
    line->SetLayer(l);
    return line;
}

// The layer defaults to top silk, where RefDes and Value placeholders normally sit.
TGraphicsLinkedTextItem* Linked(QString const& text, QPointF const& pos, Selvane::Layer l = Selvane::TopSilk)
{
    auto* linked = new TGraphicsLinkedTextItem(TFont(), nullptr);
    linked->text = text;
    linked->SetLayer(l);
    linked->setPos(pos);
    return linked;
}

QList<TGraphicsLinkedTextItem*> LinkedTexts(TPackage const& package)
{
    QList<TGraphicsLinkedTextItem*> texts;
    // The type check selects exactly the items the static_cast below assumes are linked texts.
    for (TGraphicsItem* item : package.items)
        if (item->type() == Selvane::ItemLinkedText)
            texts << static_cast<TGraphicsLinkedTextItem*>(item);
    return texts;
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all slots, because the linked texts are built with TFont and need the
    // loaded fonts.
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        // Runs before each slot, so settings stored by one test cannot change the next.
        TSettings::Store()->clear();
    }

    void newPackage()
    {
        TPackage package("SO8");
        QCOMPARE(package.treeItem.text(0), QString("SO8"));
        QCOMPARE(package.treeItem.data(0, Qt::UserRole).toString(), QString("Package"));
        // A new package starts at 0x10, which reads as "No numbered pads" only, until UpdateStatus
        // looks at its items.
        QCOMPARE(package.status, quint8(0x10));
        QCOMPARE(TPackage::sStatusStr(package.status), QString("No numbered pads; "));
        QVERIFY(!package.open);
        QVERIFY(!package.active);
        QVERIFY(!package.library);
        QVERIFY(package.libraryName.isNull());
        QCOMPARE(package.modelScale, QVector3D(100, 100, 100));
        QVERIFY(package.modelScaleLinked);
        QVERIFY(!package.treeItem.icon(0).isNull());

        QCOMPARE(package.UpdateStatus(), quint8(0x17));
        QCOMPARE(TPackage::StatusId(package.status), 2);
        QCOMPARE(TPackage::sStatusStr(package.status),
                 QString("No numbered pads; No silkscreen; No assembly; No courtyard; "));
        // Only the pad fault is an error; the three missing graphics are warnings. Lines are
        // joined by "\r\n" with none after the last.
        QCOMPARE(TPackage::sStatusErrors(package.status),
                 QString("[Error] No numbered pads\r\n[Warning] No silkscreen graphics\r\n"
                         "[Warning] No assembly graphics\r\n[Warning] No courtyard"));
    }

    void updateStatus_data()
    {
        QTest::addColumn<QStringList>("pads");
        QTest::addColumn<QList<int>>("layers");
        QTest::addColumn<bool>("placeholdersOnSilk");
        QTest::addColumn<int>("status");
        // Expected statuses are sums of the bits. For example, "1", "2", "1" give 0x20 for same
        // numbers plus 0x07 for the missing graphics, so 0x27. Numbers differing only in case are
        // not duplicates. An empty number does not count as a numbered pad. Several empty numbers
        // are not duplicates. Placeholders alone do not count as silkscreen. A bottom silk line
        // clears 0x01. Copper and keepout lines clear nothing.
        QTest::addRow("duplicate numbers") << QStringList{"1", "2", "1"} << QList<int>{} << false << 0x27;
        QTest::addRow("numbers differ in case") << QStringList{"a", "A"} << QList<int>{} << false << 0x07;
        QTest::addRow("empty number") << QStringList{""} << QList<int>{} << false << 0x17;
        QTest::addRow("empty numbers not duplicates") << QStringList{"", "", "1"} << QList<int>{} << false << 0x07;
        QTest::addRow("placeholders only on silk") << QStringList{"1"} << QList<int>{} << true << 0x07;
        QTest::addRow("bottom silk") << QStringList{"1"} << QList<int>{Selvane::BotSilk} << true << 0x06;
        QTest::addRow("all bottom layers") << QStringList{"1"}
                                           << QList<int>{Selvane::BotSilk, Selvane::BotAssembly, Selvane::BotCourtyard}
                                           << false << 0x00;
        QTest::addRow("top layers") << QStringList{"1", "2"}
                                    << QList<int>{Selvane::TopSilk, Selvane::TopAssembly, Selvane::TopCourtyard}
                                    << false << 0x00;
        QTest::addRow("other layers") << QStringList{"1"} << QList<int>{Selvane::Top, Selvane::TopKeepout} << false
                                      << 0x07;
    }

    void updateStatus()
    {
        QFETCH(QStringList, pads);
        QFETCH(QList<int>, layers);
        QFETCH(bool, placeholdersOnSilk);
        QFETCH(int, status);
        TPackage package("P");
        QList<TGraphicsItem*> items;
        for (QString const& number : pads)
            items << Pad(number);
        for (int l : layers)
            items << Line(Selvane::Layer(l));
        // The two placeholders are added after the lines, on top silk, as Linked builds them.
        if (placeholdersOnSilk)
            items << Linked("<RefDes>", {}) << Linked("<Value>", {});
        package.SetGraphicsItems(items);
        QCOMPARE(int(package.UpdateStatus()), status);
        QCOMPARE(int(package.status), status);
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("id");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("description");
        const QString error = "You can't connect this package to a component or add it to a PCB.";
        const QString warning = "You can use this package, but some functions of the PCB editor may not work correctly.";
        const QString ok = "No errors found. You can connect this package to a component or add it to a PCB.";
        // The rows show StatusId 0 for status 0 and 1 when only bits below 0x10 are set (0x04,
        // 0x0F). It is 2 from 0x10 on (0x14) and for 0x40, whose text is not shown here. Each id
        // has its own colour and description.
        QTest::addRow("0x00") << 0x00 << 0 << QColor(Qt::green) << ok;
        QTest::addRow("0x04") << 0x04 << 1 << QColor(Qt::yellow) << warning;
        QTest::addRow("0x0F") << 0x0F << 1 << QColor(Qt::yellow) << warning;
        QTest::addRow("0x14") << 0x14 << 2 << QColor(Qt::red) << error;
        QTest::addRow("0x40") << 0x40 << 2 << QColor(Qt::red) << error;
    }

    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(int, id);
        QFETCH(QColor, color);
        QFETCH(QString, description);
        QCOMPARE(TPackage::StatusId(status), id);
        QCOMPARE(TPackage::sStatusColor(status), color);
        QCOMPARE(TPackage::sStatusDescription(status), description);
        TPackage package("P");
        package.status = quint8(status);
        const char* icons[] = {":/state/stateOk.png", ":/state/stateWarn.png", ":/state/stateErr.png"};
        // The icon is compared by its pixels with the state icon at index id.
        QCOMPARE(package.StatusIcon().pixmap(32).toImage(), QIcon(icons[id]).pixmap(32).toImage());
        QVERIFY(!package.StatusIcon().pixmap(32).isNull());
    }

    void shortAndLongTexts()
    {
        // Status 0 gives "No errors" as its short text but an empty error list.
        QCOMPARE(TPackage::sStatusStr(0), QString("No errors"));
        QCOMPARE(TPackage::sStatusErrors(0), QString());
        QCOMPARE(TPackage::sStatusStr(0x11), QString("No numbered pads; No silkscreen; "));
        QCOMPARE(TPackage::sStatusStr(0x26), QString("Same pad numbers; No assembly; No courtyard; "));
        // 0x21 gives one error and one warning; the long texts carry "[Error]" or "[Warning]"
        // prefixes and differ from the short texts.
        QCOMPARE(TPackage::sStatusErrors(0x21), QString("[Error] Same pad numbers\r\n[Warning] No silkscreen graphics"));
    }

    void russianStatusTexts()
    {
        // The language is switched back before the comparison, so a failing QCOMPARE cannot leave
        // it set for the following slots.
        TApplication::Instance()->SetLanguage(true);
        const QString text = TPackage::sStatusStr(0x10);
        TApplication::Instance()->SetLanguage(false);
        QCOMPARE(text, QString::fromUtf8("Нет нумерованных площадок; "));
    }

    void baseName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // BaseName drops everything from the first "@" on: "A@1@2" gives "A", and "@1" gives an
        // empty name.
        QTest::addRow("renamed") << "SO8@2" << "SO8";
        QTest::addRow("plain") << "SO8" << "SO8";
        QTest::addRow("only suffix") << "@1" << "";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("two marks") << "A@1@2" << "A";
    }

    void baseName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(TPackage(name).BaseName(), base);
    }

    void openAndActive()
    {
        TPackage package("P");
        const QImage closed = package.treeItem.icon(0).pixmap(16).toImage();
        package.SetActive(true);
        QVERIFY(package.open);
        QVERIFY(package.active);
        const QImage active = package.treeItem.icon(0).pixmap(16).toImage();
        QVERIFY(active != closed);
        package.SetOpen(false);
        QVERIFY(!package.open);
        QVERIFY(!package.active);
        QCOMPARE(package.treeItem.icon(0).pixmap(16).toImage(), closed);
        package.SetOpen(true);
        QVERIFY(!package.active);
        const QImage opened = package.treeItem.icon(0).pixmap(16).toImage();
        QVERIFY(opened != closed && opened != active);

        // The theme flag is read when icons are rebuilt, so UpdateIcons is needed to see the dark
        // icon. The flag is reset right after so later slots see the light theme.
        TApplication::Instance()->darkTheme = true;
        package.UpdateIcons();
        const QImage openedDark = package.treeItem.icon(0).pixmap(16).toImage();
        TApplication::Instance()->darkTheme = false;
        QVERIFY(openedDark != opened);
    }

    void pads()
    {
        TPackage package("P");
        package.SetGraphicsItems({Pad("1"), Line(Selvane::TopSilk), Pad(""), Pad("2"), Pad("1")});
        // PadNumbers keeps item order and duplicates but skips the pad with an empty number.
        QCOMPARE(package.PadNumbers(), (QStringList{"1", "2", "1"}));
        // Of the four pads only the three numbered ones are counted.
        QCOMPARE(package.GraphicsPadItems().size(), 3);
        // With "1" on items 0 and 4, PadAtNumber returns the first match. An empty number matches
        // nothing, even though an unnumbered pad exists.
        QCOMPARE(package.PadAtNumber("1"), package.items.at(0));
        QCOMPARE(package.PadAtNumber("2"), package.items.at(3));
        QVERIFY(!package.PadAtNumber("3"));
        QVERIFY(!package.PadAtNumber(""));
    }

    void copyIsDeep()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage source("SO8");
        source.description = "eight";
        source.library = &library;
        source.libraryName = "std";
        source.status = 0x04;
        source.auxLength = 7;
        source.modelName = "so8.step";
        source.modelOffset = QVector3D(1, 2, 3);
        source.modelAngle = QVector3D(4, 5, 6);
        source.modelScale = QVector3D(7, 8, 9);
        source.modelScaleLinked = false;
        source.SetGraphicsItems({Pad("1"), Line(Selvane::TopSilk)});
        source.SetActive(true);

        // The copy takes the name, description, library pointer and model fields, but starts
        // neither open nor active.
        TPackage copy(source);
        QCOMPARE(copy.treeItem.text(0), QString("SO8"));
        QCOMPARE(copy.description, QString("eight"));
        QCOMPARE(copy.library, &library);
        QCOMPARE(copy.libraryName, QString("std"));
        QCOMPARE(copy.status, quint8(0x04));
        QCOMPARE(copy.auxLength, 7.0f);
        QCOMPARE(copy.modelName, QString("so8.step"));
        QCOMPARE(copy.modelOffset, QVector3D(1, 2, 3));
        QCOMPARE(copy.modelAngle, QVector3D(4, 5, 6));
        QCOMPARE(copy.modelScale, QVector3D(7, 8, 9));
        QVERIFY(!copy.modelScaleLinked);
        QVERIFY(!copy.open && !copy.active);
        QCOMPARE(copy.items.size(), 2);
        QVERIFY(copy.items.at(0) != source.items.at(0));
        static_cast<TGraphicsPadItem*>(copy.items.at(0))->number = "9";
        QCOMPARE(static_cast<TGraphicsPadItem*>(source.items.at(0))->number, QString("1"));

        TPackage assigned("X");
        assigned.SetGraphicsItems({Pad("5")});
        assigned.SetOpen(true);
        // Assignment replaces the target's name, items and model fields and clears its open state;
        // the node data stays "Package".
        assigned = source;
        QCOMPARE(assigned.treeItem.text(0), QString("SO8"));
        QCOMPARE(assigned.treeItem.data(0, Qt::UserRole).toString(), QString("Package"));
        QVERIFY(!assigned.open && !assigned.active);
        QCOMPARE(assigned.PadNumbers(), QStringList{"1"});
        QCOMPARE(assigned.modelScale, QVector3D(7, 8, 9));
        // Self-assignment must keep both items rather than clearing them before copying.
        assigned = assigned;
        QCOMPARE(assigned.items.size(), 2);
    }

    void createPackageItemWithoutPart()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage package("SO8");
        package.library = &library;
        package.SetGraphicsItems({Pad("1"), Pad("2"), Line(Selvane::TopSilk), Linked("<RefDes>", QPointF(0, 10)),
                                  Linked("<Value>", QPointF(0, -10))});
        // With no part, the item gets component id 0 and hides RefDes and Value.
        std::unique_ptr<TGraphicsPackageItem> item(package.CreatePackageItem(nullptr));
        QVERIFY(item);
        QCOMPARE(item->componentId, quint16(0));
        QCOMPARE(item->packageName, QString("SO8"));
        QVERIFY(!item->refDesVisible);
        QVERIFY(!item->valueVisible);
        // Both pads reach the board item.
        QCOMPARE(item->PadItems(true).size(), 2);
        // Destroying the board item leaves the package's five items and pad numbers untouched.
        item.reset();
        QCOMPARE(package.items.size(), 5);
        QCOMPARE(package.PadNumbers(), (QStringList{"1", "2"}));
    }

    void createPackageItemForPart()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage package("SO8");
        package.library = &library;
        package.SetGraphicsItems({Pad("1"), Linked("<RefDes>", QPointF(0, 10)), Linked("<Value>", QPointF(0, -10))});
        TGraphicsPartItem part;
        part.componentId = 17;
        part.refDes = "DD3";
        part.value = "74HC00";
        // The part's component id, refdes and value are copied in, and the RefDes placeholder text
        // becomes "DD3".
        std::unique_ptr<TGraphicsPackageItem> item(package.CreatePackageItem(&part));
        QCOMPARE(item->componentId, quint16(17));
        QCOMPARE(item->refDes, QString("DD3"));
        QCOMPARE(item->value, QString("74HC00"));
        QVERIFY(item->refDesText);
        QCOMPARE(item->refDesText->text, QString("DD3"));
    }

    // Read, write, read and write again: both writes are the fixture, byte for byte.
    void elementRoundTrip()
    {
        const QString fixture = Fixture("package.xml");
        // An empty fixture would make every comparison below meaningless, so the test stops on it.
        QVERIFY(!fixture.isEmpty());
        TLibrary library("/tmp/lib.klb");
        TPackage package("SO-8");
        package.library = &library;
        QVERIFY(ReadElement(package, fixture));
        QCOMPARE(package.libraryName, QString("Standard"));
        QCOMPARE(package.description, QString("Small outline, 8 pins\n1.27 mm pitch"));
        QCOMPARE(package.modelName, QString("so8.step"));
        QCOMPARE(package.modelOffset, QVector3D(0, 1.5f, 0));
        QCOMPARE(package.modelScale, QVector3D(100, 50, 100));
        QVERIFY(!package.modelScaleLinked);
        QCOMPARE(package.modelAngle, QVector3D(90, 0, -45.5f));
        const QString written = WriteElement(package);
        // The first write must reproduce the fixture line for line, so reading lost nothing the
        // writer needs.
        QCOMPARE(written.split('\n'), fixture.split('\n'));
        QCOMPARE(package.items.size(), 15);
        QCOMPARE(package.PadNumbers(), (QStringList{"1", "2"}));

        TPackage again("SO-8");
        again.library = &library;
        // Reading the written text and writing again must give the fixture once more.
        QVERIFY(ReadElement(again, written));
        QCOMPARE(WriteElement(again).split('\n'), fixture.split('\n'));
    }

    void descriptionWithClosingMarkupReadsBackWhole()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage package("SO8");
        package.library = &library;
        package.description = "pins 1-4 </description> & <b>5-8</b>\nsecond line";
        TPackage again("SO8");
        again.library = &library;
        QVERIFY(ReadElement(again, WriteElement(package)));
        QCOMPARE(again.description, package.description);
    }

    void emptyPackageIsTwoLines()
    {
        TPackage package("A\"B");
        // The double quote in the name is written as a single quote. A package with no items
        // writes only its opening and closing lines.
        QCOMPARE(WriteElement(package), QString("<package name=\"A'B\">\n</package>\n"));
    }

    void modelLines_data()
    {
        QTest::addColumn<QVector3D>("offset");
        QTest::addColumn<QVector3D>("angle");
        QTest::addColumn<QVector3D>("scale");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("lines");
        // The rows show that zero offset and zero angle write nothing. A linked scale writes only
        // x. An unlinked scale writes link="n" and all three values. A zero scale writes no scale
        // line at all.
        QTest::addRow("linked scale") << QVector3D() << QVector3D() << QVector3D(100, 100, 100) << true
                                      << "<scale x=\"100\"/>\n";
        QTest::addRow("unlinked scale") << QVector3D() << QVector3D() << QVector3D(100, 50, 100) << false
                                        << "<scale link=\"n\" x=\"100\" y=\"50\" z=\"100\"/>\n";
        QTest::addRow("offset y") << QVector3D(0, 1.5f, 0) << QVector3D() << QVector3D(100, 100, 100) << true
                                  << "<offset y=\"1.5\"/>\n<scale x=\"100\"/>\n";
        QTest::addRow("zero scale") << QVector3D() << QVector3D(0, 0, 30) << QVector3D() << true
                                    << "<angle z=\"30\"/>\n";
    }

    void modelLines()
    {
        QFETCH(QVector3D, offset);
        QFETCH(QVector3D, angle);
        QFETCH(QVector3D, scale);
        QFETCH(bool, linked);
        QFETCH(QString, lines);
        TPackage package("P");
        package.modelName = "m.wrl";
        package.modelOffset = offset;
        package.modelAngle = angle;
        package.modelScale = scale;
        package.modelScaleLinked = linked;
        const QString text = WriteElement(package);
        QCOMPARE(text, "<package name=\"P\">\n<model name=\"m.wrl\">\n" + lines + "</model>\n</package>\n");

        TPackage read("P");
        QVERIFY(ReadElement(read, text));
        QCOMPARE(read.modelName, QString("m.wrl"));
        QCOMPARE(read.modelOffset, offset);
        QCOMPARE(read.modelAngle, angle);
        // A scale of zero is not written and reads back as the default.
        QCOMPARE(read.modelScale, scale.isNull() ? QVector3D(100, 100, 100) : scale);
        QCOMPARE(read.modelScaleLinked, linked);
    }

    void placeholderLines()
    {
        TPackage package("P");
        // The position is 10 mm by -5 mm in scene units (118.11 / 11.811 = 10). It is written as
        // x="10" y="5", with the sign of y flipped in the file.
        auto* refDes = Linked("<RefDes>", QPointF(118.11023622047244, -59.05511811023622), Selvane::TopSilk);
        refDes->setRotation(90);
        package.SetGraphicsItems({refDes, Linked("<Value>", QPointF(0, 0), Selvane::BotSilk)});
        package.CreateItemDefines();
        QCOMPARE(package.itemDefines, (QStringList{"<attr name=\"refdes\" x=\"10\" y=\"5\" rot=\"90\"/>",
                                                    "<attr name=\"value\" x=\"0\" y=\"0\"/>"}));

        TPackage read("P");
        QVERIFY(ReadElement(read, WriteElement(package)));
        const QList<TGraphicsLinkedTextItem*> texts = LinkedTexts(read);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0)->text, QString("<RefDes>"));
        QCOMPARE(texts.at(0)->layer, int(Selvane::TopSilk));
        // Positions are compared within a tolerance because they pass through mm and back.
        QVERIFY(qAbs(texts.at(0)->pos().x() - 118.11023622047244) < 1e-9);
        QVERIFY(qAbs(texts.at(0)->pos().y() + 59.05511811023622) < 1e-9);
        QCOMPARE(texts.at(0)->rotation(), 90.0);
        QCOMPARE(texts.at(0)->font.toString(), TFont().toString());
        QCOMPARE(texts.at(1)->text, QString("<Value>"));
        // The placeholders of footprints always read back on the top silkscreen.
        QCOMPARE(texts.at(1)->layer, int(Selvane::TopSilk));
        QCOMPARE(texts.at(1)->rotation(), 0.0);
    }

    // The labels made from the placeholders take their alignment, so it is kept; a line
    // without one (as every file before held) reads as left-aligned.
    void placeholderAlignment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("line");
        // Left alignment writes no align attribute; centre and right write "c" and "r".
        QTest::addRow("left") << "<RefDes>" << int(Qt::AlignLeft) << "<attr name=\"refdes\" x=\"0\" y=\"0\"/>";
        QTest::addRow("centre") << "<RefDes>" << int(Qt::AlignCenter)
                                << "<attr name=\"refdes\" x=\"0\" y=\"0\" align=\"c\"/>";
        QTest::addRow("right") << "<Value>" << int(Qt::AlignRight)
                               << "<attr name=\"value\" x=\"0\" y=\"0\" align=\"r\"/>";
    }
    void placeholderAlignment()
    {
        QFETCH(QString, text);
        QFETCH(int, align);
        QFETCH(QString, line);
        TPackage package("P");
        auto* placeholder = Linked(text, QPointF(0, 0), Selvane::TopSilk);
        placeholder->align = align;
        package.SetGraphicsItems({placeholder});
        const QString written = WriteElement(package);
        QVERIFY2(written.contains("\n" + line + "\n"), qPrintable(written));

        TPackage read("P");
        QVERIFY(ReadElement(read, written));
        const QList<TGraphicsLinkedTextItem*> texts = LinkedTexts(read);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0)->text, text);
        QCOMPARE(texts.at(0)->align, align);
        // Writing the read package gives the same text, so the alignment also survives a second
        // round.
        QCOMPARE(WriteElement(read), written);
    }

    void otherLinkedTextsKeptOnSave()
    {
        TPackage package("P");
        // The text holds a double quote, angle brackets and an ampersand. x is 1 mm in scene
        // units.
        auto* other = Linked("Made in \"X\" <1> & co", QPointF(11.811023622047244, 0), Selvane::TopAssembly);
        other->align = Qt::AlignCenter;
        other->setRotation(270);
        package.SetGraphicsItems({other});
        const QString text = WriteElement(package);

        TPackage read("P");
        QVERIFY(ReadElement(read, text));
        const QList<TGraphicsLinkedTextItem*> texts = LinkedTexts(read);
        QCOMPARE(texts.size(), 1);
        // The double quote becomes a single quote, as in every attribute.
        QCOMPARE(texts.at(0)->text, QString("Made in 'X' <1> & co"));
        QCOMPARE(texts.at(0)->layer, int(Selvane::TopAssembly));
        QCOMPARE(texts.at(0)->align, int(Qt::AlignCenter));
        QCOMPARE(texts.at(0)->rotation(), 270.0);
        QVERIFY(qAbs(texts.at(0)->pos().x() - 11.811023622047244) < 1e-9);
        // Writing the read package again gives the same text, single quote included.
        QCOMPARE(WriteElement(read), text);
    }

    // Attributes that the text of a kept linked text seems to hold are not taken from it.
    void otherLinkedTextDoesNotLeakAttributes()
    {
        // The text attribute, once its &quot; entities are decoded, contains look-alike rot and
        // layer attributes. The line's own layer is "64" and it has no rot.
        QString line = "<attr name=\"text\" x=\"1\" y=\"2\" layer=\"64\" text=\"rot=&quot;90&quot; layer=&quot;3&quot;\"/>";
        TPackage package("P");
        package.itemDefines << line;
        package.CreateItemsFromDefines();
        const QList<TGraphicsLinkedTextItem*> texts = LinkedTexts(package);
        QCOMPARE(texts.size(), 1);
        // Rotation and layer come only from the line's own attributes, never from inside text=.
        QCOMPARE(texts.at(0)->rotation(), 0.0);
        QCOMPARE(texts.at(0)->layer, int(Selvane::TopAssembly));
        QCOMPARE(texts.at(0)->text, QString("rot=\"90\" layer=\"3\""));
    }

    void elementEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("defines");
        // The rows show that indented lines are not taken as elements. An attr with an unknown
        // name is still kept as a define. A missing end makes the read incomplete but keeps the
        // lines read so far, the cut polygon keeping its point as a second define. A "</" line
        // inside a description ends it, so the line after is read as an element. A model without
        // its end line does not stop the package.
        QTest::addRow("indented lines ignored") << "<package name=\"P\">\n  <line x1=\"0\"/>\n <pad num=\"1\"/>\n</package>"
                                                << true << 0;
        QTest::addRow("unknown attr name") << "<package name=\"P\">\n<attr name=\"other\" x=\"0\" y=\"0\"/>\n</package>"
                                           << true << 1;
        QTest::addRow("no end") << "<package name=\"P\">\n<line x1=\"0\"/>" << false << 1;
        QTest::addRow("polygon cut off") << "<package name=\"P\">\n<polygon layer=\"66\">\n<point x=\"0\" y=\"0\"/>"
                                         << false << 2;
        QTest::addRow("description cut off") << "<package name=\"P\">\n<description>\ntext" << false << 0;
        QTest::addRow("description with </") << "<package name=\"P\">\n<description>\na </b>\n<line x1=\"1\"/>\n"
                                                "</description>\n</package>"
                                             << true << 1;
        QTest::addRow("model without end") << "<package name=\"P\">\n<model name=\"m\">\n<pad num=\"1\"/>\n</package>"
                                           << true << 1;
    }

    void elementEdges()
    {
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QFETCH(int, defines);
        TPackage package("P");
        QCOMPARE(ReadElement(package, text), complete);
        QCOMPARE(package.itemDefines.size(), defines);
    }

    void descriptionCutAtClosingMark()
    {
        TPackage package("P");
        QVERIFY(ReadElement(package, "<package name=\"P\">\n<description>\n first \na </b>\n</description>\n</package>"));
        // The line holding "</b>" ends the description and is itself dropped, and the blanks of "
        // first " are trimmed, leaving "first".
        QCOMPARE(package.description, QString("first"));
    }

    void olderFormatArcs_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("span");
        QTest::addRow("format 5") << 5 << 90.0 << 180.0;
        // Format 6 files hold degrees, which the reader multiplies by 16: start 90 becomes 1440.
        // With format 5 the 90 is taken as it stands.
        QTest::addRow("format 6") << 6 << 90.0 * 16 << 180.0 * 16;
    }

    // The arc item keeps sixteenths of a degree; files of format 5 stored them in the attributes.
    void olderFormatArcs()
    {
        QFETCH(int, format);
        QFETCH(double, start);
        QFETCH(double, span);
        TLibrary library("/tmp/lib.klb");
        library.format = quint8(format);
        TPackage package("P");
        package.library = &library;
        // The read needs package.library, since the arc conversion depends on the library's
        // format.
        QVERIFY(ReadElement(package, "<package name=\"P\">\n<arc x1=\"0\" y1=\"2\" x2=\"4\" y2=\"0\" start=\"90\" "
                                     "span=\"180\" layer=\"66\"/>\n</package>"));
        QCOMPARE(package.items.size(), 1);
        auto* arc = static_cast<TGraphicsArcItem*>(package.items.at(0));
        QCOMPARE(arc->type(), int(Selvane::ItemArc));
        QCOMPARE(arc->startAngle, start);
        QCOMPARE(arc->spanAngle, span);
    }

    void recordRoundTrip()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage package("P");
        package.SetGraphicsItems({Pad("1"), Line(Selvane::TopSilk), Linked("<RefDes>", QPointF(10, 20))});
        package.auxLength = 3.5f;
        package.modelName = "m.step";
        package.modelOffset = QVector3D(1, 2, 3);
        package.modelAngle = QVector3D(4, 5, 6);
        package.modelScale = QVector3D(7, 8, 9);
        package.modelScaleLinked = false;
        const QByteArray bytes = WriteRecord(&package);

        TPackage read("P");
        // The reading package is given a library, whose format the record reader uses.
        read.library = &library;
        QCOMPARE(ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.items.size(), 3);
        QCOMPARE(read.PadNumbers(), QStringList{"1"});
        QCOMPARE(read.auxLength, 3.5f);
        QCOMPARE(read.modelName, QString("m.step"));
        QCOMPARE(read.modelOffset, QVector3D(1, 2, 3));
        QCOMPARE(read.modelAngle, QVector3D(4, 5, 6));
        QCOMPARE(read.modelScale, QVector3D(7, 8, 9));
        QVERIFY(!read.modelScaleLinked);
        // Writing the read package gives the same bytes, so the record round trip is exact.
        QCOMPARE(WriteRecord(&read), bytes);
    }

    void recordOfOldFormatHoldsNameAndStatus()
    {
        TLibrary library("/tmp/lib.klb");
        library.format = 2;
        TPackage source("P");
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s.setVersion(17);
            // A format 2 record starts with the name, the description and the status as qint8,
            // before the package data itself.
            s << QString("DIP8") << QString("eight pins") << qint8(0x05);
            s << &source;
        }
        TPackage read("");
        read.library = &library;
        QCOMPARE(ReadRecord(&read, bytes), QDataStream::Ok);
        QCOMPARE(read.treeItem.text(0), QString("DIP8"));
        QCOMPARE(read.description, QString("eight pins"));
        QCOMPARE(read.status, quint8(0x05));

        // From format 3 on the record starts with the item count.
        library.format = 3;
        TPackage plain("Q");
        plain.library = &library;
        // From format 3 on, the record holds no name, so the package keeps its own name "Q".
        QCOMPARE(ReadRecord(&plain, WriteRecord(&source)), QDataStream::Ok);
        QCOMPARE(plain.treeItem.text(0), QString("Q"));
    }

    void recordKeepsOnePlaceholderOfEach()
    {
        TLibrary library("/tmp/lib.klb");
        TPackage source("P");
        source.SetGraphicsItems({Linked("<RefDes>", QPointF(1, 1)), Pad("1"), Linked("<Value>", QPointF(2, 2)),
                                 Linked("<RefDes>", QPointF(3, 3)), Linked("<Value>", QPointF(4, 4)),
                                 Linked("<Other>", QPointF(5, 5))});
        TPackage read("P");
        read.library = &library;
        QCOMPARE(ReadRecord(&read, WriteRecord(&source)), QDataStream::Ok);
        // Of the six items, the second RefDes and the second Value are dropped, leaving the pad
        // and three texts. The first of each keeps its position, and the "<Other>" text stays.
        QCOMPARE(read.items.size(), 4);
        const QList<TGraphicsLinkedTextItem*> texts = LinkedTexts(read);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0)->text, QString("<RefDes>"));
        QCOMPARE(texts.at(0)->pos(), QPointF(1, 1));
        QCOMPARE(texts.at(1)->text, QString("<Value>"));
        QCOMPARE(texts.at(1)->pos(), QPointF(2, 2));
        QCOMPARE(texts.at(2)->text, QString("<Other>"));
    }

    void recordValueFarOff_data()
    {
        QTest::addColumn<QPointF>("value");
        QTest::addColumn<bool>("withRefDes");
        QTest::addColumn<QPointF>("expected");
        // The rows show that a Value placeholder far from the origin, in x or in y, is moved
        // 59.055 scene units (5 mm) below the RefDes: (10, 20) gives (10, 79.055). With no RefDes
        // it goes to the origin, and at 5905 it stays where it is.
        QTest::addRow("far right, refdes") << QPointF(6000, 0) << true << QPointF(10, 79.05511811023622);
        QTest::addRow("far up, refdes") << QPointF(0, -6000) << true << QPointF(10, 79.05511811023622);
        QTest::addRow("far, no refdes") << QPointF(6000, 0) << false << QPointF(0, 0);
        QTest::addRow("near the limit") << QPointF(5905, 0) << true << QPointF(5905, 0);
    }

    void recordValueFarOff()
    {
        QFETCH(QPointF, value);
        QFETCH(bool, withRefDes);
        QFETCH(QPointF, expected);
        TLibrary library("/tmp/lib.klb");
        TPackage source("P");
        QList<TGraphicsItem*> items{Linked("<Value>", value)};
        if (withRefDes)
            items << Linked("<RefDes>", QPointF(10, 20));
        source.SetGraphicsItems(items);
        TPackage read("P");
        read.library = &library;
        QCOMPARE(ReadRecord(&read, WriteRecord(&source)), QDataStream::Ok);
        const QPointF pos = LinkedTexts(read).at(0)->pos();
        QVERIFY2(qAbs(pos.x() - expected.x()) < 1e-9 && qAbs(pos.y() - expected.y()) < 1e-9,
                 qPrintable(QString("%1, %2").arg(pos.x()).arg(pos.y())));
    }

    void damagedRecordChangesNothing_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addRow("count only") << 4;
        QTest::addRow("inside an item") << 20;
        QTest::addRow("before the model") << -60;
        QTest::addRow("last byte") << -1;
    }

    void damagedRecordChangesNothing()
    {
        QFETCH(int, cut);
        TLibrary library("/tmp/lib.klb");
        TPackage source("P");
        source.SetGraphicsItems({Pad("1"), Line(Selvane::TopSilk)});
        source.modelName = "m";
        QByteArray bytes = WriteRecord(&source);
        bytes.truncate(cut > 0 ? cut : bytes.size() + cut);

        TPackage read("P");
        read.library = &library;
        // The reading package starts with pad 7 and no model name; a failed read must leave
        // exactly that.
        read.SetGraphicsItems({Pad("7")});
        QVERIFY(ReadRecord(&read, bytes) != QDataStream::Ok);
        QCOMPARE(read.PadNumbers(), QStringList{"7"});
        QVERIFY(read.modelName.isEmpty());
    }

    void hugeCountReservesNothing()
    {
        TLibrary library("/tmp/lib.klb");
        // A huge count and a negative count, with no item data after them, must both make the read
        // fail without building any items.
        for (qint32 count : {qint32(0x7FFFFFFF), qint32(-5)}) {
            QByteArray bytes;
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s.setVersion(17);
            s << count;
            TPackage read("P");
            read.library = &library;
            QVERIFY(ReadRecord(&read, bytes) != QDataStream::Ok);
            QVERIFY(read.items.isEmpty());
        }
    }
};

// main builds a TApplication before the tests run, because the slots use TApplication::Instance().
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPackage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_package.moc"
