// Conversions and small builders that every reader of foreign libraries shares: lengths into scene
// units, the symbol grid scale, numbers read from text, placeholders and the footprint files of a folder.
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"
#include "workspace/TWorkspace.h"

#include <QByteArray>
#include <QIODevice>
#include <QPointF>
#include <QString>
#include <QStringList>

class QFile;
class QTextStream;
class TGraphicsLinkedTextItem;

class OBJECTS_EXPORT TImportFunc
{
public:
    static constexpr double SceneUnitsPerMm = TWorkspace::SceneUnitsPerMm;
    static constexpr double SceneUnitsPerMil = TWorkspace::SceneUnitsPerInch / 1000;
    // Puts a 0.1 inch symbol grid on the 2.5 mm grid.
    static constexpr double SymbolScale = 2.5 / 2.54;
    // More parts than this in one component make a malformed definition: each part may receive
    // copies of a whole drawing, so a few lines of a file could otherwise claim any memory.
    static constexpr int MaxParts = 64;
    // The largest text size a reader gives, in pixels; larger sizes in a file are cut down to it.
    static constexpr int MaxTextPixelSize = 100000;
    // The longest line a line-based reader takes, in characters. Lines of real libraries run to a
    // thousand characters; the longest the formats make (a KiCad polyline traced from a logo, all
    // its points on one line) to a hundred thousand, whole libraries to tens of MB. A longer line
    // is a file without line breaks (or a damaged one), which would otherwise be read whole into
    // memory; one of this length takes some 32 MB to hold.
    static constexpr int MaxLineLength = 16 * 1000 * 1000;
    // The largest file a reader that takes the whole file at once takes (an Eagle library), in
    // bytes: some ten times the largest libraries known, and far below the size at which its text,
    // held twice over to be decoded, would no longer fit in memory or in one string.
    static constexpr qint64 MaxWholeFileSize = qint64(256) * 1024 * 1024;

    static double Mm(double mm) { return mm * SceneUnitsPerMm; }
    static double Mil(double mil) { return mil * SceneUnitsPerMil; }

    // The text as a finite number; 0 with ok false when it is none (infinities and NaN included).
    static double ToDouble(QString const& text, bool* ok = nullptr);
    // The integer part of a size for a text's pixel size, 0 below 1, cut down to MaxTextPixelSize.
    static int PixelSize(double size);

    // The value after the first occurrence of the key in a line of a line-based foreign file: from
    // one character after the key (one more when quoted, skipping the quotation mark) up to the
    // next quotation mark (quoted) or ")" (not quoted) or the end of the line; empty without the key.
    static QString ParamStr(QString const& line, QString const& key, bool quoted,
                            Qt::CaseSensitivity keyCase = Qt::CaseSensitive);

    // Why a file that ends at line `endLine` inside the item `item` (its first words, as written)
    // begun at line `itemLine` is refused.
    static QString CutShort(int endLine, QString const& item, int itemLine);
    // Why a file that ends at line `endLine`, between its items, without the closing line that its
    // writer always ends it with is refused.
    static QString CutShortBeforeClosing(int endLine, QString const& closing);

    // A "<RefDes>" or "<Value>" placeholder in the default font on the layer at the position.
    static TGraphicsLinkedTextItem* NewPlaceholder(QString const& text, Selvane::Layer layer, QPointF const& pos);

    // Opens the file for reading (as text unless `mode` says otherwise) when it is a regular file:
    // a FIFO, device or folder named like a library is refused at once, never waited on nor read.
    // When it fails, `reason` (if given) says why: the system's reason (a link to nothing has "No
    // such file or directory"), or that the file is no regular file. Every file an import reads
    // is opened here. The open file keeps no name: callers keep the path.
    static bool OpenRegularFile(QFile& file, QString* reason = nullptr,
                                QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Text);
    // OpenRegularFile for a reader that takes the whole file at once: a file larger than
    // MaxWholeFileSize is refused too, with the reason, before anything is read.
    static bool OpenWholeFile(QFile& file, QString* reason, QIODevice::OpenMode mode);
    // Reads the rest of a file opened by OpenWholeFile into `bytes`, never more than `maxSize`
    // bytes and one: a file that grew past the limit after it was opened is refused with the same
    // reason as one too large at the opening, and `bytes` is emptied. A read error gives the
    // system's reason.
    static bool ReadWholeFile(QFile& file, QByteArray& bytes, QString* reason, qint64 maxSize = MaxWholeFileSize);
    // Whether nothing is at the path (a link to nothing included), as opposed to a file that is
    // there but cannot be read: a footprint that went away after its folder was listed counts as
    // one never there.
    static bool NotThere(QString const& path);

    // The next line of a line-based foreign file, without its line end; false at the end of the
    // stream, and false with the reason in `reason` when the line is longer than MaxLineLength:
    // no more than that is ever read of one line. Every line-based reader reads its lines here.
    static bool ReadLine(QTextStream& stream, QString& line, QString& reason);

    // Every ".kicad_mod" file below the folder, sub-folders first, in any folder whatever its
    // name; FIFOs and devices of such names too, which reading then refuses. Links are followed
    // only while they stay inside the folder, so that nothing outside it is ever read as a footprint.
    static QStringList KicadFootprintFiles(QString const& folder);
};
