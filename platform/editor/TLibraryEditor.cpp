/*
 * Gives the library editors the Library menu, whose actions only re-emit as this editor's own
 * signals and leave the work to whatever connects to them. UpdateTranslate calls the base version
 * first, so a language change refreshes both levels of texts.
 */
#include "platform/editor/TLibraryEditor.h"

#include <QAction>
#include <QMenu>

TLibraryEditor::TLibraryEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind)
    : TAbstractEditor(program, workspaceKind, kind)
{
    actNewComponent = new QAction(this);
    actNewPackage = new QAction(this);
    actCopyComponent = new QAction(this);
    actCopyPackage = new QAction(this);
    actStatistics = new QAction(this);
    connect(actNewComponent, SIGNAL(triggered()), this, SIGNAL(sigNewComponent()));
    connect(actNewPackage, SIGNAL(triggered()), this, SIGNAL(sigNewPackage()));
    connect(actCopyComponent, SIGNAL(triggered()), this, SIGNAL(sigCopyComponent()));
    connect(actCopyPackage, SIGNAL(triggered()), this, SIGNAL(sigCopyPackage()));
    connect(actStatistics, SIGNAL(triggered()), this, SIGNAL(sigStatistics()));

    menuLibrary = new QMenu(this);
    menuLibrary->addActions({actNewComponent, actNewPackage});
    menuLibrary->addSeparator();
    menuLibrary->addActions({actCopyComponent, actCopyPackage});
    menuLibrary->addSeparator();
    menuLibrary->addAction(actStatistics);
    // Prepended so that menus a subclass appends later, such as the component editor's packages
    // menu, come after it.
    menus.prepend(menuLibrary);
    // Qualified in the constructor: the subclasses call it again for their own texts.
    TLibraryEditor::UpdateTranslate();
}

TLibraryEditor::~TLibraryEditor() = default;

void TLibraryEditor::UpdateTranslate()
{
    TAbstractEditor::UpdateTranslate();
    menuLibrary->setTitle(tr("Library"));
    actNewComponent->setText(tr("New component..."));
    actNewPackage->setText(tr("New package..."));
    actCopyComponent->setText(tr("Add component from a library..."));
    actCopyPackage->setText(tr("Add package from a library..."));
    actStatistics->setText(tr("Statistics..."));
}
