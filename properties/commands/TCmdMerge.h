// The merge ids of the edit commands and the rule by which an older command absorbs a newer one
// of the same id: kept in one table so that no two classes ever share an id.
#pragma once

#include "properties/PropertiesExport.h"

namespace TCmdMerge {

// Ids that the undo stack compares; every id belongs to exactly one command class. The numbers
// missing from the run belong to no command.
enum Id : int {
    NoId = -1,
    PenWidth = 1234,
    PenStyle = 1235,
    PadWidth = 1237,
    PadHeight = 1238,
    ViaDrill = 1241,
    ViaDiam = 1242,
    UserColor = 1244,
    TextFontSize = 1245,
    PinType = 1254,
    PinStyle = 1255,
    PinLength = 1256,
    PinSwap = 1257,
    Lock = 1260,
    BusEntryDisconnect = 1262,
    LayerPrim = 1264,
    PourThermIsol = 1267,
    PourThermLine = 1268,
    PourPrio = 1269,
    PourNet = 1271,
    PourClEtch = 1272,
    PourClPour = 1273,
    PourClBorder = 1274,
    PourLineWidth = 1275,
    PourMinArea = 1276,
    WireWidth = 1277,
    MaskClearance = 1278,
    PasteClearance = 1280,
    RectSize = 1282,
    ItemPos = 1283,
    PrimCenter = 1284,
    LineLength = 1285,
    // Every number row of the panel changes its items once per keystroke or arrow step; these
    // let the changes of one row on the same items end as one undo step.
    TextLineWidth = 1286,
    PkgPos = 1287,
    NetTiePadSz = 1288,
    NetTieWireWidth = 1289
};

enum class Rule {
    None,      // never merges (also every id outside the table)
    Taking,    // same items in the same order: take the newer value
    Equality,  // same items in the same order and the same value: drop the newer command
    Emptiness  // the newer command found nothing to act on: drop it
};

PROPERTIES_EXPORT Rule RuleOf(int id);

// Whether an older command absorbs a newer one under the rule; the caller takes the newer value
// itself when the rule is Taking and the answer is true.
PROPERTIES_EXPORT bool Accepts(Rule rule, bool sameItems, bool sameValue, bool newerEmpty);

} // namespace TCmdMerge
