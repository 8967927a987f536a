// Shape of the two net rename steps of the editors, which change nothing: their setters are empty
// and their old name is never recorded. Each is obsolete from the start, so an undo stack drops it
// after its redo instead of keeping a step whose redo and undo do nothing.
#pragma once

#include "application/TUndoCommand.h"
#include "workspace/TWorkspace.h"

#include <QList>
#include <QString>

class TGraphicsItem;
class TProject;

// Cmd provides SetNetNameOnSch and SetNetNameOnPcb.
template <class Cmd>
class TCmdNetRenameStep : public TUndoCommand
{
public:
    void undo() override { SetNetName(oldName); }
    void redo() override { SetNetName(name); }

    QList<TGraphicsItem*> items;
    QString oldName;
    QString name;
    TWorkspace* workspace;
    TProject* project;

protected:
    TCmdNetRenameStep(QString const& newName, TWorkspace* shownIn, TProject* owner)
        : name(newName)
        , workspace(shownIn)
        , project(owner)
    {
        setObsolete(true);
    }

private:
    void SetNetName(QString const& net)
    {
        Cmd* self = static_cast<Cmd*>(this);
        if (workspace && workspace->kind != Selvane::WorkspaceSchematic)
            self->SetNetNameOnPcb(net);
        else
            self->SetNetNameOnSch(net);
    }
};
