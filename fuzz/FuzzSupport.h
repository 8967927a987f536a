// What every fuzz target shares: a headless Qt application whose message boxes close themselves,
// quiet debug output, scratch files for readers that take a path, and the check that a refused
// input was refused with a reason.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class TGraphicsItem;
class TLibrary;
class TProject;

namespace FuzzSupport {

// Creates the application once (LLVMFuzzerInitialize calls it); later calls do nothing.
void Initialize();
// Writes the bytes to a file of that name in a folder of this process and returns its path.
QString ScratchFile(QString const& name, uint8_t const* data, size_t size);
// Writes the named files, and no other, into an emptied folder of this process and returns the
// path of the first.
QString ScratchFiles(QList<QPair<QString, QByteArray>> const& files);
// The input cut at each line "--8<--" into at most `count` parts, the rest staying in the last.
QList<QByteArray> SplitParts(QByteArray const& input, int count);

// The names and bytes of the files in the folder of a path, to show that nothing was written there.
class FolderState
{
public:
    explicit FolderState(QString const& path);
    bool operator==(FolderState const& other) const { return files == other.files; }

private:
    QMap<QString, QByteArray> files;
};

// The three files of one project from one input: the project, schematic and board files one after
// the other, each ended by a line "--8<--" (a missing part is a missing file). Returns the
// project file's path.
QString ProjectFiles(uint8_t const* data, size_t size);

// The project of the path, opened as the project program opens it; null when it was refused, which
// must come with a reason and leave the files of its folder as they were.
std::unique_ptr<TProject> OpenProject(QString const& path);

// Makes items from lines and the lines again from those items, then deletes the items by turns
// from the back and from the front of the list: links between items must hold whatever the order
// of deletion.
void RemakeItems(std::function<QList<TGraphicsItem*>()> const& make,
                 std::function<void(QList<TGraphicsItem*> const&)> const& write);

// Uses an opened project as the editors do: every sheet's and the board's items made from their
// lines and the lines made again from the items; with a sheet and a board, both shown on
// workspaces and the board brought up to date with the schematic, as when a sheet is opened.
void UseProject(TProject& project);

// Writes a library that read whole in both file forms, in memory: whatever a reader accepted, the
// writers must take without failing.
void WriteBack(TLibrary& library);
// A finding: prints what was expected and aborts, so that libFuzzer and the replay both stop on it.
void Require(bool condition, char const* what);

// Checks what a reader made of a copy of a whole file cut short (a proper prefix of it): a target
// whose reader can tell a cut inside an item registers one, and the replay calls it for each such
// copy besides the usual run. libFuzzer has no whole file to compare with and never calls it.
using CutCheck = void (*)(QByteArray const& whole, QByteArray const& cut);
// Registers the target's check (from a static initialiser of the target's file); returns true.
bool SetCutCheck(CutCheck check);
// The registered check, null when the target has none.
CutCheck RegisteredCutCheck();
// A reader of a target: the library of the bytes, or null with the reason (empty when it has none).
using LibraryReader = std::function<std::unique_ptr<TLibrary>(QByteArray const& bytes, QString& reason)>;
// What the reader makes of a copy cut short against what it makes of the whole file: a copy that
// ends `inside` an item is refused with a reason; any other gives no such reason, holds only
// elements the whole holds alike, and is read when it is `readable` (it holds what names the
// format) and the whole is.
void CheckCutLibrary(QByteArray const& whole, QByteArray const& cut, LibraryReader const& read, bool inside, bool readable);

} // namespace FuzzSupport

// libFuzzer calls these, and so does the replay program. The first, here, makes the application;
// each target defines the second.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size);
