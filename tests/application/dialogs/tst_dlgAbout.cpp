/*
 * Qt Test cases for the about dialog. Each case builds a TDlgAbout and inspects its child widgets,
 * window title and flags. They check the fixed version and build texts, a pixmap on the first
 * label and a site link that follows the Commons/WebSite setting. They also check that the push
 * button accepts the dialog and that the labels are translated. init removes that setting before
 * every case, so each dialog starts from the same store.
 */
#include "application/TSettings.h"
#include "application/dialogs/TDlgAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Collects the text of every QLabel below the dialog at any depth, so a case can test whether a
// label is present without knowing its object name or its place in the layout.
QStringList LabelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class TestDlgAbout : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->remove("Commons/WebSite");
    }

    void contents()
    {
        TDlgAbout dialog;
        QCOMPARE(dialog.windowTitle(), QString("About program"));
        const QStringList texts = LabelTexts(dialog);
        QVERIFY(texts.contains("Version: 1.7.6"));
        QVERIFY(texts.contains("Build: 19.04.2023"));
        // findChild without a name returns the first QLabel it finds, and the case expects that
        // label to carry the picture.
        QVERIFY(!dialog.findChild<QLabel*>()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        // No site is built in: without the setting the link stays empty.
        QVERIFY(dialog.findChild<QLabel*>("siteLink")->text().isEmpty());
    }

    void siteLinkFromSettings()
    {
        TSettings::Store()->setValue("Commons/WebSite", "example.org");
        TDlgAbout dialog;
        auto* link = dialog.findChild<QLabel*>("siteLink");
        QCOMPARE(link->text(), QString("<a href=\"https://example.org/\">https://example.org/</a>"));
        QVERIFY(link->openExternalLinks());
        QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    }

    void okAccepts()
    {
        TDlgAbout dialog;
        // The click is queued with a zero timer so that it runs inside the event loop of exec()
        // below. Clicking before exec() would leave exec() waiting for input that never comes.
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    void russianLabelsKeepNumbers()
    {
        QTranslator russian;
        QVERIFY(russian.load(":/qm/selvane_ru.qm"));
        // The translator is installed only while the dialog is built, so its texts are translated
        // at construction and stay translated after the translator is removed.
        QCoreApplication::installTranslator(&russian);
        TDlgAbout dialog;
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("О программе"));
        const QStringList texts = LabelTexts(dialog);
        QVERIFY(texts.contains(QString::fromUtf8("Версия: 1.7.6")));
        QVERIFY(texts.contains(QString::fromUtf8("Сборка: 19.04.2023")));
    }
};

QTEST_MAIN(TestDlgAbout)
#include "tst_dlgAbout.moc"
