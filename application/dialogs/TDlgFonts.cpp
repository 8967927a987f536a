/*
 * Keeps the default fonts of schematic and board texts and edits them in a dialog. A static table
 * gives each key its row label and default text, and the static functions read a key's stored text
 * under Commons/Fonts or fall back to that default. The dialog builds one row per labelled entry
 * and keeps three parallel lists, line edits, buttons and keys, whose shared index ties a button
 * to its text. In the default mode slotApply writes the lines back to the store; with a project
 * map it stores nothing, and the caller reads the lines through GetFonts.
 */
#include "application/dialogs/TDlgFonts.h"

#include "application/Selvane.h"
#include "application/TSettings.h"
#include "application/dialogs/DialogFlags.h"
#include "application/dialogs/TDlgChangeFont.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// key is the settings name, label the translatable row caption (null hides the row), and
// defaultText the font text used when nothing is stored.
struct FontRow {
    const char* key;
    const char* label;
    const char* defaultText;
};

// Rows 0 to 8 are the schematic's, 9 to 13 the board's; the rows without a label are project
// fonts that the dialog does not show.
const int SchematicRows = 9;
const FontRow rows[] = {
    {"RefDesSch", QT_TRANSLATE_NOOP("TDlgFonts", "RefDes:"), "TrueType, GOST Type B, 10, italic"},
    {"ValueSch", QT_TRANSLATE_NOOP("TDlgFonts", "Value:"), "TrueType, GOST Type B, 10, italic"},
    {"PinName", QT_TRANSLATE_NOOP("TDlgFonts", "Pin name:"), "TrueType, GOST Type B, 7"},
    {"PinNum", QT_TRANSLATE_NOOP("TDlgFonts", "Pin number:"), "TrueType, GOST Type B, 6"},
    {"NetLabel", QT_TRANSLATE_NOOP("TDlgFonts", "Net label:"), "TrueType, GOST Type B, 10"},
    {"NetTieSch", QT_TRANSLATE_NOOP("TDlgFonts", "Net tie:"), "TrueType, GOST Type B, 10"},
    {"PortPower", QT_TRANSLATE_NOOP("TDlgFonts", "Power port:"), "TrueType, GOST Type B, 10, italic"},
    {"PortGround", QT_TRANSLATE_NOOP("TDlgFonts", "Ground port:"), "TrueType, GOST Type B, 10, italic"},
    {"PortSignal", QT_TRANSLATE_NOOP("TDlgFonts", "Signal port:"), "TrueType, GOST Type B, 10, italic"},
    {"RefDesPcb", QT_TRANSLATE_NOOP("TDlgFonts", "RefDes:"), "Vector, Simple, 5"},
    {"ValuePcb", QT_TRANSLATE_NOOP("TDlgFonts", "Value:"), "Vector, Simple, 5"},
    {"NetTiePcb", QT_TRANSLATE_NOOP("TDlgFonts", "Net tie:"), "Vector, Simple, 5"},
    {"Dimension", QT_TRANSLATE_NOOP("TDlgFonts", "Dimension:"), "Vector, Simple, 14"},
    {"WireNet", QT_TRANSLATE_NOOP("TDlgFonts", "Wire net (*):"), "Vector, Simple, 5"},
    {"PadName", nullptr, "Vector, Simple, 5"},
    {"PadNum", nullptr, "Vector, Simple, 5"},
};

QString FontsGroup()
{
    return QString(regCommons) + QStringLiteral("/Fonts");
}

} // namespace

QStringList TDlgFonts::FontKeys()
{
    // Only labelled rows count, so the two pad keys are left out: 14 of the 16 table entries.
    QStringList list;
    for (const FontRow& row : rows)
        if (row.label)
            list.append(QLatin1String(row.key));
    return list;
}

QStringList TDlgFonts::ProjectFontKeys()
{
    QStringList list;
    for (const FontRow& row : rows)
        list.append(QLatin1String(row.key));
    return list;
}

// A linear search of the table; an unknown key gives the empty text.
QString TDlgFonts::DefaultFontStr(const QString& key)
{
    for (const FontRow& row : rows) {
        if (key == QLatin1String(row.key))
            return QLatin1String(row.defaultText);
    }
    return QString();
}

QString TDlgFonts::FontStr(const QString& key)
{
    // Reads by the full path, so the result does not depend on any group left open on the shared
    // store.
    const QString text = TSettings::Store()->value(FontsGroup() + '/' + key).toString();
    return text.isEmpty() ? DefaultFontStr(key) : text;
}

TFont TDlgFonts::GetFont(const QString& key)
{
    return TFont(FontStr(key));
}

TDlgFonts::TDlgFonts(const QMap<QString, QString>& fonts, const QString& projectName)
    : QDialog(nullptr, SmallDialogFlags())
    , fonts(fonts)
{
    setWindowTitle(projectName.isEmpty() ? tr("Default Fonts")
                                         : tr("Fonts of the project \"") + projectName + QLatin1Char('"'));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::RestoreDefaults, this);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    box->button(QDialogButtonBox::RestoreDefaults)->setText(tr("Restore Defaults"));
    connect(box->button(QDialogButtonBox::Ok), SIGNAL(clicked(bool)), this, SLOT(slotApply()));
    connect(box->button(QDialogButtonBox::Ok), SIGNAL(clicked(bool)), this, SLOT(accept()));
    connect(box->button(QDialogButtonBox::Cancel), SIGNAL(clicked(bool)), this, SLOT(reject()));
    connect(box->button(QDialogButtonBox::RestoreDefaults), SIGNAL(clicked(bool)), this, SLOT(slotDefault()));

    // The groups must be open while the rows are built, because CreateFontStr reads each key
    // relative to Commons/Fonts.
    settings = TSettings::Store();
    settings->beginGroup(regCommons);
    settings->beginGroup(QStringLiteral("Fonts"));

    auto* schematic = new QGroupBox(tr("Schematic"), this);
    auto* schematicRows = new QVBoxLayout(schematic);
    auto* board = new QGroupBox(tr("PCB"), this);
    auto* boardRows = new QVBoxLayout(board);
    int index = 0;
    for (const FontRow& row : rows) {
        if (!row.label)
            continue;
        // Only labelled rows are counted, so the first nine go to the schematic box and the next
        // five to the board box.
        QVBoxLayout* target = index++ < SchematicRows ? schematicRows : boardRows;
        // tr uses the TDlgFonts context under which QT_TRANSLATE_NOOP marked the labels, so the
        // captions translate.
        target->addLayout(CreateFontStr(tr(row.label), QLatin1String(row.defaultText), QLatin1String(row.key)));
    }
    schematicRows->addStretch();
    boardRows->addStretch();
    boardRows->addWidget(new QLabel(tr("* - Font size is not used"), board));

    auto* groupsRow = new QHBoxLayout;
    groupsRow->addWidget(schematic);
    groupsRow->addWidget(board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groupsRow);
    layout->addSpacing(10);
    layout->addWidget(box);

    // Both groups are closed again, leaving the shared store at its root for other readers.
    settings->endGroup();
    settings->endGroup();
}

TDlgFonts::~TDlgFonts() = default;

QHBoxLayout* TDlgFonts::CreateFontStr(const QString& label, const QString& defaultText, const QString& key)
{
    // An empty map means the default mode and reads the store; otherwise the project's value is
    // shown, and a key missing from the map shows its default text.
    const QString text = fonts.isEmpty() ? settings->value(key, defaultText).toString()
                                         : fonts.value(key, defaultText);
    auto* edit = new QLineEdit(text, this);
    edit->setReadOnly(true);
    // The minimum width is measured from a long sample font text in the line's own font.
    edit->setMinimumWidth(QFontMetrics(edit->font()).horizontalAdvance(
        QStringLiteral("TrueType, FontFontFontFont, bold, italic")));
    // edits, buttons and keys are appended together, so index i of each belongs to the same row.
    edits.append(edit);
    auto* button = new QPushButton(QStringLiteral("..."), this);
    buttons.append(button);
    connect(button, SIGNAL(clicked(bool)), this, SLOT(slotChange()));
    keys.append(key);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, this), 1);
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

QMap<QString, QString> TDlgFonts::GetFonts() const
{
    QMap<QString, QString> result;
    for (int i = 0; i < keys.size(); ++i)
        result.insert(keys[i], edits[i]->text());
    return result;
}

void TDlgFonts::slotChange()
{
    // The sender's position in buttons gives the row; a signal from any other object is ignored.
    const int index = buttons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    TDlgChangeFont chooser(edits[index]->text());
    if (chooser.exec() == QDialog::Accepted)
        edits[index]->setText(chooser.CurrentFontStr());
}

void TDlgFonts::slotDefault()
{
    // Only the lines change; nothing is stored until OK runs slotApply.
    for (int i = 0; i < keys.size(); ++i)
        edits[i]->setText(DefaultFontStr(keys[i]));
}

void TDlgFonts::slotApply()
{
    // In the project mode nothing is written; the caller takes the lines through GetFonts.
    if (!fonts.isEmpty())
        return;
    settings->beginGroup(regCommons);
    settings->beginGroup(QStringLiteral("Fonts"));
    for (int i = 0; i < keys.size(); ++i)
        settings->setValue(keys[i], edits[i]->text());
    settings->endGroup();
    settings->endGroup();
}
