/*
 * Tests the library statistics dialog. Each test builds the dialog on a library loaded from a
 * private copy of stat.klb, or on an unloaded library for the empty case, and reads it back
 * through the helpers below: the two tree tables, the group-box titles, the tracking check box and
 * the buttons. Both tables keep the item name in column 1 and a hidden column 0 whose UserRole
 * data lists the related names, so every lookup matches on column 1. A selection filters the other
 * table only while tracking is on. Reset is enabled only by such a filter and shows every row
 * again.
 */
#include "programs/libraryFabrin/dialogs/TDlgLibStat.h"

#include "LibraryDialogFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace LibraryDialogFixture;

namespace {

// The library of stat.klb, read from a copy in a folder of its own.
struct StatLibrary
{
    // Declared before path, because members are initialised in declaration order and path is built
    // from this folder.
    QTemporaryDir dir;
    QString path = dir.filePath("stat.klb");
    std::unique_ptr<TLibrary> library;

    StatLibrary()
    {
        // The dialog rewrites the library file (updateRecomputesAndRewrites removes it first), so
        // each test works on its own copy and never on the shared test data.
        QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/libraryFabrin/stat.klb"), path);
        // Makes the copy readable and writable by its owner even when the source file in the test
        // data is read-only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        library.reset(new TLibrary(path));
        // The result is not checked here; countsAndStatus checks the loaded component count
        // instead.
        library->LoadFromFile();
    }
};

QTreeWidget* Components(const TDlgLibStat& dialog) { return Child<QTreeWidget>(dialog, "components"); }
QTreeWidget* Packages(const TDlgLibStat& dialog) { return Child<QTreeWidget>(dialog, "packages"); }
QString Title(const TDlgLibStat& dialog, const QString& box) { return Child<QGroupBox>(dialog, box)->title(); }
// findChild with no name returns the first QCheckBox found, so this relies on the dialog holding a
// single check box.
QCheckBox* Tracking(const TDlgLibStat& dialog) { return dialog.findChild<QCheckBox*>(); }

// Collects the texts of columns from through to, both inclusive; for example, 1 and 5 give five
// strings.
QStringList Texts(const QTreeWidgetItem* row, int from, int to)
{
    QStringList texts;
    for (int column = from; column <= to; ++column)
        texts << row->text(column);
    return texts;
}

// Filtering hides rows rather than removing them, so only rows that are not hidden are listed, by
// their column-1 name and in table order.
QStringList Shown(const QTreeWidget* table)
{
    QStringList names;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        if (!table->topLevelItem(i)->isHidden())
            names << table->topLevelItem(i)->text(1);
    }
    return names;
}

// Matches the whole text of column 1 and returns the first hit, or nullptr when no row has that
// name.
QTreeWidgetItem* Row(const QTreeWidget* table, const QString& name)
{
    const QList<QTreeWidgetItem*> found = table->findItems(name, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
}

void Select(QTreeWidget* table, const QString& name)
{
    // A name that is not found passes nullptr, which leaves the table with no current item.
    table->setCurrentItem(Row(table, name));
}

} // namespace

class TestDlgLibStat : public QObject
{
    Q_OBJECT
private slots:
    // A library that was never loaded gives zero counts in both titles and empty tables. The
    // window title still carries the path.
    void emptyLibrary()
    {
        TLibrary library("/nonexistent/empty.klb");
        TDlgLibStat dialog(&library);
        QCOMPARE(dialog.windowTitle(), QString("Statistics - /nonexistent/empty.klb"));
        QCOMPARE(Title(dialog, "componentsBox"), QString("Components: 0"));
        QCOMPARE(Title(dialog, "packagesBox"), QString("Packages: 0"));
        QCOMPARE(Components(dialog)->topLevelItemCount(), 0);
        QCOMPARE(Packages(dialog)->topLevelItemCount(), 0);
        QCOMPARE(dialog.minimumSize(), QSize(900, 640));
    }

    // Checks the counts, the header labels and the status column against the known contents of
    // stat.klb.
    void countsAndStatus()
    {
        StatLibrary fixture;
        // Guards the load, so that a failed copy or load shows up here and not as wrong counts
        // further down.
        QCOMPARE(fixture.library->components.size(), 3);
        TDlgLibStat dialog(fixture.library.get());
        QCOMPARE(Title(dialog, "componentsBox"), QString("Components: 3"));
        QCOMPARE(Title(dialog, "packagesBox"), QString("Packages: 3"));
        QTreeWidget* components = Components(dialog);
        QTreeWidget* packages = Packages(dialog);
        // Column 0 is hidden because it only carries the related names as UserRole data.
        QVERIFY(components->isColumnHidden(0));
        QVERIFY(packages->isColumnHidden(0));
        QCOMPARE(Texts(components->headerItem(), 1, 5), (QStringList{"Name", "Parts", "Pins", "Packages", "Status"}));
        QCOMPARE(Texts(packages->headerItem(), 1, 4), (QStringList{"Name", "Pads", "Components", "Status"}));

        // Library order; the missing SOT23 still counts for LM393.
        QCOMPARE(Texts(components->topLevelItem(0), 1, 5), (QStringList{"LM358", "2", "8", "1", "Connection warning; "}));
        // The status cell joins one short text per issue, each followed by "; ". A component with
        // no issues shows "No errors".
        QCOMPARE(Texts(components->topLevelItem(1), 1, 5), (QStringList{"LM393", "1", "3", "2", "No RefDes; "}));
        QCOMPARE(Texts(components->topLevelItem(2), 1, 5), (QStringList{"R", "1", "2", "1", "No errors"}));
        // The tool tip lists each issue with its severity in brackets, which the status cell
        // leaves out. A component without issues has no tool tip.
        QCOMPARE(components->topLevelItem(0)->toolTip(5), QString("[Warning] Connection"));
        QCOMPARE(components->topLevelItem(1)->toolTip(5), QString("[Error] No RefDes"));
        QVERIFY(components->topLevelItem(2)->toolTip(5).isEmpty());
        // The hidden data lists every package the component names, including SOT23, which the
        // library does not hold.
        QCOMPARE(components->topLevelItem(1)->data(0, Qt::UserRole).toStringList(), (QStringList{"SO8", "SOT23"}));

        // sot23 differs from SOT23 in letter case only: no component uses it.
        QCOMPARE(Texts(packages->topLevelItem(0), 1, 4), (QStringList{"R0805", "2", "1", "No numbered pads; "}));
        // Package rows follow the same status scheme as component rows, with the pad count and the
        // number of components that use the package.
        QCOMPARE(Texts(packages->topLevelItem(1), 1, 4), (QStringList{"SO8", "8", "2", "No silkscreen; No courtyard; "}));
        QCOMPARE(Texts(packages->topLevelItem(2), 1, 4), (QStringList{"sot23", "2", "0", "No numbered pads; No silkscreen; "}));
        // For a package, the hidden data lists the components that use it.
        QCOMPARE(packages->topLevelItem(1)->data(0, Qt::UserRole).toStringList(), (QStringList{"LM358", "LM393"}));
        // Tool-tip lines are joined by CRLF and can be longer than the status text, as "No
        // silkscreen graphics" shows against "No silkscreen".
        QCOMPARE(packages->topLevelItem(2)->toolTip(4), QString("[Error] No numbered pads\r\n[Warning] No silkscreen graphics"));
    }

    // Each row names the table to select in, the name to select and the names that should stay
    // visible in the other table.
    void trackingFilters_data()
    {
        QTest::addColumn<bool>("fromComponents");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("component with two packages") << true << "LM393" << QStringList{"SO8"};
        QTest::addRow("component with one package") << true << "R" << QStringList{"R0805"};
        QTest::addRow("package of two components") << false << "SO8" << QStringList{"LM358", "LM393"};
        QTest::addRow("package no component uses") << false << "sot23" << QStringList();
    }
    // Reset starts disabled and tracking starts off. Selecting with tracking on filters the other
    // table only, and Reset then shows every row and clears the selection.
    void trackingFilters()
    {
        QFETCH(bool, fromComponents);
        QFETCH(QString, selected);
        QFETCH(QStringList, shown);
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        QAbstractButton* reset = Button(dialog, "Reset");
        QVERIFY(!reset->isEnabled());
        QVERIFY(!Tracking(dialog)->isChecked());
        Tracking(dialog)->setChecked(true);
        QTreeWidget* from = fromComponents ? Components(dialog) : Packages(dialog);
        QTreeWidget* other = fromComponents ? Packages(dialog) : Components(dialog);
        // Taken before the selection, to prove that selecting never filters its own table.
        const QStringList before = Shown(from);
        Select(from, selected);
        QCOMPARE(Shown(other), shown);
        QCOMPARE(Shown(from), before);
        QVERIFY(reset->isEnabled());

        reset->click();
        QVERIFY(!reset->isEnabled());
        // Three is every row of the fixture, so nothing stays hidden after Reset.
        QCOMPARE(Shown(other).size(), 3);
        QVERIFY(from->selectedItems().isEmpty());
    }

    // R has no package after the deletion, so the filter hides every package. Reset is still
    // enabled, so an empty result counts as a filter.
    void componentWithoutPackagesHidesEveryPackage()
    {
        StatLibrary fixture;
        fixture.library->FindComponent("R")->DeletePackageAssignation("R0805");
        TDlgLibStat dialog(fixture.library.get());
        Tracking(dialog)->setChecked(true);
        Select(Components(dialog), "R");
        QVERIFY(Shown(Packages(dialog)).isEmpty());
        QVERIFY(Button(dialog, "Reset")->isEnabled());
    }

    // With tracking off, selections in both tables hide nothing and leave Reset disabled.
    void withoutTrackingNothingFilters()
    {
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        Select(Components(dialog), "R");
        Select(Packages(dialog), "sot23");
        QCOMPARE(Shown(Components(dialog)).size(), 3);
        QCOMPARE(Shown(Packages(dialog)).size(), 3);
        QVERIFY(!Button(dialog, "Reset")->isEnabled());
    }

    // Tracking is either turned off, or turned off and on again, after a filter was applied.
    void switchingTrackingShowsAll_data()
    {
        QTest::addColumn<bool>("off");
        QTest::addRow("on again") << false;
        QTest::addRow("off") << true;
    }
    // Either way every package is shown again and Reset is disabled. Turning tracking back on does
    // not reapply the filter of the still-current R.
    void switchingTrackingShowsAll()
    {
        QFETCH(bool, off);
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        Tracking(dialog)->setChecked(true);
        Select(Components(dialog), "R");
        QVERIFY(Button(dialog, "Reset")->isEnabled());
        if (off) {
            Tracking(dialog)->setChecked(false);
        } else {
            Tracking(dialog)->setChecked(false);
            Tracking(dialog)->setChecked(true);
        }
        QCOMPARE(Shown(Packages(dialog)).size(), 3);
        QVERIFY(!Button(dialog, "Reset")->isEnabled());
    }

    // Before any double-click, both queries return false and leave the passed string unchanged.
    // Each table keeps its own record, read after both signals.
    void doubleClickNotesTheRow()
    {
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        QString name = "untouched";
        QVERIFY(!dialog.IsNeedOpenComponent(&name));
        QVERIFY(!dialog.IsNeedOpenPackage(&name));
        QCOMPARE(name, QString("untouched"));
        // The signal is emitted directly, with an arbitrary column, so the column plays no part in
        // which name is recorded.
        emit Components(dialog)->itemDoubleClicked(Row(Components(dialog), "LM393"), 1);
        emit Packages(dialog)->itemDoubleClicked(Row(Packages(dialog), "SO8"), 2);
        QVERIFY(dialog.IsNeedOpenComponent(&name));
        QCOMPARE(name, QString("LM393"));
        QVERIFY(dialog.IsNeedOpenPackage(&name));
        QCOMPARE(name, QString("SO8"));
    }

    // slotUpdate recomputes the statuses, refills the table and writes the library back to its
    // file.
    void updateRecomputesAndRewrites()
    {
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        // Removing the file first proves that the file found afterwards was written by slotUpdate.
        QVERIFY(QFile::remove(fixture.path));
        dialog.slotUpdate();
        QVERIFY(QFile::exists(fixture.path));
        // The recomputed component status replaces the stored one.
        TComponent* r = fixture.library->FindComponent("R");
        // The row must show the text for the status that slotUpdate stored on the component.
        QCOMPARE(Row(Components(dialog), "R")->text(5), TComponent::sStatusStr(r->status));
        QCOMPARE(Components(dialog)->topLevelItemCount(), 3);
        QVERIFY(Button(dialog, "Update")->isEnabled());
        // The Update button stays enabled but is not shown.
        QVERIFY(Button(dialog, "Update")->isHidden());
    }

    // Checks the What's This help text of the tables, the tracking box and the buttons.
    void helpTexts()
    {
        StatLibrary fixture;
        TDlgLibStat dialog(fixture.library.get());
        QCOMPARE(Components(dialog)->whatsThis(), QString("List of components in the current library"));
        QCOMPARE(Packages(dialog)->whatsThis(), QString("List of packages in the current library"));
        QCOMPARE(Tracking(dialog)->whatsThis(),
                 QString("When tracking is enabled:\n- clicking on a component shows the attached packages;\n"
                         "- clicking on a package shows the components that use it."));
        QCOMPARE(Button(dialog, "Reset")->whatsThis(), QString("Resets the filter after tracking and shows all components and packages"));
        QCOMPARE(Button(dialog, "Close")->whatsThis(), QString("Close this dialog"));
    }
};

QTEST_MAIN(TestDlgLibStat)
#include "tst_dlgLibStat.moc"
