// The calculator commands of the Utilities menu.
#include "programs/projectFabrin/TProjectFabrin.h"

void TProjectFabrin::slotDlgResPar() {}

void TProjectFabrin::slotDlgResDiv() {}

void TProjectFabrin::slotDlgResColor() {}

void TProjectFabrin::slotDlgFilter() {}
