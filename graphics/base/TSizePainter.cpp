#include "graphics/base/TSizePainter.h"

#include "graphics/base/TXmlFunc.h"

#include <QPainter>

#include <cmath>

namespace {

// Spans shorter than this (millimetres) get no text.
const double minimumSpanMm = 0.01;

// A span in millimetres with two decimals.
QString SpanText(double span)
{
    return QString::number(std::fabs(span) / TXmlFunc::sceneUnitsPerMm, 'f', 2);
}

} // namespace

TSizePainter::TSizePainter(QColor const& colour)
    : pen(colour)
{
}

QPainterPath TSizePainter::TextPath(QString const& text, double size) const
{
    // The size texts are written in the vector font "Simple"; until the text item provides its
    // vector-font paths the texts stay empty, as they do when that font is not loaded.
    Q_UNUSED(text)
    Q_UNUSED(size)
    return QPainterPath();
}

void TSizePainter::SetP1(QPointF const& p1)
{
    const double a = zoom > 0 ? textPixels / zoom : textPixels;
    stroke = a / 10.0;
    widthText = QPainterPath();
    heightText = QPainterPath();
    heightTextRoom = 0;
    widthTextRoom = 0;

    const double w = p1.x() - rect.x();
    const double h = p1.y() - rect.y();
    rect.setWidth(w);
    rect.setHeight(h);

    // The width text stands above or below the span, the height text beside it.
    if (std::fabs(w) / TXmlFunc::sceneUnitsPerMm >= minimumSpanMm) {
        widthText = TextPath(SpanText(w), a);
        const QRectF br = widthText.boundingRect();
        widthTextRoom = std::fabs(br.height()) + gap + stroke;
        const double d = (br.height() / 2 + gap) * (h < 0 ? -1 : 1);
        widthText.translate(p1.isNull() ? -w / 2 : w / 2, p1.y() + d);
    }
    if (std::fabs(h) / TXmlFunc::sceneUnitsPerMm >= minimumSpanMm) {
        heightText = TextPath(SpanText(h), a);
        const QRectF br = heightText.boundingRect();
        heightTextRoom = std::fabs(br.width()) + gap + stroke;
        const double d = (br.width() / 2 + gap) * (w < 0 ? -1 : 1);
        heightText.translate(p1.x() + d, p1.isNull() ? -h / 2 : h / 2);
    }
}

void TSizePainter::Draw(QPainter* painter)
{
    if (!painter)
        return;
    painter->setBrush(Qt::NoBrush);
    if (frame) {
        pen.setWidth(0);
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(rect);
    }
    pen.setWidth(int(stroke));
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    if (!widthText.isEmpty())
        painter->drawPath(widthText);
    if (!heightText.isEmpty())
        painter->drawPath(heightText);
}
