// Gives texts another font family, vector or TrueType as each text already is.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextFontName : public TCmdProperty<TCmdTextFontName, TGraphicsTextItem, QString>
{
public:
    // Tags are texts too.
    TCmdTextFontName(QList<TGraphicsTextItem*> const& texts, QString const& family);

    static QString Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, QString const& family);
};
