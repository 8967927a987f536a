/*
 * Edits the stored colours and view transparency of one workspace at a time. slotWorkspaceChanged
 * fills the lists from WorkspaceLists and TSettings, a click on an entry opens a colour picker,
 * and SaveToRegistry writes every shown entry and the slider back. Each entry keeps its colour
 * name in the hidden column 0, its layer in that column's user data, and its swatch and label in
 * column 1. The changed flag tracks unsaved edits, so pressing a workspace button with edits
 * pending asks whether to save them first. OK only accepts; nothing is stored unless
 * SaveToRegistry is called.
 */
#include "application/dialogs/TDlgColors.h"

#include "application/TSettings.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Selvane;

namespace {

// One line of a list: a label marked for translation but kept untranslated here, and the layer
// whose colour it edits.
struct ColorItem {
    const char* label;
    Layer layer;
};

// A titled group of lines; the n-th group fills the dialog's n-th list box.
struct ColorList {
    const char* title;
    QVector<ColorItem> items;
};

// The lists of each workspace in the order they are shown; the labels are translated in the
// dialog's context.
const QVector<ColorList>& WorkspaceLists(int workspace)
{
    // Built on the first call and reused afterwards. Each workspace gives four groups, matched by
    // index to the list boxes.
    static const QVector<ColorList> schematic = {
        {QT_TRANSLATE_NOOP("TDlgColors", "Workspace"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Background"), SchBackground},
          {QT_TRANSLATE_NOOP("TDlgColors", "Grid"), SchGrid},
          {QT_TRANSLATE_NOOP("TDlgColors", "Grid x10"), SchGridX10},
          {QT_TRANSLATE_NOOP("TDlgColors", "Border"), SchBorder},
          {QT_TRANSLATE_NOOP("TDlgColors", "Anchor"), SchAnchor},
          {QT_TRANSLATE_NOOP("TDlgColors", "Highlighted item"), SchHighlighted},
          {QT_TRANSLATE_NOOP("TDlgColors", "Selected item"), SchSelected},
          {QT_TRANSLATE_NOOP("TDlgColors", "Disabled item"), SchDisabled}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "Component"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Symbol "), SchPart},
          {QT_TRANSLATE_NOOP("TDlgColors", "Pin"), SchPin},
          {QT_TRANSLATE_NOOP("TDlgColors", "Pin name"), SchPinName},
          {QT_TRANSLATE_NOOP("TDlgColors", "Pin number"), SchPinNumber},
          {QT_TRANSLATE_NOOP("TDlgColors", "RefDes"), SchRefDes},
          {QT_TRANSLATE_NOOP("TDlgColors", "Value"), SchValue}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "Port"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Port symbol"), SchPort},
          {QT_TRANSLATE_NOOP("TDlgColors", "Port name"), SchPortName},
          {QT_TRANSLATE_NOOP("TDlgColors", "Power symbol"), SchPower},
          {QT_TRANSLATE_NOOP("TDlgColors", "Power name"), SchPowerName},
          {QT_TRANSLATE_NOOP("TDlgColors", "Ground symbol"), SchGround},
          {QT_TRANSLATE_NOOP("TDlgColors", "Ground name"), SchGroundName}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "Other"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Net"), SchNet},
          {QT_TRANSLATE_NOOP("TDlgColors", "Net tie"), SchNetTie},
          {QT_TRANSLATE_NOOP("TDlgColors", "Net tie name"), SchNetTieName},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bus entry"), SchBusEntry},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bus"), SchBus},
          {QT_TRANSLATE_NOOP("TDlgColors", "Primitive"), SchPrimitive},
          {QT_TRANSLATE_NOOP("TDlgColors", "Tag"), SchTag},
          {QT_TRANSLATE_NOOP("TDlgColors", "Title"), SchTitle}}}};
    static const QVector<ColorList> board = {
        {QT_TRANSLATE_NOOP("TDlgColors", "Workspace"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Background"), PcbBackground},
          {QT_TRANSLATE_NOOP("TDlgColors", "Grid"), PcbGrid},
          {QT_TRANSLATE_NOOP("TDlgColors", "Grid x10"), PcbGridX10},
          {QT_TRANSLATE_NOOP("TDlgColors", "Border"), PcbBorder},
          {QT_TRANSLATE_NOOP("TDlgColors", "Anchor"), PcbAnchor},
          {QT_TRANSLATE_NOOP("TDlgColors", "Highlighted item"), PcbHighlighted},
          {QT_TRANSLATE_NOOP("TDlgColors", "Selected item"), PcbSelected},
          {QT_TRANSLATE_NOOP("TDlgColors", "Disabled item"), PcbDisabled}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "Main layers"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Top finish"), TopFinish},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top glue"), TopGlue},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top courtyard"), TopCourtyard},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top assembly"), TopAssembly},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top paste"), TopPaste},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top silk"), TopSilk},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top mask"), TopMask},
          {QT_TRANSLATE_NOOP("TDlgColors", "Top"), Top},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner1"), Inner1},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner2"), Inner2},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner3"), Inner3},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner4"), Inner4},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner5"), Inner5},
          {QT_TRANSLATE_NOOP("TDlgColors", "Inner6"), Inner6},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bottom"), Bottom},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot mask"), BotMask},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot silk"), BotSilk},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot paste"), BotPaste},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot assembly"), BotAssembly},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot courtyard"), BotCourtyard},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot glue"), BotGlue},
          {QT_TRANSLATE_NOOP("TDlgColors", "Bot finish"), BotFinish}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "User layers"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "User0"), User0},
          {QT_TRANSLATE_NOOP("TDlgColors", "User1"), User1},
          {QT_TRANSLATE_NOOP("TDlgColors", "User2"), User2},
          {QT_TRANSLATE_NOOP("TDlgColors", "User3"), User3},
          {QT_TRANSLATE_NOOP("TDlgColors", "User4"), User4},
          {QT_TRANSLATE_NOOP("TDlgColors", "User5"), User5},
          {QT_TRANSLATE_NOOP("TDlgColors", "User6"), User6},
          {QT_TRANSLATE_NOOP("TDlgColors", "User7"), User7}}},
        {QT_TRANSLATE_NOOP("TDlgColors", "Other"),
         {{QT_TRANSLATE_NOOP("TDlgColors", "Ratline"), Ratlines},
          {QT_TRANSLATE_NOOP("TDlgColors", "Board outline"), Outline},
          {QT_TRANSLATE_NOOP("TDlgColors", "Dimension"), Dimension},
          {QT_TRANSLATE_NOOP("TDlgColors", "Pad name"), PadName},
          {QT_TRANSLATE_NOOP("TDlgColors", "Pad number"), PadNumber},
          {QT_TRANSLATE_NOOP("TDlgColors", "Milling"), Milling},
          {QT_TRANSLATE_NOOP("TDlgColors", "Non-plated hole"), NonPlatedHole},
          {QT_TRANSLATE_NOOP("TDlgColors", "DRC"), Drc}}}};
    // Any other workspace gets an empty set, which leaves every list empty.
    static const QVector<ColorList> none;
    switch (workspace) {
    case WorkspaceSchematic: return schematic;
    case WorkspaceBoard: return board;
    default: return none;
    }
}

// Reads back the layer that AddColorItem stored as an int under column 0's user role.
Layer LayerOf(const QTreeWidgetItem* item)
{
    return Layer(item->data(0, Qt::UserRole).toInt());
}

// Matches the defaults that TSettings gives the two workspaces shown: 50 for the board and 100 for
// the schematic.
int DefaultTransparency(int workspace)
{
    return workspace == WorkspaceBoard ? 50 : 100;
}

} // namespace

TDlgColors::TDlgColors(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Colors"));

    rbSchematic = new QRadioButton(tr("Schematic workspace"), this);
    rbPcb = new QRadioButton(tr("PCB workspace"), this);
    rbSchematic->setChecked(true);
    workspaceGroup = new QButtonGroup(this);
    workspaceGroup->setExclusive(true);
    // The button ids are the workspace values, so the group's int signals pass a workspace
    // straight to the slots.
    workspaceGroup->addButton(rbSchematic, WorkspaceSchematic);
    workspaceGroup->addButton(rbPcb, WorkspaceBoard);

    auto* listsRow = new QHBoxLayout;
    for (int i = 0; i < ListCount; ++i) {
        groups[i] = new QGroupBox(this);
        lists[i] = new QTreeWidget(groups[i]);
        lists[i]->setColumnCount(2);
        lists[i]->setHeaderHidden(true);
        // Column 0 carries the colour name and layer out of sight; only the swatch and label in
        // column 1 are visible.
        lists[i]->setColumnHidden(0, true);
        auto* frame = new QHBoxLayout(groups[i]);
        frame->addWidget(lists[i]);
        listsRow->addWidget(groups[i]);
        connect(lists[i], SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(slotClickItem(QTreeWidgetItem*,int)));
    }

    // The view does not accept a lower transparency, so none is offered.
    transparencySlider = new QSlider(Qt::Horizontal, this);
    // The range starts at the same minimum that LoadViewTransparency enforces, so the slider
    // cannot offer a value the view would refuse.
    transparencySlider->setRange(TSettings::MinViewTransparency, 100);
    transparencySlider->setMinimumWidth(200);
    transparencyLabel = new QLabel(this);

    auto* okButton = new QPushButton(tr("OK"), this);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* defaultButton = new QPushButton(tr("Default"), this);

    auto* workspaceRow = new QHBoxLayout;
    workspaceRow->addWidget(rbSchematic);
    workspaceRow->addWidget(rbPcb);
    workspaceRow->addStretch();
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(transparencySlider);
    sliderRow->addWidget(transparencyLabel);
    sliderRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(defaultButton);
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(workspaceRow);
    layout->addSpacing(20);
    layout->addLayout(listsRow);
    layout->addWidget(new QLabel(tr("Transparency"), this));
    layout->addLayout(sliderRow);
    layout->addLayout(buttonRow);
    resize(800, 640);

    connect(okButton, SIGNAL(clicked()), this, SLOT(accept()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(reject()));
    connect(defaultButton, SIGNAL(clicked()), this, SLOT(slotSetDefaultColors()));
    connect(workspaceGroup, SIGNAL(buttonClicked(int)), this, SLOT(slotWorkspaceChanged(int)));
    // buttonPressed arrives before buttonClicked, so pending edits are handled while workspace
    // still names the old workspace.
    connect(workspaceGroup, SIGNAL(buttonPressed(int)), this, SLOT(slotBeforeWorkspaceChange(int)));
    connect(transparencySlider, SIGNAL(valueChanged(int)), this, SLOT(slotTransparencyChanged(int)));

    // SetTransparency blocks the slider's signals, so the initial fill below leaves changed false.
    changed = false;
    slotWorkspaceChanged(WorkspaceSchematic);
}

void TDlgColors::SaveToRegistry()
{
    for (QTreeWidget* list : lists) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // Rebuilt from the "#rrggbb" name kept in column 0, so the value saved is the one the
            // swatch shows.
            TSettings::SaveColor(LayerOf(item), QColor(item->text(0)));
        }
    }
    // Stored under the workspace currently shown; the slider always holds a value between
    // MinViewTransparency and 100.
    TSettings::SaveTransparency(Workspace(workspace), transparencySlider->value());
}

void TDlgColors::SetGroupName(int list, const QString& title)
{
    // An index outside 0..ListCount-1 is ignored, as it is in AddColorItem.
    if (list >= 0 && list < ListCount)
        groups[list]->setTitle(title);
}

void TDlgColors::AddColorItem(int list, const QString& label, Layer layer)
{
    if (list < 0 || list >= ListCount)
        return;
    auto* item = new QTreeWidgetItem(lists[list]);
    item->setText(1, label);
    item->setData(0, Qt::UserRole, int(layer));
    // The entry starts from the stored colour of its layer; edits stay in the dialog until
    // SaveToRegistry runs.
    SetItemColor(item, TSettings::LoadColor(layer));
}

void TDlgColors::SetItemColor(QTreeWidgetItem* item, const QColor& color)
{
    QPixmap swatch(20, 20);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QPen(QBrush(Qt::gray), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(19, 19)));
    painter.end();
    item->setIcon(1, QIcon(swatch));
    // The name written here is what SaveToRegistry, SetColor's lookups and the colour picker read
    // back later.
    item->setText(0, color.name());
}

void TDlgColors::SetTransparency(int value)
{
    // Blocked so that setting the value from code never reaches slotTransparencyChanged and marks
    // the dialog changed.
    const QSignalBlocker blocker(transparencySlider);
    // For example, a value of 10 leaves the slider at 20, and the label below then reads "20 %".
    transparencySlider->setValue(value);
    // The slider holds a value outside its range at its nearest end: show what will be stored.
    transparencyLabel->setText(QString::number(transparencySlider->value()) + QStringLiteral(" %"));
}

// Recolours the first entry of that layer among the shown lists. A layer that is not shown is
// ignored, and changed is not set in either case.
void TDlgColors::SetColor(Layer layer, const QString& name)
{
    for (QTreeWidget* list : lists) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (LayerOf(item) == layer) {
                QColor color;
                color.setNamedColor(name);
                SetItemColor(item, color);
                return;
            }
        }
    }
}

void TDlgColors::slotClickItem(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // The picker opens on the entry's stored colour. Cancelling it leaves both the entry and
    // changed untouched.
    auto* dialog = new QColorDialog(QColor(item->text(0)));
    if (dialog->exec() == QDialog::Accepted) {
        SetItemColor(item, dialog->currentColor());
        changed = true;
    }
    delete dialog;
    // The selection is cleared whether or not a colour was chosen.
    item->setSelected(false);
}

void TDlgColors::slotBeforeWorkspaceChange(int id)
{
    if (!changed)
        return;
    // The message names the workspace being left, which workspace still holds at this point.
    const QString text = (workspace == WorkspaceBoard ? tr("PCB workspace colors has been changed \n")
                                                      : tr("Schematic workspace colors has been changed \n"))
        + QStringLiteral("Do you want to save the changes?");
    // Yes is the default button, so pressing Enter saves.
    const auto answer = QMessageBox::warning(nullptr, QStringLiteral("Warning"), text,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        SaveToRegistry();
    // Cleared whatever the answer, since the lists are refilled from settings below and any
    // unsaved edits are dropped.
    changed = false;
    // The pressed button is checked and the lists are switched here, without waiting for the click
    // signal.
    if (QAbstractButton* button = workspaceGroup->button(id))
        button->setChecked(true);
    slotWorkspaceChanged(id);
}

void TDlgColors::slotWorkspaceChanged(int id)
{
    for (QTreeWidget* list : lists)
        list->clear();
    workspace = id;
    // workspace takes the id even for a value outside the two workspaces; the lists then stay
    // empty and the slider keeps its old value.
    if (id != WorkspaceSchematic && id != WorkspaceBoard)
        return;
    // Shown as the view will use it, so that a stored value the view refuses is not taken for
    // the one in force.
    SetTransparency(TSettings::LoadViewTransparency(Workspace(id)));
    const QVector<ColorList>& shown = WorkspaceLists(id);
    for (int list = 0; list < shown.size(); ++list) {
        // The group titles and labels are translated here, in the dialog's context, matching their
        // QT_TRANSLATE_NOOP marks.
        SetGroupName(list, tr(shown[list].title));
        for (const ColorItem& item : shown[list].items)
            AddColorItem(list, tr(item.label), item.layer);
    }
}

void TDlgColors::slotTransparencyChanged(int value)
{
    // Only user moves arrive here, because programmatic changes are blocked. The label is
    // refreshed and the dialog is marked changed.
    SetTransparency(value);
    changed = true;
}

void TDlgColors::slotSetDefaultColors()
{
    for (QTreeWidget* list : lists) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            // LayerDefColor gives each layer's built-in colour; only the entries of the workspace
            // shown are reset.
            SetItemColor(item, LayerDefColor(LayerOf(item)));
        }
    }
    // The reset is only shown in the dialog. It is stored by SaveToRegistry, and changed makes a
    // workspace switch ask about it first.
    SetTransparency(DefaultTransparency(workspace));
    changed = true;
}
