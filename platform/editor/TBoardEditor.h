// The board editor stand-in: opens the project's board on its view, shows the items made from its
// item lines and keeps the lines in step with them.
#pragma once

#include "platform/editor/TProjectEditor.h"

class TBoard;
class TDlgPkgBrowser;
class TGraphicsItem;

class EDITOR_EXPORT TBoardEditor : public TProjectEditor
{
    Q_OBJECT
public:
    // Sets the board's open mark and view while it lives.
    TBoardEditor(Selvane::Program program, TBoard* board, TDlgPkgBrowser* browser);
    ~TBoardEditor() override;

    TBoard* Board() const;
    // The items on the view, owned by the editor.
    QList<TGraphicsItem*> Items() const;

    void UpdateWindowTitle();
    void SetObjectActive(bool on) override;
    void Save() override;

public slots:
    // Fits the view to the selected items, or to all when none is selected.
    void slotZoomToSelect();

protected:
    void StoreDocuments() override;
    TPropertySet* CreatePropertySet(QList<TGraphicsItem*> const& selected) override;
    QStringList DocumentState() const override;
    void RestoreDocumentState(QStringList const& state) override;

private:
    // The view offers the copper layers of the board's stack.
    void OfferCopperLayers();

    QPointer<TBoard> board;
    QPointer<TDlgPkgBrowser> browser;
};
