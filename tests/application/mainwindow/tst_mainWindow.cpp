/*
 * Drives TMainWindow and the fixture's test window through translation, shortcuts, the language
 * and update settings, menu-bar merging, switching between editor tabs and closing them. Each test
 * editor appends to the shared calls list, so a test can compare the exact order in which the
 * window notified its editors. init clears that list and the stored hotkeys and language, so each
 * case starts from the defaults. Most cases show the window and wait until it is active, because
 * editors are merged into the window only then. QTRY checks let queued activation and layout work
 * finish first.
 */
#include "tests/application/mainwindow/MainWindowFixture.h"

#include "application/TApplication.h"
#include "application/update/TDlgNewVersion.h"

#include <QBoxLayout>
#include <QStatusBar>

namespace {

// The stretch factor a status widget was given, read from the status bar's own layout.
int StatusStretch(QStatusBar* bar, QWidget* widget)
{
    // A status bar can hold more than one box layout, so each is searched and the first one
    // holding the widget answers. If none holds it, the result is -1.
    for (QBoxLayout* layout : bar->findChildren<QBoxLayout*>()) {
        const int index = layout->indexOf(widget);
        if (index >= 0)
            return layout->stretch(index);
    }
    return -1;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    void Show(TMainWindow& window) { QVERIFY(ShowActive(window)); }

private slots:
    void initTestCase()
    {
        // Keeps the start-up update check off for every window here. updateAnnouncementOpensDialog
        // turns it on only while it builds its own window.
        Store()->setValue("Commons/CheckUpdate", false);
    }
    void init()
    {
        // calls is shared by all editors of all tests, so it is cleared before each case.
        calls.clear();
        Store()->remove("Commons/Hotkeys");
        Store()->remove("Commons/Lang");
    }

    void textsEmptyBeforeTranslation()
    {
        // A plain TMainWindow never calls UpdateTranslate, so its menus and actions still have
        // empty texts.
        TMainWindow window;
        for (QMenu* menu : window.findChildren<QMenu*>())
            QVERIFY2(menu->title().isEmpty(), qPrintable(menu->title()));
        // The Window menu's own entries are made when it opens.
        for (QAction* action : window.findChildren<QAction*>()) {
            // actTbFile and the Window menu's own entries are left out of the check because they
            // may already carry text.
            if (action != window.actTbFile && action->parent() != window.menuWindow)
                QVERIFY2(action->text().isEmpty(), qPrintable(action->text()));
        }
        QVERIFY(window.actNew->isEnabled());
        QVERIFY(!window.actSave->isEnabled());
        QVERIFY(!window.actCloseAll->isEnabled());
        QVERIFY(window.actTbEdit->isCheckable());
        // The window hands its edit-toolbar toggle and status bar to the application for other
        // code to use.
        QCOMPARE(TApplication::Instance()->toggleEditToolbar, window.actTbEdit);
        QCOMPARE(TApplication::Instance()->statusBar.data(), window.statusBar());
    }

    // Commands write to the application's status bar after the window that owned it is gone.
    void statusBarForgottenWithItsWindow()
    {
        {
            TMainWindow window;
            QVERIFY(TApplication::Instance()->statusBar);
        }
        // The application's pointer becomes null once the window is destroyed, so it never points
        // at a deleted status bar.
        QVERIFY(!TApplication::Instance()->statusBar);
    }

    void languageChecks_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("russian");
        QTest::addRow("absent") << QVariant() << false;
        QTest::addRow("RU") << QVariant("RU") << true;
        // Only the exact value "RU" selects Russian. "ru", "EN" or a missing value leaves English
        // checked.
        QTest::addRow("lower case ru") << QVariant("ru") << false;
        QTest::addRow("EN") << QVariant("EN") << false;
    }
    void languageChecks()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, russian);
        if (stored.isValid())
            Store()->setValue("Commons/Lang", stored);
        TMainWindow window;
        QCOMPARE(window.actRussian->isChecked(), russian);
        QCOMPARE(window.actEnglish->isChecked(), !russian);
        QCOMPARE(window.menuLanguage->actions(), (QList<QAction*>{window.actEnglish, window.actRussian}));
        QCOMPARE(window.menuTheme->actions(), (QList<QAction*>{window.actLight, window.actDark}));
        QCOMPARE(window.menuScale->actions(), (QList<QAction*>{window.actScaleX1, window.actScaleX2}));
    }

    void defaultShortcuts()
    {
        TTestMainWindow window;
        QCOMPARE(window.actNew->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(window.actOpen->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(window.actSave->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(window.actSaveAll->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(window.actPrint->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(window.actPrevTab->shortcut(), QKeySequence("F2"));
        QCOMPARE(window.actNextTab->shortcut(), QKeySequence("F3"));
        QCOMPARE(window.actLastTab->shortcut(), QKeySequence("F4"));
        QVERIFY(window.actSaveAs->shortcut().isEmpty());

        // The default list is published but not stored.
        const QStringList hotkeys = TApplication::Instance()->hotkeys;
        // The default list is published without being written to the settings.
        QVERIFY(!Store()->contains("Commons/Hotkeys"));
        // The list alternates a tool number and a key sequence. Tools rise strictly from 1 to 115,
        // and each key equals that tool's default.
        QVERIFY(hotkeys.size() % 2 == 0);
        int last = 0;
        for (int i = 0; i < hotkeys.size(); i += 2) {
            const int tool = hotkeys.at(i).toInt();
            QVERIFY(tool > last && tool <= 115);
            QCOMPARE(hotkeys.at(i + 1), Selvane::ToolDefHotkey(Selvane::Tool(tool)));
            last = tool;
        }
        // Every tool that has a default key must appear in the list.
        for (int tool = 1; tool <= 115; ++tool) {
            if (!Selvane::ToolDefHotkey(Selvane::Tool(tool)).isEmpty())
                QVERIFY(hotkeys.contains(QString::number(tool)));
        }
    }

    void storedShortcuts_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<QString>("saveKey");
        // The expectations fit tool 65 driving New and tool 67 driving Save.
        QTest::addRow("no save") << QStringList{"65", "Ctrl+M"} << "Ctrl+M" << "";
        // A trailing tool with no key gives no shortcut, and when a tool number appears twice the
        // first pair is used.
        QTest::addRow("odd count") << QStringList{"65", "Ctrl+M", "67"} << "Ctrl+M" << "";
        QTest::addRow("first pair wins") << QStringList{"65", "Ctrl+M", "67", "F9", "65", "Ctrl+K"} << "Ctrl+M" << "F9";
        // A pair whose tool is not a number is skipped, while the rest still apply.
        QTest::addRow("not a number") << QStringList{"New", "Ctrl+M", "67", "F9"} << "" << "F9";
    }
    void storedShortcuts()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, newKey);
        QFETCH(QString, saveKey);
        Store()->setValue("Commons/Hotkeys", stored);
        TTestMainWindow window;
        QCOMPARE(window.actNew->shortcut(), QKeySequence(newKey));
        QCOMPARE(window.actSave->shortcut(), QKeySequence(saveKey));
        // A stored list replaces the defaults completely, so tabs get no keys from the defaults.
        QVERIFY(window.actLastTab->shortcut().isEmpty());
        // The stored list is published exactly as stored, even when it is odd or malformed.
        QCOMPARE(TApplication::Instance()->hotkeys, stored);
    }

    void hotkeysReachEveryEditor()
    {
        TTestMainWindow window;
        auto* a = new TTestEditor("A", 0, 0, 0);
        auto* b = new TTestEditor("B", 0, 0, 0);
        window.Add(a);
        window.Add(b);
        calls.clear();
        Store()->setValue("Commons/Hotkeys", QStringList{"67", "F9"});
        window.UpdateHotkeys();
        // Each broadcast reaches the editors in the order they were added. Each editor receives
        // the same list that was stored.
        QCOMPARE(calls, (QStringList{"A hotkeys", "B hotkeys"}));
        QCOMPARE(b->received, (QStringList{"67", "F9"}));
        QCOMPARE(window.actSave->shortcut(), QKeySequence("F9"));
        calls.clear();
        window.UpdateTranslate();
        window.UpdateTheme();
        window.slotUpdGridsOnTabs();
        // Every broadcast finishes for all editors before the next one starts.
        QCOMPARE(calls, (QStringList{"A translate", "B translate", "A theme", "B theme", "A grids", "B grids"}));
    }

    void hotkeysDialogAppliesOnlyWhenAccepted()
    {
        TTestMainWindow window;
        window.Add(new TTestEditor("A", 0, 0, 0));
        calls.clear();
        // The press is queued first, so it runs inside the modal loop that slotHotkeys opens.
        PressInModal(QDialogButtonBox::Cancel);
        window.slotHotkeys();
        // Cancel notifies no editor and stores nothing.
        QVERIFY(calls.isEmpty());
        QVERIFY(!Store()->contains("Commons/Hotkeys"));
        PressInModal(QDialogButtonBox::Ok);
        window.slotHotkeys();
        QCOMPARE(calls, QStringList{"A hotkeys"});
        QVERIFY(Store()->contains("Commons/Hotkeys"));
        // Ok with no edits stores the list and sends it, and Save keeps its default key.
        QCOMPARE(window.actSave->shortcut(), QKeySequence("Ctrl+S"));
    }

    // The start-up check's announcement and the menu entry both open the update dialog and cancel
    // the pending announcement.
    void updateAnnouncementOpensDialog()
    {
        Store()->setValue("Commons/CheckUpdate", true);
        TTestMainWindow window;
        Store()->setValue("Commons/CheckUpdate", false);
        // With the check on, the window parents the dialog to itself and starts its timer.
        QVERIFY(window.dlgNewVersion->timer->isActive());
        QCOMPARE(window.dlgNewVersion->parent(), &window);
        bool shown = false;
        // Runs inside the modal loop that the announcement opens. It records whether that dialog
        // is the modal widget and then closes it.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget() == window.dlgNewVersion;
            window.dlgNewVersion->reject();
        });
        emit window.dlgNewVersion->sigNewVers();
        QVERIFY(shown);
        // The announcement stops the pending timer, so the dialog does not open a second time.
        QVERIFY(!window.dlgNewVersion->timer->isActive());
    }

    void menuBarWithoutTabs()
    {
        TTestMainWindow window;
        Show(window);
        // QTRY waits for the menu bar that is filled once the window is shown. The Utilities menu
        // is missing while it has no actions.
        QTRY_COMPARE(window.MenuBarTitles(), (QStringList{"File", "View", "Settings", "Window", "Help"}));
        window.menuUtilities->addAction("Calculator");
        // Activating nothing rebuilds the menu bar, and the Utilities menu now appears because it
        // has an action.
        window.slotSubWindowActivated(nullptr);
        QCOMPARE(window.MenuBarTitles(), (QStringList{"File", "View", "Utilities", "Settings", "Window", "Help"}));
        QVERIFY(window.navigatorDock->isVisible());
    }

    void menuBarOfActiveEditor()
    {
        TTestMainWindow window;
        Show(window);
        window.menuUtilities->addAction("Calculator");
        QMdiSubWindow* tab = window.Add(new TTestEditor("A", 1, 1, 1));
        QTRY_COMPARE(window.mdiArea->activeSubWindow(), tab);
        // The active editor's menus replace View and follow File.
        QCOMPARE(window.MenuBarTitles(),
                 (QStringList{"File", "A Edit", "A Tools", "Utilities", "Settings", "Window", "Help"}));
        QVERIFY(window.actSaveAs->isEnabled());
        QVERIFY(window.actClose->isEnabled());
        // Save stays disabled while the editor has no changes. Its text and tooltip name the
        // editor's window title.
        QVERIFY(!window.actSave->isEnabled());
        QCOMPARE(window.actSave->text(), QString("Save A"));
        QCOMPARE(window.actSave->toolTip(), QString("Save A"));
    }

    // The session's editors are opened before the window is first shown; they are merged once the
    // window is shown and active.
    void tabsOpenedBeforeShowingMergeOnShow()
    {
        TTestMainWindow window;
        auto* a = new TTestEditor("A", 1, 1, 1);
        window.Add(a);
        // No editor becomes active, and no menus are merged, before the window is shown.
        QVERIFY(!window.activeSubWindow);
        QCOMPARE(window.MenuBarTitles(), QStringList());
        Show(window);
        QTRY_COMPARE(window.activeSubWindow, static_cast<TAbstractSubWindow*>(a));
        QCOMPARE(window.MenuBarTitles(), (QStringList{"File", "A Edit", "A Tools", "Settings", "Window", "Help"}));
        // The editor's docks become visible only after this merge.
        QTRY_VERIFY(a->docks[0]->isVisible());
    }

    void activationSwapsWidgets()
    {
        TTestMainWindow window;
        Show(window);
        auto* a = new TTestEditor("A", 2, 1, 3);
        auto* b = new TTestEditor("B", 1, 2, 1);
        QMdiSubWindow* tabA = window.Add(a);
        QMdiSubWindow* tabB = window.Add(b);
        QTRY_COMPARE(window.activeSubWindow, static_cast<TAbstractSubWindow*>(b));

        calls.clear();
        window.mdiArea->setActiveSubWindow(tabA);
        QCOMPARE(window.activeSubWindow, static_cast<TAbstractSubWindow*>(a));
        // The old editor is deactivated first. Every editor's object is then turned off, and only
        // then is the new one turned on and activated.
        QCOMPARE(calls, (QStringList{"B deactivated", "A object off", "B object off", "A object on", "A activated"}));
        QVERIFY(!b->active);
        for (QWidget* widget : QList<QWidget*>{a->docks[0], a->docks[1], a->toolbars[0], a->statusWidgets[2]})
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        for (QWidget* widget : QList<QWidget*>{b->docks[0], b->toolbars[0], b->toolbars[1], b->statusWidgets[0]})
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        // The active editor's toolbar goes to the top area.
        QCOMPARE(window.toolBarArea(a->toolbars[0]), Qt::TopToolBarArea);
        // Three status widgets get stretches 2, 1 and 0 in order. The inactive editor's widget is
        // out of the layout, which gives -1.
        QCOMPARE(StatusStretch(window.statusBar(), a->statusWidgets[0]), 2);
        QCOMPARE(StatusStretch(window.statusBar(), a->statusWidgets[1]), 1);
        QCOMPARE(StatusStretch(window.statusBar(), a->statusWidgets[2]), 0);
        QCOMPARE(StatusStretch(window.statusBar(), b->statusWidgets[0]), -1);
        QCOMPARE(window.currentTab, tabA);
        // currentTab and previousTab track the last two distinct tabs, which is what actLastTab
        // switches between.
        QCOMPARE(window.previousTab, tabB);

        // Activating the active tab again changes nothing but Save.
        calls.clear();
        a->hasChanges = true;
        window.slotSubWindowActivated(tabA);
        // Re-activating the active tab sends no calls and leaves previousTab as it was. Only Save
        // follows the editor's change flag.
        QVERIFY(calls.isEmpty());
        QVERIFY(window.actSave->isEnabled());
        QCOMPARE(window.previousTab, tabB);
    }

    void dockAndToolbarStateRestored()
    {
        TTestMainWindow window;
        Show(window);
        auto* a = new TTestEditor("A", 2, 2, 1);
        QMdiSubWindow* tabA = window.Add(a);
        QMdiSubWindow* tabB = window.Add(new TTestEditor("B", 0, 0, 0));
        window.mdiArea->setActiveSubWindow(tabA);
        // Lets the deferred showing of the editor's docks and toolbars run before they are
        // checked.
        QTest::qWait(0);
        QVERIFY(a->docks[1]->isVisible() && a->toolbars[0]->isVisible());

        a->docks[1]->hide();
        a->toolbars[0]->hide();
        a->docks[0]->setFloating(true);
        a->docks[0]->setGeometry(120, 130, 210, 160);
        const QByteArray floating = a->docks[0]->saveGeometry();

        window.mdiArea->setActiveSubWindow(tabB);
        // On deactivation, one visibility flag per dock and then per toolbar is saved, four here.
        // One geometry per dock is saved as well.
        QCOMPARE(a->shownState, (QVector<bool>{true, false, false, true}));
        QCOMPARE(a->dockGeometry.size(), 2);
        QCOMPARE(a->dockGeometry[0], floating);
        QVERIFY(!a->docks[0]->isVisible());
        QVERIFY(!a->toolbars[1]->isVisible());
        QVERIFY(!a->statusWidgets[0]->isVisible());

        window.mdiArea->setActiveSubWindow(tabA);
        QVERIFY(a->docks[0]->isVisible());
        QVERIFY(a->docks[0]->isFloating());
        // Coming back restores each dock's floating state and geometry, and hides exactly what was
        // hidden before.
        QCOMPARE(a->docks[0]->saveGeometry(), floating);
        QVERIFY(!a->docks[1]->isVisible());
        QVERIFY(!a->toolbars[0]->isVisible());
        QVERIFY(a->toolbars[1]->isVisible());
    }

    // Two tabs opened in one turn of the event loop, as a project opens its schematic and board:
    // the first one's docks and toolbars, not yet painted when it lost the focus, come back.
    void docksOfTabLeftInSameTurnComeBack()
    {
        TTestMainWindow window;
        Show(window);
        auto* a = new TTestEditor("A", 2, 1, 0);
        QMdiSubWindow* tabA = window.Add(a);
        window.Add(new TTestEditor("B", 0, 0, 0));
        // Docks and toolbars that were never painted still count as shown, so all three flags are
        // true.
        QCOMPARE(a->shownState, (QVector<bool>{true, true, true}));
        window.mdiArea->setActiveSubWindow(tabA);
        QTest::qWait(0);
        QVERIFY(a->docks[0]->isVisible() && a->docks[1]->isVisible() && a->toolbars[0]->isVisible());
    }

    // Taking a widget out of the status bar hides it; coming back must show it again.
    void statusWidgetsShownAgainAfterSwitchingBack()
    {
        TTestMainWindow window;
        Show(window);
        auto* a = new TTestEditor("A", 0, 0, 2);
        QMdiSubWindow* tabA = window.Add(a);
        QMdiSubWindow* tabB = window.Add(new TTestEditor("B", 0, 0, 0));
        window.mdiArea->setActiveSubWindow(tabA);
        window.mdiArea->setActiveSubWindow(tabB);
        window.mdiArea->setActiveSubWindow(tabA);
        // Both status widgets must be visible again after the second switch back to A.
        QVERIFY(a->statusWidgets[0]->isVisible());
        QVERIFY(a->statusWidgets[1]->isVisible());
    }

    void dockArea_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<int>("area");
        // With every area allowed the dock goes right. Otherwise it goes to the single allowed
        // area, and with left or top allowed it goes left.
        QTest::addRow("all") << int(Qt::AllDockWidgetAreas) << int(Qt::RightDockWidgetArea);
        QTest::addRow("left") << int(Qt::LeftDockWidgetArea) << int(Qt::LeftDockWidgetArea);
        QTest::addRow("bottom") << int(Qt::BottomDockWidgetArea) << int(Qt::BottomDockWidgetArea);
        QTest::addRow("left or top") << int(Qt::LeftDockWidgetArea | Qt::TopDockWidgetArea) << int(Qt::LeftDockWidgetArea);
    }
    void dockArea()
    {
        QFETCH(int, allowed);
        QFETCH(int, area);
        TTestMainWindow window;
        Show(window);
        auto* a = new TTestEditor("A", 1, 0, 0, Qt::DockWidgetAreas(allowed));
        window.Add(a);
        QTRY_COMPARE(window.activeSubWindow, static_cast<TAbstractSubWindow*>(a));
        QCOMPARE(int(window.dockWidgetArea(a->docks[0])), area);
    }

    void closingLastTab()
    {
        TTestMainWindow window;
        Show(window);
        QPointer<TTestEditor> a = new TTestEditor("A", 1, 1, 1);
        QMdiSubWindow* tabA = window.Add(a);
        QMdiSubWindow* tabB = window.Add(new TTestEditor("B", 1, 1, 1));
        window.mdiArea->setActiveSubWindow(tabA);
        window.navigatorDock->hide();
        // Closing the other tab leaves A active.
        QVERIFY(tabB->close());
        QTRY_COMPARE(window.mdiArea->subWindowList().size(), 1);
        QCOMPARE(window.activeSubWindow->SubWindowKind(), Selvane::SubWindowSchematic);
        QVERIFY(tabA->close());
        QTRY_VERIFY(window.mdiArea->subWindowList().isEmpty());
        QVERIFY(!window.activeSubWindow);
        // After the last tab closes, the window's tab pointers are cleared, the save and close
        // actions are disabled, and the menu bar is back to its layout without tabs.
        QVERIFY(!window.currentTab && !window.previousTab);
        for (QAction* action : {window.actSave, window.actSaveAs, window.actSaveAll, window.actClose, window.actCloseAll})
            QVERIFY(!action->isEnabled());
        QCOMPARE(window.MenuBarTitles(), (QStringList{"File", "View", "Settings", "Window", "Help"}));
        // The navigator is shown again even though it was hidden while the tabs were open.
        QVERIFY(window.navigatorDock->isVisible());
        // The editor is deleted later, so the check waits for that. Its status labels leave the
        // status bar with it.
        QTRY_VERIFY(a.isNull());
        QCOMPARE(window.statusBar()->findChildren<QLabel*>().size(), 0);
        // With no tabs, Last tab does nothing.
        window.actLastTab->trigger();
        QVERIFY(!window.mdiArea->activeSubWindow());
    }

    void lastTabReturnsToPrevious()
    {
        TTestMainWindow window;
        Show(window);
        QMdiSubWindow* tabA = window.Add(new TTestEditor("A", 0, 0, 0));
        QMdiSubWindow* tabB = window.Add(new TTestEditor("B", 0, 0, 0));
        QMdiSubWindow* tabC = window.Add(new TTestEditor("C", 0, 0, 0));
        window.mdiArea->setActiveSubWindow(tabA);
        window.mdiArea->setActiveSubWindow(tabC);
        // Last tab switches to the tab active before the current one, and pressing it again goes
        // back. Previous tab goes one tab back in creation order, from C to B.
        window.actLastTab->trigger();
        QCOMPARE(window.mdiArea->activeSubWindow(), tabA);
        window.actLastTab->trigger();
        QCOMPARE(window.mdiArea->activeSubWindow(), tabC);
        window.actPrevTab->trigger();
        QCOMPARE(window.mdiArea->activeSubWindow(), tabB);
    }

    void windowMenu()
    {
        TTestMainWindow window;
        Show(window);
        window.slotUpdateMenuWindow();
        QList<QAction*> entries = window.menuWindow->actions();
        // Without tabs there are seven entries: Cascade and the next entry, both disabled, a
        // separator, the three tab actions and a separator.
        QCOMPARE(entries.size(), 7);
        QCOMPARE(entries[0]->text(), QString("&Cascade"));
        QVERIFY(!entries[0]->isEnabled() && !entries[1]->isEnabled());
        QVERIFY(entries[2]->isSeparator() && entries[6]->isSeparator());
        QCOMPARE(entries.mid(3, 3), (QList<QAction*>{window.actPrevTab, window.actNextTab, window.actLastTab}));

        QMdiSubWindow* tabA = window.Add(new TTestEditor("A", 0, 0, 0));
        window.Add(new TTestEditor("B", 0, 0, 0));
        QTRY_COMPARE(window.mdiArea->activeSubWindow()->widget()->objectName(), QString("B"));
        window.slotUpdateMenuWindow();
        entries = window.menuWindow->actions();
        // Each open tab adds one checkable entry titled with the editor's name, and the active
        // tab's entry is checked. Triggering an entry activates its tab.
        QCOMPARE(entries.size(), 9);
        QVERIFY(entries[0]->isEnabled());
        QCOMPARE(entries[7]->text(), QString("A"));
        QVERIFY(entries[7]->isCheckable() && !entries[7]->isChecked());
        QVERIFY(entries[8]->isChecked());
        entries[7]->trigger();
        QCOMPARE(window.mdiArea->activeSubWindow(), tabA);
    }

    void logoPaintsWithoutTabs()
    {
        TTestMainWindow window;
        Show(window);
        const QImage shot = window.mdiArea->viewport()->grab().toImage();
        const QImage logo(":/menu/mdiLogo.png");
        QVERIFY(!logo.isNull());
        QVERIFY(shot.height() > logo.height() + 20);
        // The top-right pixel gives the background colour.
        const QColor empty = shot.pixelColor(shot.width() - 1, 0);
        bool drawn = false;
        // The logo must change at least one pixel in the bottom-left area, which ends 20 pixels
        // above the bottom edge.
        for (int x = 0; x < logo.width() && !drawn; ++x) {
            for (int y = shot.height() - logo.height() - 20; y < shot.height() - 20 && !drawn; ++y)
                drawn = shot.pixelColor(x, y) != empty;
        }
        QVERIFY(drawn);
        // The row 10 pixels from the bottom must be pure background, so the logo stays clear of
        // the edge.
        for (int x = 0; x < shot.width(); ++x)
            QCOMPARE(shot.pixelColor(x, shot.height() - 10), empty);
    }
};

int main(int argc, char** argv)
{
    // The tests use TApplication::Instance, so the application is created before they run.
    TApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainWindow.moc"
#include "moc_MainWindowFixture.cpp"
