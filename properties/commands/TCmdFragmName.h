// Renames one wire fragment in the editors' history; changes nothing (see TCmdNetRenameStep).
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdNetRenameStep.h"

class PROPERTIES_EXPORT TCmdFragmName : public TCmdNetRenameStep<TCmdFragmName>
{
public:
    // The item is not kept.
    TCmdFragmName(TGraphicsItem*, QString const& name, TWorkspace* workspace, TProject* project)
        : TCmdNetRenameStep(name, workspace, project)
    {
    }

    void SetNetNameOnSch(QString const&) {}
    void SetNetNameOnPcb(QString const&) {}
};
