// Shared by the library program's tests: makes library files in a temporary folder and reads
// them back, answers the name dialogs and changes an editor; the box answerer, the file helpers
// and the tab's close button come from the shared test folder.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "application/mainwindow/TMdiArea.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TabCloseButton.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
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

// Answers the name dialog of a command with that name: the text box of an input dialog, else the
// dialog's name field.
inline TBoxAnswerer::DialogHandler TypeText(const QString& text)
{
    return [text](QDialog* dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            input->setTextValue(text);
        else
            dialog->findChild<QLineEdit*>()->setText(text);
        dialog->accept();
    };
}

// Opens the library's component R1 in an editor and changes its description there, unsaved.
inline TComponentEditor* ChangedEditor(TLibraryFabrin& window, TLibrary* library)
{
    window.OpenComponent(library->FindComponent("R1"));
    auto* editor = qobject_cast<TComponentEditor*>(window.ComponentEditorWindow(library->FindComponent("R1"))->widget());
    editor->WorkingComponent()->description = QStringLiteral("edited");
    editor->slotHasChanges();
    return editor;
}

// Answers the question of the closing window with `answer`, after noting the tabs it lists.
inline TBoxAnswerer::DialogHandler AnswerUnsavedTabs(QStringList& listed, int answer)
{
    return [&listed, answer](QDialog* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            listed << tree->topLevelItem(i)->text(1);
        dialog->done(answer);
    };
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
