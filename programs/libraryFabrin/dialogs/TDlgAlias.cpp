/*
 * Edits one alias in a dialog: name, value, description and a checklist of the component's
 * packages, filled from a four-text alias when one is given. slotName checks each typed name
 * against takenNames; while the name is empty or taken, OK stays disabled and the warning shows.
 * Alias() turns the checklist back into the packages text. Placeholders show what an empty field
 * stands for: the component's value or description, or the alias name for the value once a name
 * exists.
 */
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"

#include "application/dialogs/TNameValidator.h"
#include "objects/library/TComponent.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TDlgAlias::TDlgAlias(TComponent* component, const QStringList& takenNames, const QStringList& alias)
    : component(component)
    , takenNames(takenNames)
{
    // Fewer than four texts means a new alias. For example, an empty list or a list of three opens
    // blank fields with OK disabled. Requiring four also keeps the later at(3) in range.
    const bool isNew = alias.size() < 4;
    setWindowTitle(tr("Alias of ") + (component ? component->Name() : QString()));

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("name"));
    nameEdit->setValidator(new TNameValidator(this));
    if (isNew)
        nameEdit->setPlaceholderText(tr("Enter the name of alias"));
    connect(nameEdit, SIGNAL(textEdited(QString)), this, SLOT(slotName(QString)));

    valueEdit = new QLineEdit(this);
    valueEdit->setObjectName(QStringLiteral("value"));
    valueEdit->setPlaceholderText(component ? component->value : QString());

    descriptionEdit = new QPlainTextEdit(this);
    descriptionEdit->setObjectName(QStringLiteral("description"));
    descriptionEdit->setPlaceholderText(component ? component->description : QString());

    packageList = new QListWidget(this);
    packageList->setObjectName(QStringLiteral("packages"));
    // Every package starts checked, which is what a new alias's empty packages text stands for.
    for (const QString& name : ComponentPackageNames()) {
        auto* entry = new QListWidgetItem(name, packageList);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }

    warning = new QLabel(tr("A component or alias with this name already exists"), this);
    warning->setObjectName(QStringLiteral("warning"));
    QPalette palette = warning->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(200, 100, 0));
    warning->setPalette(palette);
    warning->hide();

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = box->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // An existing alias can be accepted unchanged; a new one only after slotName sees a name that
    // is not taken.
    ok->setEnabled(!isNew);
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    form->addRow(tr("Name:"), nameEdit);
    form->addRow(tr("Value:"), valueEdit);
    form->addRow(tr("Description:"), descriptionEdit);

    auto* packages = new QGroupBox(tr("Packages"), this);
    auto* packagesLayout = new QVBoxLayout(packages);
    packagesLayout->addWidget(packageList, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(information);
    splitter->addWidget(packages);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(warning);
    bottom->addStretch();
    bottom->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addSpacing(10);
    layout->addLayout(bottom);

    if (isNew)
        return;

    nameEdit->setText(alias.at(0));
    valueEdit->setText(alias.at(1));
    // With a name present, an empty value stands for the name, so the placeholder shows the name
    // and not the component's value.
    valueEdit->setPlaceholderText(alias.at(0));
    descriptionEdit->setPlainText(alias.at(2));

    // Names the component no longer has do not count; an alias left with none of its own, as
    // older files may hold, uses them all. The no-packages text checks none.
    QStringList chosen;
    if (alias.at(3) != TComponent::AliasNoPackages()) {
        for (const QString& name : alias.at(3).split(TComponent::AliasPackageSeparator(), Qt::SkipEmptyParts)) {
            if (component && component->HasPackage(name))
                chosen << name;
        }
        if (chosen.isEmpty())
            chosen = ComponentPackageNames();
    }
    // Entries not chosen are unchecked. With the no-packages text, chosen stays empty, so every
    // entry ends up unchecked.
    for (int i = 0; i < packageList->count(); ++i) {
        QListWidgetItem* entry = packageList->item(i);
        if (!chosen.contains(entry->text()))
            entry->setCheckState(Qt::Unchecked);
    }
}

TDlgAlias::~TDlgAlias() = default;

QStringList TDlgAlias::ComponentPackageNames() const
{
    return component ? component->PackageNames() : QStringList();
}

// This slot runs on textEdited, so only typing reaches it, not the setText above. An existing
// alias therefore keeps OK enabled until its name is changed. For example, with takenNames {"R1"},
// typing "R1" shows the warning and disables OK, while "R" clears both. The check is
// case-sensitive.
void TDlgAlias::slotName(const QString& text)
{
    warning->hide();
    if (text.isEmpty()) {
        valueEdit->setPlaceholderText(component ? component->value : QString());
        ok->setEnabled(false);
        return;
    }
    valueEdit->setPlaceholderText(text);
    const bool taken = takenNames.contains(text);
    warning->setVisible(taken);
    ok->setEnabled(!taken);
}

// Both lists follow the component's package order, so all entries checked compares equal and gives
// the empty text. For example, with packages A and B: both checked gives "", only B gives "B", and
// none gives AliasNoPackages(). A component with no packages always gives "", because the first
// test wins.
QStringList TDlgAlias::Alias() const
{
    QStringList chosen;
    for (int i = 0; i < packageList->count(); ++i) {
        QListWidgetItem* entry = packageList->item(i);
        if (entry->checkState() == Qt::Checked)
            chosen << entry->text();
    }
    QString packages;
    if (chosen == ComponentPackageNames())
        packages = QString();
    else if (chosen.isEmpty())
        packages = TComponent::AliasNoPackages();
    else
        packages = chosen.join(TComponent::AliasPackageSeparator());
    return {nameEdit->text(), valueEdit->text(), descriptionEdit->toPlainText(), packages};
}
