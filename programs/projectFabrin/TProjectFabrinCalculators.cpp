// The calculator commands of the Utilities menu.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "programs/projectFabrin/calculators/TCalculators.h"

// Each of these four slots only forwards to the calculators object made in the constructor, which
// exists for the window's whole life.
void TProjectFabrin::slotDlgResPar() { calculators->slotDlgResPar(); }

void TProjectFabrin::slotDlgResDiv() { calculators->slotDlgResDiv(); }

void TProjectFabrin::slotDlgResColor() { calculators->slotDlgResColor(); }

void TProjectFabrin::slotDlgFilter() { calculators->slotDlgFilter(); }
