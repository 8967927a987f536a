// A project tag on a sheet, typically in the title stamp: holds the tag's name and value and
// shows one of them.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"

class GRAPHICS_EXPORT TGraphicsTagItem : public TGraphicsTextItem
{
public:
    explicit TGraphicsTagItem(QGraphicsItem* parent = nullptr);
    TGraphicsTagItem(TGraphicsTagItem const& other);

    int type() const override { return Selvane::ItemTag; }

    TGraphicsItem* CreateCopy() override;
    // Name, place and font; value and which of the two is shown are the owner's.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;

    // With update, a shown name (value) becomes the displayed text at once.
    void SetName(QString const& name, bool update);
    void SetValue(QString const& value, bool update);
    void SetShowName(bool show);
    void SetShowValue(bool show);

    QString name;
    QString value;
    bool showName = true;

private:
    void ShowText(QString const& shown);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsTagItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsTagItem* item);
