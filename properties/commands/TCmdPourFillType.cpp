/*
 * Sets the brush style of pours and refills each one. Redo and undo both go through Run, which
 * works down the pours in list order and writes progress to the application's status bar when
 * there is one. For each index it applies either the old style or the new one. Read takes the
 * style from the pour's brush, and Apply sets it, then refills.
 */
#include "properties/commands/TCmdPourFillType.h"

#include "application/TApplication.h"
#include "graphics/board/TGraphicsPourItem.h"

#include <QObject>
#include <QStatusBar>

TCmdPourFillType::TCmdPourFillType(QList<TGraphicsPourItem*> const& pours, int style)
    : TCmdProperty(Qt::BrushStyle(style))
{
    TakeAll(pours);
}

Qt::BrushStyle TCmdPourFillType::Read(TGraphicsPourItem* pour)
{
    return pour->brush.style();
}

void TCmdPourFillType::Apply(TGraphicsPourItem* pour, Qt::BrushStyle style)
{
    pour->brush.setStyle(style);
    pour->Fill();
}

void TCmdPourFillType::redo()
{
    Run(false);
}

void TCmdPourFillType::undo()
{
    Run(true);
}

void TCmdPourFillType::Run(bool undo)
{
    // Without a main window there is no status bar; the pours are refilled all the same.
    TApplication* app = TApplication::Instance();
    QStatusBar* bar = app ? app->statusBar : nullptr;
    const int n = items.size();
    for (int i = 0; i < n; ++i) {
        if (bar)
            bar->showMessage(QObject::tr("Pour ") + QString::number(i) + QObject::tr(" out of ")
                             + QString::number(n));
        Apply(items.at(i), undo ? oldValues.at(i) : value);
    }
    // The message is cleared only after every pour has been refilled.
    if (bar)
        bar->clearMessage();
}
