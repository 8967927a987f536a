// The component and package editor tabs of the library program: one tab per object, the window
// title, and Save and Save All following the editors' changes.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"
#include "tests/platform/PlatformTestUtil.h"
#include "tests/support/ApplicationFonts.h"
#include "tests/support/PinTexts.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/ViewReach.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgChangeFont.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/dialogs/TDlgFonts.h"
#include "application/mainwindow/TMdiArea.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibModel.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "platform/editor/TAbstractEditor.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "platform/tools/TPartPreview.h"
#include "platform/tools/TSearchLine.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/dialogs/TDlgCopySymbol.h"
#include "programs/libraryFabrin/import/TDlgImportLib.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestLibraryFabrinEditors : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // A shown window with one library holding the component "R1" and the package "P1".
    TLibrary* Library(TLibraryFabrin& window, const QString& name)
    {
        TLibrary* library = window.NewLibrary(Path(name));
        if (!library)
            return nullptr;
        library->CreateComponent("R1");
        library->CreatePackage("P1");
        return library->SaveToFile() ? library : nullptr;
    }
    static bool Show(TLibraryFabrin& window) { return ShowActive(window); }
    static TComponentEditor* ComponentEditor(QMdiSubWindow* window)
    {
        return window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    }

    // Imports a foreign library with File > Import as the user does, the written library opened
    // after; the list of footprints not found that ends a KiCad import is closed.
    TLibrary* ImportThroughTheMenu(TLibraryFabrin& window, const QString& source)
    {
        QDir(dir->path()).mkdir("out");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->AddFiles({source});
            dialog->destination->setText(Path("out"));
            dialog->openAfter->setChecked(true);
            TBoxAnswerer missingFootprints;
            QTest::mouseClick(dialog->importButton, Qt::LeftButton);
            dialog->close();
        });
        window.actImport->trigger();
        return window.libraries.isEmpty() ? nullptr : window.libraries.last();
    }

    // A library of the test data in the window: a native one copied and opened, a foreign one
    // imported through the menu; null when it did not open.
    TLibrary* OpenTestLibrary(TLibraryFabrin& window, const QString& source)
    {
        const QString data = QStringLiteral(SELVANE_TEST_DATA "/") + source;
        if (!source.endsWith(".klb"))
            return ImportThroughTheMenu(window, data);
        return QFile::copy(data, Path("native.klb")) ? window.OpenLibrary(Path("native.klb"), 7) : nullptr;
    }

    // Whether the part the editor shows draws every pin's name and number in the editor's pin
    // fonts, which are those stored for the keys, placed as the copy dialog's preview places them
    // in those fonts, and neither over the other; says which pin does not.
    static bool ShowsPinFonts(TComponentEditor* editor, const QString& nameFont, const QString& numberFont, QString* why)
    {
        TPart* part = editor->WorkingComponent()->PartAt(editor->CurrentPart());
        if (!part || part->GraphicsPinItems().isEmpty()) {
            *why = "no pins shown";
            return false;
        }
        if (editor->pinNameFont.toString() != nameFont || editor->pinNumberFont.toString() != numberFont) {
            *why = "editor fonts " + editor->pinNameFont.toString() + " / " + editor->pinNumberFont.toString();
            return false;
        }
        const QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
        for (TGraphicsPinItem* pin : pins) {
            if (!pin->scene()) {
                *why = "pin " + pin->Number() + " not shown";
                return false;
            }
        }
        QStringList problems = PinTexts::OtherFonts(pins, TFont(nameFont), TFont(numberFont));
        if (problems.isEmpty())
            problems = PinTexts::DifferencesFromPreview(pins, *part, editor->pinNameFont, editor->pinNumberFont);
        if (problems.isEmpty())
            problems = PinTexts::Overlaps(pins);
        *why = problems.join('\n');
        return problems.isEmpty();
    }

    // The component editor's menu entry "Copy symbol to other components..."; null when missing.
    static QAction* CopySymbolAction(TComponentEditor* editor)
    {
        for (QMenu* menu : editor->menus)
            for (QAction* action : menu->actions())
                if (action->text() == "Copy symbol to other components...")
                    return action;
        return nullptr;
    }

    // The box of the part shown among the main window's toolbars: the active editor's.
    static QComboBox* ShownPartsBox(TLibraryFabrin& window)
    {
        for (QComboBox* box : window.findChildren<QComboBox*>())
            if (box->toolTip() == "Part shown" && box->isVisible())
                return box;
        return nullptr;
    }

    // The part names that the box, or its drop-down list while it is open, does not show whole:
    // each with the width it needs and the width it is given.
    static QStringList CutPartNames(QComboBox* box)
    {
        QStringList cut;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        // The style draws the current name one pixel inside each side of the edit field.
        const int field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
        for (int i = 0; i < box->count(); ++i) {
            const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (needed > field)
                cut << QString("box: \"%1\" needs %2, has %3").arg(box->itemText(i)).arg(needed).arg(field);
        }
        // A row of the list shows what of it lies in the list's viewport; it needs what its delegate
        // asks for a name of that width (a menu-like delegate takes the name's size as the
        // contents to fit, as a menu does).
        QAbstractItemView* list = box->view();
        if (!list->isVisible())
            return cut;
        for (int i = 0; i < box->count(); ++i) {
            const QModelIndex index = box->model()->index(i, box->modelColumn());
            const int has = list->visualRect(index).intersected(list->viewport()->rect()).width();
            const int advance = list->fontMetrics().horizontalAdvance(box->itemText(i));
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            option.rect = QRect(0, 0, advance, list->fontMetrics().height());
            const int needed = qMax(advance, list->itemDelegate()->sizeHint(option, index).width());
            if (needed > has)
                cut << QString("list: \"%1\" needs %2, has %3").arg(box->itemText(i)).arg(needed).arg(has);
        }
        return cut;
    }

    // Opens the shown parts box's list with Alt+Down, checks that every name of the box and its
    // list is whole, pictures the window with the list open, and closes the list with Esc.
    static QStringList CheckPartsList(TLibraryFabrin& window, const QString& picture)
    {
        QComboBox* box = ShownPartsBox(window);
        if (!box)
            return {"no parts box shown"};
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        if (!QTest::qWaitFor([box] { return box->view()->isVisible(); }))
            return {"the list does not open"};
        QStringList problems = CutPartNames(box);
        QPixmap shot = window.grab();
        {
            QWidget* popup = box->view()->window();
            QPainter painter(&shot);
            painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint())), popup->grab());
        }
        const QString folder = ScreenshotFolder();
        if (folder.isEmpty() || !shot.save(folder + "/" + picture + ".png"))
            problems << "no picture";
        QTest::keyClick(box->view(), Qt::Key_Escape);
        if (!QTest::qWaitFor([box] { return !box->view()->isVisible(); }))
            problems << "the list does not close";
        return problems;
    }

private slots:
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init() { dir.reset(new QTemporaryDir); }

    void objectOpenedTwiceGivesOneTab()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        TComponent* component = library->FindComponent("R1");
        TPackage* package = library->FindPackage("P1");

        window.OpenComponent(component);
        QMdiSubWindow* componentTab = window.ComponentEditorWindow(component);
        QVERIFY(componentTab);
        window.OpenPackage(package);
        QVERIFY(window.PackageEditorWindow(package));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);

        // Again, directly and through the navigator's Edit action on the current item.
        window.OpenComponent(component);
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QCOMPARE(window.mdiArea->activeSubWindow(), componentTab);
        window.navigator->tree->setCurrentItem(&component->treeItem);
        window.navigator->actOpenComponent->trigger();
        window.navigator->tree->setCurrentItem(&package->treeItem);
        window.navigator->actOpenPackage->trigger();
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QCOMPARE(window.mdiArea->activeSubWindow(), window.PackageEditorWindow(package));

        window.OpenComponent(nullptr);
        window.OpenPackage(static_cast<TPackage*>(nullptr));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
    }

    // Regression: a component or package opened in a tab showed as a speck in the middle of the
    // page, the view having been fitted before the tab had its size.
    void openedObjectFillsItsTab_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("name");
        QTest::addRow("package") << true << "SO8";
        QTest::addRow("component") << false << "LM358";
    }
    void openedObjectFillsItsTab()
    {
        QFETCH(bool, package);
        QFETCH(QString, name);
        QVERIFY(QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"), Path("hand.klb")));
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = window.OpenLibrary(Path("hand.klb"), 7);
        QVERIFY(library);
        if (package)
            window.OpenPackage(library->FindPackage(name));
        else
            window.OpenComponent(library->FindComponent(name));
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        auto* editor = tab ? qobject_cast<TAbstractEditor*>(tab->widget()) : nullptr;
        QVERIFY(editor);
        QString sizes;
        QTRY_VERIFY2(PlatformTestUtil::FillsView(editor->workspace, &sizes), qPrintable(sizes));
    }

    void titleNamesTabAndLibrary()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "passives");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        QVERIFY(tab);
        const QString tabTitle = tab->widget()->windowTitle();
        QVERIFY(!tabTitle.isEmpty());
        QTRY_COMPARE(window.windowTitle(), tabTitle + " - passives - Library Fabrin 1.7.6");
    }

    void packageNamedByTheComponentEditor()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        window.OpenPackage(QStringLiteral("missing"));
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);
        window.OpenPackage(QStringLiteral("P1"));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QVERIFY(window.PackageEditorWindow(library->FindPackage("P1")));
    }

    // A changed editor's tab closed with its close button asks first: Yes writes the library and
    // closes, No drops the changes and closes, Cancel or Esc keep the tab with its changes, and a
    // library that cannot be written keeps it too.
    void closingAChangedTabAsks_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        for (const bool package : {false, true}) {
            const char* kind = package ? "package" : "component";
            QTest::addRow("%s: yes writes and closes", kind) << package << int(QMessageBox::Yes) << false << true << "edited";
            QTest::addRow("%s: no drops and closes", kind) << package << int(QMessageBox::No) << false << true << "";
            QTest::addRow("%s: cancel keeps", kind) << package << int(QMessageBox::Cancel) << false << false << "";
            QTest::addRow("%s: esc keeps", kind) << package << int(QMessageBox::Escape) << false << false << "";
            QTest::addRow("%s: a failed write keeps", kind) << package << int(QMessageBox::Yes) << true << false << "";
        }
    }
    void closingAChangedTabAsks()
    {
        QFETCH(bool, package);
        QFETCH(int, answer);
        QFETCH(bool, readOnly);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib.klb");
        QVERIFY(library);
        TObject* edited = nullptr;
        if (package) {
            window.OpenPackage(library->FindPackage("P1"));
            auto* editor = qobject_cast<TPackageEditor*>(window.mdiArea->currentSubWindow()->widget());
            editor->WorkingPackage()->description = QStringLiteral("edited");
            edited = library->FindPackage("P1");
        } else {
            window.OpenComponent(library->FindComponent("R1"));
            ComponentEditor(window.mdiArea->currentSubWindow())->WorkingComponent()->description = QStringLiteral("edited");
            edited = library->FindComponent("R1");
        }
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        auto* editor = qobject_cast<TAbstractEditor*>(tab->widget());
        editor->slotHasChanges();
        {
            std::unique_ptr<TReadOnlyFile> guard(readOnly ? new TReadOnlyFile(Path("lib.klb")) : nullptr);
            if (guard && !guard->IsSet())
                QSKIP("the file cannot be made read-only here");
            TBoxAnswerer answerer;
            answerer.answers << QMessageBox::StandardButton(answer) << QMessageBox::Ok;
            ClickTabClose(window, tab);
            QVERIFY(!answerer.boxes.isEmpty());
            QCOMPARE(answerer.boxes.first(), "Library Fabrin|Library has changed \n Do you want to save the changes?");
            QCOMPARE(answerer.boxes.size(), readOnly ? 2 : 1);
        }
        QTRY_COMPARE(window.mdiArea->subWindowList().isEmpty(), closed);
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        TObject* written = package ? static_cast<TObject*>(reread->FindPackage("P1")) : reread->FindComponent("R1");
        QCOMPARE(written->description, stored);
        if (!closed) {
            QVERIFY(editor->hasChanges);
            QVERIFY(window.actSave->isEnabled());
            editor->slotSetChanged(false);
            window.unsavedLibraries.clear();
        } else {
            QCOMPARE(edited->description, stored);
            QVERIFY(!window.IsUnsaved(library));
        }
    }

    // The pins of the part an editor shows are drawn in the pin fonts of the fonts dialog, placed
    // as the copy dialog's preview places them: when the component opens, when another part is
    // chosen, when the fonts change and another part is shown after, after a command refreshed the
    // editor, and when the component is opened again. No font reaches the file.
    void pinsShownInThePinFonts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("component");
        QTest::addRow("KiCad") << "import/kicad/kicad_lib/kicad/Amplifier_Operational.lib" << "LM2904";
        QTest::addRow("Eagle") << "import/eagle/SparkFun-FreqCtrl.lbr" << "DS1307SO8";
        QTest::addRow("P-CAD") << "import/pcad/altium_tools-soc.lia" << "SOC";
        QTest::addRow("native") << "library/hand.klb" << "LM358";
    }
    void pinsShownInThePinFonts()
    {
        QFETCH(QString, source);
        QFETCH(QString, component);
        // The pin fonts below are the suite's vector fonts.
        QVERIFY(ApplicationFonts::Load());
        TSettings::Store()->setValue("Commons/Fonts/PinName", "Vector, Simple, 4");
        TSettings::Store()->setValue("Commons/Fonts/PinNum", "Vector, Simple, 3");
        const QString nameFont = TFont("Vector, Simple, 4").toString();
        const QString numberFont = TFont("Vector, Simple, 3").toString();
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = OpenTestLibrary(window, source);
        QVERIFY(library);
        TComponent* edited = library->FindComponent(component);
        QVERIFY2(edited, qPrintable(library->ComponentNames().join(", ")));
        // The file as this program writes it without the component ever opened, the component's
        // status worked out anew as an editor's save does.
        edited->UpdateStatus();
        QVERIFY(window.SaveLibrary(library));
        const QByteArray before = ReadAll(library->FilePath());

        window.OpenComponent(edited);
        TComponentEditor* editor = ComponentEditor(window.mdiArea->currentSubWindow());
        QVERIFY(editor);
        QString why;
        QVERIFY2(ShowsPinFonts(editor, nameFont, numberFont, &why), qPrintable("opened: " + why));

        // Another part chosen in the editor's list of parts.
        const auto partsBox = [&window] { return ShownPartsBox(window); };
        if (edited->parts.size() > 1) {
            QTRY_VERIFY(partsBox());
            QComboBox* parts = partsBox();
            QTest::keyClick(parts, Qt::Key_Down);
            QCOMPARE(editor->CurrentPart(), 1);
            QVERIFY2(ShowsPinFonts(editor, nameFont, numberFont, &why), qPrintable("part switched: " + why));
        }

        // The fonts dialog's defaults taken with the editor open.
        TBoxAnswerer answerer(QMessageBox::Yes);
        answerer.handlers << [](QDialog* dialog) {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(QDialogButtonBox::RestoreDefaults)->click();
            buttons->button(QDialogButtonBox::Ok)->click();
        };
        window.actFonts->trigger();
        QCOMPARE(answerer.dialogs.size(), 1);
        const QString defaultName = TDlgFonts::GetFont("PinName").toString();
        const QString defaultNumber = TDlgFonts::GetFont("PinNum").toString();
        QCOMPARE(defaultName, TFont("TrueType, GOST Type B, 7").toString());
        QVERIFY2(ShowsPinFonts(editor, defaultName, defaultNumber, &why), qPrintable("fonts changed: " + why));
        if (edited->parts.size() > 1) {
            QTest::keyClick(partsBox(), Qt::Key_Up);
            QCOMPARE(editor->CurrentPart(), 0);
            QVERIFY2(ShowsPinFonts(editor, defaultName, defaultNumber, &why),
                     qPrintable("part switched after the fonts changed: " + why));
        }

        // The copy dialog's preview of the same part draws its pins as the editor does; copying to
        // no component refreshes the editor and leaves it changed.
        QStringList previewed;
        answerer.handlers << [&previewed](QDialog* dialog) {
            previewed = PinTexts::Layout(qobject_cast<TDlgCopySymbol*>(dialog)->preview->Part()->GraphicsPinItems());
            dialog->accept();
        };
        QAction* copySymbol = CopySymbolAction(editor);
        QVERIFY(copySymbol);
        copySymbol->trigger();
        QCOMPARE(answerer.dialogs.size(), 2);
        QCOMPARE(previewed, PinTexts::Layout(editor->WorkingComponent()->PartAt(editor->CurrentPart())->GraphicsPinItems()));
        QVERIFY(editor->hasChanges);
        QVERIFY2(ShowsPinFonts(editor, defaultName, defaultNumber, &why), qPrintable("refreshed: " + why));

        window.actSave->trigger();
        QVERIFY(!editor->hasChanges);
        QCOMPARE(ReadAll(library->FilePath()), before);

        // Closed with its tab's button and opened again.
        ClickTabClose(window, window.mdiArea->currentSubWindow());
        QTRY_VERIFY(window.mdiArea->subWindowList().isEmpty());
        window.OpenComponent(edited);
        editor = ComponentEditor(window.mdiArea->currentSubWindow());
        QVERIFY(editor);
        QVERIFY2(ShowsPinFonts(editor, defaultName, defaultNumber, &why), qPrintable("opened again: " + why));
        QVERIFY(!PinTexts::SavePicture(editor->workspace, "libraryFabrin-pin-fonts-" + QString(QTest::currentDataTag())).isNull());
    }

    // The component browser, made when the program starts, draws the part it previews in the pin
    // fonts in force: after the fonts dialog's OK, in the new fonts and placed as a preview places
    // them in those fonts, as the component editor does, not in the fonts of the program's start.
    void browserPreviewFollowsTheFontsDialog()
    {
        TSettings::Store()->remove("Commons/Fonts");
        QVERIFY(QDir(dir->path()).mkdir("libraries"));
        QVERIFY(QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"), Path("libraries/hand.klb")));
        TDlgDirectories::Write(QStringLiteral("&LIBRARIES"), Path("libraries"));
        TLibraryFabrin window;
        // As the program's start does: the library folder's model, then the browsers.
        window.SetLibModel(new TLibModel(&window, nullptr));
        QVERIFY(Show(window));
        // The library the browser's choice would be added to.
        QVERIFY(Library(window, "lib"));

        // LM358 chosen in the browser, opened with the Library menu's action, as the user chooses
        // it: typed into the search line and clicked; what its preview shows, then Cancel.
        struct Shown {
            QStringList layout;
            QStringList problems;
            QList<double> nameHeights;
        };
        TBoxAnswerer answerer;
        const auto browse = [&](const QString& picture) {
            Shown shown;
            answerer.handlers << [&shown, &picture](QDialog* dialog) {
                auto* browser = qobject_cast<TDlgCmpBrowser*>(dialog);
                browser->searchLine->selectAll();
                QTest::keyClicks(browser->searchLine, "LM358");
                QModelIndex row;
                for (int i = 0; i < browser->list->model()->rowCount(); ++i)
                    if (browser->list->model()->index(i, 1).data().toString() == "LM358")
                        row = browser->list->model()->index(i, 1);
                if (row.isValid())
                    QTest::mouseClick(browser->list->viewport(), Qt::LeftButton, {}, browser->list->visualRect(row).center());
                TPart* part = browser->preview->Part();
                if (!part || part->GraphicsPinItems().isEmpty()) {
                    shown.problems << "no part previewed";
                } else {
                    const QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
                    shown.layout = PinTexts::Layout(pins);
                    for (TGraphicsPinItem* pin : pins) {
                        if (pin->scene() != browser->preview->scene())
                            shown.problems << "pin " + pin->Number() + " not on the preview";
                        if (PinTexts::Drawn(pin->nameText))
                            shown.nameHeights << PinTexts::Box(pin, pin->nameText).height();
                    }
                    const TFont name = TDlgFonts::GetFont("PinName");
                    const TFont number = TDlgFonts::GetFont("PinNum");
                    shown.problems << PinTexts::OtherFonts(pins, name, number);
                    shown.problems << PinTexts::DifferencesFromPreview(pins, *part, name, number);
                    shown.problems << PinTexts::Overlaps(pins);
                    if (PinTexts::SavePicture(browser->preview, picture).isNull())
                        shown.problems << "no picture";
                }
                dialog->reject();
            };
            window.navigator->actAddComponent->trigger();
            return shown;
        };

        const Shown before = browse("libraryFabrin-browser-preview-start-fonts");
        QVERIFY2(before.problems.isEmpty(), qPrintable("before: " + before.problems.join('\n')));
        QVERIFY(!before.nameHeights.isEmpty());

        // The pin name font made twice as large through its row of the fonts dialog, the font
        // chooser's size typed in, and both dialogs left with OK.
        // The size is the third field of a font's text form.
        const auto nameSize = [] { return TDlgFonts::FontStr("PinName").split(", ").value(2).toInt(); };
        const int startSize = nameSize();
        QVERIFY(startSize > 0);
        const QString larger = QString::number(2 * startSize);
        // Only the size changes: the family stays, whether or not the desktop has it.
        QStringList largerText = TDlgFonts::FontStr("PinName").split(", ");
        largerText[2] = larger;
        answerer.handlers << [&larger](QDialog* dialog) {
            auto* fonts = qobject_cast<TDlgFonts*>(dialog);
            // The chooser runs inside this handler, so it is answered from its own event loop.
            QTimer::singleShot(0, [&larger] {
                auto* chooser = qobject_cast<TDlgChangeFont*>(QApplication::activeModalWidget());
                if (!chooser)
                    return;
                chooser->sizeBox->lineEdit()->selectAll();
                QTest::keyClicks(chooser->sizeBox->lineEdit(), larger);
                chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            fonts->buttons.at(TDlgFonts::FontKeys().indexOf("PinName"))->click();
            fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        window.actFonts->trigger();
        QCOMPARE(answerer.dialogs, (QStringList{"Components", "Default Fonts"}));
        QCOMPARE(nameSize(), 2 * startSize);
        QCOMPARE(TDlgFonts::FontStr("PinName"), largerText.join(", "));

        const Shown after = browse("libraryFabrin-browser-preview-new-fonts");
        QVERIFY2(after.problems.isEmpty(), qPrintable("after the fonts changed: " + after.problems.join('\n')));
        QCOMPARE(after.nameHeights.size(), before.nameHeights.size());
        for (int i = 0; i < after.nameHeights.size(); ++i)
            QVERIFY2(after.nameHeights.at(i) > 1.5 * before.nameHeights.at(i), qPrintable(after.layout.join('\n')));
        TSettings::Store()->remove("Commons/Fonts");
    }

    // The component editor's list of parts shows each part's whole name, in the box and in its
    // drop-down list: for imported components of several parts (KiCad names its parts "Part_1"
    // and on, Eagle after the gates' symbols), and in an editor that showed shorter names before
    // the parts of another component were copied into its component.
    void partsListShowsWholeNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("shorter");
        QTest::addRow("KiCad") << "import/kicad/kicad_lib/kicad/4xxx.lib" << "4001" << "4017";
        QTest::addRow("Eagle") << "libraryFabrin/SparkFun-IC-Logic.lbr" << "74*7014D" << "74*1G04SE";
    }
    void partsListShowsWholeNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, component);
        QFETCH(QString, shorter);
        // Kept from the import's own dialogs; answers the copy's question after.
        bool importing = true;
        TBoxAnswerer answerer(QMessageBox::Yes);
        answerer.holdWhile = [&importing] { return importing; };
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = ImportThroughTheMenu(window, QStringLiteral(SELVANE_TEST_DATA "/") + source);
        importing = false;
        QVERIFY(library);
        TComponent* longer = library->FindComponent(component);
        TComponent* shorterNames = library->FindComponent(shorter);
        QVERIFY2(longer && shorterNames, qPrintable(library->ComponentNames().join(", ")));
        QVERIFY(longer->parts.size() > 1);

        window.OpenComponent(shorterNames);
        QMdiSubWindow* shorterTab = window.mdiArea->currentSubWindow();
        QTRY_VERIFY(ShownPartsBox(window));
        QStringList problems = CheckPartsList(window, "libraryFabrin-parts-list-" + QString(QTest::currentDataTag()) + "-shorter");
        QVERIFY2(problems.isEmpty(), qPrintable("shorter names: " + problems.join('\n')));

        window.OpenComponent(longer);
        TComponentEditor* editor = ComponentEditor(window.mdiArea->currentSubWindow());
        QVERIFY(editor && editor->EditedComponent() == longer);
        QTRY_VERIFY(ShownPartsBox(window));
        QCOMPARE(ShownPartsBox(window)->count(), longer->parts.size());
        problems = CheckPartsList(window, "libraryFabrin-parts-list-" + QString(QTest::currentDataTag()));
        QVERIFY2(problems.isEmpty(), qPrintable("opened: " + problems.join('\n')));

        // The longer names copied with the parts into the component of the shorter ones: its row
        // checked with the space key, OK, and the question answered Yes.
        answerer.handlers << [&shorter](QDialog* dialog) {
            auto* table = dialog->findChild<QTreeWidget*>();
            const QList<QTreeWidgetItem*> rows = table->findItems(shorter, Qt::MatchExactly, 1);
            if (!rows.isEmpty()) {
                table->setCurrentItem(rows.first(), 1);
                QTest::keyClick(table->viewport(), Qt::Key_Space);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        QAction* copySymbol = CopySymbolAction(editor);
        QVERIFY(copySymbol);
        copySymbol->trigger();
        QCOMPARE(answerer.dialogs.size(), 1);
        QCOMPARE(shorterNames->PartNames(), longer->PartNames());
        window.mdiArea->setActiveSubWindow(shorterTab);
        QTRY_VERIFY(ShownPartsBox(window) && ShownPartsBox(window)->count() == longer->parts.size());
        problems = CheckPartsList(window, "libraryFabrin-parts-list-" + QString(QTest::currentDataTag()) + "-copied");
        QVERIFY2(problems.isEmpty(), qPrintable("copied into the shorter: " + problems.join('\n')));
        window.slotSaveAll();
    }

    // Zoom to all, run from the editor's View menu, shows every pin's name and number whole, even
    // where they reach past the part's body and pins; the part is chosen in the parts box.
    void zoomToAllShowsEveryPinText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("part");
        QTest::addRow("native LM358, part B") << "library/hand.klb" << "LM358" << 1;
        // Pin names and numbers beyond the body on both sides; a part over 300 mm tall.
        QTest::addRow("P-CAD PSoC, part 9") << "import/pcad/altium_tools-soc.lia" << "SOC" << 8;
        QTest::addRow("P-CAD PSoC, part 13") << "import/pcad/altium_tools-soc.lia" << "SOC" << 12;
    }
    void zoomToAllShowsEveryPinText()
    {
        QFETCH(QString, source);
        QFETCH(QString, component);
        QFETCH(int, part);
        QVERIFY(ApplicationFonts::Load());
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = OpenTestLibrary(window, source);
        QVERIFY(library);
        TComponent* edited = library->FindComponent(component);
        QVERIFY2(edited, qPrintable(library->ComponentNames().join(", ")));
        window.OpenComponent(edited);
        TComponentEditor* editor = ComponentEditor(window.mdiArea->currentSubWindow());
        QVERIFY(editor);
        QTRY_VERIFY(ShownPartsBox(window));
        QComboBox* parts = ShownPartsBox(window);
        for (int i = 0; i < part; ++i)
            QTest::keyClick(parts, Qt::Key_Down);
        QCOMPARE(editor->CurrentPart(), part);
        QTest::qWait(20);

        QVERIFY(ViewReach::Trigger(editor, "Zoom in"));
        QVERIFY(ViewReach::Trigger(editor, "Zoom to all"));
        const QStringList outside = ViewReach::OutsideView(editor->workspace);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
        const QString row = QString::fromLatin1(QTest::currentDataTag()).section(',', 0, 0).replace(' ', '-');
        QVERIFY(!ViewReach::SaveView(editor->workspace, "libraryFabrin-zoom-to-all-" + row + "-" + QString::number(part))
                     .isNull());
    }

    // Zoom to all from the View menu gives one view of a component or a package, with every pin's
    // name and number and every pad, whatever scale the view had: pressed twice in a row, and from
    // the fitted scale, ten Zoom outs, the smallest scale and a large scale alike.
    void zoomToAllGivesOneViewFromAnyScale_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("package");
        QTest::addRow("Eagle component 74*595FK") << "import/eagle/SparkFun-IC-Logic.lbr" << "74*595FK" << "";
        QTest::addRow("Eagle package TSSOP16") << "import/eagle/SparkFun-IC-Logic.lbr" << "" << "TSSOP16";
        QTest::addRow("native component LM358") << "library/hand.klb" << "LM358" << "";
    }
    void zoomToAllGivesOneViewFromAnyScale()
    {
        QFETCH(QString, source);
        QFETCH(QString, component);
        QFETCH(QString, package);
        QVERIFY(ApplicationFonts::Load());
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = OpenTestLibrary(window, source);
        QVERIFY(library);
        if (!component.isEmpty()) {
            TComponent* edited = library->FindComponent(component);
            QVERIFY2(edited, qPrintable(library->ComponentNames().join(", ")));
            window.OpenComponent(edited);
        } else {
            TPackage* edited = library->FindPackage(package);
            QVERIFY2(edited, qPrintable(library->PackageNames().join(", ")));
            window.OpenPackage(edited);
        }
        auto* editor = qobject_cast<TAbstractEditor*>(window.mdiArea->currentSubWindow()->widget());
        QVERIFY(editor);
        QTRY_VERIFY(editor->workspace->isVisible());
        QTest::qWait(20);
        const QStringList problems = ViewReach::ZoomToAllFromAnyScale(editor);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The File menu names the tab that is current, and no tab once the last one is closed with its
    // close button, whether or not its changes were asked about first.
    void fileActionsFollowTheOpenTabs_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addRow("unchanged tabs") << false;
        QTest::addRow("changes dropped") << true;
    }
    void fileActionsFollowTheOpenTabs()
    {
        QFETCH(bool, changed);
        // Outlives the window, so that a failure here cannot leave its closing question unanswered.
        TBoxAnswerer answerer(QMessageBox::No);
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        QMdiSubWindow* componentTab = window.mdiArea->currentSubWindow();
        window.OpenPackage(library->FindPackage("P1"));
        QMdiSubWindow* packageTab = window.mdiArea->currentSubWindow();
        QCOMPARE(window.actSave->text(), QStringLiteral("Save P1"));
        const auto fileMenu = [&window] {
            QStringList texts;
            for (QAction* action : window.menuFile->actions())
                if (action->text().startsWith("Save") || action->text().startsWith("Close"))
                    texts << action->text() + (action->isEnabled() ? "" : " (off)");
            return texts << "tip: " + window.actSave->toolTip();
        };
        for (QMdiSubWindow* tab : {packageTab, componentTab})
            if (changed)
                qobject_cast<TAbstractEditor*>(tab->widget())->slotHasChanges();

        ClickTabClose(window, packageTab);
        QTRY_COMPARE(window.mdiArea->subWindowList().size(), 1);
        QCOMPARE(fileMenu(), (QStringList{QString("Save R1") + (changed ? "" : " (off)"), "Save All",
                                          "Close library \"lib\"", "Close All", "tip: Save R1"}));

        ClickTabClose(window, componentTab);
        QTRY_VERIFY(window.mdiArea->subWindowList().isEmpty());
        QCOMPARE(fileMenu(), (QStringList{"Save (off)", "Save All (off)", "Close library \"lib\"", "Close All", "tip: Save"}));
        QCOMPARE(answerer.boxes.size(), changed ? 2 : 0);
    }

    void saveFollowsTheEditorsChanges()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        TComponentEditor* editor = ComponentEditor(window.mdiArea->activeSubWindow());
        QVERIFY(editor);
        QVERIFY(!window.actSave->isEnabled());
        editor->WorkingComponent()->description = QStringLiteral("edited");
        editor->slotHasChanges();
        QVERIFY(window.actSave->isEnabled());

        // A new editor starts unchanged, and so does Save.
        window.OpenPackage(library->FindPackage("P1"));
        QVERIFY(!window.actSave->isEnabled());
        window.mdiArea->setActiveSubWindow(window.ComponentEditorWindow(library->FindComponent("R1")));

        TBoxAnswerer answerer;
        window.actSave->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        TLibrary reread(Path("lib.klb"));
        QVERIFY(reread.LoadFromFile());
        QVERIFY(reread.FindComponent("R1"));
        QCOMPARE(reread.FindComponent("R1")->description, QStringLiteral("edited"));
    }

    void saveAllWritesChangedEditorsAndReportsFailures()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* good = Library(window, "good");
        TLibrary* bad = Library(window, "bad");
        QVERIFY(good && bad);
        window.OpenComponent(good->FindComponent("R1"));
        window.OpenComponent(bad->FindComponent("R1"));
        window.OpenPackage(good->FindPackage("P1"));
        ComponentEditor(window.ComponentEditorWindow(good->FindComponent("R1")))->WorkingComponent()->description = "g";
        ComponentEditor(window.ComponentEditorWindow(good->FindComponent("R1")))->slotHasChanges();
        ComponentEditor(window.ComponentEditorWindow(bad->FindComponent("R1")))->slotHasChanges();
        bad->treeItem.setToolTip(0, Path("gone/bad.klb"));

        // The file is not where the library was read from: asked first, then written again.
        TBoxAnswerer answerer;
        answerer.answers << QMessageBox::Save;
        window.slotSaveAll();
        // The box gives the reason on the line after the path; the editor keeps its changes.
        QCOMPARE(answerer.boxes.size(), 2);
        const QString failure = "Library Fabrin|Error saving the libraries:\n" + Path("gone/bad.klb") + "\n";
        QVERIFY2(answerer.boxes.at(1).startsWith(failure) && answerer.boxes.at(1).size() > failure.size(),
                 qPrintable(answerer.boxes.at(1)));
        QVERIFY(ComponentEditor(window.ComponentEditorWindow(bad->FindComponent("R1")))->hasChanges);
        TLibrary reread(Path("good.klb"));
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(reread.FindComponent("R1")->description, QStringLiteral("g"));

        bad->treeItem.setToolTip(0, Path("bad.klb"));
        window.slotSaveAll();
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
    }
};

int main(int argc, char** argv)
{
    // The program's application object, which holds the vector fonts the editors draw in.
    TApplication app(argc, argv);
    TestLibraryFabrinEditors test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryFabrinEditors.moc"
