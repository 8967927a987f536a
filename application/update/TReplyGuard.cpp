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
    connect(reply, SIGNAL(downloadProgress(qint64,qint64)), this, SLOT(slotProgress(qint64,qint64)));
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

void TReplyGuard::slotProgress(qint64 received, qint64 total)
{
    // A declared length over the limit is refused before its body is read.
    if (reason != ReasonNone || (received <= maxBytes && total <= maxBytes))
        return;
    reason = ReasonTooLarge;
    reply->abort();
}
