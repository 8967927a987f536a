// Shared header of the suite: the enumerations that cross library borders, settings names,
// clipboard format names and the start-up interface-scale call.
#pragma once

#include "application/ApplicationExport.h"

#include <QColor>
#include <QGraphicsItem>
#include <QString>

// Names in the settings store.
static const char* const regOrgName = "Selvane LLC";
static const char* const regProgName = "Selvane VEVA";
static const char* const regCommons = "Commons";
static const char* const regLibFabrin = "LibraryFabrin";
static const char* const regProjFabrin = "ProjectFabrin";
static const char* const regPkgEditor = "PackageEditor";
static const char* const regCmpEditor = "ComponentEditor";
static const char* const regSchEditor = "SchematicEditor";
static const char* const regPcbEditor = "PCBEditor";
static const char* const regTools = "Tools";

// Clipboard formats of the editor windows' data.
static const QString cbdPkgEd = QStringLiteral("selvane/pkg-editor");
static const QString cbdCmpEd = QStringLiteral("selvane/cmp-editor");
static const QString cbdSchEd = QStringLiteral("selvane/sch-editor");
static const QString cbdBrdEd = QStringLiteral("selvane/brd-editor");

// The version written into files and window titles.
static const char* const progVersion = "1.7.6";

namespace Selvane {

// One numbering for drawing layers and the colour items of the two workspace kinds;
// board view colours are the schematic ones plus 41.
enum Layer : int {
    LayerNone = 0,

    // schematic view colours
    SchBackground = 2,
    SchBorder = 3,
    SchGridX10 = 4,
    SchGrid = 5,
    SchCrosshair = 6,
    SchRulerBackground = 7,
    SchRulerFrame = 8,
    SchRulerScale = 9,
    SchSelected = 10,
    SchHighlighted = 11,
    SchDisabled = 12,
    SchSpare = 13,

    // schematic layers
    SchAnchor = 14,
    SchPrimitive = 15,
    SchNet = 16,
    SchNetTie = 18,
    SchNetTieName = 19,
    SchBusEntry = 20,
    SchBus = 21,
    SchPort = 22,
    SchPortName = 23,
    SchPower = 24,
    SchPowerName = 25,
    SchGround = 26,
    SchGroundName = 27,
    SchPart = 31,
    SchRefDes = 32,
    SchValue = 33,
    SchPin = 34,
    SchPinName = 35,
    SchPinNumber = 36,
    SchTag = 37,
    SchTitle = 38,
    SchErc = 39,

    // board view colours
    PcbBackground = 43,
    PcbBorder = 44,
    PcbGridX10 = 45,
    PcbGrid = 46,
    PcbCrosshair = 47,
    PcbRulerBackground = 48,
    PcbRulerFrame = 49,
    PcbRulerScale = 50,
    PcbSelected = 51,
    PcbHighlighted = 52,
    PcbDisabled = 53,
    PcbSpare = 54,

    // board layers
    PcbAnchor = 55,
    TopPackage = 59,
    TopFinish = 60,
    TopGlue = 61,
    TopKeepout = 62,
    TopCourtyard = 63,
    TopAssembly = 64,
    TopPaste = 65,
    TopSilk = 66,
    TopMask = 67,
    Top = 68,
    Inner1 = 69,
    Inner2 = 70,
    Inner3 = 71,
    Inner4 = 72,
    Inner5 = 73,
    Inner6 = 74,
    Bottom = 75,
    BotMask = 76,
    BotSilk = 77,
    BotPaste = 78,
    BotAssembly = 79,
    BotCourtyard = 80,
    BotKeepout = 81,
    BotGlue = 82,
    BotFinish = 83,
    BotPackage = 84,
    Pad = 88,
    Via = 89,
    PadName = 90,
    PadNumber = 91,
    NonPlatedHole = 92,
    Keepout = 93,
    Ratlines = 94,
    Dimension = 95,
    Milling = 96,
    Outline = 97,
    Drc = 98,
    User0 = 102,
    User1 = 103,
    User2 = 104,
    User3 = 105,
    User4 = 106,
    User5 = 107,
    User6 = 108,
    User7 = 109,

    LayerLast = 109
};

// Offset between a schematic view colour and its board twin.
const int BoardViewColorOffset = 41;

enum Workspace : int {
    WorkspaceSchematic = 0,
    WorkspaceBoard = 1,
    WorkspaceStructure = 2
};

enum Program : int {
    ProgramFont = 1,
    ProgramTitle = 2,
    ProgramLibrary = 3,
    ProgramProject = 4
};

enum SubWindow : int {
    SubWindowPackage = 1,
    SubWindowComponent = 2,
    SubWindowSchematic = 3,
    SubWindowBoard = 4
};

// Type numbers of the graphics items; they head every stored item record and never change.
enum Item {
    ItemAnchor = QGraphicsItem::UserType + 1,
    ItemLine = QGraphicsItem::UserType + 2,
    ItemRect = QGraphicsItem::UserType + 3,
    ItemEllipse = QGraphicsItem::UserType + 4,
    ItemPolyline = QGraphicsItem::UserType + 5,
    ItemPolygon = QGraphicsItem::UserType + 6,
    ItemArc = QGraphicsItem::UserType + 7,
    ItemText = QGraphicsItem::UserType + 8,
    ItemPort = QGraphicsItem::UserType + 9,
    ItemPart = QGraphicsItem::UserType + 10,
    ItemPackage = QGraphicsItem::UserType + 11,
    ItemPin = QGraphicsItem::UserType + 12,
    ItemJunction = QGraphicsItem::UserType + 13,
    ItemNet = QGraphicsItem::UserType + 14,
    ItemBus = QGraphicsItem::UserType + 15,
    ItemWire = QGraphicsItem::UserType + 16,
    ItemVia = QGraphicsItem::UserType + 17,
    ItemPad = QGraphicsItem::UserType + 18,
    ItemRatLine = QGraphicsItem::UserType + 19,
    ItemPour = QGraphicsItem::UserType + 20,
    ItemHole = QGraphicsItem::UserType + 21,
    ItemBusEntry = QGraphicsItem::UserType + 22,
    ItemNetLabel = QGraphicsItem::UserType + 23,
    ItemOutline = QGraphicsItem::UserType + 24,
    ItemMeander = QGraphicsItem::UserType + 25,
    ItemLinkedText = QGraphicsItem::UserType + 26,
    ItemTag = QGraphicsItem::UserType + 27,
    ItemDrc = QGraphicsItem::UserType + 28,
    ItemNetTieSch = QGraphicsItem::UserType + 29,
    ItemNetTiePcb = QGraphicsItem::UserType + 30,
    ItemKeepout = QGraphicsItem::UserType + 31,
    ItemDimension = QGraphicsItem::UserType + 32,
    ItemRectSize = QGraphicsItem::UserType + 33
};

// Tools and commands of the editor windows that a hotkey can reach. The numbers are stored in the
// hotkey list and passed between editors as int, so they never change; gaps are unused values.
// Fixed to int so that any number read back or received (even out of range) is a valid value.
enum Tool : int {
    ToolNone = 0,
    ToolLine = 1,
    ToolRectangle = 2,
    ToolArc = 3,
    ToolEllipse = 4,
    ToolPad = 5,
    ToolPackagingWizard = 6,
    ToolBus = 7,
    ToolBusEntry = 8,
    ToolWire = 9,
    ToolCopperPour = 10,
    ToolPin = 11,
    ToolPinArray = 12,
    ToolText = 13,
    ToolPolygon = 14,
    ToolNet = 15,
    ToolNetLabel = 16,
    ToolComponent = 17,
    ToolPackage = 19,
    ToolPowerPort = 20,
    ToolGroundPort = 21,
    ToolSignalPort = 22,
    ToolVia = 23,
    ToolBoardOutline = 26,
    ToolMeander = 28,
    ToolNetTie = 30,
    ToolMilling = 31,
    ToolCapturePackages = 32,
    ToolNonPlatedHole = 33,
    ToolKeepoutPolygon = 34,
    ToolSectionsWidth = 36,
    ToolSegmentWidth = 37,
    ToolNextLayer = 38,
    ToolPreviousLayer = 39,
    ToolAddVia = 40,
    ToolAutoCompletion = 41,
    ToolDirection = 42,
    ToolDeleteLastSection = 43,
    ToolSide = 44,
    ToolLineWidth = 45,
    ToolArcNode = 46,
    ToolPinManager = 47,
    ToolMoveLeft = 48,
    ToolMoveRight = 49,
    ToolMoveUp = 50,
    ToolMoveDown = 51,
    ToolItalic = 52,
    ToolBold = 53,
    ToolNew = 65,
    ToolOpen = 66,
    ToolSave = 67,
    ToolSaveAll = 68,
    ToolPrint = 69,
    ToolUndo = 75,
    ToolRedo = 76,
    ToolCut = 77,
    ToolCopy = 78,
    ToolPaste = 79,
    ToolRotateRight = 80,
    ToolRotateLeft = 81,
    ToolMirrorVertically = 82,
    ToolMirrorHorizontally = 83,
    ToolSelectAll = 88,
    ToolFind = 89,
    ToolGrids = 95,
    ToolZoomIn = 96,
    ToolZoomOut = 97,
    ToolModeMinimal = 98,
    ToolModeGeneral = 99,
    ToolModeComponents = 100,
    ToolModeNets = 101,
    ToolModeErrors = 102,
    ToolModeTitleBlock = 103,
    ToolViewLeft = 105,
    ToolViewRight = 106,
    ToolViewUp = 107,
    ToolViewDown = 108,
    ToolLeftTab = 113,
    ToolRightTab = 114,
    ToolPreviousTab = 115,

    ToolLast = 115
};

// Name of a tool as the hotkeys dialog lists it, translated in the context QObject;
// empty for a value without a name or out of range.
APPLICATION_EXPORT QString ToolStr(Tool tool);
// Default key sequence of a tool in Qt's portable text form (a few are descriptions of fixed
// bindings such as "1, 2, ... , 0"); never translated; empty for none or out of range.
APPLICATION_EXPORT QString ToolDefHotkey(Tool tool);

// Factory colour of a layer or view colour item; white for unassigned values.
APPLICATION_EXPORT QColor LayerDefColor(Layer layer);

// First call of every program, before any application object: "x2" in "Commons"/"InterfaceScale"
// sets QT_SCALE_FACTOR to 2.
APPLICATION_EXPORT void SetupInterfaceScale();

} // namespace Selvane
