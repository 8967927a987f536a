/*
 * Creates the four calculator dialogs and one action for each, all parented to the given window.
 * Each action's triggered signal goes to a slot that shows its dialog. Callers put the actions in
 * a menu with AddActions and can call UpdateTranslate again to retitle them.
 */
#include "programs/projectFabrin/calculators/TCalculators.h"

#include "programs/projectFabrin/calculators/TDlgFilter.h"
#include "programs/projectFabrin/calculators/TDlgResColor.h"
#include "programs/projectFabrin/calculators/TDlgResDiv.h"
#include "programs/projectFabrin/calculators/TDlgResPar.h"

#include <QAction>
#include <QMenu>

TCalculators::TCalculators(QWidget* window)
    : QObject(window)
{
    dlgResPar = new TDlgResPar(window);
    dlgResDiv = new TDlgResDiv(window);
    dlgResColor = new TDlgResColor(window);
    dlgFilter = new TDlgFilter(window);

    actResPar = new QAction(window);
    actResDiv = new QAction(window);
    actResColor = new QAction(window);
    actFilter = new QAction(window);
    connect(actResPar, SIGNAL(triggered()), this, SLOT(slotDlgResPar()));
    connect(actResDiv, SIGNAL(triggered()), this, SLOT(slotDlgResDiv()));
    connect(actResColor, SIGNAL(triggered()), this, SLOT(slotDlgResColor()));
    connect(actFilter, SIGNAL(triggered()), this, SLOT(slotDlgFilter()));
    // Without this call the actions would have no text until UpdateTranslate is next called.
    UpdateTranslate();
}

void TCalculators::AddActions(QMenu* menu) const
{
    menu->addAction(actResPar);
    menu->addAction(actResDiv);
    menu->addAction(actResColor);
    menu->addAction(actFilter);
}

void TCalculators::UpdateTranslate()
{
    actResPar->setText(tr("Parallel resistors..."));
    actResDiv->setText(tr("Resistive divider..."));
    actResColor->setText(tr("Color marking..."));
    actFilter->setText(tr("RC-filter..."));
}

void TCalculators::slotDlgResPar()
{
    dlgResPar->show();
}

void TCalculators::slotDlgResDiv()
{
    dlgResDiv->show();
}

void TCalculators::slotDlgResColor()
{
    dlgResColor->show();
}

void TCalculators::slotDlgFilter()
{
    dlgFilter->show();
}
