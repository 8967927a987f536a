/*
 * Tests the replace dialog of the import. The dialog gathers symbol names from the files named in
 * column 1 of a tree, and single-part components from the libraries it is given. slotSet pairs the
 * current symbol with a component entry, slotClear removes a pair, and ReplaceTexts returns the
 * pairs made.
 */
#include "programs/libraryFabrin/import/TDlgImpReplace.h"

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The write result is not checked. The file closes when the QFile goes out of scope, and the path
// is returned for the tree row.
QString Write(QTemporaryDir const& dir, QString const& name, QByteArray const& content)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

// Lists the symbol names from column 1 of the dialog's symbol tree, in its order.
QStringList Symbols(TDlgImpReplace const& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.symbols->topLevelItemCount(); ++i)
        names << dialog.symbols->topLevelItem(i)->text(1);
    return names;
}

// A library at the path with single-part components and one of two parts.
std::unique_ptr<TLibrary> Library(QString const& path, QStringList const& singles)
{
    auto library = std::make_unique<TLibrary>(path);
    for (QString const& name : singles)
        library->CreateComponent(name);
    // CreatePart gives Dual a further part, making it the two-part component that the dialog is
    // expected to leave out.
    TComponent* twoParts = library->CreateComponent(QStringLiteral("Dual"));
    twoParts->CreatePart(QString());
    return library;
}

} // namespace

class TestDlgImpReplace : public QObject
{
    Q_OBJECT
private slots:
    // Only lines that start with a symbol element count, so the indented symbol and the one after
    // the closing tag are skipped. A missing file adds nothing, and R-US, found in both files, is
    // listed once, sorted. With no libraries there are no component entries and no pairs.
    void symbolsOfTheFilesSortedOnce()
    {
        QTemporaryDir dir;
        QTreeWidget files;
        for (QString const& path :
             {Write(dir, "a.lbr", "<symbols>\n<symbol name=\"R-US\">\n</symbol>\n<symbol name=\"C-EU\">\n"
                                  "  <symbol name=\"INDENTED\">\n</symbols>\n<symbol name=\"AFTER\">\n"),
              Write(dir, "b.lbr", "<symbol name=\"R-US\">\n"), dir.filePath("missing.lbr")}) {
            auto* row = new QTreeWidgetItem(&files);
            row->setText(1, path);
        }
        TDlgImpReplace dialog(&files, {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Replace"));
        QCOMPARE(Symbols(dialog), QStringList({"C-EU", "R-US"}));
        QVERIFY(dialog.components->count() == 0);
        QVERIFY(dialog.ReplaceTexts().isEmpty());
    }

    void singlePartComponentsAssigned()
    {
        QTemporaryDir dir;
        QTreeWidget files;
        (new QTreeWidgetItem(&files))->setText(1, Write(dir, "a.lbr", "<symbol name=\"R-US\">\n<symbol name=\"C-EU\">\n"));
        auto first = Library("/libs/first.klb", {"Resistor"});
        auto second = Library("/libs/second.klb", {"Resistor"});
        TDlgImpReplace dialog(&files, {first.get(), second.get()});

        // Two libraries with the same single-part name give two entries, told apart by the library
        // path in UserRole. The paths are sorted because the test does not fix their order.
        QCOMPARE(dialog.components->count(), 2);
        QStringList paths;
        for (int i = 0; i < dialog.components->count(); ++i) {
            QCOMPARE(dialog.components->item(i)->text(), QStringLiteral("Resistor"));
            paths << dialog.components->item(i)->data(Qt::UserRole).toString();
        }
        paths.sort();
        QCOMPARE(paths, QStringList({"/libs/first.klb", "/libs/second.klb"}));

        // Without a current row nothing is assigned.
        dialog.slotSet(dialog.components->item(0));
        // Nothing is assigned because the symbol tree has no current row yet.
        QVERIFY(dialog.ReplaceTexts().isEmpty());

        // Row 1 is R-US, since the sorted list is C-EU, R-US.
        QTreeWidgetItem* row = dialog.symbols->topLevelItem(1);
        dialog.symbols->setCurrentItem(row);
        QListWidgetItem* entry = dialog.components->item(0);
        dialog.slotSet(entry);
        // Each pair adds three strings: the symbol, the component name and the component's library
        // path.
        QCOMPARE(dialog.ReplaceTexts(),
                 QStringList({"R-US", "Resistor", entry->data(Qt::UserRole).toString()}));
        // Clearing from column 1 keeps the pair, and clearing from column 2 removes it.
        dialog.slotClear(row, 1);
        QCOMPARE(dialog.ReplaceTexts().size(), 3);
        dialog.slotClear(row, 2);
        QVERIFY(dialog.ReplaceTexts().isEmpty());
    }
};

QTEST_MAIN(TestDlgImpReplace)
#include "tst_dlgImpReplace.moc"
