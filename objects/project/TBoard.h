// The printed-circuit board of a project: its layer stack, design rules, display parameters,
// background and fonts, and the lines of its graphics items, kept as text while no editor shows them.
#pragma once

#include "application/Selvane.h"
#include "application/fonts/TFont.h"
#include "objects/library/TObject.h"
#include "objects/project/TSupportBackground.h"

#include <QMap>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QVector>

class QLabel;
class QProgressDialog;
class QTextStream;
class TGraphicsItem;
class TGraphicsNetTiePcbItem;
class TGraphicsPackageItem;
class TGraphicsPadItem;
class TGraphicsPourItem;
class TGraphicsRatLineItem;
class TGraphicsViaItem;
class TLayerStack;
class TProject;
class TWorkspace;

class OBJECTS_EXPORT TBoard : public TObject, public TSupportBackground
{
    Q_OBJECT

public:
    // The name never shows: the node reads "PCB".
    explicit TBoard(QString const& name);
    // A copy is closed and has no workspace, rat-line label or fonts of its own yet; the rest,
    // text visibility included, is the source's.
    TBoard(TBoard const& other);
    // As the copy, but the workspace, the open and active state and the fonts stay this board's.
    TBoard& operator=(TBoard const& other);
    ~TBoard() override;

    // Writes the board file whole or not at all; false, with the reason in `error`, when it could
    // not be written, and the file on disk is then as it was.
    bool ToXml(QString const& path, QString* error = nullptr) const;
    void ToXml(QTextStream& stream) const;
    // Reads the board file into this new board; false when it cannot be opened, does not begin as
    // a board file or ends before the end of its `graphics` element. What was read stays.
    bool FromXml(QString const& path);

    static void SaveLayerToXml(QTextStream& stream, Selvane::Layer layer);
    void SaveRulesDRCtoXml(QTextStream& stream) const;
    // The design rules of a new board.
    QMap<QString, float> DefaultsRulesDRC() const;
    // Reads the `rule` lines after the `<drc>` line and the line that ends them.
    void LoadRulesDRCfromXml(QTextStream* stream);

    // Closing a board makes it inactive; activating one opens it.
    void SetOpen(bool isOpen, TWorkspace* shownIn);
    void SetActive(bool isActive);
    void UpdateIcon();
    QString IconPath() const;
    // Takes the seven fonts from the project's fonts, a missing one from the default table, and
    // applies them to the items shown.
    void UpdateFonts();

    // Replaces the item lines by lines made from the items, which need not be shown; the items
    // keep all but the mark of written trace fragments.
    void CreateItemDefines(QList<TGraphicsItem*> const& items);
    // New linked items made from the item lines, owned by the caller; the lines stay. The dialog
    // may be null.
    QList<TGraphicsItem*> CreateItemsFromDefines(QProgressDialog* progress) const;
    // The item lines from the items the open editor shows; a closed board keeps its lines.
    void SaveItemsFromWorkspace();
    // Fonts, text visibility and clearances of the board on every item shown.
    void SetupItems();
    // Sets up a new package as the board's items are and puts it on the shown scene.
    void AddPackageToScene(TGraphicsPackageItem* package);

    // Rat lines: the unrouted connections of the nets, rebuilt on the shown scene and never stored.
    // Each group of pads that copper joins is linked to the nearest pad of a later group.
    void UpdateRatsForNet(QList<TGraphicsViaItem*> pads, QList<TGraphicsPourItem*> const& pours);
    void UpdateRats();
    void UpdateRats(QStringList const& netNames);
    // The nets of the pads of the given packages and net ties.
    void UpdateRats(QList<unsigned short> componentIds);
    // Deletes the rat lines of the nets of the given packages and every rat line without a net.
    void ClearRats(QList<unsigned short> const& componentIds);
    // Shows the rat lines of one priority (0 all, negative the stored one, above 10 shows 10 without
    // storing it) and updates the label.
    void RatPriority(int priority);
    // The component numbers of the packages at either end of the pad's rat lines.
    QList<unsigned short> ComponentIdsOnRat(TGraphicsPadItem* pad) const;
    // The via, then the pads and vias that traces join to it; beyond the via itself only the
    // traces on `layer` are followed.
    QList<TGraphicsViaItem*> ConnectedViasOnLayer(TGraphicsViaItem* via, Selvane::Layer layer) const;
    // Every pad and via joined to the via through copper on any layer, the via first.
    QList<TGraphicsViaItem*> ConnectedVias(TGraphicsViaItem* via) const;
    // The rat-line priority of a net from the working schematic's net table, else the schematic's.
    int NetPriority(QString const& net) const;

    // Following the working schematic (none: nothing happens): a package per component and a net
    // tie per sheet net tie, made, redrawn, renamed and deleted by id (an empty list: all ids; id 0
    // is never deleted), pad nets through the package assignations, then new items packed and
    // trace nets and rat lines rebuilt. Not an undo command.
    void SynchronizeComponents(QList<unsigned short> ids);
    // The pad nets of the listed components and net ties from the working schematic, else the
    // schematic; with `texts` the packages take RefDes and value too. Rebuilds their rat lines and
    // those of the components their old rat lines reached.
    void UpdatePadNets(QList<unsigned short> ids, bool texts);
    // Trace and via nets from the pads they reach; a via without traces keeps its net. Then all
    // rat lines are rebuilt.
    void UpdateFragmentNets();
    void UpdateFragmentNets(QList<unsigned short> ids);
    // Packs the packages and net ties that are still new into a block that ends at the origin.
    void UpdatePlacement();
    // Shelf packing of the items into rows leftwards from x 0 and downwards from the top; returns
    // the block's rectangle. Packages keep their new flag.
    QRectF Placement(QList<TGraphicsItem*> items) const;

    // Links the items of an older binary board as its link vector says. A group count that does
    // not match goes to the debug output and ends the work; links made before stay.
    void ApplyLinks(QVector<int> const& vector, QList<TGraphicsItem*> const& list);

    // The owning project and the workspace that shows the board; neither is owned.
    TProject* project = nullptr;
    TWorkspace* workspace = nullptr;
    // Owned; the default stack until the file gives another.
    TLayerStack* layerStack = nullptr;
    // The `panel` flags of the `visible` and `selection` parameters, the board editor's to use.
    QVector<bool> visiblePanel;
    QVector<bool> selectionPanel;
    // Stored and written without unit conversion.
    float gridStep = 0.0f;
    // The lines of the `graphics` element, one text per line.
    QStringList itemLines;
    // Rule key to value, lengths in millimetres, ordered by key.
    QMap<QString, float> rulesDRC;

    TFont fontRefDes;
    TFont fontValue;
    TFont fontNetTie;
    TFont fontPadName;
    TFont fontPadNum;
    TFont fontWireNet;
    TFont fontDimension;

    // Reference designators and component values are shown.
    bool showRefDes = true;
    bool showValue = false;
    // Solder-mask and paste clearances in scene units.
    double maskClearance = 0.05 * sceneUnitsPerMm;
    double pasteClearance = 0.05 * sceneUnitsPerMm;

    // Set by the board editor to show the rat-line count; not owned.
    QLabel* ratLinesLabel = nullptr;
    // The priority whose rat lines are shown, 0 for all.
    int ratLinesPriority = 0;

private:
    // A new board net tie of the id on the shown scene, sized by the tool settings.
    TGraphicsNetTiePcbItem* CreateNetTie(int id);
    // The rat lines of one net made anew; `previous` are the net's lines up to now, kept where
    // they come back the same and deleted otherwise.
    void RenewRatsForNet(QList<TGraphicsViaItem*> pads, QList<TGraphicsRatLineItem*> const& previous);
    // As the public form, with rat lines taken off pads whose net may have changed: those of a
    // renewed net are renewed with it, the others deleted.
    void UpdateRats(QList<unsigned short> const& componentIds, QSet<TGraphicsRatLineItem*> const& loose);
};
