/*
 * Collects a library's values from its objects into an ordered list and finds the first place
 * where two such lists disagree. Each entry is either text or numbers with a tolerance, and
 * carries a path built from the package, component, part or item it belongs to. The constructor
 * walks the packages, then the components with their parts and package assignations, and AddItems
 * adds each item's kind, place, sizes, texts, fonts, pads and pins. Comparison goes by position,
 * so a value that is missing or extra shows up as a path mismatch at its index.
 */
#include "tools/roundtrip/TLibraryValues.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsPenItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"

#include <cmath>

namespace {

// Font sizes are kept in whole points (about 4.2 scene units).
constexpr double fontTolerance = 4.5;

// A turn in [0, period).
double Turn(double degrees, double period)
{
    // std::fmod keeps the sign of its first argument, so negatives are moved into range: -90 with
    // period 360 gives -90, then 270.
    double turn = std::fmod(degrees, period);
    if (turn < 0)
        turn += period;
    // A turn within 0.001 below the period counts as zero, so 359.9995 and 0 compare equal after
    // the file's rounding.
    return period - turn < 0.001 ? 0.0 : turn;
}

QVector<double> RectNumbers(QRectF const& rect)
{
    // The order is x, y, width, height, the order in which values are compared and shown.
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QString Shown(QVector<double> const& numbers)
{
    QStringList texts;
    // Eight significant digits, so 0.123456789 is shown as 0.12345679.
    for (double n : numbers)
        texts << QString::number(n, 'g', 8);
    return texts.join(QLatin1Char(' '));
}

} // namespace

TLibraryValues::TLibraryValues(TLibrary const& library)
{
    AddText(QStringLiteral("library description"), library.description);
    for (TPackage* package : library.packages) {
        // The tree item's text serves both as the path and as the package's own value.
        const QString where = QStringLiteral("package ") + package->treeItem.text(0);
        AddAttribute(where, package->treeItem.text(0));
        AddText(where + QStringLiteral(" description"), package->description);
        AddAttribute(where + QStringLiteral(" status"), QString::number(package->status));
        AddAttribute(where + QStringLiteral(" lib"), package->libraryName);
        AddAttribute(where + QStringLiteral(" model"), package->modelName);
        // Nine numbers are compared at placeTolerance: the x, y and z of the offset, then of the
        // angle, then of the scale.
        AddNumbers(where + QStringLiteral(" model"),
                   {package->modelOffset.x(), package->modelOffset.y(), package->modelOffset.z(),
                    package->modelAngle.x(), package->modelAngle.y(), package->modelAngle.z(),
                    package->modelScale.x(), package->modelScale.y(), package->modelScale.z()});
        AddItems(where, package->items);
    }
    for (TComponent* component : library.components) {
        const QString where = QStringLiteral("component ") + component->Name();
        AddAttribute(where, component->Name());
        AddText(where + QStringLiteral(" description"), component->description);
        AddAttribute(where + QStringLiteral(" status"), QString::number(component->status));
        AddAttribute(where + QStringLiteral(" refdes"), component->refDes);
        AddAttribute(where + QStringLiteral(" value"), component->value);
        AddAttribute(where + QStringLiteral(" lib"), component->libraryName);
        // The aliases become one joined value, so their order matters as well as their texts.
        AddAttribute(where + QStringLiteral(" aliases"), component->Aliases().join(QLatin1Char('|')));
        for (TPart* part : component->parts) {
            const QString partWhere = where + QStringLiteral(" part ") + part->Name();
            // The name and the swap level are compared as one value.
            AddAttribute(partWhere, part->Name() + QLatin1Char(' ') + QString::number(part->SwapLevel()));
            AddText(partWhere + QStringLiteral(" description"), part->description);
            AddItems(partWhere, part->items);
        }
        for (TPackageAssignation* assignation : component->assignations) {
            const QString assignationWhere = where + QStringLiteral(" connect ") + assignation->package;
            // Pins and pads are joined on each side of " / ", so a change in either list, or in
            // its order, is a difference.
            AddAttribute(assignationWhere, assignation->pins.join(QLatin1Char('|')) + QStringLiteral(" / ")
                                          + assignation->pads.join(QLatin1Char('|')));
        }
    }
}

void TLibraryValues::AddText(QString const& where, QString const& text)
{
    // A text entry has no numbers and a tolerance of 0, so only its text is compared.
    values.append({where, text, {}});
}

// The file's rule for attributes: a double quote is written as a single quote.
void TLibraryValues::AddAttribute(QString const& where, QString text)
{
    // Every double quote is replaced, not only the first.
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    AddText(where, text);
}

void TLibraryValues::AddNumbers(QString const& where, QVector<double> const& numbers, double tolerance)
{
    // A numbers entry has empty text, so only its numbers and their count decide equality.
    values.append({where, QString(), numbers, tolerance});
}

void TLibraryValues::AddItems(QString const& where, QList<TGraphicsItem*> const& items)
{
    for (int i = 0; i < items.size(); ++i) {
        TGraphicsItem* item = items.at(i);
        // Items are numbered from 1 by position, so an inserted or dropped item changes the path
        // of every item after it.
        QString itemWhere = where + QStringLiteral(" item ") + QString::number(i + 1);
        if (!item) {
            // A null item still takes its slot, so the later items keep their paths.
            AddText(itemWhere, QStringLiteral("none"));
            continue;
        }
        // The type is shown relative to QGraphicsItem::UserType.
        itemWhere += QStringLiteral(" (type %1)").arg(item->type() - QGraphicsItem::UserType);
        // Only the two mirror bits of the flags are compared; any other flag may differ.
        AddAttribute(itemWhere + QStringLiteral(" kind"),
                QStringLiteral("layer %1 flags %2")
                    .arg(item->layer)
                    .arg(item->flags & (TGraphicsItem::FlagMirrorH | TGraphicsItem::FlagMirrorV)));
        // The place is the geometry's; an item may keep its origin elsewhere after a read. A
        // rectangle or ellipse is its box in the scene, turned by a quarter at the most; a pad is
        // the same turned half a turn.
        auto* pad = dynamic_cast<TGraphicsPadItem*>(item);
        QVector<double> place;
        // Rotation is taken modulo 90 and the scene box holds the rest. A rectangle turned by 90
        // gives turn 0 and the box of the turned shape, so it equals an unturned rectangle with
        // width and height swapped.
        if (auto* box = dynamic_cast<TGraphicsRectItem*>(item)) {
            place << Turn(item->rotation(), 90)
                  << RectNumbers(item->mapToScene(box->rect.normalized()).boundingRect());
        } else {
            // A pad's rotation is taken modulo 180 and any other item's modulo 360.
            place << Turn(item->rotation(), pad ? 180 : 360);
            const QPolygonF geometry = item->Geometry();
            // Without geometry, the item's position stands for its place.
            if (geometry.isEmpty())
                place << item->pos().x() << item->pos().y();
            for (QPointF const& point : geometry)
                place << point.x() << point.y();
        }
        AddNumbers(itemWhere + QStringLiteral(" place"), place);
        if (auto* pen = dynamic_cast<TGraphicsPenItem*>(item))
            AddNumbers(itemWhere + QStringLiteral(" width"), {pen->width});
        if (auto* text = dynamic_cast<TGraphicsTextItem*>(item)) {
            // A placeholder's or linked text's text is an attribute, any other text element text.
            if (item->type() == Selvane::ItemLinkedText)
                AddAttribute(itemWhere + QStringLiteral(" text"), text->text);
            else
                AddText(itemWhere + QStringLiteral(" text"), text->text);
            // pixelSize is an int, so with a tolerance of 4.5 a written 42 matches a read 38,
            // while 42 against 47 differs.
            AddNumbers(itemWhere + QStringLiteral(" font size"), {double(text->font.font.pixelSize())},
                       fontTolerance);
            AddAttribute(itemWhere + QStringLiteral(" font"),
                    QStringLiteral("%1 vector %2 weight %3 style %4 align %5")
                        .arg(text->font.font.family())
                        .arg(text->font.vector)
                        .arg(text->font.font.weight())
                        .arg(int(text->font.font.style()))
                        .arg(text->align));
        }
        // Pad numbers, shape, layer span and the thermal, mask and paste settings are compared as
        // one attribute.
        if (pad) {
            AddAttribute(itemWhere + QStringLiteral(" pad"),
                    QStringLiteral("%1 shape %2 layers %3-%4 thermal %5 mask %6 paste %7")
                        .arg(pad->number)
                        .arg(pad->padShape)
                        .arg(pad->fromLayer)
                        .arg(pad->toLayer)
                        .arg(pad->thermal)
                        .arg(pad->maskEnabled)
                        .arg(pad->pasteEnabled));
            // The drill of a single-layer pad is not kept.
            AddNumbers(itemWhere + QStringLiteral(" pad size"), RectNumbers(pad->rect) << (pad->IsSMD() ? 0.0 : pad->drill));
        }
        // The pin's number, name, type, style, length and swap are compared as one attribute.
        if (auto* pin = dynamic_cast<TGraphicsPinItem*>(item))
            AddAttribute(itemWhere + QStringLiteral(" pin"),
                    QStringLiteral("%1 %2 type %3 style %4 length %5 swap %6")
                        .arg(pin->Number(), pin->name)
                        .arg(pin->pinType)
                        .arg(pin->pinStyle)
                        .arg(pin->pinLength)
                        .arg(int(pin->swap)));
    }
}

QString TLibraryValues::FirstDifference(TLibraryValues const& written, TLibraryValues const& read)
{
    // Only the entries both lists have are walked here; a difference in length is reported after
    // them.
    const int n = std::min(written.values.size(), read.values.size());
    for (int i = 0; i < n; ++i) {
        Value const& a = written.values.at(i);
        Value const& b = read.values.at(i);
        // When the paths differ, the values are not compared at all.
        if (a.where != b.where)
            return QStringLiteral("%1 written, %2 read").arg(a.where, b.where);
        // The texts must match exactly and the number counts must be equal before any numbers are
        // compared.
        bool same = a.text == b.text && a.numbers.size() == b.numbers.size();
        for (int k = 0; same && k < a.numbers.size(); ++k)
            same = std::fabs(a.numbers.at(k) - b.numbers.at(k)) <= a.tolerance;
        if (!same) {
            // An entry with numbers is shown as its numbers, and any other entry as its text.
            const QString shownA = a.numbers.isEmpty() ? a.text : Shown(a.numbers);
            const QString shownB = b.numbers.isEmpty() ? b.text : Shown(b.numbers);
            return QStringLiteral("%1: \"%2\" written, \"%3\" read").arg(a.where, shownA, shownB);
        }
    }
    // This is reached only when every shared entry matches, so a length difference is the only one
    // left.
    if (written.values.size() != read.values.size())
        return QStringLiteral("%1 values written, %2 read").arg(written.values.size()).arg(read.values.size());
    // The empty string means no difference was found.
    return QString();
}
