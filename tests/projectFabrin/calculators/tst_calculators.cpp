// The calculators as the project window holds them: built once, offered in the Utilities menu,
// shown without modality beside the editor tabs, keeping their entries while hidden.
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/TMainWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "programs/projectFabrin/calculators/TCalculators.h"
#include "programs/projectFabrin/calculators/TColorButton.h"
#include "programs/projectFabrin/calculators/TDlgFilter.h"
#include "programs/projectFabrin/calculators/TDlgResColor.h"
#include "programs/projectFabrin/calculators/TDlgResDiv.h"
#include "programs/projectFabrin/calculators/TDlgResPar.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>

namespace {

// The project window's share in the calculators: built with the window, in its Utilities menu,
// retranslated with it.
class TCalcWindow : public TMainWindow
{
public:
    // The calculators get the window as their parent. The test below checks that each dialog's
    // parent widget is this window.
    TCalcWindow()
        : calculators(new TCalculators(this))
    {
        calculators->AddActions(menuUtilities);
        // Runs after AddActions, so the newly added actions receive their texts in the current
        // language.
        UpdateTranslate();
        resize(900, 700);
    }
    // Retranslates the window first and then the calculators, so a language switch also reaches
    // the menu entries the calculators added.
    void UpdateTranslate() override
    {
        TMainWindow::UpdateTranslate();
        calculators->UpdateTranslate();
    }
    TCalculators* calculators;
};

// Collects the action texts in menu order, so the whole menu can be compared at once.
QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions)
        texts << action->text();
    return texts;
}

// The picture of a calculator: the first label showing a pixmap.
QSize PictureSize(QDialog* dialog)
{
    // pixmap(Qt::ReturnByValue) returns a copy, and a label without a picture gives a null pixmap
    // and is skipped. An empty QSize means no label shows a picture.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->pixmap(Qt::ReturnByValue).size();
    return QSize();
}

} // namespace

class TestCalculators : public QObject
{
    Q_OBJECT
private slots:
    // Turns off the update check in the stored settings before any window is built.
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    // Each test ends back in English, because two of the tests switch to Russian.
    void cleanup() { TApplication::Instance()->SetLanguage(false); }

    // Checks the four entries, that each dialog is built hidden with the window as its parent,
    // their titles, and the menu after a switch to Russian.
    void utilitiesMenuOffersTheFourInOrder()
    {
        TCalcWindow window;
        QCOMPARE(Texts(window.menuUtilities->actions()),
                 QStringList({"Parallel resistors...", "Resistive divider...", "Color marking...", "RC-filter..."}));
        for (QDialog* dialog : QList<QDialog*>{window.calculators->dlgResPar, window.calculators->dlgResDiv,
                                               window.calculators->dlgResColor, window.calculators->dlgFilter}) {
            QCOMPARE(dialog->parentWidget(), &window);
            QVERIFY(!dialog->isVisible());
        }
        QCOMPARE(window.calculators->dlgResPar->windowTitle(), QString("Parallel resistors"));
        QCOMPARE(window.calculators->dlgResDiv->windowTitle(), QString("Resistive divider"));
        QCOMPARE(window.calculators->dlgResColor->windowTitle(), QString("Color marking"));
        QCOMPARE(window.calculators->dlgFilter->windowTitle(), QString("RC-filter"));

        // The switch is followed by UpdateTranslate, which carries the new language to the menu
        // entries.
        TApplication::Instance()->SetLanguage(true);
        window.UpdateTranslate();
        QCOMPARE(Texts(window.menuUtilities->actions()),
                 QStringList({"Параллельные резисторы...", "Резистивный делитель...", "Цветовая маркировка...",
                              "RC-фильтр..."}));
    }

    void picturesAreBuiltIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("divider") << ":/app/resDiv.png";
        QTest::newRow("parallel") << ":/app/resPar.png";
        QTest::newRow("RC filter") << ":/app/rc_filter.png";
    }
    // Each picture is loaded from a ":/" path, that is from the Qt resource system compiled into
    // the program, not from disk.
    void picturesAreBuiltIn()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY(!image.isNull());
        // A drawing: white paper with dark strokes on it.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        // Scans row by row and stops at the first pure black pixel.
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(ink);
    }

    // A calculator hidden by close is the same object when reopened, with its typed values and
    // result intact.
    void closedCalculatorKeepsItsEntries()
    {
        TCalcWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A QPointer becomes null if the dialog is deleted, so the later comparisons catch a close
        // that destroys it.
        QPointer<TDlgResDiv> divider = window.calculators->dlgResDiv;
        window.calculators->actResDiv->trigger();
        QVERIFY(divider->isVisible());
        // The calculator is non-modal: no modal widget is active while it is open.
        QVERIFY(!divider->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        Type(divider->editUin, "10");
        Type(divider->editR1, "10");
        Type(divider->editR2, "30");
        // Uout = Uin·R2/(R1+R2) = 10·30/40 = 7.5.
        QCOMPARE(divider->editUout->text(), QString("7.5"));
        divider->close();
        QVERIFY(!divider->isVisible());

        window.calculators->actResDiv->trigger();
        // The action shows the same dialog again rather than building a new one.
        QCOMPARE(window.calculators->dlgResDiv, divider.data());
        QVERIFY(divider->isVisible());
        QCOMPARE(divider->editUin->text(), QString("10"));
        QCOMPARE(divider->editUout->text(), QString("7.5"));
        // The kept value still has the valid colour after reopening.
        QCOMPARE(Base(divider->editUin), white);

        // Choosing an open calculator again changes nothing in it.
        window.calculators->actResDiv->trigger();
        QCOMPARE(divider->editR2->text(), QString("30"));
    }

    // Two calculators and an MDI editor tab are visible at once, and both calculators compute.
    void twoCalculatorsOpenBesideAnEditorTab()
    {
        TCalcWindow window;
        QMdiSubWindow* tab = window.mdiArea->addSubWindow(new QLabel("editor"));
        tab->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.calculators->actResPar->trigger();
        window.calculators->actFilter->trigger();
        QVERIFY(window.calculators->dlgResPar->isVisible());
        QVERIFY(window.calculators->dlgFilter->isVisible());
        QVERIFY(tab->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // Both take input while the other is open.
        Type(window.calculators->dlgResPar->editR1, "10");
        Type(window.calculators->dlgResPar->editR2, "10");
        Type(window.calculators->dlgFilter->editR, "1");
        Type(window.calculators->dlgFilter->editC, "1");
        // Two 10 kOhm resistors in parallel give 5.00. 1 kOhm with 1 uF gives 1/(2π·1 ms) ≈ 159.15
        // Hz.
        QCOMPARE(window.calculators->dlgResPar->editExact->text(), QString("5.00"));
        QCOMPARE(window.calculators->dlgFilter->editF->text(), QString("159.15"));
        // The calculators are not added as MDI sub-windows, so only the editor tab is in the list.
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);
    }

    // Offscreen pictures of the four calculators, opened from the Utilities menu, in both
    // languages; they stay in the build tree's "screenshots" folder for review.
    void screenshots_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("en") << false;
        QTest::newRow("ru") << true;
    }
    // Opens all four calculators from the menu and fills in sample values. It checks some results
    // and translated texts, then saves a grab of each dialog and checks its size against its
    // minimum size hint.
    void screenshots()
    {
        QFETCH(bool, russian);
        TApplication::Instance()->SetLanguage(russian);
        TCalcWindow window; // the dialogs take the language they are built in
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QAction*> actions = window.menuUtilities->actions();
        QCOMPARE(actions.size(), 4);
        // Triggering each of the four menu actions shows every calculator.
        for (QAction* action : actions)
            action->trigger();

        TCalculators* calc = window.calculators;
        Type(calc->dlgResPar->editR1, "10");
        Type(calc->dlgResPar->editR2, "4.7");
        Type(calc->dlgResDiv->editUin, "12");
        Type(calc->dlgResDiv->editR1, "10");
        Type(calc->dlgResDiv->editR2, "4.7");
        // Five rings, yellow, purple and green digits, red ×100 as the multiplier and the third
        // tolerance, 1%: 475 × 100 = 47.5 kOhm.
        QTest::mouseClick(calc->dlgResColor->rings5, Qt::LeftButton);
        QTest::mouseClick(calc->dlgResColor->dg1[4], Qt::LeftButton);
        QTest::mouseClick(calc->dlgResColor->dg2[7], Qt::LeftButton);
        QTest::mouseClick(calc->dlgResColor->dg3[5], Qt::LeftButton);
        QTest::mouseClick(calc->dlgResColor->mul[4], Qt::LeftButton);
        QTest::mouseClick(calc->dlgResColor->prec[2], Qt::LeftButton);
        Type(calc->dlgFilter->editR, "10");
        Type(calc->dlgFilter->editC, "100");
        QCOMPARE(calc->dlgResColor->result->text(),
                 QString("47.5 ") + (russian ? "кОм" : "kOhm") + QString(" \u00b11%"));
        // 12 V over 10 and 4.7 kOhm gives 12·4.7/14.7 ≈ 3.83673.
        QCOMPARE(calc->dlgResDiv->editUout->text(), QString("3.83673"));
        QCOMPARE(calc->dlgResDiv->windowTitle(), QString(russian ? "Резистивный делитель" : "Resistive divider"));

        QVERIFY(PictureSize(calc->dlgResPar).width() > 0);
        QVERIFY(PictureSize(calc->dlgResDiv).width() > 0);
        QVERIFY(PictureSize(calc->dlgFilter).width() > 0);
        // 10 kOhm × 100 uF = 1 s, which is shown as 1000.00 ms.
        QCOMPARE(calc->dlgFilter->timeConstant->text(), QString(russian ? "T = R*C = 1000.00 мс" : "T = R*C = 1000.00 ms"));
        QCoreApplication::processEvents(); // the layouts follow the new texts
        // The label must be at least as wide as its text needs, so the time constant is not cut
        // off.
        QVERIFY(calc->dlgFilter->timeConstant->width() >= calc->dlgFilter->timeConstant->sizeHint().width());
        // The folder is relative to the working directory, and mkpath also succeeds when it
        // already exists.
        QVERIFY(QDir().mkpath("screenshots"));
        const QString language = russian ? "ru" : "en";
        const QList<QPair<QString, QDialog*>> dialogs{{"resPar", calc->dlgResPar},
                                                      {"resDiv", calc->dlgResDiv},
                                                      {"resColor", calc->dlgResColor},
                                                      {"filter", calc->dlgFilter}};
        for (const auto& dialog : dialogs) {
            QVERIFY(dialog.second->isVisible());
            const QImage shot = dialog.second->grab().toImage();
            QVERIFY(!shot.isNull());
            // Files are named calculator_<dialog>_<language>.png, so each language row writes its
            // own four files.
            QVERIFY(shot.save(QString("screenshots/calculator_%1_%2.png").arg(dialog.first, language)));
            // Every child fits inside the dialog: no text or picture is cut off by the layout.
            QVERIFY2(dialog.second->width() >= dialog.second->minimumSizeHint().width(),
                     qPrintable(QString("%1: %2 < %3").arg(dialog.first).arg(dialog.second->width())
                                    .arg(dialog.second->minimumSizeHint().width())));
            QVERIFY2(dialog.second->height() >= dialog.second->minimumSizeHint().height(),
                     qPrintable(QString("%1: %2 < %3").arg(dialog.first).arg(dialog.second->height())
                                    .arg(dialog.second->minimumSizeHint().height())));
        }
    }
};

// TApplication is built here in place of a plain test main, because the window, its menus and the
// language switch need the program's application object.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestCalculators test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_calculators.moc"
