// The C library setting that puts a program's heap on large memory pages. The working programs
// build hundreds of megabytes of items on a large project; on small pages the system stops them
// for every few kilobytes they touch for the first time, on large ones once per two megabytes.
#pragma once

#include "application/ApplicationExport.h"

#include <QProcessEnvironment>
#include <QString>

namespace HeapPages {

// The value of "GLIBC_TUNABLES" with the heap on large pages, unless `tunables` already says
// how the heap takes them; the other settings stay.
APPLICATION_EXPORT QString Tunables(QString const& tunables);

// The environment a program started now gets, with the heap setting added.
APPLICATION_EXPORT QProcessEnvironment Environment();

} // namespace HeapPages
