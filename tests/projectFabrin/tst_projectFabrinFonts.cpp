// Sheets and the board opened in the project program show their texts in the project's fonts,
// not in the default fonts of the settings nor in those of an empty text: each pin's name and
// number where the copy dialog's preview puts them and never over each other, reference
// designators, values and port names in their fonts, packages made by the synchronisation too;
// and viewing changes no file, nor what a save or the autosave writes.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "objects/project/TBoard.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelItem.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "platform/tools/SceneItems.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/ApplicationFonts.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/PinTexts.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestHome.h"

#include "bench/project/ProjectGenerator.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace MainWindowTabs;

namespace {

constexpr double mm = ProjectGenerator::mm;

// The fonts the projects keep where they differ from the defaults of a new project: the ports'
// fonts tell the three families apart.
QMap<QString, QString> const projectFonts{
    {QStringLiteral("PortPower"), QStringLiteral("TrueType, GOST Type B, 9, bold")},
    {QStringLiteral("PortGround"), QStringLiteral("TrueType, GOST Type B, 8")},
    {QStringLiteral("PortSignal"), QStringLiteral("TrueType, GOST Type B, 11, italic")},
};

// The library of a file of the test data, read by the reader of its kind; "generated:n" is one
// component "CONN<n>" of n pins at 2.54 mm in one column. Null when it did not read.
std::unique_ptr<TLibrary> SourceLibrary(QString const& source)
{
    if (source.startsWith(QLatin1String("generated:"))) {
        std::unique_ptr<TLibrary> library(new TLibrary(QString()));
        const int pins = source.mid(10).toInt();
        ProjectGenerator::MakeComponent(*library, QStringLiteral("CONN%1").arg(pins), pins, false);
        return library;
    }
    const QString path = QStringLiteral(SELVANE_TEST_DATA "/") + source;
    if (source.endsWith(QLatin1String(".klb"))) {
        std::unique_ptr<TLibrary> library(new TLibrary(path));
        return library->LoadFromFile() ? std::move(library) : nullptr;
    }
    if (source.endsWith(QLatin1String(".lbr"))) {
        TParserEagleLibrary parser;
        parser.CreateLibrary(QString());
        parser.ParseFile(path);
        return std::unique_ptr<TLibrary>(parser.TakeLibrary());
    }
    if (source.endsWith(QLatin1String(".lib"))) {
        TParserKicadLibrary parser;
        parser.ParseFile(path);
        return std::unique_ptr<TLibrary>(parser.TakeLibrary());
    }
    TParserPcadLibrary parser;
    parser.ParseFile(path);
    return std::unique_ptr<TLibrary>(parser.TakeLibrary());
}

// Writes "<folder>/<name>.kpr" of one sheet on which every part of each listed component of the
// source library stands once, side by side, with a supply, a ground and a signal port; with
// `packages` its board holds the package of each component that has one, as the synchronisation
// would make it, else the board is empty. The project keeps the fonts above. Empty when it could
// not be written.
QString WriteProject(QString const& folder, QString const& name, QString const& source, QStringList const& components,
                     bool packages)
{
    const std::unique_ptr<TLibrary> library = SourceLibrary(source);
    if (!library)
        return QString();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".kpr");
    TProject project(path);
    for (auto it = projectFonts.cbegin(); it != projectFonts.cend(); ++it)
        project.fonts.insert(it.key(), it.value());
    TSchPage* sheet = project.CreateSchPage(QStringLiteral("Sheet1"), QSize(420, 297));
    TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
    QList<TGraphicsItem*> boardItems;
    QHash<QString, int> numbers;
    double x = 0;
    for (QString const& componentName : components) {
        TComponent const* found = library->FindComponent(componentName);
        if (!found)
            return QString();
        const QString package = found->PackageNames().value(0);
        if (!project.cacheLibrary->FindComponent(componentName))
            project.cacheLibrary->AddComponent(new TComponent(*found), false);
        if (!package.isEmpty() && !project.cacheLibrary->FindPackage(package))
            project.cacheLibrary->AddPackage(new TPackage(*library->FindPackage(package)), false);
        TComponent* component = project.cacheLibrary->FindComponent(componentName);
        quint16 id = 0;
        TCmpModelItem* record = project.schematic->cmpModel->AddComponent(component, package, &id, 0);
        if (!record)
            return QString();
        const QString refDes = component->refDes + QString::number(++numbers[component->refDes]);
        project.schematic->cmpModel->SetComponentRefDes(id, refDes);
        TGraphicsPartItem* first = nullptr;
        for (TPart* part : component->parts) {
            TGraphicsPartItem* item = part->CreatePartItem();
            item->componentName = componentName;
            item->componentId = id;
            item->packageName = package;
            item->SetRefDes(refDes);
            // Moved as the user moves it: with its reference designator and value.
            item->Move(QPointF(x, 0));
            x += item->childrenBoundingRect().width() + 20 * mm;
            sheet->items << item;
            if (!first)
                first = item;
        }
        TPackage const* footprint = project.cacheLibrary->FindPackage(package);
        if (packages && footprint) {
            TGraphicsPackageItem* placed = footprint->CreatePackageItem(first);
            // Placed by hand, with its texts: the packer leaves it where it is.
            placed->Move(QPointF(boardItems.size() * 12 * mm, 0));
            boardItems << placed;
        }
    }
    for (int symbol : {TGraphicsPortItem::SymbolS1, TGraphicsPortItem::SymbolG1, TGraphicsPortItem::SymbolP1}) {
        auto* port = new TGraphicsPortItem(nullptr);
        port->SetPortSymbol(symbol);
        port->setPos(x, -30 * mm + symbol * mm);
        port->SetName(symbol >= TGraphicsPortItem::SymbolS1 ? QStringLiteral("+5V")
                      : symbol >= TGraphicsPortItem::SymbolG1 ? QStringLiteral("GND")
                                                             : QStringLiteral("IN"));
        // Where the user would have dragged it: clear of the symbol, whatever its font.
        port->nameText->setPos(port->pos() + QPointF(15 * mm, 0));
        sheet->items << port;
    }
    sheet->CreateItemDefines(sheet->items);
    board->CreateItemDefines(boardItems);
    qDeleteAll(boardItems);
    project.sync = 1;
    return project.SaveProject(true, false) ? path : QString();
}

// The project's font of that key, as the program reads it from the project file.
TFont ProjectFont(TProject* project, char const* key)
{
    return TFont(project->fonts.value(QLatin1String(key)));
}

// The part of the project's library cache that the part item shows.
TPart const* LibraryPart(TProject* project, TGraphicsPartItem const* item)
{
    TComponent const* component = project->cacheLibrary->FindComponent(item->componentName);
    return component ? component->PartAt(qMax(1, int(item->partNumber)) - 1) : nullptr;
}

QList<TGraphicsItem*> Shown(TWorkspace* view, int type)
{
    QList<TGraphicsItem*> items;
    for (TGraphicsItem* item : SceneTopItems(view))
        if (item->type() == type)
            items << item;
    return items;
}

// The box a drawn text covers on the scene.
QRectF SceneBox(TGraphicsTextItem const* text)
{
    return text->mapRectToScene(text->bound);
}

} // namespace

class TestProjectFabrinFonts : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<QTemporaryDir> dir;

    // The project "amp" written by WriteProject in the test's folder; then the default fonts of
    // the settings become others, which its sheets and board must not take. Empty when not written.
    QString WriteWithOtherDefaults(QString const& source, QStringList const& components, bool packages) const
    {
        const QString path = WriteProject(dir->path(), "amp", source, components, packages);
        for (char const* key : {"PinName", "PinNum", "RefDesSch", "ValueSch", "PortPower", "PortGround", "PortSignal",
                                "RefDesPcb", "ValuePcb", "PadName", "PadNum"})
            TSettings::Store()->setValue(QStringLiteral("Commons/Fonts/") + QLatin1String(key),
                                         QStringLiteral("TrueType, DejaVu Serif, 15, bold"));
        return path;
    }

    // Every part on the sheet the editor shows: its pins' names and numbers placed as the preview
    // places them in the project's pin fonts, never over each other, and its reference designator
    // and value in the project's fonts.
    static void CheckSheet(TProject* project, TSchematicEditor* editor, int expectedParts)
    {
        const TFont nameFont = ProjectFont(project, "PinName");
        const TFont numberFont = ProjectFont(project, "PinNum");
        const QList<TGraphicsItem*> parts = Shown(editor->workspace, Selvane::ItemPart);
        QCOMPARE(parts.size(), expectedParts);
        for (TGraphicsItem* item : parts) {
            auto* part = static_cast<TGraphicsPartItem*>(item);
            const QString which = part->componentName + QLatin1Char(' ') + part->refDes;
            const QList<TGraphicsPinItem*> pins = part->PinItems();
            QVERIFY2(!pins.isEmpty(), qPrintable(which));
            TPart const* libraryPart = LibraryPart(project, part);
            QVERIFY2(libraryPart, qPrintable(which));
            QStringList problems = PinTexts::OtherFonts(pins, nameFont, numberFont);
            QVERIFY2(problems.isEmpty(), qPrintable(which + ", fonts:\n" + problems.join('\n')));
            problems = PinTexts::DifferencesFromPreview(pins, *libraryPart, nameFont, numberFont);
            QVERIFY2(problems.isEmpty(), qPrintable(which + ", placed otherwise than in the preview:\n" + problems.join('\n')));
            problems = PinTexts::Overlaps(pins);
            QVERIFY2(problems.isEmpty(), qPrintable(which + ", name over number:\n" + problems.join('\n')));
            if (part->refDesText)
                QCOMPARE(part->refDesText->font.toString(), ProjectFont(project, "RefDesSch").toString());
            if (part->valueText)
                QCOMPARE(part->valueText->font.toString(), ProjectFont(project, "ValueSch").toString());
        }
        for (TGraphicsItem* item : Shown(editor->workspace, Selvane::ItemPort)) {
            auto* port = static_cast<TGraphicsPortItem*>(item);
            char const* key = port->PortType() == TGraphicsPortItem::FamilySupply   ? "PortPower"
                              : port->PortType() == TGraphicsPortItem::FamilyGround ? "PortGround"
                                                                                    : "PortSignal";
            QVERIFY2(port->nameText->font.toString() == ProjectFont(project, key).toString(),
                     qPrintable(port->Net() + ": " + port->nameText->font.toString()));
        }
    }

    // Every package on the board the editor shows: its reference designator and value in the
    // project's fonts and, where shown and `clear` (the footprint leaves them room), clear of its
    // pads; its pads' numbers and names in the project's pad fonts, each number clear of its name.
    static void CheckBoard(TProject* project, TBoardEditor* editor, int expectedPackages, bool clear)
    {
        const QList<TGraphicsItem*> packages = Shown(editor->workspace, Selvane::ItemPackage);
        QCOMPARE(packages.size(), expectedPackages);
        for (TGraphicsItem* item : packages) {
            auto* package = static_cast<TGraphicsPackageItem*>(item);
            const QString which = package->packageName + QLatin1Char(' ') + package->refDes;
            QVERIFY2(package->refDesText && package->valueText, qPrintable(which));
            QCOMPARE(package->refDesText->font.toString(), ProjectFont(project, "RefDesPcb").toString());
            QCOMPARE(package->valueText->font.toString(), ProjectFont(project, "ValuePcb").toString());
            QVERIFY2(!SceneBox(package->refDesText).isEmpty(), qPrintable(which));
            for (TGraphicsPadItem* pad : package->PadItems(true)) {
                QCOMPARE(pad->numberFont.font.family(), ProjectFont(project, "PadNum").font.family());
                QCOMPARE(pad->nameFont.font.family(), ProjectFont(project, "PadName").font.family());
                const QRectF padBox = pad->mapRectToScene(pad->rect);
                for (TGraphicsLinkedTextItem const* text : {package->refDesText, package->valueText})
                    if (clear && text->isVisible())
                        QVERIFY2(!SceneBox(text).intersects(padBox),
                                 qPrintable(QStringLiteral("%1: \"%2\" %3 over pad %4 %5")
                                                .arg(which, text->text, PinTexts::RectText(SceneBox(text)), pad->number,
                                                     PinTexts::RectText(padBox))));
                if (!pad->name.isEmpty()) {
                    const QRectF number = pad->numberPath.boundingRect();
                    const QRectF name = pad->namePath.boundingRect();
                    QVERIFY2(!number.intersects(name), qPrintable(which + " pad " + pad->number));
                }
            }
        }
    }

    // Opens the project as the user does and double-clicks the tree's node of that name, which
    // opens the sheet and the board of the synchronised project side by side; null with a failed
    // check when either editor is missing.
    static TProject* OpenFromTree(TProjectFabrin& window, QString const& path, QString const& node)
    {
        window.SetLibModel(nullptr);
        TProject* project = window.OpenProject(path);
        [&] {
            QVERIFY(project);
            QVERIFY(ShowActive(window));
            DoubleClickNode(window, node);
            QVERIFY(TabEditor<TSchematicEditor>(window) && TabEditor<TBoardEditor>(window));
        }();
        return QTest::currentTestFailed() ? nullptr : project;
    }

private slots:
    void initTestCase()
    {
        TSettings::Store()->setValue("Commons/CheckUpdate", false);
        // The board's texts are drawn in the suite's vector fonts.
        QVERIFY(ApplicationFonts::Load());
    }

    void init()
    {
        TSettings::Store()->remove("Commons/Fonts");
        TSettings::Store()->remove("ProjectFabrin/Session");
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        TSettings::Store()->remove("Commons/Fonts");
    }

    // The sheet opened with a double click in the project tree, and with it the board of the
    // synchronised project, as the user opens them; then nothing written differs.
    void sheetAndBoardShowTheProjectFonts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<int>("parts");
        QTest::addRow("op-amp and resistors") << "library/hand.klb" << QStringList{"LM358", "R", "R", "R", "R"} << 6;
        QTest::addRow("28 pins at 2.54 mm") << "generated:28" << QStringList{"CONN28"} << 1;
        QTest::addRow("KiCad") << "import/kicad/kicad_lib/kicad/Amplifier_Operational.lib" << QStringList{"LM2904"} << 3;
        QTest::addRow("Eagle") << "import/eagle/SparkFun-FreqCtrl.lbr" << QStringList{"DS1307SO8"} << 1;
        QTest::addRow("P-CAD") << "import/pcad/altium_tools-soc.lia" << QStringList{"SOC"} << 14;
    }
    void sheetAndBoardShowTheProjectFonts()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, components);
        QFETCH(int, parts);
        const QString path = WriteWithOtherDefaults(source, components, true);
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = ProjectFiles(dir->path(), "amp");

        // Nothing asks; should a check fail, the window's closing is answered.
        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        TProject* project = OpenFromTree(window, path, "Sheet1");
        QVERIFY(project);
        auto* sheet = TabEditor<TSchematicEditor>(window);
        auto* board = TabEditor<TBoardEditor>(window);
        CheckSheet(project, sheet, parts);
        // The footprints of the suite's own library leave their texts room; a foreign one may not.
        const bool native = source.endsWith(".klb");
        CheckBoard(project, board, Shown(board->workspace, Selvane::ItemPackage).size(), native);
        if (QTest::currentTestFailed())
            return;
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QVERIFY(!PinTexts::SavePicture(sheet->workspace, "projectFabrin-fonts-sheet-" + row).isNull());
        TGraphicsItem const* first = Shown(sheet->workspace, Selvane::ItemPart).first();
        const QRectF firstPart = first->mapRectToScene(first->childrenBoundingRect());
        QVERIFY(!PinTexts::SavePicture(sheet->workspace, "projectFabrin-fonts-part-" + row, firstPart).isNull());
        if (native)
            QVERIFY(!PinTexts::SavePicture(board->workspace, "projectFabrin-fonts-board-" + row).isNull());

        // Viewing is no change: nothing to save, no file touched; a save and the autosave write
        // the same bytes.
        QVERIFY(!sheet->hasChanges && !board->hasChanges);
        QVERIFY(!window.HasUnsavedChanges(project));
        QCOMPARE(ProjectFiles(dir->path(), "amp"), before);
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(dir->path(), "amp_bkp"), before);
        QVERIFY(project->SaveProject(true, false));
        QCOMPARE(ProjectFiles(dir->path(), "amp"), before);
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Opening the board of a synchronised project whose board lacks the packages makes them, in
    // the project's fonts; the board shown from the tree first, the sheet beside it.
    void packagesMadeBySynchronisationShowTheProjectFonts()
    {
        const QString path = WriteWithOtherDefaults("library/hand.klb", {"LM358", "R", "R"}, false);
        QVERIFY(!path.isEmpty());
        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        TProject* project = OpenFromTree(window, path, "PCB");
        QVERIFY(project);
        auto* board = TabEditor<TBoardEditor>(window);
        auto* sheet = TabEditor<TSchematicEditor>(window);
        CheckBoard(project, board, 3, true);
        CheckSheet(project, sheet, 4);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!PinTexts::SavePicture(board->workspace, "projectFabrin-fonts-board-synchronised").isNull());
        // The packages made are a change, which the closing window's question drops.
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    TApplication app(argc, argv);
    TestProjectFabrinFonts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinFonts.moc"
