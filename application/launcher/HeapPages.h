// The C library setting that puts a program's heap on large memory pages. The working programs
// build hundreds of megabytes of items on a large project; on small pages the system stops them
// for every few kilobytes they touch for the first time, on large ones once per two megabytes.
// The launcher and the programs' scripts add it, and mark with "SELVANE_HEAP_PAGES" that they did,
// so that a working program can keep it from the programs it starts (a browser, a file viewer).
#pragma once

#include "application/ApplicationExport.h"

#include <QProcessEnvironment>
#include <QString>

namespace HeapPages {

// The value of "GLIBC_TUNABLES" with the heap on large pages, unless `tunables` already says
// how the heap takes them; the other settings stay.
APPLICATION_EXPORT QString Tunables(QString const& tunables);

// The environment a program started now gets, with the heap setting added and marked as added.
APPLICATION_EXPORT QProcessEnvironment Environment();

// The first call of a working program's main. The C library read its settings when the program
// started, so its own heap keeps them; the heap setting the launcher or a script added and marked
// is taken out of the program's environment, so that nothing the program starts gets it. A
// setting of the user's own (no mark) stays.
APPLICATION_EXPORT void KeepFromStartedPrograms();

} // namespace HeapPages
