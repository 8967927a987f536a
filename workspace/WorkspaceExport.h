// Export macro of the workspace library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_WORKSPACE)
#define WORKSPACE_EXPORT Q_DECL_EXPORT
#else
#define WORKSPACE_EXPORT Q_DECL_IMPORT
#endif
