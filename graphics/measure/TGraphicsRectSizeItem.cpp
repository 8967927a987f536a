/*
 * Implements a dotted rectangle that shows its width and height in millimetres through two text
 * items it owns and deletes. The texts go onto and off the scene together with the rectangle.
 * SetBottomRight resizes their font only when the workspace scale has changed, then rewrites and
 * repositions both labels.
 */
#include "graphics/measure/TGraphicsRectSizeItem.h"

#include "graphics/primitives/TGraphicsTextItem.h"
#include "workspace/TWorkspace.h"

#include <cmath>

namespace {

TGraphicsTextItem* NewText(Selvane::Layer layer)
{
    auto* text = new TGraphicsTextItem(nullptr);
    text->SetLayer(layer);
    text->font.fromString(QStringLiteral("Vector, Simple, 6"));
    text->UpdatePath(false);
    text->SetSingleFlag(TGraphicsItem::FlagInner, true);
    return text;
}

// A length in millimetres with two decimals; empty below a hundredth.
QString Millimetres(double sceneLength)
{
    // 0.005 mm gives an empty label, and 12.3456 mm gives 12.35.
    const double mm = std::fabs(sceneLength) / TXmlFunc::sceneUnitsPerMm;
    return mm >= 0.01 ? QString::number(mm, 'f', 2) : QString();
}

} // namespace

TGraphicsRectSizeItem::TGraphicsRectSizeItem(Selvane::Layer layer, QGraphicsItem* parent)
    : TGraphicsRectItem(parent)
{
    SetLayer(layer);
    SetPenWidth(0);
    pen.setStyle(Qt::DotLine);
    update();
    SetSize(0, 0);
    SetTFlag(FlagInner, true);
    widthText = NewText(layer);
    heightText = NewText(layer);
}

TGraphicsRectSizeItem::~TGraphicsRectSizeItem()
{
    delete widthText;
    delete heightText;
}

void TGraphicsRectSizeItem::paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget)
{
    // The rectangle is drawn only when frame is set; the labels are separate items.
    if (frame)
        TGraphicsRectItem::paint(painter, option, widget);
}

void TGraphicsRectSizeItem::ToScene(TWorkspace* ws)
{
    TGraphicsRectItem::ToScene(ws);
    widthText->ToScene(ws);
    heightText->ToScene(ws);
}

void TGraphicsRectSizeItem::FromScene()
{
    TGraphicsRectItem::FromScene();
    widthText->FromScene();
    heightText->FromScene();
}

void TGraphicsRectSizeItem::SetBottomRight(QPointF const& scene)
{
    // Without a workspace there is no scale to read, so nothing changes.
    if (!workspace)
        return;
    TGraphicsRectItem::SetBottomRight(scene);

    const double z = workspace->scale;
    // The font is rebuilt only when the scale differs from the last one seen; a size that
    // truncates to 0 keeps the previous pixel size.
    if (z != lastZoom) {
        lastZoom = z;
        const int px = int(std::trunc(std::trunc(textSize / z) * 0.3528 * sceneUnitsPerMm));
        if (px > 0) {
            widthText->font.font.setPixelSize(px);
            heightText->font.font.setPixelSize(px);
        }
        widthText->UpdatePath(false);
        heightText->UpdatePath(false);
    }

    const double w = rect.width();
    const double h = rect.height();
    widthText->text = Millimetres(w);
    widthText->UpdatePath(false);
    const double tw = widthText->bound.width();
    const float th = float(widthText->bound.height());
    // The width label is centred across the rectangle. It sits at the pointer's y when the height
    // is negative, otherwise 1.8 text heights further along y.
    widthText->setPos(pos().x() + (w - tw) / 2, h < 0 ? scene.y() : scene.y() + th * 1.8f);

    heightText->text = Millimetres(h);
    heightText->UpdatePath(false);
    const float tw2 = float(heightText->bound.width());
    const float th2 = float(heightText->bound.height());
    const double y = pos().y() + (th2 + h) / 2;
    // The height label sits at the pointer's x, half-way along the height; when the width is not
    // positive, it shifts back by its own width plus its height.
    heightText->setPos(w > 0 ? QPointF(scene.x(), y) : QPointF(scene.x() - tw2 - th2, y));
}
