// Shared by the tests of the project editors and the edit commands: an edit command that changes a
// text's size, one that only counts how often it is run, undone and freed, and one that takes an
// item off its sheet or board as a delete of the user does.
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

// Takes an item off its scene and owns it while done, as an editor's delete does; undo shows it
// again in the view it was shown in.
class TCmdTestTakeOff : public TUndoCommand
{
public:
    explicit TCmdTestTakeOff(TGraphicsItem* item)
        : item(item)
        , workspace(item->workspace)
    {
    }
    ~TCmdTestTakeOff() override
    {
        if (done)
            delete item;
    }
    void redo() override
    {
        item->FromScene();
        done = true;
    }
    void undo() override
    {
        item->ToScene(workspace);
        done = false;
    }

private:
    TGraphicsItem* item;
    TWorkspace* workspace;
    bool done = false;
};
