// Shared by the tests of the project program: a dialog handler that types a new name into the
// rename dialog of a node of the tree and accepts it with Return, as the user does.
#pragma once

#include "tests/support/TBoxAnswerer.h"

#include <QInputDialog>
#include <QLineEdit>

inline TBoxAnswerer::DialogHandler RenameAnswer(QString const& name)
{
    return [name](QDialog* dialog) {
        QVERIFY(qobject_cast<QInputDialog*>(dialog));
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        dialog->activateWindow();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}
