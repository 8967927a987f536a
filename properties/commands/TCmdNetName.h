// Renames a net in the editors' history; changes nothing (see TCmdNetRenameStep).
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdNetRenameStep.h"

class PROPERTIES_EXPORT TCmdNetName : public TCmdNetRenameStep<TCmdNetName>
{
public:
    // The item is not kept.
    TCmdNetName(TGraphicsItem*, QString const& name, TWorkspace* workspace, TProject* project)
        : TCmdNetRenameStep(name, workspace, project)
    {
    }

    void SetNetNameOnSch(QString const&) {}
    void SetNetNameOnPcb(QString const&) {}
};
