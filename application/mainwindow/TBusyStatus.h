// While it lives, the busy cursor and a status text, both painted before the caller's long work
// starts: that work runs without the event loop, which would otherwise paint them only after it.
#pragma once

#include "application/ApplicationExport.h"

#include <QString>

class QStatusBar;

class APPLICATION_EXPORT TBusyStatus
{
public:
    // The text stays for `timeout` milliseconds, or until it is replaced or cleared for 0.
    TBusyStatus(QStatusBar* bar, QString const& text, int timeout = 0);
    // Gives back the cursor; the text is the caller's to clear.
    ~TBusyStatus();

    TBusyStatus(TBusyStatus const&) = delete;
    TBusyStatus& operator=(TBusyStatus const&) = delete;
};
