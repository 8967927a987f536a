/*
 * Reads a board record and its layer-stack record from the older binary project stream into
 * objects that already exist. The board reader reads the name, the description, the layer stack
 * and the link vector, and from format 7 on it also reads the rules and panels. It then reads the
 * items, passing each one to ReadBoardFields for its board-specific tail. The links are applied
 * and item definitions are made from the items read, and after that those items are deleted.
 */
#include "objects/project/TBoardStreamReader.h"

#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TStreamFunc.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TStringListStream.h"
#include "objects/project/TBinaryRecordFunc.h"
#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TProject.h"

#include <QDataStream>

namespace {

bool Ok(QDataStream const& stream)
{
    // Any status other than Ok counts as a failed read.
    return stream.status() == QDataStream::Ok;
}

bool ReadPackageFields(QDataStream& stream, TBoard const* board, TGraphicsPackageItem* package, int version)
{
    // When the project's library cache holds the package by name, its graphics are given to the
    // item before the pad records are read.
    TLibrary const* library = board->project ? board->project->cacheLibrary : nullptr;
    if (TPackage* footprint = library ? library->FindPackage(package->packageName) : nullptr)
        package->SetGraphicsItems(footprint->items, true);
    quint16 padCount = 0;
    stream >> padCount;
    // The loop stops as soon as the stream fails, so a count read from a broken stream cannot
    // drive up to 65535 empty reads.
    for (int i = 0; i < padCount && Ok(stream); ++i) {
        QString number;
        QSizeF size;
        float drill = 0;
        quint8 thermal = 0;
        QString net;
        quint8 shape = 0;
        stream >> number >> size >> drill >> thermal >> net;
        // The shape byte exists only from format 7 on; older pads keep shape 0.
        if (version >= 7)
            stream >> shape;
        // A non-finite size or drill rejects the whole item and skips the text places.
        if (!TGraphicsItemRecord::CheckFinite(stream, {size.width(), size.height(), double(drill)}))
            return false;
        package->SetupPad(number, size, drill, thermal, net, shape);
    }
    return TBinaryRecordFunc::ReadTextPlaces(stream, package);
}

bool ReadTieFields(QDataStream& stream, TGraphicsNetTiePcbItem* tie, int version)
{
    if (!TBinaryRecordFunc::ReadNamePlace(stream, tie->nameText))
        return false;
    // Format 5 and later store the flag. Earlier files derive it from the position, so a tie at x
    // -10 counts as new.
    if (version >= 5) {
        bool isNew = false;
        stream >> isNew;
        tie->isNew = isNew;
    } else {
        tie->isNew = tie->pos().x() < 0;
    }
    return Ok(stream);
}

// The board's fields after an item record; false when they do not read whole.
bool ReadBoardFields(QDataStream& stream, TBoard const* board, TGraphicsItem* item, int version)
{
    switch (item->type()) {
    case Selvane::ItemPackage:
        return ReadPackageFields(stream, board, static_cast<TGraphicsPackageItem*>(item), version);
    case Selvane::ItemNetTiePcb:
        return ReadTieFields(stream, static_cast<TGraphicsNetTiePcbItem*>(item), version);
    default:
        return true;
    }
}

} // namespace

QDataStream& operator>>(QDataStream& stream, TBoard* board)
{
    QString name; // the node always reads "PCB"
    QString description;
    QVector<int> links;
    stream >> name >> description >> board->layerStack;
    // A link takes at least its four bytes.
    TStreamFunc::ReadContainer(stream, 4, links);

    // Without a project the version is 0, so every version-gated field is skipped.
    const int version = board->project ? board->project->format : 0;
    if (version >= 7) {
        QMap<QString, float> rules;
        float mask = 0;
        float paste = 0;
        QVector<bool> visible;
        QVector<bool> selection;
        stream >> rules >> mask >> paste;
        TStreamFunc::ReadContainer(stream, 1, visible);
        TStreamFunc::ReadContainer(stream, 1, selection);
        // The format 7 settings reach the board only when both clearances are finite; otherwise
        // the board keeps its previous values.
        if (TGraphicsItemRecord::CheckFinite(stream, {double(mask), double(paste)})) {
            board->rulesDRC = rules;
            board->maskClearance = double(mask);
            board->pasteClearance = double(paste);
            board->visiblePanel = visible;
            board->selectionPanel = selection;
        }
    }

    QList<TGraphicsItem*> items = TBinaryRecordFunc::ReadItems(
        stream, [&stream, board, version](TGraphicsItem* item) { return ReadBoardFields(stream, board, item, version); });

    board->treeItem.setText(0, TBoard::tr("PCB"));
    board->description = description;
    // The links are applied to the freshly read items before the definitions are made from them,
    // and the items are deleted only afterwards.
    board->ApplyLinks(links, items);
    board->CreateItemDefines(items);
    TBinaryRecordFunc::DeleteItems(items);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TLayerStack* layerStack)
{
    QString name;
    QString description;
    quint8 etchCount = 0;
    quint8 rowWidth = 0;
    QStringList rows;
    QStringList viaNames;
    QList<quint8> viaPositions;
    QList<bool> viaEnabled;
    // Every field is read into a local first. All of them are then assigned whatever the stream's
    // status is.
    stream >> name >> description >> etchCount >> rowWidth;
    TStringListStream::Read(stream, rows);
    TStringListStream::Read(stream, viaNames);
    TStreamFunc::ReadContainer(stream, 1, viaPositions);
    TStreamFunc::ReadContainer(stream, 1, viaEnabled);
    layerStack->name = name;
    layerStack->description = description;
    layerStack->etchCount = etchCount;
    layerStack->rowWidth = rowWidth;
    layerStack->rows = rows;
    layerStack->viaNames = viaNames;
    layerStack->viaPositions = viaPositions;
    layerStack->viaEnabled = viaEnabled;
    return stream;
}
