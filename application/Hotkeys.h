// Look-up in the stored hotkey list, shared by the main window and the editors' property sets.
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QStringList>

namespace Selvane {

// The key text of the first complete pair naming the tool in a hotkey list (pairs of a tool
// number in decimal and a key text); empty when none does.
APPLICATION_EXPORT QString HotkeyOf(const QStringList& hotkeys, Tool tool);
// The list in force before the user changes any key: every tool with a default key.
APPLICATION_EXPORT QStringList DefaultHotkeys();

} // namespace Selvane
