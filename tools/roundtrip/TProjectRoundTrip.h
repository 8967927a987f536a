// The round trip of one project (".kpr" with its ".ksc" and ".kbo", text or older binary form):
// open, save to a scratch copy, open that, save again, and compare the two saves byte for byte.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

class QTextStream;

class TProjectRoundTrip
{
public:
    // With `remake`, every sheet's and the board's lines are made again from their items before
    // each save, as an editor's save does.
    explicit TProjectRoundTrip(bool remake) : remake(remake) {}

    static bool IsProject(QFileInfo const& info);
    // The heading of the lines Run prints.
    static QString Heading();
    // Prints the project's line: its counts and whether the saves are identical. False when it
    // failed to open or save, or the saves differ.
    bool Run(QFileInfo const& info, QDir const& scratch, QTextStream& out) const;

private:
    bool remake = false;
};
