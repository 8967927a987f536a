// Shared by the tests of the working programs' windows: closes an editor tab as the user does,
// with the close button on its tab. The questions it asks are answered meanwhile.
#pragma once

#include "application/mainwindow/TMainWindow.h"
#include "application/mainwindow/TMdiArea.h"

#include <QMdiSubWindow>
#include <QTabBar>
#include <QtTest>

inline void ClickTabClose(TMainWindow& window, QMdiSubWindow* tab)
{
    QTabBar* bar = window.mdiArea->findChild<QTabBar*>();
    QVERIFY(bar && tab);
    const int index = window.mdiArea->subWindowList(QMdiArea::CreationOrder).indexOf(tab);
    QWidget* button = bar->tabButton(index, QTabBar::RightSide);
    if (!button)
        button = bar->tabButton(index, QTabBar::LeftSide);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}
