/*
 * Builds the tag rows from a selection: only tag items are kept, each listed once as a tag and
 * once as a text, because the text commands take texts. All six rows are filled from the last tag.
 * Each slot hands Apply two lambdas, one that changes a tag directly and one that makes a single
 * command over the whole list. The constructor builds the Font Type row first and the Font Name
 * row next, and only then calls UpdateFonts, because UpdateFonts reads both rows.
 */
#include "properties/panel/TPropertySetForTag.h"

#include "application/dialogs/TDlgChangeFont.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TFontSize.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "properties/commands/TCmdTagName.h"
#include "properties/commands/TCmdTextAlign.h"
#include "properties/commands/TCmdTextFontName.h"
#include "properties/panel/TPropertySetForText.h"
#include "properties/commands/TCmdTextFontSize.h"
#include "properties/commands/TCmdTextLineWidth.h"
#include "properties/commands/TCmdTextTrueType.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyText.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

// The point sizes the Font Size row lists. Each number is used as both the entry text and its
// value.
const int sizes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72};

} // namespace

TPropertySetForTag::TPropertySetForTag(QList<TGraphicsItem*> const& items, TProject* project)
    : TPropertySet(tr("Tags"))
    , project(project)
{
    for (TGraphicsItem* item : items) {
        // The type check is what makes both static_casts below valid. The two lists are filled in
        // the same order.
        if (item && item->type() == Selvane::ItemTag) {
            tags << static_cast<TGraphicsTagItem*>(item);
            texts << static_cast<TGraphicsTextItem*>(item);
        }
    }
    // With no tags no row is built, so every row pointer stays null and the set is empty.
    if (tags.isEmpty())
        return;
    TGraphicsTagItem const* last = tags.last();

    nameRow = new TPropertyText(tr("Name:"), last->name, false);
    connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForTag::SetName);

    // The font type and alignment words are shown as written in every language.
    typeRow = new TPropertyEnum(tr("Font Type:"));
    typeRow->AddItem(QStringLiteral("Vector"), 0);
    typeRow->AddItem(QStringLiteral("True Type"), 1);
    // When the tags do not all share the same vector flag, the row shows no choice instead of the
    // last tag's kind.
    if (AllAgree(tags, [](TGraphicsTagItem* tag) { return tag->font.vector; }))
        typeRow->SetCurrentEnum(last->font.vector ? 0 : 1);
    else
        typeRow->ShowNoChoice();
    // Entry value 0 is vector and 1 is TrueType, so SetTrueTrue takes any value other than 0 to
    // mean TrueType.
    connect(typeRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForTag::SetTrueTrue);

    fontRow = new TPropertyEnum(tr("Font Name:"));
    // The row holds only the last tag's family at this point, so UpdateFonts reads that family as
    // the name to keep if the chosen kind offers it.
    fontRow->AddItem(last->font.font.family(), 0);
    connect(fontRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForTag::SetFontName);
    const QString family = UpdateFonts();
    // A floating tag takes the font the row offers, so that what is placed is what is shown.
    if (IsFloating(tags)) {
        for (TGraphicsTagItem* tag : qAsConst(tags)) {
            // Only tags whose family differs are changed, and this happens directly with no
            // command.
            if (tag->font.font.family() != family)
                TCmdTextFontName::Apply(tag, family);
        }
    }

    sizeRow = new TPropertyEnum(tr("Font Size:"));
    for (int size : sizes)
        sizeRow->AddItem(QString::number(size), size);
    // The row is set from the last tag's pixel size converted to points.
    sizeRow->SetCurrentInt(TFontSize::PointsFromPixels(last->font.font.pixelSize()));
    connect(sizeRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForTag::SetFontSize);

    alignRow = new TPropertyEnum(tr("Alignment:"));
    alignRow->AddItem(QStringLiteral("Left"), Qt::AlignLeft);
    alignRow->AddItem(QStringLiteral("Center"), Qt::AlignCenter);
    alignRow->AddItem(QStringLiteral("Right"), Qt::AlignRight);
    if (AllAgree(tags, [](TGraphicsTagItem* tag) { return tag->align; }))
        alignRow->SetCurrentEnum(last->align);
    else
        alignRow->ShowNoChoice();
    connect(alignRow, &TPropertyEnum::sigEnumChanged, this, &TPropertySetForTag::SetAlign);

    lineRow = new TPropertyFloatSpin(tr("Line width:"), 0, 100, 0.1, 2);
    // Widths under 0.1 scene units, negative ones included because of fabs, are shown as 0. Any
    // other width is turned into millimetres by dividing by SceneUnitsPerMm.
    const double width = std::fabs(last->lineWidth) < 0.1 ? 0.0 : last->lineWidth / TWorkspace::SceneUnitsPerMm;
    lineRow->spinBox->setValue(width);
    connect(lineRow, &TPropertyFloatSpin::sigValueChanged, this, &TPropertySetForTag::SetLine);

    AddProperty(nameRow);
    AddProperty(typeRow);
    AddProperty(fontRow);
    AddProperty(sizeRow);
    AddProperty(alignRow);
    AddProperty(lineRow);
}

QString TPropertySetForTag::UpdateFonts()
{
    if (tags.isEmpty())
        return QString();
    // Tags of both kinds show no kind; the fonts offered are then those of the last tag's kind.
    const bool trueType = typeRow->CurrentEnumOr(tags.last()->font.vector ? 0 : 1) != 0;
    const QStringList fonts = trueType ? TDlgChangeFont::TrueTypeFamilies() : TDlgChangeFont::VectorFamilies();
    // With TrueType chosen and the current family missing from the list, Arial is tried, then
    // Helvetica, then the list's first entry.
    const QString wanted = TPropertySetForText::ChooseFont(
        fonts, fontRow->CurrentText(),
        trueType ? QStringList{QStringLiteral("Arial"), QStringLiteral("Helvetica")} : QStringList{QStringLiteral("Simple")});
    // Without the blocker, the refill's selections would emit sigTextChanged, run SetFontName and
    // change every tag.
    const QSignalBlocker blocker(fontRow);
    fontRow->SetStringList(fonts, wanted);
    return wanted;
}

void TPropertySetForTag::SetName(QString const& name)
{
    Apply(tags, [&](TGraphicsTagItem* tag) { tag->SetName(name, true); },
          [&] { return new TCmdTagName(tags, name, project); });
}

// One change of type and family together, so that one undo takes both back.
void TPropertySetForTag::SetTrueTrue(int t)
{
    // The list is refilled for the new kind before any change, so the family sent along is one
    // that kind offers.
    const QString family = UpdateFonts();
    Apply(tags, [&](TGraphicsTagItem* tag) { TCmdTextTrueType::Apply(tag, {t != 0, family}); },
          [&] { return new TCmdTextTrueType(texts, t != 0, family); });
}

void TPropertySetForTag::SetFontName(QString const& name)
{
    Apply(tags, [&](TGraphicsTagItem* tag) { TCmdTextFontName::Apply(tag, name); },
          [&] { return new TCmdTextFontName(texts, name); });
}

void TPropertySetForTag::SetFontSize(QString const& size)
{
    // toInt gives 0 for text that is not a number. For example, "abc" gives 0, which is below 2,
    // so the row takes back the last tag's size in points and nothing changes.
    const int points = size.toInt();
    if (points < 2) {
        if (!tags.isEmpty())
            sizeRow->TakeBackInt(TFontSize::PointsFromPixels(tags.last()->font.font.pixelSize()));
        return;
    }
    Apply(tags, [&](TGraphicsTagItem* tag) { TCmdTextFontSize::Apply(tag, points); },
          [&] { return new TCmdTextFontSize(texts, points); });
}

void TPropertySetForTag::SetAlign(int align)
{
    Apply(tags, [&](TGraphicsTagItem* tag) { TCmdTextAlign::Apply(tag, align); },
          [&] { return new TCmdTextAlign(texts, align); });
}

void TPropertySetForTag::SetLine(double w)
{
    // The direct path turns millimetres into scene units as a float. The command gets the
    // millimetre value itself.
    Apply(tags, [&](TGraphicsTagItem* tag) { TCmdTextLineWidth::Apply(tag, float(MmToScene(w))); },
          [&] { return new TCmdTextLineWidth(texts, w); });
}
