// A choice row of the six pad shapes.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/panel/TAbstractProperty.h"

class PROPERTIES_EXPORT TPropertyPadShape : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertyPadShape(QString const& caption);

    // Round when the row has no box.
    TGraphicsPadItem::TypePadShape CurrentPadShape() const;
    void SetCurrentPadShape(TGraphicsPadItem::TypePadShape shape);

signals:
    void sigPadShapeChanged(TGraphicsPadItem::TypePadShape shape);

public slots:
    void slotRowChanged(int index);
};
