// Abstract base of every drawable item of the editors: layer, colours, state flags, edit anchors,
// attachment to a workspace's scene and the virtual operations all items share.
#pragma once

#include "application/Selvane.h"
#include "graphics/GraphicsExport.h"
#include "graphics/base/TXmlFunc.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

class QDataStream;
class TLayer;
class TWorkspace;

class GRAPHICS_EXPORT TGraphicsItem : public QGraphicsItem, public TXmlFunc
{
public:
    // State flags; the values are stored in item records and never change.
    enum TFlag {
        FlagTemp = 0x0001,
        FlagInner = 0x0002,
        FlagHighlightable = 0x0004,
        FlagSelected = 0x0008,
        FlagHighlighted = 0x0010,
        FlagMarked = 0x0020,
        FlagAuxiliary = 0x0040,
        FlagWritten = 0x0100,
        FlagLocked = 0x0200,
        FlagAnchors = 0x0400,
        FlagMirrorH = 0x0800,
        FlagMirrorV = 0x1000,
        FlagGrey = 0x2000,
        FlagClassA = 0x4000,
        FlagClassB = 0x8000
    };

    // Drawing-colour modes of Draw; every value other than 0, 1, 2 and 4 draws grey.
    enum TypeColorMode {
        ColorOwn = 0,
        ColorSelected = 1,
        ColorHighlighted = 2,
        ColorGrey = 3,
        ColorBlack = 4
    };

    static constexpr quint16 InitialFlags = FlagHighlightable | FlagAnchors;

    explicit TGraphicsItem(QGraphicsItem* parent = nullptr);
    ~TGraphicsItem() override;

    // Virtual operations, in the order every item class refers to them.
    virtual TGraphicsItem* CreateCopy();
    virtual void ToScene(TWorkspace* ws);
    virtual void FromScene();
    virtual QPainterPath shapeExact(double d) const;
    virtual QPolygonF Hull(float d) const;
    virtual void Draw(QPainter* painter, TypeColorMode mode);
    virtual void SetTemp(bool on);
    virtual void SetHighlighted(bool on);
    virtual double AnchorHint();
    virtual void CreateAnchors();
    virtual void MoveAnchor(int id, QPointF const& offset);
    virtual void SetMirrorH(bool on);
    virtual void SetMirrorV(bool on);
    virtual void UpdateMirror();
    virtual void Move(QPointF const& offset);
    virtual void ScaleChanged();
    virtual QPolygonF Geometry();
    virtual void SetGeometry(QPolygonF const& points);
    virtual void SnapToGrid();
    virtual bool HasLayer(Selvane::Layer l) const;
    virtual void UpdateLayer();
    virtual void UpdateColor();
    virtual QString Net() const;
    virtual void SetNet(QString const& name);
    virtual void ChangeNet(QString const& name, QColor const& colour);
    virtual QString Aperture(Selvane::Layer l) const;
    virtual QString Gerber(Selvane::Layer l) const;
    virtual QString ToXml();
    virtual bool FromXml(QString& line, QStringList const& lines, int& index);
    virtual QString CreateTooltip() const;

    void SetLayer(Selvane::Layer l);
    void ToInverseLayer();
    void SetTransparent(int t);
    QColor ColorByMode(TypeColorMode mode, QColor const& colour) const;
    void SetTFlag(TFlag f, bool on);
    void SetSingleFlag(TFlag f, bool on);
    // The editors' selection (not Qt's): the flag, the stacking order and the anchors.
    void setSelected(bool on);
    void UpdateVisible();
    void SetAltColor(QColor const& c);
    void CopyBaseParam(TGraphicsItem* other);
    QList<TGraphicsItem*> GraphicsChildItems() const;
    QGraphicsItem* Anchor(int id);
    void DeleteAnchors();
    int RotationInt() const;
    static void RoundPoint(QPointF* p);
    static bool IsEqualPoints(QPointF a, QPointF b);
    QString FloatToMM(double v) const;
    QString PointToGerber(QPointF const& p) const;

    // Qt gives an item a transform record of its own once its rotation, transform or transform
    // origin is set, also to the value it has; these leave an item that keeps its value without
    // one, so that the many items never turned or mirrored do not each carry it.
    void SetRotationIfChanged(double angle);
    void SetTransformIfChanged(QTransform const& matrix);
    void SetTransformOriginIfChanged(QPointF const& origin);

    bool IsFlag(TFlag f) const { return flags & f; }
    bool IsTopLevel() const { return parentItem() == nullptr; }

    TWorkspace* workspace = nullptr;
    int layer = Selvane::LayerNone;
    TLayer* layerObject = nullptr;
    QColor color;
    QColor altColor;
    int colorMode = ColorOwn;
    quint16 flags = InitialFlags;

protected:
    // The colour mode paint hands to Draw: selected, else highlighted, else the item's own.
    TypeColorMode PaintMode() const;

private:
    // Clears the workspace and layer object of every graphics descendant.
    void ForgetWorkspaceBelow();
};

// One item record of any class: type id, class block, common tail. Reading creates the item
// (owned by the caller); an id without a class block marks the stream ReadCorruptData.
GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsItem** item);
