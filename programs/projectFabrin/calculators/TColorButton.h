// A clickable colour swatch of the colour-code calculator, with a caption and the number it
// stands for (digit, multiplier or tolerance code). A swatch without a colour is a blank cell.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class TColorButton : public QWidget
{
    Q_OBJECT
public:
    TColorButton(const QColor& colour, const QString& text, int value, QWidget* parent);

    // Stores the fill colour; the caption is white on dark colours and black otherwise.
    void SetColor(const QColor& colour);

    QSize sizeHint() const override;

    QString text;
    QColor color;
    QColor textColor;
    bool hovered = false;
    int value = 0;

signals:
    // Emitted on a mouse press, never by a blank cell.
    void sigClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
