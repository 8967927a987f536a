// Edits one alias of a component: its name (refused while empty or taken), value, description and
// the packages it may use. Changes nothing itself; the caller stores Alias() after OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TComponent;

class TDlgAlias : public QDialog
{
    Q_OBJECT
public:
    // An empty `alias` opens the dialog for a new alias; four texts open it on an existing one.
    TDlgAlias(TComponent* component, const QStringList& takenNames, const QStringList& alias);
    ~TDlgAlias() override;

    // Name, value, description and packages: empty for all of the component's packages,
    // TComponent::AliasNoPackages() when none is checked.
    QStringList Alias() const;

public slots:
    void slotName(const QString& text);

private:
    QStringList ComponentPackageNames() const;

    TComponent* component = nullptr;
    QStringList takenNames;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* valueEdit = nullptr;
    QPlainTextEdit* descriptionEdit = nullptr;
    QListWidget* packageList = nullptr;
    QLabel* warning = nullptr;
    QPushButton* ok = nullptr;
};
