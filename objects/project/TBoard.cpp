/*
 * Holds a board between its text file and the editor: the graphics stay as raw lines in itemLines
 * until CreateItemsFromDefines turns them into items, and SaveItemsFromWorkspace turns the
 * editor's items back into lines. ToXml and FromXml write and read the pcb file in a fixed order
 * of sections: layers, stack, DRC rules, params and graphics. UpdateFonts, SetupItems and
 * AddPackageToScene push the board's fonts, clearances and text visibility onto the items shown in
 * the workspace. The open and active flags choose the node's icon.
 */
#include "objects/project/TBoard.h"

#include "application/dialogs/TDlgFonts.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/TDocumentSaver.h"
#include "objects/TTextDocument.h"
#include "objects/library/TLibraryTextFile.h"
#include "objects/project/TBoardDefinesReader.h"
#include "objects/project/TBoardDefinesWriter.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TProject.h"
#include "objects/project/TThemeIcon.h"
#include "workspace/TWorkspace.h"

#include <QFile>
#include <QTextStream>

namespace {

// One character per flag: for example, {true, false, true} gives "101".
QString PanelToXml(QVector<bool> const& panel)
{
    QString text;
    text.reserve(panel.size());
    for (bool flag : panel)
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void PanelFromXml(QString const& text, QVector<bool>& panel)
{
    // Flags are appended after what the vector already holds. Any character other than '1' counts
    // as false.
    for (QChar c : text)
        panel << (c == QLatin1Char('1'));
}

QString YesNo(bool flag)
{
    return flag ? QStringLiteral("y") : QStringLiteral("n");
}

} // namespace

// The node shows the translated "PCB" whatever the name. The board owns its layer stack, and the
// DRC rules start from the defaults.
TBoard::TBoard(QString const& name)
    : TObject(name)
    , layerStack(new TLayerStack(QString()))
    , rulesDRC(DefaultsRulesDRC())
{
    treeItem.setData(0, Qt::UserRole, QStringLiteral("Board"));
    treeItem.setText(0, tr("PCB"));
}

// Delegates first so the board has its own stack, which the assignment then fills.
TBoard::TBoard(TBoard const& other)
    : TBoard(QString())
{
    *this = other;
    SetActive(false);
}

TBoard& TBoard::operator=(TBoard const& other)
{
    if (this == &other)
        return *this;
    treeItem.setText(0, tr("PCB"));
    // The project pointer is shared, not owned.
    project = other.project;
    description = other.description;
    *layerStack = *other.layerStack;
    itemLines = other.itemLines;
    rulesDRC = other.rulesDRC;
    visiblePanel = other.visiblePanel;
    selectionPanel = other.selectionPanel;
    gridStep = other.gridStep;
    maskClearance = other.maskClearance;
    pasteClearance = other.pasteClearance;
    CopyBackground(other);
    // A copy shows the texts its source shows.
    showRefDes = other.showRefDes;
    showValue = other.showValue;
    // The rat-lines label and priority are not carried over; the copy starts with none.
    ratLinesLabel = nullptr;
    ratLinesPriority = 0;
    return *this;
}

TBoard::~TBoard()
{
    delete layerStack;
}

// 29 rules: 20 keys at 0.3, 7 at 1.0 and 2 at -1.0.
QMap<QString, float> TBoard::DefaultsRulesDRC() const
{
    QMap<QString, float> rules;
    for (char const* key : {"CWW", "CWT", "CWS", "CWV", "CWB", "CTT", "CTS", "CTV", "CTB", "CSS", "CSV", "CSB", "CVV",
                            "CVB", "SWW", "SDP", "SDV", "SPR", "STI", "STL"})
        rules.insert(QLatin1String(key), 0.3f);
    for (char const* key : {"OCC", "OSO", "OMO", "ONE", "CL", "SZ", "OP"})
        rules.insert(QLatin1String(key), 1.0f);
    for (char const* key : {"OSC", "ORL"})
        rules.insert(QLatin1String(key), -1.0f);
    return rules;
}

// ---- the board file

bool TBoard::ToXml(QString const& path, QString* error) const
{
    // The writing is handed to TDocumentSaver as a callback on the text stream.
    return TDocumentSaver::SaveText(path, [this](QTextStream& stream) { ToXml(stream); }, error);
}

void TBoard::ToXml(QTextStream& stream) const
{
    TTextDocument::WriteLeadingLines(stream);
    stream << "<pcb format=\"1\">\n";
    DescriptionToXml(stream);

    // The layer table of the library file, with the board's inner copper layers after Top.
    const QList<Selvane::Layer> copper = layerStack->EtchLayers();
    stream << "<layers>\n";
    // The loop skips the first and last etch layers. For example, with four copper layers only the
    // two in the middle are written after Top.
    for (Selvane::Layer layer : TLibraryTextFile::TableLayers()) {
        SaveLayerToXml(stream, layer);
        if (layer == Selvane::Top)
            for (int i = 1; i + 1 < copper.size(); ++i)
                SaveLayerToXml(stream, copper.at(i));
    }
    stream << "</layers>\n";

    layerStack->ToXml(stream);
    SaveRulesDRCtoXml(stream);

    stream << "<params>\n";
    stream << "<visible" << StrToXml(QStringLiteral("refdes"), YesNo(showRefDes))
           << StrToXml(QStringLiteral("value"), YesNo(showValue))
           << StrToXml(QStringLiteral("panel"), PanelToXml(visiblePanel)) << "/>\n";
    stream << "<clearance" << RealToXml(QStringLiteral("mask"), maskClearance, true)
           << RealToXml(QStringLiteral("paste"), pasteClearance, true) << "/>\n";
    stream << "<selection" << StrToXml(QStringLiteral("panel"), PanelToXml(selectionPanel)) << "/>\n";
    // A step of 0 or less writes no grid line, and reading then leaves gridStep as it was.
    if (gridStep > 0.0f)
        stream << "<grid" << RealToXml(QStringLiteral("step"), double(gridStep), false) << "/>\n";
    stream << BackgroundToXml();
    stream << "</params>\n";

    stream << "<graphics>\n";
    if (!itemLines.isEmpty())
        stream << itemLines.join(QLatin1Char('\n')) << '\n';
    stream << "</graphics>\n</pcb>\n";
}

bool TBoard::FromXml(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString line;
    if (!TTextDocument::ReadLeadingLines(stream, QStringLiteral("<pcb "), line))
        return false;

    line = stream.readLine();
    if (line.startsWith(QLatin1String("<description>"))) {
        if (!DescriptionFromXml(line, &stream))
            return false;
        // The line is cleared so the test below does not take the description line for the stack
        // line.
        line.clear();
    }
    const QLatin1String stack("<stack ");
    if (!line.startsWith(stack) && !TTextDocument::SkipTo(stream, line, stack))
        return false;
    layerStack->FromXml(line, &stream); // a stack that does not read leaves the board readable

    if (!TTextDocument::SkipTo(stream, line, QLatin1String("<drc>")))
        return false;
    // Rules from the file replace the defaults with the same key; any other default stays.
    LoadRulesDRCfromXml(&stream);

    if (!TTextDocument::SkipTo(stream, line, QLatin1String("<params")))
        return false;
    // Unknown lines are skipped. Reaching the end of the file before "</params" fails the whole
    // read.
    for (;;) {
        if (stream.atEnd())
            return false;
        line = stream.readLine();
        if (line.startsWith(QLatin1String("<visible "))) {
            const QList<QStringRef> params = XmlParams(&line);
            // Any value other than "y" hides the text.
            showRefDes = XmlStrRef(params, "refdes") == QLatin1String("y");
            showValue = XmlStrRef(params, "value") == QLatin1String("y");
            PanelFromXml(XmlStr(params, "panel"), visiblePanel);
        } else if (line.startsWith(QLatin1String("<clearance "))) {
            maskClearance = RealFromXml(line, QStringLiteral("mask"), true);
            pasteClearance = RealFromXml(line, QStringLiteral("paste"), true);
        } else if (line.startsWith(QLatin1String("<selection "))) {
            PanelFromXml(XmlStr(XmlParams(&line), "panel"), selectionPanel);
        } else if (line.startsWith(QLatin1String("<background "))) {
            BackgroundFromXml(line);
        } else if (line.startsWith(QLatin1String("<grid "))) {
            gridStep = XmlFloat(XmlParams(&line), "step", false);
        } else if (line.startsWith(QLatin1String("</params"))) {
            break;
        }
    }

    if (!TTextDocument::SkipTo(stream, line, QLatin1String("<graphics")))
        return false;
    // Lines are appended to itemLines unchanged. The read succeeds only when the closing graphics
    // line is found.
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("</graphics")))
            return true;
        itemLines << line;
    }
    return false;
}

void TBoard::SaveLayerToXml(QTextStream& stream, Selvane::Layer layer)
{
    TLibraryTextFile::WriteLayer(stream, layer);
}

void TBoard::SaveRulesDRCtoXml(QTextStream& stream) const
{
    stream << "<drc>\n";
    // A QMap walks its keys in sorted order, so the rules are always written alphabetically.
    for (auto rule = rulesDRC.constBegin(); rule != rulesDRC.constEnd(); ++rule)
        stream << "<rule" << StrToXml(QStringLiteral("param"), rule.key())
               << RealToXml(QStringLiteral("value"), double(rule.value()), false) << "/>\n";
    stream << "</drc>\n";
}

void TBoard::LoadRulesDRCfromXml(QTextStream* stream)
{
    while (!stream->atEnd()) {
        QString line = stream->readLine();
        // The first line that is not a rule ends the reading and is consumed here.
        if (!line.startsWith(QLatin1String("<rule")))
            return;
        const QList<QStringRef> params = XmlParams(&line);
        const QString key = XmlStr(params, "param");
        // A rule without a param name is skipped.
        if (!key.isEmpty())
            rulesDRC.insert(key, XmlFloat(params, "value", false));
    }
}

// ---- open and active state

void TBoard::SetOpen(bool isOpen, TWorkspace* shownIn)
{
    open = isOpen;
    workspace = shownIn;
    // Closing also deactivates, and activating also opens, so an active board is always open.
    if (!open)
        active = false;
    UpdateIcon();
}

void TBoard::SetActive(bool isActive)
{
    active = isActive;
    if (active)
        open = true;
    UpdateIcon();
}

QString TBoard::IconPath() const
{
    // The active icon takes precedence over the open or closed one.
    if (active)
        return TThemeIcon::ActivePath();
    return TThemeIcon::Path(open ? QStringLiteral("boardOpenedItem") : QStringLiteral("boardClosedItem"));
}

void TBoard::UpdateIcon()
{
    treeItem.setIcon(0, QIcon(IconPath()));
}

void TBoard::UpdateFonts()
{
    const struct
    {
        TFont* font;
        char const* key;
    } fonts[] = {{&fontRefDes, "RefDesPcb"}, {&fontValue, "ValuePcb"},  {&fontNetTie, "NetTiePcb"},
                 {&fontPadName, "PadName"},  {&fontPadNum, "PadNum"},    {&fontWireNet, "WireNet"},
                 {&fontDimension, "Dimension"}};
    // Each font comes from the project's font string for its key when the project has one, and
    // otherwise from the dialog's default.
    for (auto const& entry : fonts) {
        const QString key = QLatin1String(entry.key);
        if (project && project->fonts.contains(key))
            entry.font->fromString(project->fonts.value(key));
        else
            entry.font->fromString(TDlgFonts::DefaultFontStr(key));
    }
    // The new fonts then reach the items already shown.
    SetupItems();
}

// ---- items and their lines

void TBoard::CreateItemDefines(QList<TGraphicsItem*> const& items)
{
    // Without a project there is no cache library and format 2 is used for writing, while reading
    // below uses format 0.
    itemLines = TBoardDefinesWriter(project ? project->cacheLibrary : nullptr, project ? project->format : 2).Write(items);
}

QList<TGraphicsItem*> TBoard::CreateItemsFromDefines(QProgressDialog* progress) const
{
    // The reader gets the "SPR" rule, or 0.3 when the map lacks it.
    const float ring = rulesDRC.value(QStringLiteral("SPR"), 0.3f);
    return TBoardDefinesReader(project ? project->cacheLibrary : nullptr, project ? project->format : 0, ring)
        .Read(itemLines, progress);
}

void TBoard::SaveItemsFromWorkspace()
{
    // Without an editor there are no items to take, and the lines are all the board has.
    if (!workspace)
        return;
    QList<TGraphicsItem*> list;
    for (QGraphicsItem* shown : workspace->items()) {
        // Children, rat lines and DRC marks are left out here, and temporary or inner items are
        // left out below.
        if (shown->parentItem() || shown->type() == Selvane::ItemRatLine || shown->type() == Selvane::ItemDrc)
            continue;
        auto* item = dynamic_cast<TGraphicsItem*>(shown);
        if (item && !item->IsFlag(TGraphicsItem::FlagTemp) && !item->IsFlag(TGraphicsItem::FlagInner))
            list << item;
    }
    CreateItemDefines(list);
}

void TBoard::SetupItems()
{
    if (!workspace)
        return;
    for (QGraphicsItem* shown : workspace->items()) {
        switch (shown->type()) {
        case Selvane::ItemWire:
        case Selvane::ItemMeander: {
            auto* trace = static_cast<TGraphicsWireItem*>(shown);
            trace->netFont = fontWireNet;
            trace->UpdateNetPath();
            break;
        }
        case Selvane::ItemPad: {
            auto* pad = static_cast<TGraphicsPadItem*>(shown);
            pad->nameFont = fontPadName;
            pad->numberFont = fontPadNum;
            pad->UpdateTextPaths();
            pad->SetMaskClearance(float(maskClearance));
            pad->SetPasteClearance(float(pasteClearance));
            break;
        }
        case Selvane::ItemVia:
            static_cast<TGraphicsViaItem*>(shown)->SetMaskClearance(float(maskClearance));
            break;
        case Selvane::ItemPackage: {
            auto* package = static_cast<TGraphicsPackageItem*>(shown);
            package->SetFontRefDes(fontRefDes);
            package->SetFontValue(fontValue);
            package->SetRefDesVisible(showRefDes);
            package->SetValueVisible(showValue);
            break;
        }
        case Selvane::ItemNetTiePcb: {
            auto* tie = static_cast<TGraphicsNetTiePcbItem*>(shown);
            if (tie->nameText) {
                tie->nameText->font = fontNetTie;
                tie->nameText->UpdatePath(true);
            }
            // Net-tie pads get only the number font; their clearances are not set here.
            for (TGraphicsPadItem* pad : {tie->pad1, tie->pad2})
                if (pad) {
                    pad->numberFont = fontPadNum;
                    pad->UpdateTextPaths();
                }
            break;
        }
        default:
            break;
        }
    }
}

void TBoard::AddPackageToScene(TGraphicsPackageItem* package)
{
    // With no workspace or no package nothing happens.
    if (!workspace || !package)
        return;
    package->SetFontRefDes(fontRefDes);
    package->SetFontValue(fontValue);
    package->SetFontPadName(fontPadName);
    package->SetFontPadNumber(fontPadNum);
    package->ToScene(workspace);
    package->SetRefDesVisible(showRefDes);
    package->SetValueVisible(showValue);
    // Each pad gets the board's mask and paste clearances as float.
    for (TGraphicsPadItem* pad : package->PadItems(false)) {
        pad->SetMaskClearance(float(maskClearance));
        pad->SetPasteClearance(float(pasteClearance));
    }
}
