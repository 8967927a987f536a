// Base of the property sets: the rows shown for the selected items of one kind and the rule
// by which a change becomes a new edit command for the editor or, for the floating item of a
// placing tool, a direct change of the items.
#pragma once

#include "graphics/base/TGraphicsItem.h"
#include "properties/PropertiesExport.h"
#include "workspace/TWorkspace.h"

#include <QList>
#include <QObject>
#include <QString>

class TAbstractProperty;
class TPropertyWidget;
class TUndoCommand;

class PROPERTIES_EXPORT TPropertySet : public QObject
{
    Q_OBJECT
public:
    explicit TPropertySet(QString const& name);
    ~TPropertySet() override;

    // Only rows added here are shown and owned; a row already held is not added again.
    void AddProperty(TAbstractProperty* row);
    // Called by the panel that takes the set.
    void AddToPropertyWidget(TPropertyWidget* widget);

    QString name;
    TPropertyWidget* panel = nullptr;
    QList<TAbstractProperty*> rows;

public slots:
    // A key combination pressed in the workspace, in the text form of the stored hotkeys.
    virtual void KeyPress(QString const& key);

signals:
    // A new command for the editor, which owns and runs it.
    void sigCmd(TUndoCommand* command);

protected:
    static double MmToScene(double mm) { return mm * TWorkspace::SceneUnitsPerMm; }

    // Whether every item gives the value the first one gives; a choice row shows its entry then.
    template <class Item, class Read>
    static bool AllAgree(QList<Item*> const& items, Read read)
    {
        for (Item* item : items) {
            if (!(read(item) == read(items.first())))
                return false;
        }
        return true;
    }

    // The floating item of a placing tool is not yet part of the document.
    template <class Item>
    static bool IsFloating(QList<Item*> const& items)
    {
        return !items.isEmpty() && items.first()->IsFlag(TGraphicsItem::FlagTemp);
    }

    // The rule every setter follows: a floating first item gets all items changed directly and
    // nothing is emitted; otherwise one command built for the whole list goes to the editor,
    // never run or kept here.
    template <class Item, class Change, class Build>
    void Apply(QList<Item*> const& items, Change change, Build build)
    {
        if (items.isEmpty())
            return;
        if (IsFloating(items)) {
            for (Item* item : items)
                change(item);
            return;
        }
        if (TUndoCommand* command = build())
            emit sigCmd(command);
    }

    // The rule for a command whose own Apply is the direct change and whose constructor takes the
    // list and the same value; Target is the item class the command works on.
    template <class Cmd, class Target, class Item, class Value>
    void ApplyCommand(QList<Item*> const& items, Value const& value)
    {
        Apply(items, [&value](Item* item) { Cmd::Apply(static_cast<Target*>(item), value); },
              [&items, &value]() { return new Cmd(items, value); });
    }
};
