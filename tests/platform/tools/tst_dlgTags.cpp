// The tags dialog: a project's tags edited in place, the default tags kept in the settings store
// for later runs of the program.
#include "objects/project/TProject.h"
#include "platform/tools/TDlgTags.h"

#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Grows the table when the row lies past its end; the table takes ownership of both new items.
void SetRow(TDlgTags& dialog, int row, QString const& name, QString const& value)
{
    if (row >= dialog.table->rowCount())
        dialog.table->setRowCount(row + 1);
    dialog.table->setItem(row, 0, new QTableWidgetItem(name));
    dialog.table->setItem(row, 1, new QTableWidgetItem(value));
}

// The company value holds quotes and a comma, which must come back unchanged from the settings
// store.
QMap<QString, QString> const expectedDefaults{{"Author", "A. N. Other"}, {"Company", "Selvane \"LLC\", 1"}};

} // namespace

class TestDlgTags : public QObject
{
    Q_OBJECT
private slots:
    // Reject leaves the project's tags as they were; accept replaces the whole map with the rows
    // that have a name.
    void projectTagsEditedOnOkOnly()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        project.tags = {{"Rev", "1"}};
        {
            TDlgTags dialog(&project);
            QCOMPARE(dialog.table->rowCount(), 1);
            QCOMPARE(dialog.table->item(0, 0)->text(), QStringLiteral("Rev"));
            SetRow(dialog, 0, "Rev", "2");
            dialog.reject();
        }
        QCOMPARE(project.tags.value("Rev"), QStringLiteral("1"));
        TDlgTags dialog(&project);
        SetRow(dialog, 0, "Rev", "2");
        // A row without a name is no tag.
        SetRow(dialog, 1, "  ", "lost");
        SetRow(dialog, 2, "Title", "Amp");
        dialog.accept();
        // The blank-named row is dropped, and the whole map is compared, so no stale tag survives.
        QCOMPARE(project.tags, (QMap<QString, QString>{{"Rev", "2"}, {"Title", "Amp"}}));
        // Editing a project's tags writes nothing to the default tags.
        QVERIFY(TDlgTags::DefaultTags().isEmpty());
    }

    void defaultTagsKeptForTheNextRun()
    {
        QVERIFY(TDlgTags::DefaultTags().isEmpty());
        // A null project makes the dialog edit the default tags, which start empty.
        TDlgTags dialog(nullptr);
        QCOMPARE(dialog.table->rowCount(), 0);
        SetRow(dialog, 0, "Company", "Selvane \"LLC\", 1");
        SetRow(dialog, 1, "Author", "A. N. Other");
        dialog.accept();
        // The map is sorted by key, so the row order typed does not matter.
        QCOMPARE(TDlgTags::DefaultTags(), expectedDefaults);

        // Another run of this test program reads them from the store.
        QProcess next;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SELVANE_EXPECT_DEFAULT_TAGS", "1");
        next.setProcessEnvironment(environment);
        // Runs this same test program again with only defaultTagsOfAnEarlierRun, and the variable
        // set, waiting up to 60 seconds for it to pass.
        next.start(QCoreApplication::applicationFilePath(), {"defaultTagsOfAnEarlierRun"});
        QVERIFY(next.waitForFinished(60000));
        const QByteArray output = next.readAllStandardOutput();
        QVERIFY2(next.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestDlgTags::defaultTagsOfAnEarlierRun"), output.constData());
    }

    void defaultTagsOfAnEarlierRun()
    {
        // Skipped in a normal run, where the store holds no defaults and the check would fail.
        if (qEnvironmentVariableIsEmpty("SELVANE_EXPECT_DEFAULT_TAGS"))
            QSKIP("run by defaultTagsKeptForTheNextRun");
        QCOMPARE(TDlgTags::DefaultTags(), expectedDefaults);
        TDlgTags dialog(nullptr);
        // A dialog without a project starts with the two stored defaults as rows.
        QCOMPARE(dialog.table->rowCount(), 2);
    }
};

QTEST_MAIN(TestDlgTags)
#include "tst_dlgTags.moc"
