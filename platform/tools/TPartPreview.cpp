#include "platform/tools/TPartPreview.h"

#include "application/TApplication.h"
#include "application/dialogs/TDlgFonts.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TPart.h"
#include "platform/tools/SceneItems.h"

TPartPreview::TPartPreview(QWidget* parent)
    : TWorkspace(Selvane::WorkspaceSchematic, parent)
{
    editorKind = Selvane::SubWindowComponent;
    showSceneBorder = false;
    setInteractive(false);
    setMinimumSize(160, 160);
    UpdateFonts();
    // Every preview, whichever dialog holds it, so that none keeps the fonts of the program's start.
    if (TApplication* app = TApplication::Instance())
        connect(app, &TApplication::sigDefaultFontsChanged, this, &TPartPreview::UpdateFonts);
}

TPartPreview::~TPartPreview()
{
    DetachItems(this);
}

void TPartPreview::SetPart(TPart* newPart)
{
    DetachItems(this);
    part = newPart;
    if (part)
        ShowItems(this, part->items);
    // In the preview's pin fonts, whatever fonts the part's pins were given elsewhere.
    UpdatePinFonts();
}

TPart* TPartPreview::Part() const
{
    return part;
}

void TPartPreview::UpdatePinFonts()
{
    if (!part)
        return;
    TGraphicsPinItem::SetFonts(part->GraphicsPinItems(), pinNameFont, pinNumberFont);
    FitItems(this);
}

void TPartPreview::UpdateFonts()
{
    pinNameFont = TDlgFonts::GetFont(QStringLiteral("PinName"));
    pinNumberFont = TDlgFonts::GetFont(QStringLiteral("PinNum"));
    UpdatePinFonts();
}

void TPartPreview::resizeEvent(QResizeEvent* event)
{
    TWorkspace::resizeEvent(event);
    FitItems(this);
}
