/*
 * Tests the dialog that picks the components to copy symbol items into. The table lists every
 * other component of the library, sorted by name, with a hidden first column and checkboxes in the
 * name column. ComponentNames() gives the checked names. The items are two pins made by Pins(),
 * and the dialog's preview shows them in a part of its own.
 */
#include "programs/libraryFabrin/dialogs/TDlgCopySymbol.h"

#include "LibraryDialogFixture.h"

#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TPart.h"
#include "platform/tools/TPartPreview.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace LibraryDialogFixture;

namespace {

QTreeWidget* Table(const TDlgCopySymbol& dialog) { return dialog.findChild<QTreeWidget*>(); }

QStringList Rows(const TDlgCopySymbol& dialog)
{
    QStringList rows;
    for (int i = 0; i < Table(dialog)->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = Table(dialog)->topLevelItem(i);
        rows << row->text(1) + " | " + row->text(2);
    }
    return rows;
}

// Two pins numbered 1 and 2, made anew for each dialog. previewShowsTheItems compares the part's
// item list with these pointers.
QList<TGraphicsItem*> Pins()
{
    auto* first = new TGraphicsPinItem();
    first->SetNumber("1");
    auto* second = new TGraphicsPinItem();
    second->SetNumber("2");
    return {first, second};
}

} // namespace

class TestDlgCopySymbol : public QObject
{
    Q_OBJECT
private slots:
    // A library with only the source component has no other component to offer.
    void onlyComponentGivesEmptyTable()
    {
        TLibrary library("/nonexistent/one.klb");
        TComponent* only = library.CreateComponent("U1");
        TDlgCopySymbol dialog(Pins(), only);
        QCOMPARE(dialog.windowTitle(), QString("Copy parts to"));
        QCOMPARE(dialog.size(), QSize(640, 480));
        QCOMPARE(Table(dialog)->topLevelItemCount(), 0);
        QVERIFY(dialog.ComponentNames().isEmpty());
    }

    // U1 is left out as the source. C1 and R1 come out sorted by name regardless of the order they
    // were created in.
    void rowsAreTheOtherComponents()
    {
        Library fixture;
        fixture.library->CreateComponent("C1")->description = "Capacitor";
        TDlgCopySymbol dialog(Pins(), fixture.component);
        QCOMPARE(Rows(dialog), (QStringList{"C1 | Capacitor", "R1 | Resistor"}));
        QVERIFY(Table(dialog)->isColumnHidden(0));
        QCOMPARE(Table(dialog)->headerItem()->text(1), QString("Name"));
        QCOMPARE(Table(dialog)->headerItem()->text(2), QString("Description"));
        QVERIFY(dialog.ComponentNames().isEmpty());
    }

    // Z9 and C1 are created after R1 and U1, yet ComponentNames() comes back sorted. Selecting and
    // then deselecting leaves nothing checked, and so does clicking nothing.
    void checking_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("select all") << QStringList{"Select all"} << QStringList{"C1", "R1", "Z9"};
        QTest::addRow("deselect after select") << QStringList{"Select all", "Delect all"} << QStringList();
        QTest::addRow("nothing") << QStringList() << QStringList();
    }
    void checking()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, names);
        Library fixture;
        fixture.library->CreateComponent("Z9");
        fixture.library->CreateComponent("C1");
        TDlgCopySymbol dialog(Pins(), fixture.component);
        for (const QString& button : buttons)
            Button(dialog, button)->click();
        QCOMPARE(dialog.ComponentNames(), names);
    }

    void oneCheckedByHand()
    {
        Library fixture;
        fixture.library->CreateComponent("C1");
        TDlgCopySymbol dialog(Pins(), fixture.component);
        // Row 1 of C1, R1 is R1. Its check state sits in column 1 because column 0 is hidden.
        Table(dialog)->topLevelItem(1)->setCheckState(1, Qt::Checked);
        QCOMPARE(dialog.ComponentNames(), QStringList{"R1"});
    }

    // The preview shows a part that holds the given items and goes with the dialog.
    void previewShowsTheItems()
    {
        Library fixture;
        const QList<TGraphicsItem*> items = Pins();
        QPointer<TPart> part;
        {
            TDlgCopySymbol dialog(items, fixture.component);
            QVERIFY(dialog.preview);
            // part is a QPointer, so it reads null once the part is destroyed.
            part = dialog.preview->Part();
            QVERIFY(part);
            QCOMPARE(part->items, items);
            // The preview's part has no component set.
            QVERIFY(!part->component);
            // Runs the font update over the given pins while the part still exists.
            dialog.preview->UpdatePinFonts();
        }
        QVERIFY(!part);
        // The source component keeps its own parts.
        QCOMPARE(fixture.component->parts.size(), 1);
    }
};

QTEST_MAIN(TestDlgCopySymbol)
#include "tst_dlgCopySymbol.moc"
