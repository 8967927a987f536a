/*
 * Tests the application object's start-up defaults, its theme and language switches and the
 * interface scale read from the stored settings. The scale is checked by starting this same test
 * binary again with a marker variable set, whereupon main only runs SetupInterfaceScale and prints
 * the resulting QT_SCALE_FACTOR instead of running tests. The other tests share one TApplication
 * and run in declaration order, so the default check comes before any switch.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace {

// Name of the environment variable that turns a run of this binary into the scale child.
const char* childMode = "SELVANE_TEST_SCALE_CHILD";

QString ResourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&file).readAll();
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void interfaceScale_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("factor");
        // Only the exact lowercase x2 gives a factor of 2; upper case, a leading space, x1 and an
        // absent key all leave the factor unset, which the child prints as an empty line.
        QTest::addRow("x2") << QVariant("x2") << "2";
        QTest::addRow("X2") << QVariant("X2") << "";
        QTest::addRow("leading space") << QVariant(" x2") << "";
        QTest::addRow("x1") << QVariant("x1") << "";
        QTest::addRow("absent") << QVariant() << "";
    }
    // The scale is set before Qt starts, so it is checked in a child process of its own.
    void interfaceScale()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, factor);
        {
            // The settings object is scoped so its writes are stored before the child reads them.
            QSettings settings(regOrgName, regProgName);
            if (stored.isValid())
                settings.setValue("Commons/InterfaceScale", stored);
            else
                settings.remove("Commons/InterfaceScale");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited QT_SCALE_FACTOR is removed so the child's output shows only what
        // SetupInterfaceScale set.
        env.remove("QT_SCALE_FACTOR");
        env.insert(childMode, "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // trimmed drops the child's newline, so an unset factor compares equal to an empty string.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), factor);
    }

    void freshStoreGivesEnglishLightTheme()
    {
        auto* app = TApplication::Instance();
        QVERIFY(app);
        QVERIFY(!app->russian);
        QVERIFY(!app->darkTheme);
        QVERIFY(!app->doubleScale);
        // With English no translator is installed at all.
        QVERIFY(!app->translator);
        QVERIFY(!app->styleSheet().isEmpty());
        QCOMPARE(app->styleSheet(), ResourceText(":/lightstyle.qss"));
    }

    void themeSwitchInstallsStyleSheet()
    {
        auto* app = TApplication::Instance();
        app->SetDarkTheme(true);
        QVERIFY(app->darkTheme);
        QCOMPARE(app->styleSheet(), ResourceText(":/darkstyle.qss"));
        app->SetDarkTheme(false);
        QCOMPARE(app->styleSheet(), ResourceText(":/lightstyle.qss"));
    }

    void languageSwitchKeepsOneTranslator()
    {
        auto* app = TApplication::Instance();
        const char* text = "A program for creating integrated libraries";
        app->SetLanguage(true);
        QTranslator* first = app->translator;
        QVERIFY(first);
        QTranslator* qt = app->qtTranslator;
        QVERIFY(qt);
        // Switching to Russian a second time must reuse both translators, leaving exactly two
        // translator children.
        app->SetLanguage(true);
        QCOMPARE(app->translator, first);
        QCOMPARE(app->qtTranslator, qt);
        QCOMPARE(app->findChildren<QTranslator*>().size(), 2);
        QVERIFY(QCoreApplication::translate("TLauncher", text) != QLatin1String(text));

        // English removes both translators, so the application has no translator children and
        // texts come back as their source.
        app->SetLanguage(false);
        QVERIFY(!app->russian);
        QVERIFY(!app->translator);
        QVERIFY(!app->qtTranslator);
        QVERIFY(app->findChildren<QTranslator*>().isEmpty());
        QCOMPARE(QCoreApplication::translate("TLauncher", text), QString(text));
        app->SetLanguage(false);
        QVERIFY(!app->translator);
    }

    // Qt's own texts follow the language switched while running: buttons of message boxes and
    // button boxes, and the file dialog's labels.
    void languageSwitchTranslatesQtTexts()
    {
        auto* app = TApplication::Instance();
        const auto texts = [] {
            QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
            QMessageBox message(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
            QStringList list{box.button(QDialogButtonBox::Yes)->text(), box.button(QDialogButtonBox::No)->text(),
                             box.button(QDialogButtonBox::Cancel)->text(), message.button(QMessageBox::Yes)->text(),
                             QCoreApplication::translate("QFileDialog", "Look in:")};
            // Mnemonic ampersands are removed so the comparison does not depend on where a
            // translation places them.
            list.replaceInStrings(QStringLiteral("&"), QString());
            return list;
        };
        app->SetLanguage(true);
        QCOMPARE(texts(), QStringList({"Да", "Нет", "Отмена", "Да", "Перейти к:"}));
        app->SetLanguage(false);
        QCOMPARE(texts(), QStringList({"Yes", "No", "Cancel", "Yes", "Look in:"}));
    }
};

int main(int argc, char** argv)
{
    // In the child run only the scale setup happens and the factor is printed, an empty line when
    // it is unset; no tests run.
    if (qEnvironmentVariableIsSet(childMode)) {
        Selvane::SetupInterfaceScale();
        QTextStream(stdout) << qgetenv("QT_SCALE_FACTOR") << '\n';
        return 0;
    }
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
