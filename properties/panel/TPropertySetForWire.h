// The rows of selected board traces: width, net with its class and board colour, layer and, while
// a trace is being placed, the via the trace tool puts in at a change of layer. Also answers the
// width hotkeys.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TRowUnit.h"

#include <QColor>

class TGraphicsWireItem;
class TProject;
class TPropertyColor;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyLayer;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForWire : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForWire(QList<TGraphicsItem*> const& items, TProject* project);

    // Width of the traces and of the other sections of their segments, in millimetres.
    void SetWidthSegm(double width);
    // "1" to "9": a tenth of a millimetre each; "Shift+1" to "Shift+9" and "Shift+0" (1 mm) for
    // whole segments.
    void KeyPress(QString const& key) override;

    QList<TGraphicsWireItem*> traces;
    TProject* project = nullptr;
    QString netName;
    QString netClassName;
    TPropertyText* netRow = nullptr;
    TPropertyEnum* netClassRow = nullptr;
    TPropertyFloatSpin* widthRow = nullptr;
    TPropertyLayer* layerRow = nullptr;
    TPropertyColor* colorRow = nullptr;
    TPropertyFloatSpin* viaDiameterRow = nullptr;
    TPropertyFloatSpin* viaDrillRow = nullptr;
    // The Width row shows the view's unit.
    TRowUnit unit;

signals:
    // After every change of layer.
    void sigUpdDark();

public slots:
    void SetLayer(Selvane::Layer layer);
    // Millimetres.
    void SetWidth(qreal width);
    void SetClass(QString netClass);
    void SetColor(QColor color);
    void SetViaDiam(qreal diameter);
    // The diameter follows the drill box while "Auto" is on.
    void SetViaDrill(qreal drill);
    void SetViaAuto(bool on);
    void ViaSaveToReg();
    // Drawing only, no command: a QPainter::CompositionMode value.
    void SetCompMode(int mode);

private:
    // The board's "SPR" rule in millimetres, 0 without one.
    double Spr() const;
    // The copper layers the last trace may take.
    QList<Selvane::Layer> LayerChoice() const;
    void SetSceneWidth(QList<TGraphicsWireItem*> const& sections, double mm);
};
