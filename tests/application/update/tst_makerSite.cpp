/*
 * Checks how TMakerSite turns a configured address into a URL. Join trims blanks, adds https when
 * no scheme is given, lowercases the scheme and host, keeps a path prefix and drops any query and
 * fragment. It returns an empty URL for schemes other than http and https, for a missing host and
 * for an invalid port. The settings test shows that VersionUrl follows Commons/UpdateHost, the
 * help, support and download pages follow Commons/WebSite, and an empty value gives an empty URL.
 */
#include "application/TSettings.h"
#include "application/update/TMakerSite.h"

#include <QSettings>
#include <QtTest>

class TestMakerSite : public QObject
{
    Q_OBJECT
private slots:
    void join_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::addRow("empty") << "" << "";
        QTest::addRow("blank") << "  " << "";
        // A bare host gains https, while an address that states http keeps it.
        QTest::addRow("host is https") << "updates.example.org" << "https://updates.example.org/version.txt";
        QTest::addRow("plain http kept") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/version.txt";
        // Both the scheme and the host come back in lower case.
        QTest::addRow("scheme case") << "HTTPS://Example.org" << "https://example.org/version.txt";
        // The prefix ends with a slash and the file starts with one, but the result has a single
        // slash between them.
        QTest::addRow("path prefix") << " https://example.org/selvane/ " << "https://example.org/selvane/version.txt";
        // "example.org/a?x=1#f" gains https, keeps the path /a, loses ?x=1 and #f, and then gets
        // /version.txt appended.
        QTest::addRow("query and fragment dropped") << "example.org/a?x=1#f" << "https://example.org/a/version.txt";
        QTest::addRow("other scheme") << "ftp://example.org" << "";
        QTest::addRow("local file") << "file:///etc/passwd" << "";
        QTest::addRow("no host") << "https://" << "";
        QTest::addRow("script") << "javascript:alert(1)" << "";
        // 99999 is above the largest TCP port, 65535, so the address is rejected.
        QTest::addRow("bad port") << "example.org:99999" << "";
    }
    void join()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(TMakerSite::Join(address, "/version.txt").toString(), url);
    }

    // The settings replace the build's defaults; an empty setting means no server.
    void settings()
    {
        QSettings* store = TSettings::Store();
        store->setValue("Commons/UpdateHost", "http://127.0.0.1:1");
        store->setValue("Commons/WebSite", "maker.example.org");
        // The version URL comes from UpdateHost, while each page is a fixed path under the WebSite
        // address, which gains https here.
        QCOMPARE(TMakerSite::VersionUrl().toString(), QString("http://127.0.0.1:1/version.txt"));
        QCOMPARE(TMakerSite::HelpPage().toString(), QString("https://maker.example.org/learn/"));
        QCOMPARE(TMakerSite::SupportPage().toString(), QString("https://maker.example.org/a-q/"));
        QCOMPARE(TMakerSite::DownloadPage().toString(), QString("https://maker.example.org/actual-version/"));
        store->setValue("Commons/UpdateHost", QString());
        store->setValue("Commons/WebSite", QString());
        // Empty stored strings give empty URLs; they do not fall back to any other address.
        QVERIFY(TMakerSite::VersionUrl().isEmpty());
        QVERIFY(TMakerSite::HelpPage().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMakerSite)
#include "tst_makerSite.moc"
