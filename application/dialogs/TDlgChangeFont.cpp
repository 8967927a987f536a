/*
 * Parses the font text in the constructor into kind, family, size and style picks, and
 * CurrentFontStr joins the current picks back with ", " between them. Changing the kind refills
 * the family box through slotType, which re-selects the family shown before whenever the new list
 * has it. givenFamily must be set before the last slotType call in the constructor, so that a
 * TrueType family the desktop lacks is still listed and can be selected.
 */
#include "application/dialogs/TDlgChangeFont.h"

#include "application/TApplication.h"
#include "application/dialogs/DialogFlags.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Selects the entry of that exact text; false when there is none.
bool SelectText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

QPushButton* StyleButton(const QString& text, const QString& help, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedWidth(30);
    button->setFocusPolicy(Qt::NoFocus);
    button->setWhatsThis(help);
    return button;
}

// The index before the first family that sorts after this one, ignoring case.
int SortedPlace(const QStringList& families, const QString& family)
{
    int index = 0;
    // A linear scan that stops at the first family sorting after the given one, so equal names are
    // passed. For example, with A, C, E and "c" it passes A and C (equal ignoring case) and stops
    // at E, returning 2.
    while (index < families.size() && families[index].compare(family, Qt::CaseInsensitive) <= 0)
        ++index;
    return index;
}

} // namespace

QStringList TDlgChangeFont::VectorFamilies()
{
    TApplication* app = TApplication::Instance();
    // When Instance gives null, the vector list is empty.
    return app ? app->CharSetNames() : QStringList();
}

QStringList TDlgChangeFont::TrueTypeFamilies()
{
    return QFontDatabase().families();
}

QStringList TDlgChangeFont::TrueTypeFamilies(const QString& kept)
{
    QStringList families = TrueTypeFamilies();
    // The family is only inserted when missing, so a family the desktop has is never listed twice.
    if (!kept.isEmpty() && !families.contains(kept))
        families.insert(SortedPlace(families, kept), kept);
    return families;
}

TDlgChangeFont::TDlgChangeFont(const QString& text, QWidget* parent)
    : QDialog(parent, SmallDialogFlags())
{
    setWindowTitle(tr("Font"));

    typeBox = new QComboBox(this);
    typeBox->addItems({QStringLiteral("Vector"), QStringLiteral("TrueType")});
    typeBox->setWhatsThis(tr("Font type"));
    connect(typeBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotType(int)));

    familyBox = new QComboBox(this);
    familyBox->addItems(VectorFamilies());
    familyBox->setWhatsThis(tr("Font name"));

    sizeBox = new QComboBox(this);
    for (int size : {4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30})
        sizeBox->addItem(QString::number(size), size);
    // Index 6 is size 10, the default when the text gives no size that can be used.
    sizeBox->setCurrentIndex(6);
    sizeBox->setWhatsThis(tr("Font size"));
    sizeBox->setEditable(true);
    // Editable with an integer validator, so a whole size not among the entries can be typed.
    sizeBox->setValidator(new QIntValidator(this));
    sizeBox->setMinimumContentsLength(5);

    boldButton = StyleButton(QStringLiteral("B"), tr("Bold"), this);
    italicButton = StyleButton(QStringLiteral("I"), tr("Italic"), this);

    // Kept out of the layout: the chooser shows no preview.
    preview = new QLabel(this);
    preview->setWhatsThis(tr("Preview"));
    preview->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this, SLOT(accept()));
    connect(buttons->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this, SLOT(reject()));

    auto* row = new QHBoxLayout;
    row->addWidget(typeBox);
    row->addWidget(familyBox, 1);
    row->addWidget(sizeBox);
    row->addWidget(boldButton);
    row->addWidget(italicButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // For example, "TrueType, Arial, 12, bold, italic" splits into five parts. Empty parts are
    // kept so that each value stays at its position.
    const QStringList parts = text.split(QStringLiteral(", "), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // An unknown kind leaves index 0, Vector. Selecting TrueType here emits currentIndexChanged,
    // which runs slotType while givenFamily is still empty.
    SelectText(typeBox, parts.value(0));
    if (typeBox->currentIndex() == 1)
        givenFamily = parts.value(1);
    // Called directly as well: the signal-driven refill above ran before givenFamily was set, and
    // selecting Vector fires no signal at all.
    slotType(typeBox->currentIndex());
    // If the given family is absent from the list, the default that slotType chose stays.
    if (parts.size() >= 2)
        SelectText(familyBox, parts[1]);
    // A size missing from the entries is typed into the edit field only when it parses as a whole
    // number; otherwise size 10 stays.
    if (parts.size() >= 3 && !SelectText(sizeBox, parts[2])) {
        bool number = false;
        parts[2].toInt(&number, 10);
        if (number)
            sizeBox->setEditText(parts[2]);
    }
    // The fourth part may be either style, because CurrentFontStr omits "bold" when unset; a fifth
    // part can only be "italic" following "bold".
    if (parts.size() >= 4) {
        if (parts[3] == QLatin1String("bold"))
            boldButton->setChecked(true);
        else if (parts[3] == QLatin1String("italic"))
            italicButton->setChecked(true);
    }
    if (parts.size() >= 5 && parts[4] == QLatin1String("italic"))
        italicButton->setChecked(true);

    slotUpdatePreview();
}

QString TDlgChangeFont::CurrentFontStr() const
{
    // Kind, family and size are always written, so the constructor can read this text back by
    // position.
    QString text = typeBox->currentText() + QStringLiteral(", ") + familyBox->currentText()
        + QStringLiteral(", ") + sizeBox->currentText();
    if (boldButton->isChecked())
        text += QStringLiteral(", bold");
    if (italicButton->isChecked())
        text += QStringLiteral(", italic");
    return text;
}

void TDlgChangeFont::resizeEvent(QResizeEvent*)
{
    // Redraws the hidden preview, a blank white strip, on each resize.
    slotUpdatePreview();
}

void TDlgChangeFont::slotType(int index)
{
    // Remembered before clearing so that it can be re-selected last. It overrides the Simple or
    // Arial defaults whenever the new list contains it.
    const QString family = familyBox->currentText();
    familyBox->clear();
    if (index == 0) {
        familyBox->addItems(VectorFamilies());
        SelectText(familyBox, QStringLiteral("Simple"));
    } else {
        familyBox->addItems(TrueTypeFamilies(givenFamily));
        // Falls back to Helvetica when Arial is absent; if neither is present, the first family
        // after the refill stays selected.
        if (!SelectText(familyBox, QStringLiteral("Arial")))
            SelectText(familyBox, QStringLiteral("Helvetica"));
    }
    SelectText(familyBox, family);
}

void TDlgChangeFont::slotUpdatePreview()
{
    QPixmap pixmap(250, 40);
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(pixmap.rect());
    painter.end();
    preview->setPixmap(pixmap);
}
