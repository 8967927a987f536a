/*
 * Checks the package property set on a board open in a board editor: which rows a selection gets,
 * what they show when packages agree or differ, and what each edit does. Board wraps PackageBoard
 * around a library package with two pads and RefDes and Value texts, and places copies of it.
 * SetCommands captures the commands the set emits; each test runs and undoes them to watch
 * packages change and return. Placed packages change only through commands, while a package
 * flagged FlagTemp changes at once, except for its position. Value and package name are written
 * directly and RefDes not at all. The side hotkey comes from the application's list, which init
 * clears before every test.
 */
#include "properties/panel/TPropertySetForPackage.h"

#include "application/TApplication.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TFont.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "properties/commands/TCmdLinkedTextLock.h"
#include "properties/commands/TCmdPkgPos.h"
#include "properties/commands/TCmdPkgSide.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/SetCommands.h"
#include "tests/support/PackageBoard.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>


namespace {

// Scene units per millimetre, as the rows convert them. Package takes its positions in mm and
// multiplies them by this.
constexpr double mm = 11.811023622047244;

// The text is created with a default font, no parent and the TopSilk layer, then placed at the
// given scene point.
TGraphicsLinkedTextItem* Linked(QString const& text, QPointF const& at)
{
    auto* linked = new TGraphicsLinkedTextItem(TFont(), nullptr);
    linked->text = text;
    linked->SetLayer(Selvane::TopSilk);
    linked->setPos(at);
    return linked;
}

// Pad 1 sits at the origin and pad 2 lies 2 mm to its right. The RefDes text is at y = -2 mm and
// the Value text at y = +2 mm.
QList<TGraphicsItem*> TwoPadsAndTexts()
{
    QList<TGraphicsItem*> items;
    for (int n = 1; n <= 2; ++n) {
        auto* pad = new TGraphicsPadItem();
        pad->SetNumber(n);
        pad->setPos((n - 1) * 2 * mm, 0);
        items << pad;
    }
    return items << Linked("<RefDes>", QPointF(0, -2 * mm)) << Linked("<Value>", QPointF(0, 2 * mm));
}

// A board open in a board editor; its library package "SO2@2" has two pads and both texts.
struct Board : PackageBoard {
    // The library name carries a suffix after "@", which the package row must cut off, so the row
    // shows SO2.
    Board() : PackageBoard("SO2@2", TwoPadsAndTexts()) {}

    // Each placed copy gets the given RefDes, the value 10k and a position in millimetres; at (10,
    // 0), for example, it lands 10 * mm to the right.
    TGraphicsPackageItem* Package(QString const& refDes, QPointF const& at)
    {
        TGraphicsPackageItem* package = Place();
        package->SetRefDes(refDes);
        package->SetValue(QStringLiteral("10k"));
        package->setPos(at * mm);
        return package;
    }

    // The copy sits at the origin with FlagTemp set, which makes the set write it directly instead
    // of emitting commands; moves are the exception.
    TGraphicsPackageItem* Floating(QString const& refDes)
    {
        TGraphicsPackageItem* package = Package(refDes, QPointF(0, 0));
        package->SetTFlag(TGraphicsItem::FlagTemp, true);
        return package;
    }
};

// Lists the packages' layers as numbers separated by spaces, in list order, so one compare checks
// every side.
QString Side(QList<TGraphicsPackageItem*> const& packages)
{
    QStringList sides;
    for (TGraphicsPackageItem* package : packages)
        sides << QString::number(package->layer);
    return sides.join(' ');
}

} // namespace

class TestPropertySetPackage : public QObject
{
    Q_OBJECT
private slots:
    // The hotkey list lives on the application object and outlasts a test. Each test therefore
    // starts from an empty list, which the set reads as the default keys.
    void init() { TApplication::Instance()->hotkeys.clear(); }

    // The name counts the items given, the Position row the packages among them.
    void nameAndRowsFollowTheSelection_data()
    {
        QTest::addColumn<int>("packages");
        QTest::addColumn<bool>("withTrace");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("position");
        QTest::newRow("one package") << 1 << false << "Package" << true;
        QTest::newRow("two packages") << 2 << false << "Packages" << false;
        // Two items but only one package: the name is plural, yet the Position row stays because
        // exactly one package is selected.
        QTest::newRow("a package and a trace") << 1 << true << "Packages" << true;
        // A single item that is no package gives the singular name, an empty package list and no
        // rows.
        QTest::newRow("a trace alone") << 0 << true << "Package" << false;
    }

    void nameAndRowsFollowTheSelection()
    {
        QFETCH(int, packages);
        QFETCH(bool, withTrace);
        QFETCH(QString, name);
        QFETCH(bool, position);
        Board b;
        QList<TGraphicsItem*> items;
        for (int k = 0; k < packages; ++k)
            items << b.Package(QStringLiteral("R%1").arg(k + 1), QPointF(10 * k, 0));
        TGraphicsWireItem trace;
        if (withTrace)
            items << &trace;
        TPropertySetForPackage set(items, b.board());
        QCOMPARE(set.name, name);
        QCOMPARE(set.packages.size(), packages);
        QList<TAbstractProperty*> rows;
        // The rows come in a fixed order, with Position last when present.
        if (packages)
            rows << set.refDesRow << set.valueRow << set.packageRow << set.lockRow << set.sideRow;
        if (position)
            rows << set.positionRow;
        QCOMPARE(set.rows, rows);
    }

    // Values shown only where all packages agree; the library name without what follows "@";
    // the texts cannot be opened for editing.
    void rowsShowWhatThePackagesShare_data()
    {
        QTest::addColumn<QString>("secondRefDes");
        QTest::addColumn<bool>("secondLocked");
        QTest::addColumn<int>("secondSide");
        QTest::addColumn<QString>("refDes");
        QTest::addColumn<bool>("lockShown");
        QTest::addColumn<int>("side");
        // Only the second package varies. The first is always R1, with its RefDes locked, on the
        // bottom side.
        const int bottom = Selvane::BotPackage;
        const int top = Selvane::TopPackage;
        QTest::newRow("all agree") << "R1" << true << bottom << "R1" << true << bottom;
        // A differing RefDes leaves the row empty, while the shared value 10k is still shown.
        QTest::newRow("other RefDes") << "R2" << true << bottom << "" << true << bottom;
        // When the lock flags disagree, the first box shows unchecked.
        QTest::newRow("other lock") << "R1" << false << bottom << "R1" << false << bottom;
        // Packages on different sides leave the side row at LayerNone, so neither side is
        // selected.
        QTest::newRow("other side: no entry") << "R1" << true << top << "R1" << true << int(Selvane::LayerNone);
    }

    void rowsShowWhatThePackagesShare()
    {
        QFETCH(QString, secondRefDes);
        QFETCH(bool, secondLocked);
        QFETCH(int, secondSide);
        QFETCH(QString, refDes);
        QFETCH(bool, lockShown);
        QFETCH(int, side);
        Board b;
        TGraphicsPackageItem* first = b.Package("R1", QPointF(0, 0));
        TGraphicsPackageItem* second = b.Package(secondRefDes, QPointF(10, 0));
        first->SetRefDesLocked(true);
        second->SetRefDesLocked(secondLocked);
        first->SetLayer(Selvane::BotPackage);
        second->SetLayer(Selvane::Layer(secondSide));
        TPropertySetForPackage set({first, second}, b.board());
        QCOMPARE(set.refDesRow->lineEdit->label->text(), refDes);
        QCOMPARE(set.valueRow->lineEdit->label->text(), QString("10k"));
        // The stored name SO2@2 is shown as SO2.
        QCOMPARE(set.packageRow->lineEdit->label->text(), QString("SO2"));
        // None of the three texts can be opened for editing, whatever the packages share.
        for (TPropertyText* row : {set.refDesRow, set.valueRow, set.packageRow})
            QVERIFY(!row->lineEdit->editable);
        QCOMPARE(set.lockRow->IsChecked1(), lockShown);
        // The second box stands for the value lock, which no package here sets.
        QCOMPARE(set.lockRow->IsChecked2(), false);
        QCOMPARE(int(set.sideRow->CurrentLayer()), side);
        QCOMPARE(set.sideRow->layers, (QList<Selvane::Layer>{Selvane::TopPackage, Selvane::BotPackage}));
    }

    void packageNameIsCutAtTheFirstAtSign_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no at-sign") << "SO8" << "SO8";
        QTest::newRow("suffix") << "SO8@2" << "SO8";
        QTest::newRow("two at-signs") << "SO8@2@3" << "SO8";
        // An "@" in first place leaves an empty name. Only the first "@" counts, so SO8@2@3 also
        // gives SO8.
        QTest::newRow("at-sign first") << "@2" << "";
    }

    void packageNameIsCutAtTheFirstAtSign()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // ShownPackageName is static, so it needs no board or selection.
        QCOMPARE(TPropertySetForPackage::ShownPackageName(stored), shown);
    }

    // The side hotkey flips every package to the side the row does not show, in one command;
    // a floating package flips at once.
    void sideHotkeyFlipsAllPackages_data()
    {
        QTest::addColumn<QStringList>("hotkeys");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("flips");
        // With this list F9 flips the side and Tab does not, even though Tab still appears later
        // in the list.
        const QStringList moved{"31", "M", "44", "F9", "44", "Tab"};
        QTest::newRow("default list, Tab") << QStringList() << "Tab" << true;
        QTest::newRow("default list, other key") << QStringList() << "F9" << false;
        // Keys match exactly: "tab" is not Tab.
        QTest::newRow("default list, lower case") << QStringList() << "tab" << false;
        QTest::newRow("moved to F9, F9") << moved << "F9" << true;
        QTest::newRow("moved to F9, Tab") << moved << "Tab" << false;
        // With no entry for the tool in the list and an empty key, nothing flips.
        QTest::newRow("no key for the tool") << QStringList{"31", "M"} << "" << false;
    }

    void sideHotkeyFlipsAllPackages()
    {
        QFETCH(QStringList, hotkeys);
        QFETCH(QString, key);
        QFETCH(bool, flips);
        TApplication::Instance()->hotkeys = hotkeys;
        // Each data row runs twice on a fresh board: first with two placed packages, R1 on top and
        // R2 on the bottom, then with one floating package on top.
        for (bool floating : {false, true}) {
            Board b;
            QList<TGraphicsPackageItem*> packages;
            if (floating) {
                packages << b.Floating("R1");
            } else {
                packages << b.Package("R1", QPointF(0, 0)) << b.Package("R2", QPointF(20, 0));
                packages.last()->SetLayer(Selvane::BotPackage);
            }
            const QString before = Side(packages);
            TPropertySetForPackage set({packages.begin(), packages.end()}, b.board());
            SetCommands commands(&set);
            set.KeyPress(key);
            // A floating package flips at once, so no command is emitted in either case. When the
            // key does not match, every package keeps its side.
            if (!flips || floating) {
                QVERIFY(commands.emitted.isEmpty());
                // A floating R1 ends on BotPackage, the side it did not have.
                QCOMPARE(Side(packages), flips ? QString::number(Selvane::BotPackage) : before);
                continue;
            }
            auto* side = commands.Single<TCmdPkgSide>();
            QVERIFY(side);
            QCOMPARE(side->layer, Selvane::BotPackage);
            QCOMPARE(side->board, b.board());
            // Only R1 is listed, because R2 already lies on the target side; the single command
            // moves just the package that changes.
            QCOMPARE(side->packages, packages.mid(0, 1));
            QCOMPARE(Side(packages), before);
            commands.Run();
            // After the run, both packages carry the same side value.
            QCOMPARE(Side(packages), QString("84 84"));
            commands.Undo();
            QCOMPARE(Side(packages), before);
        }
    }

    void sideRowOfPlacedPackagesEmitsOneCommand()
    {
        Board b;
        TGraphicsPackageItem* package = b.Package("R1", QPointF(10, 10));
        // Flipping must not move the package: after undo it is back on top at the same scene
        // position.
        const QPointF at = package->scenePos();
        TPropertySetForPackage set({package}, b.board());
        SetCommands commands(&set);
        set.sideRow->SetCurrentLayer(Selvane::BotPackage);
        QVERIFY(commands.Single<TCmdPkgSide>());
        commands.Run();
        QCOMPARE(package->layer, int(Selvane::BotPackage));
        commands.Undo();
        QCOMPARE(package->layer, int(Selvane::TopPackage));
        QCOMPARE(package->scenePos(), at);
    }

    // Either box of the position gives one move to both boxes' values, Y pointing up; a floating
    // package is moved through a command as well.
    void positionBoxesMoveThePackage_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("firstBox");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QPointF>("target");
        // Typing 12.5 in the first box keeps the shown Y of 3, so the move targets scene (12.5 *
        // mm, -3 * mm) = (147.638, -35.433).
        QTest::newRow("first box") << false << true << 12.5 << QPointF(147.63779527559055, -35.43307086614173);
        // Y is shown pointing up, so typing -4 in the second box puts the package at scene y = +4
        // mm while x stays at 4 mm.
        QTest::newRow("second box") << false << false << -4.0 << QPointF(4 * mm, 4 * mm);
        // Unlike the other edits, a floating package is moved through a command like a placed one.
        QTest::newRow("floating package") << true << true << 12.5 << QPointF(147.63779527559055, -35.43307086614173);
    }

    void positionBoxesMoveThePackage()
    {
        QFETCH(bool, floating);
        QFETCH(bool, firstBox);
        QFETCH(double, typed);
        QFETCH(QPointF, target);
        Board b;
        TGraphicsPackageItem* package = floating ? b.Floating("R1") : b.Package("R1", QPointF(0, 0));
        package->setPos(4 * mm, -3 * mm);
        TPropertySetForPackage set({package}, b.board());
        // The package sits at scene (4 mm, -3 mm), which the boxes show as X 4 and Y 3.
        QCOMPARE(set.positionRow->widthBox->value(), 4.0);
        QCOMPARE(set.positionRow->heightBox->value(), 3.0);
        QCOMPARE(set.positionRow->widthBox->suffix(), QString(" mm"));
        SetCommands commands(&set);
        (firstBox ? set.positionRow->widthBox : set.positionRow->heightBox)->setValue(typed);
        // Setting one box is enough: the single move carries both coordinates, the other one taken
        // from its box.
        auto* move = commands.Single<TCmdPkgPos>();
        QVERIFY(move);
        QCOMPARE(move->package, package);
        QCOMPARE(move->position, target);
        // The set only emits; the package moves when the command runs.
        QCOMPARE(package->scenePos(), QPointF(4 * mm, -3 * mm));
        commands.Run();
        QCOMPARE(package->scenePos(), target);
        commands.Undo();
        QCOMPARE(package->scenePos(), QPointF(4 * mm, -3 * mm));
    }

    // A lock box of placed packages gives one command that undo and redo take back and forth
    // exactly, the lock flag of the linked texts with it; a floating package is locked at once.
    void lockBoxesLockTheLinkedTexts_data()
    {
        QTest::addColumn<bool>("valueBox");
        QTest::addColumn<bool>("floating");
        QTest::newRow("RefDes, placed") << false << false;
        QTest::newRow("Value, placed") << true << false;
        QTest::newRow("RefDes, floating") << false << true;
        QTest::newRow("Value, floating") << true << true;
    }

    void lockBoxesLockTheLinkedTexts()
    {
        QFETCH(bool, valueBox);
        QFETCH(bool, floating);
        Board b;
        TGraphicsPackageItem* first = floating ? b.Floating("R1") : b.Package("R1", QPointF(0, 0));
        TGraphicsPackageItem* second = b.Package("R2", QPointF(10, 0));
        // lock reads the package's own field for the chosen text, and text returns the linked text
        // item whose FlagLocked goes with that field.
        auto lock = [valueBox](TGraphicsPackageItem* package) { return valueBox ? package->valueLocked : package->refDesLocked; };
        auto text = [valueBox](TGraphicsPackageItem* package) { return valueBox ? package->valueText : package->refDesText; };
        // state writes, for each package, L or - for the field and F or - for the text's flag. For
        // example, "LF -F " means the first is locked with its flag and the second is unlocked
        // with a stray flag.
        auto state = [&] {
            QString flags;
            for (TGraphicsPackageItem* package : {first, second})
                flags += QString(lock(package) ? "L" : "-") + (text(package)->IsFlag(TGraphicsItem::FlagLocked) ? "F " : "- ");
            return flags;
        };
        QVERIFY(text(first) && text(second));
        if (valueBox)
            first->SetValueLocked(true);
        else
            first->SetRefDesLocked(true);
        // A text whose flag disagrees with its package's field gets its own flag back.
        text(second)->SetTFlag(TGraphicsItem::FlagLocked, true);
        const QString before = state();
        // Because the packages disagree, the lock box shows unchecked in the next compare.
        QCOMPARE(before, QString("LF -F "));
        TPropertySetForPackage set({first, second}, b.board());
        QCOMPARE(valueBox ? set.lockRow->IsChecked2() : set.lockRow->IsChecked1(), false);
        SetCommands commands(&set);
        if (valueBox)
            set.lockRow->SetChecked2(true);
        else
            set.lockRow->SetChecked1(true);
        // With the first package floating, the set changes both packages at once, the placed one
        // too, and emits nothing.
        if (floating) {
            QVERIFY(commands.emitted.isEmpty());
            QCOMPARE(state(), QString("LF LF "));
            return;
        }
        auto* command = commands.Single<TCmdLinkedTextLock>();
        QVERIFY(command);
        // The command names which text it locks, RefDes or Value, as chosen by the box.
        QCOMPARE(command->text, valueBox ? TCmdLinkedTextLock::Value : TCmdLinkedTextLock::RefDes);
        QCOMPARE(state(), before);
        commands.Run();
        // After the run both fields are set and both flags agree, including on the second text,
        // whose flag was already set.
        QCOMPARE(state(), QString("LF LF "));
        commands.Undo();
        QCOMPARE(state(), before);
        commands.Redo();
        QCOMPARE(state(), QString("LF LF "));
        // The other text is left alone.
        QCOMPARE(valueBox ? first->refDesLocked : first->valueLocked, false);
    }

    // Value and package name are written at once, whatever the flag, and announced.
    void valueAndPackageNameChangeDirectly()
    {
        Board b;
        TGraphicsPackageItem* first = b.Package("R1", QPointF(0, 0));
        TGraphicsPackageItem* second = b.Package("R2", QPointF(10, 0));
        TPropertySetForPackage set({first, second}, b.board());
        // The spies count sigAttr, which is emitted once per direct attribute change, and sigMove,
        // which none of these setters may emit.
        QSignalSpy attr(&set, &TPropertySetForPackage::sigAttr);
        SetCommands commands(&set);
        QSignalSpy moves(&set, &TPropertySetForPackage::sigMove);
        // SetValue writes the value and the value text of both packages and emits sigAttr once for
        // the whole selection.
        set.SetValue("4k7");
        QCOMPARE(attr.count(), 1);
        set.SetPackage("SO2@3");
        QCOMPARE(attr.count(), 2);
        // SetRefDes changes nothing: the first package keeps R1 and no sigAttr follows, so the
        // count stays at 2.
        set.SetRefDes("X");
        for (TGraphicsPackageItem* package : {first, second}) {
            QCOMPARE(package->value, QString("4k7"));
            QCOMPARE(package->valueText->text, QString("4k7"));
            QCOMPARE(package->packageName, QString("SO2@3"));
        }
        QCOMPARE(first->refDes, QString("R1"));
        QCOMPARE(attr.count(), 2);
        // None of the three setters emits a command.
        QCOMPARE(commands.Count(), 0);
        QCOMPARE(moves.count(), 0);
    }
};

// A TApplication is built before the tests run, since init and the hotkey test reach it through
// TApplication::Instance().
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPropertySetPackage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_propertySetPackage.moc"
