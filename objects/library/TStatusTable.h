// The status byte of a library object (component or package) read as a severity, a colour, an
// icon and lists of fault texts, given the object's own table of bits and texts.
#pragma once

#include "objects/ObjectsExport.h"

#include <QColor>
#include <QIcon>
#include <QString>

class OBJECTS_EXPORT TStatusTable
{
public:
    // One bit with its texts, untranslated; they are shown through the context "QObject".
    struct Entry {
        quint8 bit;
        char const* shortText;
        char const* longText;
    };

    // Any of the high four bits is an error, any other set bit a warning.
    static constexpr quint8 ErrorBits = 0xF0;

    // 2 for an error, 1 for a warning, 0 for none.
    static int Level(quint8 status);
    // Qt's red, yellow or green by level.
    static QColor Color(quint8 status);
    // ":/state/stateErr.png", ":/state/stateWarn.png" or ":/state/stateOk.png" by level.
    static QString IconPath(quint8 status);
    static QIcon Icon(quint8 status);
    // The short texts of the set bits in table order, each followed by "; "; "No errors" when none.
    static QString ShortTexts(quint8 status, Entry const* table, int count);
    // The long texts of the set bits in table order, separated by CR LF; empty when none.
    static QString LongTexts(quint8 status, Entry const* table, int count);
};
