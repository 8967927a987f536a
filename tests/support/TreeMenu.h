// Shared by the tests of the project tree: the context menu a right click on a node shows, read
// and closed again, or with one of its entries chosen as the user does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace TreeMenu {

// The middle of a node's row in the tree's viewport.
inline QPoint At(QTreeWidget& tree, QTreeWidgetItem* item)
{
    return tree.visualItemRect(item).center();
}

// The entries of the menu that a right click at the viewport position shows, "-" for a separator
// and " (off)" after a disabled entry. With `choose`, the entry of that text is chosen from the
// menu (what it starts runs on), else the menu is closed again.
inline QStringList MenuAt(QTreeWidget& tree, QPoint const& position, QString const& choose = QString())
{
    QStringList entries;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-")
                                              : action->text() + (action->isEnabled() ? "" : " (off)"));
            if (!choose.isEmpty() && action->text() == choose && action->isEnabled())
                chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    timer.start();
    // The right button makes the node under it the current one, as the menu's entries expect.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::NoModifier, position);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, tree.viewport()->mapToGlobal(position));
    QApplication::sendEvent(tree.viewport(), &event);
    return entries;
}

} // namespace TreeMenu
