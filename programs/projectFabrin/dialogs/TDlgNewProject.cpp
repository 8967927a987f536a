/*
 * Collects the synchronisation mode, the project name and the target folder, and checks them on
 * every edit of the name or folder field. slotTextChanged resets the colours, the warning and the
 * Ok button, then checks the folder, the name and an existing project file in that order. The
 * first failure paints a field red, reports through Warn and returns, so Ok is enabled only when
 * every check passes. Pressing Ok first stores the folder as the default when asked, then accepts.
 * Browse only fills the folder field, and that change reruns the check.
 */
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"

#include "application/dialogs/NewNameCheck.h"
#include "application/dialogs/TDlgDirectories.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// This name is passed to TDlgDirectories both to read the starting folder and to write a saved
// default.
QString const projectsPlaceholder = QStringLiteral("&PROJECTS");

// The application's style sheet sets the text colour of line edits, and a palette cannot win over
// it: the field's own style sheet does.
QString const redText = QStringLiteral("color: rgb(255, 0, 0);");

void PaintRed(QLineEdit* edit)
{
    edit->setStyleSheet(redText);
}

} // namespace

TDlgNewProject::TDlgNewProject(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New project"));

    rbOff = new QRadioButton(tr("Off"), this);
    const QString offTip = tr("Creating a schematic and/or PCB without monitoring the integrity of the circuits");
    rbOff->setToolTip(offTip);
    rbOff->setWhatsThis(offTip);
    rbOn = new QRadioButton(tr("On"), this);
    const QString onTip = tr("Creating a schematic and a PCB in accordance with it. Components cannot be added to "
                             "the PCB directly. To do this, add a component to the schematic.");
    rbOn->setToolTip(onTip);
    rbOn->setWhatsThis(onTip);
    // On by default, so Annotation returns 1 unless the user picks Off.
    rbOn->setChecked(true);

    nameEdit = new QLineEdit(this);
    nameEdit->setToolTip(tr("Enter new project name"));
    folderEdit = new QLineEdit(this);
    folderEdit->setToolTip(tr("Select folder for a new project"));
    browseButton = new QPushButton(tr("Browse..."), this);
    browseButton->setToolTip(tr("Open dialog to select a folder for a new project"));
    resultEdit = new QLineEdit(this);
    // Disabled, so it only displays. The user cannot type a path of their own into it.
    resultEdit->setEnabled(false);
    resultEdit->setToolTip(tr("Path in which the project will be created"));
    // The result field is one short line: a warning is shown whole below it as well.
    warningLabel = new QLabel(this);
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(redText);
    warningLabel->hide();
    saveFolder = new QCheckBox(tr("Save folder"), this);
    saveFolder->setToolTip(tr("Save the specified directory as the \ndefault directory for new projects"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto* group = new QGroupBox(tr("Synchronization"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(rbOn);
    groupLayout->addWidget(rbOff);

    auto* labels = new QVBoxLayout();
    labels->addWidget(new QLabel(tr("Project name:"), this));
    labels->addWidget(new QLabel(tr("Folder:"), this));
    labels->addSpacing(5);
    labels->addWidget(new QLabel(tr("Result path:"), this));
    auto* folderRow = new QHBoxLayout();
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browseButton);
    auto* fields = new QVBoxLayout();
    fields->addWidget(nameEdit);
    fields->addLayout(folderRow);
    fields->addSpacing(5);
    fields->addWidget(resultEdit);
    fields->addWidget(warningLabel);
    auto* columns = new QHBoxLayout();
    columns->addLayout(labels);
    columns->addLayout(fields, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addSpacing(20);
    layout->addLayout(columns);
    layout->addSpacing(5);
    layout->addWidget(saveFolder);
    layout->addStretch(1);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    resize(640, 330);

    connect(nameEdit, SIGNAL(textChanged(QString)), this, SLOT(slotTextChanged()));
    connect(folderEdit, SIGNAL(textChanged(QString)), this, SLOT(slotTextChanged()));
    connect(browseButton, SIGNAL(clicked()), this, SLOT(slotOpenFolderDialog()));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Connected before accept, so the folder is written before the dialog closes and control
    // returns to the caller.
    connect(ok, SIGNAL(clicked()), this, SLOT(slotSaveFolder()));
    connect(ok, SIGNAL(clicked()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    // Filled after the connections so that the check runs once now: Ok stays off until a name comes.
    folderEdit->setText(TDlgDirectories::FromRelativePath(projectsPlaceholder));
    nameEdit->setFocus();
}

TDlgNewProject::~TDlgNewProject() = default;

int TDlgNewProject::Annotation() const
{
    return rbOn->isChecked() ? 1 : 0;
}

void TDlgNewProject::slotTextChanged()
{
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Everything is reset first so that no state from an earlier edit survives. Each early return
    // below therefore leaves Ok off.
    ok->setEnabled(false);
    nameEdit->setStyleSheet(QString());
    folderEdit->setStyleSheet(QString());
    warningLabel->hide();
    warningLabel->clear();

    const QString folder = folderEdit->text();
    // An empty text is refused, and so is a path that exists but is not a directory, such as a
    // file. Both happen before the name is looked at.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        PaintRed(folderEdit);
        Warn(tr("The directory does not exist"));
        return;
    }
    const QString name = nameEdit->text();
    // Built before the name checks. Example: folder C:/work and name amp give C:/work/amp/amp.kpr,
    // a file inside a folder named after the project.
    const QString path = folder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".kpr");
    // An empty name is not treated as an error. The prompt goes into the result field only, with
    // no red field and no warning label.
    if (name.isEmpty()) {
        resultEdit->setText(tr("Enter the project name"));
        return;
    }
    // The name becomes a folder and a file inside the chosen folder: nothing may lead elsewhere.
    if (!IsSafeFileName(name)) {
        PaintRed(nameEdit);
        Warn(tr("The project name may not be \".\" or \"..\" nor hold \"/\", \"\\\" or "
                "signs other than letters, digits, spaces and % & ' ( ) * + , - . _ !"));
        return;
    }
    // Only the project file itself is looked for. A folder of that name without the .kpr file
    // passes.
    if (QFileInfo::exists(path)) {
        PaintRed(nameEdit);
        Warn(tr("The project of the same name is exists"));
        return;
    }
    ok->setEnabled(true);
    resultEdit->setText(path);
}

void TDlgNewProject::Warn(QString const& text)
{
    resultEdit->setText(text);
    warningLabel->setText(text);
    warningLabel->show();
    // The wrapped lines need their height: the dialog grows when it is too low for them.
    layout()->activate();
    // activate makes the layout count the label that was just shown before its height for the
    // current width is read. The dialog only ever grows here; it is never shrunk.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void TDlgNewProject::slotOpenFolderDialog()
{
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, tr("Select folder"), TDlgDirectories::FromRelativePath(projectsPlaceholder),
        QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        folderEdit->setText(QDir::toNativeSeparators(folder));
}

void TDlgNewProject::slotSaveFolder()
{
    // When unticked, nothing is written and the stored default stays as it was.
    if (saveFolder->isChecked())
        TDlgDirectories::Write(projectsPlaceholder, folderEdit->text());
}
