// Follows the parenthesised lists of a line-based foreign file as its lines are read, so that a file
// that ends inside a list (cut short) can be told from one that ends between them, and the reason
// can say where.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>

class OBJECTS_EXPORT TOpenLists
{
public:
    // Starts a new file of which `linesRead` lines were read already, outside any list.
    void Clear(int linesRead = 0);
    // Takes the next line; returns its opening minus its closing parentheses outside quoted texts,
    // a quoted text ending at the end of its line at the latest.
    int Take(QString const& line);
    // True while a list is open.
    bool IsOpen() const { return depth > 0; }
    // Empty while no list is open; else why a file that ends here is refused: the item it ends in
    // (the open list inside the file's outermost one, or the outermost) and the line it began on.
    QString CutShortReason() const;

private:
    struct Begun
    {
        int line = 0;
        QString head;
    };

    // Open lists; a closing parenthesis without one is ignored.
    int depth = 0;
    int lines = 0;
    // Where the outermost open list and the one inside it began.
    Begun outer;
    Begun inner;
};
