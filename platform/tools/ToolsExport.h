// Export macro of the tools stand-in library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_TOOLS)
#define TOOLS_EXPORT Q_DECL_EXPORT
#else
#define TOOLS_EXPORT Q_DECL_IMPORT
#endif
