// How the pins of one component are wired to the pads of one package: for each pin number, the
// pad numbers it goes to; stored as the connect element and as a record of older libraries.
#pragma once

#include "objects/ObjectsExport.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

class QDataStream;
class QTextStream;
class TComponent;
class TPackage;

class OBJECTS_EXPORT TPackageAssignation
{
public:
    TPackageAssignation(TComponent* component, QString const& package);
    // The copy has no owning component until one takes it.
    TPackageAssignation(TPackageAssignation const& other);
    TPackageAssignation& operator=(TPackageAssignation const& other) = default;

    // The package of this name in the owning component's library; null without one.
    TPackage* Package() const;
    // Replaces the pad text of the pin's entry, or appends a new entry.
    void ConnectPad(QString const& pin, QString const& pads);
    // The pad text of the pin's first entry; a null text when there is none.
    QString ConnectedPads(QString const& pin) const;
    // The name of the pin wired to the pad; a null text when none. pinNumber may be null and is
    // only written when an entry holds the pad.
    QString ConnectedPinName(QString const& pad, QString* pinNumber) const;
    // What ConnectedPinName gives for every pad an entry holds, made at once for callers that ask
    // for all pads of a package: the pad's pin number (first) and pin name (second).
    QHash<QString, QPair<QString, QString>> PadPins() const;
    // Every numbered pin of the component is wired to pads the package has.
    bool IsAssignationComplete() const;

    void ToXml(QTextStream& stream);
    bool FromXml(QString& line, QTextStream* stream);

    // The pad numbers of a pad text: split at single blanks, empty pieces dropped.
    static QStringList PadList(QString const& pads);

    TComponent* component = nullptr;
    QString package;
    QStringList pins;
    QStringList pads;
};

OBJECTS_EXPORT QDataStream& operator<<(QDataStream& stream, TPackageAssignation* assignation);
// Reads in the layout of the owning library's format; the assignation must have its component.
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TPackageAssignation* assignation);
