// The library folder model: the tree of folders and libraries with its ids, the rows it fills into
// the component and package lists, unreadable and binary libraries found by the scan.
#include "objects/library/TLibModel.h"

#include "LibraryFolderFixture.h"
#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"
#include "objects/library/TDlgLibConverter.h"
#include "objects/library/TLibCmpModel.h"
#include "objects/library/TLibModelItem.h"
#include "objects/library/TLibPkgModel.h"
#include "tests/application/dialogs/DialogTestHelpers.h"

#include <QAbstractItemModelTester>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace LibraryFolderFixture;

namespace {

// "name(id)" of every node below `parent`, children in brackets.
QString Tree(TLibModelItem const* node)
{
    QString text = node->name + '(' + QString::number(node->id) + ')';
    if (node->children.isEmpty())
        return text;
    QStringList children;
    for (TLibModelItem const* child : node->children)
        children << Tree(child);
    // For example, All with the folder sub holding b, plus the library a, reads
    // All(1)[sub(2)[b(3)] a(4)].
    return text + '[' + children.join(' ') + ']';
}

// Collects one column of every top-level row as text for the given role.
QStringList Column(QAbstractItemModel const* model, int column, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data(role).toString();
    return texts;
}

} // namespace

// dir is the library folder that every slot scans; owner is the parent object handed to each
// TLibModel.
class TestLibModel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QObject owner;

    QString Path(QString const& name) const { return dir.filePath(name); }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // Points the &LIBRARIES directory setting at the fresh folder, which is what each
        // TLibModel built afterwards scans.
        TDlgDirectories::Write(QStringLiteral("&LIBRARIES"), dir.path());
    }

    // A folder holding "a.klb" and a sub-folder "sub" with "b.klb": folders first, ids depth first.
    void idsAndRowsOfATree()
    {
        // a holds one package and two components, C0 and C1, as the component column below shows.
        QVERIFY(Write(Path("a.klb"), 1, 2));
        {
            // b: component "C0" with three aliases: one without packages of its own, one that may
            // use none.
            TLibrary library(Path("sub/b.klb"));
            // The sub-folder must exist before SaveToFile writes into it.
            QDir().mkpath(Path("sub"));
            library.CreatePackage("P0");
            library.CreatePackage("P1");
            TComponent* component = library.CreateComponent("C0");
            component->AddPackage("P0");
            component->value = "10k";
            component->refDes = "U";
            // C0-A brings its own value, description and package P1.
            component->AddAlias("C0-A", "1k", "First alias", "P1");
            component->AddAlias("C0-B", QString(), QString(), QString());
            component->AddAlias("C0-C", QString(), QString(), TComponent::AliasNoPackages());
            QVERIFY(library.SaveToFile());
        }
        // Building the model scans the folder at once; nullptr means no splash screen.
        TLibModel model(&owner, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Tree(model.root), QString("Libraries(0)[All(1)[sub(2)[b(3)] a(4)]]"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Libraries"));
        // Only library nodes map to a path: folder nodes give an empty string, while the root and
        // unknown ids give a null one.
        QCOMPARE(model.LibFromIdx(3), QFileInfo(Path("sub/b.klb")).absoluteFilePath());
        QCOMPARE(model.LibFromIdx(4), QFileInfo(Path("a.klb")).absoluteFilePath());
        QVERIFY(model.LibFromIdx(2).isEmpty());
        QVERIFY(model.LibFromIdx(1).isEmpty());
        QVERIFY(model.LibFromIdx(0).isNull());
        QVERIFY(model.LibFromIdx(99).isNull());
        // Idxs of All collects its own id and every id below it.
        QCOMPARE(model.root->children.first()->Idxs(), (QList<unsigned int>{1, 2, 3, 4}));

        const QModelIndex all = model.index(0, 0);
        const QModelIndex sub = model.index(0, 0, all);
        const QModelIndex b = model.index(0, 0, sub);
        QCOMPARE(b.data().toString(), QString("b"));
        QCOMPARE(b.data(Qt::ToolTipRole).toString(), model.LibFromIdx(3));
        QCOMPARE(model.parent(b), sub);
        QVERIFY(!model.parent(all).isValid());

        TLibCmpModel* cmp = model.cmpModel;
        QAbstractItemModelTester cmpTester(cmp, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Column(cmp, 1), (QStringList{"C0", "C0-A", "C0-B", "C0-C", "C0", "C1"}));
        // The four C0 rows from b carry id 3 and the C0 from a carries 4.
        QCOMPARE(cmp->GetLibraryIds("C0"), (QList<unsigned int>{3, 3, 3, 3, 4}));
        // Alias rows carry the component's status.
        QStringList aliasData = cmp->index(1, 1).data(Qt::UserRole).toStringList();
        // takeAt(5) removes the status entry, which must equal the component's, before the rest is
        // compared.
        QCOMPARE(aliasData.takeAt(5), cmp->index(0, 1).data(Qt::UserRole).toStringList().at(5));
        QCOMPARE(aliasData, (QStringList{"C0", "C0-A", "U", "1k", "First alias", "P1", "@#$%", "Part 1"}));
        // An alias without packages of its own takes the component's, and its name as value.
        QStringList plainAlias = cmp->index(2, 1).data(Qt::UserRole).toStringList();
        plainAlias.removeAt(5);
        // C0-B's value is its own name, and its package P0 comes from the component.
        QCOMPARE(plainAlias.mid(0, 6), (QStringList{"C0", "C0-B", "U", "C0-B", "", "P0"}));
        QStringList noPackages = cmp->index(3, 1).data(Qt::UserRole).toStringList();
        noPackages.removeAt(5);
        // With no packages, the marker string follows the description directly.
        QCOMPARE(noPackages, (QStringList{"C0", "C0-C", "U", "C0-C", "", "@#$%", "Part 1"}));
        QCOMPARE(model.LibrariesOfComponent("C0"),
                 (QStringList{model.LibFromIdx(3), model.LibFromIdx(3), model.LibFromIdx(3), model.LibFromIdx(3),
                              model.LibFromIdx(4)}));
        QVERIFY(model.LibrariesOfComponent("nothing").isEmpty());

        // b's packages come first, then a's P0.
        QCOMPARE(Column(model.pkgModel, 1), (QStringList{"P0", "P1", "P0"}));
        // P0 exists in both libraries, and the id returned is b's, 3.
        QCOMPARE(model.pkgModel->GetLibraryId("P0"), 3u);
        QCOMPARE(model.libraryPaths.size(), 2);
        QVERIFY(model.binaryLibraryPaths.isEmpty());
    }

    void namesOfFilesAndFolders()
    {
        // .klb has no base name and is left out, X.KLB is listed despite its upper-case extension,
        // and an empty folder still gets a node.
        QVERIFY(Write(Path(".klb"), 1, 0));
        QVERIFY(Write(Path("X.KLB"), 1, 0));
        QVERIFY(QDir().mkpath(Path("empty")));
        TLibModel model(&owner, nullptr);
        QCOMPARE(Tree(model.root), QString("Libraries(0)[All(1)[empty(2) X(3)]]"));
        QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), 0);
    }

    void missingFolderGivesAnEmptyAll()
    {
        // The setting points at a folder that no longer exists, which leaves only the All node.
        TDlgDirectories::Write(QStringLiteral("&LIBRARIES"), Path("gone"));
        QDir(dir.path()).removeRecursively();
        TLibModel model(&owner, nullptr);
        QCOMPARE(Tree(model.root), QString("Libraries(0)[All(1)]"));
        QCOMPARE(model.cmpModel->rowCount(), 0);
    }

    // One damaged library is named and left out; the scan goes on with the others.
    void unreadableLibraryIsReportedAndSkipped()
    {
        QVERIFY(Write(Path("a/good.klb"), 2, 1));
        QVERIFY(WriteBytes(Path("a/bad.klb"), "not a library at all"));
        QVERIFY(Write(Path("z.klb"), 1, 1));
        TLibModel model(&owner, nullptr);
        // Two readable libraries remain, and each error entry starts with the absolute path and a
        // dash.
        QCOMPARE(model.libraryPaths.size(), 2);
        QCOMPARE(model.unreadableLibraries.size(), 1);
        QVERIFY(model.unreadableLibraries.first().startsWith(QFileInfo(Path("a/bad.klb")).absoluteFilePath() + " - "));
        // good.klb has 2 packages and z.klb has 1, making 3; each has one component.
        QCOMPARE(model.pkgModel->rowCount(), 3);
        QCOMPARE(model.cmpModel->rowCount(), 2);
        QVERIFY(!Tree(model.root).contains("bad"));
    }

    // Regression: a library cut short after its index was listed, and failed only when the browser
    // reached it; the scan now leaves it out and names it.
    void libraryCutShortAfterItsIndexIsReported()
    {
        QVERIFY(Write(Path("whole.klb"), 2, 2));
        QVERIFY(Write(Path("cut.klb"), 2, 2));
        const QByteArray bytes = ReadBytes(Path("cut.klb"));
        // Everything from the last </components> on is dropped.
        QVERIFY(WriteBytes(Path("cut.klb"), bytes.left(bytes.lastIndexOf("</components>"))));
        // Blank space after the closing line is no cut.
        QVERIFY(WriteBytes(Path("spaced.klb"), bytes + "\r\n\n  \n"));
        TLibModel model(&owner, nullptr);
        QCOMPARE(model.unreadableLibraries,
                 QStringList{QFileInfo(Path("cut.klb")).absoluteFilePath() + " - The library file is damaged or cut short."});
        QCOMPARE(model.libraryPaths.size(), 2);
        QVERIFY(!Tree(model.root).contains("cut"));
    }

    // A binary library is listed and handed to the conversion dialog once the scan ends.
    void binaryLibraryGoesToTheConverter()
    {
        QVERIFY(Write(Path("text.klb"), 1, 1));
        QVERIFY(Write(Path("old/bin.klb"), 2, 3, true));
        QStringList shown;
        // The handler is registered before the model is built, since the dialog opens during
        // construction once the scan ends.
        OnModal<TDlgLibConverter>([&](TDlgLibConverter* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>();
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                shown << list->topLevelItem(i)->text(1) + ' ' + list->topLevelItem(i)->text(2);
            dialog->close();
        });
        TLibModel model(&owner, nullptr);
        const QString bin = QFileInfo(Path("old/bin.klb")).absoluteFilePath();
        QCOMPARE(model.binaryLibraryPaths, QStringList{bin});
        QCOMPARE(shown, QStringList{bin + " Binary"});
        // The binary library is still loaded: 1 + 2 packages and 1 + 3 components.
        QCOMPARE(model.pkgModel->rowCount(), 3);
        QCOMPARE(Column(model.cmpModel, 1).size(), 4);
    }

    void splashShowsEachLibrary()
    {
        QVERIFY(Write(Path("only.klb"), 1, 0));
        QPixmap pixmap(100, 50);
        pixmap.fill(Qt::black);
        QSplashScreen splash(pixmap);
        TLibModel model(&owner, &splash);
        // The message holds the last library's name, without folder or extension, after a leading
        // space.
        QCOMPARE(splash.message(), QString(" Loading: only"));
    }

    // A second scan renumbers everything and keeps attached views consistent.
    void updateModelRebuilds()
    {
        QVERIFY(Write(Path("a.klb"), 1, 1));
        TLibModel model(&owner, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester cmpTester(model.cmpModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(Write(Path("b.klb"), 2, 2));
        // b.klb, written after construction, shows up only after UpdateModel; a with one of each
        // plus b with two of each gives 3 rows in each list.
        model.UpdateModel();
        QCOMPARE(model.root->children.first()->children.size(), 2);
        QCOMPARE(model.cmpModel->rowCount(), 3);
        QCOMPARE(model.pkgModel->rowCount(), 3);
        QCOMPARE(model.libraryPaths.size(), 2);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibModel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libModel.moc"
