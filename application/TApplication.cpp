/*
 * Sets up the application object from the Commons group of the settings store, and switches the
 * style sheet and the translators at run time. The constructor reads language, theme and scale
 * once, then applies theme and language through their setters, which keep the flags in step with
 * what is installed.
 */
#include "application/TApplication.h"

#include "application/Selvane.h"

#include <QDebug>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

void InstallStyleSheet(bool dark)
{
    QFile file(dark ? QStringLiteral(":/darkstyle.qss") : QStringLiteral(":/lightstyle.qss"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    qApp->setStyleSheet(stream.readAll());
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Parented to the application so it is deleted with it; while the application exists,
    // TSettings::Store hands out this same object.
    settings = new QSettings(regOrgName, regProgName, this);

    settings->beginGroup(regCommons);
    russian = settings->value("Lang", "EN").toString() == QLatin1String("RU");
    darkTheme = settings->value("Theme", "Light").toString() == QLatin1String("Dark");
    doubleScale = settings->value("InterfaceScale", QString()).toString() == QLatin1String("x2");
    settings->endGroup();

    SetDarkTheme(darkTheme);
    SetLanguage(russian);
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::DarkTheme()
{
    const TApplication* app = Instance();
    return app && app->darkTheme;
}

void TApplication::SetDarkTheme(bool dark)
{
    darkTheme = dark;
    InstallStyleSheet(dark);
}

void TApplication::DefaultFontsChanged()
{
    emit sigDefaultFontsChanged();
}

void TApplication::SetLanguage(bool ru)
{
    russian = ru;
    if (ru) {
        // Already in Russian: returning here keeps a second pair of translators from being
        // installed.
        if (translator)
            return;
        translator = new QTranslator(this);
        translator->load(qmRussian, ".", QString(), QString());
        installTranslator(translator);
        qtTranslator = new QTranslator(this);
        // Qt's own catalogue is searched for in Qt's translations folder; without it, only the
        // suite's texts change language.
        if (qtTranslator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
            installTranslator(qtTranslator);
        } else {
            qWarning() << "Qt's Russian catalogue qtbase_ru.qm is missing: Qt's own texts stay English";
            delete qtTranslator;
            qtTranslator = nullptr;
        }
    } else if (translator) {
        removeTranslator(translator);
        delete translator;
        translator = nullptr;
        if (qtTranslator)
            removeTranslator(qtTranslator);
        delete qtTranslator;
        qtTranslator = nullptr;
    }
}
