/*
 * Drives TDlgNewVersion against a loopback HTTP server that runs in the test's own event loop.
 * Each test points Commons/UpdateHost at a LocalServer, starts a check with slotUpd, waits for the
 * manager's finished signal, and then reads the report text and newVersionFound. The data rows
 * cover version parsing, good, malformed, oversized and compressed answers, and failures. Other
 * tests check that replies are freed, that the start-up announcement waits for the timer, that
 * nothing is sent without a usable host, and that only Close stores the check box.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/update/TDlgNewVersion.h"

#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

const QString connecting = QStringLiteral("Connecting to server...\n");
// Every report shows 1.7.6 as the running version, which parses to 176 as in the "own" row below.
const QString head = connecting + QStringLiteral("OK\n\nCurrent version: 1.7.6\nLatest version: ");

QByteArray Http(const QByteArray& body, const QByteArray& status = "200 OK")
{
    // Content-Length matches the body and Connection: close ends the stream, so a well-formed
    // reply finishes as soon as its body has been sent.
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

// A one-answer HTTP server on the loopback address, living in the test's own event loop.
class LocalServer : public QObject
{
public:
    // answer: bytes written once the request head has arrived; keepOpen leaves the connection
    // open afterwards; silent never answers.
    QByteArray answer;
    bool keepOpen = false;
    bool silent = false;
    // Collects the bytes received across all readyRead calls; the tests check its first line.
    QByteArray request;

    LocalServer()
    {
        // Port 0 lets the system choose a free port, which Address reads back. If listen fails,
        // QVERIFY marks the test failed and returns early from the constructor.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // With LocalServer as its parent, each socket is deleted together with the server
                // at the end of the test.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
            }
        });
    }

    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    // Closes the server so that the port refuses connections.
    void Close() { server.close(); }

private:
    void Serve(QTcpSocket* socket)
    {
        request += socket->readAll();
        // A request may arrive in several pieces, so the answer is written only once the blank
        // line that ends the request head has been seen.
        if (silent || !request.contains("\r\n\r\n"))
            return;
        socket->write(answer);
        // With keepOpen set, no end of stream follows the answer. The client then has to stop
        // reading on its own rules.
        if (!keepOpen)
            socket->disconnectFromHost();
    }

    QTcpServer server;
};

void SetUpdateHost(const QString& address)
{
    TSettings::Store()->setValue("Commons/UpdateHost", address);
}

// Sends one request by hand and waits for its answer to be reported.
bool Check(TDlgNewVersion& dlg)
{
    // The spy is created before slotUpd, so a finish that happens quickly is not missed. wait
    // returns false if nothing finishes within 20 seconds.
    QSignalSpy finished(dlg.manager, SIGNAL(finished(QNetworkReply*)));
    dlg.slotUpd();
    return finished.wait(20000);
}

} // namespace

class TestNewVersion : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings* store = TSettings::Store();
        // remove("Commons") drops the whole group, so each test starts from the defaults except
        // for the three values written next.
        store->remove("Commons");
        // Checks are started by hand unless a test says otherwise, and never leave this machine
        // whatever the build's default server.
        store->setValue("Commons/CheckUpdate", false);
        store->setValue("Commons/UpdateHost", QString());
        store->setValue("Commons/WebSite", QString());
        TApplication::Instance()->SetLanguage(false);
    }

    void versionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addRow("own") << "1.7.6" << 176;
        QTest::addRow("major") << "2.0.0" << 200;
        // The number is major*100 + minor*10 + patch, from exactly three parts. Minor and patch
        // must be single digits, so "1.10.0" and "1.7.10" both give 0. Blanks around each part are
        // ignored, and a letter as the patch counts as 0, so "1.8.x" gives 180.
        QTest::addRow("line end kept") << "1.7.6\n" << 176;
        QTest::addRow("two numbers") << "1.7" << 0;
        QTest::addRow("four numbers") << "1.7.6.1" << 0;
        QTest::addRow("two-digit minor") << "1.10.0" << 0;
        QTest::addRow("two-digit patch") << "1.7.10" << 0;
        QTest::addRow("blanks") << " 1 . 8 . 0 " << 180;
        QTest::addRow("letter patch newer") << "1.8.x" << 180;
        QTest::addRow("letter patch older") << "1.7.x" << 170;
        // Only the major part may have several digits or a sign: "10.0.0" gives 1000 and "-1.0.0"
        // gives -100.
        QTest::addRow("two-digit major") << "10.0.0" << 1000;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("only stops") << ".." << 0;
        QTest::addRow("letters") << "a.b.c" << 0;
        QTest::addRow("negative major") << "-1.0.0" << -100;
        QTest::addRow("major out of int") << "99999999999.0.0" << 0;
    }
    void versionNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        TDlgNewVersion dlg(nullptr);
        QCOMPARE(dlg.GetIntVersion(text), number);
    }

    // Regression: a first number whose hundredfold leaves int overflowed into a bogus version.
    void firstNumberOverflowIsNoVersion()
    {
        TDlgNewVersion dlg(nullptr);
        QCOMPARE(dlg.GetIntVersion("30000000.0.0"), 0);
        QCOMPARE(dlg.GetIntVersion("-30000000.0.0"), 0);
        // 21474836*100 + 4*10 + 7 = 2147483647, which is the largest int and is still accepted.
        // 30000000*100 would be 3,000,000,000, which does not fit in int, so it gives 0 instead.
        QCOMPARE(dlg.GetIntVersion("21474836.4.7"), 2147483647);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("newer");
        // The body layout is: version line, build date line, a text line, a separator of ten '='
        // signs, and then the description. In the English report, only what follows the separator
        // appears as the description.
        const QByteArray notes = "2025-02-03\n\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\n==========\nHello\n";
        QTest::addRow("same") << Http("1.7.6\n" + notes) << head + "1.7.6\n\nNO UPDATE REQUIRED!\n" << false;
        QTest::addRow("newer") << Http("1.8.0\n" + notes)
                               << head + "1.8.0\n\nA NEW VERSION IS AVAILABLE!\nBuild date: 2025-02-03\n\nDescription:\nHello\n"
                               << true;
        // An older version gets no message after the version line, and no new version is flagged.
        QTest::addRow("older") << Http("1.7.5\n" + notes) << head + "1.7.5\n\n" << false;
        QTest::addRow("blanks around numbers") << Http(" 1 . 8 . 0 \nd\nx") << head + " 1 . 8 . 0 \n\nA NEW VERSION IS AVAILABLE!\nBuild date: d\n\nDescription:x" << true;
        // Only the first separator splits the body; later separators stay inside the description.
        QTest::addRow("two separators") << Http("1.9.0\r\nd\r\na==========b==========c")
                                        << head + "1.9.0\n\nA NEW VERSION IS AVAILABLE!\nBuild date: d\n\nDescription:a==========b==========c"
                                        << true;
        // Each piece keeps its own line end and the report adds one more after it. A body with no
        // line ends therefore gives single line breaks and an empty build date.
        QTest::addRow("only a version") << Http("2.0.0") << head + "2.0.0\nA NEW VERSION IS AVAILABLE!\nBuild date: \nDescription:" << true;
        // The length 14 keeps the embedded NUL byte. The version piece must end at the NUL,
        // dropping "garbage\n", so only one line break follows 1.8.0.
        QTest::addRow("nul ends a piece") << Http(QByteArray("1.8.0\0garbage\n", 14) + "d\n")
                                          << head + "1.8.0\nA NEW VERSION IS AVAILABLE!\nBuild date: d\n\nDescription:" << true;
        // A version that parses to 0 is reported as incorrect data instead of being compared.
        QTest::addRow("invalid version") << Http("1.10.0\n" + notes) << connecting + "OK\nIncorrect data\n" << false;
        QTest::addRow("empty body") << Http("") << connecting + "OK\nIncorrect data\n" << false;
        QByteArray binary;
        // Multiplying by 7919 and keeping the low byte gives 4096 bytes that run through many
        // different values.
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7919) & 0xff);
        QTest::addRow("binary body") << Http(binary) << connecting + "OK\nIncorrect data\n" << false;
        // Only a few of the declared 100,000,000 bytes are ever sent and the connection stays
        // open. The check can therefore end only by judging the declared size.
        QTest::addRow("declared too large") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n1.8.0\n")
                                            << connecting + "OK\nIncorrect data\n" << false;
        // Small on the wire, ten megabytes once inflated.
        const QByteArray bomb = qCompress("1.8.0\n" + QByteArray(10 * 1024 * 1024, '\n')).mid(4);
        QTest::addRow("inflated too large") << "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: "
                                                   + QByteArray::number(bomb.size()) + "\r\n\r\n" + bomb
                                            << connecting + "OK\nIncorrect data\n" << false;
        // There is no Content-Length and the connection stays open, so the check must stop on the
        // number of bytes received, here more than 200 KiB.
        QTest::addRow("streamed too large") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n1.8.0\n")
                                                   + QByteArray(200 * 1024, 'x')
                                            << connecting + "OK\nIncorrect data\n" << false;
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, report);
        QFETCH(bool, newer);
        LocalServer server;
        server.answer = answer;
        // Only the three rows tagged "too large" hold the connection open.
        server.keepOpen = QByteArray(QTest::currentDataTag()).contains("too large");
        SetUpdateHost(server.Address());
        TDlgNewVersion dlg(nullptr);
        QVERIFY(Check(dlg));
        QCOMPARE(dlg.report->toPlainText(), report);
        QCOMPARE(dlg.newVersionFound, newer);
        // The request line shows that /version.txt was joined onto the host address.
        QVERIFY(server.request.startsWith("GET /version.txt HTTP/1.1\r\n"));
    }

    void descriptionInRussian()
    {
        LocalServer server;
        server.answer = Http("1.8.0\n2025\n\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\n==========\nHello\n");
        SetUpdateHost(server.Address());
        TApplication::Instance()->SetLanguage(true);
        TDlgNewVersion dlg(nullptr);
        QVERIFY(Check(dlg));
        TApplication::Instance()->SetLanguage(false);
        QVERIFY(dlg.newVersionFound);
        // The separator splits the same way in Russian, and the label before the description is
        // translated.
        QVERIFY(dlg.report->toPlainText().endsWith(QString::fromUtf8("Описание:Привет\n")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("not found") << "404";
        QTest::addRow("refused") << "refused";
        QTest::addRow("not http") << "garbage";
        QTest::addRow("slow") << "slow";
    }
    // No answer worth reading: an error is reported, nothing is announced, the dialog keeps working.
    void failures()
    {
        QFETCH(QString, kind);
        LocalServer server;
        // The 404 case carries a valid version body under an error status; it must not count as an
        // answer. The other kinds receive bytes that are not HTTP.
        server.answer = kind == "404" ? Http("1.8.0\n", "404 Not Found") : QByteArray("\x01\x02 no http here\r\n\r\n");
        server.silent = kind == "slow";
        SetUpdateHost(server.Address());
        // The address is read before the close, so the test points at a port that now refuses
        // connections.
        if (kind == "refused")
            server.Close();
        TDlgNewVersion dlg(nullptr);
        // The flag starts as true so the test can show that a failed check clears it.
        dlg.newVersionFound = true;
        // A 500 ms limit lets the silent server case finish quickly; the clock check confirms it
        // took well under 10 seconds.
        dlg.SetRequestTimeout(500);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(Check(dlg));
        QVERIFY(clock.elapsed() < 10000);
        const QString report = dlg.report->toPlainText();
        QVERIFY2(report.startsWith(connecting + "Error\n") || report == connecting + "OK\nIncorrect data\n",
                 qPrintable(report));
        QVERIFY(report.size() > (connecting + "Error\n").size());
        if (kind == "slow")
            QCOMPARE(report, connecting + "Error\nThe server did not answer in time.");
        QVERIFY(!dlg.newVersionFound);
    }

    void repliesAreFreed()
    {
        LocalServer server;
        server.answer = Http("1.7.6\n");
        SetUpdateHost(server.Address());
        TDlgNewVersion dlg(nullptr);
        QVERIFY(Check(dlg));
        QVERIFY(Check(dlg));
        // Deferred deletions happen only when those events are processed. Sending them here lets
        // the check below see whether either reply from the two checks is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dlg.manager->findChildren<QNetworkReply*>().isEmpty());
    }

    // At start-up a newer version is announced when the timer fires, not when the answer comes.
    void announcementAtStartup()
    {
        LocalServer server;
        server.answer = Http("1.8.0\nd\nx");
        SetUpdateHost(server.Address());
        // With the setting absent, the check box defaults to checked. A check then starts during
        // construction, and a one-minute single-shot timer is armed.
        TSettings::Store()->remove("Commons/CheckUpdate");
        TDlgNewVersion dlg(nullptr);
        QVERIFY(dlg.checkAtStartup->isChecked());
        QVERIFY(dlg.timer->isActive());
        QVERIFY(dlg.timer->isSingleShot());
        QCOMPARE(dlg.timer->interval(), 60000);
        // Right after construction the report holds only the connecting line, because the answer
        // comes later through the event loop.
        QCOMPARE(dlg.report->toPlainText(), connecting);

        QSignalSpy announced(&dlg, SIGNAL(sigNewVers()));
        QSignalSpy finished(dlg.manager, SIGNAL(finished(QNetworkReply*)));
        QVERIFY(finished.wait(20000));
        QVERIFY(dlg.newVersionFound);
        QCOMPARE(announced.count(), 0);
        // Shortening the interval brings the announcement forward. The later wait shows that it
        // fires once and does not repeat.
        dlg.timer->setInterval(50);
        QVERIFY(announced.wait(5000));
        QCOMPARE(announced.count(), 1);
        QTest::qWait(100);
        QCOMPARE(announced.count(), 1);
    }

    void noAnnouncementForSameVersion()
    {
        LocalServer server;
        server.answer = Http("1.7.6\n");
        SetUpdateHost(server.Address());
        TSettings::Store()->setValue("Commons/CheckUpdate", true);
        TDlgNewVersion dlg(nullptr);
        QSignalSpy announced(&dlg, SIGNAL(sigNewVers()));
        QSignalSpy finished(dlg.manager, SIGNAL(finished(QNetworkReply*)));
        QVERIFY(finished.wait(20000));
        // With the same version, the timer still runs out but nothing is announced.
        dlg.timer->setInterval(10);
        QTest::qWait(200);
        QVERIFY(!dlg.timer->isActive());
        QCOMPARE(announced.count(), 0);
    }

    void withoutServerNothingIsSent()
    {
        TSettings::Store()->setValue("Commons/CheckUpdate", true);
        TDlgNewVersion dlg(nullptr);
        // After init the host is empty, so construction reports this message and creates no reply.
        // The download page button stays disabled because WebSite is empty, and slotPage is called
        // directly despite that.
        QCOMPARE(dlg.report->toPlainText(), QString("The update server is not set.\n"));
        QVERIFY(dlg.manager->findChildren<QNetworkReply*>().isEmpty());
        QPushButton* page = nullptr;
        for (QPushButton* button : dlg.findChildren<QPushButton*>()) {
            if (button->text() == "Download page")
                page = button;
        }
        QVERIFY(page);
        QVERIFY(!page->isEnabled());
        dlg.slotPage();

        // Join rejects an ftp address, so it counts as an unset server, and the report stays the
        // same.
        SetUpdateHost("ftp://127.0.0.1/");
        dlg.slotUpd();
        QCOMPARE(dlg.report->toPlainText(), QString("The update server is not set.\n"));
    }

    // Only "Close" stores the check box; Escape or the title bar leave the setting.
    void checkAtStartupSetting()
    {
        TSettings::Store()->remove("Commons/CheckUpdate");
        {
            TDlgNewVersion dlg(nullptr);
            QVERIFY(dlg.checkAtStartup->isChecked());
            dlg.checkAtStartup->setChecked(false);
            // Closing with reject leaves the key absent, even though the box was unchecked.
            dlg.reject();
        }
        QVERIFY(!TSettings::Store()->contains("Commons/CheckUpdate"));
        {
            TDlgNewVersion dlg(nullptr);
            dlg.checkAtStartup->setChecked(false);
            for (QPushButton* button : dlg.findChildren<QPushButton*>()) {
                if (button->text() == "Close")
                    button->click();
            }
        }
        // Clicking Close stores false. The next dialog then starts unchecked, arms no timer and
        // shows an empty report.
        QCOMPARE(TSettings::Store()->value("Commons/CheckUpdate"), QVariant(false));
        TDlgNewVersion dlg(nullptr);
        QVERIFY(!dlg.checkAtStartup->isChecked());
        QVERIFY(!dlg.timer->isActive());
        QCOMPARE(dlg.report->toPlainText(), QString());
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    // QSignalSpy needs QNetworkReply* registered as a meta type to record the manager's finished
    // signal.
    qRegisterMetaType<QNetworkReply*>();
    TestNewVersion test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_newVersion.moc"
