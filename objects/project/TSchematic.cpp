/*
 * Keeps a project's schematic: its sheets, net classes, net and component tables, electrical
 * rules, package choices and text fonts, and reads and writes them as the schematic file. Copying
 * deep-copies sheets, classes and both tables, each copied sheet pointing back at the new
 * schematic. Reading goes line by line, handing each line by its opening text to the reader for
 * that part, several of which go on reading lines themselves. Operations that walk every sheet's
 * items first call SaveTopItemsFromWorkspace, so the open sheet matches the editor view and
 * pending sheets make their items.
 */
#include "objects/project/TSchematic.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/TDocumentSaver.h"
#include "objects/TTextDocument.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TThemeIcon.h"
#include "workspace/TWorkspace.h"

#include <QFile>
#include <QTextStream>
#include <QTreeWidget>

namespace {

QString const kindSchematics = QStringLiteral("Schematics");
// The class name the class list keeps in front; classes and nets are matched against it by exact
// string.
QString const defaultClass = TNetClass::DefaultName();

// Pin types in rule-key order: a key is the later type's letter, then the earlier one's.
char const pinTypes[] = "PIOBHCWN";
// Default level of each pair, row by row over the lower triangle (row type first).
quint8 const pairLevels[] = {
    0,                      // P
    0, 0,                   // I
    0, 0, 2,                // O
    0, 0, 1, 1,             // B
    0, 0, 0, 0, 0,          // H
    0, 0, 1, 1, 0, 0,       // C
    0, 0, 2, 1, 0, 1, 0,    // W
    2, 2, 2, 2, 2, 2, 2, 2, // N
};

// Ties one font member to its key in the project's font map and to the text used when the project
// has no such key.
struct FontKey
{
    TFont TSchematic::*font;
    char const* key;
    char const* defaultText;
};

// The nine fonts UpdateFonts fills, in this order.
FontKey const fontKeys[] = {
    {&TSchematic::fontRefDesSch, "RefDesSch", "TrueType, GOST Type B, 10, italic"},
    {&TSchematic::fontValueSch, "ValueSch", "TrueType, GOST Type B, 10, italic"},
    {&TSchematic::fontPinName, "PinName", "TrueType, GOST Type B, 7"},
    {&TSchematic::fontPinNum, "PinNum", "TrueType, GOST Type B, 6"},
    {&TSchematic::fontNetLabel, "NetLabel", "TrueType, GOST Type B, 10"},
    {&TSchematic::fontNetTieSch, "NetTieSch", "TrueType, GOST Type B, 10"},
    {&TSchematic::fontPortPower, "PortPower", "TrueType, GOST Type B, 10"},
    {&TSchematic::fontPortGround, "PortGround", "TrueType, GOST Type B, 10"},
    {&TSchematic::fontPortSignal, "PortSignal", "TrueType, GOST Type B, 10"},
};

// A null text is skipped; the path is rebuilt after the font changes so the text's shape follows
// the new font.
void SetTextFont(TGraphicsTextItem* text, TFont const& font)
{
    if (!text)
        return;
    text->font = font;
    text->UpdatePath(false);
}

} // namespace

// The name reaches TObject but the node shows "Schematic". A new schematic starts with the Default
// net class alone, empty tables and the default electrical rules.
TSchematic::TSchematic(QString const& name)
    : TObject(name)
{
    treeItem.setText(0, tr("Schematic"));
    treeItem.setData(0, Qt::UserRole, kindSchematics);
    ExpandNode();
    netClasses << new TNetClass(defaultClass);
    netModel = new TNetModel;
    cmpModel = new TCmpModel;
    rulesERC = DefaultsRulesERC();
}

// Takes the other's node text as its name. The tables are made before being filled, as
// CopyNetModel and the table assignment write into them. Sheets come from CopyPages and are
// assigned directly, not through AddPage; the view is not copied and stays null, and the editor
// flags keep their defaults.
TSchematic::TSchematic(TSchematic const& other)
    : TObject(other.treeItem.text(0))
{
    treeItem.setText(0, tr("Schematic"));
    treeItem.setData(0, Qt::UserRole, kindSchematics);
    CopyNetClasses(other);
    netModel = new TNetModel;
    CopyNetModel(other);
    cmpModel = new TCmpModel;
    *cmpModel = *other.cmpModel;
    project = other.project;
    open = other.open;
    description = other.description;
    pageOffset = other.pageOffset;
    cache = other.cache;
    pages = CopyPages(other);
    ExpandNode();
    rulesERC = other.rulesERC;
    CopyBackground(other);
}

// Self-assignment is turned away, since ClearNetClasses would otherwise empty the very list
// CopyNetClasses then reads. The copies are made before the own sheets are deleted, and SetPages
// adds them through AddPage, attaching their nodes. The view and the node's user data stay as they
// were; both editor flags are set.
TSchematic& TSchematic::operator=(TSchematic const& other)
{
    if (this == &other)
        return *this;
    const QList<TSchPage*> copies = CopyPages(other);
    DeletePages();
    project = other.project;
    open = other.open;
    cache = other.cache;
    treeItem.setText(0, other.treeItem.text(0));
    description = other.description;
    pageOffset = other.pageOffset;
    SetPages(copies);
    // Cleared first because CopyNetClasses only appends.
    ClearNetClasses();
    CopyNetClasses(other);
    CopyNetModel(other);
    *cmpModel = *other.cmpModel;
    editorFlag1 = true;
    editorFlag2 = true;
    rulesERC = other.rulesERC;
    CopyBackground(other);
    return *this;
}

// Deletes what the schematic owns: sheets, classes and both tables; project and view are not
// owned.
TSchematic::~TSchematic()
{
    for (TSchPage* page : pages)
        delete page;
    pages.clear();
    qDeleteAll(netClasses);
    delete netModel;
    delete cmpModel;
}

// Deep-copies each class in the other's order; when none is named Default, a new Default goes in
// front. Example: [A, B] becomes [Default, A, B], while [A, Default] is kept as it is, Default
// second.
void TSchematic::CopyNetClasses(TSchematic const& other)
{
    bool hasDefault = false;
    for (TNetClass* netClass : other.netClasses) {
        netClasses << new TNetClass(*netClass);
        hasDefault = hasDefault || netClass->name == defaultClass;
    }
    if (!hasDefault)
        netClasses.prepend(new TNetClass(defaultClass));
}

// Takes the other's rows and its next-net counter; netModel must already exist.
void TSchematic::CopyNetModel(TSchematic const& other)
{
    netModel->SetNetModelData(other.netModel->rows);
    netModel->nextNet = other.netModel->nextNet;
}

// Each copy points back at this schematic and gets its 1-based place in the list, cut to 8 bits;
// the returned sheets are not yet in any schematic's list.
QList<TSchPage*> TSchematic::CopyPages(TSchematic const& other)
{
    QList<TSchPage*> copies;
    for (TSchPage* page : other.pages) {
        auto* copy = new TSchPage(*page);
        copy->schematic = this;
        copy->position = quint8(copies.size() + 1);
        copies << copy;
    }
    return copies;
}

// Each sheet leaves the list before it is deleted, so the list never holds a deleted sheet.
void TSchematic::DeletePages()
{
    while (!pages.isEmpty())
        delete pages.takeFirst();
}

void TSchematic::ExpandNode()
{
    // Only when the node sits in a tree widget; a detached node is left alone.
    if (QTreeWidget* tree = treeItem.treeWidget())
        tree->expandItem(&treeItem);
}

// ---- file

bool TSchematic::ToXml(QString const& path, QString* error)
{
    // The stream overload writes the content; the saving itself and the error text are left to
    // TDocumentSaver.
    return TDocumentSaver::SaveText(path, [this](QTextStream& stream) { ToXml(stream); }, error);
}

// Sections go in a fixed order: description, classes, net table, component table, rules,
// background, cache, sheets. A class's id is its place in the list, so a Default in front gets 0.
// The cache and the rules come out in key order, as QMap keeps them.
void TSchematic::ToXml(QTextStream& stream)
{
    TTextDocument::WriteLeadingLines(stream);
    stream << "<schematic format=\"1\">\n";
    DescriptionToXml(stream);
    stream << "<classes>\n";
    for (int i = 0; i < netClasses.size(); ++i) {
        TNetClass const* netClass = netClasses.at(i);
        stream << "<class" << IntToXml(QStringLiteral("id"), i) << StrToXml(QStringLiteral("name"), netClass->name)
               << RealToXml(QStringLiteral("defwidth"), netClass->defWidth, false)
               << RealToXml(QStringLiteral("width"), netClass->width, false)
               << RealToXml(QStringLiteral("clearance"), netClass->clearance, false)
               << RealToXml(QStringLiteral("drill"), netClass->drill, false) << "/>\n";
    }
    stream << "</classes>\n";
    netModel->ToXml(stream);
    cmpModel->ToXml(stream);
    SaveRulesERCtoXml(stream);
    stream << BackgroundToXml();
    stream << "<cache>\n";
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        stream << "<cmp" << StrToXml(QStringLiteral("name"), it.key()) << StrToXml(QStringLiteral("pkg"), it.value())
               << "/>\n";
    stream << "</cache>\n";
    // The sheet numbering step is written on the opening tag, then each sheet in list order.
    stream << "<pages" << IntToXml(QStringLiteral("offset"), pageOffset) << ">\n";
    for (TSchPage* page : pages)
        page->ToXml(stream);
    stream << "</pages>\n</schematic>\n";
}

// The file is read as UTF-8; false here only when it cannot be opened, otherwise the stream
// overload decides.
bool TSchematic::FromXml(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return FromXml(stream);
}

// After the leading lines end with the "<schematic " line, each line is dispatched by its opening
// text; lines that match nothing are skipped. The space in "<class " and "<page " keeps
// "<classes>" and "<pages ..." from matching them. Only "</schematic>" gives true; reaching the
// end first gives false, with what was read kept.
bool TSchematic::FromXml(QTextStream& stream)
{
    QString line;
    if (!TTextDocument::ReadLeadingLines(stream, QStringLiteral("<schematic "), line))
        return false;
    // Shared by every class line, so only the first Default in the file replaces the one already
    // held.
    bool defaultRead = false;
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("<description>"))) {
            if (!DescriptionFromXml(line, &stream))
                return false;
        } else if (line.startsWith(QLatin1String("<class "))) {
            ReadClass(line, defaultRead);
        } else if (line.startsWith(QLatin1String("<netmodel"))) {
            netModel->FromXml(line, &stream);
        } else if (line.startsWith(QLatin1String("<cmpmodel"))) {
            cmpModel->FromXml(line, &stream);
        } else if (line.startsWith(QLatin1String("<erc>"))) {
            LoadRulesERCfromXml(&stream);
        } else if (line.startsWith(QLatin1String("<background"))) {
            BackgroundFromXml(line);
        } else if (line.startsWith(QLatin1String("<cache"))) {
            ReadCache(stream);
        } else if (line.startsWith(QLatin1String("<pages "))) {
            // The value is cut to 16 bits.
            pageOffset = quint16(IntFromXml(line, QStringLiteral("offset")));
        } else if (line.startsWith(QLatin1String("<page "))) {
            // The sheet is added before it reads its lines, so it already sits in the list and
            // under this node while reading.
            auto* page = new TSchPage(this, QString(), QSize(0, 0));
            AddPage(page);
            page->FromXml(line, &stream);
        } else if (line.startsWith(QLatin1String("</schematic>"))) {
            return true;
        }
    }
    return false;
}

// The file's "Default" class takes the place of the one a new schematic holds, so that a
// schematic keeps exactly one, in front; later "Default" lines are dropped.
void TSchematic::ReadClass(QString& line, bool& defaultRead)
{
    const QList<QStringRef> params = XmlParams(&line);
    const QString name = XmlStr(params, "name");
    // A class line without a name is dropped.
    if (name.isEmpty())
        return;
    auto* netClass = new TNetClass(name);
    netClass->defWidth = XmlFloat(params, "defwidth", false);
    netClass->width = XmlFloat(params, "width", false);
    netClass->clearance = XmlFloat(params, "clearance", false);
    netClass->drill = XmlFloat(params, "drill", false);
    if (name != defaultClass) {
        netClasses << netClass;
        return;
    }
    if (defaultRead) {
        delete netClass;
        return;
    }
    defaultRead = true;
    // The i-- makes the loop look again at the index takeAt just filled: with [Default, A],
    // Default goes, i becomes -1, then 0 checks A.
    for (int i = 0; i < netClasses.size(); ++i)
        if (netClasses.at(i)->name == defaultClass)
            delete netClasses.takeAt(i--);
    netClasses.prepend(netClass);
}

// Package choices are kept only for components the project's library cache holds; a schematic
// read without a project has nothing to check them against and keeps every named entry.
void TSchematic::ReadCache(QTextStream& stream)
{
    TLibrary const* library = project ? project->cacheLibrary : nullptr;
    while (!stream.atEnd()) {
        QString line = stream.readLine();
        // Ends at the closing tag, which is consumed; lines other than component lines are
        // skipped.
        if (line.startsWith(QLatin1String("</cache")))
            return;
        if (!line.startsWith(QLatin1String("<cmp ")))
            continue;
        const QList<QStringRef> params = XmlParams(&line);
        const QString name = XmlStr(params, "name");
        // Nameless entries are dropped; a name met twice keeps the later package, as insert
        // overwrites.
        if (name.isEmpty() || (project && !library->FindComponent(name)))
            continue;
        cache.insert(name, XmlStr(params, "pkg"));
    }
}

// ---- electrical rules

QMap<QString, quint8> TSchematic::DefaultsRulesERC()
{
    QMap<QString, quint8> rules;
    int n = 0;
    // Row by row over the lower triangle, n running from 0 to 35 through all 36 levels. Row 2
    // starts at n = 3, so "OP" gets level 0, "OI" 0 and "OO" 2, the row type's letter first.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column <= row; ++column)
            rules.insert(QString(QLatin1Char(pinTypes[row])) + QLatin1Char(pinTypes[column]), pairLevels[n++]);
    // Five three-letter rules outside the pair table, with fixed levels, for 41 keys in all.
    rules.insert(QStringLiteral("PTC"), 1);
    rules.insert(QStringLiteral("UCB"), 1);
    rules.insert(QStringLiteral("UCN"), 1);
    rules.insert(QStringLiteral("UCP"), 0);
    rules.insert(QStringLiteral("OPN"), 1);
    return rules;
}

void TSchematic::SaveRulesERCtoXml(QTextStream& stream) const
{
    stream << "<erc>\n";
    for (auto it = rulesERC.cbegin(); it != rulesERC.cend(); ++it)
        stream << "<rule" << StrToXml(QStringLiteral("param"), it.key()) << IntToXml(QStringLiteral("value"), it.value())
               << "/>\n";
    stream << "</erc>\n";
}

// The line that ends the rules is read and dropped. Rules keep the values they had (the defaults
// for a new schematic) unless a line names them; a nameless rule or a level outside 0 to 2 is
// skipped. A null stream reads nothing.
void TSchematic::LoadRulesERCfromXml(QTextStream* stream)
{
    while (stream && !stream->atEnd()) {
        QString line = stream->readLine();
        if (!line.startsWith(QLatin1String("<rule")))
            return;
        const QString param = StrFromXml(line, QStringLiteral("param"));
        if (param.isEmpty())
            continue;
        const int level = IntFromXml(line, QStringLiteral("value"));
        if (level >= 0 && level <= 2)
            rulesERC.insert(param, quint8(level));
    }
}

// ---- sheets

void TSchematic::AddPage(TSchPage* page)
{
    // A null sheet is ignored. The schematic node is expanded when it sits in a tree and is
    // collapsed; the sheet's back pointer and position are not set here.
    if (!page)
        return;
    pages << page;
    treeItem.addChild(&page->treeItem);
    if (QTreeWidget* tree = treeItem.treeWidget())
        if (!treeItem.isExpanded())
            tree->expandItem(&treeItem);
    page->UpdateIcons();
}

// The current sheets are deleted first, so the list must not hold any of them.
void TSchematic::SetPages(QList<TSchPage*> const& list)
{
    DeletePages();
    for (TSchPage* page : list)
        AddPage(page);
}

// A sheet is deleted only after it is found and removed from the list; a foreign or null sheet is
// left alone.
bool TSchematic::DeleteSchPage(TSchPage* page)
{
    if (!page || !pages.removeOne(page))
        return false;
    delete page;
    return true;
}

TSchPage* TSchematic::SchPage(QString const& name) const
{
    // Matches the sheet node's text exactly, first sheet first.
    for (TSchPage* page : pages)
        if (page->treeItem.text(0) == name)
            return page;
    return nullptr;
}

TSchPage* TSchematic::CurrentPage() const
{
    for (TSchPage* page : pages)
        if (page->open)
            return page;
    return nullptr;
}

int TSchematic::CurrentPageNumber() const
{
    TSchPage* page = CurrentPage();
    // Example: with three sheets and the second open, this gives 2.
    return page ? pages.indexOf(page) + 1 : 0;
}

void TSchematic::RenamePage(QString const& oldName, QString const& newName)
{
    if (TSchPage* page = SchPage(oldName))
        page->treeItem.setText(0, newName);
    // Every record, also when no sheet had the name: a second sheet of that name keeps it, and
    // the records cannot tell which of the two they stand on.
    cmpModel->RenamePage(oldName, newName);
}

QString TSchematic::SetPartPage(quint16 id, quint8 level, QString const& page)
{
    return cmpModel->SetPartPage(id, level, page);
}

// ---- net classes

bool TSchematic::IsExistNetClass(QString const& name) const
{
    for (TNetClass const* netClass : netClasses)
        if (netClass->name == name)
            return true;
    return false;
}

QStringList TSchematic::NetClassNames() const
{
    QStringList names;
    for (TNetClass const* netClass : netClasses)
        names << netClass->name;
    return names;
}

TNetClass* TSchematic::NetClass(QString const& net) const
{
    // The net table gives the class name; an empty name, or one no class here carries, gives null.
    const QString name = netModel->NetClass(net);
    if (name.isEmpty())
        return nullptr;
    for (TNetClass* netClass : netClasses)
        if (netClass->name == name)
            return netClass;
    return nullptr;
}

QString TSchematic::NetClassName(QString const& net) const
{
    TNetClass const* netClass = NetClass(net);
    return netClass ? netClass->name : QString();
}

// Deletes every class, Default included, so the list stays empty until a class is added again.
void TSchematic::ClearNetClasses()
{
    while (!netClasses.isEmpty())
        delete netClasses.takeLast();
}

void TSchematic::AddNetClass(TNetClass* netClass)
{
    // A null class is ignored. Names are not checked against the list, so a class whose name is
    // already there is added beside it.
    if (!netClass)
        return;
    if (netClass->name == defaultClass)
        netClasses.prepend(netClass);
    else
        netClasses << netClass;
}

// ---- items

TSchematic* TSchematic::CreateWorkingCopy() const
{
    // A full copy through the copy constructor; each of its sheets is then marked to make its
    // items later.
    auto* copy = new TSchematic(*this);
    for (TSchPage* page : copy->pages)
        page->SetItemsPending(true);
    return copy;
}

void TSchematic::SaveTopItemsFromWorkspace()
{
    // The open sheet is taken from the view before pending sheets are made, so its items come from
    // what the editor shows.
    TakeViewItems();
    for (TSchPage* page : qAsConst(pages))
        page->MakePendingItems();
}

// Only top-level items are taken, so child items stay with their parents; items that are not
// TGraphicsItem, and temporary or inner ones, are left out. The list replaces the open sheet's
// items.
void TSchematic::TakeViewItems()
{
    TSchPage* page = CurrentPage();
    if (!view || !page)
        return;
    QList<TGraphicsItem*> list;
    for (QGraphicsItem* item : view->items()) {
        if (item->parentItem())
            continue;
        auto* graphicsItem = dynamic_cast<TGraphicsItem*>(item);
        if (graphicsItem && !graphicsItem->IsFlag(TGraphicsItem::FlagTemp)
            && !graphicsItem->IsFlag(TGraphicsItem::FlagInner))
            list << graphicsItem;
    }
    page->SetGraphicsItems(list);
}

// ---- nets

void TSchematic::UpdateNetModel()
{
    // Makes sure every sheet's items exist and the open one matches the view before wires are
    // walked.
    SaveTopItemsFromWorkspace();
    QStringList wireNets;
    // Collects each distinct net that a wire carries; buses, ports and labels are not counted, and
    // wires on no net are skipped.
    for (TSchPage const* page : qAsConst(pages))
        for (TGraphicsItem const* item : page->items)
            if (item->type() == Selvane::ItemNet) {
                const QString net = item->Net();
                if (!net.isEmpty() && !wireNets.contains(net))
                    wireNets << net;
            }
    // Wire nets found in the table are struck from this list; the others are new and get the
    // Default class, and whatever is left is deleted. Example: table {A, B} with wires on {B, C}:
    // C is added, A deleted, B untouched.
    QStringList unused = netModel->NetNames();
    for (QString const& net : qAsConst(wireNets))
        if (!unused.removeOne(net))
            netModel->AddNet(net, defaultClass, QString(), QString(), 0);
    for (QString const& net : qAsConst(unused))
        netModel->DeleteNet(net);
}

void TSchematic::SetNetColor(QString const& net, QColor const& color)
{
    // The table is set even for an empty net name, before the early return below.
    netModel->SetColorSch(net, color);
    SaveTopItemsFromWorkspace();
    // Items on no net at all (texts, frames, free pins) are no net's items.
    if (net.isEmpty())
        return;
    // Only items whose net equals the given one change.
    auto recolour = [&](TGraphicsItem* item) {
        if (item && item->Net() == net)
            item->SetAltColor(color);
    };
    for (TSchPage const* page : qAsConst(pages))
        for (TGraphicsItem* item : page->items) {
            switch (item->type()) {
            // A part is not recoloured itself, only its pins.
            case Selvane::ItemPart:
                for (TGraphicsPinItem* pin : static_cast<TGraphicsPartItem*>(item)->PinItems())
                    recolour(pin);
                break;
            case Selvane::ItemPort:
                // A port keeps its own colour.
                break;
            case Selvane::ItemNetTieSch: {
                auto* tie = static_cast<TGraphicsNetTieSchItem*>(item);
                recolour(tie->pin1);
                recolour(tie->pin2);
                break;
            }
            // Wires, junctions, labels and any other type are recoloured by their own net.
            default:
                recolour(item);
                break;
            }
        }
}

// The old net is taken from the section before its fragment moves. Every fragment item gets the
// new net and its table colour, and a wire's labels take the colour too. A pin's parent decides
// the rest: a part or net tie adds its id, a port takes the net as its name. Any wire still on the
// old net afterwards keeps that net in the table.
QVector<QVariant> TSchematic::ChangeFragmentNet(TGraphicsSectionItem* section, QString const& net,
                                                QList<quint16>& ids)
{
    // A null section changes nothing and gives an empty vector.
    if (!section)
        return QVector<QVariant>();
    const QString oldNet = section->Net();
    // An unknown net is added with the Default class, so it has a row to take its colour from.
    if (!netModel->HasNet(net))
        netModel->AddNet(net, defaultClass, QString(), QString(), 0);
    const QColor colour = netModel->ColorSch(netModel->NetRow(net));
    // Ids of 0 and ones already listed are not added; the list is not cleared, so the caller's ids
    // are kept.
    auto addId = [&ids](quint16 id) {
        if (id != 0 && !ids.contains(id))
            ids << id;
    };
    for (TGraphicsItem* item : section->Fragment()) {
        item->SetNet(net);
        item->SetAltColor(colour);
        if (item->type() == Selvane::ItemNet) {
            for (TGraphicsNetLabelItem* label : static_cast<TGraphicsNetItem*>(item)->netLabels)
                label->SetAltColor(colour);
            continue;
        }
        QGraphicsItem* parent = item->type() == Selvane::ItemPin ? item->parentItem() : nullptr;
        if (!parent)
            continue;
        if (parent->type() == Selvane::ItemPart)
            addId(static_cast<TGraphicsPartItem*>(parent)->componentId);
        else if (parent->type() == Selvane::ItemPort)
            static_cast<TGraphicsPortItem*>(parent)->SetName(net);
        else if (parent->type() == Selvane::ItemNetTieSch)
            addId(quint16(static_cast<TGraphicsNetTieSchItem*>(parent)->cid));
    }
    // Refreshes the sheets' items so the scan sees the open sheet as it now stands. Example:
    // moving a wire's fragment to the net it already has finds its own wires still on that name,
    // so nothing is deleted.
    SaveTopItemsFromWorkspace();
    for (TSchPage const* page : qAsConst(pages))
        for (TGraphicsItem const* item : page->items)
            if (item->type() == Selvane::ItemNet && item->Net() == oldNet)
                return QVector<QVariant>();
    return netModel->DeleteNet(oldNet);
}

QList<TGraphicsPartItem*> TSchematic::PartItems(quint16 id)
{
    // Walks every sheet after making all items; only part items on the part layer count, and id 0
    // takes them all.
    SaveTopItemsFromWorkspace();
    QList<TGraphicsPartItem*> parts;
    for (TSchPage* page : pages)
        for (TGraphicsItem* item : page->items)
            if (item->layer == Selvane::SchPart && item->type() == Selvane::ItemPart) {
                auto* part = static_cast<TGraphicsPartItem*>(item);
                if (id == 0 || part->componentId == id)
                    parts << part;
            }
    return parts;
}

void TSchematic::UpdateFonts()
{
    // Each font comes from the project's map when a project is attached and has the key, otherwise
    // from its default text.
    for (FontKey const& entry : fontKeys) {
        const QString key = QLatin1String(entry.key);
        if (project && project->fonts.contains(key))
            (this->*entry.font).fromString(project->fonts.value(key));
        else
            (this->*entry.font).fromString(QLatin1String(entry.defaultText));
    }
    // Without a view only the font members change; no item is touched.
    if (!view)
        return;
    // A sheet whose items are still to be made gets the fonts when they are made, so that
    // showing one sheet does not make the items of all.
    TakeViewItems();
    for (TSchPage* page : qAsConst(pages))
        if (!page->ItemsPending())
            ApplyFonts(page->items);
}

void TSchematic::ApplyFonts(QList<TGraphicsItem*> const& items) const
{
    // Fonts are assigned by value from the members as they stand; item types not listed are left
    // as they are.
    for (TGraphicsItem* item : items) {
        switch (item->type()) {
        case Selvane::ItemPart: {
            auto* part = static_cast<TGraphicsPartItem*>(item);
            part->SetFontRefDes(fontRefDesSch);
            part->SetFontValue(fontValueSch);
            part->SetPinFonts(fontPinName, fontPinNum);
            break;
        }
        case Selvane::ItemNetLabel: {
            auto* label = static_cast<TGraphicsNetLabelItem*>(item);
            label->font = fontNetLabel;
            label->UpdatePath(false);
            break;
        }
        case Selvane::ItemNetTieSch: {
            auto* tie = static_cast<TGraphicsNetTieSchItem*>(item);
            // The name text goes through SetTextFont, which skips a null text; null pins are
            // skipped as well.
            SetTextFont(tie->nameText, fontNetTieSch);
            for (TGraphicsPinItem* pin : {tie->pin1, tie->pin2})
                if (pin)
                    pin->SetNumberFont(fontPinNum);
            break;
        }
        case Selvane::ItemPort: {
            // One font per family: supplies, grounds and the ports of signals.
            auto* port = static_cast<TGraphicsPortItem*>(item);
            const int family = port->PortType();
            SetTextFont(port->nameText, family == TGraphicsPortItem::FamilySupply   ? fontPortPower
                                        : family == TGraphicsPortItem::FamilyGround ? fontPortGround
                                                                                    : fontPortSignal);
            break;
        }
        default:
            break;
        }
    }
}

QString TSchematic::IconPath() const
{
    return TThemeIcon::Path(QStringLiteral("schematicsItem"));
}

void TSchematic::UpdateIcons()
{
    // The schematic node's icon first, then each sheet refreshes its own.
    treeItem.setIcon(0, QIcon(IconPath()));
    for (TSchPage* page : pages)
        page->UpdateIcons();
}
