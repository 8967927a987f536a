// Shared by the tests of what an editor's view can bring into sight: its View menu's actions run
// as the user runs them, the items and texts lying outside the visible area, the items its scroll
// bars cannot reach, and a picture of the view as the user sees it.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "platform/editor/TAbstractEditor.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/WheelNotch.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStringList>

namespace ViewReach {

// Runs the editor's menu action of that text; false when it has none.
inline bool Trigger(TAbstractEditor* editor, QString const& text)
{
    for (QMenu* menu : editor->menus)
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                action->trigger();
                return true;
            }
    return false;
}

// The scene area the view's viewport shows.
inline QRectF VisibleArea(TWorkspace* view)
{
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

// What an item is, for the messages: its type, its text when it has one, and its box.
inline QString Describe(QGraphicsItem const* item)
{
    const QRectF r = item->sceneBoundingRect();
    QString what = QStringLiteral("type %1").arg(item->type() - QGraphicsItem::UserType);
    if (auto const* text = dynamic_cast<TGraphicsTextItem const*>(item))
        what += QStringLiteral(" \"%1\"").arg(text->text);
    return what + QStringLiteral(" at (%1, %2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

// Whether the box lies wholly inside the area, or overlaps it; a line's box has no height or no
// width, which QRectF's own tests take for nothing.
inline bool Inside(QRectF const& area, QRectF const& box)
{
    return box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top()
           && box.bottom() <= area.bottom();
}
inline bool Overlaps(QRectF const& area, QRectF const& box)
{
    return box.left() <= area.right() && box.right() >= area.left() && box.top() <= area.bottom()
           && box.bottom() >= area.top();
}

// The drawn items, children such as pin names and numbers included, edit handles left out.
inline QList<QGraphicsItem*> DrawnItems(TWorkspace* view, bool topLevelOnly)
{
    QList<QGraphicsItem*> drawn;
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
        if (item->isVisible() && item->type() != Selvane::ItemAnchor && !(topLevelOnly && item->parentItem()))
            drawn << item;
    return drawn;
}

// The drawn items that do not lie wholly inside the visible area; empty when all do.
inline QStringList OutsideView(TWorkspace* view)
{
    const QRectF visible = VisibleArea(view);
    QStringList outside;
    for (QGraphicsItem* item : DrawnItems(view, false))
        if (!Inside(visible, item->sceneBoundingRect()))
            outside << Describe(item);
    if (!outside.isEmpty())
        outside.prepend(QStringLiteral("view shows (%1, %2 %3x%4)")
                            .arg(visible.x(), 0, 'f', 1)
                            .arg(visible.y(), 0, 'f', 1)
                            .arg(visible.width(), 0, 'f', 1)
                            .arg(visible.height(), 0, 'f', 1));
    return outside;
}

// The top-level items that the scroll bars cannot bring into the visible area at the view's zoom:
// an item that fits in the view must come wholly into it, a larger one at least in part.
inline QStringList Unreachable(TWorkspace* view)
{
    QStringList unreachable;
    for (QGraphicsItem* item : DrawnItems(view, true)) {
        const QRectF box = item->sceneBoundingRect();
        // A margin of two pixels: the bars move in whole pixels.
        view->ensureVisible(box, 2, 2);
        const QRectF visible = VisibleArea(view);
        const double margins = 6 / view->transform().m11();
        const bool fits = box.width() + margins < visible.width() && box.height() + margins < visible.height();
        if (fits ? !Inside(visible, box) : !Overlaps(visible, box))
            unreachable << Describe(item) + QStringLiteral(", view shows (%1, %2 %3x%4) of (%5, %6 %7x%8)")
                                                .arg(visible.x(), 0, 'f', 1).arg(visible.y(), 0, 'f', 1)
                                                .arg(visible.width(), 0, 'f', 1).arg(visible.height(), 0, 'f', 1)
                                                .arg(view->sceneRect().x(), 0, 'f', 1).arg(view->sceneRect().y(), 0, 'f', 1)
                                                .arg(view->sceneRect().width(), 0, 'f', 1).arg(view->sceneRect().height(), 0, 'f', 1);
    }
    return unreachable;
}

// The view as the user sees it, bars included, saved as "<name>.png" with the tests' other
// pictures, a red cross at each viewport point of `marks`; null when it could not be saved.
inline QImage SaveView(TWorkspace* view, QString const& name, QList<QPoint> const& marks = {})
{
    QImage image = view->grab().toImage();
    if (!marks.isEmpty() && !image.isNull()) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        for (QPoint const& mark : marks) {
            const QPoint at = view->viewport()->mapTo(view, mark);
            painter.drawLine(at - QPoint(6, 0), at + QPoint(6, 0));
            painter.drawLine(at - QPoint(0, 6), at + QPoint(0, 6));
        }
    }
    const QString folder = ScreenshotFolder();
    if (image.isNull() || folder.isEmpty() || !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        return QImage();
    return image;
}

// What the view shows: its scale and the scene point at the middle of its viewport.
struct Shown {
    double scale;
    QPointF centre;
};
inline Shown ShownNow(TWorkspace* view)
{
    return {view->scale, view->mapToScene(view->viewport()->rect()).boundingRect().center()};
}

// Zoom to all from the View menu, pressed twice in a row from each of several scales reached with
// the menu's own steps: the fitted scale, ten Zoom outs, the smallest scale and a large one. Every
// press must give the view the first gives (the scale within one percent, the centre within two
// pixels) with every item inside it. Gives the problems, each with the table of what each press
// showed; none when all agree.
inline QStringList ZoomToAllFromAnyScale(TAbstractEditor* editor)
{
    TWorkspace* view = editor->workspace;
    const auto percent = [view] { return qRound(view->scale * 100); };
    // Steps of the menu's Zoom in or Zoom out, at most `times`, until the scale reaches `bound`.
    struct Start {
        char const* name;
        char const* action;
        int times;
        int bound;
    };
    const Start starts[] = {{"the fitted scale", "Zoom in", 0, 0},
                            {"ten Zoom outs", "Zoom out", 10, 0},
                            {"the smallest scale", "Zoom out", 40, TWorkspace::MinZoomPercent},
                            {"a large scale", "Zoom in", 60, 1200},
                            {"the largest scale", "Zoom in", 80, TWorkspace::MaxZoomPercent}};
    QStringList table;
    QStringList problems;
    bool first = true;
    Shown reference{};
    for (Start const& start : starts) {
        // Each start is reached from the fitted view.
        if (!Trigger(editor, "Zoom to all"))
            return {QStringLiteral("no Zoom to all in the View menu")};
        const bool in = QLatin1String(start.action) == QLatin1String("Zoom in");
        for (int i = 0; i < start.times && (in ? percent() < start.bound : percent() > start.bound); ++i)
            Trigger(editor, start.action);
        const int from = percent();
        QString row = QStringLiteral("from %1 % (%2):").arg(from).arg(QLatin1String(start.name));
        for (int press = 1; press <= 2; ++press) {
            Trigger(editor, "Zoom to all");
            const Shown shown = ShownNow(view);
            if (first) {
                reference = shown;
                first = false;
            }
            row += QStringLiteral(" %1 % at (%2, %3)").arg(100 * shown.scale, 0, 'f', 0).arg(shown.centre.x(), 0, 'f', 1).arg(shown.centre.y(), 0, 'f', 1);
            const QString which = QStringLiteral("press %1 from %2 %").arg(press).arg(from);
            if (qAbs(shown.scale / reference.scale - 1) > 0.01)
                problems << which + QStringLiteral(": another scale");
            if (QLineF(shown.centre, reference.centre).length() * shown.scale > 2)
                problems << which + QStringLiteral(": another centre");
            const QStringList outside = OutsideView(view);
            if (!outside.isEmpty())
                problems << which + QStringLiteral(": not every item inside the view: ") + outside.join(QStringLiteral("; "));
        }
        table << row;
    }
    if (!problems.isEmpty())
        problems << table;
    return problems;
}

using ::WheelNotch;

// Wheel notches at a viewport point, without moving the mouse, until the view's scale reaches
// `until` percent (or after `most` notches): the scene point under the cursor must stay within three
// pixels of it at every notch. Gives the problems with the scales and distances of each notch;
// none when the point stayed. Pictures of the view are saved at the notches listed in `shots`,
// named after `name`.
inline QStringList WheelKeepsPoint(TWorkspace* view, QPoint const& cursor, bool up, int until, int most,
                                   QString const& name, QList<int> const& shots = {})
{
    const QPointF point = view->mapToScene(cursor);
    QStringList notches;
    bool moved = false;
    const auto reached = [view, up, until] {
        const int percent = qRound(view->scale * 100);
        return up ? percent >= until : percent <= until;
    };
    for (int notch = 1; notch <= most && !reached(); ++notch) {
        WheelNotch(view, cursor, up);
        const QPointF now = view->viewportTransform().map(point);
        const double distance = QLineF(now, QPointF(cursor)).length();
        notches << QStringLiteral("%1 %: %2 px").arg(qRound(view->scale * 100)).arg(distance, 0, 'f', 1);
        moved = moved || distance > 3;
        if (shots.contains(notch))
            SaveView(view, QStringLiteral("%1-%2").arg(name).arg(notch), {cursor});
    }
    if (!moved)
        return {};
    return {QStringLiteral("the point (%1, %2) under the cursor at (%3, %4) moved: ")
                .arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1).arg(cursor.x()).arg(cursor.y())
            + notches.join(QStringLiteral(", "))};
}

} // namespace ViewReach
