// The project program started with a session that lists a hostile project before a good one:
// the bad one is reported and left out, its files untouched, and the good one opens.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Damage = std::function<bool(QString const& folder)>;

// The project's file of that suffix cut to its first half, then given `tail`.
Damage Cut(QString const& suffix, QByteArray const& tail = QByteArray())
{
    return [suffix, tail](QString const& folder) {
        const QString path = folder + QStringLiteral("/bad.") + suffix;
        const QByteArray bytes = ReadAll(path);
        return !bytes.isEmpty() && WriteAll(path, bytes.left(bytes.size() / 2) + tail);
    };
}

Damage Replace(QString const& suffix, QByteArray const& bytes)
{
    return [suffix, bytes](QString const& folder) { return WriteAll(folder + QStringLiteral("/bad.") + suffix, bytes); };
}

// A binary project file whose tag table claims two billion entries.
QByteArray HugeTagCount()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    out << QString("Selvane project file") << qint8(7) << QString("notes") << qint8(1) << quint32(0x7fffffff);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestProjectFabrinHostileSession : public QObject
{
    Q_OBJECT
private slots:
    void hostileProjectBeforeAGoodOne_data()
    {
        QTest::addColumn<Damage>("damage");
        // A damaged schematic or board leaves the rest of its project open.
        QTest::addColumn<bool>("opens");
        QTest::newRow("schematic cut short") << Cut("ksc") << true;
        QTest::newRow("schematic cut, a line of NULs and invalid UTF-8")
            << Cut("ksc", QByteArray(4096, '\0') + QByteArray("\xC3\x28\xFF\xFE\xED\xA0\x80").repeated(1000)) << true;
        QTest::newRow("board cut short") << Cut("kbo") << true;
        QTest::newRow("project file of noise") << Replace("kpr", QByteArray("\x00\xFF\xFE\x01<project", 12).repeated(500))
                                               << false;
        QTest::newRow("binary project with a huge count") << Replace("kpr", HugeTagCount()) << false;
    }

    void hostileProjectBeforeAGoodOne()
    {
        QFETCH(Damage, damage);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QVERIFY(ProjectFixture::MakeProject(dir.path(), "bad"));
        const std::unique_ptr<TProject> made = ProjectFixture::MakeProject(dir.path(), "good");
        QVERIFY(made);
        const QString good = made->FilePath();
        const QString badFolder = dir.filePath("bad");
        QVERIFY(damage(badFolder));
        const QMap<QString, QByteArray> badFiles = Files(badFolder);

        QSettings* settings = TSettings::Store();
        settings->remove("ProjectFabrin/Session");
        settings->setValue("ProjectFabrin/Session/Project_0/FilePath", badFolder + "/bad.kpr");
        settings->setValue("ProjectFabrin/Session/Project_1/FilePath", good);
        TProjectFabrin window;
        TBoxAnswerer answerer;
        window.LoadSession(nullptr);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.first().contains("\"bad\""), qPrintable(answerer.boxes.first()));
        QCOMPARE(window.projects.size(), opens ? 2 : 1);
        QCOMPARE(window.projects.last()->FilePath(), good);
        QVERIFY(!window.projects.last()->LoadFailed());
        // An autosave tick writes backups only, never over the damaged file.
        window.slotAutoSaveTimeout();
        for (auto it = badFiles.cbegin(); it != badFiles.cend(); ++it)
            QCOMPARE(ReadAll(badFolder + QLatin1Char('/') + it.key()), it.value());
        settings->remove("ProjectFabrin/Session");
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinHostileSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinHostileSession.moc"
