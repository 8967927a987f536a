/*
 * Shows a fixed-size window with two program buttons and starts the chosen program as a separate
 * process. The constructor installs the Russian translator before any tr() call, so the tooltips
 * come out translated. It then wires each button's click to a slot that passes a program name to
 * Run. Run derives the install root from the launcher's own directory, and Start launches either
 * the root's shell script or the bare name, detached, with the environment from HeapPages.
 */
#include "application/launcher/TLauncher.h"

#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/launcher/HeapPages.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

QVBoxLayout* ProgramColumn(QPushButton* button, const QString& name)
{
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(name);
    column->addWidget(button, 0, Qt::AlignCenter);
    column->addWidget(label, 0, Qt::AlignCenter);
    return column;
}

QPushButton* ProgramButton(const QString& image, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(image));
    button->setIconSize(QSize(150, 150));
    return button;
}

} // namespace

TLauncher::TLauncher(bool dark, bool russian)
    : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("Selvane VEVA ") + progVersion);
    setWindowIcon(QIcon(":/app/appIconLauncher.png"));
    // CustomizeWindowHint together with only the close-button hint leaves a title bar without
    // minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    if (russian) {
        auto* translator = new QTranslator(this);
        translator->load(qmRussian, ".", QString(), QString());
        QCoreApplication::installTranslator(translator);
    }
    InstallStyleSheet(dark);

    QPushButton* project = ProgramButton(":/app/appIconProject.png", this);
    QPushButton* library = ProgramButton(":/app/appIconLibrary.png", this);
    project->setObjectName("projectButton");
    library->setObjectName("libraryButton");
    project->setToolTip(tr("A program for creating circuit diagrams and printed circuit boards"));
    library->setToolTip(tr("A program for creating integrated libraries"));
    connect(project, SIGNAL(clicked()), this, SLOT(slotProject()));
    connect(library, SIGNAL(clicked()), this, SLOT(slotLibrary()));

    auto* row = new QHBoxLayout(this);
    row->addLayout(ProgramColumn(library, "Library Fabrin"));
    row->addSpacing(30);
    row->addLayout(ProgramColumn(project, "Project Fabrin"));
    // The row was installed as this widget's layout above, and the fixed-size constraint keeps the
    // window at the row's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TLauncher::slotProject()
{
    Run("projectFabrin");
}

void TLauncher::slotLibrary()
{
    Run("libraryFabrin");
}

void TLauncher::Run(const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Drops the last three characters of the directory, keeping the trailing slash that Start
    // appends the name to; e.g. "/opt/x/bin" gives "/opt/x/".
    Start(dir.left(dir.size() - 3), name);
}

void TLauncher::Start(const QString& root, const QString& name)
{
    const QString script = root + name + ".sh";
    QProcess process;
    process.setProgram(QFile::exists(script) ? script : name);
    process.setProcessEnvironment(HeapPages::Environment());
    process.startDetached();
}
