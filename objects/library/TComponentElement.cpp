// The component element of the library text file and the component record of older binary
// libraries.
#include "objects/library/TComponent.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "objects/library/TStringListStream.h"

#include <QDataStream>
#include <QTextStream>

// Writes the name and, when it is set, the library name as attributes. The optional description
// follows, then each part and each package assignation in list order, inside parts and connects
// elements; FromXml reads the same layout back.
void TComponent::ToXml(QTextStream& stream)
{
    stream << "<component" << StrToXml("name", Name());
    if (!libraryName.isEmpty())
        stream << StrToXml("lib", libraryName);
    stream << ">\n";
    if (!description.isEmpty())
        stream << "<description>\n" << TextToXml(description, true) << "\n</description>\n";
    stream << "<parts>\n";
    for (TPart* part : parts)
        part->ToXml(stream);
    stream << "</parts>\n<connects>\n";
    for (TPackageAssignation* assignation : assignations)
        assignation->ToXml(stream);
    stream << "</connects>\n</component>\n";
}

// Only the lib attribute is taken from the opening line. With no stream the element counts as
// complete. Lines that begin none of the known elements are skipped, and reaching the end of the
// stream without "</component>" still returns true.
bool TComponent::FromXml(QString& line, QTextStream* stream)
{
    libraryName = XmlStr(XmlParams(&line), "lib");
    if (!stream)
        return true;
    while (!stream->atEnd()) {
        QString next = stream->readLine();
        if (next.startsWith(QLatin1String("<part "))) {
            // The part joins the component before its lines are read. Its graphics items are built
            // from the collected definition lines only once the whole element has been read.
            auto* part = new TPart(nullptr, QString());
            AddPart(part);
            part->FromXml(next, stream);
            part->CreateItemsFromDefines();
        } else if (next.startsWith(QLatin1String("<connect "))) {
            auto* assignation = new TPackageAssignation(nullptr, QString());
            assignation->FromXml(next, stream);
            AddPackageAssignation(assignation);
        } else if (next.startsWith(QLatin1String("<description>"))) {
            QString const text = XmlTextFromStr(next, stream, true);
            // A null text means the description element could not be read whole, and that fails
            // the whole component.
            if (text.isNull())
                return false;
            description = text;
        } else if (next.startsWith(QLatin1String("</component>"))) {
            return true;
        }
    }
    return true;
}

namespace {

// The counts of parts and assignations: 16 bits from format 4 on, 8 bits before; unsigned.
quint32 ReadCount(QDataStream& stream, int format)
{
    if (format > 3) {
        qint16 count = 0;
        stream >> count;
        // Through quint16 a stored -1 reads as 65535, so the count never comes out negative.
        return quint16(count);
    }
    qint8 count = 0;
    stream >> count;
    return quint8(count);
}

bool Ok(QDataStream const& stream)
{
    return stream.status() == QDataStream::Ok;
}

} // namespace

QDataStream& operator<<(QDataStream& stream, TComponent* component)
{
    // Name, description, status, RefDes prefix, value and aliases travel in the library's index.
    stream << QStringList() << QStringList();
    // Counts above 0xFFFF are cut to 0xFFFF, and exactly that many records follow, so the count
    // always matches the records written.
    int const partCount = qMin(component->parts.size(), 0xFFFF);
    stream << qint16(quint16(partCount));
    for (int i = 0; i < partCount; ++i)
        stream << component->parts.at(i);
    int const assignationCount = qMin(component->assignations.size(), 0xFFFF);
    stream << qint16(quint16(assignationCount));
    for (int i = 0; i < assignationCount; ++i)
        stream << component->assignations.at(i);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TComponent* component)
{
    int const format = component->LibraryFormat();
    // Formats below 3 carry the name, description, status, RefDes prefix, value and aliases
    // inline; from format 3 on these are not read here.
    if (format < 3) {
        QString name, description, refDes, value;
        qint8 status = 0;
        QStringList aliases;
        stream >> name >> description >> status >> refDes >> value;
        if (!Ok(stream) || !TStringListStream::Read(stream, aliases))
            return stream;
        component->treeItem.setText(0, name);
        component->description = description;
        component->status = quint8(status);
        component->refDes = refDes;
        component->value = value;
        component->SetAliases(aliases);
    }
    // These match the two lists that operator<< writes; their contents are not used.
    QStringList unused;
    if (!TStringListStream::Read(stream, unused) || !TStringListStream::Read(stream, unused))
        return stream;

    // Nothing is reserved for a count: reading stops at the first record that does not read whole,
    // and that record is dropped.
    quint32 const partCount = ReadCount(stream, format);
    // A read failure ends the loop early and keeps the parts read before it.
    for (quint32 i = 0; i < partCount && Ok(stream); ++i) {
        auto* part = new TPart(nullptr, QString());
        component->AddPart(part);
        stream >> part;
        if (!Ok(stream)) {
            component->parts.removeOne(part);
            delete part;
        }
    }
    // After a failed part the assignation count is not read at all.
    if (!Ok(stream))
        return stream;
    quint32 const assignationCount = ReadCount(stream, format);
    for (quint32 i = 0; i < assignationCount && Ok(stream); ++i) {
        auto* assignation = new TPackageAssignation(nullptr, QString());
        component->AddPackageAssignation(assignation);
        stream >> assignation;
        if (!Ok(stream)) {
            component->assignations.removeOne(assignation);
            delete assignation;
        }
    }
    return stream;
}
