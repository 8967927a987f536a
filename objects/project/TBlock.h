// A navigator object of the kind "Block" that owns a schematic of its own, for users of the
// objects library; nothing in this suite makes, keeps or writes blocks.
#pragma once

#include "objects/library/TObject.h"

class TSchematic;

class OBJECTS_EXPORT TBlock : public TObject
{
public:
    // A block of that name without a schematic; its node shows the project icon.
    explicit TBlock(QString const& name);
    // A copy of the other's schematic; the copy's node has the name only, no kind word or icon.
    TBlock(TBlock const& other);
    // The node keeps its own kind word and icon.
    TBlock& operator=(TBlock const& other);
    ~TBlock() override;

    // Owned; set by the user of the class. Its node does not hang under the block's.
    TSchematic* schematic = nullptr;

private:
    void CopySchematic(TBlock const& other);
};
