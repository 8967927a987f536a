// Unlinks the wires at the pins of schematic parts; undo links exactly those wires again.
#pragma once

#include "properties/commands/TCmdPartConnect.h"

class PROPERTIES_EXPORT TCmdPartDisconnect : public TCmdPartConnect
{
public:
    using TCmdPartConnect::TCmdPartConnect;

    void redo() override;
    void undo() override;
};
