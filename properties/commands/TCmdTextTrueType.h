// Switches texts between vector and TrueType fonts and gives them a family of the new kind, in one
// step, so that one undo gives each text back its own kind and family.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

// A font's kind and family together: a family means nothing without its kind.
struct TTextFontType
{
    bool trueType = false;
    QString family;

    bool operator==(TTextFontType const& other) const
    {
        return trueType == other.trueType && family == other.family;
    }
};

class PROPERTIES_EXPORT TCmdTextTrueType : public TCmdProperty<TCmdTextTrueType, TGraphicsTextItem, TTextFontType>
{
public:
    // Tags are texts too.
    TCmdTextTrueType(QList<TGraphicsTextItem*> const& texts, bool trueType, QString const& family);

    static TTextFontType Read(TGraphicsTextItem* text);
    // The path is rebuilt for the new kind and again for the new family.
    static void Apply(TGraphicsTextItem* text, TTextFontType const& type);
};
