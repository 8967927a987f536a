/*
 * Import dialog that collects foreign library files in a tree: hidden column 0 keeps the ".klb"
 * path each row last wrote, column 1 holds the source path with its check box, and column 2 holds
 * the status. slotImport walks the checked rows in order and hands each one to ImportLib.
 * ImportLib reads the file through ReadLibrary by its ending, picks an output path with TargetPath
 * and FreeTargetPath, applies the options through a TImportPostProcess built from the current
 * check boxes, and saves. The `importing` flag is shared by the run, the Stop button,
 * keyPressEvent and closeEvent; ImportLib calls processEvents so that a click on Stop or Close can
 * be handled between rows. After a run, the missing KiCad footprints are shown, and the written
 * paths are kept for ImportedLibraryPaths.
 */
#include "programs/libraryFabrin/import/TDlgImportLib.h"

#include "application/DiagnosticLog.h"
#include "application/dialogs/TDlgDirectories.h"
#include "objects/import/TImportFunc.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TLibrary.h"
#include "programs/libraryFabrin/import/TDlgImpReplace.h"
#include "programs/libraryFabrin/import/TDlgNoFoundKicadPackages.h"
#include "programs/libraryFabrin/import/TImportPostProcess.h"
#include "programs/libraryFabrin/import/TRefDesValidator.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The suffix of every written library; FreeTargetPath cuts exactly its length off a target before
// adding a number.
const QString klbSuffix = QStringLiteral(".klb");

// A folder's canonical path, remembered so that a link back up the tree is not walked twice.
bool FirstVisit(QDir const& folder, QStringList& visited)
{
    const QString path = folder.canonicalPath();
    // canonicalPath is empty for a folder that does not exist, so such a folder is not entered.
    if (path.isEmpty() || visited.contains(path))
        return false;
    visited << path;
    return true;
}

QStringList SubFolders(QDir const& folder)
{
    QStringList paths;
    // NoDotAndDotDot keeps "." and ".." out; otherwise the walk would re-enter the same folder or
    // climb upward.
    for (QFileInfo const& info : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        paths << info.absoluteFilePath();
    return paths;
}

QStringList FilesOf(QDir const& folder, QStringList const& patterns)
{
    QStringList paths;
    for (QFileInfo const& info : folder.entryInfoList(patterns, QDir::Files, QDir::Unsorted))
        paths << info.absoluteFilePath();
    return paths;
}

} // namespace

TDlgImportLib::TDlgImportLib(QList<TLibrary*> const& libraries)
    : QDialog(nullptr)
    , libraries(libraries)
{
    setWindowTitle(tr("Import from KiCad, P-CAD, EAGLE"));
    resize(900, 700);

    files = new QTreeWidget(this);
    files->setColumnCount(3);
    files->setHeaderLabels({QString(), tr("Library"), tr("Status")});
    // Holds the written ".klb" path of each row; slotImport reads it to build importedPaths, and
    // ImportLib reads it as the row's own earlier output.
    files->setColumnHidden(ColTarget, true);
    files->setRootIsDecorated(false);

    addFilesButton = new QPushButton(tr("Add files..."), this);
    addFolderButton = new QPushButton(tr("Add folder..."), this);
    clearButton = new QPushButton(tr("Clear"), this);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(addFilesButton);
    fileButtons->addWidget(addFolderButton);
    fileButtons->addSpacing(15);
    fileButtons->addWidget(clearButton);
    fileButtons->addStretch();

    destination = new QLineEdit(this);
    destination->setReadOnly(true);
    destination->setPlaceholderText(tr("to the source directory"));
    destination->setToolTip(tr("Directory for saving imported libraries. \n"
                               "If empty, the libraries will be saved to the source directory."));
    auto* destinationBrowse = new QPushButton(tr("Browse..."), this);
    auto* destinationClear = new QPushButton(tr("Clear"), this);
    auto* destinationRow = new QHBoxLayout;
    destinationRow->addWidget(new QLabel(tr("Destination directory:"), this));
    destinationRow->addWidget(destination, 1);
    destinationRow->addWidget(destinationBrowse);
    destinationRow->addWidget(destinationClear);

    footprints = new QLineEdit(this);
    footprints->setReadOnly(true);
    footprints->setToolTip(tr("a directory that includes subdirectories *.pretty with files *.kicad_mod"));
    auto* footprintBrowse = new QPushButton(tr("Browse..."), this);
    auto* footprintClear = new QPushButton(tr("Clear"), this);
    auto* footprintRow = new QHBoxLayout;
    footprintRow->addWidget(new QLabel(tr("Footprints (KiCad only):"), this));
    footprintRow->addWidget(footprints, 1);
    footprintRow->addWidget(footprintBrowse);
    footprintRow->addWidget(footprintClear);

    setRefDes = new QCheckBox(tr("Set undefined RefDes:"), this);
    refDes = new QLineEdit(this);
    refDes->setValidator(new TRefDesValidator(refDes));
    refDes->setEnabled(false);
    auto* refDesRow = new QHBoxLayout;
    refDesRow->addWidget(setRefDes);
    refDesRow->addWidget(refDes);
    refDesRow->addStretch();

    scale = new QCheckBox(tr("Scale the symbol (2.54mm -> 2.5mm)"), this);

    fixedWidth = new QCheckBox(tr("Fixed width of symbol lines:"), this);
    width = new QDoubleSpinBox(this);
    width->setSuffix(tr(" mm"));
    width->setRange(0, 10);
    width->setSingleStep(0.05);
    width->setValue(0.35);
    width->setEnabled(false);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(fixedWidth);
    widthRow->addWidget(width);
    widthRow->addStretch();

    addAssembly = new QCheckBox(tr("Add a Assembly to packages (copy Silkscreen) if missing"), this);
    addAssembly->setChecked(true);
    addCourtyard = new QCheckBox(tr("Add a Courtyard to packages if missing"), this);
    addCourtyard->setChecked(true);
    autoPosition = new QCheckBox(tr("Auto position for RefDes and Value"), this);
    openAfter = new QCheckBox(tr("Open libraries after closing the window"), this);

    importButton = new QPushButton(tr("Import"), this);
    closeButton = new QPushButton(tr("Close"), this);
    auto* runRow = new QHBoxLayout;
    runRow->addStretch();
    runRow->addWidget(importButton);
    runRow->addWidget(closeButton);

    // The replacement table has no use in an import yet, so its command is built but not shown.
    replaceButton = new QPushButton(tr("Replace..."), this);
    replaceButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files, 1);
    layout->addLayout(fileButtons);
    layout->addLayout(destinationRow);
    layout->addSpacing(10);
    layout->addLayout(footprintRow);
    layout->addSpacing(10);
    layout->addLayout(refDesRow);
    layout->addWidget(scale);
    layout->addLayout(widthRow);
    layout->addWidget(addAssembly);
    layout->addWidget(addCourtyard);
    layout->addWidget(autoPosition);
    layout->addWidget(openAfter);
    layout->addSpacing(10);
    layout->addLayout(runRow);

    // Each field follows its check box, which starts unchecked, so the RefDes and width fields
    // start disabled.
    connect(setRefDes, SIGNAL(toggled(bool)), refDes, SLOT(setEnabled(bool)));
    connect(fixedWidth, SIGNAL(toggled(bool)), width, SLOT(setEnabled(bool)));
    connect(addFilesButton, SIGNAL(clicked()), this, SLOT(slotFile()));
    connect(addFolderButton, SIGNAL(clicked()), this, SLOT(slotFolder()));
    // Clear removes every row at once, including rows a previous run completed.
    connect(clearButton, SIGNAL(clicked()), files, SLOT(clear()));
    connect(destinationBrowse, SIGNAL(clicked()), this, SLOT(slotImpFolderBrowse()));
    connect(destinationClear, SIGNAL(clicked()), destination, SLOT(clear()));
    connect(footprintBrowse, SIGNAL(clicked()), this, SLOT(slotFpBrowse()));
    connect(footprintClear, SIGNAL(clicked()), footprints, SLOT(clear()));
    connect(importButton, SIGNAL(clicked()), this, SLOT(slotImport()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));
    connect(replaceButton, SIGNAL(clicked()), this, SLOT(slotReplace()));
}

QStringList TDlgImportLib::ImportedLibraryPaths() const
{
    return openAfter->isChecked() ? importedPaths : QStringList();
}

void TDlgImportLib::AddFiles(QStringList const& paths)
{
    for (QString const& path : paths) {
        auto* row = new QTreeWidgetItem(files);
        row->setText(ColSource, path);
        row->setText(ColStatus, tr("Ready to import"));
        // The check box sits in the source column; slotImport imports only rows checked there, and
        // RowFailed unchecks failed rows.
        row->setCheckState(ColSource, Qt::Checked);
    }
    files->resizeColumnToContents(ColSource);
}

void TDlgImportLib::slotFile()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        nullptr, tr("Open libraries"), QString(), tr("KiCad (*.lib);;P-CAD ASCII (*.lia);;EAGLE XML (*.lbr)"));
    // A cancelled file dialog returns no paths, so no rows are added.
    AddFiles(paths);
}

void TDlgImportLib::slotFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QString(), QString());
    if (!folder.isEmpty())
        Start(QDir(folder));
    files->resizeColumnToContents(ColSource);
}

void TDlgImportLib::Start(QDir const& folder)
{
    QStringList visited;
    Start(folder, visited);
}

void TDlgImportLib::Start(QDir const& folder, QStringList& visited)
{
    // The visited list is shared across the recursion, so a link back to an ancestor resolves to a
    // canonical path already listed and the walk stops there.
    if (!FirstVisit(folder, visited))
        return;
    for (QString const& sub : SubFolders(folder))
        Start(QDir(sub), visited);
    // Sub-folders are walked first, so a folder's own files are added after everything below it.
    AddFiles(FilesOf(folder, {QStringLiteral("*.lbr"), QStringLiteral("*.lia"), QStringLiteral("*.lib")}));
}

void TDlgImportLib::slotImpFolderBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QString(), TDlgDirectories::FromRelativePath(QStringLiteral("&LIBRARIES")));
    if (!folder.isEmpty())
        destination->setText(QDir::toNativeSeparators(folder));
}

void TDlgImportLib::slotFpBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QString(), QString());
    if (!folder.isEmpty())
        SetFootprintFolder(folder);
}

void TDlgImportLib::SetFootprintFolder(QString const& folder)
{
    // Cleared first, so choosing another folder replaces the list rather than adding to it.
    footprintFiles.clear();
    GetKicadPackageCount(QDir(folder));
    // The number in brackets is the count of footprint files found.
    footprints->setText(QDir::toNativeSeparators(folder) + tr("   [finded ")
                        + QString::number(footprintFiles.size()) + QStringLiteral("]"));
}

void TDlgImportLib::GetKicadPackageCount(QDir const& folder)
{
    footprintFiles << TImportFunc::KicadFootprintFiles(folder.absolutePath());
}

void TDlgImportLib::SetRunning(bool on)
{
    importing = on;
    importButton->setText(on ? tr("Stop") : tr("Import"));
    // While a run is going, adding, clearing and closing are disabled so that the row list stays
    // as the loop walks it; the Import button turns into Stop.
    for (QPushButton* button : {addFilesButton, addFolderButton, clearButton, closeButton})
        button->setEnabled(!on);
}

void TDlgImportLib::slotImport()
{
    // A second click reaches this slot through processEvents while the loop is still running;
    // clearing the flag makes that loop stop after its current row.
    if (importing) {
        importing = false;
        return;
    }
    SetRunning(true);
    // Only the current run's missing footprints are reported.
    missingFootprints.clear();
    for (int i = 0; i < files->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = files->topLevelItem(i);
        if (row->checkState(ColSource) != Qt::Checked)
            continue;
        ImportLib(row);
        // Cleared by Stop or by closeEvent while ImportLib was processing events.
        if (!importing)
            break;
    }
    SetRunning(false);

    if (!missingFootprints.isEmpty()) {
        TDlgNoFoundKicadPackages dialog(missingFootprints);
        dialog.exec();
    }
    if (openAfter->isChecked()) {
        importedPaths.clear();
        for (int i = 0; i < files->topLevelItemCount(); ++i) {
            // Every row whose hidden column holds a path counts. ImportLib sets that path after a
            // write and RowFailed empties it, so a row unchecked before this run keeps the path
            // from an earlier run.
            const QString path = files->topLevelItem(i)->text(ColTarget);
            if (!path.isEmpty())
                importedPaths << path;
        }
    }
}

void TDlgImportLib::RowFailed(QTreeWidgetItem* row, QString const& status, QString const& toolTip)
{
    row->setText(ColStatus, status);
    // Emptying the target also removes the row from importedPaths, and from FreeTargetPath's
    // own-path exception on the next run.
    row->setText(ColTarget, QString());
    row->setCheckState(ColSource, Qt::Unchecked);
    row->setToolTip(ColSource, toolTip);
    row->setToolTip(ColStatus, toolTip);
}

TLibrary* TDlgImportLib::ReadLibrary(QString const& source, QString const& target, QString& error, QStringList& missing)
{
    // Each reader opens its file itself, through the one check that refuses what is no regular file.
    const QString ending = source.right(3).toLower();
    // The ending is the last three characters lowercased, so "X.LBR" also goes to the Eagle
    // reader; any other ending returns null and leaves `error` empty.
    if (ending == QLatin1String("lbr")) {
        TParserEagleLibrary parser;
        parser.CreateLibrary(target);
        parser.ParseFile(source);
        TLibrary* library = parser.TakeLibrary();
        // For Eagle the error text is taken only when no library came back; the KiCad and P-CAD
        // branches copy it in every case.
        if (!library)
            error = parser.errorText;
        return library;
    }
    if (ending == QLatin1String("lib")) {
        TParserKicadLibrary parser;
        parser.scale = scale->isChecked();
        // Footprint files are used only while the field shows a folder, so the field's Clear turns
        // lookup off even though footprintFiles keeps its entries.
        if (!footprints->text().isEmpty())
            parser.SetPackagePaths(footprintFiles);
        parser.ParseFile(source);
        missing = parser.missingFootprints;
        error = parser.errorText;
        return parser.TakeLibrary();
    }
    if (ending == QLatin1String("lia")) {
        TParserPcadLibrary parser;
        parser.scale = scale->isChecked();
        parser.ParseFile(source);
        error = parser.errorText;
        return parser.TakeLibrary();
    }
    return nullptr;
}

void TDlgImportLib::ImportLib(QTreeWidgetItem* row)
{
    files->setCurrentItem(row);
    row->setText(ColStatus, tr("Processing"));
    // Lets the status repaint and lets queued clicks on Stop or Close be handled before a read
    // that may take long.
    QCoreApplication::processEvents();

    const QString source = row->text(ColSource);
    // A name of four characters or fewer cannot lose a four-character ending and still keep a base
    // name: ".lib" is rejected, while "a.lib" passes.
    if (source.size() <= 4) {
        RowFailed(row, tr("Incorrect file name"), QString());
        return;
    }
    // Only the chosen file's name makes the output path; nothing the reader found goes into it.
    QString error;
    QStringList missing;
    TLibrary* library = ReadLibrary(source, source.left(source.size() - 4) + klbSuffix, error, missing);
    if (!library) {
        RowFailed(row, tr("Error file"), error);
        return;
    }

    // Never replace a library that is already there, unless this row wrote it in an earlier run.
    const QString wanted = TargetPath(source, destination->text());
    // The row's earlier target is passed as `own`, so repeating a run overwrites that row's
    // previous output instead of writing a new numbered file.
    const QString target = FreeTargetPath(wanted, row->text(ColTarget));
    library->treeItem.setToolTip(0, target);

    // Post-processing runs after the target is chosen and before the save; each call reads the
    // option widgets as they are at that moment.
    TestPackages(library);
    TestComponents(library);
    const bool written = library->SaveToFile();
    // The error string is read before the library is deleted.
    const QString reason = library->ErrorString();
    delete library;
    if (!written) {
        // Told apart from a source that did not read: the source is sound, the destination is not.
        RowFailed(row, tr("Cannot write the library"), reason);
        return;
    }
    row->setText(ColTarget, target);
    // Only a library that was written lacks these footprints: a failed row's would mislead.
    for (QString const& name : qAsConst(missing))
        if (!missingFootprints.contains(name))
            missingFootprints << name;
    // Equal paths mean no numbered name was needed.
    if (target == wanted) {
        row->setText(ColStatus, tr("Complete"));
        row->setToolTip(ColSource, QString());
        row->setToolTip(ColStatus, QString());
    } else {
        row->setText(ColStatus, tr("Complete, written as \"%1\"").arg(QFileInfo(target).fileName()));
        const QString note = tr("\"%1\" exists already; the library was written to \"%2\".")
                                 .arg(QDir::toNativeSeparators(wanted), QDir::toNativeSeparators(target));
        row->setToolTip(ColSource, note);
        row->setToolTip(ColStatus, note);
    }
}

QString TDlgImportLib::TargetPath(QString const& source, QString const& destination)
{
    // Example: source "/src/kicad/dev.lib" with destination "/out" gives target
    // "/src/kicad/dev.klb" and parts "src", "kicad", "dev.klb"; the source folder is "kicad", and
    // the result is "/out/kicad/dev.klb", with "/out/kicad" created if it is missing.
    const QString target = source.left(source.size() - 4) + klbSuffix;
    // With no destination, the output sits beside its source.
    if (destination.isEmpty())
        return target;
    const QString folder = QDir::fromNativeSeparators(destination);
    const QStringList parts = target.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString fileName = parts.isEmpty() ? target : parts.last();
    // More than two parts are needed: "/a/dev.lib" yields only "a" and "dev.klb", so no folder
    // name is used and the file goes straight into the destination.
    QString sourceFolder = parts.size() > 2 ? parts.at(parts.size() - 2) : QString();
    if (sourceFolder == QLatin1String(".") || sourceFolder == QLatin1String(".."))
        sourceFolder.clear();
    // A source without a folder of its own to name goes straight into the destination (and not,
    // unseen, beside its source).
    if (!sourceFolder.isEmpty()) {
        QDir base(folder);
        // If the sub-folder neither exists nor can be created, the file goes into the destination
        // itself.
        if (QFileInfo(base.filePath(sourceFolder)).isDir() || base.mkdir(sourceFolder))
            return QDir(base.filePath(sourceFolder)).filePath(fileName);
    }
    return QDir(folder).filePath(fileName);
}

QString TDlgImportLib::FreeTargetPath(QString const& target, QString const& own)
{
    // Example: if "/out/dev.klb" exists and `own` is empty, "/out/dev_1.klb" is tried next, then
    // "/out/dev_2.klb", until a path is free or equals `own`.
    if (target == own || !QFileInfo::exists(target))
        return target;
    const QString stem = target.left(target.size() - klbSuffix.size());
    for (int n = 1;; ++n) {
        const QString candidate = stem + QLatin1Char('_') + QString::number(n) + klbSuffix;
        if (candidate == own || !QFileInfo::exists(candidate))
            return candidate;
    }
}

TImportPostProcess TDlgImportLib::PostProcess() const
{
    // A fresh snapshot of the option widgets on every call, so a change made during a run applies
    // from the next library on.
    TImportPostProcess process;
    process.setRefDes = setRefDes->isChecked();
    process.refDes = refDes->text();
    process.fixedWidth = fixedWidth->isChecked();
    process.width = width->value();
    process.addAssembly = addAssembly->isChecked();
    process.addCourtyard = addCourtyard->isChecked();
    process.autoPosition = autoPosition->isChecked();
    return process;
}

QList<TGraphicsItem*> TDlgImportLib::FindRefdesAndValue(QList<TGraphicsItem*>& items, bool package)
{
    return PostProcess().FindRefdesAndValue(items, package);
}

void TDlgImportLib::TestPackages(TLibrary* library)
{
    PostProcess().TestPackages(library);
}

void TDlgImportLib::TestComponents(TLibrary* library)
{
    PostProcess().TestComponents(library);
}

void TDlgImportLib::slotReplace()
{
    TDlgImpReplace dialog(files, libraries);
    // The accepted table is only written to the diagnostic log.
    if (dialog.exec() == QDialog::Accepted)
        qCDebug(lcDiagnostic) << dialog.ReplaceTexts();
}

void TDlgImportLib::keyPressEvent(QKeyEvent* event)
{
    // During a run every key is swallowed, so Escape does not close the dialog and Delete does not
    // remove a row while the loop is working.
    if (importing) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // Deleting a QTreeWidgetItem takes it out of the tree; with no current item, this deletes
        // a null pointer and does nothing.
        delete files->currentItem();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDlgImportLib::closeEvent(QCloseEvent* event)
{
    // Makes a running import stop after its current row; the close itself still goes ahead.
    importing = false;
    QDialog::closeEvent(event);
}
