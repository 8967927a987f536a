// One notch of the mouse wheel sent to a view's viewport, as the mouse gives it: the tests of the
// view and of the editors turn the wheel through this.
#pragma once

#include <QCoreApplication>
#include <QGraphicsView>
#include <QWheelEvent>

// One notch up or down at a point of the view's viewport, the mouse held still there.
inline void WheelNotch(QGraphicsView* view, QPoint const& at, bool up)
{
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &event);
}
