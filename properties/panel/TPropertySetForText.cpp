/*
 * Builds the text rows for text and tag items. Most rows are filled from the first accepted text;
 * the choice and check rows are left unset when the texts differ. Texts carrying FlagInner cut the
 * shown rows down to angle and line width, and every row built but not added is handed to
 * DropUnshownRow. The font rows work through RefillFonts, which fills the name list from
 * fontFamilies and ChooseFont. Each slot hands Apply a direct change for each text and a maker of
 * one command over all items, mostly through Change.
 */
#include "properties/panel/TPropertySetForText.h"

#include "application/TApplication.h"
#include "application/dialogs/TDlgChangeFont.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TFontSize.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/commands/TCmdTextAlign.h"
#include "properties/commands/TCmdTextAngle.h"
#include "properties/commands/TCmdTextBold.h"
#include "properties/commands/TCmdTextFontName.h"
#include "properties/commands/TCmdTextFontSize.h"
#include "properties/commands/TCmdTextItalic.h"
#include "properties/commands/TCmdTextLayer.h"
#include "properties/commands/TCmdTextLineWidth.h"
#include "properties/commands/TCmdTextMirrH.h"
#include "properties/commands/TCmdTextMirrV.h"
#include "properties/commands/TCmdTextTrueType.h"
#include "properties/commands/TCmdUserColor.h"
#include "properties/panel/DropUnshownRow.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"

#include <QSignalBlocker>

namespace {

const int fontSizes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72};

} // namespace

// A function pointer, so a replacement can change the families offered without touching the font
// dialog.
QStringList (*TPropertySetForText::fontFamilies)(bool) = &TPropertySetForText::InstalledFamilies;

QStringList TPropertySetForText::InstalledFamilies(bool trueType)
{
    return trueType ? TDlgChangeFont::TrueTypeFamilies() : TDlgChangeFont::VectorFamilies();
}

TPropertySetForText::TPropertySetForText(QList<TGraphicsItem*> const& given, QList<Selvane::Layer> layers)
    : TPropertySet(tr("Text"))
{
    bool childTexts = false;
    float width = 0;
    for (TGraphicsItem* item : given) {
        // Null items and items of any other type are skipped. Tags count as texts here, so the
        // static_cast below relies on this check.
        if (!item || (item->type() != Selvane::ItemText && item->type() != Selvane::ItemTag))
            continue;
        auto* text = static_cast<TGraphicsTextItem*>(item);
        items.append(text);
        // One inner text anywhere in the selection is enough to switch the whole set to the short
        // layout.
        childTexts = childTexts || text->IsFlag(TGraphicsItem::FlagInner);
        // Overwritten on each pass, so the shown width is the last text's width while every other
        // value comes from the first text.
        width = TCmdTextLineWidth::Read(text);
    }

    // value(0) gives null for an empty list, and each read below is guarded by first.
    TGraphicsTextItem* first = items.value(0);
    const bool trueType = first && !first->font.vector;
    const QString family = first ? TCmdTextFontName::Read(first) : QString();
    const int points = first ? TFontSize::PointsFromPixels(first->font.font.pixelSize()) : 0;
    const bool bold = first && TCmdTextBold::IsBold(first);
    const bool italic = first && TCmdTextItalic::IsItalic(first);
    const int align = first ? TCmdTextAlign::Read(first) : 0;
    const int angle = first ? int(first->rotation()) : 0;
    const bool mirrorH = first && TCmdTextMirrH::Read(first);
    const bool mirrorV = first && TCmdTextMirrV::Read(first);
    const Selvane::Layer layer = first ? TCmdTextLayer::Read(first) : Selvane::LayerNone;
    const QColor color = first ? first->altColor : QColor();
    bool sameKind = true, sameBold = true, sameItalic = true, sameAlign = true, sameAngle = true;
    bool sameMirrorH = true, sameMirrorV = true, sameLayer = true;
    for (TGraphicsTextItem* text : items) {
        // A vector text agrees with the first text only when the first is not TrueType, hence the
        // negation.
        sameKind = sameKind && text->font.vector == !trueType;
        sameBold = sameBold && TCmdTextBold::IsBold(text) == bold;
        sameItalic = sameItalic && TCmdTextItalic::IsItalic(text) == italic;
        sameAlign = sameAlign && TCmdTextAlign::Read(text) == align;
        // Rotation is cut to whole degrees before comparing, so 90.4 and 90.0 count as the same
        // angle.
        sameAngle = sameAngle && int(text->rotation()) == angle;
        sameMirrorH = sameMirrorH && TCmdTextMirrH::Read(text) == mirrorH;
        sameMirrorV = sameMirrorV && TCmdTextMirrV::Read(text) == mirrorV;
        sameLayer = sameLayer && TCmdTextLayer::Read(text) == layer;
    }

    fontTypeRow = new TPropertyEnum(tr("Font Type:"), {QStringLiteral("Vector"), QStringLiteral("True Type")});
    if (sameKind)
        fontTypeRow->SetCurrentEnum(trueType ? 1 : 0);
    else
        fontTypeRow->ShowNoChoice();
    connect(fontTypeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForText::SetTrueTrue);

    fontNameRow = new TPropertyEnum(tr("Font Name:"));
    fontNameRow->AddItem(family, 0);
    connect(fontNameRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForText::SetFontName);
    // Both font rows exist by now, which RefillFonts requires. The first text's family is kept
    // when the kind's list has it.
    RefillFonts();

    fontSizeRow = new TPropertyEnum(tr("Font Size:"));
    for (int size : fontSizes)
        fontSizeRow->AddItem(QString::number(size), size);
    fontSizeRow->SetCurrentInt(points);
    connect(fontSizeRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForText::SetFontSize);

    alignRow = new TPropertyEnum(tr("Alignment:"));
    alignRow->AddItem(QStringLiteral("Left"), Qt::AlignLeft);
    alignRow->AddItem(QStringLiteral("Center"), Qt::AlignCenter);
    alignRow->AddItem(QStringLiteral("Right"), Qt::AlignRight);
    if (sameAlign)
        alignRow->SetCurrentEnum(align);
    else
        alignRow->ShowNoChoice();
    connect(alignRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForText::SetAlign);

    angleRow = new TPropertyEnum(tr("Angle:"));
    // Each entry shows its degrees followed by the degree sign, and its value is the plain number
    // 0, 90, 180 or 270.
    for (int degrees : {0, 90, 180, 270})
        angleRow->AddItem(QString::number(degrees) + QChar(0x00B0), degrees);
    if (sameAngle)
        angleRow->SetCurrentEnum(angle);
    else
        angleRow->ShowNoChoice();
    connect(angleRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForText::SetAngle);

    mirrorRow = new TPropertyCheck2(tr("Mirror:"), tr("Hor."), tr("Ver."));
    // When the texts differ on a mirror flag, that check is simply not set.
    if (sameMirrorH)
        mirrorRow->SetChecked1(mirrorH);
    if (sameMirrorV)
        mirrorRow->SetChecked2(mirrorV);
    connect(mirrorRow, &TPropertyCheck2::sigChecked1, this, &TPropertySetForText::SetMirrorH);
    connect(mirrorRow, &TPropertyCheck2::sigChecked2, this, &TPropertySetForText::SetMirrorV);

    boldRow = new TPropertyCheck(tr("Bold:"));
    if (sameBold)
        boldRow->SetCurrentState(bold);
    connect(boldRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForText::SetBold);

    italicRow = new TPropertyCheck(tr("Italic:"));
    if (sameItalic)
        italicRow->SetCurrentState(italic);
    connect(italicRow, &TPropertyCheck::sigStateChanged, this, &TPropertySetForText::SetItalic);

    // The workspace comes from the first given item and is null when the list is empty or its
    // first entry is null.
    layerRow = new TPropertyLayer(tr("Layer:"), layers, given.isEmpty() || !given.first() ? nullptr
                                                                                      : given.first()->workspace);
    // Requiring first means an empty selection shows no choice rather than LayerNone.
    if (sameLayer && first)
        layerRow->SetCurrentLayer(layer);
    else
        layerRow->ShowNoChoice();
    connect(layerRow, &TPropertyLayer::sigLayerChanged, this, &TPropertySetForText::SetLayer);

    // The colour is the first text's altColor, or an invalid QColor when there are no texts.
    // Unlike the other rows, this one is shown even when the colours differ.
    colorRow = new TPropertyColor(tr("Color:"), color);
    connect(colorRow, &TPropertyColor::sigColorChanged, this, &TPropertySetForText::SetColor);

    lineWidthRow = new TPropertyFloatSpin(tr("Line width:"), 0, 100, 0.1, 2);
    lineWidthRow->spinBox->setValue(width < 0.1f ? 0.0 : width / TWorkspace::SceneUnitsPerMm);
    connect(lineWidthRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForText::SetLine);

    if (childTexts) {
        AddProperty(angleRow);
        AddProperty(lineWidthRow);
    } else {
        AddProperty(fontTypeRow);
        AddProperty(fontNameRow);
        AddProperty(fontSizeRow);
        AddProperty(alignRow);
        AddProperty(mirrorRow);
        AddProperty(boldRow);
        AddProperty(italicRow);
        AddProperty(angleRow);
        // With one layer or none there is nothing to choose, so the layer row is built but never
        // shown and is then dropped below.
        if (layers.size() > 1)
            AddProperty(layerRow);
        AddProperty(colorRow);
        AddProperty(lineWidthRow);
    }
    // Rows built and not shown are the set's to free.
    for (TPropertyEnum** row : {&fontTypeRow, &fontNameRow, &fontSizeRow, &alignRow})
        if (!rows.contains(*row))
            DropUnshownRow(*row);
    for (TPropertyCheck** row : {&boldRow, &italicRow})
        if (!rows.contains(*row))
            DropUnshownRow(*row);
    // angleRow and lineWidthRow are added in both layouts, so only the other rows can be left
    // unshown.
    if (!rows.contains(mirrorRow))
        DropUnshownRow(mirrorRow);
    if (!rows.contains(layerRow))
        DropUnshownRow(layerRow);
    if (!rows.contains(colorRow))
        DropUnshownRow(colorRow);
}

QString TPropertySetForText::ChooseFont(QStringList const& list, QString const& current, QStringList const& fallbacks)
{
    // For example, with list {Courier, Arial}, current "Simple" and fallbacks {Arial, Helvetica},
    // the current name is not listed, so Arial is returned.
    if (list.contains(current))
        return current;
    for (QString const& name : fallbacks)
        if (list.contains(name))
            return name;
    // For an empty list this gives the first fallback, or an empty string when there are no
    // fallbacks either.
    return list.value(0, fallbacks.value(0));
}

QString TPropertySetForText::RefillFonts()
{
    // Called from the constructor and from slots, this returns an empty name when either font row
    // has not been built.
    if (!fontNameRow || !fontTypeRow)
        return QString();
    const QString current = fontNameRow->CurrentText();
    // Texts of both kinds show no kind; the names offered are then those of the first text's kind.
    const bool firstTrueType = !items.isEmpty() && !items.first()->font.vector;
    const bool trueType = fontTypeRow->CurrentEnumOr(firstTrueType ? 1 : 0) != 0;
    // With no family source set, the list is empty and the chosen name falls back to the first
    // fallback.
    const QStringList list = fontFamilies ? fontFamilies(trueType) : QStringList();
    const QString chosen = ChooseFont(list, current,
                                      trueType ? QStringList{QStringLiteral("Arial"), QStringLiteral("Helvetica")}
                                               : QStringList{QStringLiteral("Simple")});
    {
        // The entries go and come back on the way: the texts keep their family meanwhile.
        const QSignalBlocker blocker(fontNameRow);
        fontNameRow->SetStringList(list, chosen);
    }
    // Floating texts get the chosen name directly, with no command. Placed texts are left for
    // UpdateFonts to change.
    if (IsFloating(items)) {
        for (TGraphicsTextItem* text : items)
            TCmdTextFontName::Apply(text, chosen);
    }
    return chosen;
}

void TPropertySetForText::UpdateFonts()
{
    // The name is read before the refill, because the refill may select another entry without
    // emitting anything.
    const QString before = fontNameRow ? fontNameRow->CurrentText() : QString();
    const QString chosen = RefillFonts();
    // The blocked refill reports nothing, so a changed name has to be sent on here to placed texts
    // as one command.
    if (chosen != before && !IsFloating(items))
        SetFontName(chosen);
}

// Cmd must offer a static Apply(text, value) for the direct path and a constructor taking the item
// list and the value.
template <class Cmd, class Value>
void TPropertySetForText::Change(Value const& value)
{
    Apply(items, [&value](TGraphicsTextItem* text) { Cmd::Apply(text, value); },
          [this, &value] { return new Cmd(items, value); });
}

void TPropertySetForText::SetTrueTrue(int type)
{
    // Kind and family change together, as one step that one undo takes back.
    const QString family = RefillFonts();
    // One value carries both the kind and the family, used by the direct path and by the command
    // alike.
    const TTextFontType font{type != 0, family};
    Apply(items, [&font](TGraphicsTextItem* text) { TCmdTextTrueType::Apply(text, font); },
          [this, &font] { return new TCmdTextTrueType(items, font.trueType, font.family); });
}

void TPropertySetForText::SetFontName(QString const& name)
{
    Change<TCmdTextFontName>(name);
}

void TPropertySetForText::SetFontSize(QString const& text)
{
    bool ok = false;
    const int points = text.toInt(&ok);
    // For example, "1", "0" and any text that is not a number are all rejected, and the row takes
    // back the first text's size in points.
    if (!ok || points <= 1) {
        if (!items.isEmpty())
            fontSizeRow->TakeBackInt(TFontSize::PointsFromPixels(items.first()->font.font.pixelSize()));
        return;
    }
    Change<TCmdTextFontSize>(points);
}

void TPropertySetForText::SetAlign(int align)
{
    Change<TCmdTextAlign>(align);
}

void TPropertySetForText::SetAngle(int degrees)
{
    // The angle is captured by value in both lambdas rather than going through Change.
    Apply(items, [degrees](TGraphicsTextItem* text) { TCmdTextAngle::Apply(text, degrees); },
          [this, degrees] { return new TCmdTextAngle(items, degrees); });
}

void TPropertySetForText::SetMirrorH(bool on)
{
    Change<TCmdTextMirrH>(on);
}

void TPropertySetForText::SetMirrorV(bool on)
{
    Change<TCmdTextMirrV>(on);
}

void TPropertySetForText::SetBold(bool on)
{
    Change<TCmdTextBold>(on);
}

void TPropertySetForText::SetItalic(bool on)
{
    Change<TCmdTextItalic>(on);
}

void TPropertySetForText::SetLayer(Selvane::Layer layer)
{
    Change<TCmdTextLayer>(layer);
}

void TPropertySetForText::SetColor(QColor const& color)
{
    // TCmdUserColor takes a list of general items, so the texts are copied into one. Both lambdas
    // capture that list by reference.
    QList<TGraphicsItem*> general;
    for (TGraphicsTextItem* text : items)
        general.append(text);
    Apply(items, [&color](TGraphicsTextItem* text) { TCmdUserColor::Apply(text, color); },
          [&general, &color] { return new TCmdUserColor(general, color); });
}

// The direct path converts millimetres to scene units as a float, while the command gets the
// millimetre value.
void TPropertySetForText::SetLine(double mm)
{
    // Placed texts get a command too, so that undo takes the width back like every other row.
    Apply(items, [mm](TGraphicsTextItem* text) { TCmdTextLineWidth::Apply(text, float(MmToScene(mm))); },
          [this, mm] { return new TCmdTextLineWidth(items, mm); });
}
