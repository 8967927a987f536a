// What the schematic-side commands reach on the board: the items the open board shows.
#pragma once

#include "properties/PropertiesExport.h"

#include <QList>

class TGraphicsItem;
class TProject;

namespace TCmdBoardItems {

// Every item shown in the board's view, children included, in the view's order; empty while the
// project has no board, or its board is closed or shown nowhere.
PROPERTIES_EXPORT QList<TGraphicsItem*> Shown(TProject* project);

} // namespace TCmdBoardItems
