/*
 * The row keeps its caption in column 1 of its tree item, and a QPointer tracks the editor.
 * Enabled state goes to both the item and the editor. Combo helpers read and select entries by
 * their item data rather than by their text.
 */
#include "properties/panel/TAbstractProperty.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

TAbstractProperty::TAbstractProperty(QString const& caption, QObject* parent)
    : QObject(parent)
{
    item.setText(1, caption);
}

TAbstractProperty::~TAbstractProperty() = default;

void TAbstractProperty::SetEnabled(bool enabled)
{
    // A disabled row gets no flags at all, so it cannot be selected either.
    item.setFlags(enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    if (editor)
        editor->setEnabled(enabled);
}

void TAbstractProperty::SetVisible(bool visible)
{
    // The tree item can be hidden only once it belongs to a tree; the flag records the wish either
    // way.
    if (item.treeWidget())
        item.setHidden(!visible);
    hidden = !visible;
}

void TAbstractProperty::ShowNoChoice()
{
    if (QComboBox* combo = Combo())
        combo->setCurrentIndex(-1);
}

QComboBox* TAbstractProperty::Combo() const
{
    return qobject_cast<QComboBox*>(editor.data());
}

int TAbstractProperty::CurrentValueOr(int fallback) const
{
    QComboBox* combo = Combo();
    // Example: with no current entry (index -1, as after ShowNoChoice) the fallback is returned
    // even though a box exists.
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : fallback;
}

void TAbstractProperty::SelectValue(QComboBox* combo, QVariant const& value)
{
    if (!combo)
        return;
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QPixmap TAbstractProperty::Swatch(QColor const& color, int extent)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(color.darker(200));
    painter.setBrush(color);
    // With an extent of 12, the outlined square fills the top-left corner and the rest of the 18 x
    // 18 pixmap stays transparent.
    painter.drawRect(0, 0, extent, extent);
    return pixmap;
}
