/*
 * Lists the schematic net ties of a selection and shows the last tie's name with its visibility,
 * one of three symbols, and its id read-only. Each slot passes Apply a direct change for each tie
 * and a factory for a command over the whole list. The command is given the project.
 */
#include "properties/panel/TPropertySetForNetTieSch.h"

#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "properties/commands/TCmdNetTieName.h"
#include "properties/commands/TCmdNetTieNameVis.h"
#include "properties/commands/TCmdNetTieSchSymbol.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyText.h"

#include <QCheckBox>

TPropertySetForNetTieSch::TPropertySetForNetTieSch(QList<TGraphicsItem*> const& items, TProject* project)
    : TPropertySet(tr("Net Tie"))
    , project(project)
{
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemNetTieSch)
            ties << static_cast<TGraphicsNetTieSchItem*>(item);
    // Without a tie no row is created; ties.last() below would need a non-empty list.
    if (ties.isEmpty())
        return;
    TGraphicsNetTieSchItem const* last = ties.last();

    nameRow = new TPropertyText(tr("Name:"), QString(), false);
    // The check box is shown so that the name row also toggles visibility through
    // sigVisibleChanged.
    nameRow->checkBox->show();
    nameRow->lineEdit->setText(last->Name());
    nameRow->checkBox->setChecked(last->nameVisible);
    connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForNetTieSch::SetName);
    connect(nameRow, &TPropertyText::sigVisibleChanged, this, &TPropertySetForNetTieSch::SetNameVis);

    symbolRow = new TPropertyEnum(tr("Symbol:"));
    // The enum values 0 to 2 are what last->symbol selects and what SetSymbol receives as id.
    symbolRow->AddItem(tr("Symbol 1"), 0);
    symbolRow->AddItem(tr("Symbol 2"), 1);
    symbolRow->AddItem(tr("Symbol 3"), 2);
    symbolRow->SetCurrentEnum(last->symbol);
    connect(symbolRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForNetTieSch::SetSymbol);

    idRow = new TPropertyText(tr("Id:"), QString(), false);
    idRow->lineEdit->setText(QString::number(last->cid));
    idRow->SetEnabled(false);

    AddProperty(nameRow);
    AddProperty(symbolRow);
    AddProperty(idRow);
}

void TPropertySetForNetTieSch::SetName(QString const& n)
{
    // The text goes unchanged to every tie and to the command.
    Apply(ties, [&](TGraphicsNetTieSchItem* tie) { tie->SetName(n); },
          [&] { return new TCmdNetTieName(ties, n, project); });
}

void TPropertySetForNetTieSch::SetNameVis(bool en)
{
    Apply(ties, [&](TGraphicsNetTieSchItem* tie) { tie->SetNameVisible(en); },
          [&] { return new TCmdNetTieNameVis(ties, en, project); });
}

void TPropertySetForNetTieSch::SetSymbol(int id)
{
    // The direct change for each tie goes through the command's static TCmdNetTieSchSymbol::Apply
    // rather than a setter on the item.
    Apply(ties, [&](TGraphicsNetTieSchItem* tie) { TCmdNetTieSchSymbol::Apply(tie, id); },
          [&] { return new TCmdNetTieSchSymbol(ties, id, project); });
}
