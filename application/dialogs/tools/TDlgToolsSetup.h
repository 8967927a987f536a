// The tools setup dialog: the default parameters with which the tools of one kind of editor window
// create items, one tab per tool group, stored under program group / editor group / "Tools".
#pragma once

#include "application/ApplicationExport.h"
#include "application/Selvane.h"

#include <QDialog>
#include <QVariant>
#include <QVector>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLayout;
class QRadioButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class TToolLength;

class APPLICATION_EXPORT TDlgToolsSetup : public QDialog
{
    Q_OBJECT
public:
    TDlgToolsSetup(Selvane::Program program, Selvane::SubWindow subWindow, QWidget* parent = nullptr);

    // The three nested settings groups of an editor's tools; unknown values give empty names.
    static QStringList SettingsGroups(int program, int subWindow);

    void SetupCmb(QComboBox* box, const QString& key, const QStringList& items, int defIndex);
    void SetupSpin(QSpinBox* box, const QString& key, int min, int max, int def);
    void SetupDSpin(QDoubleSpinBox* box, const QString& key, const QString& suffix, double min, double max,
                    double def, double step);
    void SetupChk(QCheckBox* box, const QString& key, bool def);

    void AddPrimitivesTab();
    void AddWireTab();
    void AddViaTab();
    void AddPourTab();
    void AddOutlineTab();
    void AddPadTab();
    void AddPadArrTab();
    void AddHoleTab();
    void AddPinTab();
    void AddNetTieTab();
    void AddPortTab();
    void AddBusTab();

public slots:
    void SaveToReg();
    void slotTextFontType(int type);
    void slotPadShape(int shape);
    void slotPadWidth(double width);

private:
    // A combo whose entries carry int values; a stored value no entry has selects fallbackIndex.
    void SetupValues(QComboBox* box, const QString& key, const QList<QPair<QString, int>>& items, int def,
                     int fallbackIndex);
    // Radio buttons stored as the number of the one that is on; outside 0..count-1 selects def.
    void SetupButtons(QRadioButton* const* buttons, int count, const QString& key, int def);
    // Fields made by the helpers below are created, loaded and registered for saving.
    QDoubleSpinBox* LengthField(const QString& key, double min, double max, double def, double step);
    // A length that other code reads too, with its key, bounds and default from one table.
    QDoubleSpinBox* LengthField(const TToolLength& length, double step);
    QComboBox* ListField(const QString& key, const QStringList& items, int defIndex);
    QCheckBox* SwitchField(const QString& key, const QString& text, bool def);
    QSpinBox* NumberField(const QString& key, int min, int max, int def);
    // One radio button per text, parented to the group box and added to its layout.
    void ButtonsField(QRadioButton** buttons, const QStringList& texts, QGroupBox* group, QBoxLayout* layout,
                      const QString& key, int def);
    void AddPage(const QString& title, const QString& image, QLayout* content);
    void OpenGroups();
    void CloseGroups();
    // What OK writes under a key; an invalid value writes nothing.
    void Register(const QString& key, std::function<QVariant()> value);

    QVector<QPair<QString, std::function<QVariant()>>> savers;
    // The TrueType family loaded from the settings: listed even when the system lacks it, so that OK
    // gives back the family stored (by another machine, say) unless the user picks another.
    QString storedFamily;

public:
    QTabWidget* tabs = nullptr;
    Selvane::Program program;
    Selvane::SubWindow subWindow;
    QSettings* settings = nullptr;

    QDoubleSpinBox* PrimWidth = nullptr;
    QComboBox* PrimStyle = nullptr;
    QComboBox* PrimBrush = nullptr;
    QComboBox* PrimLayer = nullptr;
    QCheckBox* PrimSizeRect = nullptr;
    QComboBox* TextFtype = nullptr;
    QComboBox* TextFname = nullptr;
    QComboBox* TextFsize = nullptr;
    QCheckBox* TextBold = nullptr;
    QCheckBox* TextItalic = nullptr;
    QComboBox* TextLayer = nullptr;
    QComboBox* TextAlign = nullptr;
    QDoubleSpinBox* WireWidth = nullptr;
    QComboBox* WireLayer = nullptr;
    QCheckBox* WireSMT90 = nullptr;
    QCheckBox* WireTHT90 = nullptr;
    QCheckBox* WireWire90 = nullptr;
    QSpinBox* WireRats = nullptr;
    QSpinBox* WireUnused = nullptr;
    QCheckBox* WireAutoWidth = nullptr;
    QCheckBox* WireDelOld = nullptr;
    QCheckBox* WireCrossLight = nullptr;
    QCheckBox* WireReduce = nullptr;
    QDoubleSpinBox* ViaDiam = nullptr;
    QDoubleSpinBox* ViaDrill = nullptr;
    QDoubleSpinBox* PourToEtch = nullptr;
    QDoubleSpinBox* PourToPour = nullptr;
    QComboBox* PourFill = nullptr;
    QDoubleSpinBox* PourLine = nullptr;
    QCheckBox* PourThermal = nullptr;
    QDoubleSpinBox* PourThrmLine = nullptr;
    QDoubleSpinBox* PourThrmIsol = nullptr;
    QDoubleSpinBox* OutlineWidth = nullptr;
    QCheckBox* OutlineSizeRect = nullptr;
    QComboBox* PadType = nullptr;
    QComboBox* PadShape = nullptr;
    QComboBox* PadSide = nullptr;
    QDoubleSpinBox* PadDrill = nullptr;
    QDoubleSpinBox* PadWidth = nullptr;
    QDoubleSpinBox* PadHeight = nullptr;
    QComboBox* PadThermal = nullptr;
    QComboBox* ArrType = nullptr;
    QSpinBox* ArrCntX = nullptr;
    QSpinBox* ArrCntY = nullptr;
    QDoubleSpinBox* ArrStep = nullptr;
    QDoubleSpinBox* ArrDistX = nullptr;
    QDoubleSpinBox* ArrDistY = nullptr;
    QCheckBox* ArrPoint = nullptr;
    QCheckBox* ArrCourt = nullptr;
    QComboBox* ArrAssy = nullptr;
    QComboBox* ArrSilk = nullptr;
    QDoubleSpinBox* HoleDiam = nullptr;
    QDoubleSpinBox* Milling = nullptr;
    QComboBox* PinLength = nullptr;
    QComboBox* PinAngle = nullptr;
    QRadioButton* TieSym[3] = {};
    QComboBox* TieLayer = nullptr;
    QDoubleSpinBox* TieSize = nullptr;
    QDoubleSpinBox* TieWire = nullptr;
    QRadioButton* PortSymPwr[3] = {};
    QRadioButton* PortSymGnd[3] = {};
    QRadioButton* PortSymSig[3] = {};
    QCheckBox* PortNamePwr = nullptr;
    QCheckBox* PortNameGnd = nullptr;
    QCheckBox* PortNameSig = nullptr;
    QRadioButton* BusEntryAngle[4] = {};
};
