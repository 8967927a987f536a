// The name text of ports and schematic net ties: owned by its symbol but standing on the scene as
// an item of its own, shown, highlighted, moved and stored together with the symbol.
#pragma once

#include "application/Selvane.h"
#include "graphics/GraphicsExport.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringRef>

class QPainter;
class TGraphicsItem;
class TGraphicsTextItem;
class TWorkspace;

class GRAPHICS_EXPORT TSymbolNameText
{
public:
    // A centred text in the default font without parent, tied to its owner.
    static TGraphicsTextItem* Create(TGraphicsItem* owner, Selvane::Layer layer);
    // A copy of another symbol's name text, tied to the new owner.
    static TGraphicsTextItem* Copy(TGraphicsTextItem* source, TGraphicsItem* owner);
    static void SetText(TGraphicsTextItem* text, QString const& name);
    static void ToScene(TGraphicsTextItem* text, TWorkspace* ws, bool visible);
    // Clears the owner's mark, highlights the owner, and the text only while it is shown.
    static void SetHighlighted(TGraphicsItem* owner, TGraphicsTextItem* text, bool on);
    static void SetEnabled(TGraphicsItem* owner, TGraphicsTextItem* text, bool on);
    // The dashed frame of a marked symbol.
    static void PaintMark(TGraphicsItem* owner, QPainter* painter, QRectF const& rect);
    // ` name="…" x1="…" y1="…"`, then ` nrot` and ` nvis="n"` where they differ from the defaults.
    static QString ToXml(TGraphicsTextItem* text, bool visible);
    // Places the text from ` x1`, ` y1` and ` nrot`; returns the visibility that ` nvis` gives.
    static bool FromXml(TGraphicsTextItem* text, QList<QStringRef> const& list);
};
