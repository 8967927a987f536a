// The autosave of the project program's main window.
#include "programs/projectFabrin/TProjectFabrin.h"

void TProjectFabrin::slotDlgAutoSave() {}

void TProjectFabrin::slotAutoSaveTimeout() {}
