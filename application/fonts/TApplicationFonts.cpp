// The application object's vector fonts: loading the fonts folder and finding a font by name.
#include "application/TApplication.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/fonts/TCharSet.h"

#include <QDebug>
#include <QDir>

bool TApplication::LoadFonts()
{
    const QDir folder(TDlgDirectories::FromRelativePath(QStringLiteral("&FONTS")));
    if (folder.exists()) {
        // Only files ending in .kff are read, in the folder's own listing order, which becomes the
        // order of charSets and of the names.
        const QStringList files = folder.entryList(QStringList() << QStringLiteral("*.kff"),
                                                   QDir::Files, QDir::Unsorted);
        for (const QString& file : files) {
            // A file that fails to read is skipped without a message.
            if (TCharSet* font = TCharSet::ReadFile(folder.filePath(file))) {
                charSets.append(font);
                qCDebug(lcDiagnostic) << "Success read font";
            }
        }
    }
    // Loading fails only when no font at all was read, which includes a missing folder.
    if (charSets.isEmpty()) {
        qCDebug(lcDiagnostic) << "Warning! No found fonts. Exit.";
        return false;
    }
    // The directories dialog opens modally only once fonts are found, and its outcome does not
    // change the result.
    if (TDlgDirectories::HasNonreadableDirs()) {
        TDlgDirectories dialog(nullptr);
        dialog.setWindowTitle(QString(regProgName) + QStringLiteral(" - ") + dialog.windowTitle());
        dialog.exec();
    }
    return true;
}

TCharSet* TApplication::CharSet(const QString& name) const
{
    // The first font with the name wins; files such as x.kff and x.old.kff both get the base name
    // x.
    for (TCharSet* font : charSets) {
        if (font->name == name)
            return font;
    }
    return nullptr;
}

QStringList TApplication::CharSetNames() const
{
    QStringList names;
    for (const TCharSet* font : charSets)
        names.append(font->name);
    return names;
}
