/*
 * Holds two stateless helpers of the suite: the factory colour of each layer and view colour item,
 * and the interface-scale switch. The scale switch reads the settings store before any application
 * object exists and only sets an environment variable, which Qt reads when the application object
 * is built. The colour table is the fallback that stored colours replace.
 */
#include "application/Selvane.h"

#include <QSettings>

namespace Selvane {

// Maps each layer number to its colour through one switch; several layers share a colour by
// falling through to a single return. Values with no case, such as LayerNone or the unused numbers
// 17 and 28 to 30, reach the default and come back white.
QColor LayerDefColor(Layer layer)
{
    switch (layer) {
    case SchBackground: return QColor("#fffff9");
    case SchBorder: return QColor("#00ffff");
    case SchGridX10: return QColor("#c0c0c0");
    case SchGrid: return QColor("#f1f1f4");
    case SchCrosshair: return QColor("#0000ff");
    case SchRulerBackground: return QColor("#0000ff");
    case SchRulerFrame: return QColor("#000080");
    case SchRulerScale: return QColor("#0000ff");
    case SchSelected: return QColor("#ff00ff");
    case SchHighlighted: return QColor("#00ff00");
    case SchDisabled: return QColor("#a0a0a4");
    case SchSpare: return QColor("#ff0000");
    case SchAnchor: return QColor("#00ff00");
    case SchPrimitive: return QColor("#000000");
    case SchNet: return QColor("#000080");
    case SchNetTie: return QColor("#800000");
    case SchNetTieName: return QColor("#ff5500");
    case SchBusEntry: return QColor("#008000");
    case SchBus: return QColor("#008000");
    case SchPort:
    case SchPortName:
    case SchPower:
    case SchPowerName:
    case SchGround:
    case SchGroundName:
    case SchPart:
    case SchRefDes: return QColor("#800000");
    case SchValue: return QColor("#ff0000");
    case SchPin: return QColor("#ff5500");
    case SchPinName: return QColor("#800000");
    case SchPinNumber: return QColor("#343a41");
    case SchTag: return QColor("#2f2f60");
    case SchTitle: return QColor("#808080");
    case SchErc: return QColor("#ffff00");
    // Board view colours are listed on their own rather than derived by the offset, because they
    // differ from their schematic twins: the board background is black where the schematic one is
    // nearly white.
    case PcbBackground: return QColor("#000000");
    case PcbBorder: return QColor("#ffffff");
    case PcbGridX10: return QColor("#c0c0c0");
    case PcbGrid: return QColor("#434345");
    case PcbCrosshair: return QColor("#0000ff");
    case PcbRulerBackground: return QColor("#0000ff");
    case PcbRulerFrame: return QColor("#000080");
    case PcbRulerScale: return QColor("#0000ff");
    case PcbSelected: return QColor("#ff00ff");
    case PcbHighlighted: return QColor("#ffffff");
    case PcbDisabled: return QColor("#a0a0a4");
    case PcbSpare: return QColor("#ffffff");
    case PcbAnchor: return QColor("#ff00ff");
    case TopPackage: return QColor("#ffffff");
    case TopFinish:
    case TopGlue: return QColor("#a0a0a4");
    case TopKeepout: return QColor("#ffcfd0");
    case TopCourtyard: return QColor("#55ffff");
    case TopAssembly: return QColor("#ff5500");
    case TopPaste:
    case TopSilk: return QColor("#a0a0a4");
    case TopMask: return QColor("#008d00");
    case Top: return QColor("#ff0000");
    case Inner1: return QColor("#ffaa00");
    case Inner2: return QColor("#0000ff");
    case Inner3:
    case Inner4:
    case Inner5:
    case Inner6: return QColor("#a0a0a4");
    case Bottom: return QColor("#008d00");
    case BotMask: return QColor("#005e00");
    case BotSilk: return QColor("#808080");
    case BotPaste: return QColor("#a0a0a4");
    case BotAssembly: return QColor("#00ff00");
    case BotCourtyard: return QColor("#ff00ff");
    case BotKeepout: return QColor("#8eb38f");
    case BotGlue:
    case BotFinish: return QColor("#a0a0a4");
    case BotPackage:
    case Pad:
    case Via: return QColor("#ffffff");
    case PadName: return QColor("#f3ff00");
    case PadNumber: return QColor("#ffffff");
    case NonPlatedHole: return QColor("#ffff00");
    case Keepout:
    case Ratlines: return QColor("#ffffff");
    case Dimension: return QColor("#008000");
    case Milling: return QColor("#ffff00");
    case Outline: return QColor("#00ffff");
    case Drc: return QColor("#ffff00");
    case User0:
    case User1:
    case User2:
    case User3:
    case User4:
    case User5:
    case User6:
    case User7: return QColor("#a0a0a4");
    default: return QColor(Qt::white);
    }
}

// Reads the stored scale itself instead of going through the application object, because it must
// run before that object exists for the variable to matter.
void SetupInterfaceScale()
{
    // Opened on the same organisation and program names the application object uses later, so it
    // reads the same stored value.
    QSettings settings(regOrgName, regProgName);
    settings.beginGroup(regCommons);
    const QString scale = settings.value("InterfaceScale").toString();
    settings.endGroup();
    // Any other text, including the empty one of an absent key, leaves QT_SCALE_FACTOR as it is,
    // so a value already set in the environment still applies.
    if (scale == QLatin1String("x2"))
        qputenv("QT_SCALE_FACTOR", "2");
}

} // namespace Selvane
