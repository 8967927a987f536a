// Putting a document's items on a view's scene and taking them off again without owning them:
// shared by every stand-in window that shows items of a part, a component or a package.
#pragma once

#include "platform/tools/ToolsExport.h"

#include <QList>

class TGraphicsItem;
class TWorkspace;

// Attaches the items (null entries skipped) to the view: layers, colours and scene.
TOOLS_EXPORT void ShowItems(TWorkspace* workspace, QList<TGraphicsItem*> const& items);
// Takes every top-level item off the view's scene and clears its view, leaving it alive.
TOOLS_EXPORT void DetachItems(TWorkspace* workspace);
// The scene's top-level items of the suite, in the scene's order.
TOOLS_EXPORT QList<TGraphicsItem*> SceneTopItems(TWorkspace* workspace);
// Zooms and centres the view on its visible items; nothing for an empty scene.
TOOLS_EXPORT void FitItems(TWorkspace* workspace);
