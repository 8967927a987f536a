// Names and default hotkeys of the tools: one table read by the hotkeys dialog and the main window.
#include "application/Hotkeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QStringList>

namespace Selvane {

namespace {

// One row of the tool table: the tool number, the source name that QObject::tr translates on
// request, and the default key text, where an empty text means the tool has no default key.
struct ToolEntry
{
    // Kept as int so that FindTool compares plain numbers.
    int tool;
    const char* name;
    // Read back with QString::fromLatin1, so only Latin-1 characters belong here.
    const char* hotkey;
};

// Names are marked for the catalogue in the context QObject and translated when asked for.
// The defaults of 36, 37, 45 and 46 describe fixed bindings and are no key sequences.
const ToolEntry toolTable[] = {
    {ToolLine, QT_TRANSLATE_NOOP("QObject", "Line"), "L"},
    {ToolRectangle, QT_TRANSLATE_NOOP("QObject", "Rectangle"), ""},
    {ToolArc, QT_TRANSLATE_NOOP("QObject", "Arc"), ""},
    {ToolEllipse, QT_TRANSLATE_NOOP("QObject", "Ellipse"), ""},
    {ToolPad, QT_TRANSLATE_NOOP("QObject", "Pad"), "P"},
    {ToolPackagingWizard, QT_TRANSLATE_NOOP("QObject", "Packaging wizard"), ""},
    {ToolBus, QT_TRANSLATE_NOOP("QObject", "Bus"), "B"},
    {ToolBusEntry, QT_TRANSLATE_NOOP("QObject", "Bus Entry"), "E"},
    {ToolWire, QT_TRANSLATE_NOOP("QObject", "Wire"), "W"},
    {ToolCopperPour, QT_TRANSLATE_NOOP("QObject", "Copper Pour"), ""},
    {ToolPin, QT_TRANSLATE_NOOP("QObject", "Pin"), "P"},
    {ToolPinArray, QT_TRANSLATE_NOOP("QObject", "Pin Array"), ""},
    {ToolText, QT_TRANSLATE_NOOP("QObject", "Text"), "T"},
    {ToolPolygon, QT_TRANSLATE_NOOP("QObject", "Polygon"), ""},
    {ToolNet, QT_TRANSLATE_NOOP("QObject", "Net"), "W"},
    {ToolNetLabel, QT_TRANSLATE_NOOP("QObject", "Net Label"), "N"},
    {ToolComponent, QT_TRANSLATE_NOOP("QObject", "Component"), "P"},
    {ToolPackage, QT_TRANSLATE_NOOP("QObject", "Package"), "P"},
    {ToolPowerPort, QT_TRANSLATE_NOOP("QObject", "Power Port"), "V"},
    {ToolGroundPort, QT_TRANSLATE_NOOP("QObject", "Ground Port"), "G"},
    {ToolSignalPort, QT_TRANSLATE_NOOP("QObject", "Signal Port"), "S"},
    {ToolVia, QT_TRANSLATE_NOOP("QObject", "Via"), ""},
    {ToolBoardOutline, QT_TRANSLATE_NOOP("QObject", "Board Outline"), ""},
    {ToolMeander, QT_TRANSLATE_NOOP("QObject", "Meander"), ""},
    {ToolNetTie, QT_TRANSLATE_NOOP("QObject", "Net Tie"), ""},
    {ToolMilling, QT_TRANSLATE_NOOP("QObject", "Milling"), ""},
    {ToolCapturePackages, QT_TRANSLATE_NOOP("QObject", "Capture Packages"), "Q"},
    {ToolNonPlatedHole, QT_TRANSLATE_NOOP("QObject", "Non-Plated Hole"), ""},
    {ToolKeepoutPolygon, QT_TRANSLATE_NOOP("QObject", "Keepout Polygon"), ""},
    {ToolSectionsWidth, QT_TRANSLATE_NOOP("QObject", "Width of Selected Sections"), "1, 2, ... , 0"},
    {ToolSegmentWidth, QT_TRANSLATE_NOOP("QObject", "Segment Width: (0.1 mm, 0.2 mm, ... , 1.0 mm"),
     "Shift+(1, 2, ... , 0)"},
    {ToolNextLayer, QT_TRANSLATE_NOOP("QObject", "Next Layer"), "Tab"},
    {ToolPreviousLayer, QT_TRANSLATE_NOOP("QObject", "Previous Layer"), "Shift+Tab"},
    {ToolAddVia, QT_TRANSLATE_NOOP("QObject", "Add Via"), "V"},
    // The second word starts with the Cyrillic Es (U+0421), as the name has always been stored.
    {ToolAutoCompletion, QT_TRANSLATE_NOOP("QObject", "Auto \u0421ompletion"), "F"},
    {ToolDirection, QT_TRANSLATE_NOOP("QObject", "Direction"), "Space"},
    {ToolDeleteLastSection, QT_TRANSLATE_NOOP("QObject", "Delete the Last Section"), "Backspace"},
    {ToolSide, QT_TRANSLATE_NOOP("QObject", "Side"), "Tab"},
    {ToolLineWidth, QT_TRANSLATE_NOOP("QObject", "Line Width: 0.1 mm, 0.2 mm, ... , 0 (abris)"), "1, 2, ... , 0"},
    {ToolArcNode, QT_TRANSLATE_NOOP("QObject", "Arc Node"), "Shift+LeftMouse"},
    {ToolPinManager, QT_TRANSLATE_NOOP("QObject", "Pin Manager"), "M"},
    {ToolMoveLeft, QT_TRANSLATE_NOOP("QObject", "Move to the left"), "Left"},
    {ToolMoveRight, QT_TRANSLATE_NOOP("QObject", "Move to the right"), "Right"},
    {ToolMoveUp, QT_TRANSLATE_NOOP("QObject", "Move to the up"), "Up"},
    {ToolMoveDown, QT_TRANSLATE_NOOP("QObject", "Move to the down"), "Down"},
    {ToolItalic, QT_TRANSLATE_NOOP("QObject", "Italic"), "I"},
    {ToolBold, QT_TRANSLATE_NOOP("QObject", "Bold"), "B"},
    {ToolNew, QT_TRANSLATE_NOOP("QObject", "New"), "Ctrl+N"},
    {ToolOpen, QT_TRANSLATE_NOOP("QObject", "Open"), "Ctrl+O"},
    {ToolSave, QT_TRANSLATE_NOOP("QObject", "Save"), "Ctrl+S"},
    {ToolSaveAll, QT_TRANSLATE_NOOP("QObject", "Save All"), "Ctrl+Shift+S"},
    {ToolPrint, QT_TRANSLATE_NOOP("QObject", "Print"), "Ctrl+P"},
    {ToolUndo, QT_TRANSLATE_NOOP("QObject", "Undo"), "Ctrl+Z"},
    {ToolRedo, QT_TRANSLATE_NOOP("QObject", "Redo"), "Ctrl+Y"},
    {ToolCut, QT_TRANSLATE_NOOP("QObject", "Cut"), "Ctrl+X"},
    {ToolCopy, QT_TRANSLATE_NOOP("QObject", "Copy"), "Ctrl+C"},
    {ToolPaste, QT_TRANSLATE_NOOP("QObject", "Paste"), "Ctrl+V"},
    {ToolRotateRight, QT_TRANSLATE_NOOP("QObject", "Rotate Right"), "R"},
    {ToolRotateLeft, QT_TRANSLATE_NOOP("QObject", "Rotate Left"), "Ctrl+R"},
    {ToolMirrorVertically, QT_TRANSLATE_NOOP("QObject", "Mirror Vertically"), ""},
    {ToolMirrorHorizontally, QT_TRANSLATE_NOOP("QObject", "Mirror Horizontally"), ""},
    {ToolSelectAll, QT_TRANSLATE_NOOP("QObject", "Select all"), "Ctrl+A"},
    {ToolFind, QT_TRANSLATE_NOOP("QObject", "Find"), "Ctrl+F"},
    {ToolGrids, QT_TRANSLATE_NOOP("QObject", "Grids"), "Ctrl+G"},
    {ToolZoomIn, QT_TRANSLATE_NOOP("QObject", "Zoom In"), "Num++"},
    {ToolZoomOut, QT_TRANSLATE_NOOP("QObject", "Zoom Out"), "Num+-"},
    {ToolModeMinimal, QT_TRANSLATE_NOOP("QObject", "Minimal Mode"), "F5"},
    {ToolModeGeneral, QT_TRANSLATE_NOOP("QObject", "General Mode"), "F6"},
    {ToolModeComponents, QT_TRANSLATE_NOOP("QObject", "Mode Components"), "F7"},
    {ToolModeNets, QT_TRANSLATE_NOOP("QObject", "Mode Nets"), "F8"},
    {ToolModeErrors, QT_TRANSLATE_NOOP("QObject", "Mode Errors"), "F9"},
    {ToolModeTitleBlock, QT_TRANSLATE_NOOP("QObject", "Mode Title Block"), "F10"},
    {ToolViewLeft, QT_TRANSLATE_NOOP("QObject", "View to the Left"), "Shift+Left"},
    {ToolViewRight, QT_TRANSLATE_NOOP("QObject", "View to the Right"), "Shift+Right"},
    {ToolViewUp, QT_TRANSLATE_NOOP("QObject", "View to the Up"), "Shift+Up"},
    {ToolViewDown, QT_TRANSLATE_NOOP("QObject", "View to the Down"), "Shift+Down"},
    {ToolLeftTab, QT_TRANSLATE_NOOP("QObject", "Left Tab"), "F2"},
    {ToolRightTab, QT_TRANSLATE_NOOP("QObject", "Right Tab"), "F3"},
    {ToolPreviousTab, QT_TRANSLATE_NOOP("QObject", "Previous Tab"), "F4"},
};

// Linear search that returns the first row carrying the tool's number, or null. A number in a gap
// of the enumeration or past ToolLast has no row, so both public look-ups then return an empty
// text.
const ToolEntry* FindTool(Tool tool)
{
    for (const ToolEntry& entry : toolTable) {
        if (entry.tool == int(tool))
            return &entry;
    }
    return nullptr;
}

} // namespace

// Names are marked with QT_TRANSLATE_NOOP in the QObject context and looked up by QObject::tr in
// that same context at call time, so a language switch shows at the next call.
QString ToolStr(Tool tool)
{
    const ToolEntry* entry = FindTool(tool);
    return entry ? QObject::tr(entry->name) : QString();
}

// Returns the raw default text. For the sections-width, segment-width, line-width and arc-node
// tools this text describes a fixed binding and is not a key sequence that can be parsed.
QString ToolDefHotkey(Tool tool)
{
    const ToolEntry* entry = FindTool(tool);
    return entry ? QString::fromLatin1(entry->hotkey) : QString();
}

// Walks the list two entries at a time and compares the decimal tool number in each even slot. For
// ["1","L","5"] and ToolPad, the loop stops before the lone "5", so a trailing unpaired entry is
// never read. A number slot that is not a number reads as 0 through toInt.
QString HotkeyOf(const QStringList& hotkeys, Tool tool)
{
    for (int i = 0; i + 1 < hotkeys.size(); i += 2) {
        if (hotkeys.at(i).toInt() == tool)
            return hotkeys.at(i + 1);
    }
    return QString();
}

// Builds the pairs in ascending tool order, e.g. "1","L","5","P",…, and skips tools whose default
// is empty. The loop runs to 120, past ToolLast; ToolDefHotkey returns empty for those numbers, so
// they add nothing. Shared keys such as "P" for pad, pin, component and package each keep their
// own pair.
QStringList DefaultHotkeys()
{
    QStringList hotkeys;
    for (int tool = 1; tool <= 120; ++tool) {
        const QString key = ToolDefHotkey(Tool(tool));
        if (!key.isEmpty())
            hotkeys << QString::number(tool) << key;
    }
    return hotkeys;
}

// Produces the same portable text that DefaultHotkeys and the stored list hold, so a pressed key
// can be compared with them as plain strings.
QString KeyEventText(QKeyEvent const* event)
{
    int key = event->key();
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return QString();
    // Qt reports Shift+Tab as Backtab. Turning it back into Tab, with Shift still among the
    // modifiers, yields "Shift+Tab", the form the table stores for Previous Layer.
    case Qt::Key_Backtab:
        key = Qt::Key_Tab;
        break;
    default:
        break;
    }
    // A native code from 48 to 90 (the ASCII digits and capital letters) replaces Qt's key. For
    // example, Shift with the 1 key gives native 49, which is Qt::Key_1, and so "Shift+1" rather
    // than the shifted symbol.
    const quint32 native = event->nativeVirtualKey();
    if (native >= 48 && native <= 90)
        key = int(native);
    // The key and the modifier flags are joined into one int, as QKeySequence expects.
    // PortableText gives the untranslated form, such as "Ctrl+S", so the stored list matches
    // whatever the interface language.
    return QKeySequence(key | int(event->modifiers())).toString(QKeySequence::PortableText);
}

} // namespace Selvane
