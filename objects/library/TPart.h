// One symbol of a component: the graphics items a sheet shows for it (pins, outlines, texts and
// the RefDes and value placeholders), its name and its swap level.
#pragma once

#include "objects/library/TObject.h"

#include <QList>
#include <QStringList>

class QDataStream;
class QTextStream;
class TComponent;
class TGraphicsItem;
class TGraphicsPartItem;
class TGraphicsPinItem;
class TLibrary;

class OBJECTS_EXPORT TPart : public TObject
{
public:
    // The node is a row of a table of parts: column 1 the name, column 2 the swap level.
    TPart(TComponent* component, QString const& name);
    TPart(TPart const& other);
    TPart& operator=(TPart const& other);
    ~TPart() override;

    QString Name() const;
    void SetName(QString const& name);
    // 0 to 255.
    int SwapLevel() const;
    void SetSwapLevel(int level);

    // The owning component's library; null without one.
    TLibrary* Library() const;
    QList<TGraphicsPinItem*> GraphicsPinItems() const;
    TGraphicsPinItem* PinAtNumber(QString const& number) const;
    // False for a pin that is not one of the items.
    bool DeletePin(TGraphicsPinItem* pin);
    // Deletes the current items (last first) and takes the given ones with their ownership.
    void SetGraphicsItems(QList<TGraphicsItem*> const& newItems);
    void SetActive(bool on);
    void UpdateTheme();

    // The part element of the library text file.
    void CreateItemDefines();
    void CreateItemsFromDefines();
    bool FromXml(QString& line, QTextStream* stream);
    void ToXml(QTextStream& stream);

    // A new part item for a sheet, with copies of the items, the component's RefDes prefix and
    // value and the part number ("DD.2") when the component has several parts; the caller owns it.
    TGraphicsPartItem* CreatePartItem() const;

    // The owning component, not owned.
    TComponent* component = nullptr;
    QList<TGraphicsItem*> items;
    QStringList itemDefines;
};

// The part record inside a component record of the older binary library.
OBJECTS_EXPORT QDataStream& operator<<(QDataStream& s, TPart* part);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& s, TPart* part);
