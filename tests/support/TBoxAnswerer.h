// Shared by the tests of the working programs and documents: answers the message boxes and
// dialogs that come up while it lives and keeps their texts.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

// While it lives, every message box that comes up is recorded as "title|text" and answered with
// the next queued answer, else with `answer`, when the box has that button, else with its escape or
// first button. Any other modal dialog is recorded in `dialogs` by its title and handed to the
// next queued dialog handler, which must close it; without one it is rejected.
class TBoxAnswerer
{
public:
    using DialogHandler = std::function<void(QDialog*)>;

    explicit TBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || (holdWhile && holdWhile()))
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                const QMessageBox::StandardButton wanted = answers.isEmpty() ? answer : answers.takeFirst();
                if (wanted == QMessageBox::StandardButton(QMessageBox::Escape)) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                QAbstractButton* button = wanted != QMessageBox::NoButton ? box->button(wanted) : nullptr;
                if (!button)
                    button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
                button->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialogs << dialog->windowTitle();
                if (handlers.isEmpty())
                    dialog->reject();
                else
                    handlers.takeFirst()(dialog);
            }
        });
        timer.start();
    }

    // Answers for the next message boxes, in order.
    QList<QMessageBox::StandardButton> answers;
    // While set and giving true, boxes and dialogs stay open unanswered (the user reads on, and
    // timers tick under them).
    std::function<bool()> holdWhile;
    // Handlers for the next other dialogs, in order.
    QList<DialogHandler> handlers;
    QStringList boxes;
    QStringList dialogs;

private:
    QTimer timer;
};
