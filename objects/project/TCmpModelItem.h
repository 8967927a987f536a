// One record of the component table: a component placed in the schematic (id, reference
// designator, value, package, sheets) or one part of a multi-part component, as a child record.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QString>

class QTextStream;

class OBJECTS_EXPORT TCmpModelItem
{
public:
    // Stores the parent only: the caller appends the record with appendChild.
    explicit TCmpModelItem(TCmpModelItem* parent);
    ~TCmpModelItem();
    TCmpModelItem(TCmpModelItem const&) = delete;
    // A deep copy of the fields and the part records; the parent stays.
    TCmpModelItem& operator=(TCmpModelItem const& other);

    TCmpModelItem* appendChild(TCmpModelItem* part);
    // The position among the parent's parts; 0 for a component record, -1 when the parent
    // does not list it.
    int row() const;

    // Level 0 is the record itself, level n its n-th part; beyond the parts an empty text or 0.
    QString RefDes(unsigned char level) const;
    QString Page(unsigned char level) const;
    unsigned char SwapLevel(unsigned char level) const;
    void SetPage(QString const& text, unsigned char level);

    // Prefix, number ("?" for 0) and, for a level above 0, "." and the level; the parts follow
    // with the next levels.
    void SetRefDes(QString const& newPrefix, unsigned short newNumber, unsigned char level);
    // A typed designator such as "DD12": false when it is blank, or when it gives no number and
    // the record has none; a text without a usable number keeps the old one.
    bool SetRefDes(QString const& text);
    // Sheet references equal to the old name, alone or in a ", " list, take the new one.
    void RenamePage(QString const& oldName, QString const& newName);
    void DeleteChildItems();

    // One "cmi" line, indented for a part record; FromXml reads one such line.
    void ToXml(QTextStream& stream);
    bool FromXml(QString& line, QTextStream* stream);

    QList<TCmpModelItem*> children;
    TCmpModelItem* parent = nullptr;
    unsigned short id = 0;
    QString component;
    // Where it holds "@", only the text before the first "@" is shown and counted.
    QString package;
    QString refDes;
    QString prefix;
    unsigned short number = 0;
    QString value;
    QString bom;
    QString note;
    QString description;
    // Empty: not placed. A component with parts lists its parts' sheets joined by ", ".
    QString page;
    unsigned char swapLevel = 0;
    bool sp = false;
    QString count;

private:
    TCmpModelItem* Level(unsigned char level) const;
};

// Reference designators in order: prefixes ignoring case, then numbers.
OBJECTS_EXPORT bool CmpItemLessThan(TCmpModelItem* a, TCmpModelItem* b);
