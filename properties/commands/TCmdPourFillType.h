// Sets the fill style of pours and refills them one by one, telling the progress in the main
// window's status bar.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsPourItem;

class PROPERTIES_EXPORT TCmdPourFillType
    : public TCmdProperty<TCmdPourFillType, TGraphicsPourItem, Qt::BrushStyle>
{
public:
    // The style as a Qt::BrushStyle value.
    TCmdPourFillType(QList<TGraphicsPourItem*> const& pours, int style);

    void redo() override;
    void undo() override;

    static Qt::BrushStyle Read(TGraphicsPourItem* pour);
    static void Apply(TGraphicsPourItem* pour, Qt::BrushStyle style);

private:
    // Old style i for pour i when `undo`, the new style for each otherwise.
    void Run(bool undo);
};
