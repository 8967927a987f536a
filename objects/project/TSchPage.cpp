/*
 * Keeps a schematic sheet's content in two forms: definition lines, which the `page` element reads
 * and writes, and graphics items made from those lines by TSheetDefinesReader or turned back into
 * lines by TSheetDefinesWriter, both given the project's cache library and format. Reading a page
 * element fills the lines and makes the items at once, while an editor's working copy may defer
 * making them until MakePendingItems. The open and active flags are tied so that an active sheet
 * is always open, and each change refreshes the node's icon.
 */
#include "objects/project/TSchPage.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelItem.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "objects/project/TSheetDefinesReader.h"
#include "objects/project/TSheetDefinesWriter.h"
#include "objects/project/TThemeIcon.h"

#include <QTextStream>

#include <cmath>

namespace {

QString const kindSheet = QStringLiteral("Schematic");
QString const pageClose = QStringLiteral("</page");

// The sheet's notes keep every character: unlike names, their double quotes and line breaks
// are escaped rather than replaced.
QString NotesToXml(QString const& notes)
{
    QString value = TXmlFunc::TextToXml(notes);
    value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    value.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    value.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return QStringLiteral(" notes=\"") + value + QLatin1Char('"');
}

} // namespace

TSchPage::TSchPage(TSchematic* schematic, QString const& name, QSize const& size)
    : TObject(name)
    , schematic(schematic)
    , rect(0.0, 0.0, size.width() * TXmlFunc::sceneUnitsPerMm, -(size.height() * TXmlFunc::sceneUnitsPerMm))
{
    // The node's user-role data marks it as a sheet node.
    treeItem.setData(0, Qt::UserRole, kindSheet);
    SetActive(false);
}

TSchPage::TSchPage(TSchPage const& other)
    : TObject(QString())
    , schematic(other.schematic)
    , rect(other.rect)
    , defines(other.defines)
{
    treeItem.setData(0, Qt::UserRole, kindSheet);
    treeItem.setFlags(Qt::ItemIsEnabled);
    description = other.description;
    open = other.open;
    SetActive(other.active);
    treeItem.setText(0, other.treeItem.text(0));
}

TSchPage& TSchPage::operator=(TSchPage const& other)
{
    if (this == &other)
        return *this;
    schematic = other.schematic;
    open = other.open;
    SetActive(other.active);
    treeItem.setText(0, other.treeItem.text(0));
    description = other.description;
    rect = other.rect;
    // The old items are deleted and none are copied, so the sheet holds only the other's lines
    // until items are made from them.
    DeleteItems();
    itemsPending = false;
    defines = other.defines;
    return *this;
}

TSchPage::~TSchPage()
{
    DeleteItems();
}

void TSchPage::DeleteItems()
{
    // Taking from the end means the list never holds an already deleted pointer while it empties.
    while (!items.isEmpty())
        delete items.takeLast();
}

TProject* TSchPage::Project() const
{
    return schematic ? schematic->project : nullptr;
}

int TSchPage::PageOffset() const
{
    // A step of 0, or a sheet not in the schematic's list, gives 0. For example, step 100 for the
    // third sheet gives 200.
    if (!schematic || schematic->pageOffset == 0)
        return 0;
    const int position = schematic->pages.indexOf(const_cast<TSchPage*>(this));
    return position < 0 ? 0 : position * int(schematic->pageOffset);
}

void TSchPage::SetOpen(bool on)
{
    open = on;
    if (!on)
        active = false;
    UpdateIcons();
}

void TSchPage::SetActive(bool on)
{
    active = on;
    if (on)
        open = true;
    UpdateIcons();
}

QString TSchPage::IconPath() const
{
    if (active)
        return TThemeIcon::ActivePath();
    return TThemeIcon::Path(open ? QStringLiteral("schematicOpenedItem") : QStringLiteral("schematicClosedItem"));
}

void TSchPage::UpdateIcons()
{
    treeItem.setIcon(0, QIcon(IconPath()));
}

void TSchPage::ToXml(QTextStream& stream) const
{
    // The height is held negative, so its magnitude is written, and FromXml negates it back.
    stream << "<page" << StrToXml(QStringLiteral("name"), treeItem.text(0))
           << RealToXml(QStringLiteral("w"), rect.width(), true)
           << RealToXml(QStringLiteral("h"), std::fabs(rect.height()), true);
    if (!description.isEmpty())
        stream << NotesToXml(description);
    stream << ">\n";
    stream << defines.join(QLatin1Char('\n'));
    if (!defines.isEmpty())
        stream << '\n';
    stream << "</page>\n";
}

bool TSchPage::FromXml(QString& line, QTextStream* stream)
{
    const QList<QStringRef> params = XmlParams(&line);
    treeItem.setText(0, XmlStr(params, "name"));
    description = XmlStr(params, "notes");
    rect.setWidth(XmlFloat(params, "w", true));
    rect.setHeight(-double(XmlFloat(params, "h", true)));
    // A line read grows its buffer as it goes: each is kept in a string of its own length, which
    // on a large sheet is a good part of what the sheet holds.
    QString next;
    while (stream && stream->readLineInto(&next)) {
        // Lines up to the closing tag are definition lines, and the previous items are replaced by
        // ones built from the lines read.
        if (next.startsWith(pageClose)) {
            DeleteItems();
            items = CreateItemsFromDefines();
            return true;
        }
        defines << QString(next.constData(), next.size());
    }
    // Input that ends before the closing line, or a null stream, fails with the lines read so far
    // kept.
    return false;
}

void TSchPage::SetGraphicsItems(QList<TGraphicsItem*> const& list)
{
    itemsPending = false;
    if (items != list)
        items = list;
}

void TSchPage::MakePendingItems()
{
    if (!itemsPending)
        return;
    // SetGraphicsItems clears the pending mark, so the items are built only once.
    SetGraphicsItems(CreateItemsFromDefines());
    // Made for an editor's working copy: in the fonts the sheet is shown in.
    if (schematic)
        schematic->ApplyFonts(items);
}

void TSchPage::CreateItemDefines(QList<TGraphicsItem*> const& list)
{
    // The pending mark matters only for an empty list; a non-empty list always rewrites the lines.
    if (itemsPending && list.isEmpty())
        return;
    TProject const* project = Project();
    defines = TSheetDefinesWriter(project ? project->cacheLibrary : nullptr, project ? project->format : 2).Write(list);
}

QList<TGraphicsItem*> TSchPage::CreateItemsFromDefines() const
{
    if (defines.isEmpty())
        return {};
    TProject const* project = Project();
    TSchematic const* owner = schematic;
    // The package a part's component record names; without a record the part keeps the package
    // its line read.
    auto packageOf = [owner](quint16 componentId) {
        TCmpModelItem const* record = owner && owner->cmpModel ? owner->cmpModel->CmpModelItem(componentId) : nullptr;
        return record ? record->package : QString();
    };
    // Without a project the reader gets no library and format 0, whereas the writer is given
    // format 2.
    return TSheetDefinesReader(project ? project->cacheLibrary : nullptr, project ? project->format : 0, packageOf)
        .Read(defines);
}
