// The rows of selected pads: number, name, size, mounting type, drill, side, shape, thermal relief,
// mask and paste openings. Pads of a package placed on a board keep their number, type and side.
#pragma once

#include "application/Selvane.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TRowUnit.h"

class TPropertyCheck;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyLayer;
class TPropertySize;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForPad : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForPad(QList<TGraphicsItem*> const& items);

    QList<TGraphicsItem*> pads;
    TPropertyText* numberRow = nullptr;
    // Built for the pads of a placed package only.
    TPropertyText* nameRow = nullptr;
    TPropertyEnum* typeRow = nullptr;
    TPropertyEnum* shapeRow = nullptr;
    TPropertyEnum* thermalRow = nullptr;
    TPropertyFloatSpin* drillRow = nullptr;
    TPropertyLayer* sideRow = nullptr;
    TPropertySize* sizeRow = nullptr;
    TPropertyCheck* maskRow = nullptr;
    TPropertyCheck* pasteRow = nullptr;
    // The length rows show the view's unit.
    TRowUnit unit;

public slots:
    // Lengths in millimetres.
    void SetNumber(QString number);
    void SetName(QString name);
    void SetType(int smd);
    void SetDrill(qreal drill);
    void SetSide(Selvane::Layer side);
    void SetShape(int shape);
    void SetWidth(double width);
    void SetHeight(double height);
    void SetThermal(int mode);
    void SetMaskEnable(bool on);
    void SetPasteEnable(bool on);
    // The Drill row belongs to through-hole pads (0), the Side row to single-layer ones (1).
    void TypeChanged(int smd);
    // Only a rectangle has a height of its own; an obround one is twice as high as wide.
    void ShapeChanged(int shape);
};
