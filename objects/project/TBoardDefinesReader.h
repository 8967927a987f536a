// Turns a board's item lines back into linked items. Every number that names another line is
// checked against its list: one that is missing, negative or too large is no link.
#pragma once

#include "graphics/base/TXmlFunc.h"
#include "objects/ObjectsExport.h"
#include "objects/project/TStandIns.h"

#include <QList>
#include <QStringList>

class QProgressDialog;
class TGraphicsItem;
class TGraphicsPackageItem;
class TGraphicsPadItem;
class TLibrary;

class OBJECTS_EXPORT TBoardDefinesReader : public TXmlFunc
{
public:
    // `format` 1 stores arc angles in sixteenths of a degree; `ringMm` is the ring that gives a
    // via of automatic diameter inside a fragment its size around the drill.
    TBoardDefinesReader(TLibrary const* library, int format, float ringMm);

    // New items, linked, owned by the caller; no item gets a parent or a scene. The dialog, when
    // given, follows the lines read.
    QList<TGraphicsItem*> Read(QStringList const& lines, QProgressDialog* progress);
    // The packages that package lines named but the library cache lacks, in the order met.
    QStringList MissingPackages() const { return missing; }

private:
    void ReadPackage(QString& line);
    void ReadFragment();
    // The pad of that number of a package kept as its lines, made the first time a trace names it.
    TGraphicsPadItem* StandInPad(TGraphicsPackageItem* package, QString const& number);

    TLibrary const* library;
    int format;
    float ringMm;
    QStringList const* lines = nullptr;
    int index = 0;
    QList<TGraphicsItem*> result;
    QStringList missing;
    // One slot per package and net-tie line, so that `rpad` ids name the line they were written for.
    QList<TGraphicsItem*> packageSlots;
    TStandIns standIns;
};
