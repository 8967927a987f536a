// Shared by the tests of the project editors: an edit command that changes a text's size, and one
// that only counts how often it is run, undone and freed.
#pragma once

#include "application/TUndoCommand.h"
#include "graphics/primitives/TGraphicsTextItem.h"

// Sets the pixel size of a text's font.
class TCmdTestTextSize : public TUndoCommand
{
public:
    TCmdTestTextSize(TGraphicsTextItem* text, int pixelSize)
        : text(text)
        , oldSize(text->font.font.pixelSize())
        , newSize(pixelSize)
    {
    }
    void redo() override { Apply(newSize); }
    void undo() override { Apply(oldSize); }

private:
    void Apply(int size)
    {
        text->font.font.setPixelSize(size);
        text->UpdatePath(true);
    }
    TGraphicsTextItem* text;
    int oldSize;
    int newSize;
};

// Counts its runs, undos and its end in the counters it is given.
class TCountingCommand : public TUndoCommand
{
public:
    struct Counts {
        int redone = 0;
        int undone = 0;
        int freed = 0;
    };
    explicit TCountingCommand(Counts& counts)
        : counts(counts)
    {
    }
    ~TCountingCommand() override { ++counts.freed; }
    void redo() override { ++counts.redone; }
    void undo() override { ++counts.undone; }

private:
    Counts& counts;
};
