/*
 * Shows board packages: refDes, value and library name read-only, locks for the two linked texts,
 * the side, and for a single package its position. One pass over the packages sets a flag per
 * field telling whether all agree with the first; fields that disagree show empty or with no
 * choice. Lock and side changes go through Apply with a direct edit and a command, and position
 * changes go only through TCmdPkgPos. KeyPress flips the side when the key matches the side tool's
 * hotkey.
 */
#include "properties/panel/TPropertySetForPackage.h"

#include "application/Hotkeys.h"
#include "application/TApplication.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "properties/commands/TCmdLinkedTextLock.h"
#include "properties/commands/TCmdPkgPos.h"
#include "properties/commands/TCmdPkgSide.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/PositionRow.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"

TPropertySetForPackage::TPropertySetForPackage(QList<TGraphicsItem*> items, TBoard* board)
    : TPropertySet(QString())
    , board(board)
{
    // The count covers every given item, not only packages.
    name = items.size() == 1 ? tr("Package") : tr("Packages");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemPackage)
            packages << static_cast<TGraphicsPackageItem*>(item);
    if (packages.isEmpty())
        return;

    TGraphicsPackageItem* first = packages.first();
    const QString shownName = ShownPackageName(first->packageName);
    bool sameRefDes = true, sameValue = true, sameName = true, sameRefDesLock = true, sameValueLock = true,
         sameSide = true;
    for (TGraphicsPackageItem* package : packages) {
        sameRefDes = sameRefDes && package->refDes == first->refDes;
        sameValue = sameValue && package->value == first->value;
        // Names are compared as shown, so "SO8@a" and "SO8@b" count as the same package name.
        sameName = sameName && ShownPackageName(package->packageName) == shownName;
        sameRefDesLock = sameRefDesLock && package->refDesLocked == first->refDesLocked;
        sameValueLock = sameValueLock && package->valueLocked == first->valueLocked;
        // Side agreement compares the package layer, which the side row offers as TopPackage or
        // BotPackage.
        sameSide = sameSide && package->layer == first->layer;
    }

    refDesRow = ReadOnlyText(tr("RefDes:"), first->refDes, sameRefDes);
    connect(refDesRow, SIGNAL(sigTextChanged(QString)), this, SLOT(SetRefDes(QString)));
    valueRow = ReadOnlyText(tr("Value:"), first->value, sameValue);
    connect(valueRow, SIGNAL(sigTextChanged(QString)), this, SLOT(SetValue(QString)));
    // The package name row is read-only and has no connection.
    packageRow = ReadOnlyText(tr("Package:"), shownName, sameName);

    lockRow = new TPropertyCheck2(tr("Lock:"), tr("RefDes"), tr("Value"));
    if (sameRefDesLock)
        lockRow->SetChecked1(first->refDesLocked);
    if (sameValueLock)
        lockRow->SetChecked2(first->valueLocked);
    connect(lockRow, SIGNAL(sigChecked1(bool)), this, SLOT(SetLockRefDes(bool)));
    connect(lockRow, SIGNAL(sigChecked2(bool)), this, SLOT(SetLockValue(bool)));

    sideRow = new TPropertyLayer(tr("Side:"), {Selvane::TopPackage, Selvane::BotPackage},
                                 items.first() ? items.first()->workspace : nullptr);
    if (sameSide)
        sideRow->SetCurrentLayer(Selvane::Layer(first->layer));
    else
        sideRow->ShowNoChoice();
    connect(sideRow, SIGNAL(sigLayerChanged(Selvane::Layer)), this, SLOT(SetSide(Selvane::Layer)));

    AddProperty(refDesRow);
    AddProperty(valueRow);
    AddProperty(packageRow);
    AddProperty(lockRow);
    AddProperty(sideRow);
    // Only a single package gets a position row. With more, positionRow stays null and SetX and
    // SetY do nothing.
    if (packages.size() != 1)
        return;
    positionRow = NewPositionRow(first->scenePos());
    connect(positionRow, SIGNAL(sigWidthChanged(double)), this, SLOT(SetX(double)));
    connect(positionRow, SIGNAL(sigHeightChanged(double)), this, SLOT(SetY(double)));

    AddProperty(positionRow);
}

TPropertyText* TPropertySetForPackage::ReadOnlyText(QString const& caption, QString const& text, bool shown)
{
    auto* row = new TPropertyText(caption, QString(), false);
    row->lineEdit->editable = false;
    // When the packages disagree, shown is false and the line edit stays empty.
    if (shown)
        row->lineEdit->setText(text);
    return row;
}

QString TPropertySetForPackage::ShownPackageName(QString const& packageName)
{
    const int at = packageName.indexOf(QLatin1Char('@'));
    // Only the first at-sign counts. "R0805@lib" gives "R0805", a name without '@' comes back
    // unchanged, and "@x" gives an empty name.
    return at < 0 ? packageName : packageName.left(at);
}

void TPropertySetForPackage::KeyPress(QString const& key)
{
    // sideRow is null when the set holds no package, so the key is ignored then.
    if (!sideRow)
        return;
    TApplication* app = TApplication::Instance();
    // Until a main window loads the list, the keys in force are the defaults.
    const QStringList hotkeys = app && !app->hotkeys.isEmpty() ? app->hotkeys : Selvane::DefaultHotkeys();
    const QString hotkey = Selvane::HotkeyOf(hotkeys, Selvane::ToolSide);
    // A tool without a key is never reached, not even by a key without text.
    if (hotkey.isEmpty() || key != hotkey)
        return;
    // Packages on both sides, which the row shows with no side, all go to the bottom.
    SetSide(sideRow->CurrentLayer() == Selvane::BotPackage ? Selvane::TopPackage : Selvane::BotPackage);
}

void TPropertySetForPackage::MovePkg(double x, double y)
{
    if (packages.size() != 1)
        return;
    // Millimetres become scene units, and Y is negated because the panel counts Y up. For example,
    // y = 5 gives -MmToScene(5).
    emit sigCmd(new TCmdPkgPos(packages.first(), QPointF(MmToScene(x), -MmToScene(y))));
}

void TPropertySetForPackage::SetRefDes(QString const&)
{
}

void TPropertySetForPackage::SetValue(QString const& value)
{
    // The value is set on each package directly, without a command, and sigAttr reports it.
    for (TGraphicsPackageItem* package : packages)
        package->SetValue(value);
    emit sigAttr();
}

void TPropertySetForPackage::SetPackage(QString const& packageName)
{
    // The package name is assigned as given, with no command, before sigAttr.
    for (TGraphicsPackageItem* package : packages)
        package->packageName = packageName;
    emit sigAttr();
}

void TPropertySetForPackage::SetLockRefDes(bool locked)
{
    SetLock(TCmdLinkedTextLock::RefDes, locked);
}

void TPropertySetForPackage::SetLockValue(bool locked)
{
    SetLock(TCmdLinkedTextLock::Value, locked);
}

void TPropertySetForPackage::SetLock(int text, bool locked)
{
    // Placed packages are locked through a command, so that undo gives the locks back.
    const auto which = TCmdLinkedTextLock::Text(text);
    Apply(packages,
          [&](TGraphicsPackageItem* package) {
              // The same which decides both the direct setter and the command.
              if (which == TCmdLinkedTextLock::RefDes)
                  package->SetRefDesLocked(locked);
              else
                  package->SetValueLocked(locked);
          },
          [&] { return new TCmdLinkedTextLock(packages, which, locked); });
}

void TPropertySetForPackage::SetSide(Selvane::Layer side)
{
    Apply(packages, [&](TGraphicsPackageItem* package) { package->SetLayer(side); },
          [&] { return new TCmdPkgSide(packages, side, board); });
}

void TPropertySetForPackage::SetX(double x)
{
    // Each box change moves with the other box's current value, so MovePkg always gets both
    // coordinates. The null checks cover sets without a position row.
    if (positionRow && positionRow->heightBox)
        MovePkg(x, positionRow->heightBox->value());
}

void TPropertySetForPackage::SetY(double y)
{
    if (positionRow && positionRow->widthBox)
        MovePkg(positionRow->widthBox->value(), y);
}
