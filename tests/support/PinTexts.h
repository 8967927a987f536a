// Shared by the tests of what a symbol shows wherever it is drawn (component editor, the copy
// dialog's preview, sheets): where each pin's name and number stand relative to their pin, in
// which fonts, whether they lie over each other, and a picture of a view to look at.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TPart.h"
#include "platform/tools/TPartPreview.h"
#include "tests/support/ScreenshotFolder.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace PinTexts {

// A text's box in its pin's frame (the body end at the origin, the line along +x), however the
// pin, its part and the text are turned: what the eye sees of the text beside its pin.
inline QRectF Box(TGraphicsPinItem const* pin, TGraphicsTextItem const* text)
{
    return pin->mapRectFromItem(text, text->bound);
}

// Whether a text of the pin is drawn: shown, with a text, on a scene.
inline bool Drawn(TGraphicsTextItem const* text)
{
    return text && text->isVisible() && !text->text.isEmpty();
}

inline QString RectText(QRectF const& r)
{
    return QStringLiteral("(%1, %2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

inline bool Near(QRectF const& a, QRectF const& b, double tolerance)
{
    return std::fabs(a.left() - b.left()) <= tolerance && std::fabs(a.top() - b.top()) <= tolerance
           && std::fabs(a.right() - b.right()) <= tolerance && std::fabs(a.bottom() - b.bottom()) <= tolerance;
}

// One line per pin: number, name, each text's font and box in the pin's frame.
inline QStringList Layout(QList<TGraphicsPinItem*> const& pins)
{
    QStringList lines;
    for (TGraphicsPinItem const* pin : pins)
        lines << QStringLiteral("pin %1 \"%2\": name %3 %4, number %5 %6")
                     .arg(pin->Number(), pin->name, pin->nameText->font.toString(), RectText(Box(pin, pin->nameText)),
                          pin->numberText->font.toString(), RectText(Box(pin, pin->numberText)));
    return lines;
}

// The pins whose name and number differ from the reference pins (the same pins in the same order)
// in font or, beyond the tolerance in scene units, in where they stand; empty when none does.
inline QStringList Differences(QList<TGraphicsPinItem*> const& shown, QList<TGraphicsPinItem*> const& reference,
                               double tolerance = 0.5)
{
    if (shown.size() != reference.size())
        return {QStringLiteral("%1 pins shown, %2 in the reference").arg(shown.size()).arg(reference.size())};
    QStringList differences;
    for (int i = 0; i < shown.size(); ++i) {
        TGraphicsPinItem const* a = shown.at(i);
        TGraphicsPinItem const* b = reference.at(i);
        const bool same = a->Number() == b->Number() && a->name == b->name
                          && a->nameText->font.toString() == b->nameText->font.toString()
                          && a->numberText->font.toString() == b->numberText->font.toString()
                          && Near(Box(a, a->nameText), Box(b, b->nameText), tolerance)
                          && Near(Box(a, a->numberText), Box(b, b->numberText), tolerance);
        if (!same)
            differences << Layout({const_cast<TGraphicsPinItem*>(a)}).first() + QStringLiteral("; reference ")
                               + Layout({const_cast<TGraphicsPinItem*>(b)}).first();
    }
    return differences;
}

// The part's pins as the copy dialog's preview shows them in these fonts: the place every view of
// a symbol is held to. The preview is given a copy, so that the part itself stays as it is.
inline QStringList DifferencesFromPreview(QList<TGraphicsPinItem*> const& shown, TPart const& part,
                                          TFont const& nameFont, TFont const& numberFont)
{
    TPart copy(part);
    TPartPreview preview;
    preview.resize(300, 300);
    preview.SetPart(&copy);
    preview.pinNameFont = nameFont;
    preview.pinNumberFont = numberFont;
    preview.UpdatePinFonts();
    const QStringList differences = Differences(shown, copy.GraphicsPinItems());
    preview.SetPart(nullptr);
    return differences;
}

// The pins whose drawn name and number lie over each other.
inline QStringList Overlaps(QList<TGraphicsPinItem*> const& pins)
{
    QStringList overlaps;
    for (TGraphicsPinItem* pin : pins) {
        if (!Drawn(pin->nameText) || !Drawn(pin->numberText))
            continue;
        const QRectF common = Box(pin, pin->nameText).intersected(Box(pin, pin->numberText));
        if (common.width() > 0 && common.height() > 0)
            overlaps << Layout({pin}).first();
    }
    return overlaps;
}

// The pins not drawn in these fonts; empty when all are.
inline QStringList OtherFonts(QList<TGraphicsPinItem*> const& pins, TFont const& nameFont, TFont const& numberFont)
{
    QStringList others;
    for (TGraphicsPinItem* pin : pins)
        if (pin->nameText->font.toString() != nameFont.toString()
            || pin->numberText->font.toString() != numberFont.toString())
            others << Layout({pin}).first();
    return others;
}

// The view's scene, or the area of it, drawn at up to 24 pixels per millimetre (at most 2400 pixels
// a side) over the view's background, saved as "<name>.png" beside the other screenshots of the
// tests, or in SELVANE_SHOTS when set; the picture is given back, null when it could not be saved.
inline QImage SavePicture(TWorkspace* view, QString const& name, QRectF const& area = QRectF())
{
    QGraphicsScene* scene = view->scene();
    const QRectF source = (area.isEmpty() ? scene->itemsBoundingRect() : area).adjusted(-30, -30, 30, 30);
    const double scale = qMin(2.0, 2400.0 / qMax(source.width(), source.height()));
    QImage image(qMax(1, int(source.width() * scale)), qMax(1, int(source.height() * scale)), QImage::Format_RGB32);
    image.fill(view->colors[TWorkspace::ColorBackground]);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene->render(&painter, QRectF(image.rect()), source);
    }
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty() || !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        return QImage();
    return image;
}

} // namespace PinTexts
