#include "objects/library/TLibraryLoader.h"

#include "application/DiagnosticLog.h"
#include "objects/library/TLibrary.h"

#include <QDebug>
#include <QMutexLocker>

TLibraryLoader::TLibraryLoader(QObject* parent)
    : QThread(parent)
{
    // Receivers on other threads get the library through a queued signal.
    qRegisterMetaType<TLibrary*>("TLibrary*");
}

TLibraryLoader::~TLibraryLoader()
{
    Stop();
    wait();
}

void TLibraryLoader::Stop()
{
    QMutexLocker lock(&mutex);
    stopRequest = QStringLiteral("stop");
    SetAbort(true);
}

void TLibraryLoader::SetAbort(bool on)
{
    __atomic_store_n(&abort, on, __ATOMIC_RELAXED);
}

bool TLibraryLoader::StopRequested()
{
    QMutexLocker lock(&mutex);
    return !stopRequest.isNull();
}

void TLibraryLoader::DelLibrary(TLibrary* lib)
{
    if (!lib)
        return;
    qCDebug(lcDiagnostic).noquote() << QStringLiteral("TLibraryLoader DelLibrary ") + lib->treeItem.text(0);
    delete lib;
}

void TLibraryLoader::LoadLibrary(QString const& libPath)
{
    qCDebug(lcDiagnostic).noquote() << QStringLiteral("Set load library:") + libPath;
    QMutexLocker lock(&mutex);
    if (libPath == request)
        return;
    if (!request.isEmpty())
        SetAbort(true);
    request = libPath;
}

void TLibraryLoader::run()
{
    while (!StopRequested()) {
        QString path;
        {
            QMutexLocker lock(&mutex);
            // A stop set between the test above and here keeps its abort.
            if (!stopRequest.isNull())
                break;
            path = request;
            SetAbort(false);
        }
        if (!path.isEmpty()) {
            qCDebug(lcDiagnostic).noquote() << QStringLiteral("Load library:") + path;
            auto* library = new TLibrary(path);
            connect(library, SIGNAL(sigLoadStatus(quint8)), this, SIGNAL(sigLoadStatus(quint8)));
            const bool ok = library->LoadFromFile(&abort);
            const bool aborted = __atomic_load_n(&abort, __ATOMIC_RELAXED);
            if (aborted) {
                // A newer request (or a stop) replaced this one: the request stays for the next pass.
                delete library;
            } else {
                // The request is done before the library is handed over, so that a receiver asking
                // for the same path again at once gets a new load.
                {
                    QMutexLocker lock(&mutex);
                    if (request == path)
                        request = QString();
                }
                if (ok) {
                    library->disconnect(this);
                    // The receiver's thread takes the library over, so that it keeps working after
                    // this thread has ended.
                    library->moveToThread(thread());
                    emit sigLibLoaded(library);
                } else {
                    delete library;
                }
            }
        }
        msleep(100);
    }
    qCDebug(lcDiagnostic) << "Thread quit";
}
