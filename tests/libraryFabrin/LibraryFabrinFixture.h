// Shared by the library program's tests: answers the message boxes the main window shows and
// keeps their texts, and makes library files in a temporary folder.
#pragma once

#include "objects/library/TLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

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
            if (!modal || !modal->isVisible())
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
    // Handlers for the next other dialogs, in order.
    QList<DialogHandler> handlers;
    QStringList boxes;
    QStringList dialogs;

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

// The library read back from its file; null when it cannot be read.
inline std::unique_ptr<TLibrary> Reread(const QString& path)
{
    std::unique_ptr<TLibrary> library(new TLibrary(path));
    return library->LoadFromFile() ? std::move(library) : nullptr;
}

// An empty library file written at the path; true on success.
inline bool MakeLibraryFile(const QString& path, const QString& description = QString())
{
    TLibrary library(path);
    if (!description.isEmpty())
        library.description = description;
    return library.SaveToFile();
}

// While it lives, the file cannot be written: read-only, and for root, who ignores that, also
// immutable. `IsSet()` is false where neither holds, and the test cannot make a write fail.
class TReadOnlyFile
{
public:
    explicit TReadOnlyFile(const QString& path)
        : path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (geteuid() != 0) {
            set = true;
            return;
        }
        set = SetImmutable(true);
    }
    ~TReadOnlyFile()
    {
        if (geteuid() == 0)
            SetImmutable(false);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    bool IsSet() const { return set; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path;
    bool set = false;
};

} // namespace
