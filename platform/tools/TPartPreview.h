// A small view that shows one symbol part with its pins in the schematic colours; it does not own
// the part, and takes the part's items off its scene when another part is shown or it goes away.
// Its pins follow the default pin fonts whenever the fonts dialog changes them, as the editors do.
#pragma once

#include "application/fonts/TFont.h"
#include "platform/tools/ToolsExport.h"
#include "workspace/TWorkspace.h"

#include <QPointer>

class TPart;

class TOOLS_EXPORT TPartPreview : public TWorkspace
{
    Q_OBJECT
public:
    explicit TPartPreview(QWidget* parent = nullptr);
    ~TPartPreview() override;

    // Null shows nothing. The part must outlive its showing or be deleted with its items. Its pins
    // are drawn in the two pin fonts below, the default pin fonts unless the owner sets others.
    void SetPart(TPart* part);
    TPart* Part() const;
    // Gives the pins of the shown part the two pin fonts below.
    void UpdatePinFonts();
    // Takes the default pin fonts in force as the two pin fonts and gives them to the pins.
    void UpdateFonts();

    TFont pinNameFont;
    TFont pinNumberFont;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Guarded: the owner may delete the part while it is shown.
    QPointer<TPart> part;
};
