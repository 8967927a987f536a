// Start-up of libraryFabrin; the main window arrives with the program's own step.
#include "application/Selvane.h"
#include "application/TApplication.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    Selvane::SetupInterfaceScale();
    TApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Library Fabrin ") + progVersion);
    window.show();
    return app.exec();
}
