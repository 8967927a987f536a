/*
 * Gives each drawing layer value one English source name. QT_TRANSLATE_NOOP only marks that text
 * for translation tools under the QObject context and returns it unchanged. LayerName passes the
 * text through QObject::tr, whose context is also QObject, so the marked entries are the ones it
 * looks up. LayerKey returns the text as it is. Both functions read the same switch, so a layer's
 * display name and key come from one entry. Any value the switch does not list gives a null
 * QString from both.
 */
#include "workspace/layers/LayerName.h"

#include <QObject>

namespace Selvane {

namespace {

// The English names; their translations are looked up in the QObject context.
const char* SourceName(Layer layer)
{
    // Each case returns a string literal, so the pointer stays valid for the whole program and
    // callers may keep it without copying.
    switch (layer) {
    case LayerNone: return QT_TRANSLATE_NOOP("QObject", "None");
    case SchAnchor: return QT_TRANSLATE_NOOP("QObject", "Anchor");
    case SchPrimitive: return QT_TRANSLATE_NOOP("QObject", "Primitive");
    case SchNet: return QT_TRANSLATE_NOOP("QObject", "Net");
    case SchNetTie: return QT_TRANSLATE_NOOP("QObject", "Net_Tie");
    case SchNetTieName: return QT_TRANSLATE_NOOP("QObject", "Net_Tie_Name");
    case SchBusEntry: return QT_TRANSLATE_NOOP("QObject", "Bus_Entry");
    case SchBus: return QT_TRANSLATE_NOOP("QObject", "Bus");
    case SchPort: return QT_TRANSLATE_NOOP("QObject", "Port");
    case SchPortName: return QT_TRANSLATE_NOOP("QObject", "Port_Name");
    case SchPower: return QT_TRANSLATE_NOOP("QObject", "Power");
    case SchPowerName: return QT_TRANSLATE_NOOP("QObject", "Power_Name");
    case SchGround: return QT_TRANSLATE_NOOP("QObject", "Ground");
    case SchGroundName: return QT_TRANSLATE_NOOP("QObject", "Ground_Name");
    case SchPart: return QT_TRANSLATE_NOOP("QObject", "Part");
    case SchRefDes: return QT_TRANSLATE_NOOP("QObject", "RefDes");
    case SchValue: return QT_TRANSLATE_NOOP("QObject", "Value");
    case SchPin: return QT_TRANSLATE_NOOP("QObject", "Pin");
    case SchPinName: return QT_TRANSLATE_NOOP("QObject", "Pin_Name");
    case SchPinNumber: return QT_TRANSLATE_NOOP("QObject", "Pin_Number");
    case SchTag: return QT_TRANSLATE_NOOP("QObject", "Tag");
    case SchTitle: return QT_TRANSLATE_NOOP("QObject", "Title");
    case SchErc: return QT_TRANSLATE_NOOP("QObject", "ERC");
    // PcbAnchor shares the text of SchAnchor, so these two values have the same display name and
    // the same key; a lookup by name cannot tell them apart.
    case PcbAnchor: return QT_TRANSLATE_NOOP("QObject", "Anchor");
    case TopPackage: return QT_TRANSLATE_NOOP("QObject", "Top_Package");
    case TopFinish: return QT_TRANSLATE_NOOP("QObject", "Top_Finish");
    case TopGlue: return QT_TRANSLATE_NOOP("QObject", "Top_Glue");
    case TopKeepout: return QT_TRANSLATE_NOOP("QObject", "Top_Keepout");
    case TopCourtyard: return QT_TRANSLATE_NOOP("QObject", "Top_Courtyard");
    case TopAssembly: return QT_TRANSLATE_NOOP("QObject", "Top_Assembly");
    case TopPaste: return QT_TRANSLATE_NOOP("QObject", "Top_Paste");
    case TopSilk: return QT_TRANSLATE_NOOP("QObject", "Top_Silk");
    case TopMask: return QT_TRANSLATE_NOOP("QObject", "Top_Mask");
    case Top: return QT_TRANSLATE_NOOP("QObject", "Top");
    case Inner1: return QT_TRANSLATE_NOOP("QObject", "Inner_1");
    case Inner2: return QT_TRANSLATE_NOOP("QObject", "Inner_2");
    case Inner3: return QT_TRANSLATE_NOOP("QObject", "Inner_3");
    case Inner4: return QT_TRANSLATE_NOOP("QObject", "Inner_4");
    case Inner5: return QT_TRANSLATE_NOOP("QObject", "Inner_5");
    case Inner6: return QT_TRANSLATE_NOOP("QObject", "Inner_6");
    case Bottom: return QT_TRANSLATE_NOOP("QObject", "Bottom");
    case BotMask: return QT_TRANSLATE_NOOP("QObject", "Bot_Mask");
    case BotSilk: return QT_TRANSLATE_NOOP("QObject", "Bot_Silk");
    case BotPaste: return QT_TRANSLATE_NOOP("QObject", "Bot_Paste");
    case BotAssembly: return QT_TRANSLATE_NOOP("QObject", "Bot_Assembly");
    case BotCourtyard: return QT_TRANSLATE_NOOP("QObject", "Bot_Courtyard");
    case BotKeepout: return QT_TRANSLATE_NOOP("QObject", "Bot_Keepout");
    case BotGlue: return QT_TRANSLATE_NOOP("QObject", "Bot_Glue");
    case BotFinish: return QT_TRANSLATE_NOOP("QObject", "Bot_Finish");
    case BotPackage: return QT_TRANSLATE_NOOP("QObject", "Bot_Package");
    case Pad: return QT_TRANSLATE_NOOP("QObject", "Pad");
    case Via: return QT_TRANSLATE_NOOP("QObject", "Via");
    case PadName: return QT_TRANSLATE_NOOP("QObject", "Pad_Name");
    case PadNumber: return QT_TRANSLATE_NOOP("QObject", "Pad_Number");
    case NonPlatedHole: return QT_TRANSLATE_NOOP("QObject", "Non-Plated_Hole");
    case Keepout: return QT_TRANSLATE_NOOP("QObject", "Keepout");
    case Ratlines: return QT_TRANSLATE_NOOP("QObject", "Ratlines");
    case Dimension: return QT_TRANSLATE_NOOP("QObject", "Dimension");
    case Milling: return QT_TRANSLATE_NOOP("QObject", "Milling");
    case Outline: return QT_TRANSLATE_NOOP("QObject", "Outline");
    case Drc: return QT_TRANSLATE_NOOP("QObject", "DRC");
    case User0: return QT_TRANSLATE_NOOP("QObject", "User_0");
    case User1: return QT_TRANSLATE_NOOP("QObject", "User_1");
    case User2: return QT_TRANSLATE_NOOP("QObject", "User_2");
    case User3: return QT_TRANSLATE_NOOP("QObject", "User_3");
    case User4: return QT_TRANSLATE_NOOP("QObject", "User_4");
    case User5: return QT_TRANSLATE_NOOP("QObject", "User_5");
    case User6: return QT_TRANSLATE_NOOP("QObject", "User_6");
    case User7: return QT_TRANSLATE_NOOP("QObject", "User_7");
    // Any value without a case gives a null pointer, which both callers below turn into a null
    // QString rather than an empty but valid one.
    default: return nullptr;
    }
}

} // namespace

QString LayerName(Layer layer)
{
    const char* name = SourceName(layer);
    // QObject::tr returns the source text itself when no translation is loaded, so a listed value
    // never gives an empty name; the null check keeps tr from being called with a null pointer.
    return name ? QObject::tr(name) : QString();
}

QString LayerKey(Layer layer)
{
    const char* name = SourceName(layer);
    // The source texts are plain ASCII, so Latin-1 decoding reproduces them exactly; unlike
    // LayerName, the result is the same whatever translation is installed.
    return name ? QString::fromLatin1(name) : QString();
}

} // namespace Selvane
