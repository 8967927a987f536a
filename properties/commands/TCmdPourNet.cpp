/*
 * Ties pours to a net; Read gives each pour's present net, so undo can return the pour to it.
 */
#include "properties/commands/TCmdPourNet.h"

#include "graphics/board/TGraphicsPourItem.h"

TCmdPourNet::TCmdPourNet(QList<TGraphicsPourItem*> const& pours, QString const& net)
    : TCmdProperty(net)
{
    TakeAll(pours);
}

QString TCmdPourNet::Read(TGraphicsPourItem* pour)
{
    return pour->Net();
}

void TCmdPourNet::Apply(TGraphicsPourItem* pour, QString const& net)
{
    pour->SetNet(net);
}
