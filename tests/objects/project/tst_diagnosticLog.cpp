// The fixed diagnostic texts go through one logging category: on in debug builds, off in release
// builds, and switched by the logging rules either way, the text itself unchanged.
#include "application/DiagnosticLog.h"
#include "objects/project/TLinkVectorReader.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

struct Message {
    QtMsgType type;
    QString category;
    QString text;
};

QList<Message> received;

void Collect(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    received.append({type, QString::fromLatin1(context.category), text});
}

// The messages a damaged link vector writes while the rules are as given.
QList<Message> Diagnostics(QString const& rules)
{
    QLoggingCategory::setFilterRules(rules);
    received.clear();
    QtMessageHandler previous = qInstallMessageHandler(Collect);
    const QVector<int> vector{3};
    const QList<TGraphicsSectionItem*> sections;
    TLinkVectorReader(vector, sections).Group(2, "Error (partCnt)");
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    return received;
}

} // namespace

class TestDiagnosticLog : public QObject
{
    Q_OBJECT
private slots:
    void offOutsideDebugBuildsByDefault()
    {
        QCOMPARE(QString::fromLatin1(lcDiagnostic().categoryName()), QStringLiteral("selvane.diagnostic"));
#ifdef QT_DEBUG
        QVERIFY(lcDiagnostic().isDebugEnabled());
#else
        QVERIFY(!lcDiagnostic().isDebugEnabled());
#endif
        QVERIFY(lcDiagnostic().isWarningEnabled());
    }

    void theRulesSwitchTheTexts()
    {
        const QList<Message> on = Diagnostics(QStringLiteral("selvane.diagnostic.debug=true"));
        QCOMPARE(on.size(), 1);
        QCOMPARE(on.first().type, QtDebugMsg);
        QCOMPARE(on.first().category, QStringLiteral("selvane.diagnostic"));
        QCOMPARE(on.first().text, QStringLiteral("Error (partCnt)"));
        QVERIFY(Diagnostics(QStringLiteral("selvane.diagnostic.debug=false")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticLog)
#include "tst_diagnosticLog.moc"
