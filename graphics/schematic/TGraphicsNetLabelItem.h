// A net label on a sheet: a text showing the net name of the wire section it is attached to.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"

class TGraphicsNetItem;

class GRAPHICS_EXPORT TGraphicsNetLabelItem : public TGraphicsTextItem
{
public:
    explicit TGraphicsNetLabelItem(QGraphicsItem* parent = nullptr);
    TGraphicsNetLabelItem(TGraphicsNetLabelItem const& other);
    // Leaves its wire's label list.
    ~TGraphicsNetLabelItem() override;

    int type() const override { return Selvane::ItemNetLabel; }

    TGraphicsItem* CreateCopy() override;
    // The label's text is its net name.
    QString Net() const override;
    void SetNet(QString const& name) override;
    // Position and rotation only: the text comes from the wire.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // Not owned; null while free.
    TGraphicsNetItem* wire = nullptr;
};
