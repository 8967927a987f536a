// The schematic editor stand-in: shows one sheet of a working copy of the project's schematic, which
// it makes the project's working schematic, and writes every change into the project's sheets.
#pragma once

#include "platform/editor/TProjectEditor.h"

class TDlgCmpBrowser;
class TSchPage;
class TSchematic;

class EDITOR_EXPORT TSchematicEditor : public TProjectEditor
{
    Q_OBJECT
public:
    // Sets the schematic's and the sheet's open marks and the project's working schematic while
    // it lives. The sheet must belong to a project's schematic.
    TSchematicEditor(Selvane::Program program, TSchPage* sheet, TDlgCmpBrowser* browser);
    ~TSchematicEditor() override;

    // The project's schematic and the copy the editor shows and edits.
    TSchematic* Schematic() const;
    TSchematic* WorkingSchematic() const { return working; }
    // The sheet of the working copy on the view.
    TSchPage* CurrentPage() const;

    void UpdateWindowTitle();
    void UpdateTranslate() override;
    void SetObjectActive(bool on) override;
    // The documents are the project's; the program writes them.
    void Save() override;

signals:
    void sigShowOnPcb(TProject* project);

public slots:
    // Takes the shown sheet's items back into it and shows the sheet of that name.
    void slotSchPage(QString name);

protected:
    void StoreDocuments() override;
    TPropertySet* CreatePropertySet(QList<TGraphicsItem*> const& selected) override;
    QStringList DocumentState() const override;
    void RestoreDocumentState(QStringList const& state) override;

private slots:
    void slotShowOnPcb();

private:
    // The project's sheet at the working sheet's position.
    TSchPage* ProjectPage(TSchPage* workingPage) const;

    QPointer<TSchematic> schematic;
    TSchematic* working = nullptr;
    QPointer<TDlgCmpBrowser> browser;
    QAction* actShowOnPcb = nullptr;
};
