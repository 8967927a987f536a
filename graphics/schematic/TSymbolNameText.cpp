/*
 * Free helpers that a symbol and its name text call in step: Create or Copy makes a text tied to
 * the owner, SetText reshapes it, and ToScene places it with the visibility the owner keeps.
 * Highlighting, enabling and the dashed mark follow the owner. ToXml and FromXml write and read
 * the text's attributes inside the owner's element, with visibility passed in and returned rather
 * than stored.
 */
#include "graphics/schematic/TSymbolNameText.h"

#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "workspace/TWorkspace.h"

#include <QPainter>

TGraphicsTextItem* TSymbolNameText::Create(TGraphicsItem* owner, Selvane::Layer layer)
{
    auto* text = new TGraphicsLinkedTextItem(TFont(QString()));
    text->linkedItem = owner;
    text->align = Qt::AlignHCenter | Qt::AlignVCenter;
    text->UpdatePath(false);
    text->SetLayer(layer);
    text->SetSingleFlag(TGraphicsItem::FlagInner, true);
    return text;
}

TGraphicsTextItem* TSymbolNameText::Copy(TGraphicsTextItem* source, TGraphicsItem* owner)
{
    auto* text = static_cast<TGraphicsTextItem*>(source->CreateCopy());
    // A copy that is not a linked text keeps no owner; it is still centred and marked inner.
    if (auto* linked = dynamic_cast<TGraphicsLinkedTextItem*>(text))
        linked->linkedItem = owner;
    text->align = Qt::AlignHCenter | Qt::AlignVCenter;
    text->UpdatePath(false);
    text->SetSingleFlag(TGraphicsItem::FlagInner, true);
    return text;
}

void TSymbolNameText::SetText(TGraphicsTextItem* text, QString const& name)
{
    text->text = name;
    text->UpdatePath(false);
}

void TSymbolNameText::ToScene(TGraphicsTextItem* text, TWorkspace* ws, bool visible)
{
    text->ToScene(ws);
    text->setVisible(visible);
}

void TSymbolNameText::SetHighlighted(TGraphicsItem* owner, TGraphicsTextItem* text, bool on)
{
    // A mark is dropped before any highlight change, so the dashed frame of PaintMark goes away.
    if (owner->IsFlag(TGraphicsItem::FlagMarked)) {
        owner->SetSingleFlag(TGraphicsItem::FlagMarked, false);
        owner->update();
    }
    // Qualified, so the base version runs and no override of the owner is called.
    owner->TGraphicsItem::SetHighlighted(on);
    if (!text)
        return;
    // Turning off always reaches the text, even a hidden one, so a text shown later is never left
    // highlighted.
    if (!on)
        text->SetHighlighted(false);
    else if (text->isVisible())
        text->SetHighlighted(true);
}

void TSymbolNameText::SetEnabled(TGraphicsItem* owner, TGraphicsTextItem* text, bool on)
{
    owner->SetSingleFlag(TGraphicsItem::FlagHighlightable, on);
    if (text)
        text->SetSingleFlag(TGraphicsItem::FlagHighlightable, on);
}

void TSymbolNameText::PaintMark(TGraphicsItem* owner, QPainter* painter, QRectF const& rect)
{
    // Nothing is drawn without a workspace, whose colour table gives the pen.
    if (!owner->IsFlag(TGraphicsItem::FlagMarked) || !owner->workspace)
        return;
    painter->setPen(QPen(QBrush(owner->workspace->colors[TWorkspace::ColorHighlighted]), 1.0, Qt::DashLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

QString TSymbolNameText::ToXml(TGraphicsTextItem* text, bool visible)
{
    QString xml = TXmlFunc::StrToXml(QStringLiteral("name"), text->text)
                + TXmlFunc::PointToXml(text->pos(), QStringLiteral("1"));
    if (const int r = text->RotationInt())
        xml += TXmlFunc::IntToXml(QStringLiteral("nrot"), r);
    if (!visible)
        xml += TXmlFunc::StrToXml(QStringLiteral("nvis"), QStringLiteral("n"));
    return xml;
}

bool TSymbolNameText::FromXml(TGraphicsTextItem* text, QList<QStringRef> const& list)
{
    text->setPos(TXmlFunc::XmlPoint(list, "1"));
    if (const int r = TXmlFunc::XmlInt(list, "nrot"))
        text->setRotation(r);
    // Only nvis equal to n hides the text; a missing attribute means shown.
    return TXmlFunc::XmlStrRef(list, "nvis") != QLatin1String("n");
}
