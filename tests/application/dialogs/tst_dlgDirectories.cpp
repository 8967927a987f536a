/*
 * Qt Test suite for the directories dialog and its static helpers. It checks how placeholder paths
 * such as &LIBRARIES turn into folders and back, how single folders are written to the settings,
 * the readability checks, and the dialog's edits, warnings and OK, Cancel and Defaults buttons.
 * Before each test, init empties the settings and removes the Documents folder and the program
 * folder from home, so a folder that exists afterward was made by the code under test. Expected
 * paths are written as templates and filled in by Expand from the live environment. One temporary
 * folder lasts for the whole run and holds the targets of stored folders.
 */
#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Every test reads and writes the application's own settings object through this, so clearing it
// in init also resets what the dialog and the static helpers see.
QSettings* Store()
{
    return TApplication::Instance()->settings;
}

QString Home()
{
    return QDir::homePath();
}

// {HOME}, {ROOT} (install root, with its separator), {APP} (program folder) and {TMP}.
QString Expand(QString text, const QString& tmp)
{
    // QString::replace edits text in place and returns it, so the calls chain. For example, with
    // an install root of "/opt/app/", "{ROOT}Fonts" becomes "/opt/app/Fonts", because the root
    // already ends in a separator.
    return text.replace("{HOME}", Home())
        .replace("{ROOT}", TDlgDirectories::InstallRoot())
        .replace("{APP}", QCoreApplication::applicationDirPath())
        .replace("{TMP}", tmp);
}

// Answers the next question box with the given button.
void AnswerQuestion(QMessageBox::StandardButton answer)
{
    // A zero-delay timer fires only once an event loop runs, which here is the question box's own
    // modal loop started by the next click. So the click lands on the open box. If no message box
    // is modal when the timer fires, nothing is clicked.
    QTimer::singleShot(0, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(answer)->click();
    });
}

} // namespace

// The temporary folder tmp is created with the test object, so every case and data row shares its
// path. The cases expect nothing inside it that they did not make themselves.
class TestDlgDirectories : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;

    // The dialog names its line edits after the settings keys, plus "install". The callers
    // dereference the result without checking it, so a missing name crashes the case instead of
    // failing it.
    QLineEdit* Edit(TDlgDirectories& dialog, const char* key)
    {
        return dialog.findChild<QLineEdit*>(key);
    }

private slots:
    // Runs before every test function and every data row, so the Documents branch and the
    // created-folder checks always start from a known state.
    void init()
    {
        Store()->clear();
        QDir(Home() + "/Documents").removeRecursively();
        QDir(Home() + "/Selvane VEVA").removeRecursively();
    }

    // documents decides whether home has a Documents folder, which moves the default location.
    // storedKey and storedValue preset one setting. expected is the template for the result.
    // created names a folder that must exist afterward; an empty value skips that check.
    void fromRelativePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("created");
        QTest::addRow("libraries in Documents") << "&LIBRARIES" << true << "" << ""
                                                << "{HOME}/Documents/Selvane VEVA/Libraries" << "{HOME}/Documents/Selvane VEVA/Libraries";
        QTest::addRow("libraries without Documents") << "&LIBRARIES" << false << "" << ""
                                                     << "{HOME}/Selvane VEVA/Libraries" << "{HOME}/Selvane VEVA/Libraries";
        QTest::addRow("library file") << "&LIBRARIES/a.klb" << false << "" << ""
                                      << "{HOME}/Selvane VEVA/Libraries/a.klb" << "{HOME}/Selvane VEVA/Libraries";
        QTest::addRow("projects") << "&PROJECTS" << true << "" << ""
                                  << "{HOME}/Documents/Selvane VEVA/Projects" << "{HOME}/Documents/Selvane VEVA/Projects";
        QTest::addRow("models") << "&MODELS/m.step" << false << "" << ""
                                << "{HOME}/Selvane VEVA/Models/m.step" << "{HOME}/Selvane VEVA/Models";
        QTest::addRow("templates") << "&TEMPLATES" << false << "" << ""
                                   << "{HOME}/Selvane VEVA/Templates" << "{HOME}/Selvane VEVA/Templates";
        // A stored folder is used exactly as stored and is never created. The suffix x gives
        // {TMP}/mine/x, and the check on mine in fromRelativePath confirms that folder was not
        // made.
        QTest::addRow("stored libraries, not created") << "&LIBRARIES/x" << true << "Libraries" << "{TMP}/mine"
                                                       << "{TMP}/mine/x" << "";
        // A stored empty value counts as unset, so the default is used and created.
        QTest::addRow("stored empty is the default") << "&PROJECTS" << false << "Projects" << ""
                                                     << "{HOME}/Selvane VEVA/Projects" << "{HOME}/Selvane VEVA/Projects";
        // Fonts, Stacks, Blocks and the default TitleBlocks resolve under the install root and
        // ignore a stored value. A stored TitleBlocks value, as in the titles stored row, is used
        // instead.
        QTest::addRow("fonts ignore the store") << "&FONTS/Simple.kff" << false << "Fonts" << "{TMP}/fonts"
                                                << "{ROOT}Fonts/Simple.kff" << "{ROOT}Fonts";
        QTest::addRow("stacks") << "&STACKS" << false << "Stacks" << "{TMP}/s" << "{ROOT}Stacks" << "{ROOT}Stacks";
        QTest::addRow("blocks") << "&BLOCKS/b" << false << "" << "" << "{ROOT}Blocks/b" << "{ROOT}Blocks";
        QTest::addRow("titles default") << "&TITLES" << false << "" << "" << "{ROOT}TitleBlocks" << "{ROOT}TitleBlocks";
        QTest::addRow("titles stored") << "&TITLES/t" << false << "TitleBlocks" << "{TMP}/titles" << "{TMP}/titles/t" << "";
        // &INSTALL resolves to the program's folder; no creation is checked.
        QTest::addRow("install") << "&INSTALL/x" << false << "" << "" << "{APP}/x" << "";
        // Placeholders match only in capitals. Text that is not a placeholder, including a plain
        // absolute path or an empty string, yields an empty result.
        QTest::addRow("small letters") << "&libraries/x" << false << "" << "" << "" << "";
        QTest::addRow("plain absolute path") << "/usr/share/x" << false << "" << "" << "" << "";
        QTest::addRow("empty") << "" << false << "" << "" << "" << "";
    }
    void fromRelativePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, documents);
        QFETCH(QString, storedKey);
        QFETCH(QString, storedValue);
        QFETCH(QString, expected);
        QFETCH(QString, created);
        // mkdir fails if the folder already exists, so this verify relies on init having removed
        // it.
        if (documents)
            QVERIFY(QDir(Home()).mkdir("Documents"));
        if (!storedKey.isEmpty())
            Store()->setValue("Commons/Directories/" + storedKey, Expand(storedValue, tmp.path()));
        QCOMPARE(TDlgDirectories::FromRelativePath(path), Expand(expected, tmp.path()));
        if (!created.isEmpty())
            QVERIFY(QDir(Expand(created, tmp.path())).exists());
        // These folders appear only as stored values in two rows. Checking them on every row shows
        // that FromRelativePath never creates a stored folder.
        QVERIFY(!QDir(tmp.filePath("mine")).exists());
        QVERIFY(!QDir(tmp.filePath("titles")).exists());
    }

    // Paths under a known folder turn back into the placeholder plus the remaining part. A path
    // under no known folder comes back untouched, with its doubled slash kept, so no cleaning is
    // applied. The last compare checks a full round trip.
    void toRelativePath()
    {
        const QString libraries = TDlgDirectories::FromRelativePath("&LIBRARIES");
        QCOMPARE(TDlgDirectories::ToRelativePath(libraries + "/a.klb"), QString("&LIBRARIES/a.klb"));
        QCOMPARE(TDlgDirectories::ToRelativePath(TDlgDirectories::InstallRoot() + "Fonts/x.kff"), QString("&FONTS/x.kff"));
        QCOMPARE(TDlgDirectories::ToRelativePath(TDlgDirectories::InstallRoot() + "Blocks"), QString("&BLOCKS"));
        QCOMPARE(TDlgDirectories::ToRelativePath("/nowhere//x"), QString("/nowhere//x"));
        QCOMPARE(TDlgDirectories::FromRelativePath(TDlgDirectories::ToRelativePath(libraries + "/b.klb")),
                 libraries + "/b.klb");
    }

    void write_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("key");
        QTest::addRow("projects") << "&PROJECTS" << "Projects";
        QTest::addRow("titles") << "&TITLES" << "TitleBlocks";
        QTest::addRow("fonts") << "&FONTS" << "Fonts";
        // Only an exact placeholder of a storable folder writes a value. A bare key, &INSTALL, or
        // a placeholder followed by more text writes nothing. &FONTS still writes its key, even
        // though FromRelativePath ignores it.
        QTest::addRow("key instead of placeholder") << "Projects" << "";
        QTest::addRow("install") << "&INSTALL" << "";
        QTest::addRow("with more text") << "&PROJECTS/x" << "";
    }
    void write()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, key);
        TDlgDirectories::Write(placeholder, "/some/folder");
        // childKeys lists only the direct keys of the group, so the compare below proves that
        // exactly one key was written, or none.
        Store()->beginGroup("Commons/Directories");
        const QStringList keys = Store()->childKeys();
        Store()->endGroup();
        QCOMPARE(keys, key.isEmpty() ? QStringList() : QStringList{key});
        if (!key.isEmpty())
            QCOMPARE(Store()->value("Commons/Directories/" + key).toString(), QString("/some/folder"));
    }

    void isReadableDir()
    {
        QVERIFY(TDlgDirectories::IsReadableDir(tmp.path()));
        QVERIFY(!TDlgDirectories::IsReadableDir(tmp.filePath("absent")));
        // The readability check must leave no probe file behind in the tested folder.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The write test once opened and then deleted a file of this fixed name in the tested folder.
    void userTestfileSurvivesWriteCheck()
    {
        // A user file with the same fixed name must keep its content and remain the only entry
        // after the check.
        QTemporaryDir folder;
        QFile user(folder.filePath("testfile143242332"));
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write("the user's own data");
        user.close();
        QVERIFY(TDlgDirectories::IsReadableDir(folder.path()));
        QVERIFY(user.open(QIODevice::ReadOnly));
        QCOMPARE(user.readAll(), QByteArray("the user's own data"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"testfile143242332"});
    }

    void hasNonreadableDirs()
    {
        // With an empty store nothing is reported. A single stored folder that does not exist is
        // enough to make the result true.
        QVERIFY(!TDlgDirectories::HasNonreadableDirs());
        Store()->setValue("Commons/Directories/Templates", tmp.filePath("absent"));
        QVERIFY(TDlgDirectories::HasNonreadableDirs());
    }

    void dialogShowsFoldersAndWarnings()
    {
        // Only the Models row points to a missing folder, so exactly one warning label may be
        // visible.
        Store()->setValue("Commons/Directories/Models", tmp.filePath("absent"));
        TDlgDirectories dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Directories"));
        QVERIFY(dialog.minimumWidth() >= 640);
        QCOMPARE(Edit(dialog, "Projects")->text(), Home() + "/Selvane VEVA/Projects");
        QCOMPARE(Edit(dialog, "TitleBlocks")->text(), TDlgDirectories::InstallRoot() + "TitleBlocks");
        QVERIFY(Edit(dialog, "Projects")->isReadOnly());
        QVERIFY(!Edit(dialog, "install")->isEnabled());

        // Labels without a tooltip are plain captions, so keeping only visible labels that have a
        // tooltip isolates the warning icons.
        const QList<QLabel*> shown = [&] {
            QList<QLabel*> labels;
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->isHidden() && !label->toolTip().isEmpty())
                    labels << label;
            return labels;
        }();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0]->toolTip(), QString("The directory does not exist"));
        // The warning icon's pixmap is 20 pixels tall.
        QCOMPARE(shown[0]->pixmap(Qt::ReturnByValue).height(), 20);

        QLabel warning;
        // SetPath accepts any label as its warning, so a standalone label stands in here. A folder
        // inside the install root shows it with the refusal tip; an allowed folder hides it and
        // clears the tip.
        dialog.SetPath(Edit(dialog, "Libraries"), TDlgDirectories::InstallRoot() + "Fonts", &warning);
        QVERIFY(!warning.isHidden());
        QCOMPARE(warning.toolTip(), QString("The directory with the installed program is not allowed"));
        dialog.SetPath(Edit(dialog, "Libraries"), tmp.path(), &warning);
        QVERIFY(warning.isHidden());
        QVERIFY(warning.toolTip().isEmpty());
    }

    void russianTitle()
    {
        TApplication::Instance()->SetLanguage(true);
        const QString title = TDlgDirectories(nullptr).windowTitle();
        // The language is switched back before the compare, because a failing QCOMPARE returns
        // early and would leave later tests running in Russian.
        TApplication::Instance()->SetLanguage(false);
        QCOMPARE(title, QString::fromUtf8("Каталоги"));
    }

    void okStoresFolders()
    {
        // Fonts is not among the keys the dialog writes, so this preset value must be gone after
        // OK.
        Store()->setValue("Commons/Directories/Fonts", "/old");
        TDlgDirectories dialog(nullptr);
        dialog.SetPath(Edit(dialog, "Projects"), tmp.path(), nullptr);
        dialog.SetPath(Edit(dialog, "Libraries"), TDlgDirectories::InstallRoot() + "Fonts", nullptr);
        // Beside the install root, not in it.
        QString sibling = TDlgDirectories::InstallRoot();
        // Removing the trailing separator and adding "-data" gives a path that starts with the
        // same text as the root but lies outside it. For example, "/opt/app/" becomes
        // "/opt/app-data", which must be stored as chosen.
        sibling.chop(1);
        sibling += "-data";
        dialog.SetPath(Edit(dialog, "Models"), sibling, nullptr);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        Store()->beginGroup("Commons/Directories");
        QStringList keys = Store()->childKeys();
        Store()->endGroup();
        keys.sort();
        // OK removed Fonts and wrote exactly five keys. The refused Libraries folder and the
        // default TitleBlocks are stored empty. Templates is stored as its full default path, and
        // a stored empty Libraries resolves back to the default.
        QCOMPARE(keys, (QStringList{"Libraries", "Models", "Projects", "Templates", "TitleBlocks"}));
        QCOMPARE(Store()->value("Commons/Directories/Projects").toString(), tmp.path());
        QCOMPARE(Store()->value("Commons/Directories/Libraries").toString(), QString());
        QCOMPARE(Store()->value("Commons/Directories/Models").toString(), sibling);
        QCOMPARE(Store()->value("Commons/Directories/Templates").toString(), Home() + "/Selvane VEVA/Templates");
        QCOMPARE(Store()->value("Commons/Directories/TitleBlocks").toString(), QString());
        QCOMPARE(TDlgDirectories::FromRelativePath("&LIBRARIES"), Home() + "/Selvane VEVA/Libraries");
    }

    // The install prefix was once the working folder minus four characters: started from "/",
    // it was empty and every chosen folder was stored empty.
    void choicesKeptWhenStartedFromRoot()
    {
        const QString previous = QDir::currentPath();
        // With "/" as the working folder, a chosen folder must still be stored as chosen.
        // slotApply stores without closing the dialog, and the working folder is restored before
        // the compare, which could return early.
        QVERIFY(QDir::setCurrent("/"));
        TDlgDirectories dialog(nullptr);
        dialog.SetPath(Edit(dialog, "Projects"), tmp.path(), nullptr);
        dialog.slotApply();
        QDir::setCurrent(previous);
        QCOMPARE(Store()->value("Commons/Directories/Projects").toString(), tmp.path());
    }

    void cancelStoresNothing()
    {
        TDlgDirectories dialog(nullptr);
        dialog.SetPath(Edit(dialog, "Projects"), tmp.path(), nullptr);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Cancel must not even create the Commons/Directories group.
        QVERIFY(Store()->childGroups().isEmpty());
    }

    void defaults_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        // Yes removes the stored Projects value and resets its edit to the default; No keeps both.
        QTest::addRow("yes") << int(QMessageBox::Yes) << true;
        QTest::addRow("no") << int(QMessageBox::No) << false;
    }
    void defaults()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        Store()->setValue("Commons/Directories/Projects", tmp.path());
        TDlgDirectories dialog(nullptr);
        QCOMPARE(Edit(dialog, "Projects")->text(), tmp.path());
        auto* button = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults);
        QCOMPARE(button->text(), QString("Defaults..."));
        // The answer must be scheduled before the click, because the click blocks inside the
        // question box until it is answered.
        AnswerQuestion(QMessageBox::StandardButton(answer));
        button->click();
        QCOMPARE(Store()->contains("Commons/Directories/Projects"), !cleared);
        QCOMPARE(Edit(dialog, "Projects")->text(), cleared ? Home() + "/Selvane VEVA/Projects" : tmp.path());
    }
};

int main(int argc, char** argv)
{
    // TApplication must exist before the tests, since Store and the dialog reach the settings
    // through TApplication::Instance. That is why a custom main replaces QTEST_MAIN.
    TApplication app(argc, argv);
    TestDlgDirectories test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgDirectories.moc"
