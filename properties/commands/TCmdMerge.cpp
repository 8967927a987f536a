/*
 * Maps each command id to a merge rule and decides from that rule whether an older command absorbs
 * a newer one; commands pass their own comparison results into Accepts.
 */
#include "properties/commands/TCmdMerge.h"

namespace TCmdMerge {

Rule RuleOf(int id)
{
    switch (id) {
    case PenWidth:
    case PadWidth:
    case PadHeight:
    case ViaDrill:
    case ViaDiam:
    case PourThermIsol:
    case PourThermLine:
    case PourPrio:
    case PourNet:
    case PourClEtch:
    case PourClPour:
    case PourClBorder:
    case PourLineWidth:
    case PourMinArea:
    case WireWidth:
    case MaskClearance:
    case PasteClearance:
    case PinSwap:
    case RectSize:
    case ItemPos:
    case LineLength:
    case TextLineWidth:
    case PkgPos:
    case NetTiePadSz:
    case NetTieWireWidth:
        // For example, two PenWidth steps on the same items merge, and the newer width wins.
        return Rule::Taking;
    case PenStyle:
    case UserColor:
    case TextFontSize:
    case PinType:
    case PinStyle:
    case PinLength:
    case Lock:
        return Rule::Equality;
    case BusEntryDisconnect:
        return Rule::Emptiness;
    default:
        // LayerPrim, PrimCenter and every unknown id.
        return Rule::None;
    }
}

bool Accepts(Rule rule, bool sameItems, bool sameValue, bool newerEmpty)
{
    switch (rule) {
    case Rule::Taking:
        return sameItems;
    case Rule::Equality:
        // For example, RuleOf(PenStyle) is Equality, so Accepts(rule, true, false, x) is false and
        // a changed style stays a separate step.
        return sameItems && sameValue;
    case Rule::Emptiness:
        // Items and values are ignored here; only whether the newer command found anything counts.
        return newerEmpty;
    case Rule::None:
        break;
    }
    return false;
}

} // namespace TCmdMerge
