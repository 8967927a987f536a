#include "application/update/TReplyGuard.h"

#include <QNetworkReply>
#include <QTimer>

TReplyGuard::TReplyGuard(QNetworkReply* reply, int timeoutMsec, qint64 maxBytes)
    : QObject(reply)
    , reply(reply)
    , maxBytes(maxBytes)
{
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, SIGNAL(timeout()), this, SLOT(slotTimeout()));
    // Progress signals are throttled and may never come for a fast burst; these come for every piece.
    connect(reply, SIGNAL(metaDataChanged()), this, SLOT(slotCheckSize()));
    connect(reply, SIGNAL(readyRead()), this, SLOT(slotCheckSize()));
    connect(reply, SIGNAL(finished()), timer, SLOT(stop()));
    timer->start(timeoutMsec);
}

TReplyGuard* TReplyGuard::Of(QNetworkReply* reply)
{
    return reply ? reply->findChild<TReplyGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TReplyGuard::slotTimeout()
{
    if (reply->isFinished())
        return;
    reason = ReasonTimeout;
    reply->abort();
}

void TReplyGuard::slotCheckSize()
{
    if (reason != ReasonNone || reply->isFinished())
        return;
    // A declared length over the limit is refused before its body is read.
    bool declared = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    if ((declared && length > maxBytes) || reply->bytesAvailable() > maxBytes) {
        reason = ReasonTooLarge;
        reply->abort();
    }
}
