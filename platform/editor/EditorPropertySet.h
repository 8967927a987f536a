// Picks the property set for an editor's selection: the set of the items' kind, built with what
// that kind's set needs from the editor. Null for an empty selection or one of several kinds.
#pragma once

#include "platform/editor/EditorExport.h"

#include <QList>

class TBoard;
class TGraphicsItem;
class TProject;
class TPropertySet;
class TSchematic;
class TWorkspace;

struct EditorPropertyContext
{
    TWorkspace* workspace = nullptr;
    TProject* project = nullptr;
    // The schematic whose items the editor shows; null in a board editor.
    TSchematic* schematic = nullptr;
    TBoard* board = nullptr;
};

EDITOR_EXPORT TPropertySet* CreateEditorPropertySet(QList<TGraphicsItem*> const& selected,
                                                    EditorPropertyContext const& context);
