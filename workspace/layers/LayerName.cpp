#include "workspace/layers/LayerName.h"

#include <QObject>

namespace Selvane {

QString LayerName(Layer layer)
{
    switch (layer) {
    case LayerNone: return QObject::tr("None");
    case SchAnchor: return QObject::tr("Anchor");
    case SchPrimitive: return QObject::tr("Primitive");
    case SchNet: return QObject::tr("Net");
    case SchNetTie: return QObject::tr("Net_Tie");
    case SchNetTieName: return QObject::tr("Net_Tie_Name");
    case SchBusEntry: return QObject::tr("Bus_Entry");
    case SchBus: return QObject::tr("Bus");
    case SchPort: return QObject::tr("Port");
    case SchPortName: return QObject::tr("Port_Name");
    case SchPower: return QObject::tr("Power");
    case SchPowerName: return QObject::tr("Power_Name");
    case SchGround: return QObject::tr("Ground");
    case SchGroundName: return QObject::tr("Ground_Name");
    case SchPart: return QObject::tr("Part");
    case SchRefDes: return QObject::tr("RefDes");
    case SchValue: return QObject::tr("Value");
    case SchPin: return QObject::tr("Pin");
    case SchPinName: return QObject::tr("Pin_Name");
    case SchPinNumber: return QObject::tr("Pin_Number");
    case SchTag: return QObject::tr("Tag");
    case SchTitle: return QObject::tr("Title");
    case SchErc: return QObject::tr("ERC");
    case PcbAnchor: return QObject::tr("Anchor");
    case TopPackage: return QObject::tr("Top_Package");
    case TopFinish: return QObject::tr("Top_Finish");
    case TopGlue: return QObject::tr("Top_Glue");
    case TopKeepout: return QObject::tr("Top_Keepout");
    case TopCourtyard: return QObject::tr("Top_Courtyard");
    case TopAssembly: return QObject::tr("Top_Assembly");
    case TopPaste: return QObject::tr("Top_Paste");
    case TopSilk: return QObject::tr("Top_Silk");
    case TopMask: return QObject::tr("Top_Mask");
    case Top: return QObject::tr("Top");
    case Inner1: return QObject::tr("Inner_1");
    case Inner2: return QObject::tr("Inner_2");
    case Inner3: return QObject::tr("Inner_3");
    case Inner4: return QObject::tr("Inner_4");
    case Inner5: return QObject::tr("Inner_5");
    case Inner6: return QObject::tr("Inner_6");
    case Bottom: return QObject::tr("Bottom");
    case BotMask: return QObject::tr("Bot_Mask");
    case BotSilk: return QObject::tr("Bot_Silk");
    case BotPaste: return QObject::tr("Bot_Paste");
    case BotAssembly: return QObject::tr("Bot_Assembly");
    case BotCourtyard: return QObject::tr("Bot_Courtyard");
    case BotKeepout: return QObject::tr("Bot_Keepout");
    case BotGlue: return QObject::tr("Bot_Glue");
    case BotFinish: return QObject::tr("Bot_Finish");
    case BotPackage: return QObject::tr("Bot_Package");
    case Pad: return QObject::tr("Pad");
    case Via: return QObject::tr("Via");
    case PadName: return QObject::tr("Pad_Name");
    case PadNumber: return QObject::tr("Pad_Number");
    case NonPlatedHole: return QObject::tr("Non-Plated_Hole");
    case Keepout: return QObject::tr("Keepout");
    case Ratlines: return QObject::tr("Ratlines");
    case Dimension: return QObject::tr("Dimension");
    case Milling: return QObject::tr("Milling");
    case Outline: return QObject::tr("Outline");
    case Drc: return QObject::tr("DRC");
    case User0: return QObject::tr("User_0");
    case User1: return QObject::tr("User_1");
    case User2: return QObject::tr("User_2");
    case User3: return QObject::tr("User_3");
    case User4: return QObject::tr("User_4");
    case User5: return QObject::tr("User_5");
    case User6: return QObject::tr("User_6");
    case User7: return QObject::tr("User_7");
    default: return QString();
    }
}

} // namespace Selvane
