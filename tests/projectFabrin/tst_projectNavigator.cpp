// The project tree: its menus per kind of node, the paths and names its signals carry, and the
// active and current project it reports.
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TreeMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace TreeMenu;

namespace {

// Returns the first direct child whose Qt::UserRole data equals kind, such as "Schematics" or
// "Board", and null when no child matches.
QTreeWidgetItem* Child(QTreeWidgetItem* node, QString const& kind)
{
    for (int i = 0; i < node->childCount(); ++i) {
        if (node->child(i)->data(0, Qt::UserRole).toString() == kind)
            return node->child(i);
    }
    return nullptr;
}

} // namespace

class TestProjectNavigator : public QObject
{
    Q_OBJECT
private:
    // One temporary folder serves every test function; init makes the two projects in it again
    // before each one.
    QTemporaryDir dir;
    std::unique_ptr<TProject> amp;
    std::unique_ptr<TProject> psu;

private slots:
    // QtTest calls this before each test function, so every test starts from fresh projects. The
    // tests below use amp's board node, while psu is made with the extra false argument and its
    // menu offers "Add PCB..." enabled.
    void init()
    {
        amp = ProjectFixture::MakeProject(dir.path(), "amp");
        psu = ProjectFixture::MakeProject(dir.path(), "psu", false);
        QVERIFY(amp && psu);
    }

    // Called after each test function. Each test's tree is a local that is already gone by now, so
    // the projects are destroyed last.
    void cleanup()
    {
        amp.reset();
        psu.reset();
    }

    // The tree must be shown and exposed so that item rectangles give real points for the context
    // menus.
    void menusFollowTheKindOfNode()
    {
        TProjectNavigatorWidget tree;
        tree.resize(300, 400);
        tree.AddProjectItem(&amp->treeItem);
        tree.AddProjectItem(&psu->treeItem);
        tree.expandAll();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(amp->treeItem.isExpanded());

        // A point five pixels above the viewport's bottom lies below both project nodes and gets
        // the empty-area menu.
        QCOMPARE(MenuAt(tree, QPoint(5, tree.viewport()->height() - 5)),
                 (QStringList{"New project...", "Open project..."}));
        QCOMPARE(MenuAt(tree, At(tree, &amp->treeItem)),
                 (QStringList{"Add schematic page...", "Add PCB... (off)", "-", "Notes...", "Close"}));
        QCOMPARE(MenuAt(tree, At(tree, &psu->treeItem)),
                 (QStringList{"Add schematic page...", "Add PCB...", "-", "Notes...", "Close"}));
        QCOMPARE(MenuAt(tree, At(tree, Child(&amp->treeItem, "Schematics"))), QStringList{"Add schematic page..."});
        QCOMPARE(MenuAt(tree, At(tree, &amp->schematic->pages.first()->treeItem)),
                 (QStringList{"Open", "Rename...", "Notes...", "Delete..."}));
        QCOMPARE(MenuAt(tree, At(tree, Child(&amp->treeItem, "Board"))),
                 (QStringList{"Open", "Notes...", "Delete..."}));

        // Once the board is gone the next menu offers it again.
        QVERIFY(amp->DeleteBoard(amp->board));
        QCOMPARE(MenuAt(tree, At(tree, &amp->treeItem)),
                 (QStringList{"Add schematic page...", "Add PCB...", "-", "Notes...", "Close"}));
    }

    void signalsCarryTheProjectPathAndTheNodeText()
    {
        TProjectNavigatorWidget tree;
        tree.AddProjectItem(&amp->treeItem);
        tree.AddProjectItem(&psu->treeItem);
        const QString path = amp->FilePath();
        QTreeWidgetItem* sheet = &amp->schematic->pages.at(1)->treeItem;
        QTreeWidgetItem* board = Child(&amp->treeItem, "Board");

        // With no current item there is no project. Afterwards any node reports the path of the
        // project it sits in, so a page under amp reports amp's path.
        QVERIFY(tree.CurrentProjectPath().isEmpty());
        tree.setCurrentItem(sheet);
        QCOMPARE(tree.CurrentProjectPath(), path);
        tree.setCurrentItem(&psu->treeItem);
        QCOMPARE(tree.CurrentProjectPath(), psu->FilePath());

        QSignalSpy openSheet(&tree, SIGNAL(sigOpenSchPage(QString, QString)));
        QSignalSpy openBoard(&tree, SIGNAL(sigOpenBoard(QString, QString)));
        QSignalSpy rename(&tree, SIGNAL(sigRenameSchPage(QString, QString)));
        QSignalSpy notes(&tree, SIGNAL(sigNotesBoard(QString, QString)));
        QSignalSpy close(&tree, SIGNAL(sigCloseProject(QString)));

        // A double click on the project or the schematic node asks for nothing.
        for (QTreeWidgetItem* node : {static_cast<QTreeWidgetItem*>(&amp->treeItem), Child(&amp->treeItem, "Schematics")}) {
            tree.setCurrentItem(node);
            emit tree.itemDoubleClicked(node, 0);
        }
        QVERIFY(openSheet.isEmpty() && openBoard.isEmpty());

        tree.setCurrentItem(sheet);
        emit tree.itemDoubleClicked(sheet, 0);
        QCOMPARE(openSheet.size(), 1);
        // The signal carries the project's path and the node's text: page 1 of amp's schematic is
        // "Sheet2".
        QCOMPARE(openSheet.first(), (QList<QVariant>{path, "Sheet2"}));
        tree.actRenameSchPage->trigger();
        QCOMPARE(rename.first(), (QList<QVariant>{path, "Sheet2"}));

        tree.setCurrentItem(board);
        emit tree.itemDoubleClicked(board, 0);
        // The board node's text, "PCB", is carried just as a page's text is.
        QCOMPARE(openBoard.first(), (QList<QVariant>{path, "PCB"}));
        tree.actNotesBoard->trigger();
        QCOMPARE(notes.first(), (QList<QVariant>{path, "PCB"}));
        tree.actCloseProject->trigger();
        QCOMPARE(close.first(), QList<QVariant>{path});
    }

    // The active path is empty until a project is set active, and becomes empty again once it is
    // unset.
    void activeProjectIsTheBoldNode()
    {
        TProjectNavigatorWidget tree;
        tree.AddProjectItem(&amp->treeItem);
        tree.AddProjectItem(&psu->treeItem);
        QVERIFY(tree.ActiveProjectPath().isEmpty());
        psu->SetActive(true);
        QCOMPARE(tree.ActiveProjectPath(), psu->FilePath());
        psu->SetActive(false);
        QVERIFY(tree.ActiveProjectPath().isEmpty());
    }

    // The tree is destroyed inside the inner block while amp lives on.
    void projectsOutliveTheTree()
    {
        {
            TProjectNavigatorWidget tree;
            tree.AddProjectItem(&amp->treeItem);
        }
        // amp's node still has both of its children, so destroying the tree did not delete the
        // project's nodes.
        QCOMPARE(amp->treeItem.childCount(), 2);
        // The node is detached and no longer refers to the destroyed tree.
        QVERIFY(!amp->treeItem.treeWidget());
    }
};

QTEST_MAIN(TestProjectNavigator)
#include "tst_projectNavigator.moc"
