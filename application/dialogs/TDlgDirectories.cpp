/*
 * Resolves the suite's folders and lets the user choose the user folders. A static table maps each
 * placeholder to a settings key and a kind. FromRelativePath and ToRelativePath walk that table in
 * order, and Read turns a key into its stored folder or a default, creating the folder when
 * missing. The dialog shows one read-only line per folder, and Browse and SetPath update a line
 * and its warning icon. Only slotApply writes the lines back under the Directories group, keyed by
 * each line's object name, while Load fills them from Read at construction and after slotDefault.
 */
#include "application/dialogs/TDlgDirectories.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/TSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace {

// UserFolder defaults lie under the user's documents and InstallFolder defaults under the install
// root; ProgramFolder is the program's own folder and has no stored value.
enum FolderKind { UserFolder, InstallFolder, ProgramFolder };

// A placeholder's text, its key under the Directories group (null for &INSTALL, so Write skips
// it), and where its default lies.
struct Placeholder {
    const char* text;
    const char* key;
    FolderKind kind;
};

// In the order in which paths are tested; "&TITLES" is read from the store but has its
// default in the install root.
const Placeholder placeholders[] = {
    {"&LIBRARIES", "Libraries", UserFolder},
    {"&FONTS", "Fonts", InstallFolder},
    {"&MODELS", "Models", UserFolder},
    {"&PROJECTS", "Projects", UserFolder},
    {"&TEMPLATES", "Templates", UserFolder},
    {"&TITLES", "TitleBlocks", InstallFolder},
    {"&STACKS", "Stacks", InstallFolder},
    {"&BLOCKS", "Blocks", InstallFolder},
    {"&INSTALL", nullptr, ProgramFolder},
};

// The settings group holding every folder key; slotApply and slotDefault remove it as a whole.
QString DirectoriesGroup()
{
    return QString(regCommons) + QStringLiteral("/Directories");
}

// The folder a placeholder expands to: the program folder for &INSTALL, else the result of Read,
// which may create the folder.
QString FolderOf(const Placeholder& placeholder)
{
    if (placeholder.kind == ProgramFolder)
        return QCoreApplication::applicationDirPath();
    return TDlgDirectories::Read(placeholder.key, placeholder.kind == UserFolder);
}

// Creates only the last level of the path; when the parent is missing, mkdir fails and nothing is
// logged.
void MakeDir(const QString& folder)
{
    if (QDir(folder).exists())
        return;
    if (QDir().mkdir(folder))
        qCDebug(lcDiagnostic).noquote() << "Dir - " + QDir::toNativeSeparators(folder) + " created";
}

// The install root without its trailing separator; empty when the program sits in "/bin".
QString InstallPrefix()
{
    QString prefix = QDir::toNativeSeparators(TDlgDirectories::InstallRoot());
    // Example: a program in /opt/app/bin gives InstallRoot "/opt/app/", and the loop leaves the
    // prefix "/opt/app".
    while (prefix.endsWith(QDir::separator()))
        prefix.chop(1);
    return prefix;
}

// Whether a folder lies in the install root. An empty prefix never matches, so that a program
// installed at the top of the file system does not discard every chosen folder, and only whole
// folder names match ("/opt/app-data" is not inside "/opt/app").
bool InInstallRoot(const QString& folder, const QString& prefix)
{
    if (prefix.isEmpty())
        return false;
    // Both sides are compared in native separators, as the prefix already is, so a folder given
    // with forward slashes still matches.
    const QString native = QDir::toNativeSeparators(folder);
    return native == prefix || native.startsWith(prefix + QDir::separator());
}

} // namespace

TDlgDirectories::TDlgDirectories(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Directories"));
    const QPixmap warnPixmap(QStringLiteral(":/state/stateWarn.png"));

    auto* grid = new QGridLayout;
    // Puts the caption, the line, an optional browse button bound to slot and an optional warning
    // icon into columns 0 to 3 of one row.
    auto addRow = [&](int row, const char* caption, QLineEdit* edit, const char* slot, QLabel* warning) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(edit, row, 1);
        if (slot) {
            auto* button = new QPushButton(QStringLiteral("..."), this);
            button->setMaximumWidth(30);
            connect(button, SIGNAL(clicked()), this, slot);
            grid->addWidget(button, row, 2);
        }
        if (warning)
            grid->addWidget(warning, row, 3);
    };
    // The object names of the folder rows are their settings keys (slotApply stores by them).
    auto newEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        return edit;
    };

    // The install line must exist before Load, because SetPath compares every chosen folder with
    // its text; its object name is never stored, since slotApply does not list it.
    editInstall = newEdit("install");
    editInstall->setEnabled(false);
    editInstall->setText(InstallPrefix());
    editProjects = newEdit("Projects");
    editLibraries = newEdit("Libraries");
    editModels = newEdit("Models");
    editTemplates = newEdit("Templates");
    editTitles = newEdit("TitleBlocks");
    warnProjects = CreateWarnLabel(warnPixmap);
    warnLibraries = CreateWarnLabel(warnPixmap);
    warnModels = CreateWarnLabel(warnPixmap);
    warnTemplates = CreateWarnLabel(warnPixmap);

    addRow(0, "&INSTALL:", editInstall, nullptr, nullptr);
    addRow(1, "&PROJECTS:", editProjects, SLOT(slotTextProjects()), warnProjects);
    addRow(2, "&LIBRARIES:", editLibraries, SLOT(slotTextLibraries()), warnLibraries);
    addRow(3, "&MODELS:", editModels, SLOT(slotText3Dmodels()), warnModels);
    addRow(4, "&TEMPLATES:", editTemplates, SLOT(slotTextTemplates()), warnTemplates);
    // The title blocks row has no warning icon, so SetPath only shows its folder.
    addRow(5, "&TITLEBLOCKS:", editTitles, SLOT(slotTextTitles()), nullptr);

    Load();

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::RestoreDefaults)->setText(tr("Defaults..."));
    // slotApply is connected before accept, so the folders are stored before the dialog closes.
    connect(buttons, SIGNAL(accepted()), this, SLOT(slotApply()));
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), SIGNAL(clicked()), this, SLOT(slotDefault()));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    setMinimumWidth(640);
}

TDlgDirectories::~TDlgDirectories() = default;

QString TDlgDirectories::InstallRoot()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Example: /opt/app/bin gives "/opt/app/"; qMax keeps a path shorter than three characters
    // from giving a negative length.
    return dir.left(qMax(0, dir.size() - 3));
}

QString TDlgDirectories::Read(const QString& key, bool userFolder)
{
    QString base = InstallRoot();
    // TitleBlocks is looked up in the store although it is not a user folder; without a stored
    // value it falls back to the install root.
    if (userFolder || key == QLatin1String("TitleBlocks")) {
        const QString stored = TSettings::Store()->value(DirectoriesGroup() + '/' + key).toString();
        if (!stored.isEmpty())
            return QDir::toNativeSeparators(stored);
        if (userFolder) {
            // Without a stored value, a user folder becomes <home>/Documents/Selvane VEVA/<key>,
            // or <home>/Selvane VEVA/<key> when Documents is missing; both levels are created.
            QString root = QDir::homePath() + QStringLiteral("/Documents");
            if (!QDir(root).exists())
                root = QDir::homePath();
            root += QStringLiteral("/Selvane VEVA");
            MakeDir(root);
            base = root + '/';
        }
    }
    // base ends in a separator here: InstallRoot keeps the one before "bin", and the user root
    // gets one appended.
    const QString folder = base + key;
    MakeDir(folder);
    return QDir::toNativeSeparators(folder);
}

QString TDlgDirectories::FromRelativePath(QString path)
{
    // Placeholders are tried in table order and only a leading one is replaced, e.g.
    // "&MODELS/x.step" becomes the models folder followed by "/x.step".
    for (const Placeholder& placeholder : placeholders) {
        const QString text = QString::fromLatin1(placeholder.text);
        if (path.startsWith(text))
            return path.replace(0, text.size(), FolderOf(placeholder));
    }
    return QString();
}

QString TDlgDirectories::ToRelativePath(QString path)
{
    path = QDir::toNativeSeparators(path);
    for (const Placeholder& placeholder : placeholders) {
        // "&INSTALL" is made from the working folder, as the dialog's install row once was.
        const QString folder = placeholder.kind == ProgramFolder ? QDir::currentPath() : FolderOf(placeholder);
        // The first table entry whose folder begins the path wins, so a path under both a user
        // folder and the working folder gets the earlier placeholder; an empty folder is skipped
        // so it cannot match every path.
        if (!folder.isEmpty() && path.startsWith(folder))
            return path.replace(0, folder.size(), QString::fromLatin1(placeholder.text));
    }
    return path;
}

void TDlgDirectories::Write(const QString& placeholder, const QString& folder)
{
    for (const Placeholder& known : placeholders) {
        // Only keyed placeholders are written; &INSTALL and unknown texts fall through and store
        // nothing.
        if (known.key && placeholder == QLatin1String(known.text)) {
            TSettings::Store()->setValue(DirectoriesGroup() + '/' + known.key, folder);
            return;
        }
    }
}

bool TDlgDirectories::IsReadableDir(QString folder)
{
    // A fresh, uniquely named file: a user's own "testfile143242332" is never opened or removed.
    QTemporaryFile probe(folder + QStringLiteral("/testfile143242332.XXXXXX"));
    // The temporary file is removed again when probe goes out of scope.
    return probe.open();
}

bool TDlgDirectories::HasNonreadableDirs()
{
    bool failed = false;
    // All four folders are probed; each expansion goes through Read and so may create a default
    // folder first.
    for (const char* placeholder : {"&LIBRARIES", "&PROJECTS", "&MODELS", "&TEMPLATES"}) {
        if (!IsReadableDir(FromRelativePath(QString::fromLatin1(placeholder))))
            failed = true;
    }
    return failed;
}

void TDlgDirectories::Load()
{
    // Each line gets its stored folder or its default, and the lines with a warning icon also get
    // the icon refreshed.
    SetPath(editProjects, Read(QStringLiteral("Projects"), true), warnProjects);
    SetPath(editLibraries, Read(QStringLiteral("Libraries"), true), warnLibraries);
    SetPath(editModels, Read(QStringLiteral("Models"), true), warnModels);
    SetPath(editTemplates, Read(QStringLiteral("Templates"), true), warnTemplates);
    SetPath(editTitles, Read(QStringLiteral("TitleBlocks"), false), nullptr);
}

void TDlgDirectories::SetPath(QLineEdit* edit, const QString& folder, QLabel* warning)
{
    const QString native = QDir::toNativeSeparators(folder);
    edit->setText(native);
    if (!warning)
        return;
    // The checks run in order and the first that fails sets the tooltip; when none fails the text
    // stays empty and the icon is hidden.
    QString text;
    if (!QDir(folder).exists())
        text = tr("The directory does not exist");
    else if (!IsReadableDir(folder))
        text = tr("Writing is not allowed");
    else if (InInstallRoot(native, editInstall->text()))
        text = tr("The directory with the installed program is not allowed");
    warning->setVisible(!text.isEmpty());
    warning->setToolTip(text);
}

void TDlgDirectories::Browse(QLineEdit* edit, QLabel* warning)
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, tr("Choose directory"), edit->text(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns the empty text and leaves the line as it was.
    if (!folder.isEmpty())
        SetPath(edit, folder, warning);
}

QLabel* TDlgDirectories::CreateWarnLabel(const QPixmap& pixmap)
{
    // Hidden until SetPath finds a problem; a pixmap that failed to load leaves the label without
    // an image.
    auto* label = new QLabel(this);
    if (!pixmap.isNull())
        label->setPixmap(pixmap.scaledToHeight(20, Qt::SmoothTransformation));
    label->setToolTip(tr("Read Only"));
    label->setVisible(false);
    return label;
}

QLineEdit* TDlgDirectories::CreateLineEdit(const QString& key, QLabel* warning)
{
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    // A warning label marks a user folder, so Read is told to use the stored value or the user
    // default.
    SetPath(edit, Read(key, warning != nullptr), warning);
    return edit;
}

void TDlgDirectories::slotTextProjects()
{
    Browse(editProjects, warnProjects);
}

void TDlgDirectories::slotTextLibraries()
{
    Browse(editLibraries, warnLibraries);
}

void TDlgDirectories::slotText3Dmodels()
{
    Browse(editModels, warnModels);
}

void TDlgDirectories::slotTextTemplates()
{
    Browse(editTemplates, warnTemplates);
}

void TDlgDirectories::slotTextTitles()
{
    Browse(editTitles, nullptr);
}

void TDlgDirectories::slotApply()
{
    const QString prefix = editInstall->text();
    QSettings* store = TSettings::Store();
    // The whole group is removed first, so afterwards it holds only the five keys written below.
    store->remove(DirectoriesGroup());
    for (QLineEdit* edit : {editProjects, editLibraries, editModels, editTemplates, editTitles}) {
        const QString folder = QDir::toNativeSeparators(edit->text());
        // A folder in the install root is stored empty: the default applies.
        store->setValue(DirectoriesGroup() + '/' + edit->objectName(),
                        InInstallRoot(folder, prefix) ? QString() : folder);
    }
}

void TDlgDirectories::slotDefault()
{
    if (QMessageBox::question(nullptr, windowTitle(), tr("Restore the default values?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The stored folders are erased at once, so a later Cancel does not bring them back; Load then
    // shows the defaults and creates those folders.
    TSettings::Store()->remove(DirectoriesGroup());
    Load();
}
