// Shared by the library program's tests: makes library files in a temporary folder and reads
// them back; the box answerer and the file helpers come from the shared test folder.
#pragma once

#include "objects/library/TLibrary.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"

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

namespace {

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

// The window translated, shown and active: the File menu's Save works on the active tab, which a
// hidden window does not have.
template <class Window>
inline bool ShowActive(Window& window)
{
    window.UpdateTranslate();
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace
