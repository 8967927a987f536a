/*
 * Bolds the font of the tree item's column 1 when a caption is given; weight 75 is QFont::Bold.
 */
#include "properties/panel/TPropertySeparator.h"

#include <QFont>

TPropertySeparator::TPropertySeparator(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    if (caption.isEmpty())
        return;
    QFont font = item.font(1);
    font.setWeight(75);
    item.setFont(1, font);
}
