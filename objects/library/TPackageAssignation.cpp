/*
 * Records which pads of one package each pin number of a component connects to, as two parallel
 * lists: pins[i] and the space-separated pad text pads[i]. Through its component it finds the
 * library package and the pin names, for the completeness check and for the pad-to-pin map used
 * when board footprints are made. It moves through the connect element of the library text file
 * and through the binary record, whose layout depends on the library format.
 */
#include "objects/library/TPackageAssignation.h"
#include "graphics/base/TXmlFunc.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TPackage.h"
#include "objects/library/TStringListStream.h"

#include <QDataStream>
#include <QTextStream>

TPackageAssignation::TPackageAssignation(TComponent* component, QString const& package)
    : component(component)
    , package(package)
{
}

// The copy has no component, so Package() is null and there are no pin names until one is set; the
// binary reader then uses the current format.
TPackageAssignation::TPackageAssignation(TPackageAssignation const& other)
    : component(nullptr)
    , package(other.package)
    , pins(other.pins)
    , pads(other.pads)
{
}

TPackage* TPackageAssignation::Package() const
{
    return component ? component->LibraryPackage(package) : nullptr;
}

// Replaces the pad text of a pin it already has, else appends both, keeping the two lists the same
// length.
void TPackageAssignation::ConnectPad(QString const& pin, QString const& padText)
{
    int const index = pins.indexOf(pin);
    if (index >= 0) {
        pads[index] = padText;
        return;
    }
    pins << pin;
    pads << padText;
}

QString TPackageAssignation::ConnectedPads(QString const& pin) const
{
    int const index = pins.indexOf(pin);
    return index >= 0 ? pads.at(index) : QString();
}

// Splits on spaces and drops empty parts: "1 2  3" gives 1, 2 and 3.
QStringList TPackageAssignation::PadList(QString const& padText)
{
    return padText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The first entry listing the pad wins; pinNumber is set even when the component or the pin is
// missing and the name comes back empty.
QString TPackageAssignation::ConnectedPinName(QString const& pad, QString* pinNumber) const
{
    for (int i = 0; i < pins.size(); ++i) {
        if (!PadList(pads.at(i)).contains(pad))
            continue;
        if (pinNumber)
            *pinNumber = pins.at(i);
        TGraphicsPinItem* pin = component ? component->PinAtNumber(pins.at(i)) : nullptr;
        return pin ? pin->name : QString();
    }
    return QString();
}

// Example: pins 1 and 2 with pad texts "1 3" and "2" map pads 1 and 3 to pin 1 and pad 2 to pin 2;
// a pad listed twice keeps its first pin.
QHash<QString, QPair<QString, QString>> TPackageAssignation::PadPins() const
{
    // The component's first pin of each number, as PinAtNumber finds it.
    QHash<QString, QString> pinNames;
    if (component)
        for (TGraphicsPinItem* pin : component->GraphicsPinItems()) {
            const QString number = pin->Number();
            if (!pinNames.contains(number))
                pinNames.insert(number, pin->name);
        }
    QHash<QString, QPair<QString, QString>> result;
    for (int i = 0; i < pins.size(); ++i)
        for (QString const& pad : PadList(pads.at(i)))
            if (!result.contains(pad))
                result.insert(pad, qMakePair(pins.at(i), pinNames.value(pins.at(i))));
    return result;
}

// Complete when each numbered pin of the component has an entry and each pad in that entry is a
// numbered pad of the package; false when the package is not found.
bool TPackageAssignation::IsAssignationComplete() const
{
    TPackage* footprint = Package();
    if (!footprint)
        return false;
    QStringList const padNumbers = footprint->PadNumbers();
    for (TGraphicsPinItem* pin : component->GraphicsPinItems()) {
        QString const number = pin->Number();
        if (number.isEmpty())
            continue;
        if (!pins.contains(number))
            return false;
        for (QString const& pad : PadList(ConnectedPads(number))) {
            if (!padNumbers.contains(pad))
                return false;
        }
    }
    return true;
}

void TPackageAssignation::ToXml(QTextStream& stream)
{
    stream << "<connect" << TXmlFunc::StrToXml("pkg", package) << ">\n";
    for (int i = 0; i < pins.size(); ++i) {
        stream << "<c" << TXmlFunc::StrToXml("pin", pins.at(i));
        // The pad attribute is left out when it equals the pin, and FromXml restores the pad from
        // the pin when it is missing.
        if (pads.at(i) != pins.at(i))
            stream << TXmlFunc::StrToXml("pad", pads.at(i));
        stream << "/>\n";
    }
    stream << "</connect>\n";
}

bool TPackageAssignation::FromXml(QString& line, QTextStream* stream)
{
    package = TXmlFunc::StrFromXml(line, "pkg");
    if (!stream)
        return true;
    while (!stream->atEnd()) {
        QString entry = stream->readLine();
        if (entry.startsWith(QLatin1String("</connect>")))
            break;
        // Only c elements are entries; they are appended as read, so a repeated pin keeps both
        // entries.
        if (!entry.startsWith(QLatin1String("<c ")))
            continue;
        QString const pin = TXmlFunc::StrFromXml(entry, "pin");
        QString padText = TXmlFunc::StrFromXml(entry, "pad");
        if (padText.isEmpty())
            padText = pin;
        if (pin.isEmpty() || padText.isEmpty())
            continue;
        pins << pin;
        pads << padText;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, TPackageAssignation* assignation)
{
    stream << assignation->package << assignation->pins << assignation->pads;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TPackageAssignation* assignation)
{
    int const format = assignation->component ? assignation->component->LibraryFormat() : TComponent::CurrentFormat;
    QString package;
    stream >> package;
    if (stream.status() != QDataStream::Ok)
        return stream;
    assignation->package = package;
    // Newer formats store both lists whole; a failed read leaves the old lists.
    if (format > 2) {
        QStringList pins, pads;
        if (!TStringListStream::Read(stream, pins) || !TStringListStream::Read(stream, pads))
            return stream;
        // Entries go by position: a longer list is cut to the shorter one.
        int const size = qMin(pins.size(), pads.size());
        assignation->pins = pins.mid(0, size);
        assignation->pads = pads.mid(0, size);
        return stream;
    }
    quint32 count = 0;
    // Format 2 counts in 16 bits and older formats in 8 bits; both are read signed and taken as
    // unsigned, so -1 means 65535 or 255.
    if (format == 2) {
        qint16 n = 0;
        stream >> n;
        count = quint16(n);
    } else {
        qint8 n = 0;
        stream >> n;
        count = quint8(n);
    }
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString padText, pin;
        // Each old entry stores the pad text before the pin; ConnectPad lets a repeated pin
        // replace its earlier pad text.
        stream >> padText >> pin;
        if (stream.status() != QDataStream::Ok)
            break;
        assignation->ConnectPad(pin, padText);
    }
    return stream;
}
