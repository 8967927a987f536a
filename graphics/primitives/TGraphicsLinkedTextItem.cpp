/*
 * Registers the linked text item with the record table and gives it two constructors that set its
 * class-B and auxiliary flags. Its stream block carries only the text. Reading the block replaces
 * the text and rebuilds the path only when the read succeeds.
 */
#include "graphics/primitives/TGraphicsLinkedTextItem.h"

#include "graphics/base/TGraphicsItemRecord.h"

#include <QDataStream>

namespace {

// The entry creates an empty item with a default TFont and no parent, then reads or writes the
// text-only stream block through the operators below.
TGraphicsItemRecord::Entry RecordEntry()
{
    TGraphicsItemRecord::Entry entry;
    // Read back with the default text font.
    entry.create = []() -> TGraphicsItem* { return new TGraphicsLinkedTextItem(TFont(), nullptr); };
    entry.read = [](QDataStream& s, TGraphicsItem* item) { s >> static_cast<TGraphicsLinkedTextItem*>(item); };
    entry.write = [](QDataStream& s, TGraphicsItem* item) { s << static_cast<TGraphicsLinkedTextItem*>(item); };
    return entry;
}

} // namespace

// Runs during static initialisation, so the type can be read back before any item of it exists.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register(Selvane::ItemLinkedText, RecordEntry());

TGraphicsLinkedTextItem::TGraphicsLinkedTextItem(TFont const& font, QGraphicsItem* parent)
    : TGraphicsTextItem(parent)
{
    // Only the font and vector members of the given TFont are taken.
    this->font.font = font.font;
    this->font.vector = font.vector;
    SetSingleFlag(FlagClassB, true);
    SetSingleFlag(FlagAuxiliary, true);
}

TGraphicsLinkedTextItem::TGraphicsLinkedTextItem(TGraphicsLinkedTextItem const& other)
    : TGraphicsTextItem(nullptr)
{
    // The copy takes its base text parameters from the source and then sets the same two flags
    // that the other constructor sets.
    TGraphicsTextItem::CopyBaseParam(const_cast<TGraphicsLinkedTextItem*>(&other));
    SetSingleFlag(FlagClassB, true);
    SetSingleFlag(FlagAuxiliary, true);
}

TGraphicsItem* TGraphicsLinkedTextItem::CreateCopy()
{
    return new TGraphicsLinkedTextItem(*this);
}

QDataStream& operator<<(QDataStream& s, TGraphicsLinkedTextItem* item)
{
    s << item->text;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsLinkedTextItem* item)
{
    QString text;
    s >> text;
    // On a failed read, the item keeps its old text and path.
    if (s.status() != QDataStream::Ok)
        return s;
    item->text = text;
    item->UpdatePath(false);
    return s;
}
