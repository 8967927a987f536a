// The library navigator: filtering, activation, the Delete key, context menus and new libraries.
#include "application/TApplication.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/tools/TSearchLine.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Walks down from a top-level item by child indices, "1/0/2" = library 1, folder 0, element 2.
QTreeWidgetItem* ItemAt(QTreeWidget* tree, QString const& path)
{
    // Each step is a child index, and the first step picks the top-level item.
    const QStringList steps = path.split('/');
    QTreeWidgetItem* item = tree->topLevelItem(steps.first().toInt());
    // The loop stops once an index is out of range, so a bad path returns nullptr and never goes
    // through a null item.
    for (int i = 1; item && i < steps.size(); ++i)
        item = item->child(steps.at(i).toInt());
    return item;
}

} // namespace

class TestDockLibraryNavigator : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh navigator for each test, so filters, current items and signals never carry over.
        navigator.reset(new TDockLibraryNavigator());
        // A fixed size keeps the item geometry predictable for the right-click test, which
        // computes click positions from item rectangles.
        navigator->resize(300, 600);

        // Library 0: components and packages with and without "res" in their names.
        auto* first = new TLibrary("/nonexistent/first.klb");
        // "Resistor" matches "res" by its name only; its alias "R1" does not.
        first->CreateComponent("Resistor")->AddAlias("R1", "", "", "");
        // "CAP" matches only through its alias "cap_RES".
        first->CreateComponent("CAP")->AddAlias("cap_RES", "", "", "");
        first->CreateComponent("LM358");
        first->CreatePackage("RES0603");
        first->CreatePackage("SO8");
        // Library 1: nothing matches "res".
        auto* second = new TLibrary("/nonexistent/second.klb");
        second->CreateComponent("LM358");
        second->CreatePackage("SO8");
        // Library 2: empty folders.
        auto* third = new TLibrary("/nonexistent/third.klb");
        libraries = {first, second, third};
        for (TLibrary* library : libraries)
            navigator->AddLibraryItem(&library->treeItem, 7);
    }

    void cleanup()
    {
        // The libraries own their tree items: they go before the tree.
        qDeleteAll(libraries);
        libraries.clear();
        navigator.reset();
    }

    void searchIgnoresCaseAndKeepsParentsOfMatchingAliases_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("lower") << "res";
        QTest::addRow("upper") << "RES";
        QTest::addRow("mixed") << "rEs";
    }

    void searchIgnoresCaseAndKeepsParentsOfMatchingAliases()
    {
        QFETCH(QString, typed);
        // Typed key by key, as the filter follows user edits (see
        // textSetByTheProgramDoesNotFilter).
        QTest::keyClicks(navigator->searchLine, typed);
        QTreeWidget* tree = navigator->tree;
        TLibrary* first = libraries.at(0);

        QVERIFY(!first->FindComponent("Resistor")->treeItem.isHidden());
        // Matching a component does not show its children: the non-matching alias stays hidden.
        QVERIFY(first->FindComponent("Resistor")->treeItem.child(0)->isHidden()); // alias "R1"
        QVERIFY(!first->FindComponent("CAP")->treeItem.isHidden());
        // A matching alias keeps its parent component visible even though the component name does
        // not match.
        QVERIFY(!first->FindComponent("CAP")->treeItem.child(0)->isHidden()); // alias "cap_RES"
        QVERIFY(first->FindComponent("LM358")->treeItem.isHidden());
        QVERIFY(!first->FindPackage("RES0603")->treeItem.isHidden());
        // Matching works on packages as well as components.
        QVERIFY(first->FindPackage("SO8")->treeItem.isHidden());
        QVERIFY(!first->componentsNode.isHidden());
        QVERIFY(!first->packagesNode.isHidden());

        // Folders without a match hide, libraries never do.
        QVERIFY(libraries.at(1)->componentsNode.isHidden());
        QVERIFY(libraries.at(1)->packagesNode.isHidden());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QVERIFY(!tree->topLevelItem(i)->isHidden());
    }

    void unmatchedTextHidesEveryFolderAndClearingShowsAllButEmptyFolders()
    {
        // Nothing matches, so each folder of each library hides, while the library items stay.
        QTest::keyClicks(navigator->searchLine, "zzz");
        for (TLibrary* library : libraries) {
            QVERIFY(!library->treeItem.isHidden());
            QVERIFY(library->componentsNode.isHidden());
            QVERIFY(library->packagesNode.isHidden());
        }

        // Cleared by a keystroke, not by setText, because only user edits change the filter.
        navigator->searchLine->selectAll();
        QTest::keyClick(navigator->searchLine, Qt::Key_Backspace);
        // Only the first two libraries have contents. The third is checked separately below.
        for (TLibrary* library : libraries.mid(0, 2)) {
            QVERIFY(!library->componentsNode.isHidden());
            QVERIFY(!library->packagesNode.isHidden());
            for (TComponent* component : library->components) {
                QVERIFY(!component->treeItem.isHidden());
                for (int a = 0; a < component->treeItem.childCount(); ++a)
                    QVERIFY(!component->treeItem.child(a)->isHidden());
            }
        }
        // Folders with no children stay hidden even with the filter empty.
        QVERIFY(libraries.at(2)->componentsNode.isHidden());
        QVERIFY(libraries.at(2)->packagesNode.isHidden());
    }

    void textSetByTheProgramDoesNotFilter()
    {
        // setText does not count as a user edit, so nothing filters.
        navigator->searchLine->setText("zzz");
        QVERIFY(!libraries.at(0)->componentsNode.isHidden());
    }

    void addingALibraryShowsItWholeExpandedAfterItsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addRow("collapsed") << 0;
        QTest::addRow("library") << 1;
        QTest::addRow("library and components") << 3;
        QTest::addRow("all") << 7;
        QTest::addRow("packages only") << 4;
    }

    void addingALibraryShowsItWholeExpandedAfterItsState()
    {
        QFETCH(int, state);
        // A filter is set first, so the test can check that adding a library clears it and shows
        // every item again.
        QTest::keyClicks(navigator->searchLine, "zzz");
        auto* fourth = new TLibrary("/nonexistent/fourth.klb");
        libraries << fourth;
        fourth->CreateComponent("CAP")->AddAlias("C1", "", "", "");
        fourth->CreatePackage("C0402");
        // Expanded beforehand so the test can check that the state bits never reach component
        // items.
        fourth->FindComponent("CAP")->treeItem.setExpanded(true);
        QSignalSpy active(navigator.get(), SIGNAL(sigActiveLibraryChanged(QString)));

        // The state is a bit set: 1 library, 2 components folder, 4 packages folder. Row "packages
        // only" (4) expands a folder under a collapsed library.
        navigator->AddLibraryItem(&fourth->treeItem, quint8(state));

        // Adding makes the new library active and current, with exactly one signal.
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).toString(), QString("/nonexistent/fourth.klb"));
        QCOMPARE(navigator->tree->currentItem(), &fourth->treeItem);
        QCOMPARE(fourth->treeItem.isExpanded(), bool(state & 1));
        QCOMPARE(fourth->componentsNode.isExpanded(), bool(state & 2));
        QCOMPARE(fourth->packagesNode.isExpanded(), bool(state & 4));
        QVERIFY(!fourth->FindComponent("CAP")->treeItem.isExpanded());
        QVERIFY(navigator->searchLine->text().isEmpty());
        QVERIFY(!libraries.at(0)->componentsNode.isHidden());
        // The library's own state read back matches what it was added with.
        QCOMPARE(fourth->TreeItemState(), quint8(state));
    }

    void nullLibraryItemIsIgnored()
    {
        QSignalSpy active(navigator.get(), SIGNAL(sigActiveLibraryChanged(QString)));
        // Null must not emit or add a row; the three libraries from init stay.
        navigator->AddLibraryItem(nullptr, 7);
        QCOMPARE(active.count(), 0);
        QCOMPARE(navigator->tree->topLevelItemCount(), 3);
    }

    void currentItemQueries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("parent");
        QTest::addRow("library") << "1" << "second" << "";
        // Index paths follow the tree's order, so CAP comes first. The components folder's text
        // carries its count.
        QTest::addRow("component") << "0/0/0" << "CAP" << "Components (3)";
        QTest::addRow("alias") << "0/0/0/0" << "cap_RES" << "CAP";
        // "SO8 parent" is a marker; the real expected text is read from the packages folder below.
        QTest::addRow("package") << "1/1/0" << "SO8" << "SO8 parent";
    }

    void currentItemQueries()
    {
        QFETCH(QString, path);
        QFETCH(QString, current);
        QFETCH(QString, parent);
        QTreeWidgetItem* item = ItemAt(navigator->tree, path);
        QVERIFY(item);
        navigator->tree->setCurrentItem(item);
        QCOMPARE(navigator->CurrentItemText(), current);
        if (parent == "SO8 parent")
            parent = libraries.at(1)->packagesNode.text(0);
        QCOMPARE(navigator->ParentItemText(), parent);
        // The library file name comes from the top-level ancestor of whatever item is current.
        const QString library = path.startsWith('0') ? "/nonexistent/first.klb" : "/nonexistent/second.klb";
        QCOMPARE(navigator->CurrentLibraryFileName(), library);
    }

    void noCurrentItemGivesEmptyTexts()
    {
        // With no current item, all three queries return empty strings.
        navigator->tree->setCurrentItem(nullptr);
        QVERIFY(navigator->CurrentItemText().isEmpty());
        QVERIFY(navigator->ParentItemText().isEmpty());
        QVERIFY(navigator->CurrentLibraryFileName().isEmpty());
    }

    void clickAnywhereInALibraryMakesItActive()
    {
        QSignalSpy active(navigator.get(), SIGNAL(sigActiveLibraryChanged(QString)));
        // The signal is emitted directly, so the test needs no visible window or mouse position.
        // The item is deep in the tree, yet its library becomes active.
        emit navigator->tree->itemClicked(ItemAt(navigator->tree, "1/1/0"), 0);
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).toString(), QString("/nonexistent/second.klb"));
    }

    void activationOpensElementsAndAliasesOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("action"); // 0 none, 1 component, 2 package, 3 alias
        QTest::addRow("library") << "0" << 0;
        QTest::addRow("components folder") << "0/0" << 0;
        QTest::addRow("packages folder") << "0/1" << 0;
        QTest::addRow("component") << "0/0/1" << 1;
        QTest::addRow("package") << "0/1/0" << 2;
        QTest::addRow("alias") << "0/0/0/0" << 3;
    }

    void activationOpensElementsAndAliasesOnly()
    {
        QFETCH(QString, path);
        QFETCH(int, action);
        QSignalSpy component(navigator->actOpenComponent, SIGNAL(triggered()));
        QSignalSpy package(navigator->actOpenPackage, SIGNAL(triggered()));
        QSignalSpy alias(navigator->actOpenAlias, SIGNAL(triggered()));
        // Activation (double click or Enter) on a library or folder triggers nothing. Each element
        // kind triggers only its own open action.
        emit navigator->tree->itemActivated(ItemAt(navigator->tree, path), 0);
        QCOMPARE(component.count(), int(action == 1));
        QCOMPARE(package.count(), int(action == 2));
        QCOMPARE(alias.count(), int(action == 3));
    }

    void deleteKeyDeletesOnlyComponentsAndPackages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("action"); // 0 none, 1 component, 2 package
        QTest::addRow("library") << "0" << int(Qt::Key_Delete) << 0;
        QTest::addRow("components folder") << "0/0" << int(Qt::Key_Delete) << 0;
        QTest::addRow("alias") << "0/0/0/0" << int(Qt::Key_Delete) << 0;
        QTest::addRow("component") << "0/0/1" << int(Qt::Key_Delete) << 1;
        QTest::addRow("package") << "0/1/1" << int(Qt::Key_Delete) << 2;
        // The same component with a key other than Delete must trigger nothing.
        QTest::addRow("other key") << "0/0/1" << int(Qt::Key_Backspace) << 0;
    }

    void deleteKeyDeletesOnlyComponentsAndPackages()
    {
        QFETCH(QString, path);
        QFETCH(int, key);
        QFETCH(int, action);
        QSignalSpy component(navigator->actDeleteComponent, SIGNAL(triggered()));
        QSignalSpy package(navigator->actDeletePackage, SIGNAL(triggered()));
        navigator->tree->setCurrentItem(ItemAt(navigator->tree, path));
        // The key goes to the dock itself. Aliases, folders and libraries get no delete action.
        QTest::keyClick(navigator.get(), Qt::Key(key));
        QCOMPARE(component.count(), int(action == 1));
        QCOMPARE(package.count(), int(action == 2));
    }

    void deleteKeyPressedInTheTreeReachesTheDock()
    {
        QSignalSpy component(navigator->actDeleteComponent, SIGNAL(triggered()));
        navigator->tree->setCurrentItem(ItemAt(navigator->tree, "0/0/1"));
        // Here the key goes to the tree widget, and the dock's action must still fire.
        QTest::keyClick(navigator->tree, Qt::Key_Delete);
        QCOMPARE(component.count(), 1);
    }

    void rightClickActivatesTheLibraryBeforeItsMenu_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("menu");
        QTest::addRow("library") << "1" << "library";
        QTest::addRow("components folder") << "1/0" << "components";
        QTest::addRow("component") << "1/0/0" << "component";
        QTest::addRow("packages folder") << "1/1" << "packages";
        QTest::addRow("package") << "1/1/0" << "package";
        QTest::addRow("alias") << "0/0/0/0" << "alias";
    }

    void rightClickActivatesTheLibraryBeforeItsMenu()
    {
        QFETCH(QString, path);
        QFETCH(QString, menu);
        const QMap<QString, QMenu*> menus{{"library", navigator->menuLibrary},
                                          {"components", navigator->menuComponents},
                                          {"component", navigator->menuComponent},
                                          {"packages", navigator->menuPackages},
                                          {"package", navigator->menuPackage},
                                          {"alias", navigator->menuAlias}};
        // Shown and exposed so that item rectangles are laid out and a popup menu can open.
        navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(navigator.get()));
        // Another library is current; the clicked one must become active first.
        const bool inFirst = path.startsWith('0');
        // Library 2 or 0 is made current first, always a library other than the clicked one, so
        // the activation has something to change.
        navigator->tree->setCurrentItem(navigator->tree->topLevelItem(inFirst ? 2 : 0));
        QTreeWidgetItem* item = ItemAt(navigator->tree, path);
        navigator->tree->scrollToItem(item);
        // Scrolled into view first, so the rectangle is inside the viewport and the click lands on
        // the item.
        const QPoint inViewport = navigator->tree->visualItemRect(item).center();
        // The event goes to the dock, so viewport coordinates are mapped into the dock's
        // coordinates.
        const QPoint pos = navigator->tree->viewport()->mapTo(navigator.get(), inViewport);

        QSignalSpy active(navigator.get(), SIGNAL(sigActiveLibraryChanged(QString)));
        QWidget* shown = nullptr;
        int signalsBeforeMenu = -1;
        // The menu opens its own event loop. This zero timer runs inside that loop, records which
        // popup is showing and how many activation signals came before it, then closes the menu so
        // sendEvent can return.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activePopupWidget();
            signalsBeforeMenu = active.count();
            if (shown)
                shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, navigator->mapToGlobal(pos));
        QApplication::sendEvent(navigator.get(), &event);

        QCOMPARE(shown, static_cast<QWidget*>(menus.value(menu)));
        // Exactly one signal had fired by the time the menu showed, so activation happened before
        // the menu opened.
        QCOMPARE(signalsBeforeMenu, 1);
        QCOMPARE(active.at(0).at(0).toString(),
                 inFirst ? QString("/nonexistent/first.klb") : QString("/nonexistent/second.klb"));
        // The clicked item also becomes the current item.
        QCOMPARE(navigator->tree->currentItem(), item);
    }

    void menusHoldTheirActionsInOrder()
    {
        auto texts = [](QMenu* menu) {
            QStringList list;
            for (QAction* a : menu->actions())
                list << (a->isSeparator() ? QString("|") : a->text());
            return list.join(',');
        };
        QCOMPARE(texts(navigator->menuLibrary),
                 QString("Create new component...,Add existing component...,|,Create new package...,"
                         "Add existing package...,|,Statistics...,Notes...,|,Rename/remove...,Close,Close all"));
        QCOMPARE(texts(navigator->menuComponent), QString("Edit,Rename...,Copy...,Delete...,|,New alias...,Aliases..."));
        QCOMPARE(texts(navigator->menuPackage), QString("Edit,Components...,Rename...,Copy...,Delete..."));
        QCOMPARE(texts(navigator->menuAlias), QString("Edit...,Rename...,Delete..."));
        QCOMPARE(navigator->windowTitle(), QString("Libraries"));
    }

private:
    // Reset in cleanup after the libraries are deleted, as the comment there requires.
    std::unique_ptr<TDockLibraryNavigator> navigator;
    QList<TLibrary*> libraries;
};

int main(int argc, char** argv)
{
    // The widgets are created under the program's own application object, not the plain one
    // QTEST_MAIN would make.
    TApplication app(argc, argv);
    TestDockLibraryNavigator test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dockLibraryNavigator.moc"
