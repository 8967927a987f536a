/*
 * Tests the library import dialog end to end. Source files are added as rows: .lbr files, .lib
 * files with an optional footprint folder, and other endings such as .lia. They are imported into
 * .klb libraries, and each written file is reloaded and compared with what the matching parser
 * alone makes of the same source. Each row has source, target and status columns and a check state
 * that a failure clears. ImportedLibraryPaths lists the written files only when openAfter is set
 * both at the end of the run and when it is asked. A run that ends with footprints not found shows
 * a modal list, which CloseMissingFootprintsLater closes so that slotImport can return.
 */
#include "programs/libraryFabrin/import/TDlgImportLib.h"

#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/import/pcad/TParserPcadLibrary.h"
#include "programs/libraryFabrin/import/TDlgNoFoundKicadPackages.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TReadOnlyFile.h"
#include "workspace/TWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Converts millimetres to scene units; every expected length below is a length in mm times k.
constexpr double k = TWorkspace::SceneUnitsPerMm;
// Lengths go through the file with three decimals of a millimetre.
constexpr double fileTolerance = 0.002 * k;

// Joins a path relative to the test data folder.
QString DataPath(QString const& relative)
{
    return QStringLiteral(SELVANE_TEST_DATA "/") + relative;
}

// QFile::copy does not create folders, so the parent folder is made first; the copy still fails if
// the target already exists.
bool CopyTo(QString const& from, QString const& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

QString Status(TDlgImportLib const& dialog, int row)
{
    return dialog.files->topLevelItem(row)->text(TDlgImportLib::ColStatus);
}

QString Target(TDlgImportLib const& dialog, int row)
{
    return dialog.files->topLevelItem(row)->text(TDlgImportLib::ColTarget);
}

bool Checked(TDlgImportLib const& dialog, int row)
{
    return dialog.files->topLevelItem(row)->checkState(TDlgImportLib::ColSource) == Qt::Checked;
}

// Returns nullptr when the file cannot be loaded, so QVERIFY(library) catches a written file that
// does not read back.
std::unique_ptr<TLibrary> Reload(QString const& path)
{
    auto library = std::make_unique<TLibrary>(path);
    return library->LoadFromFile() ? std::move(library) : nullptr;
}

// What the reader itself makes of a source, before any post-processing, with the footprints it
// did not find.
std::unique_ptr<TLibrary> ReadSource(QString const& path, QString const& footprintFolder, QStringList* missing)
{
    // The parser is chosen by the ending as written, .lbr first, then .lib. Every other ending
    // goes to the third parser.
    if (path.endsWith(".lbr")) {
        TParserEagleLibrary parser;
        parser.CreateLibrary(QString());
        parser.ParseFile(path);
        return std::unique_ptr<TLibrary>(parser.TakeLibrary());
    }
    if (path.endsWith(".lib")) {
        TParserKicadLibrary parser;
        // Footprint files are only handed over when a folder is given. missing is filled only for
        // .lib sources, so the caller's empty list stands for the other formats.
        if (!footprintFolder.isEmpty())
            parser.SetPackagePaths(TImportFunc::KicadFootprintFiles(footprintFolder));
        parser.ParseFile(path);
        *missing = parser.missingFootprints;
        return std::unique_ptr<TLibrary>(parser.TakeLibrary());
    }
    TParserPcadLibrary parser;
    parser.ParseFile(path);
    return std::unique_ptr<TLibrary>(parser.TakeLibrary());
}

// Closes the missing-footprints dialog that ends a run once it shows, keeping its names; polls
// while the import dialog lives.
void CloseMissingFootprintsLater(QObject* context, QStringList* names)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, names] {
        // Checks the active modal widget on each 20 ms tick and ignores every other kind of modal
        // dialog.
        auto* dialog = qobject_cast<TDlgNoFoundKicadPackages*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (int i = 0; i < dialog->list->count(); ++i)
            *names << dialog->list->item(i)->text();
        dialog->close();
        // Only the first such dialog is read, because the timer is deleted after it. Since the
        // timer's parent is context, it also dies with the import dialog if none ever shows.
        timer->deleteLater();
    });
    timer->start(20);
}

// Lists the pin numbers in the order GraphicsPinItems returns them.
QStringList PinNumbers(TComponent const* component)
{
    QStringList numbers;
    for (TGraphicsPinItem* pin : component->GraphicsPinItems())
        numbers << pin->Number();
    return numbers;
}

int PlaceholderCount(QList<TGraphicsItem*> const& items, QString const& text)
{
    int count = 0;
    for (TGraphicsItem* item : items)
        count += item->type() == Selvane::ItemLinkedText && static_cast<TGraphicsLinkedTextItem*>(item)->text == text;
    return count;
}

// Placeholder texts aside, which stand on the silkscreen of every package.
bool HasLayer(QList<TGraphicsItem*> const& items, std::initializer_list<int> layers)
{
    // Returns true at the first item, other than a linked text, on any of the given layers.
    for (TGraphicsItem* item : items)
        for (int layer : layers)
            if (item->layer == layer && item->type() != Selvane::ItemLinkedText)
                return true;
    return false;
}

// The box of every item but the placeholder texts, as the post-processing measures it.
QRectF DrawingBox(QList<TGraphicsItem*> const& items, bool skipPins)
{
    QRectF box;
    for (TGraphicsItem* item : items) {
        // Pins are skipped for symbols, so their placeholders are placed by the drawing alone.
        if (item->type() == Selvane::ItemLinkedText || (skipPins && item->type() == Selvane::ItemPin))
            continue;
        // The bounds are mapped to parent coordinates, so moved or rotated items count by where
        // they stand.
        const QRectF rect = item->mapToParent(item->boundingRect()).boundingRect();
        // Until the box has area, each rect replaces it instead of joining it. A flat item seen
        // first, such as a line with zero height, is therefore dropped once an item with area
        // follows.
        box = box.width() > 0 && box.height() > 0 ? box.united(rect) : rect;
    }
    return box;
}

// Checks a written library against the reader's own result for the source.
void CheckImported(QString const& written, TLibrary const* source)
{
    // Reloads the written library and checks it against the parser's result for the same source.
    auto library = Reload(written);
    QVERIFY2(library, qPrintable(written));
    QCOMPARE(library->PackageNames(), source->PackageNames());
    // Components without parts are expected to be left out of the written library.
    QStringList withParts;
    for (TComponent* component : source->components)
        if (!component->parts.isEmpty())
            withParts << component->Name();
    QCOMPARE(library->ComponentNames(), withParts);

    for (TComponent* component : library->components) {
        // Each written component must keep the pin numbers of the same-named source component.
        QCOMPARE(PinNumbers(component), PinNumbers(source->FindComponent(component->Name())));
        for (TPart* part : component->parts) {
            // Each part gets exactly one RefDes and one Value placeholder.
            QCOMPARE(PlaceholderCount(part->items, "<RefDes>"), 1);
            QCOMPARE(PlaceholderCount(part->items, "<Value>"), 1);
            const QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
            if (!pins.isEmpty()) {
                // The last pin must lie on the 2.5 mm grid, within the file tolerance of the
                // offset OffsetTo2p5mm reports.
                const QPointF offset = TWorkspace::OffsetTo2p5mm(pins.last()->pos());
                QVERIFY2(std::abs(offset.x()) + std::abs(offset.y()) < fileTolerance, qPrintable(component->Name()));
            }
        }
    }
    for (TPackage* package : library->packages) {
        // Every package needs a courtyard, and a package with silkscreen must also have an
        // assembly drawing.
        QVERIFY2(HasLayer(package->items, {Selvane::TopCourtyard, Selvane::BotCourtyard}), qPrintable(package->treeItem.text(0)));
        if (HasLayer(package->items, {Selvane::TopSilk, Selvane::BotSilk}))
            QVERIFY(HasLayer(package->items, {Selvane::TopAssembly, Selvane::BotAssembly}));
        QCOMPARE(PlaceholderCount(package->items, "<RefDes>"), 1);
        QCOMPARE(PlaceholderCount(package->items, "<Value>"), 1);
        // A drawing with area must have its top-left corner at 30 mm by 20 mm, in scene units.
        const QRectF box = DrawingBox(package->items, false);
        if (box.width() > 0 && box.height() > 0) {
            QVERIFY2(std::abs(box.left() - 30 * k) < fileTolerance, qPrintable(package->treeItem.text(0)));
            QVERIFY2(std::abs(box.top() - 20 * k) < fileTolerance, qPrintable(package->treeItem.text(0)));
        }
    }
}

} // namespace

class TestDlgImportLib : public QObject
{
    Q_OBJECT
private slots:
    // An empty footprints column means no footprint folder is set for the run.
    void librariesImportedAndReloaded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("footprints");
        QTest::addRow("Eagle fixture") << "import/eagle/fixture.lbr" << "";
        QTest::addRow("Eagle SparkFun") << "import/eagle/SparkFun-Passives.lbr" << "";
        QTest::addRow("Eagle RoboJackets") << "import/eagle/RoboJackets-Supplies.lbr" << "";
        QTest::addRow("KiCad fixture") << "import/kicad/fixture/fixture.lib" << "import/kicad/fixture/footprints";
        QTest::addRow("KiCad fixture without footprints") << "import/kicad/fixture/fixture.lib" << "";
        QTest::addRow("KiCad 4xxx") << "import/kicad/kicad_lib/kicad/4xxx.lib" << "import/kicad/kicad_mod/kicad";
        QTest::addRow("KiCad operational amplifiers")
            << "import/kicad/kicad_lib/kicad/Amplifier_Operational.lib" << "import/kicad/kicad_mod/kicad";
        QTest::addRow("KiCad SparkFun logic")
            << "import/kicad/kicad_lib/sparkfun/SparkFun-IC-Logic.lib" << "import/kicad/kicad_mod/sparkfun";
        QTest::addRow("KiCad Digi-Key crystals")
            << "import/kicad/kicad_lib/digikey/dk_Crystals.lib" << "import/kicad/kicad_mod/digikey";
        QTest::addRow("P-CAD fixture") << "import/pcad/tiny.lia" << "";
        QTest::addRow("P-CAD real") << "import/pcad/altium_tools-soc.lia" << "";
    }

    // The footprint folder and openAfter are set before slotImport, because the run reads both.
    void librariesImportedAndReloaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, footprints);
        QTemporaryDir out;
        TDlgImportLib dialog({});
        dialog.AddFiles({DataPath(file)});
        dialog.destination->setText(out.path());
        if (!footprints.isEmpty())
            dialog.SetFootprintFolder(DataPath(footprints));
        dialog.openAfter->setChecked(true);
        QStringList shownMissing;
        CloseMissingFootprintsLater(&dialog, &shownMissing);
        dialog.slotImport();

        QCOMPARE(Status(dialog, 0), QStringLiteral("Complete"));
        const QFileInfo info(DataPath(file));
        // With a destination, the target is the source folder's name under it plus the base name
        // with .klb; import/eagle/fixture.lbr becomes out/eagle/fixture.klb.
        const QString written = out.filePath(info.dir().dirName() + "/" + info.completeBaseName() + ".klb");
        QCOMPARE(Target(dialog, 0), written);
        QCOMPARE(dialog.ImportedLibraryPaths(), QStringList{written});
        QStringList missing;
        // The same source is parsed again, without the dialog, to obtain the expected contents and
        // missing footprints.
        auto source = ReadSource(DataPath(file), footprints.isEmpty() ? QString() : DataPath(footprints), &missing);
        QVERIFY(source);
        QCOMPARE(dialog.missingFootprints, missing);
        // The list shown at the end of the run must equal both the dialog's own list and the
        // parser's.
        QCOMPARE(shownMissing, missing);
        CheckImported(written, source.get());
    }

    void placeholderPositionsOfTheFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("Eagle") << "import/eagle/fixture.lbr";
        QTest::addRow("KiCad") << "import/kicad/fixture/fixture.lib";
        QTest::addRow("P-CAD") << "import/pcad/tiny.lia";
    }

    // With autoPosition on, each RefDes must sit at the top-left of its drawing box, and each
    // Value 4 mm below the bottom-left, both unrotated.
    void placeholderPositionsOfTheFixtures()
    {
        QFETCH(QString, file);
        QTemporaryDir out;
        TDlgImportLib dialog({});
        dialog.AddFiles({DataPath(file)});
        // The footprint folder is set for every row, but only the .lib source uses it.
        dialog.SetFootprintFolder(DataPath("import/kicad/fixture/footprints"));
        QStringList shownMissing;
        CloseMissingFootprintsLater(&dialog, &shownMissing);
        dialog.destination->setText(out.path());
        dialog.autoPosition->setChecked(true);
        dialog.slotImport();
        auto library = Reload(Target(dialog, 0));
        QVERIFY(library);
        QVERIFY(!library->packages.isEmpty());
        // objects and itemLists are parallel: index i pairs an owner with one item list, so a
        // component appears once for each of its parts.
        QList<TObject*> objects;
        QList<QList<TGraphicsItem*>> itemLists;
        for (TPackage* package : library->packages) {
            objects << package;
            itemLists << package->items;
        }
        for (TComponent* component : library->components)
            for (TPart* part : component->parts) {
                objects << component;
                itemLists << part->items;
            }
        for (int i = 0; i < objects.size(); ++i) {
            TObject* package = objects.at(i);
            const QRectF box = DrawingBox(itemLists.at(i), true);
            // A symbol of pins only has no box to place the texts by.
            if (box.isEmpty())
                continue;
            for (TGraphicsItem* item : itemLists.at(i)) {
                if (item->type() != Selvane::ItemLinkedText)
                    continue;
                const QString text = static_cast<TGraphicsLinkedTextItem*>(item)->text;
                // Scene y grows downwards. A box from (0, 0) to (10k, 6k) puts RefDes at (0, 0)
                // and Value at (0, 10k).
                const QPointF expected = text == "<RefDes>" ? box.topLeft() : QPointF(box.left(), box.bottom() + 4 * k);
                QVERIFY2(std::abs(item->pos().x() - expected.x()) < fileTolerance, qPrintable(package->treeItem.text(0)));
                QVERIFY2(std::abs(item->pos().y() - expected.y()) < fileTolerance, qPrintable(package->treeItem.text(0)));
                QCOMPARE(item->rotation(), 0.0);
            }
        }
    }

    // Imports the same library twice, with scaling off and then on, and measures the distance
    // between the two pins of R.
    void scaleOptionReachesTheKicadReader()
    {
        QList<double> spans;
        for (bool scale : {false, true}) {
            QTemporaryDir out;
            TDlgImportLib dialog({});
            dialog.AddFiles({DataPath("import/kicad/fixture/fixture.lib")});
            dialog.destination->setText(out.path());
            dialog.scale->setChecked(scale);
            QStringList shownMissing;
            CloseMissingFootprintsLater(&dialog, &shownMissing);
            dialog.slotImport();
            auto library = Reload(Target(dialog, 0));
            QVERIFY(library);
            const QList<TGraphicsPinItem*> pins = library->FindComponent("R")->GraphicsPinItems();
            QCOMPARE(pins.size(), 2);
            spans << QLineF(pins.at(0)->pos(), pins.at(1)->pos()).length();
        }
        // 200 mils between the pins' ends: 5.08 mm as drawn, 5 mm on the 2.5 mm grid.
        QVERIFY(std::abs(spans.at(0) - 5.08 * k) < fileTolerance);
        QVERIFY(std::abs(spans.at(1) - 5 * k) < fileTolerance);
    }

    // blocker names a file made where the sub-folder would go, so the folder cannot be made and
    // the target falls back to the destination itself.
    void targetPath_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("withDestination");
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("expected");
        QTest::addRow("beside the source") << "src/kicad/Device.lib" << false << "" << "src/kicad/Device.klb";
        QTest::addRow("sub-folder per source folder") << "src/kicad/Device.lib" << true << "" << "out/kicad/Device.klb";
        QTest::addRow("eagle sub-folder") << "src/eagle/Parts.lbr" << true << "" << "out/eagle/Parts.klb";
        // An upper-case ending still produces a lower-case .klb.
        QTest::addRow("upper-case ending") << "src/eagle/Parts.LBR" << true << "" << "out/eagle/Parts.klb";
        QTest::addRow("sub-folder cannot be made") << "src/kicad/Device.lib" << true << "kicad" << "out/Device.klb";
    }

    void targetPath()
    {
        QFETCH(QString, source);
        QFETCH(bool, withDestination);
        QFETCH(QString, blocker);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QDir(root.path()).mkdir("out");
        if (!blocker.isEmpty()) {
            QFile file(root.filePath("out/" + blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString destination = withDestination ? root.filePath("out") : QString();
        // TargetPath is static, so no dialog is needed; every path is built under the temporary
        // root.
        QCOMPARE(TDlgImportLib::TargetPath(root.filePath(source), destination), root.filePath(expected));
    }

    // Only two path components: the library goes into the destination, where the reopen list says.
    void shallowSourceWrittenIntoTheDestination()
    {
        QCOMPARE(TDlgImportLib::TargetPath("/Device.lib", "/out"), QStringLiteral("/out/Device.klb"));
        QCOMPARE(TDlgImportLib::TargetPath("/data/Device.lib", "/out"), QStringLiteral("/out/Device.klb"));
    }

    // The first source gets its own sub-folder. The file "out/other" blocks the second source's
    // sub-folder, so that library is written straight into out.
    void destinationSubFolderThroughTheDialog()
    {
        QTemporaryDir root;
        QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), root.filePath("src/eagle/fixture.lbr")));
        QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), root.filePath("src/other/fixture.lbr")));
        QDir(root.path()).mkdir("out");
        {
            QFile blocker(root.filePath("out/other"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TDlgImportLib dialog({});
        dialog.AddFiles({root.filePath("src/eagle/fixture.lbr"), root.filePath("src/other/fixture.lbr")});
        dialog.destination->setText(root.filePath("out"));
        dialog.slotImport();
        QCOMPARE(Target(dialog, 0), root.filePath("out/eagle/fixture.klb"));
        QCOMPARE(Target(dialog, 1), root.filePath("out/fixture.klb"));
        QVERIFY(QFileInfo::exists(Target(dialog, 0)) && QFileInfo::exists(Target(dialog, 1)));
    }

    // "a.lb" matches none of the endings. The row is marked, unchecked and left out of the reopen
    // list even with openAfter set.
    void incorrectFileName()
    {
        TDlgImportLib dialog({});
        dialog.AddFiles({"a.lb"});
        dialog.openAfter->setChecked(true);
        dialog.slotImport();
        QCOMPARE(Status(dialog, 0), QStringLiteral("Incorrect file name"));
        QVERIFY(!Checked(dialog, 0));
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());
    }

    void brokenFileShownAsErrorFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("withToolTip");
        QTest::addRow("malformed XML") << "broken.lbr" << QByteArray("<?xml version=\"1.0\"?><eagle><drawing><library>"
                                                                    "<packages><package name=\"P\"></wrong>")
                                       << true;
        QTest::addRow("no library element") << "empty.lbr" << QByteArray("<?xml version=\"1.0\"?><eagle/>") << true;
        QTest::addRow("unknown ending") << "notes.txt" << QByteArray("text") << false;
    }

    void brokenFileShownAsErrorFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, withToolTip);
        QTemporaryDir root;
        {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        TDlgImportLib dialog({});
        dialog.AddFiles({root.filePath(name)});
        dialog.openAfter->setChecked(true);
        dialog.slotImport();
        QCOMPARE(Status(dialog, 0), QStringLiteral("Error file"));
        QVERIFY(!Checked(dialog, 0));
        QTreeWidgetItem* row = dialog.files->topLevelItem(0);
        // The source cell carries the same tool tip as the status cell, so the reason shows
        // wherever the pointer rests.
        QCOMPARE(row->toolTip(TDlgImportLib::ColSource), row->toolTip(TDlgImportLib::ColStatus));
        QCOMPARE(!row->toolTip(TDlgImportLib::ColStatus).isEmpty(), withToolTip);
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());
        // Only the source is left in the folder, so a failed row writes no .klb beside it.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{name});
    }

    // A sound source whose library cannot be written (the destination folder is read-only) is told
    // apart from a damaged source, with the reason; the row is unchecked and nothing is reopened.
    void unwritableDestinationGivesTheReason()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("out"));
        // TReadOnlyFile makes the folder read-only; IsSet tells whether that actually keeps writes
        // out.
        TReadOnlyFile readOnly(root.filePath("out"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets a read-only folder be written");
        TDlgImportLib dialog({});
        dialog.AddFiles({DataPath("import/eagle/fixture.lbr")});
        dialog.destination->setText(root.filePath("out"));
        dialog.openAfter->setChecked(true);
        // The dialog is shown and its button clicked, so the run starts the way a user starts it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.importButton, Qt::LeftButton);

        QCOMPARE(Status(dialog, 0), QStringLiteral("Cannot write the library"));
        QVERIFY(!Checked(dialog, 0));
        QTreeWidgetItem* row = dialog.files->topLevelItem(0);
        const QString toolTip = row->toolTip(TDlgImportLib::ColStatus);
        const QString prefix = "Cannot create the file \"" + root.filePath("out/fixture.klb") + "\": ";
        // The reason after the prefix must not be empty.
        QVERIFY2(toolTip.startsWith(prefix) && toolTip.size() > prefix.size(), qPrintable(toolTip));
        QCOMPARE(row->toolTip(TDlgImportLib::ColSource), toolTip);
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());
        // Nothing is left in the destination after the failed write.
        QVERIFY(QDir(root.filePath("out")).isEmpty());
    }

    // A file that ends inside an item fails with the reader's reason and writes nothing; the rest of
    // the run goes on.
    void cutShortFilesFailWithTheirReason()
    {
        QTemporaryDir root;
        const QByteArray symbols = ReadAll(DataPath("import/kicad/kicad_lib/sparkfun/SparkFun-Fuses.lib"));
        const QByteArray pcad = ReadAll(DataPath("import/pcad/tiny.lia"));
        const QByteArray footprint = ReadAll(DataPath("import/kicad/fixture/footprints/Fix.pretty/R_Tiny.kicad_mod"));
        const QString cutFootprint = root.filePath("fp/Fix.pretty/R_Tiny.kicad_mod");
        QVERIFY(QDir().mkpath(QFileInfo(cutFootprint).absolutePath()));
        // The library is cut before its last ENDDEF, and the second file is cut to half its size.
        QVERIFY(WriteAll(root.filePath("a.lib"), symbols.left(symbols.lastIndexOf("ENDDEF"))));
        QVERIFY(WriteAll(root.filePath("b.lia"), pcad.left(pcad.size() / 2)));
        QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), root.filePath("c.lbr")));
        QVERIFY(CopyTo(DataPath("import/kicad/fixture/fixture.lib"), root.filePath("d.lib")));
        // The footprint file is halved, so d.lib, whole itself, must fail through the footprint it
        // needs from fp.
        QVERIFY(WriteAll(cutFootprint, footprint.left(footprint.size() / 2)));

        TDlgImportLib dialog({});
        dialog.AddFiles({root.filePath("a.lib"), root.filePath("b.lia"), root.filePath("c.lbr"), root.filePath("d.lib")});
        dialog.SetFootprintFolder(root.filePath("fp"));
        QStringList shownMissing;
        CloseMissingFootprintsLater(&dialog, &shownMissing);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.importButton, Qt::LeftButton);

        const QString cutShort = QStringLiteral("The file is cut short: it ends at line ");
        const QString inFootprint = QStringLiteral("In the footprint file \"%1\": ").arg(QDir::toNativeSeparators(cutFootprint)) + cutShort;
        // One expected reason per row, in row order; an empty entry means the row must complete.
        const QStringList reasons{cutShort, cutShort, QString(), inFootprint};
        for (int row = 0; row < reasons.size(); ++row) {
            QTreeWidgetItem* item = dialog.files->topLevelItem(row);
            const QString toolTip = item->toolTip(TDlgImportLib::ColStatus);
            if (reasons.at(row).isEmpty()) {
                QCOMPARE(Status(dialog, row), QStringLiteral("Complete"));
                QVERIFY(toolTip.isEmpty());
                continue;
            }
            QCOMPARE(Status(dialog, row), QStringLiteral("Error file"));
            QVERIFY(!Checked(dialog, row));
            QVERIFY2(toolTip.startsWith(reasons.at(row)), qPrintable(toolTip));
            QCOMPARE(item->toolTip(TDlgImportLib::ColSource), toolTip);
        }
        // Only c.klb is written: the rows that fail, including d.lib, write nothing.
        QCOMPARE(QDir(root.path()).entryList({"*.klb"}, QDir::Files), QStringList{"c.klb"});
    }

    void kicadLibraryAndItsDescriptionFile_data()
    {
        QTest::addColumn<QByteArray>("lib");
        QTest::addColumn<QByteArray>("dcm");
        QTest::addColumn<QString>("dcmKind");
        QTest::addColumn<QString>("reason");
        const QByteArray lib = ReadAll(DataPath("import/kicad/kicad_lib/sparkfun/SparkFun-Fuses.lib"));
        const QByteArray dcm = ReadAll(DataPath("import/kicad/kicad_lib/sparkfun/SparkFun-Fuses.dcm"));
        const QString cutShort = QStringLiteral("The file is cut short: it ends at line ");
        const QString inDcm = QStringLiteral("In the description file \"%1\": ");
        // Adding 7 keeps the first ENDDEF with its newline, so the file ends between two symbols
        // without its closing line.
        QTest::addRow("cut after an ENDDEF") << lib.left(lib.indexOf("ENDDEF\n") + 7) << dcm << "file" << cutShort;
        // The description file is cut 20 bytes after the start of the PPTC_PTH entry, inside that
        // entry.
        QTest::addRow("cut inside the description file")
            << lib << dcm.left(dcm.indexOf("$CMP PPTC_PTH") + 20) << "file" << inDcm + cutShort;
        // Extra blank lines after the closing lines are accepted.
        QTest::addRow("closing lines and blank lines") << lib + "\n\n" << dcm + "\n \n" << "file" << QString();
        QByteArray crlfLib = lib;
        QByteArray crlfDcm = dcm;
        // replace changes its object in place, which is why it works on copies of lib and dcm.
        QTest::addRow("CRLF") << crlfLib.replace("\n", "\r\n") << crlfDcm.replace("\n", "\r\n") << "file" << QString();
        QTest::addRow("no description file") << lib << QByteArray() << "missing" << QString();
        // Root reads any file whatever its mode: a folder of the name stands for one it cannot read.
        QTest::addRow("description file a folder") << lib << QByteArray() << "folder"
                                                   << inDcm + QString::fromLocal8Bit(strerror(EISDIR));
        // strerror gives the text the C library uses for each error, so the expected reasons
        // follow the platform.
        QTest::addRow("description file not readable") << lib << dcm << "mode 0"
                                                       << inDcm + QString::fromLocal8Bit(strerror(EACCES));
        // For a FIFO the dialog gives its own reason instead of a system error text.
        QTest::addRow("description file a FIFO") << lib << QByteArray() << "fifo" << inDcm + "It is not a regular file.";
        // A link is there even when what it names is not.
        QTest::addRow("description file a link to nothing") << lib << QByteArray() << "dangling link"
                                                             << inDcm + QString::fromLocal8Bit(strerror(ENOENT));
        QTest::addRow("description file a link to a readable file") << lib << dcm << "link" << QString();
    }

    // A KiCad library or its description file without its closing line, or a description file that
    // is there but cannot be read, fails with the reason in its row and writes nothing; with both
    // closing lines the library is written with every symbol and description, and without a
    // description file with no descriptions.
    void kicadLibraryAndItsDescriptionFile()
    {
        QFETCH(QByteArray, lib);
        QFETCH(QByteArray, dcm);
        QFETCH(QString, dcmKind);
        QFETCH(QString, reason);
        QTemporaryDir root;
        const QString dcmPath = root.filePath("fuses.dcm");
        QVERIFY(WriteAll(root.filePath("fuses.lib"), lib));
        if (dcmKind == "folder") {
            QVERIFY(QDir().mkdir(dcmPath));
        } else if (dcmKind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(dcmPath).constData(), 0600), 0);
        } else if (dcmKind == "dangling link") {
            // The link names a file in a folder that does not exist.
            QVERIFY(QFile::link(root.filePath("gone/fuses.dcm"), dcmPath));
        } else if (dcmKind == "link") {
            QVERIFY(QDir(root.path()).mkdir("docs") && WriteAll(root.filePath("docs/fuses.dcm"), dcm));
            QVERIFY(QFile::link(root.filePath("docs/fuses.dcm"), dcmPath));
        } else if (dcmKind != "missing") {
            QVERIFY(WriteAll(dcmPath, dcm));
            if (dcmKind == "mode 0") {
                if (geteuid() == 0)
                    QSKIP("root reads a file whatever its mode");
                QVERIFY(QFile::setPermissions(dcmPath, QFile::Permissions()));
            }
        }
        // Fills the description file path into reasons that hold %1; the cut-short reason has none
        // and is left as it is.
        reason.replace("%1", QDir::toNativeSeparators(dcmPath));

        TDlgImportLib dialog({});
        dialog.AddFiles({root.filePath("fuses.lib")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.importButton, Qt::LeftButton);

        QTreeWidgetItem* row = dialog.files->topLevelItem(0);
        const QString toolTip = row->toolTip(TDlgImportLib::ColStatus);
        if (!reason.isEmpty()) {
            QCOMPARE(Status(dialog, 0), QStringLiteral("Error file"));
            QVERIFY(!Checked(dialog, 0));
            QVERIFY2(toolTip.startsWith(reason), qPrintable(toolTip + " | " + reason));
            QCOMPARE(row->toolTip(TDlgImportLib::ColSource), toolTip);
            // A failed row writes no library.
            QVERIFY(QDir(root.path()).entryList({"*.klb"}, QDir::Files).isEmpty());
            return;
        }
        QCOMPARE(Status(dialog, 0), QStringLiteral("Complete"));
        QVERIFY(toolTip.isEmpty());
        auto library = Reload(root.filePath("fuses.klb"));
        QVERIFY(library);
        // Every symbol is written, listed in name order.
        QCOMPARE(library->ComponentNames(), QStringList({"PPTC_HALF-AMP", "PPTC_PTH", "PPTC_THREE-QUARTER-AMP"}));
        for (TComponent* component : library->components) {
            const QString& description = component->description;
            // Descriptions are empty without a description file and come from it otherwise.
            QVERIFY2(dcmKind == "missing" ? description.isEmpty() : description.startsWith("Resettable Fuse PPTC"),
                     qPrintable(component->Name()));
        }
    }

    void missingFootprintsOnlyOfCompletedRows_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("status");
        QTest::addRow("library cut short") << "cut short" << "Error file";
        QTest::addRow("description file a link to nothing") << "dangling description file" << "Error file";
        QTest::addRow("library cannot be written") << "read-only folder" << "Cannot write the library";
    }

    // The footprints a run lists as not found at its end are those of the libraries it wrote: a
    // row that failed wrote nothing that lacks them.
    void missingFootprintsOnlyOfCompletedRows()
    {
        QFETCH(QString, failure);
        QFETCH(QString, status);
        // Builds a one-symbol library whose symbol and footprint reference both carry the given
        // name. No footprint folder is set, so the footprint is always reported missing.
        auto symbolLibrary = [](QString const& footprint) {
            return "EESchema-LIBRARY Version 2.4\n#encoding utf-8\nDEF " + footprint.toUtf8() + " U 0 40 Y Y 1 F N\n"
                   "F0 \"U\" 0 100 50 H V C CNN\nF1 \"" + footprint.toUtf8() + "\" 0 -100 50 H V C CNN\n"
                   "F2 \"Lib:" + footprint.toUtf8() + "\" 0 0 50 H I C CNN\nDRAW\nS -50 50 50 -50 0 1 10 N\n"
                   "X 1 1 -150 0 100 R 50 50 1 1 P\nENDDRAW\nENDDEF\n#End Library\n";
        };
        QTemporaryDir root;
        QVERIFY(WriteAll(root.filePath("done.lib"), symbolLibrary("Of_The_Written")));
        QVERIFY(QDir(root.path()).mkdir("failing"));
        const QString failing = root.filePath("failing/failed.lib");
        QByteArray failed = symbolLibrary("Of_The_Failed");
        if (failure == "cut short")
            failed.chop(QByteArray("#End Library\n").size());
        QVERIFY(WriteAll(failing, failed));
        if (failure == "dangling description file")
            QVERIFY(QFile::link(root.filePath("gone.dcm"), root.filePath("failing/failed.dcm")));
        std::unique_ptr<TReadOnlyFile> readOnly;
        if (failure == "read-only folder") {
            readOnly.reset(new TReadOnlyFile(root.filePath("failing")));
            if (!readOnly->IsSet())
                QSKIP("this file system lets a read-only folder be written");
        }

        TDlgImportLib dialog({});
        // The failing row comes first, so its footprint would head the list if failed rows
        // counted.
        dialog.AddFiles({failing, root.filePath("done.lib")});
        QStringList shownMissing;
        CloseMissingFootprintsLater(&dialog, &shownMissing);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.importButton, Qt::LeftButton);

        QCOMPARE(Status(dialog, 0), status);
        QCOMPARE(Status(dialog, 1), QStringLiteral("Complete"));
        // Only the footprint of the library that was written is listed.
        QCOMPARE(shownMissing, QStringList{"Of_The_Written"});
        QCOMPARE(dialog.missingFootprints, QStringList{"Of_The_Written"});
    }

    // Five copies of one source are imported, and Stop is pressed while the third is processing.
    // The third finishes, and the last two are left untouched.
    void stopDuringTheThirdOfFiveFiles()
    {
        QTemporaryDir root;
        QStringList sources;
        for (QString name : {"a", "b", "c", "d", "e"}) {
            sources << root.filePath(name + ".lbr");
            QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), sources.last()));
        }
        TDlgImportLib dialog({});
        dialog.AddFiles(sources);
        QTreeWidgetItem* third = dialog.files->topLevelItem(2);
        bool pressed = false;
        connect(dialog.files, &QTreeWidget::itemChanged, this, [&](QTreeWidgetItem* item, int column) {
            // pressed makes the click happen once, on the third row's change to Processing.
            if (item == third && column == TDlgImportLib::ColStatus && item->text(column) == "Processing" && !pressed) {
                pressed = true;
                QCOMPARE(dialog.importButton->text(), QStringLiteral("Stop"));
                QVERIFY(!dialog.closeButton->isEnabled());
                // Delivered by the event loop the import runs for the row.
                QMetaObject::invokeMethod(dialog.importButton, "click", Qt::QueuedConnection);
            }
        });
        dialog.slotImport();
        QVERIFY(pressed);
        QCOMPARE(Status(dialog, 0), QStringLiteral("Complete"));
        QCOMPARE(Status(dialog, 1), QStringLiteral("Complete"));
        QCOMPARE(Status(dialog, 2), QStringLiteral("Complete"));
        QCOMPARE(Status(dialog, 3), QStringLiteral("Ready to import"));
        QCOMPARE(Status(dialog, 4), QStringLiteral("Ready to import"));
        // Without a destination the targets lie beside the sources, and the fourth was never
        // written.
        QVERIFY(!QFileInfo::exists(root.filePath("d.klb")));
        QCOMPARE(dialog.importButton->text(), QStringLiteral("Import"));
        QVERIFY(dialog.closeButton->isEnabled() && dialog.addFilesButton->isEnabled());
        // After stopping, the dialog is out of its run state, with Import, Close and Add files
        // usable again.
        QVERIFY(!dialog.importing);
    }

    // An existing library with the target name is kept. Two rows of the same source get the
    // numbered names _1 and _2, which the status and tool tip report.
    void existingLibraryNeverOverwritten()
    {
        QTemporaryDir root;
        const QString source = root.filePath("fixture.lbr");
        QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), source));
        {
            QFile existing(root.filePath("fixture.klb"));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("kept");
        }
        TDlgImportLib dialog({});
        dialog.AddFiles({source, source});
        dialog.openAfter->setChecked(true);
        dialog.slotImport();

        QCOMPARE(ReadAll(root.filePath("fixture.klb")), QByteArray("kept"));
        QCOMPARE(Target(dialog, 0), root.filePath("fixture_1.klb"));
        QCOMPARE(Target(dialog, 1), root.filePath("fixture_2.klb"));
        QCOMPARE(Status(dialog, 0), QStringLiteral("Complete, written as \"fixture_1.klb\""));
        QCOMPARE(Status(dialog, 1), QStringLiteral("Complete, written as \"fixture_2.klb\""));
        QVERIFY(dialog.files->topLevelItem(1)->toolTip(TDlgImportLib::ColStatus).contains("fixture_2.klb"));
        QCOMPARE(dialog.ImportedLibraryPaths(), QStringList({Target(dialog, 0), Target(dialog, 1)}));
        QVERIFY(Reload(Target(dialog, 0)) && Reload(Target(dialog, 1)));

        // A second run re-imports each row over its own file and makes no further copies.
        const QByteArray first = ReadAll(Target(dialog, 0));
        // The second run reuses each row's own target and writes identical bytes, making no _3.
        dialog.slotImport();
        QCOMPARE(Target(dialog, 0), root.filePath("fixture_1.klb"));
        QCOMPARE(Target(dialog, 1), root.filePath("fixture_2.klb"));
        QCOMPARE(ReadAll(Target(dialog, 0)), first);
        QVERIFY(!QFileInfo::exists(root.filePath("fixture_3.klb")));
    }

    // openAfter must be set both at the end of the run and when the list is asked for; the
    // missing.lbr row adds nothing.
    void reopenListNamesTheWrittenFiles()
    {
        QTemporaryDir root;
        QVERIFY(CopyTo(DataPath("import/eagle/fixture.lbr"), root.filePath("good.lbr")));
        QTemporaryDir out;
        TDlgImportLib dialog({});
        dialog.AddFiles({root.filePath("good.lbr"), root.filePath("missing.lbr")});
        dialog.destination->setText(out.path());
        dialog.slotImport();
        // Not asked for at the end of that run: nothing to open, even when asked for afterwards.
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());
        dialog.openAfter->setChecked(true);
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());

        dialog.slotImport();
        const QStringList paths = dialog.ImportedLibraryPaths();
        // The sub-folder is the name of the temporary folder that holds the source.
        QCOMPARE(paths, QStringList{out.filePath(QFileInfo(root.path()).fileName() + "/good.klb")});
        for (QString const& path : paths)
            QVERIFY(QFileInfo::exists(path));
        dialog.openAfter->setChecked(false);
        QVERIFY(dialog.ImportedLibraryPaths().isEmpty());
    }

    // Start walks the folder. Only .lbr and .lia files become rows, deeper ones first, each ready
    // and checked. The link back up the tree adds no rows twice.
    void folderRowsDeeperFirstAndFootprintFiles()
    {
        QTemporaryDir root;
        for (QString name : {"top.lbr", "top.txt", "deep/inner.lia", "deep/fp/a.pretty/x.kicad_mod",
                                    "deep/fp/b/y.kicad_mod", "deep/fp/b/z.txt"}) {
            QVERIFY(QDir().mkpath(QFileInfo(root.filePath(name)).absolutePath()));
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A link back up the tree is walked once.
        QVERIFY(QFile::link(root.path(), root.filePath("deep/loop")));
        TDlgImportLib dialog({});
        dialog.Start(QDir(root.path()));
        QCOMPARE(dialog.files->topLevelItemCount(), 2);
        QCOMPARE(dialog.files->topLevelItem(0)->text(TDlgImportLib::ColSource), root.filePath("deep/inner.lia"));
        QCOMPARE(dialog.files->topLevelItem(1)->text(TDlgImportLib::ColSource), root.filePath("top.lbr"));
        QCOMPARE(Status(dialog, 0), QStringLiteral("Ready to import"));
        QVERIFY(Checked(dialog, 1));

        // Every .kicad_mod file counts, at any depth and inside a .pretty folder or not, while
        // other files do not: two here.
        dialog.SetFootprintFolder(root.filePath("deep/fp"));
        QCOMPARE(dialog.footprintFiles.size(), 2);
        QCOMPARE(dialog.footprints->text(), QDir::toNativeSeparators(root.filePath("deep/fp")) + "   [finded 2]");
    }

    // Delete removes the current row only while no run is in progress; importing is set by hand to
    // stand for a run.
    void keysDuringAndOutsideARun()
    {
        TDlgImportLib dialog({});
        dialog.AddFiles({"/x/a.lbr", "/x/b.lbr"});
        dialog.files->setCurrentItem(dialog.files->topLevelItem(0));
        dialog.importing = true;
        QTest::keyClick(&dialog, Qt::Key_Delete);
        QCOMPARE(dialog.files->topLevelItemCount(), 2);
        dialog.importing = false;
        QTest::keyClick(&dialog, Qt::Key_Delete);
        QCOMPARE(dialog.files->topLevelItemCount(), 1);
        QCOMPARE(dialog.files->topLevelItem(0)->text(TDlgImportLib::ColSource), QStringLiteral("/x/b.lbr"));
    }

    // refDes and width are enabled by their check boxes. Assembly and courtyard start checked and
    // the width starts at 0.35. The RefDes validator refuses a digit and accepts letters.
    void enablingCheckBoxes()
    {
        TDlgImportLib dialog({});
        QVERIFY(!dialog.refDes->isEnabled() && !dialog.width->isEnabled());
        dialog.setRefDes->setChecked(true);
        dialog.fixedWidth->setChecked(true);
        QVERIFY(dialog.refDes->isEnabled() && dialog.width->isEnabled());
        QVERIFY(dialog.addAssembly->isChecked() && dialog.addCourtyard->isChecked());
        QCOMPARE(dialog.width->value(), 0.35);
        int pos = 0;
        QString digits = "R1";
        QCOMPARE(dialog.refDes->validator()->validate(digits, pos), QValidator::Invalid);
        QString letters = "Rx";
        QCOMPARE(dialog.refDes->validator()->validate(letters, pos), QValidator::Acceptable);
    }
};

QTEST_MAIN(TestDlgImportLib)
#include "tst_dlgImportLib.moc"
