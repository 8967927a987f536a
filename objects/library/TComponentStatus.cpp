/*
 * Maps a component's status byte to its texts, severity, colour and icon. The short and long texts
 * come from the entries of the bit table below whose bits are set in the byte. Severity, colour
 * and icon are taken from TStatusTable alone.
 */
#include "objects/library/TComponentStatus.h"
#include "objects/library/TStatusTable.h"

#include <QCoreApplication>

namespace {

// In the order the texts are listed.
TStatusTable::Entry const componentBits[] = {
    {TComponentStatus::NoRefDes, QT_TRANSLATE_NOOP("QObject", "No RefDes"),
     QT_TRANSLATE_NOOP("QObject", "[Error] No RefDes")},
    {TComponentStatus::EmptyPinNumbers, QT_TRANSLATE_NOOP("QObject", "Empty pin numbers"),
     QT_TRANSLATE_NOOP("QObject", "[Error] Empty pin numbers")},
    {TComponentStatus::SamePinNumbers, QT_TRANSLATE_NOOP("QObject", "Same pin numbers"),
     QT_TRANSLATE_NOOP("QObject", "[Error] Same pin numbers")},
    {TComponentStatus::PackageNotSuitable, QT_TRANSLATE_NOOP("QObject", "Package not suitable"),
     QT_TRANSLATE_NOOP("QObject", "[Error] Package not suitable")},
    {TComponentStatus::NoPins, QT_TRANSLATE_NOOP("QObject", "No pins"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] No pins")},
    {TComponentStatus::NoPackages, QT_TRANSLATE_NOOP("QObject", "No packages"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] No packages")},
    {TComponentStatus::ConnectionWarning, QT_TRANSLATE_NOOP("QObject", "Connection warning"),
     QT_TRANSLATE_NOOP("QObject", "[Warning] Connection")},
};

// Seven entries; the Reserved bit has none, so it never adds a text.
constexpr int componentBitCount = int(sizeof(componentBits) / sizeof(componentBits[0]));

} // namespace

quint8 TComponentStatus::Id(quint8 status)
{
    // This is the same level that Description switches on: 2 means the component can't be used,
    // and 1 means it can be used with possible problems.
    return quint8(TStatusTable::Level(status));
}

QString TComponentStatus::Str(quint8 status)
{
    // Texts are listed in table order, from NoRefDes down to ConnectionWarning, whatever the
    // numeric order of the bits.
    return TStatusTable::ShortTexts(status, componentBits, componentBitCount);
}

QString TComponentStatus::Errors(quint8 status)
{
    return TStatusTable::LongTexts(status, componentBits, componentBitCount);
}

QString TComponentStatus::Description(quint8 status)
{
    // The description depends only on the level and not on which bits are set. These texts are
    // looked up in the same "QObject" context as the QT_TRANSLATE_NOOP entries.
    switch (TStatusTable::Level(status)) {
    case 2:
        return QCoreApplication::translate("QObject", "You can't use the component in your projects.");
    case 1:
        return QCoreApplication::translate(
            "QObject", "You can use the component in your projects, but there may be problems in forward annotation mode.");
    default:
        return QCoreApplication::translate("QObject", "No errors found. You can use the component in your projects.");
    }
}

QColor TComponentStatus::Color(quint8 status)
{
    return TStatusTable::Color(status);
}

QIcon TComponentStatus::Icon(quint8 status)
{
    return TStatusTable::Icon(status);
}

