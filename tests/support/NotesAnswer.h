// Shared by the tests of the project program: a dialog handler that writes notes into the notes
// dialog and accepts them, as the user does.
#pragma once

#include "platform/tools/TDlgNotes.h"
#include "tests/support/TBoxAnswerer.h"

#include <QPlainTextEdit>

inline TBoxAnswerer::DialogHandler NotesAnswer(QString const& text)
{
    return [text](QDialog* dialog) {
        auto* notes = qobject_cast<TDlgNotes*>(dialog);
        QVERIFY(notes);
        notes->edit->setPlainText(text);
        dialog->done(1);
    };
}
