// The launcher's window: two buttons that start the library and the project program.
#pragma once

#include "application/ApplicationExport.h"

#include <QWidget>

class APPLICATION_EXPORT TLauncher : public QWidget
{
    Q_OBJECT
public:
    TLauncher(bool dark, bool russian);

    void Run(const QString& name);

    // Starts `name` detached from the install root `root`: its ".sh" script there when it
    // exists, otherwise the bare name along the search path.
    static void Start(const QString& root, const QString& name);

public slots:
    void slotProject();
    void slotLibrary();
};
