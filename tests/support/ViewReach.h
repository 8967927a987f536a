// Shared by the tests of what an editor's view can bring into sight: its View menu's actions run
// as the user runs them, the items and texts lying outside the visible area, the items its scroll
// bars cannot reach, and a picture of the view as the user sees it.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "platform/editor/TAbstractEditor.h"
#include "tests/support/ScreenshotFolder.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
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
// pictures; null when it could not be saved.
inline QImage SaveView(TWorkspace* view, QString const& name)
{
    const QImage image = view->grab().toImage();
    const QString folder = ScreenshotFolder();
    if (image.isNull() || folder.isEmpty() || !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        return QImage();
    return image;
}

} // namespace ViewReach
