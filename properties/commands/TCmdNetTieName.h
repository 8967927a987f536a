// Renames net ties: the side the command was built from, and the other side too while the project
// is kept synchronised.
#pragma once

#include "properties/commands/TCmdNetTieBase.h"

#include <QHash>
#include <QStringList>

class PROPERTIES_EXPORT TCmdNetTieName : public TCmdNetTieBase
{
public:
    TCmdNetTieName(QList<TGraphicsNetTieSchItem*> const& ties, QString const& name, TProject* project);
    TCmdNetTieName(QList<TGraphicsNetTiePcbItem*> const& ties, QString const& name, TProject* project);

    void redo() override;
    void undo() override;

    QStringList oldValues; // the names on the side built from, parallel to the ids
    QString value;
    bool fromSch;

private:
    // The twins on the other side may carry names of their own: each is kept from just before the
    // first rename that reached it, so that undo gives it back instead of the built side's name.
    QHash<unsigned short, QString> otherOld;

    void Walk(bool back);
    template <class Tie>
    void Rename(QList<Tie*> const& ties, bool otherSide, bool back);
};
