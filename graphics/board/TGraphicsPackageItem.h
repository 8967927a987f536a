// A footprint placed on a board: copies of a library package's drawings and pads, its own reference
// designator and value texts, its side, and the links between its pads and the traces ending on them.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class TFont;
class TGraphicsLinkedTextItem;
class TGraphicsPadItem;
class TGraphicsRatLineItem;

class GRAPHICS_EXPORT TGraphicsPackageItem : public TGraphicsItem
{
public:
    // 1.25 mm: the free room beside the footprint that the texts' auto-placement looks for.
    static constexpr double PlacementMargin = 14.763779527559056;
    // Trace ends nearer than this (Manhattan, scene units) to a pad centre are linked to it.
    static constexpr double LinkTolerance = 0.1;

    explicit TGraphicsPackageItem(QGraphicsItem* parent = nullptr);
    TGraphicsPackageItem(TGraphicsPackageItem const& other);
    // Deletes the two texts; the children go with the Qt item.
    ~TGraphicsPackageItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPackage; }

    TGraphicsItem* CreateCopy() override;
    void ToScene(TWorkspace* ws) override;
    void FromScene() override;
    QPainterPath shapeExact(double d) const override;
    void SetTemp(bool on) override;
    void SetHighlighted(bool on) override;
    // A package is mirrored only by its side.
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    void Move(QPointF const& offset) override;
    // Package position, then the joints of the traces attached to its pads.
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    // The side flip: pads, drawings and texts go to the package's side.
    void UpdateLayer() override;
    // Left open: the board writer adds the pad override lines and closes the element.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;
    QString CreateTooltip() const override;
    virtual void SetRefDes(QString const& refDes);

    // Items of the package.
    void SetGraphicsItems(QList<TGraphicsItem*> const& items, bool copy);
    // Hands every child and both texts (back to "<RefDes>" and "<Value>") to the caller.
    QList<TGraphicsItem*> RemoveGraphicsItems();
    QList<TGraphicsPadItem*> PadItems(bool numberedOnly) const;
    TGraphicsPadItem* PadItem(QString const& number) const;
    void SetupPad(QString const& number, QSizeF const& size, float drill, unsigned char thermal, QString const& net,
                  unsigned char shape);
    TGraphicsPadItem* SetPadNet(QString const& number, QString const& net);
    // Pairs of (pad numbers separated by spaces, net).
    void SetPadNets(QStringList const& list);
    void SetFontPadName(TFont const& font);
    void SetFontPadNumber(TFont const& font);
    void UpdatePadTextPos();

    // Reference designator and value.
    void SetValue(QString const& value);
    void SetRefDesVisible(bool on);
    void SetValueVisible(bool on);
    QPointF RefDesPos() const;
    QPointF ValuePos() const;
    void SetRefDesPos(QPointF const& p);
    void SetValuePos(QPointF const& p);
    double RefDesAngle() const;
    double ValueAngle() const;
    void SetRefDesAngle(double a);
    void SetValueAngle(double a);
    void SetFontRefDes(TFont const& font);
    void SetFontValue(TFont const& font);
    // The locks, with FlagLocked on the text.
    void SetRefDesLocked(bool on);
    void SetValueLocked(bool on);
    void setEnabled(bool on);
    void AutoPlacementRefDesAndValue();

    // The courtyard drawings as one scene path; their bounding box when a line is among them.
    QPainterPath Courtyard() const;

    // Trace links, exchanged as triples (pad, trace, end 0 or 1).
    void UnlinkAll();
    QVector<TGraphicsItem*> Connect(QVector<TGraphicsItem*> const& links, bool smdOnly);
    QVector<TGraphicsItem*> Disconnect(QVector<TGraphicsItem*> const& links, bool smdOnly);
    QList<TGraphicsRatLineItem*> RatItems() const;
    void UpdateRatsPos();
    void ClearRats();

    TGraphicsLinkedTextItem* refDesText = nullptr;
    TGraphicsLinkedTextItem* valueText = nullptr;
    QString refDes;
    QString value;
    quint16 componentId = 0;
    QString packageName;
    bool refDesVisible = true;
    bool valueVisible = false;
    bool refDesLocked = false;
    bool valueLocked = false;
    QPointF storedRefDesPos;
    QPointF storedValuePos;
    float storedRefDesAngle = -1;
    float storedValueAngle = -1;
    // Not placed by hand since it was made (Move and SetGeometry clear it): the board packs it.
    bool isNew = true;
    bool secondState = false;
    QRectF bound;
    // A package or part read while its library drawings were missing from the project's cache has
    // none: its own line and its pad or pin override lines are kept here and written back as read.
    QStringList keptLines;
    // Its own line as it wrote it when read, to tell whether it was moved or changed since.
    QString keptAs;

    // Keeps the lines an item without its library drawings was read from.
    void Keep(QStringList const& lines);
    // The kept lines to write: as read, or with the item's own line written again when it was moved
    // or changed since.
    QStringList KeptLinesNow();

protected:
    // Copies the package part of another package or part (children, texts, names, flags).
    void CopyPackage(TGraphicsPackageItem const& other);
    // The two text setters shared by RefDes and Value.
    static void SetTextPos(TGraphicsLinkedTextItem* text, QPointF* stored, QPointF const& p);
    static void SetTextAngle(TGraphicsLinkedTextItem* text, float* stored, double a);
    static double TextAngle(TGraphicsLinkedTextItem const* text);
    void ApplyTextLock(TGraphicsLinkedTextItem* text, bool locked);
    // The RefDes and Value attributes of the package and part lines.
    QString TextsToXml() const;
    // Places the unlocked texts for the given clear sides and text heights.
    void PlaceTexts(bool topClear, bool bottomClear, bool rightClear, bool part);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPackageItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPackageItem* item);

GRAPHICS_EXPORT bool PackagesLessThan(TGraphicsPackageItem* a, TGraphicsPackageItem* b);
