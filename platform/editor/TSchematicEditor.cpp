#include "platform/editor/TSchematicEditor.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/EditorPropertySet.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QMenu>
#include <QTextStream>

namespace {

// A table's element as the schematic file holds it.
template <class Table>
QString TableText(Table* table)
{
    QString text;
    QTextStream stream(&text);
    table->ToXml(stream);
    stream.flush();
    return text;
}

// Reads a table's element from its text, as the schematic file holds it.
template <class Table>
void TableFromText(QString text, Table* table)
{
    QTextStream stream(&text);
    QString first = stream.readLine();
    table->FromXml(first, &stream);
}

// The sheet's items made again from its definition lines; the old ones are freed.
void RemakeItems(TSchPage* page)
{
    QList<TGraphicsItem*> old = page->items;
    page->SetGraphicsItems(page->CreateItemsFromDefines());
    while (!old.isEmpty())
        delete old.takeLast();
}

} // namespace

TSchematicEditor::TSchematicEditor(Selvane::Program program, TSchPage* sheet, TDlgCmpBrowser* browser)
    : TProjectEditor(program, Selvane::WorkspaceSchematic, Selvane::SubWindowSchematic,
                     sheet ? sheet->Project() : nullptr)
    , schematic(sheet ? sheet->schematic : nullptr)
    , browser(browser)
{
    actShowOnPcb = new QAction(this);
    connect(actShowOnPcb, SIGNAL(triggered()), this, SLOT(slotShowOnPcb()));
    menuView->addSeparator();
    menuView->addAction(actShowOnPcb);

    if (schematic) {
        // The copy's sheets carry only definition lines: a sheet's items are made when it is
        // shown, or when a change reaches every sheet.
        working = schematic->CreateWorkingCopy();
        working->view = workspace;
        working->open = true;
        schematic->open = true;
        if (project)
            project->editorSchematic = working;
        // A copy has no fonts of its own: it takes the project's, in which its sheets' items are
        // made when shown.
        working->UpdateFonts();
        const int position = schematic->pages.indexOf(sheet);
        TSchPage* first = working->pages.value(position < 0 ? 0 : position);
        if (first)
            slotSchPage(first->treeItem.text(0));
    }
    TSchematicEditor::UpdateTranslate();
    RememberSavedState();
}

TSchematicEditor::~TSchematicEditor()
{
    // The commands refer to the working copy's items.
    DropCommands();
    DetachDocumentItems();
    if (project && project->editorSchematic == working)
        project->editorSchematic = nullptr;
    if (schematic) {
        schematic->open = false;
        for (TSchPage* page : schematic->pages)
            page->SetOpen(false);
    }
    delete working;
}

TSchematic* TSchematicEditor::Schematic() const
{
    return schematic.data();
}

TSchPage* TSchematicEditor::CurrentPage() const
{
    return working ? working->CurrentPage() : nullptr;
}

TSchPage* TSchematicEditor::ProjectPage(TSchPage* workingPage) const
{
    if (!schematic || !working || !workingPage)
        return nullptr;
    return schematic->pages.value(working->pages.indexOf(workingPage));
}

void TSchematicEditor::slotSchPage(QString name)
{
    if (!working)
        return;
    TSchPage* target = working->SchPage(name);
    if (!target)
        return;
    TSchPage* shown = CurrentPage();
    if (shown) {
        working->TakeViewItems();
        if (TSchPage* page = ProjectPage(shown))
            page->SetOpen(false);
        shown->SetOpen(false);
    }
    target->MakePendingItems();
    target->SetOpen(true);
    if (TSchPage* page = ProjectPage(target))
        page->SetOpen(true);
    SetObjectActive(active);
    ShowDocumentItems(target->items, target->rect);
    UpdateWindowTitle();
}

void TSchematicEditor::UpdateWindowTitle()
{
    const QString projectName = project ? project->treeItem.text(0) : QString();
    TSchPage* page = CurrentPage();
    setWindowTitle(page ? projectName + QStringLiteral(" - ") + page->treeItem.text(0) : projectName);
    setObjectName(projectName);
}

void TSchematicEditor::UpdateTranslate()
{
    TProjectEditor::UpdateTranslate();
    actShowOnPcb->setText(tr("Show on PCB"));
}

void TSchematicEditor::SetObjectActive(bool on)
{
    active = on;
    TSchPage* page = CurrentPage();
    if (!page)
        return;
    page->SetActive(on);
    if (TSchPage* projectPage = ProjectPage(page))
        projectPage->SetActive(on);
}

void TSchematicEditor::Save()
{
    StoreDocuments();
}

void TSchematicEditor::slotShowOnPcb()
{
    emit sigShowOnPcb(project.data());
}

void TSchematicEditor::StoreDocuments()
{
    if (!working || !schematic)
        return;
    working->TakeViewItems();
    for (TSchPage* page : working->pages) {
        // A sheet without items made is as the project's sheet was when the editor opened.
        if (page->ItemsPending())
            continue;
        page->CreateItemDefines(page->items);
        TSchPage* target = ProjectPage(page);
        if (target && target->defines != page->defines) {
            target->defines = page->defines;
            RemakeItems(target);
        }
    }
    // The net table is edited on the copy too (levels, classes, colours), and so is the component
    // table (values, reference designators); the project writes its own.
    if (schematic->netModel->rows != working->netModel->rows || schematic->netModel->nextNet != working->netModel->nextNet)
        schematic->CopyNetModel(*working);
    if (TableText(schematic->cmpModel) != TableText(working->cmpModel))
        *schematic->cmpModel = *working->cmpModel;
}

QStringList TSchematicEditor::DocumentState() const
{
    QStringList state;
    if (schematic) {
        for (TSchPage const* page : schematic->pages)
            state << page->defines.join(QLatin1Char('\n'));
        // The net and component tables last, in the form the schematic file keeps them.
        state << TableText(schematic->netModel) << TableText(schematic->cmpModel);
    }
    return state;
}

void TSchematicEditor::RestoreDocumentState(QStringList const& state)
{
    // Sheets added or removed since would not match by position; the state then stays.
    if (!schematic || state.size() != schematic->pages.size() + 2)
        return;
    const QStringList now = DocumentState();
    const int nets = state.size() - 2;
    if (now.at(nets) != state.at(nets)) {
        schematic->netModel->Clear();
        TableFromText(state.at(nets), schematic->netModel);
    }
    if (now.last() != state.last()) {
        TCmpModel saved;
        TableFromText(state.last(), &saved);
        *schematic->cmpModel = saved;
    }
    for (int i = 0; i < nets; ++i) {
        TSchPage* page = schematic->pages.at(i);
        const QStringList lines = state.at(i).isEmpty() ? QStringList() : state.at(i).split(QLatin1Char('\n'));
        if (page->defines != lines) {
            page->defines = lines;
            RemakeItems(page);
        }
    }
}

TPropertySet* TSchematicEditor::CreatePropertySet(QList<TGraphicsItem*> const& selected)
{
    return CreateEditorPropertySet(selected, {workspace, project.data(), working, nullptr});
}
