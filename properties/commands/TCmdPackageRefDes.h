// Sets the reference designator of the packages selected on a project's board. In a synchronised
// project a package that belongs to a schematic component takes its texts from the schematic, so
// such packages are left alone.
#pragma once

#include "graphics/board/TGraphicsPackageItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class TProject;

class PROPERTIES_EXPORT TCmdPackageRefDes : public TCmdProperty<TCmdPackageRefDes, TGraphicsPackageItem, QString>
{
public:
    // Takes the selected packages of the board that the project's board workspace shows.
    TCmdPackageRefDes(QString const& refDes, TProject* project);

    // Both walk only the packages still on the board. Undo gives back the texts of exactly the
    // packages that the last redo changed, whatever the project's synchronisation is by then.
    void redo() override;
    void undo() override;
    // Drops the packages deleted from the board since the command was built.
    void ExistItems();

    QString Read(TGraphicsPackageItem* item) const;
    void Apply(TGraphicsPackageItem* item, QString const& text);

    TProject* project;

protected:
    enum class Text { RefDes, Value };
    TCmdPackageRefDes(QString const& text, TProject* project, Text which);

private:
    // Whether the project's synchronisation leaves the package's texts to the schematic.
    bool OwnedBySchematic(TGraphicsPackageItem* item) const;

    Text which;
    QList<bool> changed; // parallel to items: set by the last redo
};
