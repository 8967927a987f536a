/*
 * Defines the diagnostic logging category, whose lowest enabled level depends on the build.
 */
#include "application/DiagnosticLog.h"

#ifdef QT_DEBUG
Q_LOGGING_CATEGORY(lcDiagnostic, "selvane.diagnostic", QtDebugMsg)
#else
Q_LOGGING_CATEGORY(lcDiagnostic, "selvane.diagnostic", QtInfoMsg)
#endif
