// Frees a row that a set built and decided not to show: the base owns only the rows added to it,
// and a row owns its editor until it is shown.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QWidget>

template <class Row>
void DropUnshownRow(Row*& row)
{
    if (!row)
        return;
    delete row->editor.data();
    delete row;
    row = nullptr;
}
