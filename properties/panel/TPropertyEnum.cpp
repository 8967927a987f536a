#include "properties/panel/TPropertyEnum.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QIntValidator>

TPropertyEnum::TPropertyEnum(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    Build();
}

TPropertyEnum::TPropertyEnum(QString const& caption, QStringList texts)
    : TAbstractProperty(caption, nullptr)
{
    Build();
    QComboBox* combo = Combo();
    combo->setFixedHeight(20);
    for (int i = 0; i < texts.size(); ++i)
        combo->addItem(texts.at(i), i);
}

void TPropertyEnum::Build()
{
    auto* combo = new QComboBox();
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotTextRowChanged(int)));
}

void TPropertyEnum::AddItem(QString const& text, int value)
{
    if (QComboBox* combo = Combo())
        combo->addItem(text, value);
}

int TPropertyEnum::CurrentEnum() const
{
    QComboBox* combo = Combo();
    return combo ? combo->currentData().toInt() : -1;
}

int TPropertyEnum::CurrentEnumOr(int none) const
{
    QComboBox* combo = Combo();
    return combo && combo->currentIndex() < 0 ? none : CurrentEnum();
}

QString TPropertyEnum::CurrentText() const
{
    QComboBox* combo = Combo();
    return combo ? combo->currentText() : QString();
}

void TPropertyEnum::SetCurrentEnum(int value)
{
    SelectValue(Combo(), value);
}

void TPropertyEnum::SetCurrentText(QString const& text)
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The entry going in first moves the current one without selecting anything new.
        const QSignalBlocker blocker(combo);
        combo->insertItem(0, text);
        combo->setCurrentIndex(-1);
        index = 0;
    }
    combo->setCurrentIndex(index);
}

void TPropertyEnum::SetCurrentInt(int value)
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    combo->setEditable(true);
    combo->setValidator(new QIntValidator(1, 99, combo));
    // The entry of the number is the current one, so that choosing any other, the first one
    // included, is a change the row reports; without such an entry none is current.
    combo->setCurrentIndex(combo->findText(QString::number(value), Qt::MatchExactly));
    combo->setEditText(QString::number(value));
}

void TPropertyEnum::TakeBackInt(int value)
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    // Entries the user typed carry no value; the refused one goes with its number.
    const int refused = combo->currentIndex();
    if (refused >= 0 && !combo->itemData(refused).isValid())
        combo->removeItem(refused);
    SetCurrentInt(value);
}

void TPropertyEnum::SetStringList(QStringList const& texts, QString const& current)
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    combo->clear();
    combo->insertItems(0, texts);
    if (combo->isEditable()) {
        combo->setEditText(current);
        return;
    }
    const int index = combo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void TPropertyEnum::slotTextRowChanged(int index)
{
    QComboBox* combo = Combo();
    if (combo && index >= 0)
        emit sigTextChanged(combo->itemText(index));
}

void TPropertyEnum::slotRowChanged(int index)
{
    // A box being emptied has no entry to report.
    QComboBox* combo = Combo();
    if (combo && index >= 0)
        emit sigEnumChanged(combo->itemData(index).toInt());
}
