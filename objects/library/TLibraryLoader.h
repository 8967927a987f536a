// Loads library files on a worker thread, one at a time, on request: a newer request aborts the
// load that runs and is loaded instead; each finished library is handed over by sigLibLoaded.
#pragma once

#include "objects/ObjectsExport.h"

#include <QMutex>
#include <QString>
#include <QThread>

class TLibrary;

class OBJECTS_EXPORT TLibraryLoader : public QThread
{
    Q_OBJECT

public:
    explicit TLibraryLoader(QObject* parent = nullptr);
    // Stops the worker and waits for it, so that a running loader can be destroyed at any time.
    ~TLibraryLoader() override;

    // Ends the worker loop after the pass that runs; a load in progress is aborted. The thread is
    // not waited for.
    void Stop();

signals:
    // The receiver owns the library from now on.
    void sigLibLoaded(TLibrary* lib);
    void sigLoadStatus(quint8 procent);

public slots:
    void DelLibrary(TLibrary* lib);
    void LoadLibrary(QString const& libPath);

protected:
    void run() override;

private:
    void SetAbort(bool on);
    bool StopRequested();

    QString request;
    // Read by the library reader on the worker thread, set from the requesting thread.
    bool abort = false;
    QMutex mutex;
    QString stopRequest;
};
