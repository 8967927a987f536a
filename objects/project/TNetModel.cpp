/*
 * Each net is a row of six QVariants whose position 0 stays empty, and column c of the view shows
 * position c. Of the three columns only the name and the class are visible. Look-ups scan the rows
 * by name. Changes a view can see send insert, remove, reset or dataChanged notifications, while
 * the colour and priority setters write without any. ToXml leaves out the default class and
 * priority, and FromXml puts them back, so a net read from the file again gets the same class.
 */
#include "objects/project/TNetModel.h"

#include "objects/project/TNetClass.h"

#include <QTextStream>

namespace {

const QString defaultClass = TNetClass::DefaultName();
// The priority text of a net that has none; ToXml leaves it out.
const QString noPriority = QStringLiteral("0");

// The class column is the one place where a net is edited in the list.
constexpr int editableColumn = TNetModel::PosClass;

// An empty or unparsable name leaves the colour invalid, which callers take to mean no colour.
QColor ColorOf(QVariant const& name)
{
    QColor color;
    const QString text = name.toString();
    if (!text.isEmpty())
        color.setNamedColor(text);
    return color;
}

QString ColorName(QColor const& color)
{
    // An invalid colour is stored as an empty text, which ToXml then leaves out.
    return color.isValid() ? color.name() : QString();
}

} // namespace

TNetModel::TNetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int TNetModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int TNetModel::columnCount(QModelIndex const& parent) const
{
    // Column 0 shows the empty position 0, column 1 the name and column 2 the class; colours and
    // priority have no column.
    return parent.isValid() ? 0 : 3;
}

QVariant TNetModel::data(QModelIndex const& index, int role) const
{
    // Rejects indexes of other models, such as a proxy's, whose row numbers would not match these
    // rows.
    if (!index.isValid() || index.model() != this || index.row() >= rows.size())
        return QVariant();
    QVector<QVariant> const& row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // value() gives a null QVariant past a row's end, so a short row shows an empty cell.
        return row.value(index.column()).toString();
    case Qt::ForegroundRole:
        if (index.column() == PosClass) {
            const QString netClass = row.value(PosClass).toString();
            // A net in the default class, or with no class, is drawn grey; other classes keep the
            // view's colour.
            if (netClass.isEmpty() || netClass == defaultClass)
                return QColor(Qt::gray);
        }
        return QVariant();
    default:
        return QVariant();
    }
}

bool TNetModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.model() != this || index.row() >= rows.size()
        || index.column() != editableColumn)
        return false;
    rows[index.row()][index.column()] = value;
    emit dataChanged(index, index);
    return true;
}

QVariant TNetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Vertical headers show the row number, counted from 0.
    if (orientation == Qt::Vertical)
        return section;
    if (section == PosName)
        return tr("Net name");
    if (section == PosClass)
        return tr("Net class");
    // Column 0 has no header text.
    return QVariant();
}

Qt::ItemFlags TNetModel::flags(QModelIndex const& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Only the class column is marked editable, matching what setData accepts.
    if (index.isValid() && index.column() == editableColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

bool TNetModel::HasNet(QString const& net) const
{
    return NetRow(net) >= 0;
}

int TNetModel::NetRow(QString const& net) const
{
    // A linear scan where the first match wins, so a later row of the same name is never found by
    // name.
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).value(PosName).toString() == net)
            return row;
    return -1;
}

QString TNetModel::NetClass(QString const& net) const
{
    const int row = NetRow(net);
    return row < 0 ? QString() : rows.at(row).value(PosClass).toString();
}

QString TNetModel::Priority(QString const& net) const
{
    const int row = NetRow(net);
    // An unknown net reports "0", the same value FromXml gives a net read without a priority.
    return row < 0 ? noPriority : rows.at(row).value(PosPriority).toString();
}

QColor TNetModel::ColorSch(int row) const
{
    return row >= 0 && row < rows.size() ? ColorOf(rows.at(row).value(PosColorSch)) : QColor();
}

QColor TNetModel::ColorPcb(int row) const
{
    return row >= 0 && row < rows.size() ? ColorOf(rows.at(row).value(PosColorPcb)) : QColor();
}

QStringList TNetModel::NetNames() const
{
    QStringList names;
    // Names keep the order in which they first appear.
    for (QVector<QVariant> const& row : rows) {
        const QString name = row.value(PosName).toString();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

QVector<QVariant> TNetModel::NetData(int row) const
{
    QVector<QVariant> values;
    if (row < 0 || row >= rows.size())
        return values;
    // Copies positions 1 to 5 and drops position 0, so the result always holds five values; a
    // short row pads with null QVariants.
    for (int position = PosName; position < RowSize; ++position)
        values << rows.at(row).value(position);
    return values;
}

int TNetModel::AddNet(QString const& net, QString const& netClass, QString const& colorSch,
                      QString const& colorPcb, unsigned int prio)
{
    // Builds the five-value form and passes it to the vector overload, which adds position 0. On
    // an empty table this returns 0.
    AddNet(QVector<QVariant>{net, netClass, colorSch, colorPcb, prio});
    return rows.size() - 1;
}

void TNetModel::AddNet(QVector<QVariant> const& values)
{
    // Only RowSize - 1 = 5 values are accepted, the form NetData returns; any other size is
    // dropped without notice.
    if (values.size() != RowSize - 1)
        return;
    const int row = rows.size();
    beginInsertRows(QModelIndex(), row, row);
    // A leading null QVariant restores position 0, so the stored row has six values again.
    rows << (QVector<QVariant>{QVariant()} + values);
    endInsertRows();
}

void TNetModel::SetNetModelData(QVector<QVector<QVariant>> const& newRows)
{
    beginResetModel();
    rows = newRows;
    endResetModel();
}

void TNetModel::Clear()
{
    SetNetModelData({});
}

void TNetModel::SetValue(QString const& net, int position, QVariant const& value)
{
    const int row = NetRow(net);
    if (row < 0)
        return;
    QVector<QVariant>& values = rows[row];
    // A short row is padded to six values before the write, so the position always exists.
    if (values.size() < RowSize)
        values.resize(RowSize);
    values[position] = value;
}

void TNetModel::SetColorSch(QString const& net, QColor const& color)
{
    SetValue(net, PosColorSch, ColorName(color));
}

void TNetModel::SetColorPcb(QString const& net, QColor const& color)
{
    SetValue(net, PosColorPcb, ColorName(color));
}

void TNetModel::SetPriority(QString const& net, QString const& prio)
{
    SetValue(net, PosPriority, prio);
}

void TNetModel::SetShownValue(int row, int position, QVariant const& value)
{
    // index() is invalid for a row out of range or a column of 3 or more. This guards rows[row]
    // and lets only the shown positions 0 to 2 through, such as PosName (1) and PosClass (2).
    const QModelIndex cell = index(row, position);
    if (!cell.isValid())
        return;
    QVector<QVariant>& values = rows[row];
    if (values.size() < RowSize)
        values.resize(RowSize);
    values[position] = value;
    emit dataChanged(cell, cell);
}

bool TNetModel::SetNetClass(QString const& net, QString const& netClass)
{
    const int row = NetRow(net);
    if (row < 0)
        return false;
    SetShownValue(row, PosClass, netClass);
    return true;
}

void TNetModel::RenameNet(QString const& oldName, QString const& newName)
{
    const int row = NetRow(oldName);
    if (row >= 0)
        SetShownValue(row, PosName, newName);
}

QVector<QVariant> TNetModel::DeleteNet(QString const& net)
{
    const int row = NetRow(net);
    return row < 0 ? QVector<QVariant>() : DeleteNet(row);
}

QVector<QVariant> TNetModel::DeleteNet(int row)
{
    // NetData is empty only for a row out of range, so it also serves as the range check. Its five
    // values are what AddNet takes back.
    const QVector<QVariant> values = NetData(row);
    if (values.isEmpty())
        return values;
    beginRemoveRows(QModelIndex(), row, row);
    rows.removeAt(row);
    endRemoveRows();
    return values;
}

void TNetModel::ToXml(QTextStream& stream)
{
    // nextnet goes on the opening tag because FromXml reads it from that first line.
    stream << "<netmodel" << StrToXml(QStringLiteral("nextnet"), QString::number(nextNet)) << ">\n";
    for (QVector<QVariant> const& row : qAsConst(rows)) {
        stream << "<net" << StrToXml(QStringLiteral("name"), row.value(PosName).toString());
        const QString netClass = row.value(PosClass).toString();
        // The default class is left out; FromXml puts it back for a net without one.
        if (netClass != defaultClass)
            stream << StrToXml(QStringLiteral("class"), netClass);
        const QString colorSch = row.value(PosColorSch).toString();
        if (!colorSch.isEmpty())
            stream << StrToXml(QStringLiteral("colorsch"), colorSch);
        const QString colorPcb = row.value(PosColorPcb).toString();
        if (!colorPcb.isEmpty())
            stream << StrToXml(QStringLiteral("colorpcb"), colorPcb);
        const QString prio = row.value(PosPriority).toString();
        // An empty priority and "0" are both left out; either one is read back as "0".
        if (!prio.isEmpty() && prio != noPriority)
            stream << StrToXml(QStringLiteral("prio"), prio);
        stream << "/>\n";
    }
    stream << "</netmodel>\n";
}

bool TNetModel::FromXml(QString& line, QTextStream* stream)
{
    // The number is unsigned, so it is read as such; 0, a missing or a bad value keeps the old one.
    bool ok = false;
    const quint32 next = XmlStrRef(XmlParams(&line), "nextnet").toUInt(&ok, 10);
    if (ok && next > 0)
        nextNet = next;
    // Without a stream, only the opening line is read and the rows stay as they are.
    if (!stream)
        return true;
    // Views see one reset rather than rows appearing behind their back.
    beginResetModel();
    // Rows are appended to those already held. Reading stops at the first line that does not begin
    // with "<net", such as "</netmodel>", and that line is used up.
    while (!stream->atEnd()) {
        QString netLine = stream->readLine();
        if (!netLine.startsWith(QLatin1String("<net")))
            break;
        const QList<QStringRef> params = XmlParams(&netLine);
        const QString name = XmlStr(params, "name");
        // A net without a name is skipped.
        if (name.isEmpty())
            continue;
        QString netClass = XmlStr(params, "class");
        if (netClass.isEmpty())
            netClass = defaultClass;
        QString prio = XmlStr(params, "prio");
        if (prio.isEmpty())
            prio = noPriority;
        // Each row read gets a null position 0 and all six values.
        rows << QVector<QVariant>{QVariant(), name, netClass, XmlStr(params, "colorsch"),
                                  XmlStr(params, "colorpcb"), prio};
    }
    endResetModel();
    // Nothing in the element makes the read fail.
    return true;
}
