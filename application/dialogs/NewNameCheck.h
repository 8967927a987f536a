// The OK button of a dialog that asks for a new name: enabled for a name that is neither empty nor
// taken (case-sensitive), with a tool tip that says which of the three it is.
#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>

inline void CheckNewName(QPushButton* ok, const QString& name, const QStringList& taken, const QString& takenTip,
                         const QString& freeTip, const QString& emptyTip)
{
    const bool isTaken = taken.contains(name);
    ok->setEnabled(!isTaken && !name.isEmpty());
    ok->setToolTip(isTaken ? takenTip : name.isEmpty() ? emptyTip : freeTip);
}
