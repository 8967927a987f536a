// The status byte of a component: its bits and the texts, colour, icon and severity that
// describe a byte, also one read from a library's content index without building the component.
#pragma once

#include "objects/ObjectsExport.h"

#include <QColor>
#include <QIcon>
#include <QString>

class OBJECTS_EXPORT TComponentStatus
{
public:
    // The bits are stored in library files and never change.
    enum Bit : quint8 {
        NoPins = 0x01,
        NoPackages = 0x02,
        ConnectionWarning = 0x04,
        Reserved = 0x08, // never set; read from older files it counts as a warning without a text
        SamePinNumbers = 0x10,
        EmptyPinNumbers = 0x20,
        PackageNotSuitable = 0x40,
        NoRefDes = 0x80
    };

    // A new component: no RefDes prefix, no packages, no pins.
    static constexpr quint8 Initial = NoRefDes | NoPackages | NoPins;

    static quint8 Id(quint8 status);
    static QString Str(quint8 status);
    static QString Errors(quint8 status);
    static QString Description(quint8 status);
    static QColor Color(quint8 status);
    static QIcon Icon(quint8 status);
};
