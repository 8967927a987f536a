/*
 * Loads and saves the tool defaults of one editor kind. The constructor opens three nested
 * settings groups and lets each tab builder create its fields, each of which reads its stored
 * value and registers a saver; then it closes the groups. OK reopens the same groups, writes every
 * saver's value in registration order and accepts, while Cancel writes nothing. Opening the same
 * groups both times is what makes a field's key read and write one settings path.
 */
#include "application/dialogs/tools/TDlgToolsSetup.h"

#include "application/TSettings.h"
#include "application/dialogs/TDlgChangeFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Selvane;

// Always returns three names in nesting order. For ProgramProject and SubWindowBoard that is
// regProjFabrin, regPcbEditor, then regTools.
QStringList TDlgToolsSetup::SettingsGroups(int program, int subWindow)
{
    QString programGroup;
    switch (program) {
    case ProgramFont: programGroup = QStringLiteral("Font Fabrin"); break;
    case ProgramTitle: programGroup = QStringLiteral("Title Fabrin"); break;
    case ProgramLibrary: programGroup = regLibFabrin; break;
    case ProgramProject: programGroup = regProjFabrin; break;
    default: break;
    }
    QString editorGroup;
    switch (subWindow) {
    case SubWindowPackage: editorGroup = regPkgEditor; break;
    case SubWindowComponent: editorGroup = regCmpEditor; break;
    case SubWindowSchematic: editorGroup = regSchEditor; break;
    case SubWindowBoard: editorGroup = regPcbEditor; break;
    default: break;
    }
    return {programGroup, editorGroup, QString(regTools)};
}

TDlgToolsSetup::TDlgToolsSetup(Program program, SubWindow subWindow, QWidget* parent)
    : QDialog(parent)
    , program(program)
    , subWindow(subWindow)
{
    setWindowTitle(tr("Tools setup"));
    tabs = new QTabWidget(this);
    settings = TSettings::Store();

    OpenGroups();
    AddPrimitivesTab();
    // The primitives tab is added for every editor kind; the other tabs depend on the window kind.
    // The board also takes the pad, pad array and hole tabs after its routing tabs.
    switch (subWindow) {
    case SubWindowPackage:
        AddPadTab();
        AddPadArrTab();
        AddHoleTab();
        break;
    case SubWindowComponent:
        AddPinTab();
        break;
    case SubWindowSchematic:
        AddNetTieTab();
        AddPortTab();
        AddBusTab();
        break;
    case SubWindowBoard:
        AddWireTab();
        AddViaTab();
        AddPourTab();
        AddOutlineTab();
        AddPadTab();
        AddPadArrTab();
        AddHoleTab();
        break;
    default:
        break;
    }
    CloseGroups();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // OK goes to SaveToReg, which writes first and then accepts, rather than straight to accept.
    connect(buttons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this, SLOT(SaveToReg()));
    connect(buttons->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this, SLOT(reject()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    setMinimumWidth(640);
}

void TDlgToolsSetup::OpenGroups()
{
    for (const QString& group : SettingsGroups(program, subWindow))
        settings->beginGroup(group);
}

// Ends exactly three groups, matching the three that OpenGroups begins, so the two calls must come
// in pairs.
void TDlgToolsSetup::CloseGroups()
{
    for (int i = 0; i < 3; ++i)
        settings->endGroup();
}

// Savers keep their registration order, which is the order in which SaveToReg writes them. The
// lambdas capture widget pointers, so they can only be run while the dialog and its widgets exist.
void TDlgToolsSetup::Register(const QString& key, std::function<QVariant()> value)
{
    savers.append({key, std::move(value)});
}

void TDlgToolsSetup::SetupCmb(QComboBox* box, const QString& key, const QStringList& items, int defIndex)
{
    box->addItems(items);
    bool ok = false;
    const int index = settings->value(key, defIndex).toInt(&ok);
    // A stored value that is not a number or lies outside the list falls back to defIndex. For a
    // two-item list, a stored 5 selects defIndex.
    box->setCurrentIndex(ok && index >= 0 && index < items.size() ? index : defIndex);
    Register(key, [box] { return QVariant(box->currentIndex()); });
}

void TDlgToolsSetup::SetupSpin(QSpinBox* box, const QString& key, int min, int max, int def)
{
    // The range is set before the value, so a stored 150 in a 0..100 box is clamped to 100.
    box->setRange(min, max);
    bool ok = false;
    const int value = settings->value(key, def).toInt(&ok);
    box->setValue(ok ? value : def);
    Register(key, [box] { return QVariant(box->value()); });
}

void TDlgToolsSetup::SetupDSpin(QDoubleSpinBox* box, const QString& key, const QString& suffix, double min,
                                double max, double def, double step)
{
    // The range comes first here too, so an out-of-range stored length is clamped rather than
    // shown as it is.
    box->setRange(min, max);
    box->setSuffix(suffix);
    box->setSingleStep(step);
    bool ok = false;
    const double value = settings->value(key, def).toDouble(&ok);
    box->setValue(ok ? value : def);
    Register(key, [box] { return QVariant(box->value()); });
}

void TDlgToolsSetup::SetupChk(QCheckBox* box, const QString& key, bool def)
{
    box->setChecked(settings->value(key, def).toBool());
    Register(key, [box] { return QVariant(box->isChecked()); });
}

void TDlgToolsSetup::SetupValues(QComboBox* box, const QString& key, const QList<QPair<QString, int>>& items,
                                 int def, int fallbackIndex)
{
    for (const auto& item : items)
        box->addItem(item.first, item.second);
    bool ok = false;
    const int value = settings->value(key, def).toInt(&ok);
    // The stored value is matched against the item data, not the position; for example, PrimStyle
    // stores the Qt pen style value itself.
    const int index = box->findData(ok ? value : def);
    box->setCurrentIndex(index >= 0 ? index : fallbackIndex);
    Register(key, [box] { return box->currentData(); });
}

void TDlgToolsSetup::SetupButtons(QRadioButton* const* buttons, int count, const QString& key, int def)
{
    bool ok = false;
    const int index = settings->value(key, def).toInt(&ok);
    buttons[ok && index >= 0 && index < count ? index : def]->setChecked(true);
    Register(key, [buttons, count]() -> QVariant {
        for (int i = 0; i < count; ++i) {
            if (buttons[i]->isChecked())
                return i;
        }
        // With no button on, the saver gives an invalid value, and SaveToReg then leaves the
        // stored key as it was.
        return QVariant();
    });
}

void TDlgToolsSetup::SaveToReg()
{
    OpenGroups();
    for (const auto& saver : savers) {
        const QVariant value = saver.second();
        if (value.isValid())
            settings->setValue(saver.first, value);
    }
    CloseGroups();
    accept();
}

void TDlgToolsSetup::slotTextFontType(int type)
{
    // Returns while the font name combo does not exist yet. Otherwise type 0 (Vector) lists the
    // vector families and any other type the TrueType families given storedFamily, and the first
    // entry is selected.
    if (!TextFname)
        return;
    TextFname->clear();
    TextFname->addItems(type != 0 ? TDlgChangeFont::TrueTypeFamilies(storedFamily)
                                  : TDlgChangeFont::VectorFamilies());
    TextFname->setCurrentIndex(0);
}

void TDlgToolsSetup::slotPadShape(int shape)
{
    if (!PadHeight || !PadWidth)
        return;
    // The height is editable only from index 3 (Octangle) on, where it starts from the current
    // width; for lower indices the field is disabled.
    PadHeight->setEnabled(shape > 2);
    if (shape > 2)
        PadHeight->setValue(PadWidth->value());
}

void TDlgToolsSetup::slotPadWidth(double width)
{
    // For shapes below index 3 a width change is copied into the height, so the disabled height
    // follows the width.
    if (PadHeight && PadShape && PadShape->currentIndex() < 3)
        PadHeight->setValue(width);
}
