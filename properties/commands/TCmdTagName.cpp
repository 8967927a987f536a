/*
 * Renames tags through the shared property command: Read records each tag's name for undo, and
 * Apply hands the new name to SetName.
 */
#include "properties/commands/TCmdTagName.h"

#include "objects/project/TProject.h"

TCmdTagName::TCmdTagName(QList<TGraphicsTagItem*> const& tags, QString const& name, TProject* project)
    : TCmdProperty(name), project(project)
{
    TakeAll(tags);
}

QString TCmdTagName::Read(TGraphicsTagItem* tag)
{
    return tag->name;
}

void TCmdTagName::SetName(TGraphicsTagItem* tag, QString const& name)
{
    tag->SetValue(project ? project->tags.value(name) : QString(), false);
    tag->SetName(name, true);
}
