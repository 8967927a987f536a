// The project program walked as a new user walks it, on the real main window and the project
// editors: a new synchronised project, its sheet opened from the tree, a text's size and a trace's
// width typed into the property panels, one of them undone, saved, closed and opened again, an
// autosave tick, and the session that brings the project back when the program starts again;
// screenshots where the user looks: the new-project dialog, the editors, the typed width, the tree
// after the restart.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TFontSize.h"
#include "application/mainwindow/TMdiArea.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertySetForText.h"
#include "properties/panel/TPropertySetForWire.h"
#include "properties/panel/TPropertyWidget.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/PanelRows.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/TBoxAnswerer.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QPixmap>
#include <QScreen>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace MainWindowTabs;

namespace {

constexpr double mm = 11.811023622047244;
const char* const titleText = "Walk title";

QString PanelTitle(TProjectEditor const& editor)
{
    return editor.PropertyPanel()->parentWidget()->windowTitle();
}

TGraphicsTextItem* TitleOf(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : items) {
        auto* text = dynamic_cast<TGraphicsTextItem*>(item);
        if (text && text->text == QLatin1String(titleText))
            return text;
    }
    return nullptr;
}

TGraphicsWireItem* TraceOf(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : items) {
        if (item->type() == Selvane::ItemWire)
            return static_cast<TGraphicsWireItem*>(item);
    }
    return nullptr;
}

int Points(TGraphicsTextItem const* text)
{
    return TFontSize::PointsFromPixels(text->font.font.pixelSize());
}

// Puts a text on the project's sheet and a 0.3 mm trace on its board, what a new project lacks
// and the walk changes.
void PlaceTextAndTrace(TProject* project)
{
    TSchPage* sheet = project->schematic->pages.first();
    auto* title = new TGraphicsTextItem(nullptr);
    title->text = QLatin1String(titleText);
    title->layer = Selvane::SchPrimitive;
    title->setPos(20 * mm, -20 * mm);
    sheet->items << title;
    sheet->CreateItemDefines(sheet->items);

    auto* trace = new TGraphicsWireItem(nullptr);
    trace->SetPoint1(QPointF(10 * mm, 10 * mm));
    trace->SetPoint2(QPointF(40 * mm, 10 * mm));
    trace->SetLayer(Selvane::Top);
    trace->width = float(0.3 * mm);
    QList<TGraphicsItem*> items{trace};
    project->board->CreateItemDefines(items);
    delete trace;
}

// Saves what the widget shows beside the other screenshots of the tests, or in SELVANE_SHOTS when
// tools/xvfb-walk.sh runs the walk on a virtual display; there the display itself is taken, frame
// and all, as the user sees the window.
void Shot(QWidget* widget, QString const& name)
{
    const QString folder = ScreenshotFolder();
    QVERIFY(!folder.isEmpty());
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        picture = widget->grab();
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QTest::qWait(300);
        const QRect frame = widget->frameGeometry();
        picture = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    QVERIFY(picture.save(folder + QStringLiteral("/projectFabrin-walk-") + name + QStringLiteral(".png")));
}

bool BackupsWritten(QString const& folder)
{
    for (char const* ext : {"kpr", "ksc", "kbo"}) {
        if (!QFile::exists(folder + QStringLiteral("/walk_bkp.") + QLatin1String(ext)))
            return false;
    }
    return true;
}

} // namespace

class TestProjectFabrinWalk : public QObject
{
    Q_OBJECT
private slots:
    void newUserWalk()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("walk");
        const QString path = folder + "/walk.kpr";
        TSettings::SaveProjectsAutoSave(1);
        std::unique_ptr<TProjectFabrin> owner(new TProjectFabrin);
        TProjectFabrin* window = owner.get();
        window->SetLibModel(nullptr);
        window->UpdateTranslate();
        window->resize(1100, 750);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // A new synchronised project through the New dialog.
        {
            TBoxAnswerer answerer;
            answerer.handlers << [&dir](QDialog* dialog) {
                auto* newProject = qobject_cast<TDlgNewProject*>(dialog);
                QVERIFY(newProject);
                newProject->folderEdit->setText(dir.path());
                newProject->nameEdit->setText("walk");
                newProject->rbOn->setChecked(true);
                Shot(dialog, "newProject");
                dialog->accept();
            };
            window->actNew->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QVERIFY(answerer.boxes.isEmpty());
        }
        // The window system hands the focus back once the dialog is gone.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->projects.size(), 1);
        TProject* project = window->projects.first();
        QCOMPARE(project->FilePath(), path);
        QCOMPARE(project->sync, quint32(1));
        PlaceTextAndTrace(project);

        // The sheet double-clicked in the tree opens both editors.
        DoubleClickNode(*window, "Page 1");
        QTRY_COMPARE(Tabs(*window).size(), 2);
        auto* schematic = TabEditor<TSchematicEditor>(*window);
        auto* board = TabEditor<TBoardEditor>(*window);
        QVERIFY(schematic && board);

        // The text's size in the schematic editor's panel.
        TGraphicsTextItem* title = TitleOf(schematic->CurrentPage()->items);
        QVERIFY(title);
        const int pointsBefore = Points(title);
        QVERIFY(pointsBefore != 24);
        schematic->SetSelection({title});
        QCOMPARE(PanelTitle(*schematic), QStringLiteral("Properties - Text"));
        QTRY_VERIFY(schematic->PropertyPanel()->isVisible());
        auto* textSet = qobject_cast<TPropertySetForText*>(schematic->PropertyPanel()->current);
        QVERIFY(textSet);
        // Typed as the user types it: the caption's click hands the focus to the size field.
        PanelRows::ClickCaption(schematic->PropertyPanel(), textSet->fontSizeRow);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        PanelRows::Keys("24\n");
        QCOMPARE(schematic->UndoStack()->count(), 1);
        QCOMPARE(Points(title), 24);
        QTest::qWait(50);
        Shot(window, "editors");

        // The trace's width in the board editor's panel, then taken back.
        window->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(board->parentWidget()));
        TGraphicsWireItem* trace = TraceOf(board->Items());
        QVERIFY(trace);
        board->SetSelection({trace});
        QCOMPARE(PanelTitle(*board), QStringLiteral("Properties - Wire"));
        QTRY_VERIFY(board->PropertyPanel()->isVisible());
        auto* wireSet = qobject_cast<TPropertySetForWire*>(board->PropertyPanel()->current);
        QVERIFY(wireSet);
        PanelRows::ClickInto(wireSet->widthRow->spinBox);
        PanelRows::Keys("0.7\n");
        QCOMPARE(board->UndoStack()->count(), 1);
        QVERIFY(qAbs(trace->width - 0.7 * mm) < 1e-3);
        // The field the user typed in still shows the number, with the focus.
        QCOMPARE(board->PropertyPanel()->current.data(), static_cast<TPropertySet*>(wireSet));
        QVERIFY(wireSet->widthRow->spinBox->hasFocus());
        QCOMPARE(wireSet->widthRow->spinBox->text(), QStringLiteral("0.70 mm"));
        QTest::qWait(50);
        Shot(window, "typedWidth");
        board->UndoStack()->undo();
        QVERIFY(qAbs(trace->width - 0.3 * mm) < 1e-3);
        QVERIFY(schematic->hasChanges && board->hasChanges);

        // Saved; closing then asks nothing.
        window->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(schematic->parentWidget()));
        QTRY_COMPARE(window->navigator->ActiveProjectPath(), path);
        window->actSave->trigger();
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved"));
        QVERIFY(!schematic->hasChanges && !board->hasChanges);
        {
            TBoxAnswerer answerer;
            window->actClose->trigger();
            QTRY_VERIFY(Tabs(*window).isEmpty());
            QVERIFY(window->projects.isEmpty());
            QVERIFY(answerer.boxes.isEmpty() && answerer.dialogs.isEmpty());
        }

        // Opened again through the Open dialog: the size is kept, the width is not.
        {
            TBoxAnswerer answerer;
            answerer.handlers << [path](QDialog* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                QVERIFY(files);
                files->selectFile(path);
                dialog->accept();
            };
            window->actOpen->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->projects.size(), 1);
        QCOMPARE(window->projects.first()->FilePath(), path);
        DoubleClickNode(*window, "Page 1");
        QTRY_COMPARE(Tabs(*window).size(), 2);
        schematic = TabEditor<TSchematicEditor>(*window);
        board = TabEditor<TBoardEditor>(*window);
        QVERIFY(schematic && board);
        title = TitleOf(schematic->CurrentPage()->items);
        QVERIFY(title);
        QCOMPARE(Points(title), 24);
        trace = TraceOf(board->Items());
        QVERIFY(trace);
        QVERIFY(qAbs(trace->width - 0.3 * mm) < 1e-3);

        // An autosave tick writes the backups beside the project.
        QVERIFY(!BackupsWritten(folder));
        QVERIFY(window->autoSaveTimer->isActive());
        window->autoSaveTimer->setInterval(50);
        QTRY_VERIFY(BackupsWritten(folder));

        // Closing the window asks nothing and keeps the project in the session.
        {
            TBoxAnswerer answerer;
            QVERIFY(window->close());
            QVERIFY(answerer.boxes.isEmpty() && answerer.dialogs.isEmpty());
        }
        owner.reset();

        // Started again, the session brings the project back into the tree.
        TProjectFabrin again;
        again.SetLibModel(nullptr);
        again.UpdateTranslate();
        QTest::ignoreMessage(QtDebugMsg, "Loaded 1 projects");
        again.LoadSession(nullptr);
        QCOMPARE(again.projects.size(), 1);
        QCOMPARE(again.projects.first()->FilePath(), path);
        QCOMPARE(again.navigator->topLevelItemCount(), 1);
        QCOMPARE(again.navigator->findItems("Page 1", Qt::MatchExactly | Qt::MatchRecursive, 0).size(), 1);
        again.resize(1100, 750);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        Shot(&again, "restart");

        // The program itself, started in this home, opens it from the session as well, once this
        // window has let the project go: one running program holds a project at a time.
        again.slotCloseProject(path);
        TSettings::Store()->setValue("Commons/CheckUpdate", false);
        TSettings::Store()->sync();
        const ProgramRun::Run run = ProgramRun::Start(ProgramRun::BuildRoot() + "/bin/projectFabrin", QDir::homePath());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Loaded 1 projects"), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains("probe box"), qPrintable(run.errors));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinWalk test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinWalk.moc"
