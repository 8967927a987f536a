// Export macro of the properties library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_PROPERTIES)
#define PROPERTIES_EXPORT Q_DECL_EXPORT
#else
#define PROPERTIES_EXPORT Q_DECL_IMPORT
#endif
