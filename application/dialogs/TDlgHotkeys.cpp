/*
 * Lets the user view and change the hotkey of each tool, and stores them as one flat list under
 * Commons/Hotkeys. The list alternates a tool number and its hotkey text. The constructor loads it
 * once into storedList, and AddItem shows each tool's stored text or its default. The tree holds
 * heads, tool rows and sub-rows; a row's tool number sits in its user-role data and ToolOf reads
 * it, with 0 meaning no tool. A key pressed in the line edit becomes the candidate text,
 * slotReplace copies it to every row of the selected tool, and SaveToReg writes the list back and
 * accepts.
 */
#include "application/dialogs/TDlgHotkeys.h"

#include "application/Hotkeys.h"
#include "application/TSettings.h"
#include "application/dialogs/TLineEditWithoutTab.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Selvane;

namespace {

// The single settings value that holds the whole hotkey list.
QString HotkeysKey()
{
    return QString(regCommons) + QStringLiteral("/Hotkeys");
}

// Heads, rows added as not editable and a null item carry no user-role data and give 0.
int ToolOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

QStringList TDlgHotkeys::LoadHotkeys()
{
    // A missing value gives the empty list, so every tool shows its default.
    return TSettings::Store()->value(HotkeysKey(), QStringList()).toStringList();
}

void TDlgHotkeys::SaveHotkeys(const QStringList& hotkeys)
{
    TSettings::Store()->setValue(HotkeysKey(), hotkeys);
}

TDlgHotkeys::TDlgHotkeys(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Hotkeys"));
    tree = new QTreeWidget(this);
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Action"), tr("Hotkey")});
    // Each selection change shows the selected row's hotkey and disables Apply until a new key is
    // captured.
    connect(tree, SIGNAL(itemSelectionChanged()), this, SLOT(slotTree()));

    keyEdit = new TLineEditWithoutTab(this);
    keyEdit->setReadOnly(true);
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setEnabled(false);
    // With no focus of its own, a click on Apply leaves focus on the line edit, so key handling
    // stays there.
    applyButton->setFocusPolicy(Qt::NoFocus);
    connect(applyButton, SIGNAL(clicked(bool)), this, SLOT(slotReplace()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                             | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::RestoreDefaults)->setText(tr("Restore Defaults"));
    // OK runs SaveToReg, which stores the list and then accepts.
    connect(buttons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this, SLOT(SaveToReg()));
    connect(buttons->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this, SLOT(reject()));
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), SIGNAL(clicked()), this, SLOT(slotDefault()));

    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(new QLabel(tr("Replace:"), this));
    replaceRow->addWidget(keyEdit);
    replaceRow->addWidget(applyButton);
    replaceRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree, 1);
    layout->addLayout(replaceRow);
    layout->addWidget(buttons);
    resize(640, 480);
    tree->setColumnWidth(0, 400);

    storedList = LoadHotkeys();

    QTreeWidgetItem* head = AddHead(tr("File:"));
    for (Tool tool : {ToolNew, ToolOpen, ToolSave, ToolSaveAll, ToolPrint})
        AddItem(tool, head, true);

    head = AddHead(tr("Edit:"));
    for (Tool tool : {ToolUndo, ToolRedo, ToolCut, ToolCopy, ToolPaste, ToolFind, ToolRotateRight, ToolRotateLeft,
                      ToolSelectAll})
        AddItem(tool, head, true);

    head = AddHead(tr("View:"));
    for (Tool tool : {ToolGrids, ToolZoomIn, ToolZoomOut, ToolViewLeft, ToolViewRight, ToolViewUp, ToolViewDown})
        AddItem(tool, head, true);

    head = AddHead(tr("Editor Modes:"));
    for (Tool tool : {ToolModeMinimal, ToolModeGeneral, ToolModeComponents, ToolModeNets, ToolModeErrors,
                      ToolModeTitleBlock})
        AddItem(tool, head, true);

    head = AddHead(tr("Common Tools:"));
    for (Tool tool : {ToolLine, ToolRectangle, ToolArc, ToolEllipse, ToolPolygon})
        AddItem(tool, head, true);
    // Added without a tool number: the row shows a hotkey, but slotReplace and SaveToReg skip it.
    AddItem(ToolLineWidth, head, false);
    QTreeWidgetItem* row = AddItem(ToolText, head, true);
    AddItem(ToolItalic, row, true);
    AddItem(ToolBold, row, true);
    for (Tool tool : {ToolMoveLeft, ToolMoveRight, ToolMoveUp, ToolMoveDown})
        AddItem(tool, head, true);

    head = AddHead(tr("Component Editor Tools:"));
    AddItem(ToolPin, head, true);
    AddItem(ToolPinManager, head, true);

    head = AddHead(tr("Package Editor Tools:"));
    AddItem(ToolPad, head, true);

    head = AddHead(tr("Schematic Editor Tools:"));
    AddItem(ToolComponent, head, true);
    row = AddItem(ToolNet, head, true);
    AddItem(ToolDirection, row, true);
    AddItem(ToolDeleteLastSection, row, true);
    for (Tool tool : {ToolNetLabel, ToolBus, ToolBusEntry, ToolPowerPort, ToolGroundPort, ToolSignalPort, ToolNetTie})
        AddItem(tool, head, true);

    head = AddHead(tr("PCB Editor Tools:"));
    row = AddItem(ToolPackage, head, true);
    AddItem(ToolSide, row, true);
    row = AddItem(ToolWire, head, true);
    // ToolDirection and ToolDeleteLastSection appear under two parents with one tool number each,
    // and slotReplace keeps both rows equal.
    for (Tool tool : {ToolDirection, ToolNextLayer, ToolPreviousLayer, ToolAddVia, ToolAutoCompletion})
        AddItem(tool, row, true);
    AddItem(ToolSegmentWidth, row, false);
    AddItem(ToolSectionsWidth, row, false);
    for (Tool tool : {ToolCopperPour, ToolKeepoutPolygon, ToolVia, ToolNonPlatedHole, ToolMilling})
        AddItem(tool, head, true);
    row = AddItem(ToolBoardOutline, head, true);
    AddItem(ToolDeleteLastSection, row, true);
    AddItem(ToolArcNode, row, false);

    head = AddHead(tr("Window:"));
    for (Tool tool : {ToolLeftTab, ToolRightTab, ToolPreviousTab})
        AddItem(tool, head, true);

    // Heads and rows with rows of their own are shown open.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        top->setExpanded(true);
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->childCount() > 0)
                top->child(j)->setExpanded(true);
        }
    }

    tree->setFocus(Qt::OtherFocusReason);
}

TDlgHotkeys::~TDlgHotkeys() = default;

QTreeWidgetItem* TDlgHotkeys::AddHead(const QString& title)
{
    auto* item = new QTreeWidgetItem(tree);
    item->setFirstColumnSpanned(true);
    QFont font = item->font(0);
    font.setWeight(75);
    item->setFont(0, font);
    item->setText(0, title);
    return item;
}

QTreeWidgetItem* TDlgHotkeys::AddItem(Tool tool, QTreeWidgetItem* parent, bool editable)
{
    // A null parent adds a top-level row.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, ToolStr(tool));
    if (editable)
        item->setData(0, Qt::UserRole, int(tool));

    // The first stored pair of the tool wins; a last text without a partner is no pair.
    for (int i = 0; i + 1 < storedList.size(); i += 2) {
        bool ok = false;
        // Texts that are not a number are skipped, e.g. in "x","F2","7","F3" only tool 7 can
        // match.
        const ushort number = storedList.at(i).toUShort(&ok);
        if (ok && int(number) == int(tool)) {
            item->setText(1, storedList.at(i + 1));
            return item;
        }
    }
    item->setText(1, ToolDefHotkey(tool));
    item->setFlags(editable ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    return item;
}

QList<QTreeWidgetItem*> TDlgHotkeys::ToolItems()
{
    // Walks heads, their rows and one level of sub-rows, collecting only those with a tool number;
    // a tool listed under two parents appears twice.
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* head = tree->topLevelItem(i);
        for (int j = 0; j < head->childCount(); ++j) {
            QTreeWidgetItem* row = head->child(j);
            if (ToolOf(row) != 0)
                items << row;
            for (int k = 0; k < row->childCount(); ++k) {
                if (ToolOf(row->child(k)) != 0)
                    items << row->child(k);
            }
        }
    }
    return items;
}

void TDlgHotkeys::SaveToReg()
{
    QStringList hotkeys;
    QList<int> done;
    for (QTreeWidgetItem* item : ToolItems()) {
        const int tool = ToolOf(item);
        const QString text = item->text(1);
        // Empty texts are not stored, so a hotkey cleared with Delete shows its default on the
        // next load; a tool listed twice is stored once, from its first row.
        if (tool == 0 || text.isEmpty() || done.contains(tool))
            continue;
        done << tool;
        hotkeys << QString::number(tool) << text;
    }
    SaveHotkeys(hotkeys);
    accept();
}

void TDlgHotkeys::slotTree()
{
    if (QTreeWidgetItem* item = tree->currentItem())
        keyEdit->setText(item->text(1));
    applyButton->setEnabled(false);
}

void TDlgHotkeys::slotReplace()
{
    const int tool = ToolOf(tree->currentItem());
    // A head or a row without a tool number cannot take a hotkey.
    if (tool == 0)
        return;
    const QString text = keyEdit->text();
    // Every row of the tool gets the text, so the tools listed twice stay in step.
    for (QTreeWidgetItem* item : ToolItems()) {
        if (ToolOf(item) == tool)
            item->setText(1, text);
    }
}

void TDlgHotkeys::slotDefault()
{
    if (QMessageBox::question(nullptr, tr("Hotkeys"), tr("Restore the default values?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    // Only the tree is reset; the store changes when OK is pressed.
    for (QTreeWidgetItem* item : ToolItems())
        item->setText(1, ToolDefHotkey(Tool(ToolOf(item))));
}

bool TDlgHotkeys::event(QEvent* e)
{
    // Taken before the focus chain and the line edit can act on them.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Backspace) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::event(e);
}

void TDlgHotkeys::keyPressEvent(QKeyEvent* e)
{
    QWidget* focus = focusWidget();
    if (focus == tree) {
        QTreeWidgetItem* item = tree->currentItem();
        // Delete clears only this row's text; another row of the same tool keeps its own.
        if (item && e->key() == Qt::Key_Delete)
            item->setText(1, QString());
        // Every other key is swallowed, so Escape or Enter do not close the dialog from the tree.
        return;
    }
    // Keys meant for any other widget get the normal dialog handling.
    if (focus != keyEdit) {
        QDialog::keyPressEvent(e);
        return;
    }

    // Escape empties the line instead of closing the dialog, and Apply keeps its state.
    if (e->key() == Qt::Key_Escape) {
        keyEdit->clear();
        return;
    }
    const QString text = Selvane::KeyEventText(e);
    // A key press that KeyEventText turns into no text is ignored and leaves the line as it was.
    if (text.isEmpty())
        return;
    keyEdit->setText(text);
    // Apply is offered only once a key has been captured, and slotTree takes it away again on the
    // next selection.
    applyButton->setEnabled(true);
}
