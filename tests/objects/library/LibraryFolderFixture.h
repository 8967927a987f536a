// Small library files written into a temporary library folder for the folder model, the
// conversion dialog and the loader tests.
#pragma once

#include "objects/TDocumentSaver.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace LibraryFolderFixture {

// A library of `packages` packages "P0"... and `components` components "C0"..., each component
// using the first package; written in the text form, or the older binary form when `binary`.
inline bool Write(QString const& path, int packages, int components, bool binary = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TLibrary library(path);
    for (int i = 0; i < packages; ++i)
        library.CreatePackage(QStringLiteral("P%1").arg(i));
    for (int i = 0; i < components; ++i) {
        TComponent* component = library.CreateComponent(QStringLiteral("C%1").arg(i));
        component->refDes = QStringLiteral("U");
        if (packages > 0)
            component->AddPackage(QStringLiteral("P0"));
    }
    if (!binary)
        return library.SaveToFile();
    return TDocumentSaver::SaveData(path, 17, [&](QDataStream& stream) { library.SaveToStream(stream); });
}

inline bool WriteBytes(QString const& path, QByteArray const& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace LibraryFolderFixture
