/*
 * Sets up the shared ground for fuzz targets and checks what readers and writers do with their
 * input. Initialize makes one headless QApplication and one scratch folder; ScratchFile,
 * ScratchFiles and ProjectFiles all write into that folder, so Initialize has to run before any of
 * them. A project input is split into three files, opened through OpenProject, which checks that a
 * refused project leaves its folder unchanged, and then exercised by UseProject. Every failed
 * expectation goes through Require, which prints and aborts. The cut check lives in a file-level
 * pointer set by SetCutCheck.
 */
#include "fuzz/FuzzSupport.h"

#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryBinaryFile.h"
#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/CutShort.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// Readers report every file they read through the debug channel; a fuzzer runs millions.
void QuietHandler(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    // A fatal message still prints and aborts, so it stays a finding; every other message type is
    // dropped.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Stays null until Initialize runs, and is never freed; the scratch helpers dereference it.
QTemporaryDir* scratch = nullptr;
FuzzSupport::CutCheck cutCheck = nullptr;

} // namespace

void FuzzSupport::Initialize()
{
    // An application that already exists, from an earlier call or from elsewhere, ends the call
    // without making another.
    if (QCoreApplication::instance())
        return;
    // Offscreen means no display is needed, but a platform the caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    // These are static because QApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // A reader may ask the user something (a file of a newer version, a conversion); nobody answers a
    // fuzzer, so each such box is closed as soon as its own event loop runs.
    auto* closer = new QTimer(QCoreApplication::instance());
    QObject::connect(closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // With an interval of 0 the timer fires whenever an event loop is idle, including the nested
    // loop of a modal box.
    closer->start(0);
    scratch = new QTemporaryDir;
    Require(scratch->isValid(), "a scratch folder");
}

QString FuzzSupport::ScratchFile(QString const& name, uint8_t const* data, size_t size)
{
    const QString path = scratch->filePath(name);
    QFile file(path);
    // Truncate matters: a shorter input must not keep the tail of a longer file written before it.
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a writable scratch file");
    Require(file.write(reinterpret_cast<char const*>(data), qint64(size)) == qint64(size),
            "the scratch file written whole");
    return path;
}

QString FuzzSupport::ScratchFiles(QList<QPair<QString, QByteArray>> const& files)
{
    QDir folder(scratch->filePath(QStringLiteral("project")));
    // Emptying the folder first stops files from an earlier input lingering; for example, a
    // two-part input must not find an old fuzz.kbo.
    Require(folder.removeRecursively() && folder.mkpath(QStringLiteral(".")), "an emptied scratch folder");
    for (auto const& file : files) {
        QFile out(folder.filePath(file.first));
        Require(out.open(QIODevice::WriteOnly) && out.write(file.second) == file.second.size(),
                "the scratch file written whole");
    }
    // With no files at all, the path names "fuzz", which is not in the folder.
    return folder.filePath(files.isEmpty() ? QStringLiteral("fuzz") : files.first().first);
}

QList<QByteArray> FuzzSupport::SplitParts(QByteArray const& input, int count)
{
    static const QByteArray cut("--8<--\n");
    QList<QByteArray> parts;
    int from = 0;
    // The loop stops once count - 1 cuts are taken. A marker that does not start a line is
    // skipped. For example, "A\n--8<--\nB" with count 3 gives "A\n" and "B".
    for (int at = input.indexOf(cut); at >= 0 && parts.size() + 1 < count; at = input.indexOf(cut, at + 1)) {
        if (at > 0 && input.at(at - 1) != '\n')
            continue;
        parts << input.mid(from, at - from);
        from = at + cut.size();
    }
    parts << input.mid(from);
    return parts;
}

FuzzSupport::FolderState::FolderState(QString const& path)
{
    const QDir folder = QFileInfo(path).dir();
    // Hidden files count too. An unreadable file is stored as a marker so that it still takes part
    // in the comparison.
    for (QString const& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
}

QString FuzzSupport::ProjectFiles(uint8_t const* data, size_t size)
{
    const QList<QByteArray> parts = SplitParts(QByteArray::fromRawData(reinterpret_cast<char const*>(data), int(size)), 3);
    const QStringList names{QStringLiteral("fuzz.kpr"), QStringLiteral("fuzz.ksc"), QStringLiteral("fuzz.kbo")};
    QList<QPair<QString, QByteArray>> files;
    // A part only becomes a file if it exists: one part gives fuzz.kpr alone.
    for (int i = 0; i < parts.size(); ++i)
        files << qMakePair(names.at(i), parts.at(i));
    return ScratchFiles(files);
}

void FuzzSupport::RemakeItems(std::function<QList<TGraphicsItem*>()> const& make,
                              std::function<void(QList<TGraphicsItem*> const&)> const& write)
{
    QList<TGraphicsItem*> items = make();
    write(items);
    // Items are deleted alternately from the back and the front; for four items the order is 4, 1,
    // 3, 2.
    for (bool fromBack = true; !items.isEmpty(); fromBack = !fromBack)
        delete (fromBack ? items.takeLast() : items.takeFirst());
}

void FuzzSupport::UseProject(TProject& project)
{
    if (project.schematic)
        for (TSchPage* page : qAsConst(project.schematic->pages))
            RemakeItems([page] { return page->CreateItemsFromDefines(); },
                        [page](QList<TGraphicsItem*> const& items) { page->CreateItemDefines(items); });
    if (project.board) {
        TBoard* board = project.board;
        RemakeItems([board] { return board->CreateItemsFromDefines(nullptr); },
                    [board](QList<TGraphicsItem*> const& items) { board->CreateItemDefines(items); });
    }
    // Synchronisation only runs when there is a board and a schematic with at least one page.
    if (!project.schematic || project.schematic->pages.isEmpty() || !project.board)
        return;
    const TSchematicEditorStandIn sheet(&project);
    const TBoardEditorStandIn board(project.board);
    project.board->SynchronizeComponents({});
    project.board->SaveItemsFromWorkspace();
}

std::unique_ptr<TProject> FuzzSupport::OpenProject(QString const& path)
{
    // The snapshot is taken before the constructor runs, so any file it writes while refusing
    // shows up as a difference.
    const FolderState before(path);
    auto project = std::make_unique<TProject>(path);
    if (!project->LoadFailed())
        return project;
    Require(!project->ErrorString().isEmpty(), "a reason for a refused project");
    Require(before == FolderState(path), "no file written by a refused project");
    return nullptr;
}

void FuzzSupport::Require(bool condition, char const* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz finding: expected %s\n", what);
    std::abort();
}

bool FuzzSupport::SetCutCheck(CutCheck check)
{
    cutCheck = check;
    return true;
}

FuzzSupport::CutCheck FuzzSupport::RegisteredCutCheck()
{
    return cutCheck;
}

void FuzzSupport::CheckCutLibrary(QByteArray const& whole, QByteArray const& cut, LibraryReader const& read, bool inside,
                                  bool readable)
{
    QString reason;
    std::unique_ptr<TLibrary> const all = read(whole, reason);
    std::unique_ptr<TLibrary> const part = read(cut, reason);
    // A cut inside an item has to be refused, and refused with a reason.
    if (inside) {
        Require(!part && !reason.isEmpty(), "a copy cut inside an item refused with a reason");
        return;
    }
    Require(reason.isEmpty(), "no cut-short reason for a copy cut between items");
    // A cut between items may go unread only when the copy is not readable or the whole file was
    // refused.
    Require(part || !readable || !all, "a copy cut between items read");
    Require(!part || (all && CutShort::ElementsWhole(*part, *all)), "only whole items from a copy cut between items");
}

void FuzzSupport::WriteBack(TLibrary& library)
{
    QString text;
    QTextStream textStream(&text);
    library.SaveToStreamXml(textStream, QStringList());
    textStream.flush();
    Require(textStream.status() == QTextStream::Ok, "the text form written");

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream binary(&buffer);
    // The binary stream is given the library file's version before anything is written.
    binary.setVersion(TLibraryBinaryFile::StreamVersion);
    library.SaveToStream(binary);
}

// libFuzzer calls this once, before the first input; the arguments are ignored.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Initialize();
    return 0;
}
