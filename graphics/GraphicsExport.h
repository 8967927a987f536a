// Export macro of the graphics library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_GRAPHICS)
#define GRAPHICS_EXPORT Q_DECL_EXPORT
#else
#define GRAPHICS_EXPORT Q_DECL_IMPORT
#endif
