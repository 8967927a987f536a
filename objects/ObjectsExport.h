// Export macro of the objects library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_OBJECTS)
#define OBJECTS_EXPORT Q_DECL_EXPORT
#else
#define OBJECTS_EXPORT Q_DECL_IMPORT
#endif
