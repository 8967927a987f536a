// Times the fill of a 100 x 100 mm copper pour among pads, vias and traces of other nets (and a
// few of its own, which get thermal spokes), for growing obstacle counts, and prints a hash of
// the islands so that runs of different builds can be compared.
//
//     benchFill [count ...]      default counts: 100 300 1000 10000

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/board/TPourIsland.h"
#include "workspace/TWorkspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QList>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr double mm = 11.811023622047244;
constexpr double side = 100 * mm;

// FNV-1a over the island lines, coordinates taken to a thousandth of a scene unit.
quint64 IslandHash(TGraphicsPourItem const& pour)
{
    quint64 h = 1469598103934665603ULL;
    auto add = [&h](double v) {
        const qint64 q = qint64(std::llround(v * 1000));
        for (int k = 0; k < 8; ++k) {
            h ^= quint64((q >> (8 * k)) & 0xff);
            h *= 1099511628211ULL;
        }
    };
    for (TPourIsland const* island : pour.islands) {
        if (island->lines.isEmpty())
            continue;
        add(island->lines.size());
        for (QLineF const& l : island->Lines(QPointF()) + island->ThermalLines(QPointF())) {
            add(l.x1());
            add(l.y1());
            add(l.x2());
            add(l.y2());
        }
    }
    return h;
}

// Obstacles spread over the pour and a little around it: a third pads, a third vias, a third
// trace segments at multiples of 45 degrees; every tenth item is of the pour's own net.
QList<TGraphicsItem*> MakeObstacles(int count, TWorkspace* workspace)
{
    QRandomGenerator random(20240611u + quint32(count));
    QList<TGraphicsItem*> items;
    for (int k = 0; k < count; ++k) {
        const QPointF p(random.bounded(side + 2 * mm) - mm, random.bounded(side + 2 * mm) - mm);
        const QString net = k % 10 == 0 ? QStringLiteral("GND") : QStringLiteral("N%1").arg(k % 97);
        TGraphicsItem* item = nullptr;
        switch (k % 3) {
        case 0: {
            auto* pad = new TGraphicsPadItem;
            pad->SetTypeSMD(true);
            pad->SetPadShape(TGraphicsPadItem::PadRect);
            pad->SetSize(1.5 * mm, 0.8 * mm);
            pad->setRotation(90 * random.bounded(2));
            pad->SetNet(net);
            pad->thermal = TGraphicsViaItem::ThermalByPour;
            item = pad;
            break;
        }
        case 1: {
            auto* via = new TGraphicsViaItem;
            via->SetNet(net);
            via->thermal = TGraphicsViaItem::ThermalByPour;
            item = via;
            break;
        }
        default: {
            auto* trace = new TGraphicsWireItem;
            trace->SetPenWidth(float(0.25 * mm));
            trace->SetNet(net);
            QLineF run(p, p + QPointF(2 * mm + random.bounded(4 * mm), 0));
            run.setAngle(45 * random.bounded(8));
            trace->SetPoint1(run.p1());
            trace->SetPoint2(run.p2());
            item = trace;
            break;
        }
        }
        if (k % 3 != 2)
            item->setPos(p);
        item->ToScene(workspace);
        items << item;
    }
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> counts;
    for (int k = 1; k < argc; ++k)
        if (const int n = QString::fromLocal8Bit(argv[k]).toInt(); n >= 0)
            counts << n;
    if (counts.isEmpty())
        counts = {100, 300, 1000, 10000};

    QTextStream out(stdout);
    out << "pour 100 x 100 mm, line 0.3 mm, solid; obstacles: pads, vias, traces\n";
    for (int count : counts) {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* pour = new TGraphicsPourItem;
        pour->SetLayer(Selvane::Top);
        pour->net = QStringLiteral("GND");
        pour->AddPoint(QPointF(0, 0));
        pour->AddPoint(QPointF(side, 0));
        pour->AddPoint(QPointF(side, side));
        pour->AddPoint(QPointF(0, side));
        pour->ToScene(&workspace);
        const QList<TGraphicsItem*> items = MakeObstacles(count, &workspace);

        // The best of three runs: the machine's other work only ever adds time.
        qint64 best = -1;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            pour->Fill();
            const qint64 ns = timer.nsecsElapsed();
            best = best < 0 ? ns : std::min(best, ns);
        }
        int islands = 0;
        int lines = 0;
        for (TPourIsland const* island : pour->islands) {
            islands += island->lines.isEmpty() ? 0 : 1;
            lines += island->lines.size();
        }
        out << QStringLiteral("obstacles %1  fill %2 ms  islands %3  lines %4  spokes %5  hash %6\n")
                   .arg(count, 6)
                   .arg(double(best) / 1e6, 9, 'f', 1)
                   .arg(islands, 5)
                   .arg(lines, 7)
                   .arg(pour->thermalLines.size(), 5)
                   .arg(IslandHash(*pour), 16, 16, QLatin1Char('0'));
        out.flush();

        pour->FromScene();
        delete pour;
        for (TGraphicsItem* item : items) {
            item->FromScene();
            delete item;
        }
    }
    return 0;
}
