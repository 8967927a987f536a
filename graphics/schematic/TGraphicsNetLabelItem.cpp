/*
 * Implements a net label whose text is its net name. The label registers under its type code when
 * the program's statics are set up. A copy takes the base text parameters and the class B flag,
 * but not the wire pointer. On destruction the label removes itself from its wire's list. The XML
 * form holds only position and a nonzero rotation, so reading it leaves the text unchanged until
 * SetNet is called.
 */
#include "graphics/schematic/TGraphicsNetLabelItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsNetItem.h"

// The label's block is the text block.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsNetLabelItem>(Selvane::ItemNetLabel);

TGraphicsNetLabelItem::TGraphicsNetLabelItem(QGraphicsItem* parent)
    : TGraphicsTextItem(parent)
{
    SetLayer(Selvane::SchNet);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsNetLabelItem::TGraphicsNetLabelItem(TGraphicsNetLabelItem const& other)
    : TGraphicsTextItem(nullptr)
{
    // CopyBaseParam takes a non-const pointer, hence the cast; the original is only read.
    TGraphicsTextItem::CopyBaseParam(const_cast<TGraphicsNetLabelItem*>(&other));
    SetSingleFlag(FlagClassB, true);
}

TGraphicsNetLabelItem::~TGraphicsNetLabelItem()
{
    // A free label has a null wire and touches no list.
    if (wire)
        wire->DelNetLabel(this);
}

TGraphicsItem* TGraphicsNetLabelItem::CreateCopy()
{
    return new TGraphicsNetLabelItem(*this);
}

QString TGraphicsNetLabelItem::Net() const
{
    return text;
}

void TGraphicsNetLabelItem::SetNet(QString const& name)
{
    text = name;
    UpdatePath(false);
}

QString TGraphicsNetLabelItem::ToXml()
{
    QString xml = QStringLiteral("<label") + PointToXml(pos(), QString());
    // Rotation 0 is left out; FromXml then reads 0 and leaves the rotation as it was.
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml + QStringLiteral("/>");
}

bool TGraphicsNetLabelItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    setPos(XmlPoint(list, ""));
    if (const int r = XmlInt(list, "rot"))
        setRotation(r);
    return true;
}
