// Every item of a sheet or a board opened in the project program can be brought into view,
// however far from the origin it lies: Zoom to all shows each item with its texts, and the
// scroll bars reach each one, packages made by the synchronisation too. Viewing changes no file.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "objects/project/TBoard.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/ApplicationFonts.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/ViewReach.h"

#include "bench/project/ProjectGenerator.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowTabs;

namespace {

constexpr double mm = ProjectGenerator::mm;

// A component of the test library placed on the sheet at a point in millimetres (Y up, as the
// sheet's frame reaches upwards from the origin) and, unless `onBoard` is false, its package on
// the board at a point in millimetres.
struct Placed {
    QString component;
    QPointF sheetAt;
    bool onBoard;
    QPointF boardAt;
};

// Writes "<folder>/far.kpr": an A0 sheet "Sheet1" of the placed components of the test library
// and a board of the packages of those placed on it; the project is synchronised, so that
// opening it makes the other packages. Empty when it could not be written.
QString WriteFarProject(QString const& folder, QList<Placed> const& placed)
{
    TLibrary library(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"));
    if (!library.LoadFromFile())
        return QString();
    const QString path = folder + QStringLiteral("/far.kpr");
    TProject project(path);
    TSchPage* sheet = project.CreateSchPage(QStringLiteral("Sheet1"), QSize(1189, 841));
    TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
    QList<TGraphicsItem*> boardItems;
    int number = 0;
    for (Placed const& one : placed) {
        TComponent const* found = library.FindComponent(one.component);
        if (!found)
            return QString();
        const QString package = found->PackageNames().value(0);
        if (!project.cacheLibrary->FindComponent(one.component))
            project.cacheLibrary->AddComponent(new TComponent(*found), false);
        if (!project.cacheLibrary->FindPackage(package))
            project.cacheLibrary->AddPackage(new TPackage(*library.FindPackage(package)), false);
        TComponent* component = project.cacheLibrary->FindComponent(one.component);
        quint16 id = 0;
        if (!project.schematic->cmpModel->AddComponent(component, package, &id, 0))
            return QString();
        const QString refDes = component->refDes + QString::number(++number);
        project.schematic->cmpModel->SetComponentRefDes(id, refDes);
        TGraphicsPartItem* first = nullptr;
        QPointF at(one.sheetAt.x() * mm, -one.sheetAt.y() * mm);
        for (TPart* part : component->parts) {
            TGraphicsPartItem* item = part->CreatePartItem();
            item->componentName = one.component;
            item->componentId = id;
            item->packageName = package;
            item->SetRefDes(refDes);
            item->Move(at);
            at += QPointF(0, 40 * mm);
            sheet->items << item;
            if (!first)
                first = item;
        }
        if (one.onBoard) {
            TGraphicsPackageItem* item = project.cacheLibrary->FindPackage(package)->CreatePackageItem(first);
            item->Move(QPointF(one.boardAt.x() * mm, -one.boardAt.y() * mm));
            boardItems << item;
        }
    }
    sheet->CreateItemDefines(sheet->items);
    board->CreateItemDefines(boardItems);
    qDeleteAll(boardItems);
    project.sync = 1;
    return project.SaveProject(true, false) ? path : QString();
}

// Writes "<folder>/sync.kpr": a synchronised project of many components on one sheet "Sync"
// and an empty board, which the synchronisation fills with their packages.
QString WriteSyncProject(QString const& folder)
{
    const QString path = folder + QStringLiteral("/sync.kpr");
    TProject project(path);
    TSchPage* page = ProjectGenerator::FillSyncProject(project, 30, 7);
    page->CreateItemDefines(page->items);
    // The component table names what the project's library keeps; ids in the parts' order.
    for (TComponent* component : project.cacheLibrary->components) {
        quint16 id = 0;
        if (!project.schematic->cmpModel->AddComponent(component, component->PackageNames().value(0), &id, 0))
            return QString();
    }
    project.CreateBoard(QStringLiteral("PCB"));
    project.sync = 1;
    return project.SaveProject(true, false) ? path : QString();
}

} // namespace

class TestProjectFabrinView : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<QTemporaryDir> dir;

    // The generated project (as `benchProject --write gen.kpr 2 8` writes it) opened and the
    // sheet or the board double-clicked; its editor as its tab shows it.
    TAbstractEditor* OpenGenerated(TProjectFabrin& window, QString const& node)
    {
        const QString path = dir->filePath("gen.kpr");
        if (!ProjectGenerator::WriteProject(path, 2, 8, 8, 1) || !OpenNode(window, path, node))
            return nullptr;
        TAbstractEditor* editor = node == "PCB" ? static_cast<TAbstractEditor*>(TabEditor<TBoardEditor>(window))
                                                : TabEditor<TSchematicEditor>(window);
        if (!editor)
            return nullptr;
        for (QMdiSubWindow* tab : Tabs(window))
            if (tab->widget() == editor)
                window.mdiArea->setActiveSubWindow(tab);
        if (!QTest::qWaitFor([editor] { return editor->isVisible(); }))
            return nullptr;
        // What the event loop does after opening, as it does for the user.
        QTest::qWait(50);
        return editor;
    }

    // The editor's every item is reached by its scroll bars when zoomed in, and lies with its
    // texts inside the view after Zoom to all, both run as the user runs them from the View menu.
    static void CheckReach(TAbstractEditor* editor, QString const& which)
    {
        TWorkspace* view = editor->workspace;
        QVERIFY2(!ViewReach::DrawnItems(view, true).isEmpty(), qPrintable(which));
        for (int i = 0; i < 6; ++i)
            QVERIFY(ViewReach::Trigger(editor, "Zoom in"));
        QStringList problems = ViewReach::Unreachable(view);
        QVERIFY2(problems.isEmpty(), qPrintable(which + ", not reached by scrolling:\n" + problems.join('\n')));
        QVERIFY(ViewReach::Trigger(editor, "Zoom to all"));
        problems = ViewReach::OutsideView(view);
        QVERIFY2(problems.isEmpty(), qPrintable(which + ", outside the view after Zoom to all:\n" + problems.join('\n')));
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
        TSettings::Store()->remove("ProjectFabrin/Session");
        dir.reset(new QTemporaryDir);
        QVERIFY(dir->isValid());
    }

    // The project opened as the user opens it and the sheet or the board double-clicked in the
    // tree; every editor that opens (the partner of a synchronised project too) shows each item.
    void everyItemCanBeBroughtIntoView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("editors");
        QTest::addRow("A0 sheet, parts far out, packages made by the synchronisation")
            << "far" << "Sheet1" << 2;
        QTest::addRow("board with a package at 400 mm opened first") << "far" << "PCB" << 2;
        QTest::addRow("generated project, first sheet") << "generated" << "Sheet1" << 1;
        QTest::addRow("generated project, board") << "generated" << "PCB" << 1;
        QTest::addRow("many packages made by the synchronisation") << "sync" << "Sync" << 2;
    }
    void everyItemCanBeBroughtIntoView()
    {
        QFETCH(QString, kind);
        QFETCH(QString, node);
        QFETCH(int, editors);
        QString path;
        if (kind == "far") {
            // A part at 300 mm and the others beyond, up to the A0 frame's far corner; on the
            // board a package at 400 mm and one beside the origin, the rest left to the
            // synchronisation.
            path = WriteFarProject(dir->path(), {{"LM358", {300, 100}, true, {400, 30}},
                                                 {"R", {650, 420}, true, {-20, -10}},
                                                 {"R", {1150, 800}, false, {}},
                                                 {"LM358", {20, 20}, false, {}}});
        } else if (kind == "generated") {
            // As `benchProject --write gen.kpr 2 8` writes it.
            path = dir->filePath("gen.kpr");
            QVERIFY(ProjectGenerator::WriteProject(path, 2, 8, 8, 1));
        } else {
            path = WriteSyncProject(dir->path());
        }
        QVERIFY(!path.isEmpty());
        const QString base = QFileInfo(path).completeBaseName();
        const QMap<QString, QByteArray> before = ProjectFiles(dir->path(), base);

        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        QVERIFY(OpenNode(window, path, node));
        QCOMPARE(Tabs(window).size(), editors);
        // What the event loop does after opening, as it does for the user.
        QTest::qWait(50);

        for (QMdiSubWindow* tab : Tabs(window)) {
            auto* editor = qobject_cast<TAbstractEditor*>(tab->widget());
            QVERIFY(editor);
            // Each editor as its tab shows it.
            window.mdiArea->setActiveSubWindow(tab);
            QTRY_VERIFY(editor->isVisible());
            const QString which = editor->windowTitle();
            CheckReach(editor, which);
            if (QTest::currentTestFailed())
                return;
            const QString row = QString::fromLatin1(QTest::currentDataTag()).section(',', 0, 0).replace(' ', '-');
            const QString name = QStringLiteral("projectFabrin-view-%1-%2")
                                     .arg(row, qobject_cast<TBoardEditor*>(editor) ? "board" : "sheet");
            QVERIFY(!ViewReach::SaveView(editor->workspace, name).isNull());
        }
        // Viewing writes nothing; the packages the synchronisation made are a change of the
        // open editors, which the closing window's question drops.
        QCOMPARE(ProjectFiles(dir->path(), base), before);
    }

    // Zoom in and Zoom out from the View menu after Zoom to all of documents metres across go
    // the way they are named at every scale: Zoom out never shows the document larger and goes
    // down to the smallest scale, Zoom in always shows it larger. A document Zoom to all leaves
    // at 100 % steps to 125 % and 75 %. The far part or package lies at the point given, in
    // millimetres, the others beside the origin.
    void zoomStepsGoTheWayTheyAreNamed_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QPointF>("far");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("fits");
        QTest::newRow("sheet, about 8 %") << "Sheet1" << QPointF(400, 200) << 6 << 9 << true;
        QTest::newRow("sheet, about 3 %") << "Sheet1" << QPointF(900, 400) << 2 << 4 << true;
        QTest::newRow("sheet, about 1 %") << "Sheet1" << QPointF(2100, 1000) << 1 << 1 << true;
        QTest::newRow("board, about 1 %") << "PCB" << QPointF(-2100, 1000) << 1 << 1 << true;
        // Shown at the smallest scale as far as it reaches, not left at the scale it had.
        QTest::newRow("board too large for 1 %") << "PCB" << QPointF(30000, 20000) << 1 << 1 << false;
        QTest::newRow("empty sheet at 100 %") << "Sheet1" << QPointF() << 100 << 100 << true;
    }
    void zoomStepsGoTheWayTheyAreNamed()
    {
        QFETCH(QString, node);
        QFETCH(QPointF, far);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, fits);
        QList<Placed> placed;
        if (!far.isNull()) {
            const bool sheet = node != "PCB";
            placed = {{"R", {0, 0}, true, {0, 0}}, {"R", sheet ? far : QPointF(20, 20), true, sheet ? QPointF(20, 20) : far}};
        }
        const QString path = WriteFarProject(dir->path(), placed);
        QVERIFY(!path.isEmpty());
        for (const bool in : {false, true}) {
            TBoxAnswerer answerer(QMessageBox::No);
            TProjectFabrin window;
            QVERIFY(OpenNode(window, path, node));
            TAbstractEditor* editor = node == "PCB" ? static_cast<TAbstractEditor*>(TabEditor<TBoardEditor>(window))
                                                    : TabEditor<TSchematicEditor>(window);
            QVERIFY(editor);
            for (QMdiSubWindow* tab : Tabs(window))
                if (tab->widget() == editor)
                    window.mdiArea->setActiveSubWindow(tab);
            QTRY_VERIFY(editor->isVisible());
            QTest::qWait(50);
            TWorkspace* view = editor->workspace;
            const auto percent = [view] { return qRound(view->scale * 100); };
            QVERIFY(ViewReach::Trigger(editor, "Zoom to all"));
            const int fitted = percent();
            QVERIFY2(fitted >= lowest && fitted <= highest, qPrintable(QString::number(fitted)));
            if (fits) {
                const QStringList problems = ViewReach::OutsideView(view);
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            }
            if (fitted == 100) {
                QVERIFY(ViewReach::Trigger(editor, in ? "Zoom in" : "Zoom out"));
                QCOMPARE(percent(), in ? 125 : 75);
            }
            // From 10 % down to 1 % takes seven steps.
            int before = percent();
            for (int step = 0; step < 8; ++step) {
                QVERIFY(ViewReach::Trigger(editor, in ? "Zoom in" : "Zoom out"));
                const QString went = QStringLiteral("from %1 to %2").arg(before).arg(percent());
                if (in)
                    QVERIFY2(percent() > before, qPrintable("Zoom in " + went));
                else
                    QVERIFY2(percent() < before || (before == TWorkspace::MinZoomPercent && percent() == before),
                             qPrintable("Zoom out " + went));
                before = percent();
            }
            if (!in && fitted <= 10)
                QCOMPARE(percent(), int(TWorkspace::MinZoomPercent));
        }
    }

    // Zoom to all from the View menu gives one view of a sheet or a board of the generated
    // project (as `benchProject --write gen.kpr 2 8` writes it), whatever scale the view had.
    void zoomToAllGivesOneViewFromAnyScale_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addRow("sheet") << "Sheet1";
        QTest::addRow("board") << "PCB";
    }
    void zoomToAllGivesOneViewFromAnyScale()
    {
        QFETCH(QString, node);
        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        TAbstractEditor* editor = OpenGenerated(window, node);
        QVERIFY(editor);
        const QStringList problems = ViewReach::ZoomToAllFromAnyScale(editor);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The wheel keeps the scene point under the cursor at every notch, the mouse held still over
    // the parts or packages near a corner of what they cover: down from the fitted view, where
    // the scroll bars are at their ends, and up from the smallest scale, where the document is
    // smaller than the view.
    void wheelKeepsThePointUnderTheCursor_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("up");
        QTest::addRow("sheet, down from the fitted view") << "Sheet1" << false;
        QTest::newRow("sheet, up from 1 %") << "Sheet1" << true;
        QTest::addRow("board, down from the fitted view") << "PCB" << false;
        QTest::newRow("board, up from 1 %") << "PCB" << true;
    }
    void wheelKeepsThePointUnderTheCursor()
    {
        QFETCH(QString, node);
        QFETCH(bool, up);
        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        TAbstractEditor* editor = OpenGenerated(window, node);
        QVERIFY(editor);
        TWorkspace* view = editor->workspace;
        const QList<QGraphicsItem*> items = ViewReach::DrawnItems(view, true);
        QVERIFY(!items.isEmpty());
        // The items nearest the top left and the bottom right of what the items cover.
        const auto corner = [&items](int sign) {
            QGraphicsItem* best = items.first();
            for (QGraphicsItem* item : items) {
                const QPointF c = item->sceneBoundingRect().center(), b = best->sceneBoundingRect().center();
                if (sign * (c.x() + c.y()) > sign * (b.x() + b.y()))
                    best = item;
            }
            return best->sceneBoundingRect().center();
        };
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        for (const int sign : {-1, 1}) {
            QVERIFY(ViewReach::Trigger(editor, "Zoom to all"));
            if (up) {
                while (qRound(view->scale * 100) > TWorkspace::MinZoomPercent)
                    ViewReach::WheelNotch(view, view->viewport()->rect().center(), false);
            }
            const QPointF point = corner(sign);
            const QPoint cursor = view->mapFromScene(point);
            QVERIFY2(view->viewport()->rect().contains(cursor), qPrintable(QStringLiteral("%1, %2").arg(cursor.x()).arg(cursor.y())));
            const QString name = QStringLiteral("projectFabrin-wheel-%1-%2").arg(row).arg(sign < 0 ? "top-left" : "bottom-right");
            const QStringList problems = up ? ViewReach::WheelKeepsPoint(view, cursor, true, 200, 30, name, {3, 9, 15})
                                            : ViewReach::WheelKeepsPoint(view, cursor, false, TWorkspace::MinZoomPercent, 30, name, {1, 2, 4});
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        }
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinView.moc"
