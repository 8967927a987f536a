/*
 * Lists five Qt pen styles in a combo box, each entry with empty text and a drawn sample as its
 * icon. The style's int value is the item data, which is read back for CurrentPenStyle and for the
 * signal sent when an entry is picked.
 */
#include "properties/panel/TPropertyPenStyle.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

TPropertyPenStyle::TPropertyPenStyle(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    auto* combo = new QComboBox();
    // Matches the 150 x 18 pixmap from StyleIcon, so samples are shown unscaled.
    combo->setIconSize(QSize(150, 18));
    for (Qt::PenStyle style : {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine})
        combo->addItem(QIcon(StyleIcon(style)), QString(), int(style));
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
}

QPixmap TPropertyPenStyle::StyleIcon(Qt::PenStyle style)
{
    QPixmap pixmap(150, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2, style, Qt::FlatCap, Qt::BevelJoin));
    // y = 9 is the vertical middle of the 18-pixel pixmap, and the flat cap keeps each dash the
    // length the style draws.
    painter.drawLine(2, 9, 150, 9);
    return pixmap;
}

Qt::PenStyle TPropertyPenStyle::CurrentPenStyle() const
{
    return Qt::PenStyle(CurrentValueOr(Qt::SolidLine));
}

void TPropertyPenStyle::SetCurrentPenStyle(Qt::PenStyle style)
{
    SelectValue(Combo(), int(style));
}

void TPropertyPenStyle::slotRowChanged(int index)
{
    QComboBox* combo = Combo();
    if (combo && index >= 0)
        emit sigPenStyleChanged(Qt::PenStyle(combo->itemData(index).toInt()));
}
