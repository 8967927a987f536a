// The printed-circuit board of a project: its layer stack, design rules, display parameters,
// background and fonts, and the lines of its graphics items, kept as text while no editor shows them.
#pragma once

#include "application/Selvane.h"
#include "application/fonts/TFont.h"
#include "objects/library/TObject.h"
#include "objects/project/TSupportBackground.h"

#include <QMap>
#include <QStringList>
#include <QVector>

class QLabel;
class QTextStream;
class TGraphicsItem;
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
    // Takes the seven fonts from the project's fonts, a missing one from the default table.
    void UpdateFonts();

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
};
