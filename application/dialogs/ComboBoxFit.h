// Sizes a combo box to its item texts, so that neither the box nor the style around it cuts one.
#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

// Makes the box at least as wide as its widest item text needs, whatever the style (and a style
// sheet) adds around the text; call it again when the items change.
inline void FitComboBoxToTexts(QComboBox* box)
{
    // The box sizes itself to the texts' ink, but the style draws the text shown one pixel inside
    // each side of its field: what a text needs is its advance and those two pixels.
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QSize field(widest + 2, box->fontMetrics().height());
    box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, field, box).width());
}
