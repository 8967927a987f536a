/*
 * Builds a combo box whose first entry, "Default", stands for no colour and whose other entries
 * are palette names, each with a swatch icon; the item's own colour is added when its name is not
 * among them. Picking an entry emits the colour parsed back from that entry's text, or an invalid
 * colour for entry 0.
 */
#include "properties/panel/TPropertyColor.h"

#include <QComboBox>

namespace {

const char* const palette[] = {"#FF5511", "#FF8800", "#FFBB00", "#FFFF00", "#BBFF00", "#77FF00",
                               "#00FF00", "#00FF99", "#00FFFF", "#00BBFF", "#0066FF", "#0000FF",
                               "#5500FF", "#7700FF", "#9900FF", "#FF0088", "#FF0000", "#DDDDDD",
                               "#AAAAAA", "#888888", "#666666", "#444444"};

} // namespace

TPropertyColor::TPropertyColor(QString const& caption, QColor const& color)
    : TAbstractProperty(caption, nullptr)
{
    QStringList colors;
    for (const char* text : palette)
        colors << QLatin1String(text);
    // Names are compared as written: the palette is upper-case, a colour's name lower-case.
    const QString own = color.isValid() ? color.name() : QString();
    if (!own.isEmpty() && !colors.contains(own))
        colors << own;

    auto* combo = new QComboBox();
    combo->setIconSize(QSize(18, 18));
    combo->addItem(tr("Default"));
    for (const QString& text : colors)
        combo->addItem(QIcon(Swatch(QColor(text), 16)), text);
    // An invalid colour leaves the box on "Default", which QComboBox makes current when the first
    // item is added.
    if (!own.isEmpty())
        combo->setCurrentIndex(combo->findText(own, Qt::MatchExactly | Qt::MatchCaseSensitive));
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
}

void TPropertyColor::slotRowChanged(int index)
{
    QComboBox* combo = Combo();
    if (!combo || index < 0)
        return;
    emit sigColorChanged(index == 0 ? QColor() : QColor(combo->itemText(index)));
}
