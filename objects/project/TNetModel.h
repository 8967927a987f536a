// The net table of a schematic: one row per net with its name, class, sheet and board colours and
// rat-line priority, shown to the net list as a three-column table whose class column is edited
// in place; written as the "netmodel" element of the schematic file.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QTextStream;

class OBJECTS_EXPORT TNetModel : public QAbstractTableModel, public TXmlFunc
{
    Q_OBJECT

public:
    // Positions of the values of a row; the view's column c shows position c.
    enum Position { PosEmpty = 0, PosName = 1, PosClass = 2, PosColorSch = 3, PosColorPcb = 4, PosPriority = 5 };
    static constexpr int RowSize = 6;

    explicit TNetModel(QObject* parent = nullptr);

    // A table: rows and columns only under the invisible root.
    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    int columnCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role = Qt::DisplayRole) const override;
    // Only the class column takes values.
    bool setData(QModelIndex const& index, QVariant const& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    // Look-ups by exact name; with rows of one name the first one answers.
    bool HasNet(QString const& net) const;
    int NetRow(QString const& net) const;
    // A null text for an unknown net.
    QString NetClass(QString const& net) const;
    // "0" for an unknown net.
    QString Priority(QString const& net) const;
    // Invalid for a row out of range or without a colour.
    QColor ColorSch(int row) const;
    QColor ColorPcb(int row) const;
    // Without empty names and repeats.
    QStringList NetNames() const;
    // Name, class, sheet colour, board colour and priority; empty for a row out of range.
    QVector<QVariant> NetData(int row) const;

    // Appends without looking for a net of that name; returns the new row.
    int AddNet(QString const& net, QString const& netClass, QString const& colorSch, QString const& colorPcb,
               unsigned int prio);
    // Five values as NetData gives them (the undo of DeleteNet); any other size is ignored.
    void AddNet(QVector<QVariant> const& values);
    // Whole rows of six values; the next net number stays.
    void SetNetModelData(QVector<QVector<QVariant>> const& newRows);
    void Clear();
    // These change values no column shows, so they notify nothing.
    void SetColorSch(QString const& net, QColor const& color);
    void SetColorPcb(QString const& net, QColor const& color);
    void SetPriority(QString const& net, QString const& prio);
    // False for an unknown net.
    bool SetNetClass(QString const& net, QString const& netClass);
    void RenameNet(QString const& oldName, QString const& newName);
    // The deleted row's values as NetData gave them, or an empty vector.
    QVector<QVariant> DeleteNet(QString const& net);
    QVector<QVariant> DeleteNet(int row);

    // The "netmodel" element; FromXml gets its first line, already read, and reads to its end.
    void ToXml(QTextStream& stream);
    bool FromXml(QString& line, QTextStream* stream);

    QVector<QVector<QVariant>> rows;
    // Kept, copied, written and read; the editor numbers new nets with it.
    quint32 nextNet = 0;

private:
    void SetValue(QString const& net, int position, QVariant const& value);
    void SetShownValue(int row, int position, QVariant const& value);
};
