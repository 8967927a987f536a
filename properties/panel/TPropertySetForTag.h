// The property set of sheet tags: the tag name and the text attributes (font type, font name,
// size in points, alignment, line width). The rows show the last tag of the list; a choice row
// of tags that differ shows none.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsTagItem;
class TGraphicsTextItem;
class TProject;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForTag : public TPropertySet
{
    Q_OBJECT
public:
    // The project goes to the rename command, which looks the tag values up in its tag table.
    TPropertySetForTag(QList<TGraphicsItem*> const& items, TProject* project);

    // Refills the Font Name row with the fonts of the chosen type, keeping its name when that type
    // has it, else the usual fallback; gives the name chosen. A refill is no choice of the user's:
    // it changes no tag and emits nothing.
    QString UpdateFonts();

    TProject* project;
    QList<TGraphicsTagItem*> tags;
    // The same items as texts, for the text commands.
    QList<TGraphicsTextItem*> texts;
    TPropertyText* nameRow = nullptr;
    TPropertyEnum* typeRow = nullptr;
    TPropertyEnum* fontRow = nullptr;
    TPropertyEnum* sizeRow = nullptr;
    TPropertyEnum* alignRow = nullptr;
    TPropertyFloatSpin* lineRow = nullptr;

public slots:
    void SetName(QString const& name);
    void SetTrueTrue(int t);
    void SetFontName(QString const& name);
    void SetFontSize(QString const& size);
    void SetAlign(int align);
    void SetLine(double w);
};
