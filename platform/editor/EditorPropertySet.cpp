/*
 * Classifies each selected item into a property-set kind, refuses a selection that mixes kinds,
 * and builds the matching set with only the parts of the editor context that kind uses. SetKind
 * folds the five drawing primitives into one kind and splits polylines by layer, so milling paths
 * get their own set. The set is made with new and handed to the caller; null means no set applies.
 */
#include "platform/editor/EditorPropertySet.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "properties/panel/TPropertySetForBus.h"
#include "properties/panel/TPropertySetForHole.h"
#include "properties/panel/TPropertySetForKeepout.h"
#include "properties/panel/TPropertySetForMilling.h"
#include "properties/panel/TPropertySetForNet.h"
#include "properties/panel/TPropertySetForNetTiePcb.h"
#include "properties/panel/TPropertySetForNetTieSch.h"
#include "properties/panel/TPropertySetForOutline.h"
#include "properties/panel/TPropertySetForPackage.h"
#include "properties/panel/TPropertySetForPad.h"
#include "properties/panel/TPropertySetForPart.h"
#include "properties/panel/TPropertySetForPin.h"
#include "properties/panel/TPropertySetForPort.h"
#include "properties/panel/TPropertySetForPour.h"
#include "properties/panel/TPropertySetForPrimitives.h"
#include "properties/panel/TPropertySetForTag.h"
#include "properties/panel/TPropertySetForText.h"
#include "properties/panel/TPropertySetForVia.h"
#include "properties/panel/TPropertySetForWire.h"
#include "workspace/TWorkspace.h"

namespace {

// A polyline on the milling layer is a milling path; the drawing primitives share one set.
constexpr int KindMilling = -1;

// A rect and an arc both give ItemLine and can share one set; a polyline on Milling gives
// KindMilling and one on another layer its own type, so the two together give no set.
int SetKind(TGraphicsItem const* item)
{
    const int type = item->type();
    switch (type) {
    case Selvane::ItemLine:
    case Selvane::ItemRect:
    case Selvane::ItemEllipse:
    case Selvane::ItemPolygon:
    case Selvane::ItemArc:
        return Selvane::ItemLine;
    case Selvane::ItemPolyline:
        return item->layer == Selvane::Milling ? KindMilling : type;
    default:
        return type;
    }
}

QList<Selvane::Layer> ViewLayers(TWorkspace const* workspace, int type)
{
    // With no workspace the layer list is empty.
    return workspace ? workspace->LayersFor(Selvane::Item(type)) : QList<Selvane::Layer>();
}

} // namespace

TPropertySet* CreateEditorPropertySet(QList<TGraphicsItem*> const& selected, EditorPropertyContext const& context)
{
    if (selected.isEmpty())
        return nullptr;
    // Every item is checked against the first item's kind; one mismatch returns null.
    const int kind = SetKind(selected.first());
    for (TGraphicsItem const* item : selected) {
        if (SetKind(item) != kind)
            return nullptr;
    }
    switch (kind) {
    case Selvane::ItemLine:
        // Layers are looked up by the first item's real type, not the folded kind, so a selection
        // of rects and ellipses gets the rect's layers when a rect comes first.
        return new TPropertySetForPrimitives(selected, ViewLayers(context.workspace, selected.first()->type()));
    case Selvane::ItemText:
        return new TPropertySetForText(selected, ViewLayers(context.workspace, kind));
    case Selvane::ItemWire:
        return new TPropertySetForWire(selected, context.project);
    case Selvane::ItemVia:
        // The via groups come from the board's layer stack; without a board or a stack the set
        // gets an empty list.
        return new TPropertySetForVia(selected, context.board && context.board->layerStack
                                                    ? context.board->layerStack->ViasGroupsEnabled()
                                                    : QStringList());
    case Selvane::ItemPad:
        return new TPropertySetForPad(selected);
    case Selvane::ItemPour:
        return new TPropertySetForPour(selected);
    case Selvane::ItemNetTiePcb:
        return new TPropertySetForNetTiePcb(selected, context.project);
    case KindMilling:
        return new TPropertySetForMilling(selected);
    case Selvane::ItemHole:
        return new TPropertySetForHole(selected);
    case Selvane::ItemKeepout:
        return new TPropertySetForKeepout(selected);
    case Selvane::ItemOutline:
        return new TPropertySetForOutline(selected);
    case Selvane::ItemPin:
        return new TPropertySetForPin(selected);
    case Selvane::ItemPort:
        return new TPropertySetForPort(selected, context.schematic);
    case Selvane::ItemNet:
        return new TPropertySetForNet(selected, context.schematic);
    case Selvane::ItemBus:
        return new TPropertySetForBus(selected);
    case Selvane::ItemPart:
        return new TPropertySetForPart(selected);
    case Selvane::ItemNetTieSch:
        return new TPropertySetForNetTieSch(selected, context.project);
    case Selvane::ItemTag:
        return new TPropertySetForTag(selected, context.project);
    case Selvane::ItemPackage:
        // A package set needs a board, so a schematic editor, whose board is null, gets none.
        return context.board ? new TPropertySetForPackage(selected, context.board) : nullptr;
    default:
        // Any kind not listed gets no set, for example a polyline that is not on the milling
        // layer.
        return nullptr;
    }
}
