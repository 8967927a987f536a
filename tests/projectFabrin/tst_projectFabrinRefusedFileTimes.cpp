// The autosave of a project on a file system that refuses to set a file's modification time (a
// shared mount whose files are not the user's own): tick after tick the backup is written and
// known as the program's own, no failure is told, and a clean close leaves the project's files.
#include "application/TApplication.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RefusedFileTimes.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestProjectFabrinRefusedFileTimes : public QObject
{
    Q_OBJECT
private slots:
    void autosaveWritesWithoutFileTimes()
    {
        QTemporaryDir dir;
        const std::unique_ptr<TProject> made = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(made);
        const QString path = made->FilePath();
        const QString folder = QFileInfo(path).path();
        const TRefusedFileTimes refused;
        QVERIFY(!SetModified(path, QDateTime::currentDateTime()));

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(window.OpenProject(path));
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        const QStringList projectFiles{"amp.kbo", "amp.kpr", "amp.ksc"};
        const QStringList oneBackup{"amp.kbo", "amp.kpr", "amp.ksc", "amp_bkp.kbo", "amp_bkp.kpr", "amp_bkp.ksc"};
        // The second tick replaces the first one's backup: it is the program's own, not kept aside.
        for (int tick = 0; tick < 2; ++tick) {
            QVERIFY(Tick(window));
            QCOMPARE(QDir(folder).entryList({"*.kpr", "*.ksc", "*.kbo"}, QDir::Files, QDir::Name), oneBackup);
            QCOMPARE(ProjectFiles(folder, "amp_bkp"), ProjectFiles(folder, "amp"));
            const TBackupRecord record;
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(record.Matches(folder + "/amp_bkp" + extension));
        }
        for (QList<QVariant> const& message : qAsConst(messages))
            QVERIFY2(!message.at(0).toString().contains("failed"), qPrintable(message.at(0).toString()));

        {
            TBoxAnswerer answerer(QMessageBox::No);
            window.slotCloseProject(path);
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(QDir(folder).entryList({"*.kpr", "*.ksc", "*.kbo"}, QDir::Files, QDir::Name), projectFiles);
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    TApplication app(argc, argv);
    TestProjectFabrinRefusedFileTimes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinRefusedFileTimes.moc"
