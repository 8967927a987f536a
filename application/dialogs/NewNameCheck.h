// The OK button of a dialog that asks for a new name: enabled for a name that is neither empty nor
// taken (case-sensitive), with a tool tip that says which of the three it is.
#pragma once

#include "application/dialogs/TNameValidator.h"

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

// True for a name that can become a file or folder name inside a chosen folder: the name
// validator's characters, but no "/" or "\\" (which it lets through) and neither "." nor "..".
inline bool IsSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    QString text = name;
    int position = 0;
    return TNameValidator().validate(text, position) == QValidator::Acceptable;
}
