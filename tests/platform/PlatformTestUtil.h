// Shared by the stand-in tests: the hand-written fixture library and offscreen rendering of a view.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "workspace/TWorkspace.h"

#include <QByteArray>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QString>

namespace PlatformTestUtil {

// The fixture library read from disk; the caller owns it.
inline TLibrary* LoadFixtureLibrary()
{
    auto* library = new TLibrary(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"));
    library->LoadFromFile();
    return library;
}

// The view's scene painted over its background colour, the items filling the image.
inline QImage RenderScene(TWorkspace* workspace)
{
    QGraphicsScene* scene = workspace->scene();
    const QRectF source = scene->itemsBoundingRect().adjusted(-5, -5, 5, 5);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(workspace->colors[TWorkspace::ColorBackground]);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), source);
    return image;
}

// Pixels whose colour is that colour, alpha left out.
inline int CountPixels(QImage const& image, QColor const& colour)
{
    const QRgb wanted = colour.rgb() & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == wanted;
    }
    return n;
}

// The fixture library copied to a folder, read from there; the caller owns it.
inline TLibrary* LoadFixtureCopy(QString const& folder)
{
    const QString path = folder + QStringLiteral("/hand.klb");
    QFile::remove(path);
    QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"), path);
    auto* library = new TLibrary(path);
    library->LoadFromFile();
    return library;
}

// The bytes the library writes to its file now.
inline QByteArray SavedBytes(TLibrary* library)
{
    if (!library->SaveToFile())
        return QByteArray();
    QFile file(library->FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes the library writes to its file now. Status bytes are recomputed first, as an editor's
// save does, so that a stale stored status does not count as a change.
inline QByteArray SavedBytesWithFreshStatus(TLibrary* library)
{
    for (TComponent* component : library->components)
        component->UpdateStatus();
    for (TPackage* package : library->packages)
        package->UpdateStatus();
    return SavedBytes(library);
}

// The view's visible items lie wholly inside its viewport and fill it along one side (over 80%);
// `sizes` gets both rectangles for a failure message. The items' bounds depend on the scale (their
// outlines are held at a width in pixels), so they are taken anew at each call.
inline bool FillsView(TWorkspace* view, QString* sizes = nullptr)
{
    QRectF items;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->parentItem() && item->isVisible())
            items |= item->sceneBoundingRect();
    }
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    if (sizes) {
        *sizes = QStringLiteral("items %1 x %2 at %3 %4, view %5 x %6 at %7 %8")
                     .arg(items.width()).arg(items.height()).arg(items.x()).arg(items.y())
                     .arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y());
    }
    return !items.isEmpty() && shown.contains(items)
           && (items.width() > 0.8 * shown.width() || items.height() > 0.8 * shown.height());
}

} // namespace PlatformTestUtil
