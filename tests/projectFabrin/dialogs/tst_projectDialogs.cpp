// The new-project dialog's checks of name and folder, and the add-sheet dialog's paper sizes.
#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"
#include "programs/projectFabrin/dialogs/TDlgAddSchPage.h"
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether the field's text is drawn in red, as the user sees it under the program's style sheet.
bool IsRed(QLineEdit* edit)
{
    // Renders the field off screen and scans its pixels, returning on the first strongly red one.
    // The loose bounds accept reds that are not pure.
    const QImage image = edit->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.red() > 200 && color.green() < 90 && color.blue() < 90)
                return true;
        }
    return false;
}

QPushButton* Ok(TDlgNewProject& dialog)
{
    return dialog.buttons->button(QDialogButtonBox::Ok);
}

} // namespace

class TestProjectDialogs : public QObject
{
    Q_OBJECT
private slots:
    void newProjectStartsWithOkOff()
    {
        QTemporaryDir projects;
        // The projects folder is stored under &PROJECTS first, and the new dialog must fill its
        // folder field from it.
        TDlgDirectories::Write("&PROJECTS", projects.path());
        TDlgNewProject dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New project"));
        QCOMPARE(dialog.folderEdit->text(), projects.path());
        // OK stays off and the result field shows a prompt until a name is entered. Annotation
        // gives 1 for the default choice and 0 once rbOff is checked.
        QVERIFY(!Ok(dialog)->isEnabled());
        QCOMPARE(dialog.resultEdit->text(), QStringLiteral("Enter the project name"));
        QVERIFY(!dialog.resultEdit->isEnabled());
        QCOMPARE(dialog.Annotation(), 1);
        dialog.rbOff->setChecked(true);
        QCOMPARE(dialog.Annotation(), 0);
    }

    void newProjectChecksNameAndFolder_data()
    {
        QTest::addColumn<QString>("folder"); // relative to a fresh folder; "-" for an empty field
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result"); // "=" for the project path
        QTest::addColumn<bool>("nameRed");
        QTest::addColumn<bool>("folderRed");

        // This one message covers every refused name. Rows that expect it also expect the name in
        // red and OK off.
        const QString unsafe = "The project name may not be \".\" or \"..\" nor hold \"/\", \"\\\" or signs other "
                               "than letters, digits, spaces and % & ' ( ) * + , - . _ !";
        QTest::newRow("free name") << "" << "amp" << "=" << false << false;
        QTest::newRow("sub-folder") << "sub" << "amp" << "=" << false << false;
        QTest::newRow("empty folder") << "-" << "amp" << "The directory does not exist" << false << true;
        QTest::newRow("missing folder") << "gone" << "amp" << "The directory does not exist" << false << true;
        // old holds old.kpr, so it counts as an existing project. empty is only a folder and is
        // accepted.
        QTest::newRow("existing project") << "" << "old" << "The project of the same name is exists" << true << false;
        QTest::newRow("folder of that name, no project") << "" << "empty" << "=" << false << false;
        QTest::newRow("slash") << "" << "../amp" << unsafe << true << false;
        // A name with a slash is refused even when it leads into a real project inside the folder.
        QTest::newRow("into another project") << "" << "old/old" << unsafe << true << false;
        QTest::newRow("backslash") << "" << "a\\b" << unsafe << true << false;
        QTest::newRow("dot") << "" << "." << unsafe << true << false;
        QTest::newRow("dot dot") << "" << ".." << unsafe << true << false;
        QTest::newRow("refused sign") << "" << "a<b" << unsafe << true << false;
        // A space and inner dots are accepted; only the whole names . and .. are refused.
        QTest::newRow("colon and dots inside") << "" << "amp v1.2" << "=" << false << false;
    }

    void newProjectChecksNameAndFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(bool, nameRed);
        QFETCH(bool, folderRed);
        QTemporaryDir root;
        // Every row gets a fresh root holding sub, old with old.kpr, and empty, so rows cannot see
        // each other's files.
        QDir(root.path()).mkpath("sub");
        QDir(root.path()).mkpath("old");
        QDir(root.path()).mkpath("empty");
        QFile old(root.filePath("old/old.kpr"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();

        TDlgNewProject dialog(nullptr);
        // "-" empties the folder field and an empty entry uses the root itself. Any other entry
        // names a path under the root, which need not exist.
        dialog.folderEdit->setText(folder == "-" ? QString() : folder.isEmpty() ? root.path() : root.filePath(folder));
        dialog.nameEdit->setText(name);
        // The expected path is folder/name/name.kpr; for folder sub and name amp it is
        // <root>/sub/amp/amp.kpr.
        const QString path = dialog.folderEdit->text() + '/' + name + '/' + name + ".kpr";
        QCOMPARE(dialog.resultEdit->text(), result == "=" ? path : result);
        // OK is enabled exactly when the result field shows the path rather than a message.
        QCOMPARE(Ok(dialog)->isEnabled(), result == "=");
        QCOMPARE(IsRed(dialog.nameEdit), nameRed);
        // An empty field has no text to show in red.
        QCOMPARE(IsRed(dialog.folderEdit), folderRed && !dialog.folderEdit->text().isEmpty());
        // isVisibleTo works without showing the dialog: it tells whether the label would be
        // visible once the dialog is.
        QCOMPARE(dialog.warningLabel->isVisibleTo(&dialog), result != "=");

        // A good name afterwards takes the red away.
        dialog.folderEdit->setText(root.path());
        dialog.nameEdit->setText("fresh");
        // Renaming is enough: the checks run again on each change of the fields.
        QVERIFY(Ok(dialog)->isEnabled());
        QVERIFY(!IsRed(dialog.nameEdit) && !IsRed(dialog.folderEdit));
        QVERIFY(!dialog.warningLabel->isVisibleTo(&dialog));
    }

    // The long warning of a refused name is shown whole, not cut at the result field's end.
    void newProjectWarningIsReadable()
    {
        QTemporaryDir root;
        TDlgNewProject dialog(nullptr);
        dialog.folderEdit->setText(root.path());
        // The dialog is shown and exposed here so that layout gives the warning label a real width
        // and height.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.nameEdit->setFocus();
        // keyClicks sends key events to the focused field, as typing would.
        QTest::keyClicks(dialog.nameEdit, "a/b");
        QVERIFY(IsRed(dialog.nameEdit));
        QLabel* warning = dialog.warningLabel;
        QTRY_VERIFY(warning->isVisible());
        QCOMPARE(warning->text(), dialog.resultEdit->text());
        // The warning ends with the message's last signs, so the label holds the whole text.
        QVERIFY(warning->text().endsWith("_ !"));
        // QTRY waits for the layout to settle. The label must end up at least as tall as its
        // wrapped text needs at its width.
        QTRY_VERIFY(warning->height() >= warning->heightForWidth(warning->width()));
        QVERIFY(warning->geometry().right() <= dialog.rect().right());
        // The message is wider than the result field, so the field alone could not show it whole.
        QVERIFY(dialog.resultEdit->fontMetrics().horizontalAdvance(warning->text()) > dialog.resultEdit->width());
    }

    void saveFolderStoresOnOkOnly()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // first is the stored folder. second is only typed into the dialogs, and it may reach the
        // setting only through OK with saveFolder checked.
        TDlgDirectories::Write("&PROJECTS", first.path());
        {
            TDlgNewProject dialog(nullptr);
            dialog.saveFolder->setChecked(true);
            dialog.folderEdit->setText(second.path());
            dialog.nameEdit->setText("amp");
            // Rejecting with saveFolder checked stores nothing.
            dialog.reject();
        }
        QCOMPARE(TDlgDirectories::FromRelativePath("&PROJECTS"), first.path());
        TDlgNewProject dialog(nullptr);
        dialog.folderEdit->setText(second.path());
        dialog.nameEdit->setText("amp");
        // Accepting with saveFolder unchecked also keeps the stored folder.
        Ok(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(TDlgDirectories::FromRelativePath("&PROJECTS"), first.path());

        TDlgNewProject saving(nullptr);
        saving.saveFolder->setChecked(true);
        saving.folderEdit->setText(second.path());
        saving.nameEdit->setText("amp");
        Ok(saving)->click();
        // Only OK with saveFolder checked writes the typed folder back under &PROJECTS.
        QCOMPARE(TDlgDirectories::FromRelativePath("&PROJECTS"), second.path());
    }

    void sheetSizes_data()
    {
        QTest::addColumn<QString>("format");
        // Orientation is a combo index: 0 portrait, 1 landscape, as the rows show. Landscape swaps
        // the portrait width and height in millimetres.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("A4 landscape") << "A4" << 1 << QSize(297, 210);
        QTest::newRow("A4 portrait") << "A4" << 0 << QSize(210, 297);
        QTest::newRow("A3 portrait") << "A3" << 0 << QSize(297, 420);
        QTest::newRow("A3 landscape") << "A3" << 1 << QSize(420, 297);
        QTest::newRow("A0 portrait") << "A0" << 0 << QSize(841, 1189);
        QTest::newRow("A1 landscape") << "A1" << 1 << QSize(841, 594);
        QTest::newRow("A2 portrait") << "A2" << 0 << QSize(420, 594);
    }

    void sheetSizes()
    {
        QFETCH(QString, format);
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        // The argument becomes the proposed page name.
        TDlgAddSchPage dialog("Page 2");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New schematic page"));
        QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Page 2"));
        // A new page starts as A4 landscape, 297 x 210 mm.
        QCOMPARE(dialog.sizeEdit->text(), QStringLiteral("297 x 210 mm"));
        QCOMPARE(dialog.PageSize(), QSize(297, 210));
        dialog.formatBox->setCurrentText(format);
        dialog.orientationBox->setCurrentIndex(orientation);
        QCOMPARE(dialog.PageSize(), size);
        // The size field's text follows both combo boxes in the form "W x H mm".
        QCOMPARE(dialog.sizeEdit->text(),
                 QString("%1 x %2 mm").arg(size.width()).arg(size.height()));
    }
};

int main(int argc, char** argv)
{
    // The program's own style sheet, whose line-edit colours a palette cannot change.
    TApplication app(argc, argv);
    // The light theme is set before any dialog is made, so every test grabs fields drawn under the
    // same style.
    app.SetDarkTheme(false);
    TestProjectDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectDialogs.moc"
