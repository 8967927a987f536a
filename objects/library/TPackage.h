// One board footprint of a library: its graphics items (pads, outlines, holes, keepouts, texts and
// the RefDes and value placeholders), the link to its 3D model and the status byte of its checks.
#pragma once

#include "objects/library/TObject.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVector3D>

class QDataStream;
class QTextStream;
class TGraphicsItem;
class TComponent;
class TGraphicsPackageItem;
class TGraphicsPadItem;
class TGraphicsPartItem;
class TLibrary;

class OBJECTS_EXPORT TPackage : public TObject
{
public:
    // Status bits; a set bit reports a fault. Above 0x0F is an error, other non-zero a warning.
    enum StatusBit : quint8 {
        NoSilkscreen = 0x01,
        NoAssembly = 0x02,
        NoCourtyard = 0x04,
        NoNumberedPads = 0x10,
        SamePadNumbers = 0x20
    };

    explicit TPackage(QString const& name);
    TPackage(TPackage const& other);
    TPackage& operator=(TPackage const& other);
    ~TPackage() override;

    // Status.
    quint8 UpdateStatus();
    QIcon StatusIcon() const;
    static int StatusId(unsigned char status);
    static QString sStatusStr(unsigned char status);
    static QString sStatusErrors(unsigned char status);
    static QString sStatusDescription(unsigned char status);
    static QColor sStatusColor(unsigned char status);

    // Pads with a number, in item order; PadNumbers keeps duplicates.
    QStringList PadNumbers() const;
    QList<TGraphicsPadItem*> GraphicsPadItems() const;
    TGraphicsPadItem* PadAtNumber(QString const& number) const;
    // Deletes the current items and takes the given ones with their ownership.
    void SetGraphicsItems(QList<TGraphicsItem*> const& newItems);
    // The name up to its first "@", which the library adds to clashing names.
    QString BaseName() const;

    // Keeps the owning library in name order after a rename.
    void NameChanged() override;

    // Navigator node.
    void SetOpen(bool on);
    void SetActive(bool on);
    void UpdateIcons();

    // A new footprint item for a board with copies of the items; the caller owns it. Without a
    // part its RefDes and value are hidden; with one it takes the part's component number,
    // RefDes and value.
    TGraphicsPackageItem* CreatePackageItem(TGraphicsPartItem* part) const;
    // The same with the part's component already found in the library (null when it has none),
    // for callers that make many packages.
    TGraphicsPackageItem* CreatePackageItem(TGraphicsPartItem* part, TComponent const* component) const;

    // The package element of the library text file.
    void ToXml(QTextStream& stream);
    void CreateItemDefines();
    bool FromXml(QString& line, QTextStream* stream);
    // Needs the owning library: its format tells how older files stored arcs.
    void CreateItemsFromDefines();

    // The owning library, not owned.
    TLibrary* library = nullptr;
    // The library the package came from (the `lib` attribute).
    QString libraryName;
    QList<TGraphicsItem*> items;
    QStringList itemDefines;
    quint8 status = NoNumberedPads;
    // Carried by the binary record and by copies only (2 mm in scene units).
    float auxLength = 23.622047f;
    QString modelName;
    QVector3D modelOffset;
    QVector3D modelAngle;
    QVector3D modelScale = QVector3D(100, 100, 100);
    bool modelScaleLinked = true;

private:
    void ReadModel(QString& line, QTextStream* stream);
    void CopyFrom(TPackage const& other);
};

// The package record of the older binary library. Reading needs the owning library: libraries of
// format 2 or lower store name, description and status in the record.
OBJECTS_EXPORT QDataStream& operator<<(QDataStream& s, TPackage* package);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& s, TPackage* package);
