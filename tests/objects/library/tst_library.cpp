/*
 * Tests TLibrary as a document that holds two name-sorted lists, components and packages, mirrored
 * by group nodes under its own tree item. The tests check that adding and renaming keep the lists
 * and the nodes in locale-aware name order, and that clashing names get the first free "@n"
 * suffix. They also check that remove, delete, copy and assignment keep library pointers and node
 * counts consistent. The last tests resolve a library file by name under the folder set in the
 * settings, searching sub-folders first, and stop in a folder link loop.
 */
#include "objects/library/TLibrary.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "objects/library/TComponent.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "tests/objects/library/LibraryTestUtil.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using LibraryTestUtil::Names;

namespace {

// Collects the first-column texts of a node's direct children in tree order, so they can be
// compared with the element lists.
QStringList ChildTexts(QTreeWidgetItem const& node)
{
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i)
        texts << node.child(i)->text(0);
    return texts;
}

// Creates any missing parent folders and then an empty file; a QVERIFY failure here returns only
// from this helper.
void Touch(QString const& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        // The shown name is the file name up to its first dot: "My.lib.klb" gives "My".
        TLibrary library("/somewhere/My.lib.klb");
        QCOMPARE(library.treeItem.text(0), QString("My"));
        QCOMPARE(library.treeItem.data(0, Qt::UserRole).toString(), QString("Library"));
        QCOMPARE(library.FilePath(), QString("/somewhere/My.lib.klb"));
        QCOMPARE(library.description, QString("Type library description here"));
        // A new library starts with format 6 and the text form, not the binary one.
        QCOMPARE(int(library.format), 6);
        QVERIFY(!library.binary);
        // The components node is the first child and the packages node the second; both start with
        // a count of zero in their text.
        QCOMPARE(library.treeItem.child(0), &library.componentsNode);
        QCOMPARE(library.treeItem.child(1), &library.packagesNode);
        QCOMPARE(library.componentsNode.text(0), QString("Components (0)"));
        QCOMPARE(library.packagesNode.text(0), QString("Packages (0)"));
        QCOMPARE(int(library.TreeItemState()), 0);
    }

    // Adding in any order gives the name order; equal names go after the existing ones.
    void insertionKeepsNameOrder()
    {
        TLibrary library("a.klb");
        for (char const* name : {"SO8", "DIP8", "TO220", "0805", "DIP8"})
            library.AddPackage(new TPackage(name), false);
        // The expected order is built with the same locale-aware comparison; "DIP8" appears twice
        // because duplicates are kept, not merged.
        QStringList expected{"0805", "DIP8", "DIP8", "SO8", "TO220"};
        std::sort(expected.begin(), expected.end(),
                  [](QString const& a, QString const& b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(Names(library.packages), expected);
        QCOMPARE(ChildTexts(library.packagesNode), expected);
        // Each added package must point back to the library that holds it.
        for (TPackage* package : library.packages)
            QCOMPARE(package->library, &library);
        QCOMPARE(library.PackageNames(), QStringList({"0805", "DIP8", "DIP8", "SO8", "TO220"}));
    }

    // A rename, whoever makes it (an import renames a component it added, the library program
    // renames through the node), moves the element to its place in name order, the order a
    // reload of the saved file gives; the nodes follow.
    void renameKeepsNameOrder_data()
    {
        // Each row chooses the list (packages or components), the starting names, the element to
        // rename, its new name, and the order expected afterwards.
        QTest::addColumn<bool>("packages");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("component to the front") << false << QStringList{"OSCILLATORSMD", "OSCILLATORXO"}
                                                << "OSCILLATORXO" << "OSCILLATOR"
                                                << QStringList{"OSCILLATOR", "OSCILLATORSMD"};
        QTest::addRow("package to the end") << true << QStringList{"A", "B", "C"} << "A" << "D"
                                            << QStringList{"B", "C", "D"};
        // "A" renamed to "B" stays first, because "B" still sorts before "C".
        QTest::addRow("same place") << true << QStringList{"A", "C"} << "A" << "B" << QStringList{"B", "C"};
        // "D" renamed to "BB" moves from last to third, since "B" < "BB" < "C".
        QTest::addRow("into the middle") << false << QStringList{"A", "B", "C", "D"} << "D" << "BB"
                                         << QStringList{"A", "B", "BB", "C"};
    }
    void renameKeepsNameOrder()
    {
        QFETCH(bool, packages);
        QFETCH(QStringList, names);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("order.klb");
        TLibrary library(path);
        for (QString const& name : names)
            packages ? library.AddPackage(new TPackage(name), false) : library.AddComponent(new TComponent(name), false);
        // FindPackage and FindComponent return different types, so the package pointer is cast to
        // TObject to give the conditional one type.
        TObject* renamed = packages ? static_cast<TObject*>(library.FindPackage(from)) : library.FindComponent(from);
        // The rename goes only through the tree item's text, and the library is expected to
        // reorder both the list and the nodes in response.
        renamed->treeItem.setText(0, to);
        QCOMPARE(packages ? Names(library.packages) : Names(library.components), expected);
        QCOMPARE(ChildTexts(packages ? library.packagesNode : library.componentsNode), expected);

        // Saving and reading the file back confirms that a reload gives the same order as the
        // rename.
        QVERIFY(library.SaveToFile());
        TLibrary reread(path);
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(packages ? Names(reread.packages) : Names(reread.components), expected);
    }

    // A copy not yet added (it still names the library) is renamed without touching the library;
    // added, it takes its place.
    void renamedCopyLeavesTheLibraryAlone()
    {
        TLibrary library("a.klb");
        library.CreateComponent("B");
        library.CreateComponent("C");
        // The copy keeps the source's library pointer, yet it is in neither of the library's
        // lists.
        auto* copy = new TComponent(*library.components.last());
        QCOMPARE(copy->library, &library);
        // Renaming this unlisted copy must leave the library's names and order unchanged.
        copy->treeItem.setText(0, "A");
        QCOMPARE(library.ComponentNames(), QStringList({"B", "C"}));
        // Once added, the copy takes its name-ordered place, "A" before "B" and "C".
        library.AddComponent(copy, false);
        QCOMPARE(library.components.first(), copy);
        QCOMPARE(ChildTexts(library.componentsNode), QStringList({"A", "B", "C"}));
    }

    // In a shown tree the moved node stays current, selected and expanded.
    void renamedNodeKeepsItsStateInATree()
    {
        QTreeWidget tree;
        TLibrary library("a.klb");
        tree.addTopLevelItem(&library.treeItem);
        library.treeItem.setExpanded(true);
        library.CreateComponent("A");
        TComponent* component = library.CreateComponent("B");
        // The alias gives the node a child, so it can be expanded; the AliasNames check shows the
        // alias survives the move.
        component->AddAlias("B2", "", "", "");
        component->treeItem.setExpanded(true);
        tree.setCurrentItem(&component->treeItem);
        // "0" sorts before "A", so the node moves from second to first while it is current,
        // selected and expanded.
        component->treeItem.setText(0, "0");
        QCOMPARE(library.components.first(), component);
        QCOMPARE(library.componentsNode.child(0), &component->treeItem);
        QCOMPARE(tree.currentItem(), &component->treeItem);
        QVERIFY(component->treeItem.isSelected());
        QVERIFY(component->treeItem.isExpanded());
        QCOMPARE(component->AliasNames(), QStringList({"B2"}));
        // treeItem is a member of the library, not a heap item of the tree, so it is taken out
        // before either object is destroyed.
        tree.takeTopLevelItem(0);
    }

    void clashingNameGetsTheFirstFreeNumber()
    {
        TLibrary library("a.klb");
        library.AddComponent(new TComponent("U"), false);
        library.AddComponent(new TComponent("U@1"), false);
        // With "U" and "U@1" taken, an add with renaming returns "U@2"; a free name such as "V" is
        // kept as it is and returned.
        QCOMPARE(library.AddComponent(new TComponent("U"), true), QString("U@2"));
        QCOMPARE(library.AddComponent(new TComponent("V"), true), QString("V"));
        QVERIFY(library.FindComponent("U@2"));
        // Lookup is case-sensitive: "u" does not find "U@2" or any other component.
        QVERIFY(!library.FindComponent("u"));
    }

    void removeDeleteAndCreate()
    {
        TLibrary library("a.klb");
        TComponent* created = library.CreateComponent("R");
        // A created component starts with one part.
        QCOMPARE(created->parts.size(), 1);
        QCOMPARE(library.componentsNode.text(0), QString("Components (1)"));
        library.CreatePackage("R0805");
        QCOMPARE(library.packagesNode.text(0), QString("Packages (1)"));

        QVERIFY(!library.RemoveComponent("nothing"));
        // RemoveComponent returns the element without deleting it and clears its library pointer;
        // a name that is not found gives null.
        TComponent* removed = library.RemoveComponent("R");
        QCOMPARE(removed, created);
        QVERIFY(!removed->library);
        QCOMPARE(library.componentsNode.childCount(), 0);
        QCOMPARE(library.componentsNode.text(0), QString("Components (1)"));

        TLibrary other("b.klb");
        other.AddComponent(removed, false);
        // DeleteComponent refuses an element held by another library and a null pointer; by name
        // in its own library it succeeds and the count drops to 0.
        QVERIFY(!library.DeleteComponent(removed));
        QVERIFY(!library.DeleteComponent(static_cast<TComponent*>(nullptr)));
        QVERIFY(other.DeleteComponent("R"));
        QCOMPARE(other.componentsNode.text(0), QString("Components (0)"));
        QVERIFY(library.DeletePackage("R0805"));
        QVERIFY(library.packages.isEmpty());
    }

    void groupNodesFollowTheListsInATree()
    {
        QTreeWidget tree;
        TLibrary library("a.klb");
        tree.addTopLevelItem(&library.treeItem);
        library.treeItem.setExpanded(true);
        TPackage* package = library.CreatePackage("A");
        QVERIFY(library.DeletePackage(package));
        // A group node is hidden once it is emptied and shown again, still expanded, once an
        // element returns.
        QVERIFY(library.packagesNode.isHidden());
        library.CreatePackage("B");
        QVERIFY(!library.packagesNode.isHidden());
        QVERIFY(library.packagesNode.isExpanded());
        QCOMPARE(int(library.TreeItemState()), 1 | 4);
        tree.takeTopLevelItem(0);
    }

    void activeIsBold()
    {
        TLibrary library("a.klb");
        library.SetActive(true);
        // 75 and 50 are Qt 5's bold and normal font weights.
        QCOMPARE(library.treeItem.font(0).weight(), 75);
        library.SetActive(false);
        QCOMPARE(library.treeItem.font(0).weight(), 50);
    }

    void componentsOfAPackage()
    {
        TLibrary library("a.klb");
        library.CreatePackage("SO8");
        TComponent* a = library.CreateComponent("A");
        library.CreateComponent("B");
        a->AddPackage("SO8");
        QCOMPARE(library.Components("SO8"), QList<TComponent*>({a}));
        // An empty package name matches every component, here both of them.
        QCOMPARE(library.Components(QString()).size(), 2);
    }

    void copyIsDeepAndIndependent()
    {
        auto* source = new TLibrary("/x/src.klb");
        source->description = "described";
        source->CreatePackage("P");
        source->CreateComponent("C")->AddPackage("P");
        // The copy is deep: it gets new package and component objects that point to the copy, so
        // after the source is deleted the copied component still resolves "P" to the copy's own
        // package.
        TLibrary copy(*source);
        QCOMPARE(copy.treeItem.text(0), QString("src"));
        QCOMPARE(copy.FilePath(), QString("/x/src.klb"));
        QCOMPARE(copy.description, QString("described"));
        QCOMPARE(copy.packages.size(), 1);
        QCOMPARE(copy.components.size(), 1);
        QVERIFY(copy.packages.first() != source->packages.first());
        QCOMPARE(copy.packages.first()->library, &copy);
        QCOMPARE(copy.components.first()->library, &copy);
        delete source;
        QCOMPARE(copy.components.first()->FindPackage("P"), copy.packages.first());

        TLibrary assigned("y.klb");
        assigned.CreateComponent("old");
        // Assignment drops the old component "old" and takes the source's name and lists.
        assigned = copy;
        QCOMPARE(assigned.treeItem.text(0), QString("src"));
        QCOMPARE(assigned.ComponentNames(), QStringList({"C"}));
        // Self-assignment must leave the single component in place.
        assigned = assigned;
        QCOMPARE(assigned.components.size(), 1);
    }

    // Sub-folders are searched before the folder's own files.
    void filePathFromNameSearchesSubFoldersFirst()
    {
        QTemporaryDir dir;
        // Sets the libraries folder to the temporary folder, which is where SetFilePathFromName
        // searches.
        TSettings::Store()->setValue("Commons/Directories/Libraries", dir.path());
        Touch(dir.filePath("Lib.klb"));
        Touch(dir.filePath("deep/er/Lib.klb"));
        TLibrary library("");
        // The name is given without ".klb"; the nested "deep/er/Lib.klb" is found before the
        // top-level "Lib.klb".
        QVERIFY(library.SetFilePathFromName("Lib"));
        QCOMPARE(library.FilePath(), QFileInfo(dir.filePath("deep/er/Lib.klb")).absoluteFilePath());
        TLibrary missing("");
        // "lib" does not match "Lib.klb", so the search fails and the file path stays empty.
        QVERIFY(!missing.SetFilePathFromName("lib"));
        QCOMPARE(missing.FilePath(), QString());
    }

    void folderLinkLoopEndsTheSearch()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("a"));
        // "a/up" links back to the folder itself, making an endless folder cycle; the search must
        // still end and return false.
        QVERIFY(QFile::link(dir.path(), dir.filePath("a/up")));
        TLibrary library("");
        QVERIFY(!library.FindLibraryInDir(QDir(dir.path()), "none.klb"));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibrary test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_library.moc"
