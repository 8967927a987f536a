// Shows all aliases of one component in a table with New, Edit and Delete. Changes nothing
// itself; the caller stores Aliases() after OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TComponent;

class TDlgAliases : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgAliases(TComponent* component);
    ~TDlgAliases() override;

    // Four texts per row in display order, as the aliases hold them: an empty value, description
    // or package text stays empty even where the table shows what it stands for.
    QStringList Aliases() const;
    QStringList ExistAliases() const;
    // Shows the alias in the row (an empty value as the name, an empty package text as the
    // component's packages, the no-packages text as an empty cell) and keeps its own texts.
    void SetupAliasTwi(QTreeWidgetItem* row, const QStringList& alias);

public slots:
    void slotNew();
    void slotEdit();
    void slotDel();
    void slotSelect();

private:
    enum Column { ColName, ColValue, ColDescription, ColPackages };

    void WriteRow(QTreeWidgetItem* row, const QStringList& alias, bool componentDescription);
    QTreeWidgetItem* FindRow(const QString& name) const;
    QStringList ComponentNames() const;
    static QStringList RowAlias(const QTreeWidgetItem* row);

    TComponent* component = nullptr;
    QTreeWidget* table = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* deleteButton = nullptr;
};
