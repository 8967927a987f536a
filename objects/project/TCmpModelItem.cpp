/*
 * Builds the component table as a tree of records, where each record owns its part records and
 * deletes them when it is destroyed or copied over. refDes is always derived from prefix and
 * number, and each part takes the next level, as in "DD12.1". The level accessors reach the record
 * itself at 0 or its n-th part. ToXml and FromXml write and read one "cmi" line per record. A part
 * works out its designator from its parent, so it must be appended to that parent before its line
 * is read.
 */
#include "objects/project/TCmpModelItem.h"

#include "graphics/base/TXmlFunc.h"

#include <QDebug>
#include <QTextStream>

#include <limits>

namespace {

const QString pageSeparator = QStringLiteral(", ");
// Line feeds of a description are written as this mark, so that each record stays on one line.
const QString lineFeedMark = QStringLiteral("^^");

// An attribute's integer when it lies between 1 and the largest value of the field, else 0: a
// number too large for the field is not taken in part.
template <typename Field>
Field PositiveFromXml(QList<QStringRef> const& params, char const* name)
{
    // For unsigned char, 300 and -5 both give 0, the same as an absent attribute.
    const int value = TXmlFunc::XmlInt(params, name);
    return value > 0 && value <= std::numeric_limits<Field>::max() ? Field(value) : Field(0);
}

QString RenamedPages(QString const& pages, QString const& oldName, QString const& newName)
{
    // "A" renamed to "B" gives "B"; "A, C" gives "B, C"; a single other name, or an empty text,
    // comes back unchanged.
    if (pages == oldName)
        return newName;
    QStringList list = pages.split(pageSeparator);
    if (list.size() < 2)
        return pages;
    for (QString& entry : list)
        if (entry == oldName)
            entry = newName;
    return list.join(pageSeparator);
}

} // namespace

TCmpModelItem::TCmpModelItem(TCmpModelItem* parent)
    : parent(parent)
{
}

TCmpModelItem::~TCmpModelItem()
{
    DeleteChildItems();
}

TCmpModelItem& TCmpModelItem::operator=(TCmpModelItem const& other)
{
    if (this == &other)
        return *this;
    id = other.id;
    component = other.component;
    package = other.package;
    refDes = other.refDes;
    prefix = other.prefix;
    number = other.number;
    value = other.value;
    bom = other.bom;
    note = other.note;
    description = other.description;
    page = other.page;
    swapLevel = other.swapLevel;
    sp = other.sp;
    count = other.count;
    // The old parts are deleted before copying, so the record ends with exactly the other's parts.
    DeleteChildItems();
    for (TCmpModelItem const* part : other.children)
        *appendChild(new TCmpModelItem(this)) = *part;
    return *this;
}

TCmpModelItem* TCmpModelItem::appendChild(TCmpModelItem* part)
{
    part->parent = this;
    children.append(part);
    return part;
}

int TCmpModelItem::row() const
{
    // indexOf gives -1 when the parent does not list this record.
    return parent ? parent->children.indexOf(const_cast<TCmpModelItem*>(this)) : 0;
}

TCmpModelItem* TCmpModelItem::Level(unsigned char level) const
{
    if (level == 0)
        return const_cast<TCmpModelItem*>(this);
    // Level 1 is children[0]; value() gives null past the end instead of failing.
    return children.value(level - 1, nullptr);
}

QString TCmpModelItem::RefDes(unsigned char level) const
{
    TCmpModelItem const* record = Level(level);
    return record ? record->refDes : QString();
}

QString TCmpModelItem::Page(unsigned char level) const
{
    TCmpModelItem const* record = Level(level);
    return record ? record->page : QString();
}

unsigned char TCmpModelItem::SwapLevel(unsigned char level) const
{
    TCmpModelItem const* record = Level(level);
    return record ? record->swapLevel : 0;
}

void TCmpModelItem::SetPage(QString const& text, unsigned char level)
{
    if (TCmpModelItem* record = Level(level))
        record->page = text;
}

void TCmpModelItem::SetRefDes(QString const& newPrefix, unsigned short newNumber, unsigned char level)
{
    prefix = newPrefix;
    number = newNumber;
    // Prefix "DD" with number 12 at level 2 gives "DD12.2"; with number 0 it gives "DD?".
    refDes = prefix + (number == 0 ? QStringLiteral("?") : QString::number(number));
    if (level != 0)
        refDes += QLatin1Char('.') + QString::number(level);
    // Parts take the levels after this record's own, so a component's parts become 1, 2, 3 and
    // keep prefix and number.
    int partLevel = level;
    for (TCmpModelItem* part : qAsConst(children))
        part->SetRefDes(prefix, number, static_cast<unsigned char>(++partLevel));
}

bool TCmpModelItem::SetRefDes(QString const& text)
{
    QString typed = text.trimmed();
    if (typed.isEmpty())
        return false;
    // "R?" becomes "R0", whose number 0 is rejected below, so the text gives no number and the
    // record keeps its old one.
    if (typed.endsWith(QLatin1Char('?')))
        typed[typed.size() - 1] = QLatin1Char('0');
    // The first digit after the first character from which the rest is a whole number splits the
    // text; "DD1.1" splits before its last digit, "R1A" nowhere.
    for (int i = 1; i < typed.size(); ++i) {
        if (!typed.at(i).isDigit())
            continue;
        bool ok = false;
        // For "DD12", i = 2 yields 12, so the prefix is "DD"; a tail such as "1.1" fails to parse
        // and the search moves on.
        const qulonglong typedNumber = typed.midRef(i).toULongLong(&ok, 10);
        if (!ok || typedNumber == 0 || typedNumber > std::numeric_limits<unsigned short>::max())
            continue;
        prefix = typed.left(i);
        number = static_cast<unsigned short>(typedNumber);
        break;
    }
    // When no split was found, number is still the record's earlier value, so a record that never
    // had a number fails here.
    if (number == 0)
        return false;
    // Redoes the whole tree at level 0, so the parts follow the new designator.
    SetRefDes(prefix, number, 0);
    return true;
}

void TCmpModelItem::RenamePage(QString const& oldName, QString const& newName)
{
    // An empty page means "not placed", never a sheet of that name.
    if (oldName.isEmpty())
        return;
    page = RenamedPages(page, oldName, newName);
    // The parts are renamed too, because the component's page only joins copies of their sheet
    // names.
    for (TCmpModelItem* part : qAsConst(children))
        part->page = RenamedPages(part->page, oldName, newName);
}

void TCmpModelItem::DeleteChildItems()
{
    // Each child is taken out of the list before it is deleted, and its destructor then deletes
    // its own parts.
    while (!children.isEmpty())
        delete children.takeLast();
}

void TCmpModelItem::ToXml(QTextStream& stream)
{
    // Parts do not write "rs" and "rn", because reading rebuilds them from the parent.
    stream << (parent ? "  <cmi" : "<cmi");
    if (id != 0)
        stream << TXmlFunc::IntToXml(QStringLiteral("id"), id);
    if (!component.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("cmp"), component);
    if (!package.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("pkg"), package);
    if (!parent) {
        if (!prefix.isEmpty())
            stream << TXmlFunc::StrToXml(QStringLiteral("rs"), prefix);
        if (number != 0)
            stream << TXmlFunc::IntToXml(QStringLiteral("rn"), number);
    }
    if (!value.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("vl"), value);
    if (!bom.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("bom"), bom);
    if (!note.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("note"), note);
    if (!description.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("ds"), QString(description).replace(QLatin1Char('\n'), lineFeedMark));
    if (!page.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("pg"), page);
    if (swapLevel != 0)
        stream << TXmlFunc::IntToXml(QStringLiteral("sw"), swapLevel);
    if (sp)
        stream << TXmlFunc::StrToXml(QStringLiteral("sp"), QStringLiteral("y"));
    if (!count.isEmpty())
        stream << TXmlFunc::StrToXml(QStringLiteral("cn"), count);
    stream << "/>\n";
}

bool TCmpModelItem::FromXml(QString& line, QTextStream*)
{
    const QList<QStringRef> params = TXmlFunc::XmlParams(&line);
    // An absent or out-of-range id leaves the current id in place; only a nonzero out-of-range
    // value is reported.
    if (const unsigned short readId = PositiveFromXml<unsigned short>(params, "id"))
        id = readId;
    else if (const int raw = TXmlFunc::XmlInt(params, "id"); raw != 0)
        qWarning().noquote() << "Component id out of range, not taken:" << raw;
    component = TXmlFunc::XmlStr(params, "cmp");
    package = TXmlFunc::XmlStr(params, "pkg");
    if (parent)
        SetRefDes(parent->prefix, parent->number, static_cast<unsigned char>(parent->children.size()));
    else
        SetRefDes(TXmlFunc::XmlStr(params, "rs"), PositiveFromXml<unsigned short>(params, "rn"), 0);
    value = TXmlFunc::XmlStr(params, "vl");
    bom = TXmlFunc::XmlStr(params, "bom");
    note = TXmlFunc::XmlStr(params, "note");
    description = TXmlFunc::XmlStr(params, "ds").replace(lineFeedMark, QStringLiteral("\n"));
    page = TXmlFunc::XmlStr(params, "pg");
    // A zero or out-of-range swap level leaves the current one.
    if (const unsigned char level = PositiveFromXml<unsigned char>(params, "sw"))
        swapLevel = level;
    sp = TXmlFunc::XmlStrRef(params, "sp") == QLatin1String("y");
    count = TXmlFunc::XmlStr(params, "cn");
    return true;
}

bool CmpItemLessThan(TCmpModelItem* a, TCmpModelItem* b)
{
    if (!a || !b)
        return false;
    // "c5" against "C12" gives equal prefixes, so 5 < 12 decides; "R1" sorts after "C9" whatever
    // the numbers.
    const int order = QString::compare(a->prefix, b->prefix, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    return a->number < b->number;
}
