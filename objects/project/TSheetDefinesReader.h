// Turns a sheet's definition lines back into linked items. Every number that names another line
// is checked against its list: one that is missing, negative or too large is no link.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"
#include "objects/project/TStandIns.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class TComponent;
class TGraphicsBusEntryItem;
class TGraphicsBusItem;
class TGraphicsItem;
class TGraphicsJunctionItem;
class TGraphicsPartItem;
class TGraphicsPinItem;
class TGraphicsPortItem;
class TGraphicsSectionItem;
class TLibrary;

class OBJECTS_EXPORT TSheetDefinesReader : public TXmlFunc
{
public:
    // The package name of a component id in the schematic's component table; empty when unknown.
    using PackageOf = std::function<QString(quint16)>;

    // `format` 1 stores arc angles in sixteenths of a degree.
    TSheetDefinesReader(TLibrary const* library, int format, PackageOf packageOf);

    // New items, linked, owned by the caller; no item gets a parent or a scene.
    QList<TGraphicsItem*> Read(QStringList const& lines);
    // The components that parts named but the library cache lacks, in the order met.
    QStringList MissingComponents() const { return missing; }

    // A whole decimal number in [0, count), else -1.
    static int Position(QStringRef const& text, int count);

private:
    void ReadPart(QString& line);
    void ReadPorts();
    void ReadBusses();
    void ReadEntries();
    void ReadFragment(QString& line);
    void ReadFree();
    // Lines up to one that begins with `end` (consumed); each is handed to `read`.
    void ReadGroup(char const* end, std::function<void(QString&)> const& read);
    TComponent* Component(QString const& name);
    TGraphicsItem* WireTarget(QStringRef const& link, QList<TGraphicsPinItem*> const& pins,
                              QList<TGraphicsJunctionItem*> const& junctions) const;
    void Add(TGraphicsItem* item);
    // The pin of that number of a part kept as its lines, made the first time a wire line names it.
    TGraphicsPinItem* StandInPin(TGraphicsPartItem* part, QString const& number);

    TLibrary const* library;
    int format;
    PackageOf packageOf;
    QStringList const* lines = nullptr;
    int index = 0;
    QList<TGraphicsItem*> result;
    QStringList missing;
    QHash<QString, TComponent*> components;

    // One slot per part and net-tie line, null where a line made no item, so that `rpin` ids
    // keep naming the line they were written for.
    QList<TGraphicsItem*> partSlots;
    QList<TGraphicsPortItem*> ports;
    QList<TGraphicsJunctionItem*> busJunctions;
    QList<TGraphicsBusItem*> buses;
    QList<TGraphicsBusEntryItem*> entries;
    TStandIns standIns;
};
