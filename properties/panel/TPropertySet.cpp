#include "properties/panel/TPropertySet.h"

#include "properties/panel/TAbstractProperty.h"
#include "properties/panel/TPropertyWidget.h"
#include "properties/panel/TTreeWidget.h"

TPropertySet::TPropertySet(QString const& name)
    : name(name)
{
}

TPropertySet::~TPropertySet()
{
    // Editors leaving the tree may finish an edit on their way out; nothing may reach the
    // half-destroyed set or the editor from there.
    blockSignals(true);
    for (TAbstractProperty* row : rows)
        row->blockSignals(true);
    for (TAbstractProperty* row : rows) {
        if (!panel)
            delete row->editor.data();
        delete row;
    }
    rows.clear();
}

void TPropertySet::AddProperty(TAbstractProperty* row)
{
    if (row && !rows.contains(row))
        rows.append(row);
}

void TPropertySet::AddToPropertyWidget(TPropertyWidget* widget)
{
    if (!widget)
        return;
    panel = widget;
    if (QWidget* dock = widget->parentWidget())
        dock->setWindowTitle(tr("Properties") + QLatin1String(" - ") + name);

    TTreeWidget* tree = widget->tree;
    int editorHeight = -1;
    for (TAbstractProperty* row : rows) {
        tree->addTopLevelItem(&row->item);
        if (!row->editor)
            continue;
        if (editorHeight < 0) {
            const QRect r = tree->visualItemRect(&row->item);
            editorHeight = r.bottom() - r.top() + 1;
        }
        row->editor->setFixedHeight(editorHeight);
        // A row the set disabled before showing it keeps a caption that looks disabled.
        const bool enabled = (row->item.flags() & Qt::ItemIsEnabled) && !row->editor->testAttribute(Qt::WA_Disabled);
        row->item.setFlags(enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
        tree->setItemWidget(&row->item, 2, row->editor);
        if (row->hidden)
            row->item.setHidden(true);
    }
    tree->resizeColumnToContents(1);
}

void TPropertySet::KeyPress(QString const&)
{
}
