// The project program is never frozen without a sign: opening a project, a sheet or the board
// shows the busy cursor and the status text, painted before the reading starts, and gives the
// cursor back afterwards.
#include "application/TApplication.h"
#include "platform/editor/TProjectEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/ProjectFixture.h"

#include <QCursor>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The status text at each paint of the status bar, and whether the busy cursor was shown then.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QStatusBar* bar)
        : bar(bar)
    {
        bar->installEventFilter(this);
    }

    bool PaintedBusy(QString const& text) const { return painted.contains(qMakePair(text, true)); }

    QList<QPair<QString, bool>> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar && event->type() == QEvent::Paint) {
            QCursor const* cursor = QApplication::overrideCursor();
            painted << qMakePair(bar->currentMessage(), cursor && cursor->shape() == Qt::WaitCursor);
        }
        return false;
    }

private:
    QStatusBar* bar;
};

// The path of a project made and closed in the folder; empty when it could not be made.
QString MadeProject(QString const& folder, QString const& name)
{
    std::unique_ptr<TProject> made = ProjectFixture::MakeProject(folder, name);
    return made ? made->FilePath() : QString();
}

bool Shown(TProjectFabrin& window)
{
    window.resize(900, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class TestProjectFabrinBusy : public QObject
{
    Q_OBJECT
private slots:
    void openingShowsTheBusyCursorAndStatusFirst()
    {
        QTemporaryDir dir;
        const QString path = MadeProject(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        TProjectFabrin window;
        QVERIFY(Shown(window));

        {
            PaintWatch watch(window.statusBar());
            QVERIFY(window.OpenProject(path));
            QVERIFY2(watch.PaintedBusy(TProjectFabrin::tr("Opening of the project \"") + "amp\""),
                     "the status text was not painted under the busy cursor before the project was read");
        }
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());

        // A sheet of a synchronised project opens the board beside it, both under the busy cursor.
        {
            PaintWatch watch(window.statusBar());
            window.slotOpenSchPage(path, "Sheet1");
            QVERIFY(watch.PaintedBusy(TProjectFabrin::tr("Opening of the schematic ") + "\"amp\""));
        }
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(MainWindowTabs::Tabs(window).size(), 2);
        for (QMdiSubWindow* tab : MainWindowTabs::Tabs(window))
            if (auto* editor = qobject_cast<TProjectEditor*>(tab->widget()))
                editor->hasChanges = false;
    }

    void openingTheBoardShowsTheBusyCursorAndStatusFirst()
    {
        QTemporaryDir dir;
        const QString path = MadeProject(dir.path(), "psu");
        QVERIFY(!path.isEmpty());
        TProjectFabrin window;
        QVERIFY(Shown(window));
        QVERIFY(window.OpenProject(path));
        {
            PaintWatch watch(window.statusBar());
            window.slotOpenBoard(path, "PCB");
            QVERIFY(watch.PaintedBusy(TProjectFabrin::tr("Opening of the PCB ") + "\"psu\""));
        }
        QVERIFY(!QApplication::overrideCursor());
        for (QMdiSubWindow* tab : MainWindowTabs::Tabs(window))
            if (auto* editor = qobject_cast<TProjectEditor*>(tab->widget()))
                editor->hasChanges = false;
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinBusy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinBusy.moc"
