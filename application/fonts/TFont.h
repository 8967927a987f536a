// The font of a text: a vector font of the suite or a system TrueType font, with its text form
// "Vector, GOST Type B, 12[, bold][, italic]" as stored in files and shown in the font dialogs.
#pragma once

#include "application/ApplicationExport.h"

#include <QFont>
#include <QString>

class TCharSet;

class APPLICATION_EXPORT TFont
{
public:
    // An empty text stands for "Vector, GOST Type B, 12".
    TFont(QString text = QString());

    void fromString(const QString& text);
    QString toString() const;

    // The loaded vector font of the family; null for a TrueType font or a family not loaded.
    TCharSet* CharSet() const;
    // Width of a one-line text in scene units.
    double TextWidth(const QString& text) const;

    // Family, pixel size in scene units (300 per inch), weight and style.
    QFont font;
    bool vector = true;
};
