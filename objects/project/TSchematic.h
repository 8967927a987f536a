// The schematic of a project: its sheets in order, net classes, net and component tables,
// electrical rules, package choices, sheet numbering step, the fonts of sheet texts and the
// background setting, read from and written to the schematic file (".ksc").
#pragma once

#include "application/fonts/TFont.h"
#include "objects/library/TObject.h"
#include "objects/project/TSupportBackground.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QTextStream;
class TCmpModel;
class TGraphicsItem;
class TGraphicsPartItem;
class TGraphicsSectionItem;
class TNetClass;
class TNetModel;
class TProject;
class TSchPage;
class TWorkspace;

class OBJECTS_EXPORT TSchematic : public TObject, public TSupportBackground
{
    Q_OBJECT

public:
    // The name never shows: the node reads "Schematic".
    explicit TSchematic(QString const& name);
    TSchematic(TSchematic const& other);
    TSchematic& operator=(TSchematic const& other);
    ~TSchematic() override;

    // Writes the schematic file; false, with the reason in `error`, when it could not be written
    // whole (the file on disk is then as it was).
    bool ToXml(QString const& path, QString* error = nullptr);
    void ToXml(QTextStream& stream);
    // Reads the schematic file; false when it cannot be opened, does not begin as a schematic,
    // holds an unclosed description or ends before `</schematic>`.
    bool FromXml(QString const& path);
    bool FromXml(QTextStream& stream);

    void SaveRulesERCtoXml(QTextStream& stream) const;
    // Reads the rule lines after an `<erc>` line; the first other line ends them.
    void LoadRulesERCfromXml(QTextStream* stream);
    static QMap<QString, quint8> DefaultsRulesERC();

    // Takes ownership and appends; the sheet's node becomes the last child of this node.
    void AddPage(TSchPage* page);
    void SetPages(QList<TSchPage*> const& list);
    // False when the sheet is not one of this schematic's.
    bool DeleteSchPage(TSchPage* page);
    // The first sheet of exactly that name, or null.
    TSchPage* SchPage(QString const& name) const;
    // The first open sheet, or null; its 1-based position, 0 when none.
    TSchPage* CurrentPage() const;
    int CurrentPageNumber() const;
    // Renames the first sheet of the old name and the sheet references of every component record.
    void RenamePage(QString const& oldName, QString const& newName);
    // Records the sheet of a component (part 0) or of one of its parts in the component table and
    // returns the component's page text.
    QString SetPartPage(quint16 id, quint8 part, QString const& page);

    bool IsExistNetClass(QString const& name) const;
    // The class of a net (a net name, not a class name) as the net table names it; null, or an
    // empty name, when the net is unknown or names no class of this schematic.
    TNetClass* NetClass(QString const& net) const;
    QString NetClassName(QString const& net) const;
    QStringList NetClassNames() const;
    void ClearNetClasses();
    // Takes ownership; a class named "Default" goes in front.
    void AddNetClass(TNetClass* netClass);

    // An editor's working copy: a copy whose sheets make their items from their definition lines
    // when first shown or needed (TSchPage::MakePendingItems); owned by the caller.
    TSchematic* CreateWorkingCopy() const;
    // Makes the top-level items of the editor view, temporary and inner items left out, the
    // items of the open sheet; nothing without a view or an open sheet.
    void TakeViewItems();
    // TakeViewItems, then every sheet whose items are still to be made gets them, so that whoever
    // walks the items of all sheets afterwards finds them all.
    void SaveTopItemsFromWorkspace();
    // Brings the net table in line with the nets the wires of all sheets carry: new wire nets are
    // added, nets no wire carries (also those only a port or label names) are deleted.
    void UpdateNetModel();
    // The net's colour on the sheets, in the net table and on its wires, junctions and pins.
    void SetNetColor(QString const& net, QColor const& color);
    // Moves the section's fragment to the net, adding the net to the table; the component ids of
    // the parts and net ties reached are added to `ids`. Returns the old net's row when no wire
    // carries the old net any more and it left the table, else an empty vector.
    QVector<QVariant> ChangeFragmentNet(TGraphicsSectionItem* section, QString const& net, QList<quint16>& ids);
    // The placed parts of a component id on every sheet; all of them for 0.
    QList<TGraphicsPartItem*> PartItems(quint16 id);
    // Takes the nine fonts from the project's map and, while an editor shows the schematic,
    // gives them to the sheet texts.
    void UpdateFonts();
    // Gives the items the nine fonts, as they stand: parts their reference designator, value and
    // pin fonts, net labels, net ties and ports their name fonts. No file keeps these fonts.
    void ApplyFonts(QList<TGraphicsItem*> const& items) const;
    void UpdateIcons();
    QString IconPath() const;

    // The owning project, not owned; null until a project attaches the schematic.
    TProject* project = nullptr;
    // The editor view showing the schematic, not owned.
    TWorkspace* view = nullptr;
    QVector<TNetClass*> netClasses;
    TNetModel* netModel = nullptr;
    TCmpModel* cmpModel = nullptr;
    QMap<QString, quint8> rulesERC;
    QList<TSchPage*> pages;
    quint16 pageOffset = 100;
    // Component name to package name.
    QMap<QString, QString> cache;
    TFont fontRefDesSch;
    TFont fontValueSch;
    TFont fontPinName;
    TFont fontPinNum;
    TFont fontNetLabel;
    TFont fontNetTieSch;
    TFont fontPortPower;
    TFont fontPortGround;
    TFont fontPortSignal;
    bool editorFlag1 = true;
    bool editorFlag2 = true;

    // Takes the other schematic's net table (the editor's copy gives its changes back this way).
    void CopyNetModel(TSchematic const& other);

private:
    void CopyNetClasses(TSchematic const& other);
    QList<TSchPage*> CopyPages(TSchematic const& other);
    void DeletePages();
    void ReadClass(QString& line, bool& defaultRead);
    void ReadCache(QTextStream& stream);
    void ExpandNode();
};
