/*
 * Paints a bordered swatch filled with its colour, centres its caption in a contrasting text
 * colour, and draws an inner frame while the pointer is over it; a press emits sigClick only when
 * the colour is valid.
 */
#include "programs/projectFabrin/calculators/TColorButton.h"

#include <QPainter>

TColorButton::TColorButton(const QColor& colour, const QString& text, int value, QWidget* parent)
    : QWidget(parent)
    , text(text)
    , value(value)
{
    SetColor(colour);
    hovered = false;
    setFixedHeight(30);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred, QSizePolicy::DefaultType));
}

void TColorButton::SetColor(const QColor& colour)
{
    color = colour;
    textColor = Qt::black;
    // value() is the HSV brightness from 0 to 255: black (0) gets a white caption and yellow (255)
    // a black one, while an invalid colour keeps black.
    if (colour.isValid() && colour.value() < 140)
        textColor = Qt::white;
}

QSize TColorButton::sizeHint() const
{
    return QSize(100, 30);
}

void TColorButton::mousePressEvent(QMouseEvent*)
{
    if (color.isValid())
        emit sigClick();
}

void TColorButton::enterEvent(QEvent*)
{
    hovered = true;
    update();
}

void TColorButton::leaveEvent(QEvent*)
{
    hovered = false;
    update();
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::gray);
    painter.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::NoBrush));
    painter.drawRect(frame);
    if (!text.isEmpty()) {
        painter.setPen(textColor);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }
    if (hovered) {
        painter.setBrush(Qt::NoBrush);
        // The inner frame, 3 pixels in, uses the last pen set: the text colour when there is a
        // caption, gray otherwise.
        painter.drawRect(frame.adjusted(3, 3, -3, -3));
    }
}
