// Every connection the library program makes to its editors, by signature text, and what reaches
// the receiver when the program's calls or the editor's own commands raise the signals.
#include "application/TApplication.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "tests/platform/PlatformTestUtil.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QtTest>

#include <memory>

namespace {

// Stands for the library program's main window: the slots its editors are connected to.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    // The window passed to slotCloseSubWindow, null until that slot runs; compared by pointer
    // after the editor may already be deleted.
    TAbstractSubWindow* closed = nullptr;

public slots:
    void slotCloseSubWindow(TAbstractSubWindow* window)
    {
        closed = window;
        calls << "slotCloseSubWindow";
    }
    void slotUpdGridsOnTabs() { calls << "slotUpdGridsOnTabs"; }
    void slotCreateComponent() { calls << "slotCreateComponent"; }
    void slotCreatePackage() { calls << "slotCreatePackage"; }
    void slotAddComponent() { calls << "slotAddComponent"; }
    void slotAddPackage() { calls << "slotAddPackage"; }
    void slotCopySymbol() { calls << "slotCopySymbol"; }
    void slotStatistics() { calls << "slotStatistics"; }
    void OpenPackage(QString name) { calls << "OpenPackage " + name; }
};

// One wiring of the program: the SIGNAL and SLOT strings passed to the string-based connect, and
// the entry the slot leaves in Receiver::calls.
struct Connection {
    const char* signal;
    const char* slot;
    const char* call;
};

// The editor signals and main-window slots of the library program, in its order.
const Connection connections[] = {
    {SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), SLOT(slotCloseSubWindow(TAbstractSubWindow*)), "slotCloseSubWindow"},
    {SIGNAL(sigUpdGrids()), SLOT(slotUpdGridsOnTabs()), "slotUpdGridsOnTabs"},
    {SIGNAL(sigNewComponent()), SLOT(slotCreateComponent()), "slotCreateComponent"},
    {SIGNAL(sigNewPackage()), SLOT(slotCreatePackage()), "slotCreatePackage"},
    {SIGNAL(sigCopyComponent()), SLOT(slotAddComponent()), "slotAddComponent"},
    {SIGNAL(sigCopyPackage()), SLOT(slotAddPackage()), "slotAddPackage"},
    {SIGNAL(sigStatistics()), SLOT(slotStatistics()), "slotStatistics"},
    {SIGNAL(sigCopySymbol()), SLOT(slotCopySymbol()), "slotCopySymbol"},
    {SIGNAL(sigOpenPackage(QString)), SLOT(OpenPackage(QString)), "OpenPackage SO8"},
};
// The first seven rows, up to sigStatistics, are wired for package editors too; sigCopySymbol and
// sigOpenPackage are tried on the component editor only.
const int packageConnections = 7;

// Searches the top-level actions of each of the editor's menus for an exact text match and returns
// the first. Actions inside a submenu are not searched. Returns nullptr when nothing matches.
QAction* ActionOf(TAbstractSubWindow* editor, QString const& text)
{
    for (QMenu* menu : editor->menus) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

} // namespace

class TestLibraryEditor : public QObject
{
    Q_OBJECT
private slots:
    // A fresh library for each test function; the editors made in the tests take their component
    // or package from it.
    void init()
    {
        library.reset(PlatformTestUtil::LoadFixtureLibrary());
    }

    void cleanup()
    {
        library.reset();
    }

    void everyConnectionOfTheLibraryProgramIsMade_data()
    {
        QTest::addColumn<bool>("component");
        QTest::addColumn<int>("row");
        // Each row name drops the SIGNAL macro's leading code character, so a row reads e.g.
        // "component sigUpdGrids()". Package rows are added only for rows below
        // packageConnections.
        for (int row = 0; row < int(sizeof(connections) / sizeof(connections[0])); ++row) {
            QTest::addRow("component %s", connections[row].signal + 1) << true << row;
            if (row < packageConnections)
                QTest::addRow("package %s", connections[row].signal + 1) << false << row;
        }
    }

    void everyConnectionOfTheLibraryProgramIsMade()
    {
        QFETCH(bool, component);
        QFETCH(int, row);
        std::unique_ptr<TAbstractEditor> editor;
        if (component)
            editor.reset(new TComponentEditor(Selvane::ProgramLibrary, library->FindComponent("LM358")));
        else
            editor.reset(new TPackageEditor(Selvane::ProgramLibrary, library->FindPackage("SO8")));
        Receiver receiver;
        const Connection& c = connections[row];
        // The string-based connect returns false when either signature is not found, so any
        // renamed or retyped signal or slot fails here.
        QVERIFY(QObject::connect(editor.get(), c.signal, &receiver, c.slot));

        // Raise the signal through the meta-object, with the argument the program would see.
        const QByteArray signature = QMetaObject::normalizedSignature(c.signal + 1);
        // indexOfSignal needs the normalized signature without the macro's code character; it
        // gives -1 when the editor has no such signal.
        const int index = editor->metaObject()->indexOfSignal(signature);
        QVERIFY(index >= 0);
        const QMetaMethod method = editor->metaObject()->method(index);
        // The arguments follow the signal's first parameter: none, the package name "SO8" for a
        // QString, otherwise the editor itself as the closing subwindow.
        if (method.parameterCount() == 0)
            QVERIFY(method.invoke(editor.get()));
        else if (method.parameterType(0) == QMetaType::QString)
            QVERIFY(method.invoke(editor.get(), Q_ARG(QString, "SO8")));
        else
            QVERIFY(method.invoke(editor.get(), Q_ARG(TAbstractSubWindow*, editor.get())));
        // Exactly one entry: the raised signal reached its own slot and no other.
        QCOMPARE(receiver.calls, QStringList{c.call});
    }

    void hasChangesDrivesTheSaveAction()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, library->FindComponent("LM358"));
        QAction save(nullptr);
        QVERIFY(QObject::connect(&editor, SIGNAL(sigHasChanges(bool)), &save, SLOT(setEnabled(bool))));
        // Starts disabled, so the enabled state below can only come from sigHasChanges(true).
        save.setEnabled(false);
        editor.slotHasChanges();
        QVERIFY(save.isEnabled());
        QVERIFY(editor.hasChanges);
        editor.slotSetChanged(false);
        QVERIFY(!save.isEnabled());
        editor.slotSetChanged(true);
        // Save clears the changed flag and emits false, which disables the action again.
        editor.Save();
        QVERIFY(!save.isEnabled());
    }

    void closingTheTabAnnouncesTheEditorAndDeletesIt()
    {
        QMdiArea area;
        auto* editor = new TPackageEditor(Selvane::ProgramLibrary, library->FindPackage("SO8"));
        // Closing the MDI window then deletes the editor; the QPointer below watches for that.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        Receiver receiver;
        QVERIFY(QObject::connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), &receiver,
                                 SLOT(slotCloseSubWindow(TAbstractSubWindow*))));
        QMdiSubWindow* window = area.addSubWindow(editor);
        window->showMaximized();
        QPointer<QWidget> alive(editor);
        // Keeps the pointer as a TAbstractSubWindow*, the type the signal carries, for comparison
        // once the editor may be gone.
        TAbstractSubWindow* asSubWindow = editor;
        window->close();
        QCOMPARE(receiver.closed, asSubWindow);
        // Polled, so a deletion that comes after close() returns is still caught.
        QTRY_VERIFY(!alive);
        // The package's open mark is cleared once its editor is gone.
        QVERIFY(!library->FindPackage("SO8")->open);
    }

    void editorCommandsRaiseTheirSignals_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("call");
        QTest::addRow("new component") << "New component..." << "slotCreateComponent";
        QTest::addRow("new package") << "New package..." << "slotCreatePackage";
        QTest::addRow("add component") << "Add component from a library..." << "slotAddComponent";
        QTest::addRow("add package") << "Add package from a library..." << "slotAddPackage";
        QTest::addRow("statistics") << "Statistics..." << "slotStatistics";
        QTest::addRow("copy symbol") << "Copy symbol to other components..." << "slotCopySymbol";
        // The label here is the package's name, and its call carries that name as the argument.
        QTest::addRow("open package") << "SO8" << "OpenPackage SO8";
    }

    void editorCommandsRaiseTheirSignals()
    {
        QFETCH(QString, label);
        QFETCH(QString, call);
        TComponentEditor editor(Selvane::ProgramLibrary, library->FindComponent("LM358"));
        Receiver receiver;
        // Every wiring is made, so a single entry in calls shows the action raised only its own
        // signal.
        for (const Connection& c : connections)
            QVERIFY(QObject::connect(&editor, c.signal, &receiver, c.slot));
        QAction* action = ActionOf(&editor, label);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(receiver.calls, QStringList{call});
    }

private:
    std::unique_ptr<TLibrary> library;
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibraryEditor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryEditor.moc"
