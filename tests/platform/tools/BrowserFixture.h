// A library folder holding the fixture library, scanned by the folder model under a window that
// the browsers are made for, as the programs make them.
#pragma once

#include "application/dialogs/TDlgDirectories.h"
#include "objects/library/TLibModel.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace BrowserFixture {

struct Folder {
    Folder()
    {
        QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"), dir.filePath("hand.klb"));
        TDlgDirectories::Write(QStringLiteral("&LIBRARIES"), dir.path());
        model = new TLibModel(&window, nullptr);
    }

    QTemporaryDir dir;
    QWidget window;
    TLibModel* model = nullptr;
};

// Makes the list row whose name column shows `name` current; false when there is none.
inline bool ChooseRow(QAbstractItemView* list, QString const& name)
{
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 1);
        if (index.data().toString() == name) {
            list->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

inline QStringList ShownNames(QAbstractItemView* list)
{
    QStringList names;
    QAbstractItemModel* model = list->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString();
    return names;
}

// Runs the dialog and presses one of its buttons once it shows.
inline int RunAndPress(QDialog* dialog, QDialogButtonBox* buttons, QDialogButtonBox::StandardButton button)
{
    QTimer::singleShot(0, dialog, [=] { buttons->button(button)->click(); });
    return dialog->exec();
}

} // namespace BrowserFixture
