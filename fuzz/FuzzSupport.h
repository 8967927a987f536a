// What every fuzz target shares: a headless Qt application, quiet debug output, a scratch file for
// readers that take a path, and the check that a refused input was refused with a reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class TLibrary;

namespace FuzzSupport {

// Creates the application once (LLVMFuzzerInitialize calls it); later calls do nothing.
void Initialize();
// Writes the bytes to a file of that name in a folder of this process and returns its path.
QString ScratchFile(QString const& name, uint8_t const* data, size_t size);
// Writes a library that read whole in both file forms, in memory: whatever a reader accepted, the
// writers must take without failing.
void WriteBack(TLibrary& library);
// A finding: prints what was expected and aborts, so that libFuzzer and the replay both stop on it.
void Require(bool condition, char const* what);

} // namespace FuzzSupport

// libFuzzer calls these, and so does the replay program. The first, here, makes the application;
// each target defines the second.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size);
