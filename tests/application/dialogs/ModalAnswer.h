// Drives the next modal dialog of a type that a test's action opens: the action is run on it as
// soon as it is shown (checked from the event loop that the modal run starts).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

template <class Dialog>
void OnModal(std::function<void(Dialog*)> action, int triesLeft = 200)
{
    QTimer::singleShot(10, [action, triesLeft] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            action(dialog);
        else if (triesLeft > 0)
            OnModal<Dialog>(action, triesLeft - 1);
    });
}
