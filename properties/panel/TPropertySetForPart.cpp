/*
 * Shows selected sheet parts as three read-only rows (reference designator, value, package), a
 * lock row with one box for each linked text, and a disabled swap row. Each row shows text only
 * when every selected part agrees on that value. The swap row is added only for a single part with
 * a nonzero swap level. Either lock box leads to Lock, which gives Apply both a direct setter and
 * a factory for a TCmdLinkedTextLock over the same parts.
 */
#include "properties/panel/TPropertySetForPart.h"

#include "graphics/schematic/TGraphicsPartItem.h"
#include "properties/commands/TCmdLinkedTextLock.h"
#include "properties/panel/DropUnshownRow.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertyText.h"

namespace {

// A package name may carry a variant after "@", which the row leaves out.
QString PackageOf(TGraphicsPartItem const* part)
{
    // Keeps the text before the first '@', so "SOT23@A" and "SOT23@B" both give "SOT23"; a name
    // without '@' is returned whole.
    return part->packageName.section(QLatin1Char('@'), 0, 0);
}

// When the parts differ, the line edit is left empty, so a mixed selection shows a blank field
// rather than the first part's text.
TPropertyText* ReadOnlyRow(QString const& caption, bool same, QString const& text)
{
    auto* row = new TPropertyText(caption, QString(), false);
    row->lineEdit->editable = false;
    if (same)
        row->lineEdit->setText(text);
    return row;
}

} // namespace

TPropertySetForPart::TPropertySetForPart(QList<TGraphicsItem*> items)
    : TPropertySet(QString())
{
    // The caption counts the given items, not the parts left after filtering.
    name = items.size() == 1 ? tr("Part") : tr("Parts");
    for (TGraphicsItem* item : items) {
        if (item && item->type() == Selvane::ItemPart)
            parts.append(static_cast<TGraphicsPartItem*>(item));
    }

    TGraphicsPartItem* first = parts.value(0);
    bool sameRefDes = first, sameValue = first, samePackage = first;
    bool sameRefDesLock = first, sameValueLock = first;
    for (TGraphicsPartItem* part : parts) {
        sameRefDes = sameRefDes && part->refDes == first->refDes;
        sameValue = sameValue && part->value == first->value;
        samePackage = samePackage && PackageOf(part) == PackageOf(first);
        sameRefDesLock = sameRefDesLock && part->refDesLocked == first->refDesLocked;
        sameValueLock = sameValueLock && part->valueLocked == first->valueLocked;
    }

    refDesRow = ReadOnlyRow(tr("RefDes:"), sameRefDes, first ? first->refDes : QString());
    valueRow = ReadOnlyRow(tr("Value:"), sameValue, first ? first->value : QString());
    packageRow = ReadOnlyRow(tr("Package:"), samePackage, first ? PackageOf(first) : QString());

    lockRow = new TPropertyCheck2(tr("Lock:"), tr("RefDes"), tr("Value"));
    if (sameRefDesLock)
        lockRow->SetChecked1(first->refDesLocked);
    if (sameValueLock)
        lockRow->SetChecked2(first->valueLocked);
    connect(lockRow, &TPropertyCheck2::sigChecked1, this, &TPropertySetForPart::SetLockRefDes);
    connect(lockRow, &TPropertyCheck2::sigChecked2, this, &TPropertySetForPart::SetLockValue);

    // Display only, range 0 to 8.
    swapRow = new TPropertyIntSpin(tr("Swap:"), 0, 8, 1);
    swapRow->SetEnabled(false);
    swapRow->SetCurrentValue(first ? first->swapLevel : 0);

    AddProperty(refDesRow);
    AddProperty(valueRow);
    AddProperty(packageRow);
    AddProperty(lockRow);
    // The size test runs first, so first is never read when there are no parts.
    if (parts.size() == 1 && first->swapLevel != 0)
        AddProperty(swapRow);
    else
        DropUnshownRow(swapRow);
}

void TPropertySetForPart::SetLockRefDes(bool en)
{
    Lock(TCmdLinkedTextLock::RefDes, en);
}

void TPropertySetForPart::SetLockValue(bool en)
{
    Lock(TCmdLinkedTextLock::Value, en);
}

void TPropertySetForPart::Lock(int text, bool en)
{
    const auto which = TCmdLinkedTextLock::Text(text);
    // QList<TGraphicsPartItem*> does not convert to QList<TGraphicsPackageItem*>, so the list is
    // copied item by item into the type that Apply and the command take.
    QList<TGraphicsPackageItem*> packages;
    for (TGraphicsPartItem* part : parts)
        packages.append(part);
    // A lock is kept twice, in the part and on its linked text; the command keeps both together
    // so that undo gives each back.
    Apply(
        packages,
        [which, en](TGraphicsPackageItem* part) {
            // One setter lambda serves both texts and picks the member by which.
            if (which == TCmdLinkedTextLock::RefDes)
                part->SetRefDesLocked(en);
            else
                part->SetValueLocked(en);
        },
        [&packages, which, en] { return new TCmdLinkedTextLock(packages, which, en); });
}
