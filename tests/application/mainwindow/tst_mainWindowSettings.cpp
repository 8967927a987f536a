/*
 * Drives a test main window through its language, theme, scale, tools, color and font settings and
 * through saving and loading its window state, checking what lands in the settings store and which
 * editor notifications follow. Each test starts from init, which removes the stored commons and
 * both window groups and resets the running application to English and the light theme, so values
 * from one test do not carry into the next. A modal dialog or message box is answered by a handler
 * queued with OnModal before the action that opens it is triggered. The shared calls list is
 * cleared after setup, so the comparisons see only what the action under test caused.
 */
#include "tests/application/mainwindow/MainWindowFixture.h"

#include "tests/application/dialogs/DialogTestHelpers.h"

#include "application/TApplication.h"
#include "application/dialogs/TDlgColors.h"
#include "application/dialogs/TDlgFonts.h"
#include "application/dialogs/tools/TDlgToolsSetup.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Reads a resource's whole text so it can be compared with the application's style sheet; a path
// that cannot be opened gives an empty string rather than failing.
QString StyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&file).readAll();
}

// The title and text of a message box that the test answered.
struct MessageSeen
{
    QString title;
    QString text;
};

// Queues an answer for the next message box: it records the box's title and text into seen and
// clicks OK so the triggering call can return. It must be called before the action that shows the
// box.
void AcceptMessage(MessageSeen* seen)
{
    OnModal<QMessageBox>([seen](QMessageBox* box) {
        seen->title = box->windowTitle();
        seen->text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// Presses OK or Cancel of a settings dialog, whether it has a button box or buttons of its own.
void Answer(QDialog* dialog, bool ok)
{
    // A dialog with a QDialogButtonBox is answered through its standard buttons, so their labels
    // do not matter; the text match below is only for dialogs whose push buttons are their own.
    if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
        box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return;
    }
    // Plain buttons are matched by exact English text, which holds because init switches the
    // language back to English.
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("Cancel");
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    // QFAIL returns from this helper only, so the handler that called it goes on, but the test is
    // marked failed.
    QFAIL("no such button");
}

// Reads one key of the commons group, e.g. Common("Lang") reads regCommons + "/Lang"; an absent
// key gives an invalid QVariant, whose toString is empty.
QVariant Common(const char* key)
{
    return Store()->value(QString(regCommons) + '/' + key);
}

} // namespace

class TestMainWindowSettings : public QObject
{
    Q_OBJECT
private:
    // Two editors whose creation order differs from their activation order; the first is current.
    void OpenTwoEditors(TTestMainWindow& window)
    {
        // Editor A gets a package sub-window kind and the library program, so the tools test can
        // check that the dialog takes both from the current tab.
        auto* a = new TTestEditor("A", 0, 0, 0);
        a->kind = Selvane::SubWindowPackage;
        a->program = Selvane::ProgramLibrary;
        QMdiSubWindow* tabA = window.Add(a);
        window.Add(new TTestEditor("B", 0, 0, 0));
        QVERIFY(ShowActive(window));
        // B was added last; making A current again separates the current tab from the newest one,
        // so the tools dialog must follow the active tab.
        window.mdiArea->setActiveSubWindow(tabA);
        // Activation goes through the event loop, so the comparison is retried until it holds.
        QTRY_COMPARE(window.mdiArea->currentSubWindow(), tabA);
        // Leaves calls holding only what the action under test causes, not what opening and
        // activating the editors did.
        calls.clear();
    }

private slots:
    void initTestCase()
    {
        // Stored once for the whole run, so every window the tests create sees update checking
        // turned off.
        Store()->setValue("Commons/CheckUpdate", false);
    }
    void init()
    {
        calls.clear();
        // Removing these keys makes each test start from the defaults: English, Light, scale x1,
        // no stored colors or fonts and no window state.
        for (const char* key : {"Commons/Lang", "Commons/Theme", "Commons/InterfaceScale", "Commons/Colors",
                                "Commons/Fonts", regLibFabrin, regProjFabrin})
            Store()->remove(key);
        // The running application keeps its language and theme apart from the store, so it is
        // reset as well.
        TApplication::Instance()->SetLanguage(false);
        TApplication::Instance()->SetDarkTheme(false);
    }

    void languageSwitchTranslatesAtOnce()
    {
        TTestMainWindow window;
        window.Add(new TTestEditor("A", 0, 0, 0));
        window.Add(new TTestEditor("B", 0, 0, 0));
        QCOMPARE(window.menuFile->title(), QString("File"));
        calls.clear();

        // Russian must be stored as RU, set the application flag and retranslate the open window's
        // menus at once, then notify each editor in the order it was added.
        window.actRussian->trigger();
        QCOMPARE(Common("Lang").toString(), QString("RU"));
        QVERIFY(TApplication::Instance()->russian);
        QCOMPARE(window.menuFile->title(), QString::fromUtf8("Файл"));
        QCOMPARE(calls, (QStringList{"A translate", "B translate"}));
        // The two actions behave as an exclusive pair: after each switch exactly one of them is
        // checked.
        QVERIFY(window.actRussian->isChecked());
        QVERIFY(!window.actEnglish->isChecked());

        window.actEnglish->trigger();
        QCOMPARE(Common("Lang").toString(), QString("EN"));
        QVERIFY(!TApplication::Instance()->russian);
        QCOMPARE(window.menuFile->title(), QString("File"));
        QVERIFY(window.actEnglish->isChecked());
        QVERIFY(!window.actRussian->isChecked());
    }

    void themeSwitchInstallsStyleSheet()
    {
        TTestMainWindow window;
        window.Add(new TTestEditor("A", 0, 0, 0));
        window.Add(new TTestEditor("B", 0, 0, 0));
        calls.clear();

        // Dark must be stored, install the dark resource sheet on the whole application and notify
        // both editors in order.
        window.actDark->trigger();
        QCOMPARE(Common("Theme").toString(), QString("Dark"));
        QVERIFY(TApplication::Instance()->darkTheme);
        QCOMPARE(qApp->styleSheet(), StyleSheet(":/darkstyle.qss"));
        QCOMPARE(calls, (QStringList{"A theme", "B theme"}));
        QVERIFY(window.actDark->isChecked() && !window.actLight->isChecked());

        // Switching back must install the light sheet itself, compared against the light resource
        // text.
        window.actLight->trigger();
        QCOMPARE(Common("Theme").toString(), QString("Light"));
        QVERIFY(!TApplication::Instance()->darkTheme);
        QCOMPARE(qApp->styleSheet(), StyleSheet(":/lightstyle.qss"));
        QVERIFY(window.actLight->isChecked() && !window.actDark->isChecked());
    }

    // The scale is only stored: the running program keeps its own until the next start.
    void scaleSwitchTakesEffectAfterRestart()
    {
        TTestMainWindow window;
        MessageSeen seen;
        // The scale switch shows a restart notice, so its answer is queued before the trigger.
        AcceptMessage(&seen);
        window.actScaleX2->trigger();
        QCOMPARE(Common("InterfaceScale").toString(), QString("x2"));
        QCOMPARE(seen.title, QString("Selvane VEVA"));
        QCOMPARE(seen.text, QString("The scale of the interface has been changed. \nPlease restart the program."));
        // doubleScale stays false: the running program does not take the newly stored scale.
        QVERIFY(!TApplication::Instance()->doubleScale);
        QVERIFY(window.actScaleX2->isChecked() && !window.actScaleX1->isChecked());

        // SetupInterfaceScale sets QT_SCALE_FACTOR from the stored value as a start would; the old
        // variable is kept and put back afterwards so later windows see it unchanged.
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        Selvane::SetupInterfaceScale();
        // With x2 stored, the factor is the text 2.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        qputenv("QT_SCALE_FACTOR", factor);

        // The same record is reused; on the way back only the stored value and the check states
        // are compared.
        AcceptMessage(&seen);
        window.actScaleX1->trigger();
        QCOMPARE(Common("InterfaceScale").toString(), QString("x1"));
        QVERIFY(window.actScaleX1->isChecked() && !window.actScaleX2->isChecked());
    }

    // Choosing the entry already in force must not leave the pair without a checked entry.
    void checkedEntryChosenAgainStaysChecked_data()
    {
        // Each row names one exclusive pair; the test derives from it the default entry, the other
        // entry, the commons key and the value the default stores.
        QTest::addColumn<QString>("pair");
        QTest::addRow("language") << "language";
        QTest::addRow("theme") << "theme";
        QTest::addRow("scale") << "scale";
    }
    void checkedEntryChosenAgainStaysChecked()
    {
        QFETCH(QString, pair);
        TTestMainWindow window;
        // After init the defaults are English, Light and, with no stored scale, x1, so these
        // entries start out checked.
        QAction* chosen = pair == "language" ? window.actEnglish : pair == "theme" ? window.actLight : window.actScaleX1;
        QAction* other = pair == "language" ? window.actRussian : pair == "theme" ? window.actDark : window.actScaleX2;
        const char* key = pair == "language" ? "Lang" : pair == "theme" ? "Theme" : "InterfaceScale";
        const QString value = pair == "language" ? "EN" : pair == "theme" ? "Light" : "x1";
        QVERIFY(chosen->isChecked());

        MessageSeen seen;
        // Only the scale entries show a restart notice, so only that row queues an answer.
        if (pair == "scale")
            AcceptMessage(&seen);
        // Triggering a plain checkable action that is already checked would uncheck it; this entry
        // must stay checked and still store its value.
        chosen->trigger();
        QVERIFY(chosen->isChecked());
        QVERIFY(!other->isChecked());
        QCOMPARE(Common(key).toString(), value);
        // Choosing the default again must not switch the application to Russian or the dark theme.
        QVERIFY(!TApplication::Instance()->russian && !TApplication::Instance()->darkTheme);
    }

    void toolsSetupNeedsAnEditor_data()
    {
        // The rows cover an empty MDI area and a current tab that holds a plain widget instead of
        // an editor.
        QTest::addColumn<bool>("plainTab");
        QTest::addRow("no tab") << false;
        QTest::addRow("tab that is no editor") << true;
    }
    void toolsSetupNeedsAnEditor()
    {
        QFETCH(bool, plainTab);
        TTestMainWindow window;
        if (plainTab) {
            window.Add(new TTestEditor("A", 0, 0, 0));
            // Editor A is opened too, so the window has an editor, just not in the tab the plain
            // widget occupies.
            window.OpenSubWindow(new QWidget);
            QVERIFY(ShowActive(window));
            QTRY_VERIFY(window.mdiArea->currentSubWindow());
        }
        calls.clear();
        MessageSeen seen;
        AcceptMessage(&seen);
        // The slot is called directly; without an editor in the current tab it shows the notice,
        // and no editor is asked to reload.
        window.slotToolsSetup();
        QCOMPARE(seen.title, QString("Tools"));
        QCOMPARE(seen.text, QString("Open the editor whose tools you need to configure."));
        QVERIFY(calls.isEmpty());
    }

    void settingsDialogReloadsEveryEditorWhenAccepted_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("ok");
        // Six rows in all: each of the three dialogs, accepted and cancelled.
        for (const char* dialog : {"tools", "colors", "fonts"}) {
            QTest::addRow("%s accepted", dialog) << dialog << true;
            QTest::addRow("%s cancelled", dialog) << dialog << false;
        }
    }
    void settingsDialogReloadsEveryEditorWhenAccepted()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, ok);
        TTestMainWindow window;
        OpenTwoEditors(window);

        QString stored;
        if (dialog == "tools") {
            OnModal<TDlgToolsSetup>([ok](TDlgToolsSetup* setup) {
                // The current tab's editor says which tools are set up.
                QCOMPARE(setup->program, Selvane::ProgramLibrary);
                QCOMPARE(setup->subWindow, Selvane::SubWindowPackage);
                // The tools dialog is shown without a parent, while the colors dialog below has
                // the window as its parent.
                QVERIFY(!setup->parent());
                Answer(setup, ok);
            });
            window.actToolsSetup->trigger();
            // The tools settings sit under groups built from the program and the sub-window kind;
            // PrimWidth is expected there only when the dialog was accepted.
            stored = StoredTexts(TDlgToolsSetup::SettingsGroups(Selvane::ProgramLibrary, Selvane::SubWindowPackage)
                                     .join('/')).value("PrimWidth");
        } else if (dialog == "colors") {
            OnModal<TDlgColors>([ok, &window](TDlgColors* colors) {
                QCOMPARE(colors->parent(), &window);
                // A color is changed in every row, so storing it on Cancel would leave a non-empty
                // value and fail the row.
                colors->SetColor(Selvane::SchNet, "#123456");
                Answer(colors, ok);
            });
            window.actColors->trigger();
            // Colors are stored under the element's number as key.
            stored = StoredTexts("Commons/Colors").value(QString::number(Selvane::SchNet));
        } else {
            OnModal<TDlgFonts>([ok](TDlgFonts* fonts) {
                // Fonts start empty because init removed the stored fonts; the first edit gets a
                // new value in every row.
                QVERIFY(fonts->fonts.isEmpty());
                fonts->edits[0]->setText("Vector, GOST Type B, 20");
                Answer(fonts, ok);
            });
            window.actFonts->trigger();
            // The first edit's key is the first of FontKeys; value(0) gives an empty key, and so
            // an empty read, if the list is empty.
            stored = StoredTexts("Commons/Fonts").value(TDlgFonts::FontKeys().value(0));
        }
        // Accepting must store the value and cancelling must store nothing; e.g. ok false requires
        // stored to be empty.
        QCOMPARE(!stored.isEmpty(), ok);
        const QString call = dialog == "tools" ? " tools" : dialog == "colors" ? " colors" : " fonts";
        // Accepting notifies both editors in creation order, A then B, although A is the current
        // tab; cancelling notifies none.
        QCOMPARE(calls, ok ? (QStringList{"A" + call, "B" + call}) : QStringList());
    }

    void noStoredStateOpensMaximized_data()
    {
        // Three rows with nothing that can be restored: no key, bytes that restoreGeometry
        // rejects, and a rectangle stored in place of bytes.
        QTest::addColumn<QVariant>("geometry");
        QTest::addRow("nothing stored") << QVariant();
        QTest::addRow("geometry not restorable") << QVariant(QByteArray("not a geometry"));
        QTest::addRow("geometry of another type") << QVariant(QRect(1, 2, 300, 400));
    }
    void noStoredStateOpensMaximized()
    {
        QFETCH(QVariant, geometry);
        // The invalid QVariant row stores nothing, which tests the absent key.
        if (geometry.isValid())
            Store()->setValue(QString(regProjFabrin) + "/Geometry", geometry);
        TTestMainWindow window;
        // Loading shows the window itself; with no restorable geometry it falls back to maximized
        // with every toolbar on.
        window.LoadMainWindowState(regProjFabrin);
        QVERIFY(window.isVisible());
        QVERIFY(window.isMaximized());
        QVERIFY(window.actTbEdit->isChecked() && window.actTbView->isChecked() && window.actTbTools->isChecked());
        QVERIFY(window.tbFile->isVisible());
        QVERIFY(window.actTbFile->isChecked());
    }

    void normalStateRoundTrip()
    {
        {
            TTestMainWindow window;
            window.show();
            window.move(40, 50);
            window.resize(640, 480);
            // A hidden File toolbar and an unchecked View toggle make the round trip carry both
            // kinds of state.
            window.tbFile->hide();
            window.actTbEdit->setChecked(true);
            window.actTbView->setChecked(false);
            window.actTbTools->setChecked(true);
            window.SaveMainWindowState(regProjFabrin);
        }
        // The project group holds the saved values; the library group must stay untouched.
        QCOMPARE(Store()->value("ProjectFabrin/Maximized").toBool(), false);
        QCOMPARE(Store()->value("ProjectFabrin/Size").toSize(), QSize(640, 480));
        QCOMPARE(Store()->value("ProjectFabrin/Toolbars/File").toBool(), false);
        QCOMPARE(Store()->value("ProjectFabrin/Toolbars/View").toBool(), false);
        QVERIFY(!Store()->contains("LibraryFabrin/Maximized"));

        // A snapshot of every key; after loading and saving again, each key must hold the same
        // value, showing the round trip changes nothing.
        QMap<QString, QVariant> first;
        for (const QString& key : Store()->allKeys())
            first.insert(key, Store()->value(key));

        TTestMainWindow window;
        window.LoadMainWindowState(regProjFabrin);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.size(), QSize(640, 480));
        QCOMPARE(window.pos(), QPoint(40, 50));
        QVERIFY(!window.tbFile->isVisible());
        QVERIFY(window.actTbEdit->isChecked() && !window.actTbView->isChecked() && window.actTbTools->isChecked());

        window.SaveMainWindowState(regProjFabrin);
        for (const QString& key : Store()->allKeys())
            QCOMPARE(Store()->value(key), first.value(key));
    }

    // Un-maximizing after the next start must bring back the earlier normal position and size.
    void maximizedKeepsStoredPosAndSize()
    {
        TTestMainWindow window;
        window.show();
        window.move(30, 20);
        window.resize(500, 400);
        // A save in the normal state first puts the normal position and size in the store.
        window.SaveMainWindowState(regLibFabrin);
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        // Saving while maximized keeps the normal Pos and Size, 30,20 and 500x400, instead of the
        // maximized rectangle.
        window.SaveMainWindowState(regLibFabrin);
        QCOMPARE(Store()->value("LibraryFabrin/Maximized").toBool(), true);
        QCOMPARE(Store()->value("LibraryFabrin/Pos").toPoint(), QPoint(30, 20));
        QCOMPARE(Store()->value("LibraryFabrin/Size").toSize(), QSize(500, 400));

        TTestMainWindow next;
        next.LoadMainWindowState(regLibFabrin);
        QVERIFY(next.isMaximized());
        // showNormal must come back to the stored 500x400; the size is retried because the resize
        // goes through the event loop.
        next.showNormal();
        QTRY_COMPARE(next.size(), QSize(500, 400));
    }

    // The library program's rectangle accessor and the window state live in one group.
    void libraryGeometryAndWindowStateDoNotOverwriteEachOther()
    {
        // The library rectangle and the window's Geometry bytes share the LibraryFabrin group;
        // each write must leave the other's value as it was.
        TSettings::SaveLibraryGeometry(QRect(1, 2, 300, 400));
        TTestMainWindow window;
        window.show();
        window.resize(620, 460);
        window.SaveMainWindowState(regLibFabrin);
        const QByteArray saved = Store()->value("LibraryFabrin/Geometry").toByteArray();
        QCOMPARE(saved, window.saveGeometry());
        QCOMPARE(TSettings::LoadLibraryGeometry(), QRect(1, 2, 300, 400));

        // Writing a new rectangle after the window save must leave the saved Geometry bytes
        // unchanged.
        TSettings::SaveLibraryGeometry(QRect(5, 6, 700, 800));
        QCOMPARE(Store()->value("LibraryFabrin/Geometry").toByteArray(), saved);
        QCOMPARE(TSettings::LoadLibraryGeometry(), QRect(5, 6, 700, 800));

        TTestMainWindow next;
        // The kept bytes must still restore a window.
        QVERIFY(next.restoreGeometry(Store()->value("LibraryFabrin/Geometry").toByteArray()));
    }
};

int main(int argc, char** argv)
{
    // The window tests read TApplication::Instance(), so the application object must exist before
    // they run.
    TApplication app(argc, argv);
    TestMainWindowSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainWindowSettings.moc"
#include "moc_MainWindowFixture.cpp"
