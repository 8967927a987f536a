// The rows shown for selected texts and tags: font kind, family, size, bold and italic, alignment,
// angle, mirroring, layer, colour and stroke width; the texts of pins and net ties get angle and
// width only.
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QColor>

class TGraphicsTextItem;
class TPropertyCheck;
class TPropertyCheck2;
class TPropertyColor;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyLayer;

class PROPERTIES_EXPORT TPropertySetForText : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForText(QList<TGraphicsItem*> const& items, QList<Selvane::Layer> layers);

    // Refills the font name row with the fonts of the chosen kind, keeping the shown name where
    // that kind has it. Floating texts take the name at once; placed texts whose name had to
    // change get one command for it.
    void UpdateFonts();

    // The families offered for a kind: the loaded vector fonts, or the font database's families
    // for TrueType. A test may put a fixed list in its place.
    static QStringList (*fontFamilies)(bool trueType);
    static QStringList InstalledFamilies(bool trueType);

    QList<TGraphicsTextItem*> items;
    TPropertyEnum* fontTypeRow = nullptr;
    TPropertyEnum* fontNameRow = nullptr;
    TPropertyEnum* fontSizeRow = nullptr;
    TPropertyEnum* alignRow = nullptr;
    TPropertyEnum* angleRow = nullptr;
    TPropertyCheck2* mirrorRow = nullptr;
    TPropertyCheck* boldRow = nullptr;
    TPropertyCheck* italicRow = nullptr;
    TPropertyLayer* layerRow = nullptr;
    TPropertyColor* colorRow = nullptr;
    TPropertyFloatSpin* lineWidthRow = nullptr;

public slots:
    void SetTrueTrue(int type);
    void SetFontName(QString const& name);
    void SetFontSize(QString const& text);
    void SetAlign(int align);
    void SetAngle(int degrees);
    void SetMirrorH(bool on);
    void SetMirrorV(bool on);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetLayer(Selvane::Layer layer);
    void SetColor(QColor const& color);
    void SetLine(double mm);

    // The family chosen for a list: the current one when listed, else the fallbacks in order,
    // else the list's first; the tag set chooses the same way.
    static QString ChooseFont(QStringList const& list, QString const& current, QStringList const& fallbacks);

private:
    // Fills the font name row without reporting the passing selections, which are no user's
    // choice, and gives floating texts the chosen name; answers that name.
    QString RefillFonts();
    template <class Cmd, class Value>
    void Change(Value const& value);
};
