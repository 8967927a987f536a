// Display names of the drawing layers, translated in the QObject context.
#pragma once

#include "application/Selvane.h"
#include "workspace/WorkspaceExport.h"

#include <QString>

namespace Selvane {

// The translated name of a layer value; a null text for view colours and unassigned values.
WORKSPACE_EXPORT QString LayerName(Layer layer);
// The untranslated name, for data that must not depend on the interface language; null as above.
WORKSPACE_EXPORT QString LayerKey(Layer layer);

} // namespace Selvane
