// A symbol part placed on a sheet: copies of a library part's drawings and pins with the reference
// designator ("U1.2" for the second part of U1), the value and the net wires joined to its pins.
#pragma once

#include "graphics/board/TGraphicsPackageItem.h"

#include <QStringList>

class TGraphicsPinItem;

class GRAPHICS_EXPORT TGraphicsPartItem : public TGraphicsPackageItem
{
public:
    // What the pins show: as drawn, nothing, names, numbers, both.
    enum TypePinMode {
        PinsAsDrawn = 0,
        PinsHidden = 1,
        PinsNames = 2,
        PinsNumbers = 3,
        PinsBoth = 4
    };

    explicit TGraphicsPartItem(QGraphicsItem* parent = nullptr);
    TGraphicsPartItem(TGraphicsPartItem const& other);

    int type() const override { return Selvane::ItemPart; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    void UpdateMirror() override;
    void Move(QPointF const& offset) override;
    // One point: the part's position.
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    // Left open: the sheet writer adds the pin override lines and closes the element.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    // The text shows the part number after a dot; the stored RefDes never carries it.
    void SetRefDes(QString const& refDes) override;

    QList<TGraphicsPinItem*> PinItems() const;
    TGraphicsPinItem* PinItem(QString const& number) const;
    void SetupPin(QString const& number, unsigned char lengthCode, unsigned char type, unsigned char style,
                  QString const& net);
    TGraphicsPinItem* SetPinNet(QString const& number, QString const& net);
    // Number, net, number, net ... for the numbered pins.
    QStringList PinNets() const;
    void SetupPinMode();
    void SetPinFonts(TFont const& nameFont, TFont const& numberFont);
    void UpdatePinTextPos();

    QPointF TopLeft() const;
    void AutoPlacementRefDesAndValue();

    // Net wire links, exchanged as triples (pin, section, end 0 or 1).
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links);
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links);

    QString componentName;
    quint8 partNumber = 0;
    quint8 swapLevel = 0;
    quint8 pinMode = PinsAsDrawn;

private:
    // The pin's connection end in scene coordinates.
    static QPointF ConnectionPoint(TGraphicsPinItem const* pin);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPartItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPartItem* item);

GRAPHICS_EXPORT bool PartsLessThan(TGraphicsPartItem* a, TGraphicsPartItem* b);
