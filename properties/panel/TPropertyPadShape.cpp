/*
 * Offers the six pad shapes in a combo box, each entry carrying its shape as an int in the item
 * data. Reading converts the current data back to a shape, with Round as the fallback, and a
 * user's choice emits sigPadShapeChanged with the chosen entry's shape.
 */
#include "properties/panel/TPropertyPadShape.h"

#include <QComboBox>

TPropertyPadShape::TPropertyPadShape(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    auto* combo = new QComboBox();
    combo->addItem(tr("Round"), int(TGraphicsPadItem::PadRound));
    combo->addItem(tr("Square"), int(TGraphicsPadItem::PadSquare));
    combo->addItem(tr("Octangle"), int(TGraphicsPadItem::PadOctagon));
    combo->addItem(tr("Obround"), int(TGraphicsPadItem::PadObround));
    combo->addItem(tr("Rectangle"), int(TGraphicsPadItem::PadRect));
    combo->addItem(tr("Octangle(long)"), int(TGraphicsPadItem::PadLong8));
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
}

TGraphicsPadItem::TypePadShape TPropertyPadShape::CurrentPadShape() const
{
    return TGraphicsPadItem::TypePadShape(CurrentValueOr(TGraphicsPadItem::PadRound));
}

void TPropertyPadShape::SetCurrentPadShape(TGraphicsPadItem::TypePadShape shape)
{
    SelectValue(Combo(), int(shape));
}

void TPropertyPadShape::slotRowChanged(int index)
{
    QComboBox* combo = Combo();
    // An index of -1 comes when the box is emptied or has no current entry, so nothing is emitted
    // then.
    if (combo && index >= 0)
        emit sigPadShapeChanged(TGraphicsPadItem::TypePadShape(combo->itemData(index).toInt()));
}
