// Shape shared by the property commands: the items to change in the order given, the value each
// of them had when the command was built, and the one value they all get. A command class fills
// it in with Read (the item's present value) and Apply (set a value, then the family's refresh).
#pragma once

#include "application/TUndoCommand.h"
#include "graphics/base/TGraphicsItem.h"
#include "properties/commands/TCmdMerge.h"

#include <QList>

#include <algorithm>
#include <initializer_list>

// Cmd derives from TCmdProperty<Cmd, ...> and provides
//   Value Read(Item*) const;                  (may be static)
//   void Apply(Item*, Value const&);          (may be static)
// Its constructor stores its own members first, then takes the items with TakeAll, TakeTopLevel
// or TakeIf, so that Read may use them. Building a command changes no item.
template <class Cmd, class Item, class Value, int MergeId = TCmdMerge::NoId>
class TCmdProperty : public TUndoCommand
{
public:
    // Both walks go in list order, undo included: an item listed twice gets its old value twice,
    // and both old values were read before any change, so it ends as it was.
    void redo() override
    {
        for (int i = 0; i < items.size(); ++i)
            self()->Apply(items.at(i), value);
    }

    void undo() override
    {
        for (int i = 0; i < items.size(); ++i)
            self()->Apply(items.at(i), oldValues.at(i));
    }

    int id() const override { return MergeId; }

    // The older command's old values stay, so one undo of the survivor restores the values from
    // before the first of the merged changes.
    bool mergeWith(QUndoCommand const* other) override
    {
        auto const* newer = dynamic_cast<Cmd const*>(other);
        if (MergeId == TCmdMerge::NoId || !newer || newer == this)
            return false;
        TCmdMerge::Rule const rule = TCmdMerge::RuleOf(MergeId);
        bool const sameItems = newer->items == items;
        bool const sameValue = sameItems && newer->value == value;
        if (!TCmdMerge::Accepts(rule, sameItems, sameValue, newer->items.isEmpty()))
            return false;
        if (rule == TCmdMerge::Rule::Taking)
            value = newer->value;
        return true;
    }

    QList<Item*> items;
    QList<Value> oldValues; // parallel to items
    Value value;

protected:
    explicit TCmdProperty(Value const& newValue) : value(newValue) {}

    // From a typed list: every item in the given order, repeats included.
    void TakeAll(QList<Item*> const& list)
    {
        for (Item* item : list)
            Take(item);
    }

    // From a general selection, the common filter: an item at the top level of the scene (texts
    // and primitives inside a part, package or pin are skipped) whose type id is accepted.
    void TakeTopLevel(QList<TGraphicsItem*> const& list, std::initializer_list<int> typeIds)
    {
        TakeIf(list, [typeIds](TGraphicsItem* item) {
            return item->IsTopLevel()
                   && std::find(typeIds.begin(), typeIds.end(), item->type()) != typeIds.end();
        });
    }

    // From a general selection with a filter of the family's own; only items of the command's
    // item class can pass.
    template <class Filter>
    void TakeIf(QList<TGraphicsItem*> const& list, Filter accept)
    {
        for (TGraphicsItem* item : list) {
            if (!item || !accept(item))
                continue;
            if (Item* typed = dynamic_cast<Item*>(item))
                Take(typed);
        }
    }

    void Take(Item* item)
    {
        items.append(item);
        oldValues.append(self()->Read(item));
    }

private:
    Cmd* self() { return static_cast<Cmd*>(this); }
};
