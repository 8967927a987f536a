// Bounds one network reply in time and size: aborts it when it runs too long or grows too big,
// and remembers why, so that the reader can tell a cut reply from a failed one.
#pragma once

#include "application/ApplicationExport.h"

#include <QObject>

class QNetworkReply;
class QTimer;

class APPLICATION_EXPORT TReplyGuard : public QObject
{
    Q_OBJECT
public:
    enum Reason { ReasonNone = 0, ReasonTimeout, ReasonTooLarge };

    // Becomes a child of reply and dies with it; the time limit starts now.
    TReplyGuard(QNetworkReply* reply, int timeoutMsec, qint64 maxBytes);

    // The guard of a reply, or null when it has none.
    static TReplyGuard* Of(QNetworkReply* reply);

    Reason reason = ReasonNone;

private slots:
    void slotTimeout();
    void slotCheckSize();

private:
    QNetworkReply* reply;
    qint64 maxBytes;
    QTimer* timer;
};
