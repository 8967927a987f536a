// One sheet of a schematic: its name and frame, the graphics items drawn on it and the same
// content as definition lines, its open and active flags with their icons, and its `page` element.
#pragma once

#include "objects/library/TObject.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QVector>

class QTextStream;
class TGraphicsItem;
class TProject;
class TSchematic;

class OBJECTS_EXPORT TSchPage : public TObject
{
    Q_OBJECT

public:
    // The owning schematic, the name and the frame size in whole millimetres.
    TSchPage(TSchematic* schematic, QString const& name, QSize const& size);
    // A copy carries the definition lines but no items; its node cannot be selected.
    TSchPage(TSchPage const& other);
    TSchPage& operator=(TSchPage const& other);
    ~TSchPage() override;

    // The project of the owning schematic; null without one.
    TProject* Project() const;
    // The numbering offset of the sheet: its 0-based position times the schematic's step.
    int PageOffset() const;

    // Closing a sheet also makes it inactive; activating it also opens it.
    void SetOpen(bool on);
    void SetActive(bool on);
    void UpdateIcons();
    // The icon the node shows for the flags and the theme.
    QString IconPath() const;

    // The `page` element: the sheet line, the definition lines and `</page>`.
    void ToXml(QTextStream& stream) const;
    // Reads the element whose first line is given; true when its closing line was found.
    bool FromXml(QString& line, QTextStream* stream);

    // Makes the list the sheet's items; nothing is copied or deleted.
    void SetGraphicsItems(QList<TGraphicsItem*> const& list);
    // Replaces the definition lines by lines made from the items, which need not be the sheet's;
    // the items keep all but the mark of written wire fragments. A sheet whose items are still to
    // be made keeps its lines when given no items: they are the lines those items would give.
    void CreateItemDefines(QList<TGraphicsItem*> const& list);
    // An editor's working copy makes a sheet's items only when the sheet is shown or every
    // sheet's items are needed, so that opening one sheet does not build them all.
    void SetItemsPending(bool on) { itemsPending = on; }
    bool ItemsPending() const { return itemsPending; }
    // Makes the items from the definition lines when they are still to be made.
    void MakePendingItems();
    // New linked items made from the definition lines, owned by the caller.
    QList<TGraphicsItem*> CreateItemsFromDefines() const;
    // Links the items of an older binary sheet as its link vector says. A group count that does
    // not match goes to the debug output and ends the work; links made before stay.
    void ApplyLinks(QVector<int> const& vector, QList<TGraphicsItem*> const& list);

    // The owning schematic, not owned.
    TSchematic* schematic = nullptr;
    // The frame in scene units, reaching upwards from the origin (negative height).
    QRectF rect;
    // Owned.
    QList<TGraphicsItem*> items;
    QStringList defines;
    // 1-based position given to the copies a schematic copy makes.
    quint8 position = 0;

private:
    void DeleteItems();

    bool itemsPending = false;
};
