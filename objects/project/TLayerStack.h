// The physical build-up of a board: its rows from the top solder mask down to the bottom one, the
// number of copper layers and the via spans, written as the `stack` element of the board file.
#pragma once

#include "application/Selvane.h"
#include "objects/ObjectsExport.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

class OBJECTS_EXPORT TLayerStack
{
public:
    // The columns of a row, `rowWidth` texts each.
    enum Column { ColType, ColName, ColMaterial, ColConductivity, ColPermittivity, ColThickness, ColSeventh };

    // An empty path gives the default stack; otherwise the stack is read from a layer-stack file
    // and stays empty (no rows, no etch layers, not valid) when that file cannot be read.
    explicit TLayerStack(QString const& path = QString());
    TLayerStack(TLayerStack const& other) = default;
    TLayerStack& operator=(TLayerStack const& other) = default;

    // The dual-layer stack of a new board.
    void Default();

    void ToXml(QTextStream& stream) const;
    // Reads a `stack` element whose opening line is `line`; spans are appended to those held. False
    // when the count of layers is out of range, the stream ends first or the copper rows do not
    // match that count; the rows and the count then stay as they were.
    bool FromXml(QString& line, QTextStream* stream);
    // Reads a layer-stack file: the two leading lines and a `stack` element.
    void Parse(QString const& path);

    // The copper layers from top to bottom.
    QList<Selvane::Layer> EtchLayers() const;
    QStringList ViasGroupsEnabled() const;
    // Sets the flag of the first span of that name; an unknown name changes nothing.
    void SetViaEn(QString const& name, bool enabled);
    // The fields of the next line of "a:b:c" form, skipping empty lines and "#" comments; an empty
    // list at the end of the stream.
    QStringList NextParam(QTextStream* stream) const;

    // A text of the rows, empty when the row or column is not there.
    QString Cell(int row, Column column) const;
    int RowCount() const;

    // The via span through the whole board, which every stack holds.
    static QString TopBottom();

    QString name;
    QString description;
    // Made by Default or read whole by FromXml: a board whose file's stack did not read keeps its
    // default rows with this flag cleared.
    bool valid = false;
    quint8 etchCount = 0;
    quint8 rowWidth = 7;
    QStringList rows;
    QStringList viaNames;
    QList<unsigned char> viaPositions;
    QList<bool> viaEnabled;
};

// Same name, etch-layer count and span names; rows, positions and flags are not compared.
OBJECTS_EXPORT bool operator==(TLayerStack const& a, TLayerStack const& b);
