/*
 * Sets net classes in the net model of the editor's schematic. Old classes are recorded once, and
 * both redo and undo write through SetClass.
 */
#include "properties/commands/TCmdNetClass.h"

#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"

TCmdNetClass::TCmdNetClass(QStringList const& nets, QString const& netClass, TProject* project)
    : project(project)
    , nets(nets)
    , netClass(netClass)
{
    RecordOldClasses();
}

void TCmdNetClass::RecordOldClasses()
{
    TSchematic const* schematic = project->editorSchematic;
    // Recording only while oldClasses is empty keeps the first capture; a later call would
    // otherwise overwrite the originals with the new class.
    if (!oldClasses.isEmpty() || !schematic || !schematic->netModel)
        return;
    for (QString const& net : qAsConst(nets))
        oldClasses << schematic->netModel->NetClass(net);
}

void TCmdNetClass::redo()
{
    RecordOldClasses();
    for (QString const& net : qAsConst(nets))
        SetClass(net, netClass);
}

void TCmdNetClass::undo()
{
    RecordOldClasses();
    // Looping over oldClasses rather than nets makes undo change nothing when no net model was
    // ever found.
    for (int i = 0; i < oldClasses.size(); ++i)
        SetClass(nets.at(i), oldClasses.at(i));
}

void TCmdNetClass::SetClass(QString const& net, QString const& netClass)
{
    TSchematic* schematic = project->editorSchematic;
    // Each write checks again for an open schematic and a defined class, so a run with neither
    // changes nothing.
    if (!schematic || !schematic->netModel || !schematic->IsExistNetClass(netClass))
        return;
    schematic->netModel->SetNetClass(net, netClass);
}
