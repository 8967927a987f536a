// Turns the items of a board into its item lines: the packages with their pad overrides and the
// net ties, the trace fragments with their pad references and links, then the loose vias and pads
// and the other items. Every link is written as a position within its group.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"

#include <QHash>
#include <QList>
#include <QStringList>

class TGraphicsItem;
class TGraphicsPackageItem;
class TGraphicsPadItem;
class TLibrary;

class OBJECTS_EXPORT TBoardDefinesWriter : public TXmlFunc
{
public:
    // The library cache gives the pads a package is compared with; null writes no pad overrides.
    // `format` 1 writes arc angles in sixteenths of a degree, as the project's older lines are.
    explicit TBoardDefinesWriter(TLibrary const* library, int format = 2);

    // The items are left as they are but for the written mark of the trace fragments.
    QStringList Write(QList<TGraphicsItem*> const& items);

    // Traces are plain traces and meanders alike.
    static bool IsTrace(TGraphicsItem const* item);

private:
    void Sort(QList<TGraphicsItem*> const& items);
    void WriteFragment(QList<TGraphicsItem*> const& fragment);
    // The package line closed by `/>`, or by `>`, its pad overrides and `</package>`.
    QString PackageGroup(TGraphicsPackageItem* package);
    // First library pad of each number, per package name.
    QHash<QString, TGraphicsPadItem*> const& LibraryPads(QString const& package);
    void AppendSplit(QString const& text, bool keepEmpty);

    TLibrary const* library;
    int format;
    QStringList lines;
    QHash<QString, QHash<QString, TGraphicsPadItem*>> libraryPads;

    QList<TGraphicsItem*> ties;
    QList<TGraphicsItem*> loose;
    QList<TGraphicsItem*> other;
    QList<QList<TGraphicsItem*>> fragments;
    // Positions by which `rpad` lines name packages, then net ties.
    QHash<TGraphicsItem*, int> packageIndex;
};
