/*
 * Runs the update-check dialog. The constructor builds the widgets. When the stored start-up
 * setting is on, it also sends the first request and starts a one-minute single-shot timer.
 * slotUpd sends a GET for the version file and attaches a TReplyGuard to the reply. The manager's
 * finished signal brings every reply to onResult, which checks the guard's reason before the
 * reply's own error, splits the body into lines and appends a verdict to the report text. onResult
 * sets newVersionFound, which slotTim later turns into sigNewVers, and slotSaveReg writes the
 * check box back to the settings.
 */
#include "application/update/TDlgNewVersion.h"

#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/update/TMakerSite.h"
#include "application/update/TReplyGuard.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

// The real file is a few kilobytes; anything far larger is not a version file.
const qint64 maxReplyBytes = 64 * 1024;
// Delay after construction before slotTim looks at newVersionFound, so that the announcement waits
// for a start-up check that may still be running.
const int announceDelayMsec = 60000;

QString CheckUpdateKey()
{
    return QString(regCommons) + QStringLiteral("/CheckUpdate");
}

// Cuts the first line (line feed included) off data; the whole data when it has no line feed.
QByteArray TakeLine(QByteArray& data)
{
    const int end = data.indexOf('\n');
    // For "1.2.3\nX" the line is "1.2.3\n" (five bytes plus the line feed) and data keeps "X";
    // with no line feed the whole data is taken and data is left empty.
    const QByteArray line = end < 0 ? data : data.left(end + 1);
    data.remove(0, line.size());
    return line;
}

// Text of a piece of the reply, which ends at its first NUL byte.
QString PieceText(const QByteArray& piece)
{
    const int nul = piece.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? piece : piece.left(nul));
}

} // namespace

TDlgNewVersion::TDlgNewVersion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Check for update"));

    manager = new QNetworkAccessManager(this);
    connect(manager, SIGNAL(finished(QNetworkReply*)), this, SLOT(onResult(QNetworkReply*)));

    report = new QPlainTextEdit(this);
    report->setReadOnly(true);

    checkAtStartup = new QCheckBox(tr("Check at startup"), this);
    // Defaults to on when nothing is stored yet.
    checkAtStartup->setChecked(TSettings::Store()->value(CheckUpdateKey(), true).toBool());

    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, SIGNAL(timeout()), this, SLOT(slotTim()));

    auto* checkButton = new QPushButton(tr("Check"), this);
    connect(checkButton, SIGNAL(clicked()), this, SLOT(slotUpd()));
    pageButton = new QPushButton(tr("Download page"), this);
    connect(pageButton, SIGNAL(clicked()), this, SLOT(slotPage()));
    // Without a configured site there is no page to open.
    pageButton->setEnabled(TMakerSite::DownloadPage().isValid());
    auto* closeButton = new QPushButton(tr("Close"), this);
    // Connected before close(), and Qt calls slots in connection order, so the setting is stored
    // before the dialog closes.
    connect(closeButton, SIGNAL(clicked()), this, SLOT(slotSaveReg()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(pageButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checkAtStartup);
    layout->addWidget(report);
    layout->addLayout(buttons);
    resize(480, 320);

    if (checkAtStartup->isChecked()) {
        slotUpd();
        timer->start(announceDelayMsec);
    }
}

void TDlgNewVersion::SetRequestTimeout(int msec)
{
    requestTimeout = msec;
}

int TDlgNewVersion::GetIntVersion(const QString& text) const
{
    // For "2.1.5" the weights give 200 + 10 + 5 = 215; "2.10.0" gives 0 because a later part has
    // two characters, and "1.2" gives 0 for its part count.
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return 0;
    static const int weights[3] = {100, 10, 1};
    qint64 result = 0;
    for (int i = 0; i < 3; ++i) {
        // Trimming lets "1.2.3\n", the first line as TakeLine leaves it, still parse, since the
        // line feed would otherwise make the last part two characters long.
        const QString part = parts.at(i).trimmed();
        if (i > 0 && part.size() > 1)
            return 0;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (ok)
            result += qint64(weights[i]) * value;
    }
    // A first number so large that the sum leaves int is no version either.
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return 0;
    return int(result);
}

void TDlgNewVersion::slotUpd()
{
    const QUrl url = TMakerSite::VersionUrl();
    if (!url.isValid()) {
        report->setPlainText(tr("The update server is not set.\n"));
        return;
    }
    report->setPlainText(tr("Connecting to server...\n"));
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    // The guard is a child of the reply, so the deleteLater in onResult frees it too; an abort it
    // causes still ends in finished and so in onResult.
    new TReplyGuard(reply, requestTimeout, maxReplyBytes);
}

void TDlgNewVersion::onResult(QNetworkReply* reply)
{
    // Deferred deletion keeps the reply and its guard readable for the rest of this call.
    reply->deleteLater();
    QString text = report->toPlainText();
    // Cleared first so that a later failed check cannot leave an earlier result to be announced.
    newVersionFound = false;

    const TReplyGuard* guard = TReplyGuard::Of(reply);
    const TReplyGuard::Reason cut = guard ? guard->reason : TReplyGuard::ReasonNone;
    // An aborted reply also carries an error of its own, so the guard's reason is checked first to
    // report the real cause.
    if (cut == TReplyGuard::ReasonTimeout) {
        text += tr("Error") + '\n' + tr("The server did not answer in time.");
        report->setPlainText(text);
        return;
    }
    // An over-sized body is shown as bad data, not as a network failure.
    if (cut == TReplyGuard::ReasonTooLarge) {
        text += tr("OK") + '\n' + tr("Incorrect data") + '\n';
        report->setPlainText(text);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        text += tr("Error") + '\n' + reply->errorString();
        report->setPlainText(text);
        return;
    }

    text += tr("OK") + '\n';
    // At most the byte limit is read, however much the server sent.
    QByteArray body = reply->read(maxReplyBytes);
    const QString firstLine = PieceText(TakeLine(body));
    const QString secondLine = PieceText(TakeLine(body));
    const QString rest = PieceText(body);

    const QStringList languages = rest.split(QStringLiteral("=========="), Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString description = rest;
    // Only one separator gives two texts: the first is used when the application's russian flag is
    // set, the second otherwise; any other count shows the whole rest.
    if (languages.size() == 2) {
        const TApplication* app = TApplication::Instance();
        description = (app && app->russian) ? languages.at(0) : languages.at(1);
    }

    const int current = GetIntVersion(QString::fromLatin1(progVersion));
    const int latest = GetIntVersion(firstLine);
    // 0 stands for text GetIntVersion could not read, so no comparison is made.
    if (latest == 0) {
        text += tr("Incorrect data") + '\n';
        report->setPlainText(text);
        return;
    }

    text += '\n';
    text += tr("Current version: ") + QString::fromLatin1(progVersion) + '\n';
    text += tr("Latest version: ") + firstLine + '\n';
    // A latest version below the current one adds no verdict line and sets no flag.
    if (latest == current) {
        text += tr("NO UPDATE REQUIRED!") + '\n';
    } else if (latest > current) {
        newVersionFound = true;
        text += tr("A NEW VERSION IS AVAILABLE!") + '\n';
        text += tr("Build date: ") + secondLine + '\n';
        text += tr("Description:") + description;
    }
    report->setPlainText(text);
}

void TDlgNewVersion::slotPage()
{
    const QUrl url = TMakerSite::DownloadPage();
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void TDlgNewVersion::slotTim()
{
    // Only a result known when the single-shot timer fires is announced; a check finishing later
    // is not.
    if (newVersionFound)
        emit sigNewVers();
}

void TDlgNewVersion::slotSaveReg()
{
    TSettings::Store()->setValue(CheckUpdateKey(), checkAtStartup->isChecked());
}
