// The logging category of the fixed diagnostic texts ("selvane.diagnostic"). Its debug lines are on
// in debug builds and off in release builds, so that a user's terminal stays quiet and hot loops do
// not format them; QT_LOGGING_RULES="selvane.diagnostic.debug=true" turns them on.
#pragma once

#include "application/ApplicationExport.h"

#include <QLoggingCategory>

APPLICATION_EXPORT QLoggingCategory const& lcDiagnostic();
