// The launcher: a plain Qt application with the window that starts the working programs.
#include "application/Selvane.h"
#include "application/launcher/TLauncher.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char** argv)
{
    Selvane::SetupInterfaceScale();
    QApplication app(argc, argv);
    QSettings settings(regOrgName, regProgName);
    settings.beginGroup(regCommons);
    const bool russian = settings.value("Lang", "EN").toString() == QLatin1String("RU");
    const bool dark = settings.value("Theme", "Light").toString() == QLatin1String("Dark");
    settings.endGroup();

    TLauncher launcher(dark, russian);
    launcher.show();
    return app.exec();
}
