// The tabs of the tools setup dialog: for every field its key, label, choices or range and default.
#include "application/dialogs/tools/TDlgToolsSetup.h"

#include "application/dialogs/tools/TToolLength.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Selvane;

namespace {

// Shared by every layer or side combo, which stores the index: 0 for top, 1 for bottom.
const QStringList topBottom = {QStringLiteral("Top"), QStringLiteral("Bottom")};

// The angle is right-aligned to the given width with spaces before the degree sign, so Degrees(0,
// 3) gives "  0°" and Degrees(270, 3) gives "270°".
QString Degrees(int angle, int width = 0)
{
    return QStringLiteral("%1").arg(angle, width) + QChar(0x00B0);
}

// Gives three labels, matching the three-element arrays TieSym and PortSym* that ButtonsField
// fills from them.
QStringList SymbolTexts()
{
    return {TDlgToolsSetup::tr("Symbol 1"), TDlgToolsSetup::tr("Symbol 2"), TDlgToolsSetup::tr("Symbol 3")};
}

} // namespace

// Lays out a page as the picture, a 50-pixel gap, the content and a trailing stretch. The page has
// no parent until addTab hands it to the tab widget.
void TDlgToolsSetup::AddPage(const QString& title, const QString& image, QLayout* content)
{
    auto* page = new QWidget;
    auto* picture = new QLabel(page);
    picture->setPixmap(QPixmap(image));
    auto* row = new QHBoxLayout(page);
    row->addWidget(picture);
    row->addSpacing(50);
    row->addLayout(content);
    row->addStretch();
    tabs->addTab(page, title);
}

// The object name is set to the settings key, so the widget can be found by the name it is stored
// under. The suffix is always " mm".
QDoubleSpinBox* TDlgToolsSetup::LengthField(const QString& key, double min, double max, double def, double step)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(key);
    SetupDSpin(box, key, tr(" mm"), min, max, def, step);
    return box;
}

QDoubleSpinBox* TDlgToolsSetup::LengthField(const TToolLength& length, double step)
{
    // The key, bounds and default come from the table entry, so this field and the other readers
    // of the key share one definition.
    return LengthField(length.key, length.min, length.max, length.def, step);
}

QComboBox* TDlgToolsSetup::ListField(const QString& key, const QStringList& items, int defIndex)
{
    auto* box = new QComboBox(this);
    box->setObjectName(key);
    SetupCmb(box, key, items, defIndex);
    return box;
}

QCheckBox* TDlgToolsSetup::SwitchField(const QString& key, const QString& text, bool def)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(key);
    SetupChk(box, key, def);
    return box;
}

QSpinBox* TDlgToolsSetup::NumberField(const QString& key, int min, int max, int def)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(key);
    SetupSpin(box, key, min, max, def);
    return box;
}

void TDlgToolsSetup::ButtonsField(QRadioButton** buttons, const QStringList& texts, QGroupBox* group,
                                  QBoxLayout* layout, const QString& key, int def)
{
    // The buttons array must hold at least texts.size() entries. The buttons are named key0, key1
    // and so on, and as siblings in one group box they are mutually exclusive, so at most one is
    // on.
    for (int i = 0; i < texts.size(); ++i) {
        buttons[i] = new QRadioButton(texts[i], group);
        buttons[i]->setObjectName(key + QString::number(i));
        layout->addWidget(buttons[i]);
    }
    SetupButtons(buttons, texts.size(), key, def);
}

void TDlgToolsSetup::AddPrimitivesTab()
{
    // Layer choices exist only for the package and board editors. The default line width depends
    // on the window kind: 0.2 for package, 0.4 for component, 0.3 for schematic and board, and 0
    // for any other kind.
    const bool layers = subWindow == SubWindowPackage || subWindow == SubWindowBoard;
    double width = 0;
    switch (subWindow) {
    case SubWindowPackage: width = 0.2; break;
    case SubWindowComponent: width = 0.4; break;
    case SubWindowSchematic:
    case SubWindowBoard: width = 0.3; break;
    default: break;
    }

    auto* figures = new QGroupBox(tr("Figures"), this);
    auto* figuresForm = new QFormLayout;
    PrimWidth = LengthField(QStringLiteral("PrimWidth"), 0, 100, width, 0.05);
    figuresForm->addRow(tr("Line width:"), PrimWidth);
    PrimStyle = new QComboBox(this);
    // Stores the Qt::PenStyle value rather than the row, and a stored style that is not in the
    // list selects row 0, Solid.
    SetupValues(PrimStyle, QStringLiteral("PrimStyle"),
                {{tr("Solid"), Qt::SolidLine}, {tr("Dash"), Qt::DashLine}, {tr("Dot"), Qt::DotLine},
                 {tr("DashDot"), Qt::DashDotLine}, {tr("DashDotDot"), Qt::DashDotDotLine}},
                Qt::SolidLine, 0);
    figuresForm->addRow(tr("Line style:"), PrimStyle);
    PrimBrush = new QComboBox(this);
    SetupValues(PrimBrush, QStringLiteral("PrimBrush"),
                {{tr("No fill"), Qt::NoBrush}, {tr("Solid"), Qt::SolidPattern}, {tr("Horizontal"), Qt::HorPattern},
                 {tr("Vertical"), Qt::VerPattern}, {tr("Cross"), Qt::CrossPattern},
                 {tr("BDiag"), Qt::BDiagPattern}, {tr("FDiag"), Qt::FDiagPattern},
                 {tr("DiagCross"), Qt::DiagCrossPattern}},
                Qt::NoBrush, 0);
    figuresForm->addRow(tr("Fill style:"), PrimBrush);
    // Without layers, PrimLayer and TextLayer stay null and register no saver, so their stored
    // keys are left untouched on OK.
    if (layers) {
        PrimLayer = ListField(QStringLiteral("PrimLayer"),
                              {QStringLiteral("TopSilk"), QStringLiteral("Top"), QStringLiteral("Bottom"),
                               QStringLiteral("BotSilk")},
                              0);
        figuresForm->addRow(tr("Layer:"), PrimLayer);
    }
    PrimSizeRect = SwitchField(QStringLiteral("PrimSizeRect"), tr("Dimensional rectangle"), true);
    PrimSizeRect->setToolTip(tr("Draw a dimensional rectangle when changing"));
    auto* figuresBox = new QVBoxLayout(figures);
    figuresBox->addLayout(figuresForm);
    figuresBox->addSpacing(20);
    figuresBox->addWidget(PrimSizeRect);

    auto* text = new QGroupBox(tr("Text"), this);
    auto* textForm = new QFormLayout(text);
    TextFtype = ListField(QStringLiteral("TextFtype"), {QStringLiteral("Vector"), QStringLiteral("TrueType")}, 0);
    // Connected only after ListField has loaded the index, so loading emits nothing. That is why
    // the slot is called explicitly once TextFname exists.
    connect(TextFtype, SIGNAL(currentIndexChanged(int)), this, SLOT(slotTextFontType(int)));
    textForm->addRow(tr("Font type:"), TextFtype);
    // An empty stored name falls back to the same default as a missing key.
    QString name = settings->value(QStringLiteral("TextFname"), QStringLiteral("GOST Type B")).toString();
    if (name.isEmpty())
        name = QStringLiteral("GOST Type B");
    // The stored family is kept only for the TrueType type, so it is added to the TrueType list
    // and not to the vector one.
    if (TextFtype->currentIndex() == 1)
        storedFamily = name;
    TextFname = new QComboBox(this);
    slotTextFontType(TextFtype->currentIndex());
    // Selects the first of the stored name, Helvetica and Arial that the list holds, matched
    // exactly and case-sensitively. If none is present, the row 0 chosen by slotTextFontType
    // stays.
    for (const QString& choice : {name, QStringLiteral("Helvetica"), QStringLiteral("Arial")}) {
        const int index = TextFname->findText(choice, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            TextFname->setCurrentIndex(index);
            break;
        }
    }
    // Saves the family's text rather than its row, because the list's contents depend on the font
    // type and on the fonts of the machine.
    Register(QStringLiteral("TextFname"), [box = TextFname] { return QVariant(box->currentText()); });
    textForm->addRow(tr("Font name:"), TextFname);
    TextFsize = new QComboBox(this);
    QList<QPair<QString, int>> sizes;
    for (int size : {4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30})
        sizes.append({QString::number(size), size});
    // No entry carries the default 0, so a missing or unknown stored size selects fallback row 8,
    // which is 12.
    SetupValues(TextFsize, QStringLiteral("TextFsize"), sizes, 0, 8);
    textForm->addRow(tr("Font size:"), TextFsize);
    TextAlign = ListField(QStringLiteral("TextAlign"), {tr("Left"), tr("Center"), tr("Right")}, 0);
    textForm->addRow(tr("Align:"), TextAlign);
    if (layers) {
        TextLayer = ListField(QStringLiteral("TextLayer"), topBottom, 0);
        textForm->addRow(tr("Layer:"), TextLayer);
    }
    TextBold = SwitchField(QStringLiteral("TextBold"), QString(), false);
    textForm->addRow(tr("Bold:"), TextBold);
    TextItalic = SwitchField(QStringLiteral("TextItalic"), QString(), false);
    textForm->addRow(tr("Italic:"), TextItalic);

    auto* content = new QHBoxLayout;
    content->addWidget(figures);
    content->addWidget(text);
    AddPage(tr("Primitives"), QStringLiteral(":/dlgTools/setPrim.png"), content);
}

void TDlgToolsSetup::AddWireTab()
{
    auto* form = new QFormLayout;
    WireWidth = LengthField(QStringLiteral("WireWidth"), 0.1, 100, 0.5, 0.05);
    form->addRow(tr("Width:"), WireWidth);
    WireLayer = ListField(QStringLiteral("WireLayer"), topBottom, 0);
    form->addRow(tr("Layer:"), WireLayer);
    // Darkening is a whole percentage from 0 to 100, defaulting to 15.
    WireUnused = NumberField(QStringLiteral("WireUnused"), 0, 100, 15);
    WireUnused->setSuffix(QStringLiteral("%"));
    form->addRow(tr("Darkening:"), WireUnused);
    WireRats = NumberField(QStringLiteral("WireRats"), 0, 10, 3);
    form->addRow(tr("Rats:"), WireRats);

    auto* rightAngle = new QGroupBox(tr("Right angle connection"), this);
    auto* rightAngleBox = new QVBoxLayout(rightAngle);
    WireSMT90 = SwitchField(QStringLiteral("WireSMT90"), tr("To SMT-pad"), false);
    WireTHT90 = SwitchField(QStringLiteral("WireTHT90"), tr("To THT-pad"), false);
    WireWire90 = SwitchField(QStringLiteral("WireWire90"), tr("To Wire"), false);
    for (QCheckBox* box : {WireSMT90, WireTHT90, WireWire90})
        rightAngleBox->addWidget(box);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addSpacing(60);
    top->addWidget(rightAngle);
    top->addStretch();
    auto* content = new QVBoxLayout;
    content->addLayout(top);
    content->addSpacing(10);
    WireAutoWidth = SwitchField(QStringLiteral("WireAutoWidth"),
                                tr("Set the width of the wire by net class when creating from the pad"), false);
    WireDelOld = SwitchField(QStringLiteral("WireDelOld"), tr("Delete an old segment when creating a new workaround"), true);
    WireCrossLight = SwitchField(QStringLiteral("WireCrossLight"),
                                 tr("Highlight the wires of another net when crossing"), true);
    WireReduce = SwitchField(QStringLiteral("WireReduce"), tr("Reduce the width of the wire by the size of pad"), true);
    for (QCheckBox* box : {WireAutoWidth, WireDelOld, WireCrossLight, WireReduce})
        content->addWidget(box);
    content->addStretch();
    AddPage(tr("Wire"), QStringLiteral(":/dlgTools/setWire.png"), content);
}

void TDlgToolsSetup::AddViaTab()
{
    auto* form = new QFormLayout;
    // Via sizes use the shared length table, since other code reads these keys with the same
    // bounds and defaults.
    ViaDiam = LengthField(TToolLength::ViaDiam, 0.05);
    form->addRow(tr("Diameter:"), ViaDiam);
    ViaDrill = LengthField(TToolLength::ViaDrill, 0.05);
    form->addRow(tr("Drill:"), ViaDrill);
    AddPage(tr("Via"), QStringLiteral(":/dlgTools/setVia.png"), form);
}

void TDlgToolsSetup::AddPourTab()
{
    auto* fill = new QGroupBox(tr("Fill"), this);
    auto* fillForm = new QFormLayout(fill);
    // Defaults to row 1, Solid, and stores the row, so the row order is also the stored meaning.
    PourFill = ListField(QStringLiteral("PourFill"),
                         {tr("No fill"), tr("Solid"), tr("Horizontal"), tr("Vertical"), tr("Grid")}, 1);
    fillForm->addRow(tr("Fill type:"), PourFill);
    PourToEtch = LengthField(QStringLiteral("PourToEtch"), 0, 100, 0.5, 0.05);
    fillForm->addRow(tr("Clearance to etch:"), PourToEtch);
    PourToPour = LengthField(QStringLiteral("PourToPour"), 0, 100, 0.5, 0.05);
    fillForm->addRow(tr("Clearance to pour:"), PourToPour);
    PourLine = LengthField(QStringLiteral("PourLine"), 0.3, 100, 0.8, 0.05);
    fillForm->addRow(tr("Line width:"), PourLine);

    auto* thermal = new QGroupBox(tr("Thermal"), this);
    auto* thermalForm = new QFormLayout(thermal);
    PourThermal = SwitchField(QStringLiteral("PourThermal"), QString(), true);
    thermalForm->addRow(tr("Enable:"), PourThermal);
    PourThrmLine = LengthField(QStringLiteral("PourThrmLine"), 0.1, 100, 0.4, 0.05);
    thermalForm->addRow(tr("Line width:"), PourThrmLine);
    PourThrmIsol = LengthField(QStringLiteral("PourThrmIsol"), 0.1, 100, 0.5, 0.05);
    thermalForm->addRow(tr("Isolation:"), PourThrmIsol);

    auto* content = new QHBoxLayout;
    content->addWidget(fill);
    content->addWidget(thermal);
    AddPage(tr("Pour"), QStringLiteral(":/dlgTools/setPour.png"), content);
}

void TDlgToolsSetup::AddOutlineTab()
{
    // The outline width may be 0, which is also its default, and it steps by 0.1 rather than 0.05.
    OutlineWidth = LengthField(QStringLiteral("OutlineWidth"), 0, 100, 0, 0.1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Line width:"), this));
    row->addWidget(OutlineWidth);
    row->addStretch();
    OutlineSizeRect = SwitchField(QStringLiteral("OutlineSizeRect"), tr("Dimensional rectangle"), true);
    OutlineSizeRect->setToolTip(tr("Draw a dimensional rectangle when changing"));
    auto* content = new QVBoxLayout;
    content->addLayout(row);
    content->addSpacing(20);
    content->addWidget(OutlineSizeRect);
    content->addStretch();
    AddPage(tr("Outline"), QStringLiteral(":/dlgTools/setOutline.png"), content);
}

void TDlgToolsSetup::AddPadTab()
{
    // TH is row 0 and SMD row 1; the default is SMD.
    PadType = ListField(QStringLiteral("PadType"), {QStringLiteral("TH"), QStringLiteral("SMD")}, 1);
    PadShape = ListField(QStringLiteral("PadShape"), {tr("Round"), tr("Rectangle"), tr("Obround"), tr("Octangle")}, 0);
    connect(PadShape, SIGNAL(currentIndexChanged(int)), this, SLOT(slotPadShape(int)));
    PadSide = ListField(QStringLiteral("PadSide"), topBottom, 0);
    PadDrill = LengthField(QStringLiteral("PadDrill"), 0.1, 100, 1.0, 0.1);
    PadWidth = LengthField(QStringLiteral("PadWidth"), 0.1, 100, 2.0, 0.05);
    // Connected before PadHeight is created; slotPadWidth checks for a null PadHeight, so a width
    // signal in between does nothing.
    connect(PadWidth, SIGNAL(valueChanged(double)), this, SLOT(slotPadWidth(double)));
    PadHeight = LengthField(QStringLiteral("PadHeight"), 0.1, 100, 2.0, 0.05);
    // PadHeight has just loaded its stored value; this call sets whether it is editable and, from
    // index 3 on, overwrites it with the width.
    slotPadShape(PadShape->currentIndex());
    // Auto, Yes and No are stored as rows 0, 1 and 2, with Auto as the default.
    PadThermal = ListField(QStringLiteral("PadThermal"), {tr("Auto"), tr("Yes"), tr("No")}, 0);

    auto* form = new QFormLayout;
    form->addRow(tr("Type:"), PadType);
    form->addRow(tr("Shape:"), PadShape);
    form->addRow(tr("Drill (TH):"), PadDrill);
    form->addRow(tr("Side (SMD):"), PadSide);
    form->addRow(tr("Width:"), PadWidth);
    form->addRow(tr("Heigth:"), PadHeight);
    form->addRow(tr("Thermal:"), PadThermal);
    AddPage(tr("Pad"), QStringLiteral(":/dlgTools/setPad.png"), form);
}

void TDlgToolsSetup::AddPadArrTab()
{
    auto* pads = new QGroupBox(tr("Pads"), this);
    auto* padsForm = new QFormLayout(pads);
    // The array type defaults to row 1, Dual; both pad counts range from 1 to 100.
    ArrType = ListField(QStringLiteral("ArrType"), {tr("Single"), tr("Dual"), tr("Quad"), tr("Matrix"), tr("Round")}, 1);
    padsForm->addRow(tr("Type:"), ArrType);
    ArrCntX = NumberField(QStringLiteral("ArrCntX"), 1, 100, 4);
    padsForm->addRow(tr("Pad number X:"), ArrCntX);
    ArrCntY = NumberField(QStringLiteral("ArrCntY"), 1, 100, 4);
    padsForm->addRow(tr("Pad number Y:"), ArrCntY);
    ArrStep = LengthField(QStringLiteral("ArrStep"), 0.05, 100, 0.5, 0.05);
    padsForm->addRow(tr("Pad step:"), ArrStep);
    ArrDistX = LengthField(QStringLiteral("ArrDistX"), 0.05, 100, 0.5, 0.05);
    padsForm->addRow(tr("Distance X:"), ArrDistX);
    ArrDistY = LengthField(QStringLiteral("ArrDistY"), 0.05, 100, 0.5, 0.05);
    padsForm->addRow(tr("Distance Y:"), ArrDistY);

    auto* options = new QGroupBox(tr("Options"), this);
    auto* optionsForm = new QFormLayout(options);
    ArrPoint = SwitchField(QStringLiteral("ArrPoint"), QString(), false);
    optionsForm->addRow(tr("Add point:"), ArrPoint);
    ArrCourt = SwitchField(QStringLiteral("ArrCourt"), QString(), true);
    optionsForm->addRow(tr("Add courtyard:"), ArrCourt);
    // One list serves both silkscreen and assembly, each defaulting to row 1, Variant 1.
    const QStringList variants = {tr("No"), tr("Variant 1"), tr("Variant 2")};
    ArrSilk = ListField(QStringLiteral("ArrSilk"), variants, 1);
    optionsForm->addRow(tr("Add silkscreen:"), ArrSilk);
    ArrAssy = ListField(QStringLiteral("ArrAssy"), variants, 1);
    optionsForm->addRow(tr("Add assembly:"), ArrAssy);

    auto* content = new QHBoxLayout;
    content->addWidget(pads);
    content->addWidget(options);
    AddPage(tr("Pad Array"), QStringLiteral(":/dlgTools/setPadArr.png"), content);
}

void TDlgToolsSetup::AddHoleTab()
{
    auto* form = new QFormLayout;
    // Both hole lengths are capped at 99, unlike the 100 used on the other tabs.
    HoleDiam = LengthField(QStringLiteral("HoleDiam"), 0.1, 99, 3.0, 0.1);
    form->addRow(tr("Non-plated hole diameter:"), HoleDiam);
    Milling = LengthField(QStringLiteral("Milling"), 0.1, 99, 2.0, 0.1);
    form->addRow(tr("Milling width:"), Milling);
    AddPage(tr("Non-plated holes"), QStringLiteral(":/dlgTools/setHole.png"), form);
}

void TDlgToolsSetup::AddPinTab()
{
    auto* form = new QFormLayout;
    PinLength = ListField(QStringLiteral("PinLength"), {tr("Short"), tr("Middle"), tr("Long")}, 1);
    form->addRow(tr("Length:"), PinLength);
    // The angle is stored as a row from 0 to 3, standing for 0, 90, 180 and 270 degrees.
    PinAngle = ListField(QStringLiteral("PinAngle"), {Degrees(0), Degrees(90), Degrees(180), Degrees(270)}, 0);
    form->addRow(tr("Angle:"), PinAngle);
    AddPage(tr("Pin"), QStringLiteral(":/dlgTools/setPin.png"), form);
}

void TDlgToolsSetup::AddNetTieTab()
{
    auto* schematic = new QGroupBox(tr("Schematic"), this);
    auto* schematicBox = new QVBoxLayout(schematic);
    // Defaults to button 1, labelled Symbol 2, and the stored value is the number of the button
    // that is on.
    ButtonsField(TieSym, SymbolTexts(), schematic, schematicBox, QStringLiteral("TieSym"), 1);

    auto* pcb = new QGroupBox(tr("PCB"), this);
    auto* pcbForm = new QFormLayout(pcb);
    TieLayer = ListField(QStringLiteral("TieLayer"), topBottom, 0);
    pcbForm->addRow(tr("Layer:"), TieLayer);
    TieSize = LengthField(TToolLength::TieSize, 0.05);
    pcbForm->addRow(tr("Pad size:"), TieSize);
    TieWire = LengthField(TToolLength::TieWire, 0.05);
    pcbForm->addRow(tr("Wire width:"), TieWire);

    auto* content = new QVBoxLayout;
    content->addWidget(schematic);
    content->addWidget(pcb);
    AddPage(tr("Net Tie"), QStringLiteral(":/dlgTools/setNetTie.png"), content);
}

void TDlgToolsSetup::AddPortTab()
{
    // Each entry holds one port group's title, its button array, the key of its symbol choice,
    // where to put its check box, the key of that check box and the check box's default. The title
    // is only marked by QT_TR_NOOP and is translated by tr when the group is built.
    struct Port {
        const char* title;
        QRadioButton** buttons;
        const char* symKey;
        QCheckBox** name;
        const char* nameKey;
        bool showName;
    };
    const Port ports[] = {
        {QT_TR_NOOP("Power"), PortSymPwr, "PortSymPwr", &PortNamePwr, "PortNamePwr", true},
        {QT_TR_NOOP("Ground"), PortSymGnd, "PortSymGnd", &PortNameGnd, "PortNameGnd", false},
        {QT_TR_NOOP("Signal"), PortSymSig, "PortSymSig", &PortNameSig, "PortNameSig", true},
    };
    auto* content = new QHBoxLayout;
    for (const Port& port : ports) {
        auto* group = new QGroupBox(tr(port.title), this);
        auto* box = new QVBoxLayout(group);
        ButtonsField(port.buttons, SymbolTexts(), group, box, QLatin1String(port.symKey), 0);
        box->addSpacing(10);
        *port.name = SwitchField(QLatin1String(port.nameKey), tr("Show name"), port.showName);
        box->addWidget(*port.name);
        box->addStretch();
        content->addWidget(group);
    }
    AddPage(tr("Port"), QStringLiteral(":/dlgTools/setPort.png"), content);
}

void TDlgToolsSetup::AddBusTab()
{
    auto* group = new QGroupBox(tr("Bus Entry angle"), this);
    auto* box = new QVBoxLayout(group);
    // The labels are padded to width 3 so that the four angles line up; the stored value is the
    // button number from 0 to 3.
    ButtonsField(BusEntryAngle, {Degrees(0, 3), Degrees(90, 3), Degrees(180, 3), Degrees(270, 3)}, group, box,
                 QStringLiteral("BusEntryAngle"), 0);
    box->addStretch();
    auto* content = new QVBoxLayout;
    content->addWidget(group);
    AddPage(tr("Bus"), QStringLiteral(":/dlgTools/setBus.png"), content);
}
