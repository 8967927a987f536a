// Values of the flags word that some edit commands set for the editor window receiving them;
// nothing in the suite reads them, the editors decide what they mean.
#pragma once

#include <QtGlobal>

namespace TCmdFlags {
constexpr quint16 SymbolChange = 0x0008; // pin commands built from pins, part rename
constexpr quint16 PartOpen = 0x0018;
constexpr quint16 PageOpen = 0x0020;
} // namespace TCmdFlags
