// One section of a schematic net wire: carries its net's name and the labels that show it, marks
// its open ends, and keeps its joints square while it is dragged.
#pragma once

#include "graphics/schematic/TGraphicsSectionItem.h"

#include <QList>

class TGraphicsNetLabelItem;

class GRAPHICS_EXPORT TGraphicsNetItem : public TGraphicsSectionItem
{
public:
    // 0.35 mm in scene units.
    static constexpr float NetWidth = 4.133858f;

    explicit TGraphicsNetItem(QGraphicsItem* parent = nullptr);
    TGraphicsNetItem(TGraphicsNetItem const& other);
    // Its labels are left without a wire; the section unlinks both ends.
    ~TGraphicsNetItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemNet; }

    TGraphicsItem* CreateCopy() override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void SetHighlighted(bool on) override;
    // Moves the section; a joint with another net wire follows square, other joints stay put.
    void Move(QPointF const& delta) override;
    void SetNet(QString const& name) override;
    // Renames and recolours the fragment, its labels and the ports at its pins.
    void ChangeNet(QString const& name, QColor const& colour) override;
    // Left open: the sheet writer appends the links and closes it.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    QList<TGraphicsItem*> Fragment() const override;

    void CopyBaseParam(TGraphicsItem* other);
    void AddNetLabel(TGraphicsNetLabelItem* label);
    bool DelNetLabel(TGraphicsNetLabelItem* label);

    // Not owned: the sheet owns the labels.
    QList<TGraphicsNetLabelItem*> netLabels;
};

// The section block; the width read is replaced by the wire width.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsNetItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsNetItem* item);
