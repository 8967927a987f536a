/*
 * Lists binary libraries in a tree, one row per file showing its path and a state, and converts
 * them one after another once the user confirms. Rows come from the constructor's paths or from
 * Start, which scans a folder tree for .klb files whose header ReadHeader accepts. slotRun walks
 * the rows, calls Convert for each and writes the outcome into that row. It keeps the event loop
 * running between files so the same button can stop the run. Convert saves a text copy to a
 * staging file, reads it back, keeps a backup and only then replaces the original.
 */
#include "objects/library/TDlgLibConverter.h"

#include "objects/TDocumentSaver.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryBinaryFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Beside the library, so that the final rename stays on one file system.
QString StagingPath(QString const& path)
{
    // For example, "lib.klb" is staged as "lib.klb.converting".
    return path + QStringLiteral(".converting");
}

bool ReplaceFile(QString const& from, QString const& to)
{
    // rename(2) puts the new file in place at once; QFile::rename refuses an existing target.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

TDlgLibConverter::TDlgLibConverter(QStringList const& paths)
    : QDialog(nullptr)
{
    setWindowTitle(tr("Library converter"));
    list = new QTreeWidget(this);
    // Column 0 is hidden and empty. Column 1 holds the path that slotRun passes to Convert, and
    // column 2 holds the state that SetState writes.
    list->setHeaderLabels({QString(), tr("Library"), tr("Format")});
    list->setColumnHidden(0, true);
    list->setRootIsDecorated(false);
    statusLabel = new QLabel(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Ok, this);
    QPushButton* closeButton = buttons->button(QDialogButtonBox::Close);
    closeButton->setText(tr("Close"));
    convertButton = buttons->button(QDialogButtonBox::Ok);
    convertButton->setText(tr("Convert..."));
    connect(convertButton, SIGNAL(clicked()), this, SLOT(slotRun()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Libraries of outdated format have been found. \n"
                                    "Click the \"Convert\" to translate them to a new format.\n"
                                    "Click \"Close\" if you want to perform the conversion later"),
                                 this));
    layout->addWidget(list);
    layout->addSpacing(10);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(statusLabel, 1);
    bottom->addWidget(buttons, 0);
    layout->addLayout(bottom);
    resize(800, 600);

    for (QString const& path : paths)
        list->addTopLevelItem(new QTreeWidgetItem({QString(), path, tr("Binary")}));
    list->resizeColumnToContents(1);
    running = false;
    // With no rows there is nothing to convert, so the button starts disabled.
    convertButton->setEnabled(list->topLevelItemCount() > 0);
}

void TDlgLibConverter::Start(QDir const& dir)
{
    QSet<QString> visited;
    Scan(dir, visited);
    // The scan may have added rows, so the button state is worked out again.
    convertButton->setEnabled(list->topLevelItemCount() > 0);
}

void TDlgLibConverter::Scan(QDir const& dir, QSet<QString>& visited)
{
    const QString canonical = dir.canonicalPath();
    // Canonical paths resolve symbolic links, so a link back to a parent folder is visited only
    // once instead of recursing without end. A folder that doesn't exist gives an empty path and
    // is skipped.
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);
    for (QString const& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        Scan(QDir(dir.absoluteFilePath(name)), visited);
    for (QFileInfo const& info : dir.entryInfoList({QStringLiteral("*.klb")}, QDir::Files, QDir::Unsorted)) {
        QFile file(info.absoluteFilePath());
        // A file that can't be opened gets no row.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream stream(&file);
        stream.setVersion(TLibraryBinaryFile::StreamVersion);
        // A row is added only when ReadHeader accepts the file, read under the stream version that
        // TLibraryBinaryFile names.
        if (TLibraryBinaryFile::ReadHeader(stream))
            list->addTopLevelItem(new QTreeWidgetItem({QString(), info.absoluteFilePath(), tr("Binary")}));
    }
}

void TDlgLibConverter::SetState(int row, QString const& state)
{
    if (QTreeWidgetItem* item = list->topLevelItem(row))
        item->setText(2, state);
}

void TDlgLibConverter::slotRun()
{
    // During a run the button reads Stop. processEvents below lets this click arrive while the
    // loop is still going, and clearing the flag makes the loop stop after the current file.
    if (running) {
        running = false;
        convertButton->setText(tr("Convert..."));
        return;
    }
    const int answer = QMessageBox::question(
        nullptr, tr("Attention"),
        tr("Before converting, it is strongly recommended to make backup copies of the libraries. ")
            + QStringLiteral("\n\n") + tr("Start converting?"),
        tr("Yes"), tr("No"), QString(), 0, 1);
    // The question returns the index of the pressed button: 0 for Yes, and 1 for No, which is also
    // the escape button.
    if (answer != 0)
        return;

    running = true;
    convertButton->setText(tr("Stop"));
    const QString count = QString::number(list->topLevelItemCount());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        list->setCurrentItem(list->topLevelItem(i));
        SetState(i, tr("Processing"));
        // The counter shows how many files are finished so far; with three rows it goes 0 / 3, 1 /
        // 3, 2 / 3.
        statusLabel->setText(QString::number(i) + QStringLiteral(" / ") + count);
        // This repaints the row state and the counter, and handles a Stop click, before the
        // blocking conversion starts.
        QCoreApplication::processEvents();
        const QString path = list->topLevelItem(i)->text(1);
        switch (Convert(i, path)) {
        case Outcome::Text:
            SetState(i, tr("Text"));
            break;
        case Outcome::BinaryError:
            SetState(i, tr("Binary file error"));
            break;
        case Outcome::TextError:
            SetState(i, tr("Text file error"));
            break;
        case Outcome::VerificationError:
            SetState(i, tr("Verification error"));
            break;
        }
        if (!running)
            break;
    }
    running = false;
    convertButton->setText(tr("Convert..."));
    statusLabel->setText(tr("Conversion completed"));
}

// The binary file stays where it is until the text form has been written beside it and read back
// with the same numbers of components and packages; only then does the text take its place, the
// binary original being kept beside it (TDocumentSaver::BackupPath). Any failure leaves the binary file as it was.
TDlgLibConverter::Outcome TDlgLibConverter::Convert(int row, QString const& path)
{
    int components = 0;
    int packages = 0;
    const QString staging = StagingPath(path);
    {
        // Each library lives in its own scope, so it is destroyed before the next step touches the
        // same files.
        TLibrary library(path);
        if (!library.LoadFromFile())
            return Outcome::BinaryError;
        // A file that already loads as text needs no work and is reported as Text.
        if (!library.binary)
            return Outcome::Text;
        components = library.Components(QString()).size();
        packages = library.packages.size();
        // The staging path is set as the item's tooltip just before saving, and the check below
        // reads the text back from that path.
        library.treeItem.setToolTip(0, staging);
        if (!library.SaveToFile()) {
            QFile::remove(staging);
            return Outcome::TextError;
        }
    }
    SetState(row, tr("Verification"));
    Outcome outcome = Outcome::Text;
    {
        TLibrary check(staging);
        // The copy must load, must load as text, and must hold as many components and packages as
        // the binary file did.
        if (!check.LoadFromFile() || check.binary)
            outcome = Outcome::TextError;
        else if (check.Components(QString()).size() != components || check.packages.size() != packages)
            outcome = Outcome::VerificationError;
    }
    if (outcome != Outcome::Text) {
        QFile::remove(staging);
        return outcome;
    }
    const QString backup = TDocumentSaver::BackupPath(path);
    // QFile::copy does not overwrite, so an existing file at the backup path also ends here with
    // TextError.
    if (!QFile::copy(path, backup)) {
        QFile::remove(staging);
        return Outcome::TextError;
    }
    // On failure both the staging file and the new backup are removed, which leaves only the
    // untouched binary file.
    if (!ReplaceFile(staging, path)) {
        QFile::remove(staging);
        QFile::remove(backup);
        return Outcome::TextError;
    }
    return Outcome::Text;
}
