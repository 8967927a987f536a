// Chooses the components of the current component's library that receive a copy of its symbol
// parts, beside a preview of the symbol. Changes nothing itself; the caller reads ComponentNames().
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QTreeWidget;
class TComponent;
class TGraphicsItem;
class TPart;
class TPartPreview;

class TDlgCopySymbol : public QDialog
{
    Q_OBJECT
public:
    // Takes over the items, copies made for the dialog: they are deleted with it.
    TDlgCopySymbol(const QList<TGraphicsItem*>& items, TComponent* component, QWidget* parent = nullptr);
    ~TDlgCopySymbol() override;

    // The checked components in display order.
    QStringList ComponentNames() const;

    // The caller sets its two pin fonts and calls UpdatePinFonts().
    TPartPreview* preview = nullptr;

public slots:
    void slotSelect();
    void slotDeselect();

private:
    void CheckAll(Qt::CheckState state);

    QList<TGraphicsItem*> items;
    TComponent* component = nullptr;
    TPart* part = nullptr;
    QTreeWidget* table = nullptr;
};
