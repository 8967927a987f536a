// The component table of a schematic: one record per placed component, each with one child
// record per part when its library component has several, shown as a five-column tree
// (RefDes, Num, Value, Package, Page); written as the "cmpmodel" element of the schematic file.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"
#include "objects/project/TCmpModelItem.h"

#include <QAbstractItemModel>
#include <QList>

class QTextStream;
class TComponent;

class OBJECTS_EXPORT TCmpModel : public QAbstractItemModel, public TXmlFunc
{
    Q_OBJECT

public:
    enum Column { ColRefDes = 0, ColCount = 1, ColValue = 2, ColPackage = 3, ColPage = 4 };

    explicit TCmpModel(QObject* parent = nullptr);
    ~TCmpModel() override;
    // A reset, then deep copies of the other's records and its last id.
    TCmpModel& operator=(TCmpModel const& other);

    // Part rows hang under column 0 of their component row only.
    QModelIndex index(int row, int column, QModelIndex const& parent = QModelIndex()) const override;
    QModelIndex parent(QModelIndex const& index) const override;
    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    int columnCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    // The first component record with that id, or null.
    TCmpModelItem* CmpModelItem(unsigned short id) const;
    // Empty for an unknown id.
    QString PartPage(unsigned short id, unsigned char level) const;
    void SetComponentRefDes(unsigned short id, QString const& text);
    // Records the sheet of a component (level 0) or of its n-th part, and returns the
    // component's page text, which lists its parts' sheets.
    QString SetPartPage(unsigned short id, unsigned char level, QString const& page);
    // Sheet references of every record equal to the old name take the new one.
    void RenamePage(QString const& oldName, QString const& newName);
    // The first number above start that no placed component of exactly that prefix holds;
    // 0 when none is left.
    unsigned short FreeRefNum(QString const& prefix, unsigned short start) const;
    // A new record of the library component with the first free number and the next id no record
    // holds (never 0); null for no component, or when every id is held, with the reason in ErrorString.
    TCmpModelItem* AddComponent(TComponent* component, QString const& package, unsigned short* newId,
                                unsigned short start);
    // Why the last AddComponent gave no record; empty after a success.
    QString ErrorString() const;
    // The Num column: per placed value and package, the number of components on the first one.
    void UpdateCount();
    // Takes ownership.
    void AddCmpModelItem(TCmpModelItem* record);
    // Gives the record back to the caller; a record that is not a row is ignored.
    void DelCmpModelItem(TCmpModelItem* record);

    // The "cmpmodel" element; FromXml gets its first line, already read, and reads to its end.
    void ToXml(QTextStream& stream);
    bool FromXml(QString& line, QTextStream* stream);

    QList<TCmpModelItem*> records;
    // The last id given out; a new id is taken above it while one is free there.
    unsigned short lastId = 0;

private:
    // The id a new record gets: the first one above the last id given out that no record holds,
    // else the first free one from 1; 0 when every id is held.
    unsigned short FreeId() const;
    QString errorString;
    TCmpModelItem* RecordOf(QModelIndex const& index) const;
    QModelIndex IndexOf(TCmpModelItem* record, int column) const;
    void EmitCellChanged(TCmpModelItem* record, int column);
};
