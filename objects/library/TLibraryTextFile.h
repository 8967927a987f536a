// The framing of the library text file: the library line, its description, the content index
// and the layer table. The full package and component elements are written by their own classes.
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"

#include <QList>
#include <QStringList>

class QTextStream;
struct TLibraryContent;

class OBJECTS_EXPORT TLibraryTextFile
{
public:
    TLibraryTextFile() = delete;

    // The format number written into the `library` line; text of format 4 or less is refused.
    static constexpr quint8 Format = 6;
    static constexpr quint8 OldestFormat = 5;

    // `<library format="6">` and, for a non-empty description, the description block.
    static void WriteLibraryHead(QTextStream& stream, QString const& description);
    static void WritePackageEntry(QTextStream& stream, QString const& name, unsigned char status,
                                  QString const& description);
    // `aliases` holds four texts per alias (name, value, description, package names).
    static void WriteComponentEntry(QTextStream& stream, QString const& name, QString const& refDes,
                                    QString const& value, unsigned char status, QString const& description,
                                    QList<QStringList> const& aliases, QStringList const& parts,
                                    QStringList const& packages);
    // The 26 board layers of the layer table, in file order.
    static QList<Selvane::Layer> const& TableLayers();
    static void WriteLayer(QTextStream& stream, Selvane::Layer layer);

    // Reads what follows the library line up to the end of the content index: the description
    // (stored and flagged only when the file has one) and the index entries, appended to
    // `content`. False when the file ends inside the description or the index.
    static bool ReadIndex(QTextStream* stream, TLibraryContent& content, QString& description,
                          bool& hasDescription);
    // Whether the last line of the file that is not blank is the library's closing line, as the
    // full reader needs: the index alone does not show a file cut short after it. False for a file
    // that cannot be read.
    static bool EndsWithClosingLine(QString const& path);
};
