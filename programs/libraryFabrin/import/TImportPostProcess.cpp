/*
 * Normalises an imported library's packages and symbol parts in place. Each drawing is shifted so
 * that the box of its shapes starts at (PlaceX, PlaceY), and then by the offset
 * TWorkspace::OffsetTo2p5mm gives for a pin. Missing "<RefDes>" and "<Value>" texts are added
 * under the drawing. TestPackages then adds a courtyard rectangle and assembly copies of the
 * silkscreen where none exist. TestComponents sets the RefDes prefix and line width, and deletes
 * components with no parts.
 */
#include "programs/libraryFabrin/import/TImportPostProcess.h"

#include "application/Selvane.h"
#include "application/fonts/TFont.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPart.h"
#include "workspace/TWorkspace.h"

#include <QRectF>

#include <cmath>

namespace {

// The item's bounding rectangle through its own position and transform; the items are top-level
// and on no scene, so their parent coordinates are the scene's.
QRectF SceneRect(TGraphicsItem const* item)
{
    // mapToParent turns the rectangle into a polygon, so a rotated item yields the axis-aligned
    // box around its rotated outline.
    return item->mapToParent(item->boundingRect()).boundingRect();
}

// A box with no area yet is replaced by the first rectangle added to it.
void AddToBox(QRectF& box, QRectF const& rect)
{
    // A default QRectF is 0 by 0, so the first call just takes the rectangle; a box with zero
    // width or zero height is also replaced rather than united.
    if (box.width() > 0 && box.height() > 0)
        box = box.united(rect);
    else
        box = rect;
}

// Shifts pins and texts too, and moves the box by the same offset so it keeps matching the
// drawing's scene extent.
void MoveAll(QList<TGraphicsItem*> const& items, QRectF& box, QPointF const& offset)
{
    for (TGraphicsItem* item : items)
        item->setPos(item->pos() + offset);
    box.translate(offset);
}

// Returns a new item with no owner; the caller must put it into an item list.
TGraphicsLinkedTextItem* NewPlaceholder(QString const& text, Selvane::Layer layer, QPointF const& pos)
{
    auto* item = new TGraphicsLinkedTextItem(TFont());
    item->text = text;
    item->UpdatePath(false);
    item->SetLayer(layer);
    item->setPos(pos);
    return item;
}

bool IsPrimitive(int type)
{
    // Relies on the line-to-arc item types being one unbroken run in the enum; only these items
    // are later cast to TGraphicsPenItem.
    return type >= Selvane::ItemLine && type <= Selvane::ItemArc;
}

} // namespace

QList<TGraphicsItem*> TImportPostProcess::FindRefdesAndValue(QList<TGraphicsItem*>& items, bool package) const
{
    QRectF box;
    TGraphicsItem* pin = nullptr;
    TGraphicsLinkedTextItem* refDesText = nullptr;
    TGraphicsLinkedTextItem* valueText = nullptr;
    for (TGraphicsItem* item : items) {
        // With several pins, the last one in the list decides the grid offset.
        if (item->type() == Selvane::ItemPin) {
            pin = item;
        } else if (item->type() == Selvane::ItemLinkedText) {
            auto* text = static_cast<TGraphicsLinkedTextItem*>(item);
            // Matched exactly and case-sensitively; a later duplicate replaces an earlier one.
            if (text->text == QLatin1String("<RefDes>"))
                refDesText = text;
            else if (text->text == QLatin1String("<Value>"))
                valueText = text;
        } else {
            // Only shapes make up the box, so texts and pins do not affect where the drawing is
            // placed.
            AddToBox(box, SceneRect(item));
        }
    }

    // For a box whose top-left is (100, 50), the offset is (254.33, 186.22), which puts that
    // corner at (PlaceX, PlaceY); with no shapes the box stays empty and everything moves by
    // (PlaceX, PlaceY).
    MoveAll(items, box, QPointF(PlaceX - box.left(), PlaceY - box.top()));
    if (pin) {
        const QPointF offset = TWorkspace::OffsetTo2p5mm(pin->scenePos());
        // Grid moves whose summed coordinates are within 0.01 are skipped.
        if (std::abs(offset.x()) + std::abs(offset.y()) > 0.01)
            MoveAll(items, box, offset);
    }

    // Positions are read after both moves, so they follow the final box.
    const QPointF refDesPos = box.topLeft();
    const QPointF valuePos(box.left(), box.bottom() + ValueGap);
    QList<TGraphicsItem*> created;
    if (!refDesText) {
        refDesText = NewPlaceholder(QStringLiteral("<RefDes>"), package ? Selvane::TopSilk : Selvane::SchRefDes,
                                    refDesPos);
        created << refDesText;
    }
    if (!valueText) {
        valueText = NewPlaceholder(QStringLiteral("<Value>"), package ? Selvane::TopSilk : Selvane::SchValue,
                                   valuePos);
        created << valueText;
    }
    // Without autoPosition, existing texts keep their place relative to the shifted drawing; with
    // it, they are unrotated and moved to the default spots.
    if (autoPosition) {
        refDesText->setRotation(0);
        refDesText->setPos(refDesPos);
        valueText->setRotation(0);
        valueText->setPos(valuePos);
    }
    // The items are not appended here; the caller appends them to the list it passed.
    return created;
}

void TImportPostProcess::TestPackages(TLibrary* library) const
{
    if (!library)
        return;
    for (TPackage* package : library->packages) {
        // Runs first so the courtyard box below is measured on the moved drawing; the new texts
        // are not yet in package->items.
        QList<TGraphicsItem*> added = FindRefdesAndValue(package->items, true);
        if (addCourtyard || addAssembly) {
            QRectF box;
            bool hasCourtyard = false;
            bool hasAssembly = false;
            QList<TGraphicsItem*> silkscreen;
            for (TGraphicsItem* item : package->items) {
                const int layer = item->layer;
                // Courtyard items are skipped before measuring, so an existing courtyard never
                // widens the box.
                if (layer == Selvane::TopCourtyard || layer == Selvane::BotCourtyard) {
                    hasCourtyard = true;
                    continue;
                }
                if (item->type() == Selvane::ItemLinkedText)
                    continue;
                if (layer == Selvane::TopAssembly || layer == Selvane::BotAssembly)
                    hasAssembly = true;
                else if (layer == Selvane::TopSilk || layer == Selvane::BotSilk)
                    silkscreen << item;
                // Assembly, silkscreen and items on every other layer except courtyard all widen
                // the box.
                AddToBox(box, SceneRect(item));
            }
            // A drawing on the bottom side gets its courtyard on the top all the same.
            if (!hasCourtyard && addCourtyard) {
                auto* courtyard = new TGraphicsRectItem();
                courtyard->SetLayer(Selvane::TopCourtyard);
                // Sets a pen width of 0 on the rectangle that spans the measured box.
                courtyard->SetPenWidth(0);
                courtyard->SetTopLeft(box.topLeft());
                courtyard->SetBottomRight(box.bottomRight());
                added << courtyard;
            }
            if (!hasAssembly && addAssembly) {
                for (TGraphicsItem* item : silkscreen) {
                    TGraphicsItem* copy = item->CreateCopy();
                    // Items that return no copy are left without an assembly twin.
                    if (!copy)
                        continue;
                    // TopSilk becomes TopAssembly; any other layer, including BotSilk, becomes
                    // BotAssembly.
                    copy->SetLayer(copy->layer == Selvane::TopSilk ? Selvane::TopAssembly : Selvane::BotAssembly);
                    added << copy;
                }
            }
        }
        package->items.append(added);
        package->UpdateStatus();
    }
}

void TImportPostProcess::TestComponents(TLibrary* library) const
{
    if (!library)
        return;
    // A value of -1 marks that no width is forced; a zero width is still applied when fixedWidth
    // is set.
    const double lineWidth = fixedWidth ? width * TWorkspace::SceneUnitsPerMm : -1;
    for (TComponent* component : library->Components(QString())) {
        // Only components with an empty RefDes get the prefix, and this happens before the
        // empty-parts check.
        if (setRefDes && component->refDes.isEmpty())
            component->refDes = refDes;
        if (component->parts.isEmpty()) {
            library->DeleteComponent(component);
            continue;
        }
        for (TPart* part : component->parts) {
            if (lineWidth >= 0)
                for (TGraphicsItem* item : part->items)
                    if (IsPrimitive(item->type()))
                        static_cast<TGraphicsPenItem*>(item)->SetPenWidth(float(lineWidth));
            // Passing false puts new texts on the schematic RefDes and value layers.
            part->items.append(FindRefdesAndValue(part->items, false));
        }
        component->UpdateStatus();
    }
}
