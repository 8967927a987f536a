/*
 * Links each group of points but the last to its nearest point in any later group, comparing
 * squared distances, and returns one pair for each group that found any.
 */
#include "objects/project/TRatLineSearch.h"

QVector<TRatLineSearch::Pair> TRatLineSearch::Link(QVector<QVector<QPointF>> const& groups)
{
    QVector<Pair> pairs;
    for (int j = 0; j + 1 < groups.size(); ++j) {
        Pair best;
        double bestDistance = 0;
        QVector<QPointF> const& from = groups.at(j);
        for (int k = j + 1; k < groups.size(); ++k) {
            QVector<QPointF> const& to = groups.at(k);
            for (int a = from.size() - 1; a >= 0; --a) {
                const QPointF pa = from.at(a);
                for (int b = to.size() - 1; b >= 0; --b) {
                    const double dx = to.at(b).x() - pa.x();
                    const double dy = to.at(b).y() - pa.y();
                    // The squared distance orders pairs as the true distance would, without a
                    // square root.
                    const double distance = dx * dx + dy * dy;
                    // Only a strictly nearer pair replaces the one met first.
                    if (best.groupA < 0 || distance < bestDistance) {
                        best = {j, a, k, b};
                        bestDistance = distance;
                    }
                }
            }
        }
        // There is no pair when this group or every later group is empty.
        if (best.groupA >= 0)
            pairs << best;
    }
    return pairs;
}
