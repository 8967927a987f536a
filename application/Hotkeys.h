// Look-up in the stored hotkey list, shared by the main window and the editors' property sets.
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QStringList>

class QKeyEvent;

namespace Selvane {

// The key text of the first complete pair naming the tool in a hotkey list (pairs of a tool
// number in decimal and a key text); empty when none does.
APPLICATION_EXPORT QString HotkeyOf(const QStringList& hotkeys, Tool tool);
// The list in force before the user changes any key: every tool with a default key.
APPLICATION_EXPORT QStringList DefaultHotkeys();
// The text of a pressed key combination in the form the hotkey list stores; digits and letters by
// the key cap, so that a shifted digit stays a digit. Empty for a modifier key alone.
APPLICATION_EXPORT QString KeyEventText(QKeyEvent const* event);

} // namespace Selvane
