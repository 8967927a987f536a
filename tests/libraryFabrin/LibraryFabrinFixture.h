// Shared by the library program's tests: answers the message boxes the main window shows and
// keeps their texts, and makes library files in a temporary folder.
#pragma once

#include "objects/library/TLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace {

// While it lives, every message box that comes up is recorded as "title|text" and answered with
// `answer` when the box has that button, else with its escape or first button.
class TBoxAnswerer
{
public:
    explicit TBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            QAbstractButton* button = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
            if (!button)
                button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            button->click();
        });
        timer.start();
    }

    QStringList boxes;

private:
    QTimer timer;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty library file written at the path; true on success.
inline bool MakeLibraryFile(const QString& path, const QString& description = QString())
{
    TLibrary library(path);
    if (!description.isEmpty())
        library.description = description;
    return library.SaveToFile();
}

} // namespace
