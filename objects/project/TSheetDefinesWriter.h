// Turns the items of a sheet into its definition lines: the groups of parts, ports, buses, bus
// entries, wire fragments, free junctions and labels, stamp and other items, with every link
// written as a position within its group.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"

#include <QHash>
#include <QList>
#include <QStringList>

class TComponent;
class TGraphicsItem;
class TGraphicsPartItem;
class TGraphicsPinItem;
class TLibrary;

class OBJECTS_EXPORT TSheetDefinesWriter : public TXmlFunc
{
public:
    // The library cache gives the pins a part is compared with; null writes no pin overrides.
    // `format` 1 writes arc angles in sixteenths of a degree, as the project's older lines are.
    explicit TSheetDefinesWriter(TLibrary const* library, int format = 2);

    // The items are left as they are but for the written mark of the wire fragments.
    QStringList Write(QList<TGraphicsItem*> const& items);

private:
    void Sort(QList<TGraphicsItem*> const& items);
    void WriteParts();
    void WritePorts();
    void WriteBusses();
    void WriteEntries();
    void WriteFragment(QList<TGraphicsItem*> const& fragment);
    void WriteFree();
    void WriteStamp();
    // The part line closed by `/>`, or by `>`, its pin overrides and `</part>`.
    QString PartGroup(TGraphicsPartItem* part);
    // First library pin of each number, per component name.
    QHash<QString, TGraphicsPinItem*> const& LibraryPins(QString const& component);
    QString BusLink(QString const& name, TGraphicsItem* item) const;
    QString WireLink(QString const& name, TGraphicsItem* item, QHash<TGraphicsItem*, int> const& pins,
                     QHash<TGraphicsItem*, int> const& junctions) const;
    void AppendSplit(QString const& text, bool keepEmpty);

    TLibrary const* library;
    int format;
    QStringList lines;
    QHash<QString, QHash<QString, TGraphicsPinItem*>> libraryPins;

    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsItem*> ties;
    QList<TGraphicsItem*> ports;
    QList<TGraphicsItem*> busList;
    QList<TGraphicsItem*> entries;
    QList<TGraphicsItem*> tags;
    QList<TGraphicsItem*> stamp;
    QList<TGraphicsItem*> other;
    QList<TGraphicsItem*> loose;
    QList<QList<TGraphicsItem*>> fragments;

    // Positions by which links name items: parts then ties, ports by their pin, buses, entries.
    QHash<TGraphicsItem*, int> partIndex;
    QHash<TGraphicsItem*, int> portIndex;
    QHash<TGraphicsItem*, int> busJunctionIndex;
    QHash<TGraphicsItem*, int> busIndex;
    QHash<TGraphicsItem*, int> entryIndex;
};
