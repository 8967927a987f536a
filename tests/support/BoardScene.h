// A board view for tests, with the items they put on it: pours, vias, lines, traces and an
// outline; everything is taken off the scene and freed at the end.
#pragma once

#include "application/Selvane.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "workspace/TWorkspace.h"

#include <QList>
#include <QLineF>
#include <QRectF>
#include <QString>

// A board workspace for tests that puts each item made by its helpers onto the workspace's scene
// and keeps it in a list. Every helper builds an item with new, sets it up and hands it to Add,
// which calls ToScene before appending, so the list holds items in the order they were added. The
// destructor walks that list backwards, taking each item off the scene with FromScene before
// deleting it. Items a test passes to Add directly are owned and freed the same way.
class Board
{
public:
    Board() : workspace(Selvane::WorkspaceBoard) {}
    ~Board()
    {
        // Last added goes first; each item leaves the scene before it is deleted.
        for (int k = items.size() - 1; k >= 0; --k) {
            items[k]->FromScene();
            delete items[k];
        }
    }

    template <class T>
    T* Add(T* item)
    {
        // The board now owns the item, so a caller must not delete it.
        item->ToScene(&workspace);
        items << item;
        return item;
    }

    TGraphicsPourItem* Pour(QRectF const& r, QString const& net)
    {
        auto* pour = new TGraphicsPourItem;
        pour->SetLayer(Selvane::Top);
        pour->net = net;
        // Corners go round the rectangle: QRectF(0,0,10,5) gives (0,0), (10,0), (10,5), (0,5).
        pour->AddPoint(r.topLeft());
        pour->AddPoint(r.topRight());
        pour->AddPoint(r.bottomRight());
        pour->AddPoint(r.bottomLeft());
        return Add(pour);
    }

    TGraphicsViaItem* Via(QPointF const& p, QString const& net, int thermal)
    {
        auto* via = new TGraphicsViaItem;
        via->setPos(p);
        via->SetNet(net);
        via->thermal = thermal;
        return Add(via);
    }

    TGraphicsLineItem* Line(QPointF const& a, QPointF const& b)
    {
        auto* line = new TGraphicsLineItem;
        line->SetLayer(Selvane::Top);
        line->SetPoint1(a);
        line->SetPoint2(b);
        return Add(line);
    }

    // A trace of a quarter millimetre on Top.
    template <class T = TGraphicsWireItem>
    T* Trace(QPointF const& a, QPointF const& b, QString const& net)
    {
        auto* trace = new T;
        // The width is in scene units, a quarter of the units in a millimetre.
        trace->SetPenWidth(float(0.25 * TWorkspace::SceneUnitsPerMm));
        trace->SetPoint1(a);
        trace->SetPoint2(b);
        trace->SetNet(net);
        return Add(trace);
    }

    TGraphicsOutlineItem* Outline(QRectF const& r)
    {
        auto* outline = new TGraphicsOutlineItem;
        outline->AddPoint(r.topLeft());
        outline->AddPoint(r.topRight());
        outline->AddPoint(r.bottomRight());
        outline->AddPoint(r.bottomLeft());
        return Add(outline);
    }

    TWorkspace workspace;
    QList<TGraphicsItem*> items;
};
